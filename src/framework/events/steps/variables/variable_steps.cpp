/*
 * Moves values in and out of variable stores for event steps: setting, testing, branching,
 * copying, and writing results of formulas, inventory counts and ray hits. Each step resolves an
 * EventVariableOrigin against the running event to find its store or stores, and does nothing
 * lasting of its own beyond them, apart from text written through FileSaveSettings. SetData runs
 * before a step is used and also converts data whose origin fields lie flat on the step. Most work
 * is done at once in Apply or Holds; the ray step may instead wait and finish from Tick.
 */
#include "framework/events/steps/variables/variable_steps.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/xml_parser.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"
#include "framework/events/values/event_origins.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/game/interactions/raycast_use_settings.h"
#include "framework/game/saves/file_save_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeGameVariableStep, InstantStep) {
    QARN_STORED(variableOrigin, change);
    QARN_MEANS(variableOrigin, "Whose variables are changed: the game's, the event's, an object's or selected data's.");
    QARN_MEANS(change, "The variables set or changed, and their values.");
}

QARN_CLASS(CheckGameVariableStep, ConditionStep) {
    QARN_STORED(variableOrigin, condition);
    QARN_MEANS(variableOrigin, "Whose variables are tested; with several stores, each must pass.");
    QARN_MEANS(condition, "The variable conditions that must hold for `next` to follow; none always passes.");
}

QARN_CLASS(GameVariableForkStep, ForkStep) {
    QARN_STORED(variableOrigin, key, condition);
    QARN_MEANS(variableOrigin, "Whose variables are tested.");
    QARN_MEANS(key, "The variable tested against each branch's condition.");
    QARN_MEANS(condition,
               "The branches, each a condition with its step; the first that holds is followed, none of them `next`.");
}

QARN_CLASS(ClearGameVariablesStep, InstantStep) {
    QARN_STORED(variableOrigin);
    QARN_MEANS(variableOrigin, "Whose variables are all removed.");
}

QARN_CLASS(ChangeFloatObjectVariablesStep, InstantStep) {
    QARN_STORED(key, onlyExisting, floatOperator, useVariableValue, valueKey, changeValue, useMinValue, minKey,
                useMaxValue, maxKey);
    QARN_MEANS(key, "The number variable changed in the object variables of every object in the scene.");
    QARN_MEANS(onlyExisting, "Changes only the stores that already have the variable `key`.");
    QARN_MEANS(floatOperator, "How the value is put into the variable: set, added and so on.");
    QARN_MEANS(useVariableValue, "The value is each store's own variable `valueKey`, in place of `changeValue`.");
    QARN_MEANS(valueKey, "With `useVariableValue`, the variable of the same store whose value is used.");
    QARN_MEANS(changeValue, "Without `useVariableValue`, the value put into the variable.");
    QARN_MEANS(useMinValue, "The result is kept at or above the store's own variable `minKey`.");
    QARN_MEANS(minKey, "With `useMinValue`, the variable of the same store that gives the lowest value.");
    QARN_MEANS(useMaxValue, "The result is kept at or below the store's own variable `maxKey`.");
    QARN_MEANS(maxKey, "With `useMaxValue`, the variable of the same store that gives the highest value.");
}

QARN_CLASS(VariableToVariableStep, InstantStep) {
    QARN_STORED(type, sourceVariableOrigin, key, targetVariableOrigin, targetKey);
    QARN_MEANS(type, "The kind of variable copied: text, yes or no, number or vector.");
    QARN_MEANS(sourceVariableOrigin, "Whose variables the value is read from; the first store found.");
    QARN_MEANS(key, "The variable read.");
    QARN_MEANS(targetVariableOrigin, "Whose variables the value is copied into; every store found.");
    QARN_MEANS(targetKey, "The variable written.");
}

QARN_CLASS(FormulaToVariableStep, InstantStep) {
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(initialValue, userObject, targetObject, variableOrigin, key, floatOperator);
    QARN_MEANS(formulaID, "The formula worked out; nothing happens without both a user and a target.");
    QARN_MEANS(initialValue, "The value the formula starts from.");
    QARN_MEANS(userObject, "The combatant the formula takes as its user; the first found.");
    QARN_MEANS(targetObject, "The combatant the formula takes as its target; the first found.");
    QARN_MEANS(variableOrigin, "Whose variables the result is stored in.");
    QARN_MEANS(key, "The variable the result goes to.");
    QARN_MEANS(floatOperator, "How the result is put into the variable: set, added and so on.");
}

