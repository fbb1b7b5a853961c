/*
 * Turns touches into input key values through buttons, sliders and sticks, and defines the HUD
 * setting that holds these controls. On each tick a control looks for a finger that started in its
 * box, keeps it until it is lifted or strays too far, and sets its keys while the finger is in the
 * phase that the first key reacts to. The finger's offset also moves the knob's image, which is
 * drawn directly or built as objects. Tick has to run before drawing for the picture to match the
 * touch.
 */
#include "framework/hud/control/control_hud_setting.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/control/touch_control.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/layouts/gui_layout_selection.h"
#include "framework/gui/retained/gui_box_component.h"
#include "framework/gui/retained/ui_helper.h"
#include "framework/gui/text/labels.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/control/control_hud.h"
#include "framework/hud/core/hud_images.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {

QARN_CLASS(HUDControl, BaseData) {
    QARN_STORED(type);
    QARN_STORED_WITH(keyID, Id(QarnDataType::InputKey));
    QARN_STORED(axisType, invertAxis);
    QARN_STORED_WITH(keyID2, Id(QarnDataType::InputKey));
    QARN_STORED(invertAxis2, axisCenter, maxDist, autoRelease, releaseDist, autoRelB, audioClip, channel, volume, image,
                imgBounds, usePressed, pressedImage, pImgBounds, pTime, box, noFlash, bounds, showBackground, bg);
    QARN_HOLDS(worldObject);
    QARN_MEANS(type,
               "What the touch control is: a button that pushes `keyID` forward, one that pushes it back, a slider "
               "along one axis, or a stick for two axes.");
    QARN_MEANS(keyID, "The input key the control drives; for a stick, the axis of `axisType`.");
    QARN_MEANS(axisType,
               "For a slider, whether it moves across or up and down; for a stick, whether `keyID` takes the "
               "horizontal axis (and `keyID2` the vertical) or the other way.");
    QARN_MEANS(invertAxis, "The control drives `keyID` the other way.");
    QARN_MEANS(keyID2, "For a stick, the input key of its second axis.");
    QARN_MEANS(invertAxis2, "For a stick, `keyID2` is driven the other way.");
    QARN_MEANS(axisCenter, "For a slider or a stick, the point of rest, from the control's corner.");
    QARN_MEANS(maxDist, "For a slider or a stick, how far from `axisCenter` the finger must move for the full value.");
    QARN_MEANS(autoRelease,
               "For a slider or a stick, the finger lets go once it is more than `releaseDist` from `axisCenter`.");
    QARN_MEANS(releaseDist, "The distance from `axisCenter` at which `autoRelease` lets go.");
    QARN_MEANS(autoRelB, "For a button, the finger lets go once it leaves the control's `bounds`.");
    QARN_MEANS(audioClip, "A sound played while a button is pressed.");
    QARN_MEANS(channel, "The sound channel of `audioClip`.");
    QARN_MEANS(volume, "The volume of `audioClip`, 0 to 1.");
    QARN_MEANS(image, "The control's image; for a slider or a stick it moves with the finger.");
    QARN_MEANS(imgBounds, "Where `image` is drawn and how large, in the control.");
    QARN_MEANS(usePressed, "While pressed, the control shows `pressedImage` instead of `image`.");
    QARN_MEANS(pressedImage, "The image of the pressed control, with `usePressed`.");
    QARN_MEANS(pImgBounds, "Where `pressedImage` is drawn and how large.");
    QARN_MEANS(pTime, "Seconds the pressed look stays after a press.");
    QARN_MEANS(box, "A plain box is drawn behind the control.");
    QARN_MEANS(noFlash, "The control does not flash when its box flashes.");
    QARN_MEANS(bounds, "Where the control stands in the HUD's box and how large; touches inside it belong to it.");
    QARN_MEANS(showBackground, "The image `bg` is drawn behind the control.");
    QARN_MEANS(bg, "The image behind the control, with `showBackground`.");
}

namespace IMGUI = Engine::ImmediateGUI;

void HUDControl::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older projects referred to the buttons' clip directly.
    if (type == HUDControlType::PositiveButton || type == HUDControlType::NegativeButton) {
        // Upgraded into a separate source first, so that a clip already loaded by the base is
        // replaced only if the older form really yields one.
        auto upgraded = Make<AssetSource<AudioClip>>();
        upgraded->Upgrade(data, "audioClip");
        if (upgraded->Get()) {
            audioClip = upgraded;
        }
    }
}

