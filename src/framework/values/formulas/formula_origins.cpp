/*
 * Turns the stored choices of a formula step into the live objects it works on: a combatant,
 * stores of variables or lists of selected data. The lookups take the running FormulaCall, because
 * the user, the target and the local variables and selected data live there. They can nest: a
 * variable origin may ask a status origin for a combatant, which may ask selected data for its
 * first one, whose holder may again come from a status origin. Where no store is found, the lookup
 * gives a null Ref or an empty list, and the changing methods then do nothing.
 */
#include "framework/values/formulas/formula_origins.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(FormulaStatusOrigin, BaseData) {
    QARN_STORED(origin, selectedData, groupLeader);
    QARN_MEANS(origin,
               "Whose status the formula reads: the user, the target, the leader of the player's group, or the first "
               "combatant in `selectedData`; the user when there is none.");
    QARN_MEANS(selectedData, "The selected data whose first combatant is read, with `origin` Selected.");
    QARN_MEANS(
        groupLeader,
        "The leader of that combatant's group is read in its place; not for the player, who is a leader already.");
}

QARN_CLASS(FormulaVariableOrigin, BaseData) {
    QARN_STORED(variableOrigin, useObject, origin, objectID, selectedData);
    QARN_MEANS(variableOrigin,
               "Whose variables are read or changed: the formula's own, the game's, an object's, or every holder in "
               "`selectedData`.");
    QARN_MEANS(useObject,
               "With `variableOrigin` Object, the variables are those of the combatant `origin` names; off, of the "
               "scene object whose id `objectID` gives.");
    QARN_MEANS(origin, "The combatant whose variables are used, with `variableOrigin` Object and `useObject`.");
    QARN_MEANS(objectID,
               "The object id of the scene object whose variables are used, with `variableOrigin` Object and "
               "`useObject` off.");
    QARN_MEANS(selectedData, "The selected data whose holders' variables are used, with `variableOrigin` Selected.");
}

QARN_CLASS(FormulaSelectedDataOrigin, BaseData) {
    QARN_STORED(origin, fromObject, objectID);
    QARN_MEANS(origin,
               "Whose selected data is used: the formula's own, the game's, the combatant `fromObject` names, or "
               "the scene object whose id `objectID` gives.");
    QARN_MEANS(fromObject, "The combatant whose selected data is used, with `origin` Object.");
    QARN_MEANS(objectID, "The object id of the scene object whose selected data is used, with `origin` ObjectID.");
}

QARN_CLASS(FormulaSelectedData, FormulaSelectedDataOrigin) {
    QARN_STORED(selectedKey);
    QARN_MEANS(selectedKey, "The key under which the selected data is stored in the holder `origin` names.");
}

namespace {

// Null comes back only for a null argument: a combatant without a group, or whose group has no
// leader, stands for itself.
Ref<Combatant> LeaderOf(Ref<Combatant> combatant) {
    if (combatant.IsNull() || !combatant->HasGroup()) {
        return combatant;
    }
    auto leader = combatant->Group()->Leader();
    return leader.IsNull() ? combatant : leader;
}

// Null when no group is active or the active group has no leader, so the caller needs a fallback.
Ref<Combatant> PlayerLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group.IsNull() ? Ref<Combatant>() : group->Leader();
}

}  // namespace

// FormulaStatusOrigin

void FormulaStatusOrigin::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Tested after the base has loaded the fields, since it depends on the stored `origin`. A
    // `selectedKey` lying directly in this data replaces `selectedData` with a new object that is
    // given only the key; its own origin keeps the default Local, so the key is looked up in the
    // running call's selected data.
    if (origin == StatusOrigin::Selected) {
        if (auto key = data->GetFile("selectedKey")) {
            selectedData = Make<FormulaSelectedData>();
            selectedData->selectedKey->SetData(key);
        }
    }
}

// Player and Selected fall back to the user when they find no combatant. User and Target hand on
// what the call holds, so a call without a target gives null here, and callers must test the
// result.
Ref<Combatant> FormulaStatusOrigin::GetCombatant(FormulaCall& call) {
    switch (origin) {
        case StatusOrigin::User:
            return groupLeader ? LeaderOf(call.user) : call.user;
        case StatusOrigin::Target:
            return groupLeader ? LeaderOf(call.target) : call.target;
        case StatusOrigin::Player: {
            auto player = PlayerLeader();
            return player.IsNull() ? call.user : player;
        }
        case StatusOrigin::Selected: {
            auto selected = selectedData.IsNull()
                                ? Ref<Combatant>()
                                : SelectedDataHelper::GetFirstCombatant(selectedData->GetSelectedData(call));
            // The fallback is the user itself: `groupLeader` is applied only to a combatant that
            // the selected data really gave.
            if (selected.IsNull()) {
                return call.user;
            }
            return groupLeader ? LeaderOf(selected) : selected;
        }
    }
    // Catches an `origin` that no case above handles, such as a number from stored data that
    // matches none of them.
    return call.user;
}

