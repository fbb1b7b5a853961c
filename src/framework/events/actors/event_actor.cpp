/*
 * Resolves an event's actor to world objects, combatants, a name, text codes and portraits.
 * Objects are bound through `SetObject`, or an Object actor searches the scene on first use; both
 * fill `worldObjects`, while `combatants` keeps those that had no world object when added.
 * `GetObject` and `GetCombatant` pick a source by `type` and then add the bound combatants. The
 * name, text code and portrait methods start no search, so they see searched objects only once a
 * search has been made. `Clear` drops the bindings and allows a new search.
 */
#include "framework/events/actors/event_actor.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/scenes/find_object_setting.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"

namespace QarnFramework {

QARN_CLASS(EventActor, BaseData) {
    QARN_STORED(type, isEventObject, isFindObject, findObject, memberIndex, onlyBattle, objectKey, selectedData,
                useRoot, childName, useSceneName, setName, actorName, portrait);
    // These are bound by the methods below and are not among the stored fields; `Clear` empties
    // both.
    QARN_HOLDS(worldObjects, combatants);
    QARN_MEANS(
        type,
        "Who the actor is: an object, the player, a group member, the camera, found, global or selected objects.");
    QARN_MEANS(isEventObject, "With the Object `type`, the actor is the object whose interaction started the event.");
    QARN_MEANS(isFindObject, "With the Object `type`, the actor is looked for in the scene by `findObject`.");
    QARN_MEANS(findObject, "With `isFindObject`, how the actor's objects are looked for in the scene.");
    QARN_MEANS(memberIndex, "With the Member `type`, the member's place in the player's group.");
    QARN_MEANS(onlyBattle, "With the Member `type`, counts only the members who fight.");
    QARN_MEANS(objectKey, "The key of the found objects, global objects or selected data the actor is.");
    QARN_MEANS(selectedData, "With the Selected Data `type`, whose selected data holds the actor under `objectKey`.");
    QARN_MEANS(useRoot, "The actor is the topmost parent of each object found, not the object itself.");
    QARN_MEANS(childName, "If set, the actor is the child of that name (a path) of each object found.");
    QARN_MEANS(useSceneName, "Dialogues name the actor by the name its object's content gives in the scene.");
    QARN_MEANS(setName, "Dialogues name the actor `actorName` in place of its combatant's or object's name.");
    QARN_MEANS(actorName, "With `setName`, the actor's name in each language.");
    QARN_MEANS(portrait, "Portraits the actor shows by type; a type not given falls back to its combatant's.");
}

void EventActor::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Data of this type may give only an `objectKey` and no `selectedData` record. The record is
    // then built here, with its own key read from the same `objectKey` data, so that
    // `SelectedEntries` has a source to ask.
    if (type == ActorType::SelectedData && !data->GetFile("selectedData")) {
        selectedData = Make<EventSelectedData>();
        if (auto key = data->GetFile("objectKey")) {
            selectedData->key->SetData(key);
        }
    }
}

// Binding

void EventActor::Clear() {
    worldObjects.Clear();
    combatants.Clear();
    // Without this reset, an actor whose objects were cleared would stay empty, as
    // `SearchOnFirstUse` would take the search as done.
    searched = false;
}

// Adds to what is bound already; a caller that wants to replace it calls `Clear` first. The object
// may be a single world object, transform or combatant, or a shared list of one of these. Null or
// an object of another class matches no branch and changes nothing.
void EventActor::SetObject(Ref<Managed> object) {
    if (auto single = As<WorldObject>(object)) {
        AddObject(single);
    } else if (auto transform = As<Transform>(object)) {
        AddObject(transform->Object());
    } else if (auto combatant = As<Combatant>(object)) {
        AddCombatant(combatant);
    } else if (auto objects = As<SharedList<Ref<WorldObject>>>(object)) {
        for (auto entry : *objects) {
            AddObject(entry);
        }
    } else if (auto transforms = As<SharedList<Ref<Transform>>>(object)) {
        for (auto entry : *transforms) {
            // Checked here because the transform is dereferenced before `AddObject` can reject a
            // null; the other two lists leave that check to the add methods.
            if (entry) {
                AddObject(entry->Object());
            }
        }
    } else if (auto group = As<SharedList<Ref<Combatant>>>(object)) {
        for (auto entry : *group) {
            AddCombatant(entry);
        }
    }
}

void EventActor::AddObject(Ref<WorldObject> object) {
    if (object) {
        worldObjects.Add(object);
    }
}

void EventActor::AddCombatant(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    // A combatant goes into one list only, or `GetObject` would return its object twice. One that
    // has no object yet is kept itself, so that `GetObject` can still pick up an object it gains
    // later.
    if (auto object = combatant->WorldObject()) {
        worldObjects.Add(object);
    } else {
        combatants.Add(combatant);
    }
}

