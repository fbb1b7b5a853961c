/*
 * Puts a box of texts at a scene object and keeps it in step with that object. An
 * ObjectHUDSelection tests its requirements once they are marked as changed, makes an
 * ObjectHUDInstance when they hold, and afterwards only switches and ticks it. The instance ties
 * the box to the object or one of its children and lets the cursor veto showing it. The object
 * also goes to the ObjectHUDContent, which watches the requirements of its elements and lays them
 * out. Registering and unregistering have to name the same object, because the handlers are
 * attached for that object.
 */
#include "framework/hud/object/object_hud.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/group/group.h"
#include "framework/core/content.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/core/multi_hud_content.h"
#include "framework/hud/object/object_hud_setting.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/requirements/object_requirement.h"

namespace QarnFramework {

QARN_CLASS(ObjectHUDInstance, HUDInstance) {
    QARN_HOLDS(hudSettings);
}

QARN_CLASS(ObjectHUDContent, HUDContent) {
    QARN_HOLDS(setting, worldObject, content);
}

QARN_CLASS(ObjectHUDSelection, BaseData) {
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(requirements);
    QARN_HOLDS(hudInstance);
    QARN_MEANS(hudID,
               "The object HUD shown for the object, once `requirements` first hold; it stays made and hides while "
               "they fail or the player is out of its range.");
    QARN_MEANS(requirements,
               "What must hold of the object for the HUD to show; tested again whenever a value it watches changes.");
}

// The instance.

ObjectHUDInstance::ObjectHUDInstance(Ref<HUDSetting> settings, Ref<UI::ObjectHUDSetting> hudSettings)
    : hudSettings(hudSettings) {
    // The parameter hides the inherited member of the same name, hence `this->`; an inherited
    // member cannot be set in the initializer list.
    this->settings = settings;
}

void ObjectHUDInstance::OnConstructed() {
    HUDInstance::OnConstructed();
    // The box comes at once: it holds the object that the instance shows.
    box = CreateBox();
}

bool ObjectHUDInstance::IsVisible() {
    return HUDInstance::IsVisible() && CheckCursorOver();
}

// A null object is passed on to the content as well, and the box then loses the target it
// followed.
void ObjectHUDInstance::SetObject(Ref<WorldObject> object) {
    if (auto content = As<ObjectHUDContent>(box->Content())) {
        content->SetObject(object);
    }
    if (object) {
        const Vector2 offset = hudSettings->offset;
        SetTargetObject(TransformHelper::GetChildObject(hudSettings->childName, object),
                        Vector3(offset.x, offset.y, 0));
    } else {
        SetTargetObject({}, Vector3());
    }
}

// The test of `box` comes first so that a missing box does not match a GUI that reports no box
// under the cursor.
bool ObjectHUDInstance::CursorOverHUD() {
    return box && Qarn::GUI()->CursorOverBox() == box;
}

// Without `curOver` the cursor has no say. Otherwise two transforms with the same root count as
// the same object, so pointing at another child of it works too. Example: `cursorOverUIBlocks` is
// on and the pointer is over a different box. The plain mode then gives false, while the reverse
// mode gives true as long as there is a display object.
bool ObjectHUDInstance::CheckCursorOver() {
    if (!hudSettings->curOver) {
        return true;
    }
    auto cursor = Qarn::GUI()->CursorTransform();
    const bool overBox = hudSettings->cursorOverUIBlocks && Qarn::GUI()->IsCursorOver();
    // Reads both transforms untested, so it may run only once `displayObject` and `cursor` are
    // known to be set. The early returns and the order of the `||` chain below see to that.
    const auto sameRoot = [&] { return displayObject->GetTransform()->Root() == cursor->Root(); };
    if (hudSettings->cursorOverReverse) {
        if (!displayObject) {
            return false;
        }
        return !cursor || overBox || !sameRoot();
    }
    if (!displayObject || !cursor) {
        return false;
    }
    // Comes before the `overBox` test; otherwise the pointer on this very box would count as
    // blocked by the GUI and hide it.
    if (hudSettings->cursorOverHUD && CursorOverHUD()) {
        return true;
    }
    return !overBox && sameRoot();
}

// The content.

ObjectHUDContent::ObjectHUDContent(Ref<HUDSetting> hudSetting, Ref<UI::ObjectHUDSetting> setting)
    : HUDContent(hudSetting), setting(setting) {
    emptyElements = setting->emptyElements;
    hideEmptyHUD = setting->hideEmptyHUD;
    // Init returns at once unless new content is marked, so the first Init needs this.
    SetNewContent(true);
}

void ObjectHUDContent::SetObject(Ref<Engine::WorldObject> object) {
    // Has to happen while `worldObject` is still the old object, since the handlers are removed
    // from the object named there.
    UnregisterChanges();
    worldObject = object;
    RegisterChanges();
    markUpdate = true;
}

void ObjectHUDContent::RegisterChanges() {
    // The flag keeps a second call from attaching the handlers twice. Elements without active
    // requirements have nothing to watch and are passed over.
    if (registered) {
        return;
    }
    registered = true;
    for (auto text : setting->element) {
        if (text->useRequirements && text->requirements) {
            text->requirements->Register(worldObject, QARN_BIND(this, Recalculate));
        }
    }
}

void ObjectHUDContent::UnregisterChanges() {
    if (!registered) {
        return;
    }
    registered = false;
    // Uses the same filter, object and handler as RegisterChanges, so that what was attached is
    // what gets removed.
    for (auto text : setting->element) {
        if (text->useRequirements && text->requirements) {
            text->requirements->Unregister(worldObject, QARN_BIND(this, Recalculate));
        }
    }
}

void ObjectHUDContent::Tick() {
    GUIBoxContent::Tick();
    if (!box) {
        return;
    }
    CheckMarkedUpdate();
    IsInterfaceTick();
}

void ObjectHUDContent::Closed() {
    GUIBoxContent::Closed();
    // The requirements would otherwise go on calling Recalculate on a content whose box is closed.
    UnregisterChanges();
}

void ObjectHUDContent::Init(Ref<GUIBox> owner) {
    if (!NewContent()) {
        return;
    }
    BeginNewContent(owner);
    SetName(setting->GetTitle(ComponentHelper::GetContent(worldObject)));
    CalculateContent();
}

float ObjectHUDContent::LayOutContent(Rect frame, bool& shown) {
    // The laid-out elements are kept from one layout to the next and rebuilt only when the counts
    // differ. With three elements in the setting, the first layout finds none and makes three; the
    // next one reuses them.
    if (content.Count() != setting->element.Count()) {
        content = List<Ref<MultiHUDContent>>();
        for (auto text : setting->element) {
            content.Add(Make<MultiHUDContent>(text));
        }
    }
    auto shownContent = ComponentHelper::GetContent(worldObject);
    const float height =
        MultiHUDContent::LayOut(content, frame, emptyElements, [&](MultiHUDContent& laid, Rect area, Rect previous) {
            laid.UpdateObject(box, worldObject, shownContent, area, previous);
        });
    laidOut = content;
    shown = false;
    // One element that takes part is enough for `shown`; with no elements it stays false.
    for (auto laid : content) {
        shown = shown || TakesPart(laid);
    }
    return height;
}

// The leader of the active group acts as the user; the result is null when there is no group.
Ref<Combatant> ObjectHUDContent::ElementUser() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

Ref<HUDImageSettings> ObjectHUDContent::Images() {
    return setting->image;
}

bool ObjectHUDContent::CheckDrop(Ref<DragInfo> /*drag*/, Vector2 /*position*/, GUIBoxAudioType& /*playDropAudio*/) {
    return false;
}

// The selection.

void ObjectHUDSelection::Register(Ref<WorldObject> object) {
    requirements->Register(object, QARN_BIND(this, MarkChanged));
    // Forces a test at the next tick, as values may have changed while nothing was registered.
    changed = true;
}

// The instance is closed but not dropped, so a later Tick reuses it instead of making another.
void ObjectHUDSelection::Unregister(Ref<WorldObject> object) {
    requirements->Unregister(object, QARN_BIND(this, MarkChanged));
    if (hudInstance && hudInstance->Displaying()) {
        hudInstance->CloseHUD();
    }
}

void ObjectHUDSelection::Tick(Ref<WorldObject> object) {
    if (changed) {
        // Cleared before the check, so that a change reported during it marks the requirements for
        // the next tick instead of being lost.
        changed = false;
        lastConditionCheck = requirements->Check(object);
    }
    if (hudInstance) {
        // The range is asked anew each tick, unlike the requirements, because an object or player
        // that moves reports no change here. It is skipped while the requirements fail.
        hudInstance->visible =
            lastConditionCheck &&
            As<UI::ObjectHUDSetting>(hudInstance->Settings()->settings)->CheckPlayerRangeStatus(object);
        hudInstance->Tick();
    } else if (lastConditionCheck) {
        CreateInstance(object);
    }
}

// Leaves `hudInstance` null when the HUD is not to be displayed or is of another kind; Tick then
// tries again while the requirements hold.
void ObjectHUDSelection::CreateInstance(Ref<WorldObject> object) {
    auto hud = Qarn::HUDs()->Get(hudID);
    auto kind = As<UI::ObjectHUDSetting>(hud->settings);
    if (hud->noDisplay || hud->type != HUDType::Object || !kind) {
        return;
    }
    hudInstance = Make<ObjectHUDInstance>(hud, kind);
    // Being out of range does not prevent the making, only the showing. Visibility and object are
    // both set before the first tick, which relies on them.
    hudInstance->visible = kind->CheckPlayerRangeStatus(object);
    hudInstance->SetObject(object);
    hudInstance->Tick();
}

}  // namespace QarnFramework
