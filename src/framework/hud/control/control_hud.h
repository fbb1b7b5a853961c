#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"
#include "framework/game/fwd.h"
#include "framework/hud/core/hud_content.h"
#include "framework/hud/core/hud_instance.h"
#include "framework/hud/fwd.h"

namespace QarnFramework {

/// A control HUD while the game runs: it hands the touches to its controls every frame that its box shows.
class ControlHUDInstance : public HUDInstance {
    QARN_DECLARE(ControlHUDInstance);

public:
    ControlHUDInstance(Ref<HUDSetting> settings, Ref<UI::ControlHUDSetting> hudSettings);

protected:
    void UpdateFromTick() override;

private:
    Ref<UI::ControlHUDSetting> hudSettings;
};

/// The touch controls of a control HUD, and the input keys that they drive.
class ControlHUDContent : public HUDContent {
    QARN_DECLARE(ControlHUDContent);

public:
    ControlHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::ControlHUDSetting> setting);

    const List<Ref<InputKey>>& Keys() const { return keys; }
    /// The second key of each stick; none for the other controls.
    const List<Ref<InputKey>>& Keys2() const { return keys2; }

    void Tick() override;
    void Closed() override;
    void Init(Ref<GUIBox> owner) override;
    void ShowWindow() override;
    /// The touch handling of every control, in list order.
    virtual void ControlTick();

protected:
    /// The controls take the height down to their lowest edge.
    float LayOutContent(Rect frame, bool& shown) override;
    Ref<HUDImageSettings> Images() override;
    void CreateContentObjects(Ref<WorldObject> panel) override;

private:
    Ref<UI::ControlHUDSetting> setting;
    List<Ref<InputKey>> keys;
    List<Ref<InputKey>> keys2;
    float scrollSize = 0;
    float newHeight = 0;
};

/// Shows the pressed or the normal image of a control's widget, where the knob is.
class ControlHUDElementComponent : public Component {
    QARN_DECLARE(ControlHUDElementComponent);

public:
    void Init(Ref<RectangleTransform> button, Ref<RectangleTransform> pressedButton, Ref<HUDControl> setting);
    void OnFrame() override;

private:
    /// Shows `shown` in place of `hidden`, and moves it with the knob.
    void ShowImage(Ref<RectangleTransform> shown, Ref<RectangleTransform> hidden, Rect imageBounds);

    Ref<RectangleTransform> button;
    Ref<RectangleTransform> pressedButton;
    Ref<HUDControl> setting;
};

}  // namespace QarnFramework