void EventActor::FindObject(Ref<WorldObject> user) {
    if (isFindObject && findObject) {
        // The result replaces the bound objects rather than adding to them.
        worldObjects = findObject->Find(user);
    }
    // Set even when nothing was found or no search is configured, so that an empty result is not
    // searched for again on every use.
    searched = true;
}

void EventActor::SearchOnFirstUse(Ref<BaseEvent> event) {
    // Bound objects take precedence: an actor given an object through `SetObject` never starts the
    // search from here.
    if (worldObjects.IsEmpty() && !searched) {
        FindObject(event->WorldObject());
    }
}

// Reading

List<Ref<WorldObject>> EventActor::GetObject(Ref<BaseEvent> event) {
    // The type's objects come first, then those of the bound combatants, and root and child are
    // applied to both alike.
    auto objects = ObjectsOfType(event);
    for (auto combatant : combatants) {
        if (auto object = combatant ? combatant->WorldObject() : nullptr) {
            objects.Add(object);
        }
    }
    for (int i = 0; i < objects.Count(); ++i) {
        auto object = objects[i];
        // Null entries, as a missing player can leave, stay in the list at their place, so callers
        // have to check each entry.
        if (!object) {
            continue;
        }
        // The root is taken before the child, so with both set `childName` is a path from the
        // topmost parent and not from the object found.
        if (useRoot) {
            object = object->GetTransform()->Root()->Object();
        }
        if (!childName.empty()) {
            object = TransformHelper::GetChildObject(childName, object);
        }
        objects[i] = object;
    }
    return objects;
}

List<Ref<WorldObject>> EventActor::ObjectsOfType(Ref<BaseEvent> event) {
    switch (type) {
        case ActorType::Object:
            SearchOnFirstUse(event);
            return worldObjects;
        case ActorType::Player:
            return {Qarn::Game()->GetPlayer()};
        case ActorType::Member: {
            auto member = Member();
            auto object = member ? member->WorldObject() : nullptr;
            return object ? List<Ref<WorldObject>>{object} : List<Ref<WorldObject>>();
        }
        case ActorType::Camera:
            if (auto camera = event->GetCamera()) {
                return {camera->Object()};
            }
            // Without a camera the actor falls back to the bound objects, as `CombatantsOfType`
            // does too.
            return worldObjects;
        case ActorType::FoundObjects: {
            List<Ref<WorldObject>> found;
            event->GetFoundObjects(Key(event), found);
            return found;
        }
        case ActorType::GlobalObjects:
            return Qarn::Game()->GetGlobalObjects(Key(event));
        case ActorType::SelectedData:
            return SelectedDataHelper::GetWorldObjects(SelectedEntries(event));
        case ActorType::StartingObject:
            return worldObjects;
    }
    return {};
}

List<Ref<Combatant>> EventActor::GetCombatant(Ref<BaseEvent> event) {
    // `useRoot` and `childName` play no part here: combatants are looked up from the objects
    // before `GetObject` would move them to a root or child. The bound combatants follow those of
    // the type.
    auto found = CombatantsOfType(event);
    found.AddRange(combatants);
    return found;
}

List<Ref<Combatant>> EventActor::CombatantsOfType(Ref<BaseEvent> event) {
    switch (type) {
        case ActorType::Object:
            SearchOnFirstUse(event);
            return ComponentHelper::GetCombatants(worldObjects);
        case ActorType::Player:
        case ActorType::Member: {
            // Player and Member stand for one combatant at most, so the list has one entry or none
            // and never holds a null.
            auto combatant = FirstCombatantOfType(event);
            return combatant ? List<Ref<Combatant>>{combatant} : List<Ref<Combatant>>();
        }
        case ActorType::Camera:
            if (auto camera = event->GetCamera()) {
                auto combatant = ComponentHelper::GetCombatant(camera->Object());
                return combatant ? List<Ref<Combatant>>{combatant} : List<Ref<Combatant>>();
            }
            return ComponentHelper::GetCombatants(worldObjects);
        case ActorType::FoundObjects:
        case ActorType::GlobalObjects:
            return ComponentHelper::GetCombatants(ObjectsOfType(event));
        case ActorType::SelectedData:
            return SelectedDataHelper::GetCombatants(SelectedEntries(event));
        case ActorType::StartingObject:
            return ComponentHelper::GetCombatants(worldObjects);
    }
    return {};
}

