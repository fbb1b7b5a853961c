/*
 * Reads and changes the values that battle AI steps work with: texts, numbers, checks, variables
 * and selected data. Everything is worked out from the `BattleAICall` passed in, which carries the
 * decision's own variables, selected data and found targets. An origin first settles which stores
 * are meant, then the value is read from them or written to them. The classes lean on each other:
 * a check reads two numbers, a number may read a variable origin, and an origin may need a text
 * for an object's ID or a selected data key.
 */
#include "framework/battle/ai/ai_values.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/battle/ai/steps/step_meanings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/number_source.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/value_meanings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(AIString, AICombatantSource) {
    QARN_STORED_WITH(objectID, Plain);
    QARN_STORED(type, value, origin, selectedKey, selectedDataOrigin, useObject);
    ValueMeaning::TextSourceKeys<Self>(builder);
    QARN_MEANS(origin,
               "With the Game Variable `type`, whose variables hold the text: the AI call's own, the game's, a "
               "combatant's or selected data's.");
    QARN_MEANS(selectedKey,
               "With the Selected `origin`, the selected data key whose first entry with variables is read.");
    QARN_MEANS(selectedDataOrigin, "With the Selected `origin`, whose selected data is read.");
    QARN_MEANS(useObject,
               "With the Object `origin`, reads the variables of the first combatant of `onFound` or `targetType`; "
               "off, the object variables kept under `objectID`.");
    QARN_MEANS(objectID, "With the Object `origin` and without `useObject`, the ID of the object variables read.");
}

QARN_CLASS(AIFloat, BaseData) {
    QARN_STORED_WITH(name, Variable);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
    QARN_STORED(type, variableOrigin, multiVariableUseType, isInt, initialValue, offset, isUTC, value, value2,
                rounding);
    QARN_MEANS(type,
               "Where the number comes from: the constant `value`, a variable, the preferences, a formula, the game's "
               "time, the time of day, the date, a random draw between `value` and `value2`, or the frame's time.");
    QARN_MEANS(variableOrigin, "With the Game Variable `type`, whose variables hold the number `name`.");
    QARN_MEANS(multiVariableUseType,
               "With the Game Variable `type` and several variable stores (combatants or selected data), how their "
               "numbers become one: the first, lowest, highest, average, sum and so on.");
    QARN_MEANS(name,
               "The key of the number: the variable's with the Game Variable `type`, the preference's with the "
               "Preference Store `type`.");
    QARN_MEANS(isInt, "With the Preference Store `type`, reads the preference as a whole number, not a decimal one.");
    QARN_MEANS(id,
               "With the Formula `type`, the formula worked out for the step's user and target; without both the "
               "number is 0.");
    QARN_MEANS(initialValue, "With the Formula `type`, the value the formula starts from.");
    QARN_MEANS(
        offset,
        "Added to the time read with the Game Time, Time Of Day, Date And Time and Delta Time `type`s, in seconds.");
    QARN_MEANS(isUTC, "With the Date And Time `type`, reads the clock in universal time, not the local time.");
    QARN_MEANS(value, "The number itself with the Value `type`, and the lower end of the draw with the Random one.");
    QARN_MEANS(value2, "With the Random `type`, the upper end of the draw.");
    QARN_MEANS(rounding, "How the number is rounded; a constant `value` is not rounded.");
}

QARN_CLASS(AICombatantSource, BaseData) {
    QARN_STORED(onFound, targetType, targetExcludeSelf, targetExcludeFoundTargets);
    AI::Steps::Meaning::OnFoundKeys<Self>(builder);
}

QARN_CLASS(AIValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
    QARN_MEANS(type,
               "How the value is compared with `value`: equal, not equal, less, greater, or within the range up to "
               "`value2`, and so on.");
    QARN_MEANS(value, "The number the value is compared with.");
    QARN_MEANS(value2, "The upper end of the range with the range `type`s; unset counts as 0.");
}

QARN_CLASS(AIVariableOrigin, AICombatantSource) {
    QARN_STORED(origin, useObject, objectID, selectedData);
    QARN_MEANS(origin,
               "Whose variables are read or changed: the AI call's own, the game's, combatants' or selected data's.");
    QARN_MEANS(useObject,
               "With the Object `origin`, the variables of the combatants of `onFound` or `targetType`; off, the "
               "object variables kept under `objectID`.");
    QARN_MEANS(objectID, "With the Object `origin` and without `useObject`, the ID of the object variables.");
    QARN_MEANS(selectedData, "With the Selected `origin`, the selected data whose entries' variables are used.");
}

