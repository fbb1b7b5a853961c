/*
 * Finds the stores of variables or selected data that an event step reads or changes. An origin is
 * either single, with one store at most, or stands for several stores reached through objects,
 * combatants or selected entries. Readers take the first store or a list without duplicates, while
 * changes go through a list of their own, ChangedStores, with the event's own store handled ahead
 * of it for numbers. The two class families meet in the Selected origin, where selected data is
 * looked up first and the variables of its entries are used. Nearly everything is worked out anew
 * from the event at each call.
 */
#include "framework/events/values/event_origins.h"

#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_values.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(EventVariableOrigin, BaseData) {
    QARN_STORED(origin, useObject, fromObject, objectID, selectedData);
    QARN_MEANS(origin,
               "Whose variables are used: the event's own, the game's, those of objects, or those of the entries of "
               "`selectedData`.");
    QARN_MEANS(useObject,
               "With the Object `origin`, takes the variables of the objects (and combatants) of `fromObject`; off, "
               "the object variables kept under `objectID`.");
    QARN_MEANS(fromObject,
               "With the Object `origin` and `useObject`, the objects whose variable components (in them or their "
               "children) are used.");
    QARN_MEANS(objectID,
               "With the Object `origin` and without `useObject`, the ID of the object variables used, as an object "
               "variables component names them.");
    QARN_MEANS(selectedData, "With the Selected `origin`, the selected data whose entries' variables are used.");
}

QARN_CLASS(EventSelectedDataOrigin, BaseData) {
    QARN_STORED(origin, fromObject, objectID);
    QARN_MEANS(origin,
               "Whose selected data is used: the event's own, the game's, that of objects, or that kept for the object "
               "ID `objectID`.");
    QARN_MEANS(fromObject,
               "With the Object `origin`, the objects and combatants whose selected data is used (an object's from "
               "its variable components).");
    QARN_MEANS(objectID, "With the Object ID `origin`, the object ID whose selected data the scene keeps.");
}

// Adds a key to the inherited origin: the origin says which stores are used, the key which list
// inside each of them.
QARN_CLASS(EventSelectedData, EventSelectedDataOrigin) {
    QARN_STORED(key);
    QARN_MEANS(key, "The key of the selected data whose entries are used.");
}

namespace {

/// The object-variables components of the objects and their children, in the engine's order.
List<Ref<ObjectVariablesComponent>> VariableComponents(const List<Ref<WorldObject>>& objects) {
    return ComponentHelper::GetAllInChildren<ObjectVariablesComponent>(objects);
}

}  // namespace

// Variable origins

void EventVariableOrigin::SetData(Ref<DataObject> data) {
    // The base class comes first because the upgrades below depend on the `origin` and `useObject`
    // it reads.
    BaseData::SetData(data);
    if (origin == VariableOrigin::Selected) {
        UpgradeSelectedKey(data, selectedData);
    }
    std::string oldID;
    // A plain text under "objectID" is wrapped as a constant EventString. This is limited to the
    // one setting that reads `objectID`, the Object origin without `useObject`.
    if (origin == VariableOrigin::Object && !useObject && data->Get("objectID", oldID)) {
        objectID = Make<EventString>(oldID);
    }
}

// True when the origin stands for one store at most. Selected is not single even if its list holds
// one entry, and a single origin can still turn out to have no store, so GetSingle's result has to
// be tested.
bool EventVariableOrigin::IsSingle() const {
    return origin == VariableOrigin::Local || origin == VariableOrigin::Global ||
           (origin == VariableOrigin::Object && !useObject);
}

// Gives null for the origins that stand for several stores, that is Selected, and Object with
// `useObject`; those go through GetMulti.
Ref<VariableHandler> EventVariableOrigin::GetSingle(Ref<BaseEvent> event) {
    switch (origin) {
        case VariableOrigin::Local:
            return event->Variables();
        case VariableOrigin::Global:
            return Qarn::Game()->Variables();
        case VariableOrigin::Object:
            return useObject ? nullptr
                             : Qarn::Game()->Scene()->GetObjectVariables(OrDefault(objectID)->GetValue(event));
        case VariableOrigin::Selected:
            break;
    }
    return nullptr;
}

// Gives the same store as GetSingle, but answers Local directly, because GetSingle takes its event
// by value and the call would count the reference once more.
Ref<VariableHandler> EventVariableOrigin::SingleStore(const Ref<BaseEvent>& event) {
    return origin == VariableOrigin::Local ? event->Variables() : GetSingle(event);
}

