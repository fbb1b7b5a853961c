#include "framework/hud/core/text_hud.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TextHUD, BaseData) {
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(lineSpacing, alignment, vAlignment, textFormat);
}

QARN_CLASS(ChanceDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED(showNoChance, useMinChance, minChance, useMaxChance, maxChance);
}

QARN_CLASS(StatusTextHUD, TextHUD) {
    QARN_STORED(useObjectVariables);
}

}  // namespace QarnFramework
