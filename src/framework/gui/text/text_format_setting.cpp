/*
 * Registers the stored fields of a text format with their descriptions and turns the stored values
 * into what drawing needs. Font, size and style are written into a control style the caller passes
 * in, while the colours are left out of it and come from the getters, which look their IDs up in
 * the project's colours on every call.
 */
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
    QARN_MEANS(colorID, "The text's colour, from the project's colours.");
    QARN_MEANS(showShadow, "The text casts a shadow in `shadowColorID`, `shadowOffset` away.");
    QARN_MEANS(shadowColorID, "The shadow's colour, with `showShadow`.");
    QARN_MEANS(shadowOffset, "How far the shadow lies from the text, with `showShadow`.");
    QARN_MEANS(showOutline, "The text is outlined in `outlineColorID`; only boxes built as objects draw it.");
    QARN_MEANS(outlineColorID, "The outline's colour, with `showOutline`.");
    QARN_MEANS(outlineOffset, "How thick the outline is, across and down, with `showOutline`.");
    QARN_MEANS(font, "The text's font; none keeps the font of the box's skin.");
    QARN_MEANS(fontSize, "The text's size in points.");
    QARN_MEANS(fontStyle, "Whether the text is normal, bold, italic or both.");
}

// Older data referred to the font directly.
void TextFormatSetting::SetData(Ref<DataObject> data) {
    // The base runs first, so the upgrade acts on the font source it leaves in the field, which
    // must not be null here.
    BaseData::SetData(data);
    font->Upgrade(data, "font");
}

void TextFormatSetting::SetTextStyle(Ref<ControlStyle> style) {
    // Without a resolved font the style keeps its own, yet size and style are still overwritten:
    // with the defaults, a style at size 12 keeps its font and becomes size 20.
    if (auto resolved = font->Get()) {
        style->font = resolved;
    }
    style->fontSize = fontSize;
    style->fontStyle = fontStyle;
}

Color TextFormatSetting::GetTextColor() const {
    // The ID has to resolve to a colour record, since the result is dereferenced at once.
    return Qarn::Colors()->Get(colorID)->color;
}

Color TextFormatSetting::GetShadowColor() const {
    return Qarn::Colors()->Get(shadowColorID)->color;
}

Color TextFormatSetting::GetOutlineColor() const {
    return Qarn::Colors()->Get(outlineColorID)->color;
}

}  // namespace QarnFramework
