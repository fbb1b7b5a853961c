/*
 * Turns a step's stored settings into the objects, combatants or group it works on, and puts found
 * objects into keyed lists. An object lookup collects from the chosen source and then swaps in
 * named children; a combatant lookup may start from the same source but leaves the child step out.
 * The keyed lists written by `FoundObjectSetting` are the ones that a selection of found or global
 * objects reads, so the storing step must run first, with the same key and the same choice between
 * event and game. Group selection by combatant builds on the combatant lookup. Results are not
 * kept: each call asks the event or the game again.
 */
#include "framework/events/actors/event_object_setting.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(EventObjectSetting, BaseData) {
    QARN_STORED(type);
    QARN_STORED_WITH(aID, Plain);
    QARN_STORED_WITH(wID, Plain);
    QARN_STORED_WITH(pID, Plain);
    QARN_STORED_WITH(pID2, Plain);
    QARN_STORED(objectKey, selectedData, childName);
    QARN_MEANS(type,
               "Where the objects come from: an actor, a waypoint, a spawned model of the event, the event's found "
               "objects or the game's global objects under `objectKey`, or `selectedData`.");
    QARN_MEANS(aID, "With the Actor `type`, the index of the event's actor whose objects or combatants are used.");
    QARN_MEANS(wID, "With the Waypoint `type`, the index of the event's waypoint whose objects are used.");
    QARN_MEANS(pID, "With the Model `type`, the index of the event's model whose spawned objects are used.");
    QARN_MEANS(pID2, "With the Model `type`, which spawned object of model `pID` is used; -1 uses all of them.");
    QARN_MEANS(objectKey,
               "With the Found Objects or Global Objects `type`, the key under which the objects were stored.");
    QARN_MEANS(selectedData, "With the Selected Data `type`, the selected data whose objects or combatants are used.");
    QARN_MEANS(childName,
               "When set, each object is replaced by its child found by this name; an object without "
               "that child stays itself.");
}

QARN_CLASS(FoundObjectSetting, BaseData) {
    QARN_STORED(objectKey, changeType, globalObjects);
    QARN_MEANS(objectKey, "The key under which the found objects are stored, for later steps to use by that key.");
    QARN_MEANS(changeType, "How the found objects go into the list under `objectKey`: added, set, removed or cleared.");
    QARN_MEANS(globalObjects,
               "Stores them among the game's global objects, which outlive the event; off, among this event's own "
               "found objects.");
}

QARN_CLASS(EventGroupSelection, BaseData) {
    QARN_STORED(origin, playerGroupID, combatantObject);
    QARN_MEANS(origin,
               "Which group is used: the active player group, the player group numbered `playerGroupID`, or the "
               "group of the combatant `combatantObject`.");
    QARN_MEANS(playerGroupID,
               "With the Player Group ID `origin`, the number of the player group, cut to a whole number; below 0 "
               "counts as 0.");
    QARN_MEANS(combatantObject,
               "With the Combatant `origin`, the combatant whose group is used; with none found, an empty new group.");
}

namespace {

// Filters its own parameter and returns it, so a source call can be wrapped in one return: [a,
// empty, b] comes back holding a and b.
List<Ref<WorldObject>> WithoutEmpty(List<Ref<WorldObject>> objects) {
    objects.RemoveIf([](const Ref<WorldObject>& object) { return !object; });
    return objects;
}

bool IsNoCombatant(const Ref<Combatant>& combatant) {
    return !combatant;
}

}  // namespace

// Object selections

void EventObjectSetting::SetData(Ref<DataObject> data) {
    // The base load must come first, because the check below reads the `type` it has just filled
    // in.
    BaseData::SetData(data);
    // Data of this type may carry its key directly under `objectKey`, with no `selectedData`
    // entry. A new selection is then made and that entry loaded into its key. With neither entry
    // present, the new selection keeps its default key.
    if (type == EventObjectType::SelectedData && !data->GetFile("selectedData")) {
        selectedData = Make<EventSelectedData>();
        if (auto key = data->GetFile("objectKey")) {
            selectedData->key->SetData(key);
        }
    }
}

