#include "framework/hud/core/hud_instance.h"

#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

QARN_CLASS(HUDInstance, Managed) {
    QARN_HOLDS(settings, box, layout, displayObject);
}

HUDInstance::HUDInstance(Ref<HUDSetting> settings) : settings(settings), startsWithBox(true) {}

void HUDInstance::OnConstructed() {
    Managed::OnConstructed();
    if (startsWithBox) {
        layout = settings->settings->GetLayout();
    }
}

Ref<GUIBox> HUDInstance::CreateBox() {
    auto boxes = Qarn::GUIBoxes();
    // A template that the registry does not hold falls back to its first one, as every other look-up does.
    auto created =
        boxes->Create(settings->guiBoxID >= 0 && settings->guiBoxID < boxes->Count() ? settings->guiBoxID : 0);
    created->inPause = true;
    created->controlable = IsControlable();
    created->focusable = false;
    created->SetHidden(settings->settings->HideEmptyHUD());
    auto content = settings->settings->CreateContent(settings);
    if (content) {
        created->SetContent(content);
        content->SetName(GetTitle({}));
    }
    created->SetLayout(layout);
    if (displaying) {
        OpenBox(created);
    }
    return created;
}

std::string HUDInstance::GetTitle(Ref<IContentSimple> content) {
    return settings->settings->GetTitle(content);
}

void HUDInstance::SetTargetObject(Ref<WorldObject> object, Vector3 offset) {
    if (layout) {
        return;
    }
    displayObject = object;
    displayOffset = offset;
    if (displayObject && box) {
        box->UpdateAtObjectPosition();
    }
}

bool HUDInstance::IsVisible() {
    return settings->settings->IsVisible(this);
}

void HUDInstance::Tick() {
    if (visible && settings->Toggle() && !settings->Blocked() && IsVisible()) {
        if (displayObject) {
            UpdateHUDObjects();
        }
        UpdateFromTick();
        if (!displaying) {
            OpenHUD();
        }
    } else if (displaying) {
        CloseHUD();
    }
}

void HUDInstance::OpenHUD() {
    displaying = true;
    // The box of a HUD that is never shown would only take up room, so it is made when it is first needed; made
    // while displaying, it opens at once.
    if (!box && startsWithBox) {
        box = CreateBox();
    } else if (box) {
        OpenBox(box);
    }
}

void HUDInstance::OpenBox(Ref<GUIBox> opened) {
    opened->Reset();
    opened->UpdateAtObjectPosition();
    opened->InitIn();
}

void HUDInstance::UpdateHUDObjects() {
    if (box && !layout && box->AtObject() != displayObject) {
        box->SetBaseOffset(Vector2(displayOffset.x, displayOffset.y));
        box->SetAtObject(displayObject);
    }
}

void HUDInstance::CloseHUD() {
    displaying = false;
    // A box that was never opened has nothing to close.
    if (box && box->Registered()) {
        box->InitOut();
    }
}

void HUDInstance::CloseAndUnregister() {
    if (box && box->Content()) {
        box->Content()->UnregisterChanges();
    }
    CloseHUD();
}

}  // namespace QarnFramework