// Called when the content closes, so that no finger or pressed look is carried into the next
// showing.
void HUDControl::Close() {
    timeout = 0;
    fingerID = TouchControl::kNoFinger;
    pressed = false;
}

// `value` is the size, from 0 to 1, and `c` only supplies the sign: 0.4 with a `c` of -20 sets
// -0.4.
void HUDControl::SetAxis(Ref<InputKey> key, float value, float c) {
    key->SetAxisHUD(c > 0 ? value : -value);
}

// A missing clip or sound channel leaves the press silent; the key is driven all the same.
void HUDControl::PlayClip() {
    if (!audioClip) {
        return;
    }
    if (auto clip = audioClip->Get()) {
        if (auto sound = Qarn::Audio()->GetSoundChannel(channel)) {
            sound->PlayOneShot(clip, volume);
        }
    }
}

// Touches.

void HUDControl::Tick(Ref<ControlHUDContent> hudContent, int index) {
    // Pressed state and knob offset are worked out afresh on each tick. Every early return below
    // therefore leaves the control unpressed and its knob at rest.
    pressed = false;
    pOff = Vector2();
    if (timeout > 0) {
        timeout -= Qarn::Core()->GUITimeDelta();
    }
    auto owner = hudContent->Box();
    auto touch = Qarn::Control()->Touch();
    bool taken = false;
    if (fingerID == TouchControl::kNoFinger) {
        // Finds a finger that started anywhere in the box, not necessarily on this control; the
        // test against `bounds` follows once its position is known.
        fingerID = touch->GetStartWithin(owner->windowRect, owner->GUILayer());
        if (fingerID == TouchControl::kNoFinger) {
            return;
        }
        taken = true;
    }
    const Vector2 at = touch->GetPosition(fingerID);
    const Vector3 inLayer = owner->GUILayer()->GetScreenPosition(Vector3(at.x, at.y, 0));
    const Vector4 padding = owner->boxPadding;
    // From the screen through the layer into the box's padded area, where `bounds` is measured. A
    // finger at (250, 130) in the layer, a window at (200, 100) and a padding of 10 give (40, 20).
    Vector2 local(inLayer.x - (owner->windowRect.x + padding.x), inLayer.y - (owner->windowRect.y + padding.y));
    // Checked only when the finger is taken. One that is already held may slide out of `bounds`
    // unless a release option below ends it.
    if (taken && !bounds.Contains(local)) {
        // The next control may take the finger.
        fingerID = TouchControl::kNoFinger;
        return;
    }
    if (IsKnob()) {
        // `axisCenter` counts from the control's corner, so for knobs the position is made
        // relative to it. Buttons keep the box's coordinates, which `bounds` uses.
        local -= bounds.Position();
        if (autoRelease && (local - axisCenter).Length() > releaseDist) {
            fingerID = TouchControl::kNoFinger;
            return;
        }
    } else if (autoRelB && !bounds.Contains(local)) {
        fingerID = TouchControl::kNoFinger;
        return;
    }
    auto first = hudContent->Keys()[index];
    auto second = hudContent->Keys2()[index];
    // The down time of the keys is kept whatever phase the first key reacts to, and so stands
    // outside the test of `handling`.
    if (touch->IsPhase(fingerID, InputHandling::Down)) {
        first->SetDownTime();
        if (second) {
            second->SetDownTime();
        }
    } else if (touch->IsPhase(fingerID, InputHandling::Up)) {
        first->ReleaseDownTime();
        if (second) {
            second->ReleaseDownTime();
        }
    }
    // The first key's handling decides for both keys of a stick.
    if (touch->IsPhase(fingerID, first->handling)) {
        pressed = true;
        timeout = pTime;
        Apply(local, first, second);
    }
    touch->Use(fingerID);
    // The finger is given up only after the keys were driven. Done earlier, a key that reacts to
    // the lifting of the finger would miss it.
    if (touch->IsPhase(fingerID, InputHandling::Up) || !touch->HasFingerID(fingerID)) {
        fingerID = TouchControl::kNoFinger;
    }
}

