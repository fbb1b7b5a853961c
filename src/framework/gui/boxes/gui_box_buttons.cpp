/*
 * Builds a box's two answer buttons, draws them and routes their clicks. `CalculateButtons` has to
 * run first: it picks the settings, asks the control interface which buttons are wanted and lets
 * `GetButton` place each one relative to the box. From there two paths lead on: immediate drawing
 * goes through `ShowButtons` and `ShowButton`, while the new interface gets objects from
 * `CreateNewUIButtons` whose clicks come back through `OkCancelPressed`. Both end in `OkPressed`
 * or `CancelPressed`, or in the fail sound when the button is inactive.
 */
#include "framework/gui/boxes/gui_box_buttons.h"

#include "engine/gui/immediate/immediate_gui.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/button_settings.h"
#include "framework/gui/boxes/choice_interfaces.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_audio_clips.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/choices/content_button.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxButton, BaseData) {
    QARN_STORED(anchor, bounds, settings, content);
    QARN_MEANS(anchor, "The point of the box the button's position is counted from.");
    QARN_MEANS(bounds, "The button's position from the box's point `anchor`, and its size.");
    QARN_MEANS(settings, "How the button looks: padding, alignment and text format.");
    QARN_MEANS(content, "The button's text and icon in each language.");
}

QARN_CLASS(GUIBoxButtons, BaseData) {
    QARN_STORED(inactiveAlpha, useOk, ok, useCancel, cancel);
    QARN_MEANS(inactiveAlpha, "The opacity of a button that cannot be pressed now, 0 to 1.");
    QARN_MEANS(useOk, "Boxes that offer an ok button show `ok`.");
    QARN_MEANS(ok, "The ok button.");
    QARN_MEANS(useCancel, "Boxes that offer a cancel button show `cancel`.");
    QARN_MEANS(cancel, "The cancel button.");
}

GUIBoxButton::GUIBoxButton(Rect bounds, const std::string& name) : bounds(bounds), content(Make<ContentButton>(name)) {}

void GUIBoxButton::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older data stored the language entries of the content directly.
    if (data->ContainsArray<DataObject>("content")) {
        // Runs after the base class has read the data, so the upgraded entries have the last word.
        content->DataUpgrade(data->GetFileArray("content"));
    }
}

// The result is relative to the box's corner, not to the screen. In a box of 400 by 200, a
// position of -150, -30 from the lower right corner becomes 250, 170; `ShowButton` adds the
// window's position when it draws.
Ref<ChoiceContent> GUIBoxButton::GetButton(Ref<GUIBox> box) {
    auto choice = content->GetChoiceContent();
    if (choice->IconSize().IsNull()) {
        choice->SetIconSize(box->IconSize());
    }
    // Laid out from 0, 0 because the content is drawn inside a group that starts at the button's
    // own corner. The place within the box is set separately below.
    choice->InitContent(box, Rect(0, 0, bounds.width, bounds.height), settings, /*adjustHeight=*/true);
    Rect area = bounds;
    area.x += GUIHelper::GetXAnchor(box->bounds.width, anchor);
    area.y += GUIHelper::GetYAnchor(box->bounds.height, anchor);
    choice->SetBounds(area);
    choice->AdjustVerticalContentPosition(VerticalTextAlignment::Top, false, VerticalTextAlignment::Top, settings);
    return choice;
}

// The content's OK and cancel buttons.

namespace {

// The button's own look counts only if it has a model; otherwise the whole shared look is taken,
// not just its model.
Ref<NewUIButtonSettings> ButtonLook(Ref<GUIBoxSkins> skins, Ref<NewUIButtonSettings> own) {
    return own->model->Get() ? own : skins->button;
}

}  // namespace

void GUIBoxContent::CalculateButtons() {
    if (!controlInterface || !box) {
        return;
    }
    auto settings = box->Settings();
    // A box's own buttons need both the flag and the settings object; if either is missing, the
    // project's settings apply.
    okCancelSettings =
        settings->ownButtons && settings->buttons ? settings->buttons : Qarn::GUI()->Settings()->okCancel;
    // A button that is not shown this time goes, so that it can no longer be hit or clicked.
    const bool showOk = okCancelSettings->useOk && controlInterface->ShowOKButton(box);
    // The control interface is not asked when the settings already rule the button out.
    ok = showOk ? okCancelSettings->ok->GetButton(box) : Ref<ChoiceContent>();
    const bool showCancel = okCancelSettings->useCancel && controlInterface->ShowCancelButton(box);
    cancel = showCancel ? okCancelSettings->cancel->GetButton(box) : Ref<ChoiceContent>();
    CreateNewUIButtons();
}