// First stage of both lookups, before any child is swapped in. The keyed types work out
// `objectKey` against the event at each call, so the same setting can read different lists at
// different times.
List<Ref<WorldObject>> EventObjectSetting::SourceObjects(Ref<BaseEvent> event) {
    switch (type) {
        case EventObjectType::Actor:
            return WithoutEmpty(event->GetActorObject(aID));
        case EventObjectType::Waypoint:
            return WithoutEmpty(event->GetWaypoint(wID));
        case EventObjectType::Model:
            return WithoutEmpty(event->GetSpawnedModel(pID, pID2));
        case EventObjectType::FoundObjects:
            return WithoutEmpty(event->GetFoundObjects(objectKey->GetValue(event)));
        case EventObjectType::GlobalObjects:
            return WithoutEmpty(Qarn::Game()->GetGlobalObjects(objectKey->GetValue(event)));
        case EventObjectType::SelectedData:
            return SelectedDataHelper::GetWorldObjects(OrDefault(selectedData)->GetSelectedData(event));
    }
    // Reached only when `type` holds a number outside the enum; the step then gets no objects.
    return {};
}

List<Ref<WorldObject>> EventObjectSetting::GetObject(Ref<BaseEvent> event) {
    auto objects = SourceObjects(event);
    if (!childName.empty()) {
        // Goes by index because each result is written back into its slot. The list keeps its
        // length and positions, so three objects give three entries, whether or not each has the
        // child.
        for (int i = 0; i < objects.Count(); ++i) {
            objects[i] = TransformHelper::GetChildObject(childName, objects[i]);
        }
    }
    return objects;
}

// Builds the full list, child swap included, and takes the first entry that is not empty; null
// when there is none.
Ref<WorldObject> EventObjectSetting::GetFirstObject(Ref<BaseEvent> event) {
    for (auto object : GetObject(event)) {
        if (object) {
            return object;
        }
    }
    return nullptr;
}

// Actors and selected data are asked for combatants directly, since an actor can be bound to a
// combatant that has no scene object. The other types find combatants through their scene objects.
List<Ref<Combatant>> EventObjectSetting::GetCombatant(Ref<BaseEvent> event) {
    List<Ref<Combatant>> combatants;
    switch (type) {
        case EventObjectType::Actor:
            // This cleans the live list itself, so the lookup has a lasting effect for whoever
            // else holds that list. It runs before the read below, and is skipped when the actor
            // has no such list.
            if (auto shared = event->SharedActorCombatant(aID)) {
                shared->RemoveIf(IsNoCombatant);
            }
            combatants = event->GetActorCombatant(aID);
            break;
        case EventObjectType::SelectedData:
            combatants = SelectedDataHelper::GetCombatants(OrDefault(selectedData)->GetSelectedData(event));
            break;
        default:
            // Uses the source objects and not `GetObject`, so `childName` has no influence on
            // which combatants are found.
            combatants = ComponentHelper::GetCombatants(SourceObjects(event));
            break;
    }
    // Covers all three branches, so a caller can use each entry without a null check.
    combatants.RemoveIf(IsNoCombatant);
    return combatants;
}

Ref<Combatant> EventObjectSetting::GetFirstCombatant(Ref<BaseEvent> event) {
    // Entry 0 is a real combatant whenever the list has one, because the empty entries are already
    // gone; an empty list gives null.
    return GetCombatant(event).GetOr(0);
}