QARN_CLASS(AISelectedDataOrigin, AICombatantSource) {
    QARN_STORED(origin, objectID);
    QARN_MEANS(origin,
               "Whose selected data is used: the AI call's own, the game's, that of the combatants of `onFound` or "
               "`targetType`, or the object selected data kept under `objectID`.");
    QARN_MEANS(objectID, "With the Object ID `origin`, the ID of the object selected data.");
}

QARN_CLASS(AISelectedData, AISelectedDataOrigin) {
    QARN_STORED(selectedKey);
    QARN_MEANS(selectedKey, "The selected data key read or changed.");
}

namespace {

// `onFound` outranks `targetType`, as it does in `GetCombatants`, so the text names the source
// really used.
std::string AIValueTargetName(bool onFound, BattleAITargetType targetType) {
    return onFound ? "Found Targets" : EnumName(targetType);
}

}  // namespace

// Combatants of the decision

List<Ref<Combatant>> AICombatantSource::GetCombatants(Ref<BattleAICall> call) {
    // With `onFound` the other target settings are not read, the two exclusions included.
    auto source = onFound ? call->FoundTargets()
                          : BattleAI::GetTargetList(targetType, targetExcludeSelf, targetExcludeFoundTargets, call);
    // Null entries are dropped here so that callers can use each combatant without a test. The
    // order stays, which matters to callers that take the first.
    return source.Filter([](const Ref<Combatant>& combatant) { return !combatant.IsNull(); });
}

// Texts

std::string AIString::GetValue(Ref<BattleAICall> call) {
    // The role of `value` changes with the type: it is the text itself, the key of a preference,
    // or the key of a variable. The scene name ignores it.
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::PreferenceStore:
            return Engine::Preferences::GetString(value);
        case StringValueType::SceneName:
            return Engine::Scenes::Active().name;
        case StringValueType::GameVariable:
            break;
    }
    // Stays null when the origin leads to no variables; the text is then empty.
    Ref<VariableHandler> handler;
    switch (origin) {
        case VariableOrigin::Local:
            handler = call->Variables();
            break;
        case VariableOrigin::Global:
            handler = Qarn::Game()->Variables();
            break;
        case VariableOrigin::Object:
            if (!useObject) {
                handler = Qarn::Game()->Scene()->GetObjectVariables(objectID);
            } else if (auto combatants = GetCombatants(call); !combatants.IsEmpty()) {
                handler = combatants[0]->Variables();
            }
            break;
        case VariableOrigin::Selected:
            if (selectedDataOrigin) {
                // Goes through the stores in order and stops at the first whose entries under
                // `selectedKey` yield variables. If store one has no such entry and store two has,
                // store two is read.
                for (auto store : selectedDataOrigin->Get(call)) {
                    // A new list for each store, so entries of an earlier store are not looked at
                    // again.
                    List<Ref<Managed>> data;
                    store->Get(selectedKey, data);
                    handler = SelectedDataHelper::GetFirstVariableHandler(data);
                    if (handler) {
                        break;
                    }
                }
            }
            break;
    }
    return handler ? handler->GetString(value) : std::string();
}

// Describes the setting without a call, so a variable shows as its key and origin, not as its
// current text. The key `rank` gives `rank (` followed by the origin's name and `)`.
std::string AIString::GetInfoText() {
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::SceneName:
            return "Scene Name";
        case StringValueType::GameVariable:
            return value + " (" + EnumName(origin) + ")";
        case StringValueType::PreferenceStore:
            return value + " (" + EnumName(type) + ")";
    }
    return value;
}

// Numbers

void AIFloat::SetData(Ref<DataObject> data) {
    // The normal load runs first; otherwise it could overwrite what is taken over from the older
    // layout below.
    BaseData::SetData(data);
    // Older data kept the origin's fields on the number itself.
    if (data && data->Contains(DataKind::Int, "origin")) {
        variableOrigin->SetData(data);
    }
}

