#include "framework/gui/text/text_format_setting.h"

#include "engine/gui/immediate/control_style.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"

namespace QarnFramework {

QARN_CLASS(TextFormatSetting, BaseData) {
    QARN_STORED_WITH(colorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(shadowColorID, Id(QarnDataType::Color));
    QARN_STORED_WITH(outlineColorID, Id(QarnDataType::Color));
    QARN_STORED(showShadow, shadowOffset, showOutline, outlineOffset, font, fontSize, fontStyle);
}

// Older data referred to the font directly.
void TextFormatSetting::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    font->Upgrade(data, "font");
}

void TextFormatSetting::SetTextStyle(Ref<ControlStyle> style) {
    if (auto resolved = font->Get()) {
        style->font = resolved;
    }
    style->fontSize = fontSize;
    style->fontStyle = fontStyle;
}

Color TextFormatSetting::GetTextColor() const {
    return Qarn::Colors()->Get(colorID)->color;
}

Color TextFormatSetting::GetShadowColor() const {
    return Qarn::Colors()->Get(shadowColorID)->color;
}

Color TextFormatSetting::GetOutlineColor() const {
    return Qarn::Colors()->Get(outlineColorID)->color;
}

}  // namespace QarnFramework