std::string FormulaStatusOrigin::GetInfoText() {
    // Returns before the leader suffix is added, in step with GetCombatant, which does not look at
    // `groupLeader` for the player.
    if (origin == StatusOrigin::Player) {
        return "Player";
    }
    std::string text =
        origin == StatusOrigin::Selected && !selectedData.IsNull() ? selectedData->GetInfoText() : EnumName(origin);
    return groupLeader ? text + " (Leader)" : text;
}

// FormulaVariableOrigin

void FormulaVariableOrigin::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // With `selectedKey` lying flat among this origin's own fields, the whole data goes to a new
    // FormulaSelectedData, which picks its stored fields out of it. FormulaStatusOrigin::SetData
    // differs: it passes on the key alone.
    if (variableOrigin == VariableOrigin::Selected && data->GetFile("selectedKey")) {
        selectedData = Make<FormulaSelectedData>();
        selectedData->SetData(data);
    }
}

// Gives null for Selected, which may name several stores; use GetMulti or GetFirst there. Local
// makes the call's store on first use and leaves it in the call, so a later step of the same
// calculation finds what an earlier one wrote.
Ref<VariableHandler> FormulaVariableOrigin::GetSingle(FormulaCall& call) {
    switch (variableOrigin) {
        case VariableOrigin::Local:
            return call.Variables();
        case VariableOrigin::Global:
            return Qarn::Game()->Variables();
        case VariableOrigin::Object:
            return GetObject(call);
        case VariableOrigin::Selected:
            return {};
    }
    return {};
}

// Null when the combatant or the id cannot be worked out. An unset `origin` counts as no combatant
// here, not as the user.
Ref<VariableHandler> FormulaVariableOrigin::GetObject(FormulaCall& call) {
    if (useObject) {
        auto combatant = origin.IsNull() ? Ref<Combatant>() : origin->GetCombatant(call);
        return combatant.IsNull() ? Ref<VariableHandler>() : combatant->Variables();
    }
    if (objectID.IsNull()) {
        return {};
    }
    return Qarn::Game()->Scene()->GetObjectVariables(objectID->GetValue(call));
}

// Empty for every origin but Selected, so looping over it does nothing for a single store; test
// IsSingle first, as ChangeFloat does.
List<Ref<VariableHandler>> FormulaVariableOrigin::GetMulti(FormulaCall& call) {
    if (variableOrigin != VariableOrigin::Selected || selectedData.IsNull()) {
        return {};
    }
    return SelectedDataHelper::GetVariableHandlers(selectedData->GetSelectedData(call));
}

// For callers that need one store whatever the origin: selected data gives its first holder's, and
// the other origins go through GetSingle. The result may be null either way.
Ref<VariableHandler> FormulaVariableOrigin::GetFirst(FormulaCall& call) {
    if (variableOrigin != VariableOrigin::Selected) {
        return GetSingle(call);
    }
    return selectedData.IsNull() ? Ref<VariableHandler>()
                                 : SelectedDataHelper::GetFirstVariableHandler(selectedData->GetSelectedData(call));
}

// Applies the same operator and value to each store found, without sharing the value out: adding 5
// through selected data that yields three different stores adds 5 in each of them.
void FormulaVariableOrigin::ChangeFloat(FormulaCall& call, const std::string& key, float value, FormulaOperator op) {
    if (IsSingle()) {
        if (auto handler = GetSingle(call)) {
            handler->ChangeFloat(key, value, op);
        }
        return;
    }
    for (auto handler : GetMulti(call)) {
        handler->ChangeFloat(key, value, op);
    }
}

std::string FormulaVariableOrigin::GetInfoText() {
    if (variableOrigin == VariableOrigin::Object) {
        if (useObject) {
            return origin.IsNull() ? std::string("User") : origin->GetInfoText();
        }
        return objectID.IsNull() ? std::string() : objectID->GetInfoText();
    }
    return EnumName(variableOrigin);
}

// FormulaSelectedDataOrigin

void FormulaSelectedDataOrigin::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Makes the part that the loaded `origin` needs when the data did not hold it. A new
    // FormulaStatusOrigin names the user, so Object without a stored `fromObject` uses the user's
    // selected data.
    if (origin == SelectedDataOrigin::ObjectID && objectID.IsNull()) {
        objectID = Make<FormulaString>();
    } else if (origin == SelectedDataOrigin::Object && fromObject.IsNull()) {
        fromObject = Make<FormulaStatusOrigin>();
    }
}

// `fromObject` can still be null when the origin was set in code and SetData never ran.
Ref<Combatant> FormulaSelectedDataOrigin::ObjectCombatant(FormulaCall& call) {
    return fromObject.IsNull() ? Ref<Combatant>() : fromObject->GetCombatant(call);
}