// Short label for the selection. With `pID` 2 and `pID2` -1 it reads "Model 2 (ID -1)". Keys
// appear as their own info text and are not worked out, so no event is needed.
std::string EventObjectSetting::GetInfoText() {
    switch (type) {
        case EventObjectType::Actor:
            return "Actor " + ToString(aID);
        case EventObjectType::Waypoint:
            return "Waypoint " + ToString(wID);
        case EventObjectType::Model:
            return "Model " + ToString(pID) + " (ID " + ToString(pID2) + ")";
        case EventObjectType::FoundObjects:
            return "Found Objects(" + objectKey->GetInfoText() + ")";
        case EventObjectType::GlobalObjects:
            return "Global Objects(" + objectKey->GetInfoText() + ")";
        case EventObjectType::SelectedData:
            return "Selected Data(" + OrDefault(selectedData)->GetInfoText() + ")";
    }
    return {};
}

// Found-object settings

void FoundObjectSetting::Store(Ref<BaseEvent> event, const List<Ref<WorldObject>>& objects) {
    // An empty list is passed on too and is subject to the change type, unlike an empty single
    // object, which is dropped by the other overload.
    Change(event, objects, changeType);
}

void FoundObjectSetting::Store(Ref<BaseEvent> event, Ref<WorldObject> object) {
    // With an empty object the stored list stays as it was, even when the change type is `Clear`.
    if (object) {
        Store(event, List<Ref<WorldObject>>{object});
    }
}

// Not a plain query: on true the list has already been cleared. On false nothing has changed, and
// the caller still has to store its objects.
bool FoundObjectSetting::IsClear(Ref<BaseEvent> event) {
    if (changeType != ListChangeType::Clear) {
        return false;
    }
    Change(event, {}, ListChangeType::Clear);
    return true;
}

bool FoundObjectSetting::IsClearAdd(Ref<BaseEvent> event, const List<Ref<WorldObject>>& objects) {
    if (!IsClear(event)) {
        return false;
    }
    // Has to follow the clearing, which would otherwise wipe the new objects. With [a, b] stored,
    // type `Clear` and objects [c], the list ends as [c].
    Change(event, objects, ListChangeType::Add);
    return true;
}

void FoundObjectSetting::Change(Ref<BaseEvent> event, const List<Ref<WorldObject>>& objects, ListChangeType change) {
    // Worked out at each change, so `IsClearAdd` resolves the key twice, once to clear and once to
    // add.
    const auto key = objectKey->GetValue(event);
    if (globalObjects) {
        Qarn::Game()->ChangeGlobalObjects(key, objects, change);
    } else {
        event->ChangeFoundObjects(key, objects, change);
    }
}

std::string FoundObjectSetting::GetInfoText() {
    return objectKey->GetInfoText() + (globalObjects ? " (Global Objects): " : " (Found Objects): ") +
           EnumName(changeType);
}

// Group selections

Ref<Group> EventGroupSelection::GetGroup(Ref<BaseEvent> event) {
    switch (origin) {
        case GroupSelectionType::ActivePlayerGroup:
            return Qarn::Game()->ActiveGroup();
        case GroupSelectionType::PlayerGroupID: {
            // Cuts first and then applies the lower bound: 1.9 gives 1, and -2.7 becomes -2 and
            // then 0. There is no upper bound here.
            const int id = std::max(ToInt(OrDefault(playerGroupID)->GetValue(event)), 0);
            return Qarn::Game()->PlayerHandler()->GetGroup(id);
        }
        case GroupSelectionType::Combatant:
            if (auto combatant = OrDefault(combatantObject)->GetFirstCombatant(event)) {
                return combatant->Group();
            }
            // Made anew at each call, so changes to this group are not seen by the next call and
            // reach no player group.
            return Make<Group>();
    }
    return Make<Group>();
}

std::string EventGroupSelection::GetInfoText() {
    switch (origin) {
        case GroupSelectionType::ActivePlayerGroup:
            return "ActivePlayerGroup";
        case GroupSelectionType::PlayerGroupID:
            return "PlayerGroupID(" + OrDefault(playerGroupID)->GetInfoText() + ")";
        case GroupSelectionType::Combatant:
            return "Combatant(" + OrDefault(combatantObject)->GetInfoText() + ")";
    }
    return {};
}

}  // namespace QarnFramework
