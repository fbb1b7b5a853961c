#include "framework/gui/text/text_format_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(TextFormatSetting, BaseData) {
    QARN_STORED_WITH(colorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(shadowColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(outlineColorID, Id(QarnDataType::Color));
    QARN_STORED(showShadow, shadowOffset, showOutline, outlineOffset, font, fontSize, fontStyle);
}

}  // namespace QarnFramework
