/*
 * Runs the touch controls of a HUD box and shows them in both interfaces. Each tick the instance
 * lets the content pass its controls, in list order, to their touch handling, together with the
 * index at which each finds its input keys. The controls belong to the setting, so their touch
 * state outlives the content and is reset when the content closes. In the immediate interface
 * ShowWindow draws them and measures the height; in the retained one a component on each control
 * swaps and moves its images.
 */
#include "framework/hud/control/control_hud.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/hud/control/control_hud_setting.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {

QARN_CLASS(ControlHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings);
}

QARN_CLASS(ControlHUDContent, HUDContent) {
    QARN_HOLDS(setting, keys, keys2);
}

QARN_CLASS(ControlHUDElementComponent, Component) {
    QARN_HOLDS(button, pressedButton, setting);
}

namespace IMGUI = Engine::ImmediateGUI;

ControlHUDInstance::ControlHUDInstance(Ref<HUDSetting> settings, Ref<UI::ControlHUDSetting> hudSettings)
    : HUDInstance(settings), hudSettings(hudSettings) {}

void ControlHUDInstance::UpdateFromTick() {
    // A hidden box gets no touch handling, so its controls neither take fingers nor drive keys.
    if (box && !box->Hidden()) {
        if (auto content = As<ControlHUDContent>(box->Content())) {
            content->ControlTick();
        }
    }
}

// The content.

ControlHUDContent::ControlHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::ControlHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting) {
    auto inputKeys = Qarn::InputKeys();
    for (auto control : setting->element) {
        // Both lists run parallel to `setting->element`, and HUDControl::Tick reads them by the
        // control's index. That is why a control without a second key still adds an empty entry to
        // `keys2`.
        keys.Add(inputKeys->Get(control->keyID));
        keys2.Add(control->type == HUDControlType::Joystick ? inputKeys->Get(control->keyID2) : Ref<InputKey>());
    }
    SetNewContent(true);
}

void ControlHUDContent::ControlTick() {
    if (!box) {
        return;
    }
    for (int i = 0; i < setting->element.Count(); i++) {
        setting->element[i]->Tick(this, i);
    }
}

void ControlHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (box) {
        IsInterfaceTick();
    }
}

void ControlHUDContent::Closed() {
    for (auto control : setting->element) {
        // Lets go of fingers and pressed states, which a later content of the same setting would
        // otherwise find still set.
        control->Close();
    }
    GUIBoxContent::Closed();
}

void ControlHUDContent::Init(Ref<GUIBox> owner) {
    if (!NewContent() && box) {
        return;
    }
    BeginNewContent(owner);
    CalculateContent();
}

float ControlHUDContent::LayOutContent(Rect /*frame*/, bool& shown) {
    shown = true;
    float height = 0;
    for (auto control : setting->element) {
        // Controls ending at 40 and 120 give 120; a box without controls gives 0.
        height = std::max(height, control->bounds.YMax());
    }
    return height;
}

Ref<HUDImageSettings> ControlHUDContent::Images() {
    return setting->image;
}

void ControlHUDContent::CreateContentObjects(Ref<WorldObject> panel) {
    for (auto control : setting->element) {
        control->CreateObjects(box, panel);
    }
}

void ControlHUDContent::ShowWindow() {
    if (!box) {
        return;
    }
    auto settings = box->Settings();
    const bool autoHeight = settings->heightAdjustment == BoxHeightAdjustment::Auto;
    const bool scrolled = settings->heightAdjustment == BoxHeightAdjustment::Scroll;
    const Vector4 padding = box->boxPadding;
    Rect area(0, 0, box->bounds.width, box->bounds.height);
    if (autoHeight && newHeight > 0) {
        // The height comes from the previous pass, since the controls are measured only while they
        // are drawn. On the first pass it is 0 and the box's own height is used.
        area.height = newHeight;
    }
    IMGUI::BeginGroup(area);
    area = Rect(padding.x, padding.y, area.width - padding.x - padding.z, area.height - padding.y - padding.w);
    if (scrolled) {
        Rect view(area.x, area.y, area.width - padding.z, scrollSize);
        // `scrollSize` also stems from the previous pass. Only content taller than the area needs
        // room for a scrollbar.
        if (scrollSize > area.height) {
            view.width -= ScrollbarWidth() + 1;
        }
        scroll = IMGUI::BeginScrollView(area, scroll, view);
        IMGUI::BeginGroup(view);
    } else {
        IMGUI::BeginGroup(area);
    }
    newHeight = 0;
    for (auto control : setting->element) {
        box->SetGUIColor(control->noFlash);
        control->Show();
        newHeight = std::max(newHeight, control->bounds.YMax());
    }
    box->SetGUIColor(false);
    IMGUI::EndGroup();
    if (scrolled) {
        IMGUI::EndScrollView();
        scrollSize = newHeight;
    }
    IMGUI::EndGroup();
    if (autoHeight) {
        // The controls were measured inside the padding, so it is added now: a lowest edge of 120
        // with 10 above and below makes the box 140 high.
        newHeight += padding.y + padding.w;
        if (newHeight > 0 && !box->forceSize) {
            box->bounds.height = newHeight;
        }
    }
}

// The retained widget.

void ControlHUDElementComponent::Init(Ref<RectangleTransform> button, Ref<RectangleTransform> pressedButton,
                                      Ref<HUDControl> setting) {
    this->button = button;
    this->pressedButton = pressedButton;
    this->setting = setting;
}

void ControlHUDElementComponent::OnFrame() {
    if (!setting) {
        return;
    }
    // Without a pressed image the normal one stays visible during a press.
    if (setting->IsPressed() && setting->usePressed && pressedButton) {
        ShowImage(pressedButton, button, setting->pImgBounds);
    } else if (button) {
        ShowImage(button, pressedButton, setting->imgBounds);
    }
}

void ControlHUDElementComponent::ShowImage(Ref<RectangleTransform> shown, Ref<RectangleTransform> hidden,
                                           Rect imageBounds) {
    // The objects are switched only when the image changes, not every frame.
    if (!shown->Object()->IsActiveSelf()) {
        shown->Object()->SetActive(true);
        if (hidden) {
            hidden->Object()->SetActive(false);
        }
    }
    if (setting->type == HUDControlType::Axis || setting->type == HUDControlType::Joystick) {
        // The retained interface counts y upwards.
        const Vector2 offset = setting->PositionOffset();
        // Adds up the same parts as HUDControl::ImageRect, with y negated. An offset of (30, 10),
        // an image at (-20, -20) and a centre of (100, 100) give (110, -90).
        shown->anchoredPosition = Vector2(offset.x + imageBounds.x + setting->axisCenter.x,
                                          -(offset.y + imageBounds.y + setting->axisCenter.y));
    }
}

}  // namespace QarnFramework