// Both sources that need the call are handed to `NumberSource::Read` as functions, which leaves
// the choice by `type` in one place. They capture by reference and must not be kept beyond this
// call.
float AIFloat::GetValue(Ref<BattleAICall> call, Ref<Combatant> user, Ref<Combatant> target) {
    const auto variable = [&] {
        // Several stores have to be merged into one number. If three combatants hold 2, 4 and 9,
        // the lowest is 2 and the average 5.
        if (!variableOrigin->IsSingle()) {
            return VariableHandler::GetMultiFloat(name, variableOrigin->GetMulti(call), multiVariableUseType);
        }
        auto handler = variableOrigin->GetSingle(call);
        // A missing store counts as 0.
        return handler ? handler->GetFloat(name) : 0.0f;
    };
    const auto formula = [&] {
        // A formula needs both sides, so a step without a target gets 0 and not the result for the
        // user alone.
        if (user.IsNull() || target.IsNull()) {
            return 0.0f;
        }
        // The formula also gets the decision's own variables and selected data, so it can use what
        // earlier steps stored there.
        return Qarn::Formulas()->Get(id)->Calculate(
            FormulaCall(initialValue, user, target, call->Variables(), call->SelectedData()));
    };
    return NumberSource::Read(type, *this, {.rounding = rounding}, variable, formula);
}

std::string AIFloat::GetInfoText() {
    // A variable is shown by its key alone; the origin is not part of the text.
    return NumberSource::Text(type, *this, [this] { return name; });
}

// Value checks

bool AIValueCheck::Check(int checkValue, Ref<BattleAICall> call, Ref<Combatant> user, Ref<Combatant> target) {
    const int first = ToInt(value->GetValue(call, user, target));
    // Worked out whenever it is set, even if `type` compares with one number only.
    const int second = value2 ? ToInt(value2->GetValue(call, user, target)) : 0;
    return ValueHelper::CheckValue(checkValue, first, second, type);
}

// Keeps the fractions: 2.5 lies above a bound of 2.25, which the whole number check could not
// tell.
bool AIValueCheck::Check(float checkValue, Ref<BattleAICall> call, Ref<Combatant> user, Ref<Combatant> target) {
    const float first = value->GetValue(call, user, target);
    const float second = value2 ? value2->GetValue(call, user, target) : 0.0f;
    return ValueHelper::CheckValue(checkValue, first, second, type);
}

std::string AIValueCheck::GetInfoText() {
    std::string text = EnumName(type) + " " + value->GetInfoText();
    // The second number is shown only for the two range types, where it has a meaning, even though
    // it may still be set for others.
    if ((type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive) && value2) {
        text += " ~ " + value2->GetInfoText();
    }
    return text;
}

// Turns a plain whole number into a number source. A whole number under `typeName` marks the older
// layout; without it nothing changes, so data in the current layout passes through untouched.
void AIValueCheck::UpgradeInt(Ref<DataObject> data, const std::string& typeName, const std::string& valueName) {
    if (!data->Contains(DataKind::Int, typeName)) {
        return;
    }
    // A stored 5 becomes a source made from 5.0, and a missing one a source made from 0.
    value = Make<AIFloat>(static_cast<float>(data->GetOr(valueName, 0)));
    ValueCheck::UpgradeOldType(data, typeName, type);
}

// For older data whose number was already a source of its own: its fields are loaded into a new
// `AIFloat` that replaces `value`.
void AIValueCheck::UpgradeAIFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName) {
    if (!data->Contains(DataKind::Int, typeName)) {
        return;
    }
    value = Make<AIFloat>();
    value->SetData(data->GetFile(valueName));
    ValueCheck::UpgradeOldType(data, typeName, type);
}

// The form with two numbers, for older checks that could hold a range.
void AIValueCheck::UpgradeAIFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                                  const std::string& value2Name) {
    if (!data->Contains(DataKind::Int, typeName)) {
        return;
    }
    // Has to run before the test of `type` below, which decides whether the second number is
    // loaded.
    ValueCheck::UpgradeOldTypeVariable(data, typeName, type);
    value = Make<AIFloat>();
    value->SetData(data->GetFile(valueName));
    // For other types `value2` is left alone and the stored second number is not read.
    if (type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive) {
        value2 = Make<AIFloat>();
        value2->SetData(data->GetFile(value2Name));
    }
}

// Variable stores