QARN_CLASS(InventoryToVariableStep, InstantStep) {
    QARN_STORED(usedObject, variableOrigin, key, floatOperator, type);
    // What the number refers to depends on `type`: 3 with Currency is the currency 3, and with
    // another type it is entry 3 of that type's collection.
    QARN_STORED_WITH(itemID, IdBy("type"));
    QARN_MEANS(usedObject, "The combatant whose inventory is counted; the first found.");
    QARN_MEANS(variableOrigin, "Whose variables the count is stored in.");
    QARN_MEANS(key, "The variable the count goes to.");
    QARN_MEANS(floatOperator, "How the count is put into the variable: set, added and so on.");
    QARN_MEANS(type, "What is counted: items, weapons, armours, other kinds, or a currency's money.");
    QARN_MEANS(itemID, "The item, weapon, armour or currency, as `type` says, that is counted.");
}

QARN_CLASS(RaycastToVariableStep, BaseEventCheckStep) {
    QARN_STORED(variableOrigin, key, vector3Operator, vector3Normalize, failSetOrigin, useInput, mouseTouch, wait, time,
                raycastSettings, userObject);
    QARN_MEANS(variableOrigin, "Whose variables the hit point is stored in.");
    QARN_MEANS(key, "The vector variable the hit point goes to; `next` follows a hit, `nextFail` a miss.");
    QARN_MEANS(vector3Operator, "How the point is put into the variable: set, added and so on.");
    QARN_MEANS(vector3Normalize, "The stored vector is made one unit long.");
    QARN_MEANS(failSetOrigin, "On a miss, the ray's starting point is stored in place of a hit point.");
    QARN_MEANS(useInput, "The ray is cast when the player clicks or touches, as `mouseTouch` says; off, at once.");
    QARN_MEANS(mouseTouch, "With `useInput`, which click or touch casts the ray.");
    QARN_MEANS(
        wait,
        "With `useInput`, the step gives up after `time` seconds and goes to `nextFail`; off, it waits for ever.");
    QARN_MEANS(time, "With `wait`, the seconds the step waits for the click or touch.");
    QARN_MEANS(raycastSettings, "Where the ray starts, which way it goes, how far and what it can hit.");
    QARN_MEANS(userObject, "The object the ray starts from, where the settings cast it from the user.");
}

QARN_CLASS(StoreVariablesStep, InstantStep) {
    QARN_STORED(variableOrigin, fileName, fileSettings);
    QARN_MEANS(variableOrigin, "Whose variables are written out; the first store found.");
    QARN_MEANS(fileName, "The name the variables are stored under, which a Load Variables step reads again.");
    QARN_MEANS(
        fileSettings,
        "Where the variables are stored: the preferences, a file in a save folder, or the game's own functions.");
}

QARN_CLASS(LoadVariablesStep, InstantStep) {
    QARN_STORED(variableOrigin, fileName, fileSettings);
    QARN_MEANS(variableOrigin, "Whose variables are replaced by those read; the first store found.");
    QARN_MEANS(fileName, "The name the variables were stored under; nothing stored changes nothing.");
    QARN_MEANS(
        fileSettings,
        "Where the variables were stored: the preferences, a file in a save folder, or the game's own functions.");
}

void ChangeGameVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Converts after the base class has read the fields, so that reading them cannot replace the
    // converted origin.
    UpgradeFlatOrigin(data, variableOrigin);
}

void CheckGameVariableStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void GameVariableForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void ClearGameVariablesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void VariableToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // The target is converted only when the source conversion reports that it took place.
    // UpgradeTarget replaces the target origin without looking at it, so running it on data that
    // already holds a nested target would lose that target.
    if (UpgradeFlatOrigin(data, sourceVariableOrigin, "variableObject")) {
        UpgradeTarget(data);
    }
}

// Builds a new target origin from the flat "target..." fields. With the origin Object,
// "targetUseObject" false and "targetObjectID" "door1", the result is an Object origin whose
// objectID is an EventString of "door1". Origins other than Object and Selected carry over just
// the origin and the useObject flag.
void VariableToVariableStep::UpgradeTarget(Ref<DataObject> data) {
    auto target = Make<EventVariableOrigin>();
    data->Get("targetOrigin", target->origin);
    data->Get("targetUseObject", target->useObject);
    // An object's variables are found either by an ID or through an object selection, so both
    // fields read above must be in place before this choice.
    if (target->origin == VariableOrigin::Object && !target->useObject) {
        std::string objectID;
        data->Get("targetObjectID", objectID);
        target->objectID = Make<EventString>(objectID);
    } else if (target->origin == VariableOrigin::Object) {
        // Created even when the data holds no selection, so an origin that uses an object has a
        // setting to ask.
        target->fromObject = Make<EventObjectSetting>();
        if (auto selection = data->GetFile("targetVariableObject")) {
            target->fromObject->SetData(selection);
        }
    } else if (target->origin == VariableOrigin::Selected) {
        target->selectedData = Make<EventSelectedData>();
        if (auto key = data->GetFile("targetSelectedKey")) {
            target->selectedData->key->SetData(key);
        }
    }
    // Assigned last and as a whole, taking the place of the target origin the base class left.
    targetVariableOrigin = target;
}

void FormulaToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
}

void InventoryToVariableStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
    UpgradeActorID(data, usedObject);
}

void RaycastToVariableStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin);
    // Relies on `wait` having been read by the base class. Only a time held as a plain number is
    // turned into an event value; one stored in another form is left as it was read.
    if (wait && data->Contains<float>("time")) {
        UpgradeConstant(data, "time", time);
    }
    // A plain "distance" number on the step itself marks ray settings stored flat among the step's
    // fields. New settings then read the step's own data, in place of those read before.
    if (data->Contains<float>("distance")) {
        raycastSettings = Make<RaycastUseSettings>();
        raycastSettings->SetData(data);
        // In that flat form, a step that waits for a click or touch aims its ray with the mouse
        // position, so the flag is switched on here rather than read from the data.
        if (useInput) {
            raycastSettings->useMousePosition = true;
        }
    }
}

void StoreVariablesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // The object selection for this step goes by the name "variableObject", so the name is passed
    // instead of leaving it to the helper's default.
    UpgradeFlatOrigin(data, variableOrigin, "variableObject");
}

void LoadVariablesStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeFlatOrigin(data, variableOrigin, "variableObject");
}

namespace {

/// The one store of an origin, or each of its stores.
List<Ref<VariableHandler>> VariableStepStores(Ref<BaseEvent> event, Ref<EventVariableOrigin> origin) {
    // A missing single store becomes an empty list, so callers can loop over the result and simply
    // do nothing, without a separate test for that case.
    if (origin->IsSingle()) {
        auto single = origin->GetSingle(event);
        return single ? List<Ref<VariableHandler>>{single} : List<Ref<VariableHandler>>{};
    }
    return origin->GetMulti(event);
}

}  // namespace

// Changing and testing

void ChangeGameVariableStep::Apply(Ref<BaseEvent> event) {
    for (auto store : VariableStepStores(event, variableOrigin)) {
        // The event's variables and selected data go along with each store, since the new values
        // may be drawn from them and not only from the store being changed.
        change->SetVariables(store, event->Variables(), event->SelectedData());
    }
}

// Treats the two kinds of origin differently when no store is found: a single origin still passes
// if there are no conditions, while a multiple one fails.
bool CheckGameVariableStep::Holds(Ref<BaseEvent> event) {
    if (variableOrigin->IsSingle()) {
        auto store = variableOrigin->GetSingle(event);
        // The order of the tests matters: without conditions the store is not needed at all, and
        // with conditions it must exist before it is handed to the check.
        return !condition->Has() || (store && condition->CheckVariables(store));
    }
    const auto stores = variableOrigin->GetMulti(event);
    // The empty case is tested on its own, because a test of every entry finds nothing to refuse
    // in an empty list.
    return !stores.IsEmpty() &&
           stores.All([&](const Ref<VariableHandler>& store) { return store && condition->CheckVariables(store); });
}

// Stores form the outer loop, so their order outranks that of the branches. If the first store
// meets only branch 1 and the second meets branch 0, the event goes on at branch 1.
void GameVariableForkStep::Execute(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    // Starts as the plain exit, which stays in force when there are no stores or no branch
    // matches.
    int exit = next;
    for (auto store : VariableStepStores(event, variableOrigin)) {
        auto met = condition.Find([&](const Ref<CheckVariableNextNode>& entry) { return entry->Check(name, store); });
        if (met) {
            exit = met->next;
            // Leaves the store loop as well, so a later store cannot override the branch already
            // chosen.
            break;
        }
    }
    event->StepFinished(exit);
}

int GameVariableForkStep::BranchCount() {
    return condition.Count();
}

// Returns a reference into the branch itself, so assigning to it changes where the branch leads.
// The index must lie below BranchCount.
int& GameVariableForkStep::BranchExit(int branch) {
    return condition[branch]->next;
}

