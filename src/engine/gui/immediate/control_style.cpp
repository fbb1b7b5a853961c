/*
 * Copies, compares and measures the styles of immediate-mode controls. The copy goes through the
 * stored fields of the class description, while the comparison and the picture key name their
 * fields one by one, so a new field has to be added to each by hand. Measuring builds a typeface
 * first, which may fall back on the current skin's font.
 */
#include "engine/gui/immediate/control_style.h"

#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/immediate/kept_picture.h"
#include "engine/render/texture.h"

namespace Engine {

QARN_CLASS(ControlStyle, Managed) {
    QARN_STORED(name, background, hoverBackground, activeBackground, onBackground, border, padding, fixedWidth,
                fixedHeight, textColor, font, fontSize, fontStyle, alignment, wordWrap);
}

Ref<ControlStyle> ControlStyle::Clone() {
    auto copy = Make<ControlStyle>();
    // Driven by the class description, so a field missing from the stored list would keep its
    // default in the copy.
    for (const FieldInfo& field : classInfo.Fields()) {
        field.type->assign(field.AddressIn(*copy), field.AddressIn(*this));
    }
    return copy;
}

namespace {

template <class T>
bool SameStyleBits(const T& first, const T& second) {
    // Comparing bytes makes a NaN equal to itself and tells 0 from -0.
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&first, &second, sizeof(T)) == 0;
}

}  // namespace

bool ControlStyle::SameAs(const ControlStyle& other) const {
    // Every stored field, as `Clone` copies them.
    return name == other.name && background == other.background && hoverBackground == other.hoverBackground &&
           activeBackground == other.activeBackground && onBackground == other.onBackground &&
           SameStyleBits(border, other.border) && SameStyleBits(padding, other.padding) &&
           SameStyleBits(fixedWidth, other.fixedWidth) && SameStyleBits(fixedHeight, other.fixedHeight) &&
           SameStyleBits(textColor, other.textColor) && font == other.font && fontSize == other.fontSize &&
           fontStyle == other.fontStyle && alignment == other.alignment && wordWrap == other.wordWrap;
}

void ControlStyle::AddLook(PictureKey& key, const Ref<ControlStyle>& style) {
    key.Add(style);
    if (style.IsNull()) {
        return;
    }
    key.Add(style->background);
    // The size goes in besides the reference, which stays the same when the texture it refers to
    // changes its size.
    if (!style->background.IsNull()) {
        key.Add(style->background->Size());
    }
    key.Add(style->border);
    key.Add(style->padding);
    key.Add(style->fixedWidth);
    key.Add(style->fixedHeight);
    key.Add(style->textColor);
    key.Add(style->font);
    key.Add(style->fontSize);
    key.Add(style->fontStyle);
    key.Add(style->alignment);
    key.Add(style->wordWrap);
}

Typeface ControlStyle::Face() const {
    return {font ? font : ImmediateGUI::Skin()->font, fontSize, fontStyle};
}

Vector2 ControlStyle::Measure(std::string_view text) const {
    // Padding is left, top, right, bottom, so x and z widen while y and w heighten. A text of 40
    // by 16 with padding 4, 2, 4, 2 measures 48 by 20; a fixed width of 100 makes that 100 by 20.
    const Vector2 size = Face().Measure(text) + Vector2(padding.x + padding.z, padding.y + padding.w);
    return {fixedWidth > 0 ? fixedWidth : size.x, fixedHeight > 0 ? fixedHeight : size.y};
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
