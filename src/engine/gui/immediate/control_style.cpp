#include "engine/gui/immediate/control_style.h"

#include "engine/gui/immediate/gui_skin.h"
#include "engine/gui/immediate/immediate_gui.h"

namespace Engine {

QARN_CLASS(ControlStyle, Managed) {
    QARN_STORED(name, background, hoverBackground, activeBackground, onBackground, border, padding, fixedWidth,
                fixedHeight, textColor, font, fontSize, fontStyle, alignment, wordWrap);
}

Ref<ControlStyle> ControlStyle::Clone() {
    auto copy = Make<ControlStyle>();
    for (const FieldInfo& field : classInfo.Fields()) {
        field.type->assign(field.AddressIn(*copy), field.AddressIn(*this));
    }
    return copy;
}

Typeface ControlStyle::Face() const {
    return {font ? font : ImmediateGUI::Skin()->font, fontSize, fontStyle};
}

Vector2 ControlStyle::Measure(std::string_view text) const {
    const Vector2 size = Face().Measure(text) + Vector2(padding.x + padding.z, padding.y + padding.w);
    return {fixedWidth > 0 ? fixedWidth : size.x, fixedHeight > 0 ? fixedHeight : size.y};
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