void AIVariableOrigin::SetData(Ref<DataObject> data) {
    // Loads `origin` and `useObject`, which the tests below depend on, so it must come first.
    AICombatantSource::SetData(data);
    if (!data) {
        return;
    }
    // Older data kept the selected data's fields, and a plain object id, on the origin itself.
    if (origin == VariableOrigin::Selected && data->GetFile("selectedKey")) {
        selectedData->SetData(data);
    }
    // Here the ID was a plain text. A stored `door` becomes an `AIString` made from `door`, so
    // that `GetSingle` can read it like any other.
    if (origin == VariableOrigin::Object && !useObject && data->Contains(DataKind::String, "objectID")) {
        objectID = Make<AIString>(data->GetOr("objectID", ""));
    }
}

// Splits the origins in two: one store, read by `GetSingle`, or a list that may be empty, read by
// `GetMulti`. The Object origin falls on either side, depending on `useObject`. A new origin must
// be placed here and in the matching getter.
bool AIVariableOrigin::IsSingle() {
    return origin == VariableOrigin::Local || origin == VariableOrigin::Global ||
           (origin == VariableOrigin::Object && !useObject);
}

// Gives null for the origins that `IsSingle` turns down, so ask that first or use `GetFirst`.
Ref<VariableHandler> AIVariableOrigin::GetSingle(Ref<BattleAICall> call) {
    switch (origin) {
        case VariableOrigin::Local:
            return call->Variables();
        case VariableOrigin::Global:
            return Qarn::Game()->Variables();
        case VariableOrigin::Object:
            // The ID is worked out at each call, as it may itself come from a variable.
            return useObject ? Ref<VariableHandler>()
                             : Qarn::Game()->Scene()->GetObjectVariables(objectID->GetValue(call));
        case VariableOrigin::Selected:
            break;
    }
    return {};
}

// The counterpart of `GetSingle`: for an origin with a single store the list is empty, which does
// not mean that there are no variables.
List<Ref<VariableHandler>> AIVariableOrigin::GetMulti(Ref<BattleAICall> call) {
    List<Ref<VariableHandler>> handlers;
    if (origin == VariableOrigin::Selected) {
        // Read once before the loop, so the same key holds for all stores.
        const auto key = selectedData->selectedKey->GetValue(call);
        for (auto store : selectedData->Get(call)) {
            List<Ref<Managed>> data;
            store->Get(key, data);
            // Adds to the shared list, so handlers from several stores end up in one result, in
            // the order of the stores.
            SelectedDataHelper::GetVariableHandlers(data, handlers);
        }
    } else if (origin == VariableOrigin::Object && useObject) {
        for (auto combatant : GetCombatants(call)) {
            handlers.Add(combatant->Variables());
        }
    }
    return handlers;
}

// Works for either kind of origin, and gives null if a list origin finds nobody.
Ref<VariableHandler> AIVariableOrigin::GetFirst(Ref<BattleAICall> call) {
    if (IsSingle()) {
        return GetSingle(call);
    }
    auto handlers = GetMulti(call);
    return handlers.IsEmpty() ? Ref<VariableHandler>() : handlers[0];
}

// Each store gets the same change on its own value: adding 5 to two combatants holding 1 and 10
// leaves 6 and 15. With no store found nothing happens.
void AIVariableOrigin::ChangeFloat(Ref<BattleAICall> call, const std::string& key, float change, FormulaOperator op) {
    if (IsSingle()) {
        if (auto handler = GetSingle(call)) {
            handler->ChangeFloat(key, change, op);
        }
        return;
    }
    for (auto handler : GetMulti(call)) {
        handler->ChangeFloat(key, change, op);
    }
}

std::string AIVariableOrigin::GetInfoText() {
    std::string text = EnumName(origin);
    // The Object origin shows either the targets or the object's ID, following the same
    // `useObject` switch that picks the store.
    if (origin == VariableOrigin::Object) {
        text += ": " + (useObject ? AIValueTargetName(onFound, targetType) : objectID->GetInfoText());
    } else if (origin == VariableOrigin::Selected) {
        text += ": " + selectedData->GetInfoText();
    }
    return text;
}

// Selected data stores

List<Ref<SelectedDataHandler>> AISelectedDataOrigin::Get(Ref<BattleAICall> call) {
    // The other methods of this class reach their stores through this list. Local, Global and
    // Object ID give one entry; Object gives one per separate store and may give none.
    List<Ref<SelectedDataHandler>> stores;
    switch (origin) {
        case SelectedDataOrigin::Local:
            stores.Add(call->SelectedData());
            break;
        case SelectedDataOrigin::Global:
            stores.Add(Qarn::Game()->SelectedData());
            break;
        case SelectedDataOrigin::Object:
            for (auto combatant : GetCombatants(call)) {
                auto store = combatant->SelectedData();
                // Each store is listed once, so combatants sharing one are not counted or changed
                // twice: 3 entries in a shared store count as 3, not 6.
                if (!stores.Contains(store)) {
                    stores.Add(store);
                }
            }
            break;
        case SelectedDataOrigin::ObjectID:
            stores.Add(Qarn::Game()->Scene()->GetObjectSelectedData(objectID->GetValue(call)));
            break;
    }
    return stores;
}

