#pragma once

#include "engine/gui/fwd.h"
#include "engine/gui/retained/pointer_events.h"
#include "engine/scene/component.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Tells which pointer button clicked its object.
class UIClickComponent : public Component, public virtual Engine::IClickReceiver {
    QARN_DECLARE(UIClickComponent);

public:
    Notify onLeftClick;
    Notify onMiddleClick;
    Notify onRightClick;

    void OnClick(Ref<Engine::PointerRecord> pointer) override;
};

/// Sits on the button of a choice on the retained interface: reports its clicks to the box's callback, follows the
/// selection, tints the button and starts the choice's game events.
class UIChoiceButtonComponent : public Component {
    QARN_DECLARE(UIChoiceButtonComponent);

public:
    void Initialize(Ref<GUIBox> box, Ref<ChoiceContent> choice, Ref<ButtonWidget> button, ButtonClick callback,
                    int buttonIndex, bool isTab, Ref<NewUIButtonSettings> buttonSettings,
                    Ref<NewUIChoiceButtonEvents> buttonEvents);
    /// Makes the button the selected object of the interface.
    void Select();
    void Deselect();
    /// Start the game events of the choice's button.
    void Selected();
    void Deselected();
    void Accepted();
    /// Runs the button's own click listeners, as a click would.
    void FireOnClick();
    /// Lets go of the choice and its box, when the button goes back to the pool.
    void Clear();
    /// Whether the button shows its states by tinting, so that its box must leave its colour alone.
    static bool IsColorTint(Ref<UIChoiceButtonComponent> component);

    void OnFrameEnd() override;

private:
    void Click();
    void StartButtonEvent(Ref<AssetSource<QarnGameEvent>> source);
    bool TintsByState() const;
    Color BoxTint() const;

    Ref<GUIBox> box;
    Ref<ChoiceContent> content;
    Ref<ButtonWidget> button;
    ButtonClick callback;
    Ref<UIClickComponent> clickComponent;
    int buttonIndex = 0;
    bool isTab = false;
    bool startInactive = false;
    Ref<NewUIButtonSettings> buttonSettings;
    Ref<NewUIChoiceButtonEvents> buttonEvents;
    Ref<WidgetRenderer> canvasRenderer;
    List<Ref<WidgetRenderer>> childRenderer;
};

}  // namespace QarnFramework