// Covers only the origins that IsSingle rejects and gives an empty list for the others; GetAll is
// the one that handles both.
List<Ref<VariableHandler>> EventVariableOrigin::GetMulti(Ref<BaseEvent> event) {
    List<Ref<VariableHandler>> stores;
    if (origin == VariableOrigin::Selected) {
        CollectSelected(event, stores);
    } else if (origin == VariableOrigin::Object && useObject) {
        auto selection = OrDefault(fromObject);
        for (auto component : VariableComponents(selection->GetObject(event))) {
            // Several components can share one store, and AddUnique lists it once, so a reader
            // does not meet its variables twice. Objects come before combatants in the result.
            stores.AddUnique(component->GetHandler());
        }
        for (auto combatant : selection->GetCombatant(event)) {
            // Combatants without variables are left out, so they add no entry to the list.
            if (combatant->HasVariables()) {
                stores.AddUnique(combatant->Variables());
            }
        }
    }
    return stores;
}

// Appends to `stores` the variable stores of the entries found under the key, one selected-data
// store after the other.
void EventVariableOrigin::CollectSelected(Ref<BaseEvent> event, List<Ref<VariableHandler>>& stores) {
    auto list = OrDefault(selectedData);
    for (auto store : list->Get(event)) {
        // The list is new for each store because Get appends to it; a shared one would hand the
        // entries of earlier stores to the helper again.
        List<Ref<Managed>> entries;
        store->Get(list->key->GetValue(event), entries);
        SelectedDataHelper::GetVariableHandlers(entries, stores);
    }
}

// Gives a list for every origin, so callers need not tell them apart. A single origin without a
// store gives an empty list, not a list with a null in it.
List<Ref<VariableHandler>> EventVariableOrigin::GetAll(Ref<BaseEvent> event) {
    if (!IsSingle()) {
        return GetMulti(event);
    }
    auto single = GetSingle(event);
    return single ? List<Ref<VariableHandler>>{single} : List<Ref<VariableHandler>>();
}

// The event is counted only where it is handed on; it is read here before anything could clear the caller's reference,
// and a branch that hands it on twice holds it first.
Ref<VariableHandler> EventVariableOrigin::GetFirst(const Ref<BaseEvent>& event) {
    if (origin == VariableOrigin::Local) {
        return event->Variables();
    }
    return FirstOutside(event);
}

// This accessor and the next are kept apart from the common case, and the events' few branches are hinted (in
// base_event.h and event_values.cpp), because that pays in a battle: without them `Battle` took 5.37-5.61 ms
// against 4.86-5.10 ms on the release build (`build/release/qarn-bench --benchmark_filter='^Battle$'
// --benchmark_repetitions=7`, three alternations).
[[gnu::noinline]] Ref<VariableHandler> EventVariableOrigin::FirstOutside(const Ref<BaseEvent>& event) {
    if (IsSingle()) {
        // Returns even when the store is null: a single origin has no other place to look.
        return SingleStore(event);
    }
    if (origin == VariableOrigin::Object) {
        // Searches object by object and stops at the first store found, instead of gathering the
        // components of all objects as GetMulti does.
        for (auto object : OrDefault(fromObject)->GetObject(event)) {
            if (auto store = ObjectVariablesComponent::GetInChildren(object)) {
                return store;
            }
        }
        return nullptr;
    }
    if (origin == VariableOrigin::Selected) {
        const Ref<BaseEvent> held = event;
        auto list = OrDefault(selectedData);
        return list->GetFirstVariables(held, list->key->GetValue(held));
    }
    return nullptr;
}

/// The stores that a change reaches: a store behind two components is changed twice, and combatants not at all.
List<Ref<VariableHandler>> EventVariableOrigin::ChangedStores(Ref<BaseEvent> event) {
    List<Ref<VariableHandler>> stores;
    if (IsSingle()) {
        // A missing store is left out here, so that the loops over the result can use a single
        // origin's store without a test.
        if (auto single = GetSingle(event)) {
            stores.Add(single);
        }
    } else if (origin == VariableOrigin::Object) {
        for (auto component : VariableComponents(OrDefault(fromObject)->GetObject(event))) {
            // Add is used, not AddUnique, so a store shared by two components is listed twice:
            // adding 3 to a variable that stands at 10 ends at 16.
            stores.Add(component->GetHandler());
        }
    } else if (origin == VariableOrigin::Selected) {
        CollectSelected(event, stores);
    }
    return stores;
}

// Empties the whole of each store reached, not just one key.
void EventVariableOrigin::Clear(Ref<BaseEvent> event) {
    for (auto store : ChangedStores(event)) {
        store->Clear();
    }
}