// Null only if the list is empty, as with an Object origin that finds no combatants.
Ref<SelectedDataHandler> AISelectedDataOrigin::GetFirst(Ref<BattleAICall> call) {
    auto stores = Get(call);
    return stores.IsEmpty() ? Ref<SelectedDataHandler>() : stores[0];
}

// Adds up the entries of all stores: 2 in one and 3 in another give 5. The same entry held by two
// stores counts twice.
int AISelectedDataOrigin::GetCount(Ref<BattleAICall> call, const std::string& key) {
    int count = 0;
    for (auto store : Get(call)) {
        count += store->GetCount(key);
    }
    return count;
}

List<Ref<Managed>> AISelectedDataOrigin::GetSelectedData(Ref<BattleAICall> call, const std::string& key) {
    List<Ref<Managed>> data;
    for (auto store : Get(call)) {
        // Every store writes to the same list, so the result joins their entries.
        store->Get(key, data);
    }
    return data;
}

// All stores get the same `data` and `changeType`; nothing is divided among them.
void AISelectedDataOrigin::Change(Ref<BattleAICall> call, const std::string& key, const List<Ref<Managed>>& data,
                                  ListChangeType changeType) {
    for (auto store : Get(call)) {
        store->Change(key, data, changeType);
    }
}

// Empties whole stores, whatever the key. It does not simply loop over `Get`, because for
// combatants and object IDs it first asks whether there is a store to clear.
void AISelectedDataOrigin::Clear(Ref<BattleAICall> call) {
    switch (origin) {
        case SelectedDataOrigin::Local:
        case SelectedDataOrigin::Global:
            // Index 0 is there for certain, as `Get` adds exactly one store for these two origins.
            Get(call)[0]->Clear();
            break;
        case SelectedDataOrigin::Object:
            for (auto combatant : GetCombatants(call)) {
                // Asked before `SelectedData()`, so combatants without any are passed over.
                if (combatant->HasSelectedData()) {
                    combatant->SelectedData()->Clear();
                }
            }
            break;
        case SelectedDataOrigin::ObjectID: {
            // Kept in a variable so that the test and the clearing use the same ID, even if its
            // source could give another on a second read.
            const auto id = objectID->GetValue(call);
            auto scene = Qarn::Game()->Scene();
            if (scene->ObjectSelectedDataExist(id)) {
                scene->GetObjectSelectedData(id)->Clear();
            }
            break;
        }
    }
}

// Clears one key only and leaves the others in the store. The list is empty because this change
// type needs no entries to work with.
void AISelectedDataOrigin::Clear(Ref<BattleAICall> call, const std::string& key) {
    for (auto store : Get(call)) {
        store->Change(key, List<Ref<Managed>>(), ListChangeType::Clear);
    }
}

std::string AISelectedDataOrigin::GetInfoText() {
    return EnumName(origin);
}

// The short forms from here on work out `selectedKey` for the call and pass it to the form that
// takes a key. The key is read once per call, before any store.
int AISelectedData::GetCount(Ref<BattleAICall> call) {
    return GetCount(call, selectedKey->GetValue(call));
}

List<Ref<Managed>> AISelectedData::GetSelectedData(Ref<BattleAICall> call) {
    return GetSelectedData(call, selectedKey->GetValue(call));
}

// As the key is settled first, changing the data that it was read from does not redirect the
// change halfway.
void AISelectedData::Change(Ref<BattleAICall> call, const List<Ref<Managed>>& data, ListChangeType changeType) {
    Change(call, selectedKey->GetValue(call), data, changeType);
}

std::string AISelectedData::GetInfoText() {
    // The base class is named on purpose: a plain `GetInfoText()` would call this method again
    // without end. The key `loot` gives `loot(`, the origin's name and `)`.
    return selectedKey->GetInfoText() + "(" + AISelectedDataOrigin::GetInfoText() + ")";
}

}  // namespace QarnFramework