// Local makes the call's handler on first use, so even a read or a count through it leaves a
// handler in the call. Object and ObjectID can give null, which the methods below test for.
Ref<SelectedDataHandler> FormulaSelectedDataOrigin::Get(FormulaCall& call) {
    switch (origin) {
        case SelectedDataOrigin::Local:
            return call.SelectedData();
        case SelectedDataOrigin::Global:
            return Qarn::Game()->SelectedData();
        case SelectedDataOrigin::Object: {
            auto combatant = ObjectCombatant(call);
            return combatant.IsNull() ? Ref<SelectedDataHandler>() : combatant->SelectedData();
        }
        case SelectedDataOrigin::ObjectID:
            return objectID.IsNull() ? Ref<SelectedDataHandler>()
                                     : Qarn::Game()->Scene()->GetObjectSelectedData(objectID->GetValue(call));
    }
    return {};
}

int FormulaSelectedDataOrigin::GetCount(FormulaCall& call, const std::string& key) {
    auto handler = Get(call);
    return handler.IsNull() ? 0 : handler->GetCount(key);
}

List<Ref<Managed>> FormulaSelectedDataOrigin::GetSelectedData(FormulaCall& call, const std::string& key) {
    List<Ref<Managed>> list;
    if (auto handler = Get(call)) {
        handler->Get(key, list);
    }
    return list;
}

void FormulaSelectedDataOrigin::Change(FormulaCall& call, const std::string& key, Ref<Managed> object,
                                       ListChangeType type) {
    if (auto handler = Get(call)) {
        handler->Change(key, object, type);
    }
}

void FormulaSelectedDataOrigin::Change(FormulaCall& call, const std::string& key, const List<Ref<Managed>>& objects,
                                       ListChangeType type) {
    if (auto handler = Get(call)) {
        handler->Change(key, objects, type);
    }
}

// Empties the holder under all its keys; the overload with a key empties one list. It looks the
// holder up through ExistingHandler, where the other methods use Get.
void FormulaSelectedDataOrigin::Clear(FormulaCall& call) {
    if (auto handler = ExistingHandler(call)) {
        handler->Clear();
    }
}

// Clearing creates no selected data where there is none yet.
Ref<SelectedDataHandler> FormulaSelectedDataOrigin::ExistingHandler(FormulaCall& call) {
    switch (origin) {
        case SelectedDataOrigin::Object: {
            auto combatant = ObjectCombatant(call);
            // HasSelectedData is asked before SelectedData, because fetching the handler first
            // could make the very thing whose existence is in question.
            return combatant.IsNull() || !combatant->HasSelectedData() ? Ref<SelectedDataHandler>()
                                                                       : combatant->SelectedData();
        }
        case SelectedDataOrigin::ObjectID: {
            if (objectID.IsNull()) {
                return {};
            }
            // The id is worked out once and used for both the test and the fetch, so both speak of
            // the same scene object even if its source could give another text the second time.
            const std::string id = objectID->GetValue(call);
            auto scene = Qarn::Game()->Scene();
            return scene->ObjectSelectedDataExist(id) ? scene->GetObjectSelectedData(id) : Ref<SelectedDataHandler>();
        }
        // These two skip the existence test and go on to Get; for Local that puts an empty handler
        // in the call if it had none.
        case SelectedDataOrigin::Local:
        case SelectedDataOrigin::Global:
            break;
    }
    return Get(call);
}

// Goes through Change with a null object, as the Clear type needs only the key. The holder
// therefore comes from Get, not from ExistingHandler.
void FormulaSelectedDataOrigin::Clear(FormulaCall& call, const std::string& key) {
    Change(call, key, Ref<Managed>(), ListChangeType::Clear);
}

std::string FormulaSelectedDataOrigin::GetInfoText() {
    return EnumName(origin);
}

// FormulaSelectedData

int FormulaSelectedData::GetCount(FormulaCall& call) {
    // The key is worked out anew in the running call each time, here and in the methods below. It
    // may come from a variable, so the same object can point to different lists in different
    // calls.
    return FormulaSelectedDataOrigin::GetCount(call, selectedKey->GetValue(call));
}

List<Ref<Managed>> FormulaSelectedData::GetSelectedData(FormulaCall& call) {
    return FormulaSelectedDataOrigin::GetSelectedData(call, selectedKey->GetValue(call));
}

void FormulaSelectedData::Change(FormulaCall& call, Ref<Managed> object, ListChangeType type) {
    FormulaSelectedDataOrigin::Change(call, selectedKey->GetValue(call), object, type);
}

void FormulaSelectedData::Change(FormulaCall& call, const List<Ref<Managed>>& objects, ListChangeType type) {
    FormulaSelectedDataOrigin::Change(call, selectedKey->GetValue(call), objects, type);
}

std::string FormulaSelectedData::GetInfoText() {
    return selectedKey->GetInfoText() + "(" + FormulaSelectedDataOrigin::GetInfoText() + ")";
}

}  // namespace QarnFramework