std::string GameVariableForkStep::BranchText(int branch) {
    return condition[branch]->GetInfoText();
}

void ClearGameVariablesStep::Apply(Ref<BaseEvent> event) {
    variableOrigin->Clear(event);
}

// Resolves the names and the fixed amount once, before the loop, so that all stores get the same
// ones; only the values looked up under those names differ from store to store. For example,
// adding 5 to a store's 8 gives 13, and a maximum variable of 10 in that store brings it back to
// 10.
void ChangeFloatObjectVariablesStep::Apply(Ref<BaseEvent> event) {
    const std::string name = key->GetValue(event);
    // The optional keys start out unset in the class, hence OrDefault, and are resolved only when
    // their switch is on.
    const std::string minName = useMinValue ? OrDefault(minKey)->GetValue(event) : std::string();
    const std::string maxName = useMaxValue ? OrDefault(maxKey)->GetValue(event) : std::string();
    const std::string valueName = useVariableValue ? OrDefault(valueKey)->GetValue(event) : std::string();
    // The 0 is a mere filler: with `useVariableValue` the loop reads each store's own value and
    // does not use this one.
    const float change = useVariableValue ? 0.0F : changeValue->GetValue(event);
    for (auto store : Qarn::Game()->Scene()->GetAllObjectVariables()) {
        // With `onlyExisting`, a store lacking the variable is passed over entirely, so neither
        // the change nor the bounds can create it there.
        if (!store || (onlyExisting && !store->ContainsFloat(name))) {
            continue;
        }
        store->ChangeFloat(name, useVariableValue ? store->GetFloat(valueName) : change, floatOperator);
        // The bounds are variables of the same store, not numbers.
        if (useMinValue && store->GetFloat(name) < store->GetFloat(minName)) {
            store->Set(name, store->GetFloat(minName));
        }
        // Runs after the lower bound and so has the last word when the two conflict: with a
        // minimum of 10 and a maximum of 5, a result of 7 is raised to 10 and then lowered to 5.
        if (useMaxValue && store->GetFloat(name) > store->GetFloat(maxName)) {
            store->Set(name, store->GetFloat(maxName));
        }
    }
}

void VariableToVariableStep::Apply(Ref<BaseEvent> event) {
    auto source = sourceVariableOrigin->GetFirst(event);
    // Without a source the targets keep their values; they are not cleared.
    if (!source) {
        return;
    }
    for (auto target : VariableStepStores(event, targetVariableOrigin)) {
        Copy(event, source, target);
    }
}

// Runs once for each target store, resolving both keys each time. The type selects both the getter
// and the kind of value set, so the copy keeps its type: Float reads with GetFloat and writes a
// float.
void VariableToVariableStep::Copy(Ref<BaseEvent> event, Ref<VariableHandler> source, Ref<VariableHandler> target) {
    const std::string from = key->GetValue(event);
    const std::string to = targetKey->GetValue(event);
    switch (type) {
        case GameVariableType::String:
            target->Set(to, source->GetString(from));
            break;
        case GameVariableType::Bool:
            target->Set(to, source->GetBool(from));
            break;
        case GameVariableType::Float:
            target->Set(to, source->GetFloat(from));
            break;
        case GameVariableType::Vector3:
            target->Set(to, source->GetVector3(from));
            break;
    }
}

// Numbers from elsewhere

void FormulaToVariableStep::Apply(Ref<BaseEvent> event) {
    // Only the first entry of each selection takes part. If either is missing, the variable is
    // left alone instead of being set to 0.
    auto user = SelectedCombatants(event, userObject).GetOr(0);
    auto target = SelectedCombatants(event, targetObject).GetOr(0);
    if (!user || !target) {
        return;
    }
    const float initial = initialValue->GetValue(event);
    // The event's variables and selected data are passed in so that the formula can use them next
    // to the two combatants and the starting value.
    const float result = Qarn::Formulas()->Get(formulaID)->Calculate(
        FormulaCall(initial, user, target, event->Variables(), event->SelectedData()));
    // The operator acts between the old variable and the finished result: with Set a result of 12
    // replaces the old value, with Add it raises an old 3 to 15.
    variableOrigin->ChangeFloat(event, key->GetValue(event), result, floatOperator);
}