void GUIBoxContent::CreateNewUIButtons() {
    if (!Qarn::GUI()->IsNewUI()) {
        return;
    }
    auto skins = box->Skins();
    auto create = [&](Ref<ChoiceContent> button, bool active, Ref<GUIBoxButton> layout, Ref<NewUIButtonSettings> look,
                      const std::string& name, int index) {
        if (!button) {
            return;
        }
        button->SetActive(active);
        look = ButtonLook(skins, look);
        // A button without a frame gets no model, but still gets its look and its click callback.
        auto model = layout->settings->showButton ? look->model->Get() : Ref<WorldObject>();
        button->CreateObject(name, box, index, /*isTab=*/false, model, look, {}, box->worldObject,
                             Bind(this, [this](int clicked) { OkCancelPressed(clicked); }));
    };
    // 0 and 1 are the indices that `OkCancelPressed` tells apart.
    create(ok, controlInterface->IsOKButtonActive(box), okCancelSettings->ok, skins->okButton, "Ok", 0);
    create(cancel, controlInterface->IsCancelButtonActive(box), okCancelSettings->cancel, skins->cancelButton, "Cancel",
           1);
}

// Goes by the active state last stored on the button and does not ask the control interface again.
// Other indices, and a button that has since been dropped, are ignored.
void GUIBoxContent::OkCancelPressed(int index) {
    if (index != 0 && index != 1) {
        return;
    }
    auto button = index == 0 ? ok : cancel;
    if (!button) {
        return;
    }
    if (!button->Active()) {
        box->Audio()->PlayFail();
    } else if (index == 0) {
        OkPressed(false);
    } else {
        CancelPressed(false);
    }
}

void GUIBoxContent::ShowButtons() {
    if (!controlInterface || !box || (typing.isTyping && box->Settings()->typingHidesOkCancel)) {
        return;
    }
    // Still empty until `CalculateButtons` has run with a box and a control interface.
    if (!okCancelSettings) {
        return;
    }
    // The cancel button starts from the skin that the ok button started from, not from the ok's own custom skin.
    const auto skinBefore = Engine::ImmediateGUI::Skin();
    ShowButton(ok, controlInterface->IsOKButtonActive(box), okCancelSettings->ok->settings->showButton, /*isOk=*/true);
    Engine::ImmediateGUI::SetSkin(skinBefore);
    ShowButton(cancel, controlInterface->IsCancelButtonActive(box), okCancelSettings->cancel->settings->showButton,
               /*isOk=*/false);
    if (auto skin = box->Skins()->skin->Get()) {
        Engine::ImmediateGUI::SetSkin(skin);
    }
}

void GUIBoxContent::ShowButton(Ref<ChoiceContent> button, bool active, bool showFrame, bool isOk) {
    namespace IMGUI = Engine::ImmediateGUI;
    if (!button) {
        return;
    }
    if (button->isButton) {
        // `okSkin` dresses both buttons; `isOk` matters only for the click.
        if (auto skin = box->Skins()->okSkin->Get()) {
            IMGUI::SetSkin(skin);
        }
    }
    button->SetActive(active);
    if (!active) {
        Color tint = IMGUI::Tint();
        // The lower opacity wins, so a box that has faded to 0.2 does not make its inactive button
        // brighter with an `inactiveAlpha` of 0.5.
        tint.a = std::min(tint.a, okCancelSettings->inactiveAlpha);
        IMGUI::SetTint(tint);
    }
    const Vector2 window = box->windowRect.Position();
    // Drawing needs screen coordinates, whereas `InBox` expects the bounds relative to the window.
    // The shift is undone after drawing; otherwise the button would wander by the window's
    // position with each pass.
    button->buttonBounds = button->buttonBounds.Moved(window);
    if (button->isButton) {
        button->SetCustomSkin();
        // `Button` comes first in the condition because it also draws: a paused game drops the
        // click but still shows the button.
        if (box->Button(button->buttonBounds, showFrame, -1) && (box->inPause || !Qarn::Game()->Paused())) {
            if (active) {
                isOk ? OkPressed(false) : CancelPressed(false);
            } else {
                box->Audio()->PlayFail();
            }
        }
    }
    IMGUI::BeginGroup(button->buttonBounds);
    button->ShowContent(box);
    IMGUI::EndGroup();
    button->buttonBounds = button->buttonBounds.Moved(-window);
    // Takes back the inactive tint, so that what is drawn next has the box's own color.
    IMGUI::SetTint(box->color);
}

}  // namespace QarnFramework
