#pragma once

#include "engine/assets/asset.h"
#include "engine/gui/fwd.h"

namespace Engine {

/// The styles of the immediate-mode controls. A new skin has the built-in look.
class GUISkin : public Asset {
    QARN_DECLARE(GUISkin);

public:
    Ref<Font> font;
    Ref<ControlStyle> box;
    Ref<ControlStyle> label;
    Ref<ControlStyle> button;
    Ref<ControlStyle> toggle;
    Ref<ControlStyle> textField;
    Ref<ControlStyle> textArea;
    Ref<ControlStyle> slider;
    Ref<ControlStyle> sliderThumb;
    /// A bar is as thick as its style's fixed width or height; without one it is left out.
    Ref<ControlStyle> verticalScrollBar;
    Ref<ControlStyle> horizontalScrollBar;
    Ref<ControlStyle> scrollThumb;
    List<Ref<ControlStyle>> customStyles;

    GUISkin();

    /// A custom style, or one of those above by its field's name, in any letter case. Any other name, the empty one
    /// included, gives the empty style.
    Ref<ControlStyle> FindStyle(const std::string& name);
};

}  // namespace Engine