void InventoryToVariableStep::Apply(Ref<BaseEvent> event) {
    // Takes the first entry that is not null, so an empty first entry does not hide a combatant
    // behind it.
    auto owner = SelectedCombatants(event, usedObject).Find([](const Ref<Combatant>& c) { return !!c; });
    if (owner) {
        const std::string name = key->GetValue(event);
        // A combatant who owns none still has 0 written, unlike an empty selection, which changes
        // nothing. The count becomes a float, which holds whole numbers exactly up to 16,777,216.
        variableOrigin->ChangeFloat(event, name, static_cast<float>(Count(owner)), floatOperator);
    }
}

int InventoryToVariableStep::Count(Ref<Combatant> combatant) {
    auto inventory = combatant->Inventory();
    // Money is not kept in a collection, so it has its own path; for the other types, an inventory
    // without a matching collection counts as 0.
    if (type == ItemDropType::Currency) {
        return inventory->GetMoney(itemID);
    }
    auto collection = inventory->Collection(type);
    return collection ? collection->GetCount(itemID) : 0;
}

// Finishes in one of two ways. Without input it casts now and reports the exit itself; with input
// it only registers the wait, and the exit comes later from Tick or, when time runs out, is
// `nextFail`.
void RaycastToVariableStep::Execute(Ref<BaseEvent> event) {
    if (!useInput) {
        event->StepFinished(Exit(Cast(event)));
        return;
    }
    // The negative time stands for no limit, used when `wait` is off.
    const float timeout = wait ? OrDefault(time)->GetValue(event) : -1.0F;
    event->WaitForStep(this, timeout, nextFail);
}

// Returning false keeps the step waiting, and `nextStep` is set only when it returns true. The
// first click or touch settles the matter: a ray that misses ends the step through the failure
// exit and is not tried again.
bool RaycastToVariableStep::Tick(float /*delta*/, Ref<BaseEvent> event, int& nextStep) {
    Vector3 point;
    if (!OrDefault(mouseTouch)->Interacted(point)) {
        return false;
    }
    nextStep = Exit(Cast(event));
    return true;
}

// Casts the ray and stores its result, returning whether it hit. Both the immediate and the
// waiting path come through here, so they write the variable in the same way.
bool RaycastToVariableStep::Cast(Ref<BaseEvent> event) {
    // The user is optional, and so is the camera below; either may reach the ray settings as null.
    auto user = userObject ? userObject->GetFirstObject(event) : nullptr;
    auto eventCamera = event->GetCamera();
    auto camera = eventCamera ? eventCamera->Object()->GetComponent<Camera>() : nullptr;
    RaycastOutput hit;
    const std::string name = key->GetValue(event);
    if (raycastSettings->Raycast(user, camera, hit)) {
        // Normalizing keeps the direction and drops the length: a stored (3, 0, 4), of length 5,
        // becomes (0.6, 0, 0.8).
        variableOrigin->ChangeVector3(event, name, hit.point, vector3Operator, vector3Normalize);
        return true;
    }
    // Storing the origin does not turn the miss into a success; the method still returns false.
    // The ray is asked for with the same user and camera as the failed cast, so that its origin
    // matches.
    if (failSetOrigin) {
        const Ray ray = raycastSettings->GetRay(user, camera);
        variableOrigin->ChangeVector3(event, name, ray.origin, vector3Operator, vector3Normalize);
    }
    return false;
}

// Stored variables

void StoreVariablesStep::Apply(Ref<BaseEvent> event) {
    auto store = variableOrigin->GetFirst(event);
    if (!store) {
        return;
    }
    // Written without encryption because LoadVariablesStep hands the text straight to the XML
    // parser, with no step to decrypt it. Changing one side means changing the other.
    const std::string text = store->SaveGame()->GetDataFile("variables", /*encrypt=*/false)->GetXML();
    fileSettings->Save(fileName->GetValue(event), text);
}

void LoadVariablesStep::Apply(Ref<BaseEvent> event) {
    auto store = variableOrigin->GetFirst(event);
    if (!store) {
        return;
    }
    // Kept in a variable so that the warning below names exactly what was loaded.
    const std::string name = fileName->GetValue(event);
    const std::string text = fileSettings->Load(name);
    // Empty text means there is nothing to load; returning here keeps the store's present
    // variables and gives no warning.
    if (text.empty()) {
        return;
    }
    // Loading replaces every variable of the store, so a damaged text must not reach it.
    XMLParser parser(text);
    auto data = parser.Parse();
    // Can be asked only after Parse has run, since it judges how that parse ended. Text cut off
    // halfway ends here, with the store unchanged.
    if (!parser.IsComplete()) {
        LogWarning("The stored variables '" + name + "' are damaged and were not loaded.");
        return;
    }
    store->LoadGame(data);
}

}  // namespace QarnFramework::Events::Steps