void EventVariableOrigin::ChangeFloat(const Ref<BaseEvent>& event, const std::string& key, float value,
                                      FormulaOperator op) {
    // Counting in one store is what loops do at every turn; it goes without listing the store, and the event's own
    // store without counting it.
    if (origin == VariableOrigin::Local) {
        // The pointer is only borrowed and takes no share in the store, so it must not be kept
        // beyond this call. When it is null, nothing is changed.
        if (auto* own = event->LentVariables()) {
            own->ChangeFloat(key, value, op);
        }
        return;
    }
    ChangeFloatOutside(event, key, value, op);
}

[[gnu::noinline]] void EventVariableOrigin::ChangeFloatOutside(const Ref<BaseEvent>& event, const std::string& key,
                                                               float value, FormulaOperator op) {
    if (IsSingle()) {
        // A single store is changed without building a list for it; if there is none, the change
        // is dropped silently.
        if (auto single = SingleStore(event)) {
            single->ChangeFloat(key, value, op);
        }
        return;
    }
    // Each store applies the operator to its own value: with an adding operator and 5, two objects
    // at 10 and 20 end at 15 and 25.
    for (auto store : ChangedStores(event)) {
        store->ChangeFloat(key, value, op);
    }
}

void EventVariableOrigin::ChangeVector3(Ref<BaseEvent> event, const std::string& key, Vector3 value, Vector3Operator op,
                                        bool normalize) {
    // Goes through the list for single origins as well; the direct path exists only for numbers.
    for (auto store : ChangedStores(event)) {
        store->ChangeVector3(key, value, op, normalize);
    }
}

void EventVariableOrigin::SetString(Ref<BaseEvent> event, const std::string& key, const std::string& value) {
    for (auto store : ChangedStores(event)) {
        store->Set(key, value);
    }
}

std::string EventVariableOrigin::GetInfoText() {
    return EnumName(origin);
}

// Selected-data origins

List<Ref<SelectedDataHandler>> EventSelectedDataOrigin::Get(Ref<BaseEvent> event) {
    // Starts from an empty list, while the overload it calls appends to whatever it is given.
    List<Ref<SelectedDataHandler>> stores;
    Get(event, stores);
    return stores;
}

// Appends the stores without clearing the list first. AddUnique keeps a store from being listed
// twice, also when an earlier call has already put it there, so changes made over the result reach
// each store once.
void EventSelectedDataOrigin::Get(Ref<BaseEvent> event, List<Ref<SelectedDataHandler>>& stores) {
    switch (origin) {
        case SelectedDataOrigin::Local:
            stores.AddUnique(event->SelectedData());
            break;
        case SelectedDataOrigin::Global:
            stores.AddUnique(Qarn::Game()->SelectedData());
            break;
        case SelectedDataOrigin::Object: {
            auto selection = OrDefault(fromObject);
            for (auto component : VariableComponents(selection->GetObject(event))) {
                stores.AddUnique(component->SelectedData());
            }
            for (auto combatant : selection->GetCombatant(event)) {
                stores.AddUnique(combatant->SelectedData());
            }
            break;
        }
        case SelectedDataOrigin::ObjectID:
            // The id is evaluated from the event, so the same origin can lead to different stores
            // for different events.
            stores.AddUnique(Qarn::Game()->Scene()->GetObjectSelectedData(ObjectID(event)));
            break;
    }
}

std::string EventSelectedDataOrigin::ObjectID(Ref<BaseEvent> event) {
    return OrDefault(objectID)->GetValue(event);
}

Ref<SelectedDataHandler> EventSelectedDataOrigin::GetFirst(Ref<BaseEvent> event) {
    // The other origins name one store each, so the first entry of the list is the whole answer.
    if (origin != SelectedDataOrigin::Object) {
        auto stores = Get(event);
        return stores.GetOr(0);
    }
    auto selection = OrDefault(fromObject);
    // Objects are asked first, in their order, and the first combatant only when none of them has
    // selected data. The result is null when there is no combatant either.
    for (auto object : selection->GetObject(event)) {
        if (auto store = ObjectVariablesComponent::GetSelectedDataInChildren(object)) {
            return store;
        }
    }
    auto combatant = selection->GetFirstCombatant(event);
    return combatant ? combatant->SelectedData() : nullptr;
}

// Adds up the counts of all stores: 2 entries in one and 3 in another give 5. Something selected
// in both stores counts once for each.
int EventSelectedDataOrigin::GetCount(Ref<BaseEvent> event, const std::string& key) {
    int count = 0;
    for (auto store : Get(event)) {
        count += store->GetCount(key);
    }
    return count;
}

