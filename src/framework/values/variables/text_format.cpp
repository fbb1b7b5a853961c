/*
 * Builds the format of a text from two colour ids or from a setting, and turns the stored ids into
 * colours on request. Colours are looked up at each call, so the format itself holds only their
 * ids.
 */
#include "framework/values/variables/text_format.h"

#include "framework/core/qarn.h"
#include "framework/gui/text/text_format_setting.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"

namespace QarnFramework {

namespace {

// Needs an id for which the registry yields an entry, since that entry is read directly.
Color ColorOf(int id) {
    return Qarn::Colors()->Get(id)->color;
}

}  // namespace

// One id serves both effects: (0, 1) gives text in colour 0 with shadow and outline in colour 1.
// With -1 both flags are false but the ids still hold -1, so look at the flags before asking for
// those colours. The font stays unset.
TextFormat::TextFormat(int colorID, int shadowColorID)
    : colorID(colorID),
      showShadow(shadowColorID >= 0),
      shadowColorID(shadowColorID),
      shadowOffset(1, 1),
      showOutline(shadowColorID >= 0),
      outlineColorID(shadowColorID),
      outlineOffset(1, 1),
      fontSize(20) {}

// Unlike the colours, the font is resolved here, once; both `setting` and its font source must be
// set.
TextFormat::TextFormat(Ref<TextFormatSetting> setting)
    : colorID(setting->colorID),
      showShadow(setting->showShadow),
      shadowColorID(setting->shadowColorID),
      shadowOffset(setting->shadowOffset),
      showOutline(setting->showOutline),
      outlineColorID(setting->outlineColorID),
      outlineOffset(setting->outlineOffset),
      font(setting->font->Get()),
      fontSize(setting->fontSize),
      fontStyle(setting->fontStyle) {}

Color TextFormat::GetTextColor() const {
    return ColorOf(colorID);
}

Color TextFormat::GetShadowColor() const {
    return ColorOf(shadowColorID);
}

Color TextFormat::GetOutlineColor() const {
    return ColorOf(outlineColorID);
}

// Moves without resizing: position (10, 20) with offset (1, 1) gives a rect at (11, 21).
Rect TextFormat::GetShadowRect(const Vector2& position, const Vector2& size) const {
    return {position + shadowOffset, size};
}

}  // namespace QarnFramework