// Converts the finger's distance from the point of rest into key values and a knob offset. Buttons
// ignore the distance and set the full value.
void HUDControl::Apply(Vector2 local, Ref<InputKey> first, Ref<InputKey> second) {
    const float dx = local.x - axisCenter.x;
    const float dy = local.y - axisCenter.y;
    const float m = maxDist;
    // With a `maxDist` of 50, a distance of 20 gives 0.4 and one of 80 gives 1. `maxDist` must be
    // above 0, as it is the divisor.
    const auto share = [m](float distance) { return std::min(std::abs(distance), m) / m; };
    switch (type) {
        case HUDControlType::PositiveButton:
            PlayClip();
            first->SetAxisHUD(invertAxis ? -1.0f : 1.0f);
            break;
        case HUDControlType::NegativeButton:
            PlayClip();
            first->SetAxisHUD(invertAxis ? 1.0f : -1.0f);
            break;
        case HUDControlType::Axis:
            if (axisType == ColumnFill::Horizontal) {
                pOff = Vector2(std::clamp(dx, -m, m), 0);
                SetAxis(first, share(dx), invertAxis ? -dx : dx);
            } else {
                // Upward on the screen is positive.
                pOff = Vector2(0, std::clamp(dy, -m, m));
                // Screen y grows downward, hence the minus: a finger 20 above the centre has a
                // `dy` of -20 and, at a `maxDist` of 50, sets 0.4.
                SetAxis(first, share(dy), invertAxis ? dy : -dy);
            }
            break;
        case HUDControlType::Joystick: {
            pOff = Vector2(dx, dy);
            if (pOff.Length() > m) {
                // The knob is held within a circle while each axis is limited by itself. At (60,
                // -80) with a `maxDist` of 50 the knob stands at (30, -40), yet both axes have
                // their full value.
                pOff = pOff.Normalized() * m;
            }
            const bool horizontalFirst = axisType == ColumnFill::Horizontal;
            const float horizontal = share(dx);
            const float vertical = share(dy);
            if (horizontalFirst) {
                SetAxis(first, horizontal, invertAxis ? -dx : dx);
                // `second` is set for this type, since the content's constructor looks up a second
                // key for every stick.
                SetAxis(second, vertical, invertAxis2 ? dy : -dy);
            } else {
                SetAxis(second, horizontal, invertAxis2 ? -dx : dx);
                SetAxis(first, vertical, invertAxis ? dy : -dy);
            }
            break;
        }
    }
}

// Drawing.

Rect HUDControl::ImageRect(Rect imageBounds) const {
    // A knob's image is placed relative to its point of rest plus the finger's offset, a button's
    // relative to the control's corner.
    return IsKnob() ? imageBounds.Moved(axisCenter + pOff) : imageBounds;
}

void HUDControl::Show() {
    if (box) {
        // Box and background are drawn before the group opens and so use the box's coordinates;
        // the images inside it count from the control's corner.
        IMGUI::Box(bounds);
    }
    if (showBackground && bg) {
        bg->Show(bounds.x, bounds.y);
    }
    IMGUI::BeginGroup(bounds);
    // With no pressed image set, the normal one is shown during a press too.
    if (IsPressed() && usePressed && pressedImage) {
        pressedImage->Show(ImageRect(pImgBounds));
    } else if (image) {
        image->Show(ImageRect(imgBounds));
    }
    IMGUI::EndGroup();
}