List<Ref<Managed>> EventSelectedDataOrigin::GetSelectedData(Ref<BaseEvent> event, const std::string& key) {
    List<Ref<Managed>> entries;
    for (auto store : Get(event)) {
        // Each store appends its entries, so the result is one list in the order of the stores.
        store->Get(key, entries);
    }
    return entries;
}

// Goes on to the next store when the entries of one have no variables, so an empty first store
// does not end the search.
Ref<VariableHandler> EventSelectedDataOrigin::GetFirstVariables(Ref<BaseEvent> event, const std::string& key) {
    for (auto store : Get(event)) {
        List<Ref<Managed>> entries;
        store->Get(key, entries);
        if (auto variables = SelectedDataHelper::GetFirstVariableHandler(entries)) {
            return variables;
        }
    }
    return nullptr;
}

// Makes the same change in each store of the origin; with several objects, the entry goes into or
// out of the list of every one.
void EventSelectedDataOrigin::Change(Ref<BaseEvent> event, const std::string& key, Ref<Managed> entry,
                                     ListChangeType changeType) {
    for (auto store : Get(event)) {
        store->Change(key, entry, changeType);
    }
}

void EventSelectedDataOrigin::Change(Ref<BaseEvent> event, const std::string& key, const List<Ref<Managed>>& entries,
                                     ListChangeType changeType) {
    for (auto store : Get(event)) {
        store->Change(key, entries, changeType);
    }
}

// Clears the stores with all their keys, while the overload with a key empties one list. Objects
// and object IDs have their own branches because they test for existing data or go through the
// components directly.
void EventSelectedDataOrigin::Clear(Ref<BaseEvent> event) {
    switch (origin) {
        case SelectedDataOrigin::Local:
        case SelectedDataOrigin::Global:
            for (auto store : Get(event)) {
                store->Clear();
            }
            break;
        case SelectedDataOrigin::Object: {
            auto selection = OrDefault(fromObject);
            for (auto component : VariableComponents(selection->GetObject(event))) {
                // The components are not filtered for shared stores here; clearing one a second
                // time leaves it just as empty.
                component->SelectedData()->Clear();
            }
            for (auto combatant : selection->GetCombatant(event)) {
                // Combatants without selected data are skipped, as there is nothing to clear.
                if (combatant->HasSelectedData()) {
                    combatant->SelectedData()->Clear();
                }
            }
            break;
        }
        case SelectedDataOrigin::ObjectID: {
            const auto id = ObjectID(event);
            auto scenes = Qarn::Game()->Scene();
            // The scene is asked first whether it holds data for the id, so an unknown id leaves
            // the scene as it is.
            if (scenes->ObjectSelectedDataExist(id)) {
                scenes->GetObjectSelectedData(id)->Clear();
            }
            break;
        }
    }
}

void EventSelectedDataOrigin::Clear(Ref<BaseEvent> event, const std::string& key) {
    // Clearing a key is a change of type Clear, which names no entry, hence the empty reference.
    // It takes the same path as other changes and so reaches the same stores.
    Change(event, key, Ref<Managed>(), ListChangeType::Clear);
}

std::string EventSelectedDataOrigin::GetInfoText() {
    return EnumName(origin);
}

// One list in each store

List<Ref<Managed>> EventSelectedData::GetSelectedData(Ref<BaseEvent> event) {
    // The key is evaluated once per call and then used for all stores of the origin. It is read
    // without OrDefault, unlike `fromObject` and `objectID`, so it has to be set; the same holds
    // for the methods below.
    return GetSelectedData(event, key->GetValue(event));
}

int EventSelectedData::GetCount(Ref<BaseEvent> event) {
    return GetCount(event, key->GetValue(event));
}

void EventSelectedData::Change(Ref<BaseEvent> event, Ref<Managed> entry, ListChangeType changeType) {
    // Passes on to the inherited overload that takes the key as text, which does the loop over the
    // stores.
    Change(event, key->GetValue(event), entry, changeType);
}

void EventSelectedData::Change(Ref<BaseEvent> event, const List<Ref<Managed>>& entries, ListChangeType changeType) {
    Change(event, key->GetValue(event), entries, changeType);
}

std::string EventSelectedData::GetInfoText() {
    // Puts the origin in brackets after the key's own text. The base class is named explicitly,
    // because a plain GetInfoText would call this method again without end.
    return key->GetInfoText() + "(" + EventSelectedDataOrigin::GetInfoText() + ")";
}

}  // namespace QarnFramework
