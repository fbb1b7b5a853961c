#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"
#include "framework/core/fwd.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Sits on the button of a choice on the retained interface: reports its clicks to the box's callback, follows the
/// selection, tints the button and starts the choice's game events.
class UIChoiceButtonComponent : public Component {
    QARN_DECLARE(UIChoiceButtonComponent);

public:
    void Initialize(Ref<GUIBox> box, Ref<ChoiceContent> choice, Ref<ButtonWidget> button, ButtonClick callback,
                    int buttonIndex, bool isTab, Ref<NewUIButtonSettings> buttonSettings,
                    Ref<NewUIChoiceButtonEvents> buttonEvents);
    /// Runs the button's own click listeners, as a click would.
    void FireOnClick();
};

}  // namespace QarnFramework