/// The combatant that names the actor and gives its codes and portraits. No search is made for it.
Ref<Combatant> EventActor::FirstCombatantOfType(Ref<BaseEvent> event) {
    switch (type) {
        case ActorType::Object:
            // Empty until an object is bound or a search has been made, in which case the callers
            // go on to `FirstCombatant`.
            return ComponentHelper::GetFirstCombatant(worldObjects);
        case ActorType::Player: {
            // The player's combatant is the leader of the active group, whereas `ObjectsOfType`
            // asks the game for the player's object.
            auto group = Qarn::Game()->ActiveGroup();
            return group ? group->Leader() : nullptr;
        }
        case ActorType::Member:
            return Member();
        case ActorType::FoundObjects:
        case ActorType::GlobalObjects:
            return ComponentHelper::GetFirstCombatant(ObjectsOfType(event));
        case ActorType::SelectedData:
            // Stores are asked in turn, each into a fresh list, and the first that yields a
            // combatant ends the loop; later stores are not read.
            for (auto store : OrDefault(selectedData)->Get(event)) {
                List<Ref<Managed>> entries;
                store->Get(Key(event), entries);
                if (auto combatant = SelectedDataHelper::GetFirstCombatant(entries)) {
                    return combatant;
                }
            }
            return nullptr;
        // These types name no combatant of their own, so `GetName` goes on to the bound combatants
        // and then to the name of the first object.
        case ActorType::Camera:
        case ActorType::StartingObject:
            break;
    }
    return nullptr;
}

Ref<Combatant> EventActor::FirstCombatant() {
    for (auto combatant : combatants) {
        if (combatant) {
            return combatant;
        }
    }
    return nullptr;
}

Ref<Combatant> EventActor::Member() {
    auto group = Qarn::Game()->ActiveGroup();
    if (!group) {
        return nullptr;
    }
    // `memberIndex` counts within a different list in each case, so the same index can give
    // another combatant once `onlyBattle` is set.
    return onlyBattle ? group->BattleMemberAt(memberIndex) : group->MemberAt(memberIndex);
}

// Worked out from the event at each call and not kept, so a key that depends on the event's values
// follows their changes.
std::string EventActor::Key(Ref<BaseEvent> event) {
    return OrDefault(objectKey)->GetValue(event);
}

List<Ref<Managed>> EventActor::SelectedEntries(Ref<BaseEvent> event) {
    return OrDefault(selectedData)->GetSelectedData(event, Key(event));
}

// Names, codes and portraits

std::string EventActor::GetName(Ref<BaseEvent> event) {
    // The order of the steps decides which name wins. A name from the scene comes before
    // `actorName` when both options are set, and an object without such content lets the next step
    // decide.
    if (auto content = useSceneName ? ComponentHelper::GetFirstContent(worldObjects) : nullptr) {
        return content->GetName();
    }
    // Ends the lookup even if the text for the current language is empty; no combatant's name
    // fills in.
    if (setName) {
        return actorName.GetOr(Qarn::Game()->Language());
    }
    if (auto combatant = FirstCombatantOfType(event)) {
        return combatant->GetName();
    }
    if (auto combatant = FirstCombatant()) {
        return combatant->GetName();
    }
    for (auto object : worldObjects) {
        if (object) {
            return object->Name();
        }
    }
    return {};
}

std::string EventActor::GetShortName(Ref<BaseEvent> event) {
    if (auto content = useSceneName ? ComponentHelper::GetFirstContent(worldObjects) : nullptr) {
        return content->GetShortName();
    }
    // With `setName` the type's combatant is passed over, since its short name would otherwise
    // hide the `actorName` that `GetName` gives below.
    if (auto combatant = setName ? nullptr : FirstCombatantOfType(event)) {
        return combatant->GetShortName();
    }
    if (auto combatant = FirstCombatant()) {
        return combatant->GetShortName();
    }
    return GetName(event);
}

void EventActor::ReplaceCustomTextCodes(std::string& text, Ref<BaseEvent> event) {
    // Only the first source found replaces codes, in place; the sources are not combined. Codes on
    // the bound objects come before those of a combatant, and without any source the text stays as
    // it is.
    if (auto codes = ComponentHelper::GetFirstTextCodes(worldObjects)) {
        codes->ReplaceCustomTextCodes(text);
    } else if (auto combatant = FirstCombatantOfType(event)) {
        combatant->ReplaceCustomTextCodes(text);
    } else if (auto other = FirstCombatant()) {
        other->ReplaceCustomTextCodes(text);
    }
}

Ref<IPortrait> EventActor::GetPortrait(int typeID, Ref<BaseEvent> event) {
    for (auto own : portrait) {
        // The actor's own portraits come first, and of two with the same type the earlier one in
        // the list is shown. With own portraits for types 1 and 2, a request for 3 goes on to the
        // combatant.
        if (own && own->typeID == typeID) {
            return own;
        }
    }
    auto combatant = FirstCombatantOfType(event);
    if (!combatant) {
        combatant = FirstCombatant();
    }
    // Null when there is no combatant either, so callers need to handle an actor without a
    // portrait.
    return combatant ? combatant->UI()->GetPortrait(typeID) : nullptr;
}

}  // namespace QarnFramework
