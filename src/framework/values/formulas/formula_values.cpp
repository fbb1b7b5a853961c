/*
 * Works out the numbers and texts that formula steps use, and tests a step's number against
 * bounds, all within the running FormulaCall. FormulaFloat answers for the formula's current value
 * itself and hands the other kinds to NumberSource, lending it callbacks for variables and nested
 * formulas, which need the call. FormulaString takes its text from a constant, one store of
 * variables, the preferences or the active scene. FormulaValueCheck works out its bounds as
 * FormulaFloats in the same call and leaves the comparison to ValueHelper.
 */
#include "framework/values/formulas/formula_values.h"

#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_origins.h"
#include "framework/values/variables/number_source.h"
#include "framework/values/variables/selected_data_handler.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/value_meanings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(FormulaFloat, BaseData) {
    QARN_STORED(type);
    QARN_STORED_WITH(name, Variable);
    QARN_STORED(isInt, variableOrigin, multiVariableUseType);
    QARN_STORED_WITH(id, Id(QarnDataType::Formula));
    QARN_STORED(initialValue, offset, isUTC, value, value2);
    ValueMeaning::NumberSourceKeys<Self>(builder);
    QARN_MEANS(type,
               "Where the formula's number comes from: the constant `value`, a variable or preference named `name`, "
               "the formula `id`, the game's time, the time of day, the date, a draw between `value` and `value2`, "
               "the formula's own result so far, or the frame's time.");
    QARN_MEANS(name,
               "The key of the number: the variable's with the Game Variable `type`, the preference's with the "
               "Preference Store `type`.");
    QARN_MEANS(variableOrigin,
               "With the Game Variable `type`, whose variables hold `name`: the formula's local ones, the game's, a "
               "combatant's or scene object's, or selected data's; a store not found gives 0.");
    QARN_MEANS(multiVariableUseType,
               "With the Game Variable `type` and several variable stores, how their numbers become one: the first, "
               "lowest, highest, average, sum and so on.");
    QARN_MEANS(id,
               "With the Formula `type`, the formula whose result is the value, worked out for this value's user and "
               "target, with its local variables and selected data.");
    QARN_MEANS(initialValue, "With the Formula `type`, the value the inner formula starts from.");
}

QARN_CLASS(FormulaString, BaseData) {
    QARN_STORED(type, value, origin, selectedKey, selectedDataOrigin, useObject, fromObject, objectID);
    ValueMeaning::TextSourceKeys<Self>(builder);
    QARN_MEANS(origin,
               "With the Game Variable `type`, whose variables hold the text: the formula's local ones, the game's, an "
               "object's or the first of selected data's; a store not found gives an empty text.");
    QARN_MEANS(selectedKey, "With `origin` Selected, the key of the selected data whose variables are read.");
    QARN_MEANS(selectedDataOrigin, "With `origin` Selected, whose selected data `selectedKey` is looked up in.");
    QARN_MEANS(useObject,
               "With `origin` Object, reads the variables of the combatant `fromObject` names; off, those of the "
               "scene object whose id is `objectID`.");
    QARN_MEANS(fromObject, "With `origin` Object and `useObject`, the combatant whose variables are read.");
    QARN_MEANS(objectID, "With `origin` Object and `useObject` off, the object id of the scene object read.");
}

QARN_CLASS(FormulaValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
    QARN_MEANS(type,
               "How the number tested is compared with `value`: equal, not equal, less, at most, greater, at least, "
               "approximately or not; or whether it lies between `value` and `value2`, ends included or not.");
    QARN_MEANS(value,
               "The number compared with, worked out in the running formula; cut to a whole number where the step "
               "tests a whole number.");
    QARN_MEANS(value2, "The other end of the range, with a range `type`; not read for the other comparisons.");
}

// FormulaFloat

void FormulaFloat::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Must follow the base's load, because it changes the `variableOrigin` object that the load
    // fills.
    UpgradeVariableOrigin(data);
}

void FormulaFloat::UpgradeVariableOrigin(Ref<DataObject> data) {
    if (data->GetOr("useObjectVariable", false)) {
        // A true `useObjectVariable` stands for the variables of the user: the new status origin
        // starts out as User, and `useObject` is on by default.
        variableOrigin->variableOrigin = VariableOrigin::Object;
        variableOrigin->origin = Make<FormulaStatusOrigin>();
    }
    // An int under this key means that the origin's fields lie flat beside this value's own, not
    // in an object of their own, so the same data is read again as the origin's. It runs last, so
    // the fields it loads win over those set just above.
    if (data->Contains<int>("variableOrigin")) {
        variableOrigin->SetData(data);
    }
}

namespace {

/// The formula's own kinds hold one more source, the result so far, before the frame's time.
NumberValueType SharedKind(FormulaFloatType type) {
    // The cast relies on both enums numbering their shared kinds alike, so a kind added to one
    // needs the same place in the other. DeltaTime is mapped by name, as the extra kind before it
    // shifts its number. CurrentValue has no counterpart and must be dealt with before this is
    // called, as both callers do.
    return type == FormulaFloatType::DeltaTime ? NumberValueType::DeltaTime : static_cast<NumberValueType>(type);
}

}  // namespace

