#include "framework/hud/elements/hud_text.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(HUDText, HUDElement) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat, useRequirements, variableCondition, clickAction);
}

}  // namespace QarnFramework