void HUDControl::CreateObjects(Ref<GUIBox> owner, Ref<WorldObject> parent) {
    if (worldObject) {
        // The objects are built anew on each call, so the former ones must go first or the control
        // would appear twice.
        EngineWrapper::Destroy(worldObject);
    }
    worldObject = UIHelper::CreateBaseObject("ControlHUD", bounds, parent);
    const Rect area(0, 0, bounds.width, bounds.height);
    if (box) {
        if (auto model = owner->Skins()->contentBoxModel->Get()) {
            auto instance = UIHelper::InstantiateObject(model, "HUD Element Box", area, worldObject);
            if (owner->uiComponent) {
                owner->uiComponent->AddModel(model, instance);
            }
        }
    }
    if (showBackground && bg) {
        // At 0, 0 because the parent object already stands at the control's `bounds`, unlike in
        // Show.
        if (auto background = bg->Create(0, 0)) {
            background->CreateObject(owner, worldObject, /*addNoFlash=*/false, /*poolUnregister=*/false);
        }
    }
    auto element = UIHelper::CreateBaseObject("HUD Element", area, worldObject);
    // Gives an empty reference when there is no image or no label comes of it; the component below
    // accepts that for either widget.
    const auto imageWidget = [&](Ref<BaseImage> shown, Rect imageBounds) -> Ref<RectangleTransform> {
        auto label = shown ? shown->Create(ImageRect(imageBounds)) : Ref<ImageLabel>();
        if (!label) {
            return {};
        }
        label->CreateObject(owner, element, noFlash, /*poolUnregister=*/false);
        return label->Widget();
    };
    auto normal = imageWidget(image, imgBounds);
    auto pressedWidget = usePressed ? imageWidget(pressedImage, pImgBounds) : Ref<RectangleTransform>();
    if (pressedWidget) {
        // Starts hidden, so that both images are not seen together before the component's first
        // frame.
        pressedWidget->Object()->SetActive(false);
    }
    // The component reads the pressed state and offset from this control each frame, so the
    // objects need no rebuilding when it is touched.
    worldObject->AddComponent<ControlHUDElementComponent>()->Init(normal, pressedWidget, this);
}

}  // namespace QarnFramework

namespace QarnFramework::UI {

QARN_CLASS(ControlHUDSetting, BaseHUDSetting) {
    QARN_STORED(useLayout, layout, useTitle);
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(gameState, variableCondition, image, element);
    QARN_MEANS(useLayout, "The box is placed by the GUI layout of `layout` instead of its own position.");
    QARN_MEANS(layout, "The GUI layout that places the box, with `useLayout`.");
    QARN_MEANS(useTitle, "The box shows `title` as its name.");
    QARN_MEANS(title, "The box's name in each language, with `useTitle`.");
    QARN_MEANS(gameState, "The game states in which the touch controls show, whether a game runs among them.");
    QARN_MEANS(variableCondition, "Conditions on game variables for the touch controls to show.");
    QARN_MEANS(image, "Images drawn in the box, behind or before its controls.");
    QARN_MEANS(element, "The touch controls of the box.");
}

void ControlHUDSetting::SetData(Ref<DataObject> data) {
    // Runs first, so that settings in the older form can replace what it loaded.
    BaseHUDSetting::SetData(data);
    // Older projects kept the images flat and named the controls differently.
    if (data->Contains<bool>("showBackground")) {
        image->SetData(data);
    }
    if (data->ContainsArray<DataObject>("controlElement")) {
        List<Ref<DataObject>> entries;
        data->Get("controlElement", entries);
        // Starts from a new list, so the older entries replace the loaded controls instead of
        // being added to them.
        element = List<Ref<HUDControl>>();
        for (auto entry : entries) {
            auto added = Make<HUDControl>();
            // Goes through HUDControl::SetData, so the upgrade of the button clip applies to these
            // entries as well.
            added->SetData(entry);
            element.Add(added);
        }
    }
}

std::string ControlHUDSetting::GetTitle(Ref<IContentSimple> /*content*/) {
    return useTitle ? StatusPartEntry::InLanguage(title) : std::string();
}

bool ControlHUDSetting::IsVisible(Ref<HUDInstance> /*instance*/) {
    return gameState->Check() && variableCondition->CheckVariables();
}

std::string ControlHUDSetting::Hidden(Ref<HUDInstance> /*instance*/) {
    // Has to name the same conditions that IsVisible checks.
    return HiddenBy(gameState.Get(), *variableCondition);
}

Ref<GUIBaseLayout> ControlHUDSetting::GetLayout() {
    return useLayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

Ref<GUIBoxContent> ControlHUDSetting::CreateContent(Ref<HUDSetting> hud) {
    // The content works on the setting's own controls, not on copies, so contents of one setting
    // share their finger and pressed state.
    return Make<ControlHUDContent>(hud, Ref<ControlHUDSetting>(this));
}

Ref<HUDInstance> ControlHUDSetting::CreateInstance(Ref<HUDSetting> hud) {
    // The instance is what drives the touch handling, by calling ControlTick on the content
    // created above.
    return Make<ControlHUDInstance>(hud, Ref<ControlHUDSetting>(this));
}

}  // namespace QarnFramework::UI