float FormulaFloat::GetSourceValue(FormulaCall& call) {
    if (type == FormulaFloatType::CurrentValue) {
        return call.result;
    }
    // The callbacks hold `call` by reference, so they are good only while this Read runs.
    return NumberSource::Read(
        SharedKind(type), *this, {.rounding = Rounding::None, .clockSum = NumberSource::ClockSum::InFloat},
        [&] { return GetVariable(call); }, [&] { return GetFormula(call); });
}

// Several stores are joined into one number by `multiVariableUseType`; a single store that is not
// found counts as 0.
float FormulaFloat::GetVariable(FormulaCall& call) {
    if (!variableOrigin->IsSingle()) {
        return VariableHandler::GetMultiFloat(name, variableOrigin->GetMulti(call), multiVariableUseType);
    }
    auto handler = variableOrigin->GetSingle(call);
    return handler.IsNull() ? 0.0f : handler->GetFloat(name);
}

float FormulaFloat::GetFormula(FormulaCall& call) {
    // The inner formula gets a result of its own but shares the handlers. With an outer result of
    // 50 and an `initialValue` of 10 it starts from 10, and the 50 stays untouched. Variables()
    // and SelectedData() make missing handlers in the outer call first; handing over the bare
    // fields could pass nulls, and what the inner formula stored would then be lost with its own
    // call.
    FormulaCall nested(initialValue, call.user, call.target, call.Variables(), call.SelectedData());
    return Qarn::Formulas()->Get(id)->Calculate(nested);
}

std::string FormulaFloat::GetInfoText() {
    if (type == FormulaFloatType::CurrentValue) {
        return "Current Formula Value";
    }
    return NumberSource::Text(SharedKind(type), *this,
                              [this] { return name + "(" + variableOrigin->GetInfoText() + ")"; });
}

// FormulaString

std::string FormulaString::GetValue(FormulaCall& call) {
    // `value` plays two parts: it is the text itself for Value, and the key to look up for a
    // variable or a preference.
    switch (type) {
        case StringValueType::Value:
            return value;
        case StringValueType::GameVariable: {
            auto handler = GetHandler(call);
            return handler.IsNull() ? std::string() : handler->GetString(value);
        }
        case StringValueType::PreferenceStore:
            return Engine::Preferences::GetString(value);
        case StringValueType::SceneName:
            return Engine::Scenes::Active().name;
    }
    return {};
}

// A text is read from one store, so Selected takes only the first holder's variables. Null means
// that no store was found, which GetValue turns into an empty text.
Ref<VariableHandler> FormulaString::GetHandler(FormulaCall& call) {
    switch (origin) {
        case VariableOrigin::Local:
            return call.Variables();
        case VariableOrigin::Global:
            return Qarn::Game()->Variables();
        case VariableOrigin::Object:
            if (useObject) {
                auto combatant = fromObject.IsNull() ? Ref<Combatant>() : fromObject->GetCombatant(call);
                return combatant.IsNull() ? Ref<VariableHandler>() : combatant->Variables();
            }
            // The id is used as it stands here, whereas FormulaVariableOrigin works its id out in
            // the call.
            return Qarn::Game()->Scene()->GetObjectVariables(objectID);
        case VariableOrigin::Selected: {
            if (selectedDataOrigin.IsNull()) {
                return {};
            }
            return SelectedDataHelper::GetFirstVariableHandler(selectedDataOrigin->GetSelectedData(call, selectedKey));
        }
    }
    return {};
}

std::string FormulaString::GetInfoText() {
    return ValueHelper::StringInfoText(type, value, origin);
}

// FormulaValueCheck

FormulaValueCheck::FormulaValueCheck(float fixedValue) : value(Make<FormulaFloat>(fixedValue)) {}

// Both bounds are cut to whole numbers before comparing: with a `value` of 2.7, a tested 2 counts
// as equal.
bool FormulaValueCheck::Check(int checkValue, FormulaCall& call) {
    const int first = ToInt(value->GetValue(call));
    // Worked out whenever it is set, even if the type is no range. A missing one counts as 0, so a
    // range with a `value` of 5 then lies between 5 and 0.
    const int second = value2.IsNull() ? 0 : ToInt(value2->GetValue(call));
    return ValueHelper::CheckValue(checkValue, first, second, type);
}

bool FormulaValueCheck::IsRange() const {
    return type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive;
}

std::string FormulaValueCheck::GetInfoText() {
    std::string text = EnumName(type) + " " + value->GetInfoText();
    if (IsRange()) {
        // Shows 0 for a missing end, the number Check uses for it.
        text += " ~ " + (value2.IsNull() ? std::string("0") : value2->GetInfoText());
    }
    return text;
}

void FormulaValueCheck::UpgradeFormulaFloat(Ref<DataObject> data, const std::string& typeName,
                                            const std::string& valueName, const std::string& value2Name) {
    // An int under `typeName` marks data that keeps the check's parts under the caller's own key
    // names; without it the check stays as it is.
    if (!data->Contains<int>(typeName)) {
        return;
    }
    // The type comes first, since IsRange below reads it to decide whether a second bound is
    // wanted.
    ValueCheck::UpgradeOldTypeVariable(data, typeName, type);
    if (auto stored = data->GetFile(valueName)) {
        value->SetData(stored);
    }
    if (IsRange()) {
        // Made before its data is looked for, so a range always ends up with a second bound;
        // `value`, in contrast, keeps what it had when no data is found.
        value2 = Make<FormulaFloat>();
        if (auto stored = data->GetFile(value2Name)) {
            value2->SetData(stored);
        }
    }
}

}  // namespace QarnFramework
