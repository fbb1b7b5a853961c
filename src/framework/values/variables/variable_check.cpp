/*
 * Tests the variables held by a VariableHandler against what a condition's entry asks.
 * CheckGameVariable::Check chooses the way by `conditionType`: it works out the key and hands it
 * to a CheckVariableBase, asks a nested condition, or goes through CheckTemplate, which tracks
 * nesting in two file-level values. CheckVariableBase lets the store compare and applies `isValid`
 * last. For storage, OnBeforeStore packs nested records into data files and OnLoaded unpacks them,
 * while the flat fields of older data are rebuilt as a record in SetData or OnLoaded. Describe
 * follows the same choices as Check, in words.
 */
#include "framework/values/variables/variable_check.h"

#include "engine/storage/input_limits.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/value_templates.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/value_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/vector3_value.h"

namespace QarnFramework {
namespace {

/// The flat number and distance checks of older data, which loading turns into a check of today's form.
template <class Check>
void FlatCheckMeanings(ClassBuilder& builder) {
    using Self = Check;
    // Both CheckVariableBase and CheckGameVariable pass themselves in as `Check`, so each needs
    // fields of these six names, and the wording has to fit the two.
    QARN_MEANS(floatCheck,
               "Older data's comparison of a number variable with `floatValue` (and `floatValue2` for a range); "
               "read once as the data loads and then cleared.");
    QARN_MEANS(floatValue, "Older data's number that `floatCheck` compares the variable with.");
    QARN_MEANS(floatValue2, "Older data's upper end of a `floatCheck` range.");
    QARN_MEANS(vector3Check,
               "Older data's comparison of a position variable's distance from `vector3Value` with "
               "`vector3Distance` (and `vector3Distance2` for a range); read once as the data loads and then "
               "cleared.");
    QARN_MEANS(vector3Distance, "Older data's distance that `vector3Check` compares with.");
    QARN_MEANS(vector3Distance2, "Older data's upper end of a `vector3Check` range.");
}

}  // namespace

QARN_CLASS(CheckVariableBase, BaseData) {
    // The flat fields stay listed although OnLoaded empties them: older data reaches them by these
    // names, and a field dropped here would take the comparison it held with it.
    QARN_STORED(isValid, type, stringValue, check, serialize_check, vector3Value, floatCheck, floatValue, floatValue2,
                vector3Check, vector3Distance, vector3Distance2);
    QARN_MEANS(isValid, "Off, the check holds when the variable fails the test, and fails when it passes.");
    QARN_MEANS(type,
               "What the variable is tested as: a text equal to `stringValue`, a bool that is on, a number compared "
               "by `check`, or a position whose distance from `vector3Value` is compared by `check`.");
    QARN_MEANS(stringValue, "With the String `type`, the text the variable must be.");
    QARN_MEANS(check,
               "With the Float and Vector3 `type`s, how the number or the distance is compared; its values are worked "
               "out for the leader of the player's group. With none, the number or distance must be 0.");
    QARN_MEANS(serialize_check,
               "`check` as a data file, written when the record is stored inside a scene object; when present as it "
               "loads, it is read into `check`.");
    QARN_MEANS(vector3Value, "With the Vector3 `type`, the position the variable's distance is measured from.");
    FlatCheckMeanings<Self>(builder);
}

QARN_CLASS(SimpleCheckGameVariable, CheckVariableBase) {
    QARN_STORED(key);
    QARN_MEANS(key, "The name of the variable checked, as a text worked out when the check is made.");
}

QARN_CLASS(CheckGameVariable, BaseData) {
    QARN_STORED(conditionType, key, variable, serialize_variable, condition);
    QARN_STORED_WITH(templateID, Id(QarnDataType::VariableConditionTemplate));
    // These names match the ones CheckVariableBase stores, which is what lets SetData hand the
    // entry's whole data on to `variable`.
    QARN_STORED(isValid, type, stringValue, floatCheck, floatValue, floatValue2, vector3Check, vector3Distance,
                vector3Distance2, vector3Value);
    QARN_MEANS(conditionType,
               "How the variables are tested: the one variable `key` by `variable`, a whole set of conditions in "
               "`condition`, or the variable condition template `templateID`.");
    QARN_MEANS(key, "With the Variable `conditionType`, the name of the variable tested, worked out as it is tested.");
    QARN_MEANS(variable, "With the Variable `conditionType`, what the variable `key` must be.");
    QARN_MEANS(serialize_variable,
               "`variable` as a data file, written when the record is stored; when present as it loads, it is read "
               "into `variable`.");
    QARN_MEANS(condition, "With the Conditions `conditionType`, the conditions the variables must meet.");
    QARN_MEANS(templateID,
               "With the Template `conditionType`, the variable condition template the variables must meet.");
    QARN_MEANS(isValid,
               "Older data's flat form of `variable`'s `isValid`: with a `type` set, read into `variable` as the data "
               "loads and then cleared.");
    QARN_MEANS(type,
               "Older data's flat form of `variable`'s `type`; None in today's data. Any other kind makes the flat "
               "keys the `variable` as the data loads.");
    QARN_MEANS(stringValue, "Older data's text for `variable`, with the String `type`.");
    QARN_MEANS(vector3Value, "Older data's position for `variable`, with the Vector3 `type`.");
    FlatCheckMeanings<Self>(builder);
}

namespace {

// The two kinds whose outcome rests on `check`. For a String or Bool test OnBeforeStore leaves
// `check` unpacked.
bool UsesCheck(GameVariableType type) {
    return type == GameVariableType::Float || type == GameVariableType::Vector3;
}

template <class T>
void SetRecord(Ref<DataObject> data, std::string_view key, Ref<T> record) {
    // A record that is not set leaves its key out, so the reader finds no entry at all rather than
    // an empty one.
    if (record) {
        data->Set(key, record->GetData());
    }
}

std::string ResolvedKey(Ref<StringValue> key) {
    // An entry without a key tests the empty name, which the setters of VariableHandler refuse to
    // fill.
    return key ? key->GetValue() : std::string();
}

// A template that names itself, directly or through others, would recurse without end: templates go no deeper than
// the setting `templateDepth`, which no designed nesting comes near.
int variableTemplateDepth = 0;
/// A template went too deep in the check under way: every template after it in the check fails at once, without
/// another error, so that a template that names itself in two places costs what one that names itself once does.
bool variableTooDeep = false;

// Counts one level of template nesting for as long as it lives, so each way out of CheckTemplate
// takes the level back. Copying is barred because a copy would count down once more than was
// counted up.
class VariableTemplateDepth {
public:
    VariableTemplateDepth() { ++variableTemplateDepth; }
    ~VariableTemplateDepth() { --variableTemplateDepth; }
    VariableTemplateDepth(const VariableTemplateDepth&) = delete;
    VariableTemplateDepth& operator=(const VariableTemplateDepth&) = delete;
};

// Looks the template up and runs its condition, which may come back here through a nested Template
// entry. Fails for an unknown template, for one nested too deep, and for those met later in a
// check that went too deep.
bool CheckTemplate(int templateID, Ref<VariableHandler> handler) {
    // A count of 0 means that no template is being checked, so this is the start of a new check
    // and a flag left by an earlier one is dropped. Further in, the flag is kept and ends the
    // remaining templates at once.
    variableTooDeep = variableTooDeep && variableTemplateDepth > 0;
    if (variableTooDeep) {
        return false;
    }
    // Fetched ahead of the depth test because the error below gives the template's name.
    auto entry = Qarn::VariableConditionTemplates()->Get(templateID);
    // The count holds the templates already entered. With a limit of 3, templates run at counts 0,
    // 1 and 2; a fourth meets 3 and fails.
    if (const int deepest = Engine::DepthInForce(Engine::Depth::Template); variableTemplateDepth >= deepest) {
        variableTooDeep = true;
        LogError("Variable condition template " + ToString(templateID) + " (" + (entry ? entry->name : "") +
                 ") is nested more than " + ToString(deepest) + " deep (templateDepth); it refers to itself.");
        return false;
    }
    // Made after the limit test, so a refused template adds no level; it must live through the
    // Check below, where the nesting happens.
    VariableTemplateDepth depth;
    return entry && entry->Check(handler);
}

}  // namespace

Ref<Combatant> CheckVariableBase::PlayerLeader() {
    auto game = Qarn::Game();
    auto group = game ? game->ActiveGroup() : Ref<Group>();
    return group ? group->Leader() : Ref<Combatant>();
}

void CheckVariableBase::SetData(Ref<DataObject> data) {
    // The stored fields come first, since UpgradeFlatCheck decides by the `type` they set.
    BaseData::SetData(data);
    UpgradeFlatCheck(data);
}

void CheckVariableBase::UpgradeFlatCheck(Ref<DataObject> data) {
    // Without a stored comparison kind for the current `type`, `check` stays as it was read. With
    // one, a new ValueCheck replaces it.
    if (type == GameVariableType::Float && data->Contains<int>("floatCheck")) {
        check = Make<ValueCheck>();
        check->UpgradeFloatValue(data, "floatCheck", "floatValue", "floatValue2");
    } else if (type == GameVariableType::Vector3 && data->Contains<int>("vector3Check")) {
        check = Make<ValueCheck>();
        // The distance is found in two forms, a plain float or a record. Data built by OnLoaded or
        // FlatData holds records and so takes the second way.
        if (data->Contains<float>("vector3Distance")) {
            check->UpgradeFloat(data, "vector3Check", "vector3Distance", "vector3Distance2");
        } else {
            check->UpgradeFloatValue(data, "vector3Check", "vector3Distance", "vector3Distance2");
        }
    }
}

void CheckVariableBase::OnBeforeStore() {
    // A `check` left over on a String or Bool test has no say in the outcome and is not packed.
    if (UsesCheck(type) && check) {
        serialize_check = check->GetData()->GetDataFile("check");
    }
}

void CheckVariableBase::OnLoaded() {
    // The packed form wins over the flat fields: the early return keeps leftovers of older data
    // from replacing the check just read. The file is dropped afterwards, so a second call does
    // not read it again over later changes.
    if (serialize_check) {
        check = Make<ValueCheck>();
        check->SetData(serialize_check->ToDataObject());
        serialize_check = {};
        return;
    }
    // A flat comparison counts as present when it is not None and fits `type`; a `vector3Check` on
    // a Float test is ignored.
    const bool flatFloat = type == GameVariableType::Float && floatCheck != VariableValueCheck::None;
    const bool flatVector = type == GameVariableType::Vector3 && vector3Check != VariableValueCheck::None;
    if (flatFloat || flatVector) {
        // The fields were filled directly here, without SetData, so they are put back into a data
        // object for UpgradeFlatCheck to read by name. That way both routes share one conversion.
        auto flat = Make<DataObject>();
        if (flatFloat) {
            flat->Set("floatCheck", floatCheck);
            SetRecord(flat, "floatValue", floatValue);
            SetRecord(flat, "floatValue2", floatValue2);
        } else {
            flat->Set("vector3Check", vector3Check);
            SetRecord(flat, "vector3Distance", vector3Distance);
            SetRecord(flat, "vector3Distance2", vector3Distance2);
        }
        UpgradeFlatCheck(flat);
        // With both comparisons back at None the condition above is false from now on, so another
        // load leaves the new `check` alone.
        ResetFlatFields();
    }
}

void CheckVariableBase::ResetFlatFields() {
    floatCheck = VariableValueCheck::None;
    vector3Check = VariableValueCheck::None;
    floatValue = floatValue2 = vector3Distance = vector3Distance2 = {};
}

// Works out the operands anew at each call, as the leader or the values behind them may have
// changed. Check and Describe both use it, so the trace speaks of the same kind of bounds as the
// test.
CheckVariableBase::Bounds CheckVariableBase::ResolveBounds() {
    // Without a `check` a default one stands in, which saves the callers a case of their own; an
    // operand that is not set counts as 0.
    auto used = check ? check : Make<ValueCheck>();
    auto leader = PlayerLeader();
    // The leader is passed for both parties of the formula, and is null when there is no game or
    // no active group.
    return {used->type, used->value ? used->value->GetValue(leader, leader) : 0.0f,
            used->value2 ? used->value2->GetValue(leader, leader) : 0.0f};
}

bool CheckVariableBase::Check(const std::string& key, Ref<VariableHandler> handler) {
    // Without a store the test fails even when `isValid` is off: the negation below is not
    // reached.
    if (!handler) {
        return false;
    }
    // Stays empty for a `type` outside the four cases, which keeps "no test was made" apart from
    // "the test failed".
    std::optional<bool> holds;
    switch (type) {
        case GameVariableType::String:
            // An unset text equals nothing, not even an empty `stringValue`. With `isValid` off, a
            // variable that was never set therefore passes.
            holds = handler->Check(key, stringValue ? stringValue->GetValue() : std::string());
            break;
        case GameVariableType::Bool:
            holds = handler->Check(key, true);
            break;
        case GameVariableType::Float:
        case GameVariableType::Vector3: {
            const auto [compare, a, b] = ResolveBounds();
            if (type == GameVariableType::Float) {
                // An unset number is read as 0 and compared like any other, unlike an unset text.
                holds = handler->CheckFloat(key, a, b, compare);
            } else {
                // Without a `vector3Value` the distance is measured from a default Vector3, the
                // same value an unset variable gives.
                const Vector3 from = vector3Value ? vector3Value->GetValue() : Vector3();
                holds = handler->CheckVector3(key, from, a, b, compare);
            }
            break;
        }
    }
    // Comparing with `isValid` does the negation: a test that fails (false) with `isValid` off
    // (false) makes the entry hold. An empty result fails either way.
    return holds && *holds == isValid;
}

namespace {

std::string HeldText(std::string_view kind, const std::string& key, bool isSet, const std::string& value) {
    // The caller builds the value's text even for an unset variable; it is left out here, so the
    // default the store returned does not pass for a held value.
    return std::string(kind) + " \"" + key + "\"" + (isSet ? " is " + value : std::string(" is not set"));
}

std::string VectorText(const Vector3& value) {
    return "(" + ToString(value.x) + ", " + ToString(value.y) + ", " + ToString(value.z) + ")";
}

}  // namespace

// Reads the store directly and so needs one; VariableCondition::Failure returns before this when
// it has none.
std::string CheckVariableBase::Describe(const std::string& key, Ref<VariableHandler> handler) {
    const std::string is = isValid ? " is " : " is not ";
    const std::string quoted = "\"" + key + "\"";
    switch (type) {
        case GameVariableType::String: {
            const std::string wanted = stringValue ? stringValue->GetValue() : std::string();
            return " asks that the string " + quoted + is + "\"" + wanted + "\", and the " +
                   HeldText("string", key, handler->ContainsString(key), "\"" + handler->GetString(key) + "\"");
        }
        case GameVariableType::Bool:
            return " asks that the bool " + quoted + is + "true, and the " +
                   HeldText("bool", key, handler->ContainsBool(key), ToString(handler->GetBool(key)));
        case GameVariableType::Float:
        case GameVariableType::Vector3: {
            const auto [compare, a, b] = ResolveBounds();
            // The second operand has a meaning just for the two range comparisons, so the text
            // leaves it out for the others.
            const bool range = compare == ValueCheckType::RangeInclusive || compare == ValueCheckType::RangeExclusive;
            const std::string asked = EnumName(compare) + " " + ToString(a) + (range ? " to " + ToString(b) : "");
            if (type == GameVariableType::Float) {
                return " asks that the number " + quoted + (isValid ? " passes " : " fails ") + asked + ", and the " +
                       HeldText("number", key, handler->ContainsFloat(key), ToString(handler->GetFloat(key)));
            }
            const Vector3 from = vector3Value ? vector3Value->GetValue() : Vector3();
            return " asks that the distance of the Vector3 " + quoted + " from " + VectorText(from) +
                   (isValid ? " passes " : " fails ") + asked + ", and the " +
                   HeldText("Vector3", key, handler->ContainsVector3(key), VectorText(handler->GetVector3(key)));
        }
    }
    // Reached by a `type` outside the four cases, for which Check fails as well.
    return " tests a variable of no type";
}

std::string CheckVariableBase::GetInfoText() {
    return std::string(isValid ? "is" : "is not") + " (" + EnumName(type) + ") ";
}

bool SimpleCheckGameVariable::Check(Ref<VariableHandler> handler) {
    return CheckVariableBase::Check(ResolvedKey(key), handler);
}

void CheckGameVariable::SetData(Ref<DataObject> data) {
    // Read first, because the test below depends on the `conditionType` and `type` found in the
    // data.
    BaseData::SetData(data);
    // Older entries held their check flat, in the entry itself. Today's entries store the flat fields too, with no
    // type, and reading them as the check would turn every stored check into one of no type.
    if (conditionType == GameVariableCheckType::Variable && data->Contains<bool>("isValid") && type != FlatType::None) {
        // The whole entry is handed over: `variable` picks out the names it shares with the flat
        // form and turns the flat comparison into its own `check`.
        variable->SetData(data);
    }
}

void CheckGameVariable::OnBeforeStore() {
    // While a flat `type` is still set, `variable` is not packed. The flat fields are stored
    // instead and OnLoaded converts them the next time.
    if (conditionType == GameVariableCheckType::Variable && type == FlatType::None && variable) {
        serialize_variable = variable->GetData()->GetDataFile("variable");
    }
}

void CheckGameVariable::OnLoaded() {
    // A packed `variable` has precedence over flat fields. Going through SetData also lets a flat
    // comparison inside the packed data be upgraded.
    if (serialize_variable) {
        variable = Make<CheckVariableBase>();
        variable->SetData(serialize_variable->ToDataObject());
        serialize_variable = {};
    } else if (conditionType == GameVariableCheckType::Variable && type != FlatType::None) {
        // A new record replaces the default `variable`, so nothing set on the old one mixes with
        // the flat form.
        variable = Make<CheckVariableBase>();
        variable->SetData(FlatData());
        ResetFlatFields();
    }
}

// Rebuilds the data an older entry would have held, with just the fields its kind uses. A Bool
// needs no more than `isValid` and `type`.
Ref<DataObject> CheckGameVariable::FlatData() {
    auto data = Make<DataObject>();
    data->Set("isValid", isValid);
    // Written as a FlatType but read by CheckVariableBase as a GameVariableType, so the two enums
    // have to agree on the four kinds they share.
    data->Set("type", type);
    if (type == FlatType::String) {
        SetRecord(data, "stringValue", stringValue);
    } else if (type == FlatType::Float) {
        data->Set("floatCheck", floatCheck);
        SetRecord(data, "floatValue", floatValue);
        SetRecord(data, "floatValue2", floatValue2);
    } else if (type == FlatType::Vector3) {
        data->Set("vector3Check", vector3Check);
        SetRecord(data, "vector3Distance", vector3Distance);
        SetRecord(data, "vector3Value", vector3Value);
        SetRecord(data, "vector3Distance2", vector3Distance2);
    }
    return data;
}

void CheckGameVariable::ResetFlatFields() {
    // None is what marks an entry as converted: SetData, OnBeforeStore and OnLoaded all tell the
    // two forms apart by it.
    type = FlatType::None;
    floatCheck = vector3Check = VariableValueCheck::None;
    stringValue = {};
    floatValue = floatValue2 = vector3Distance = vector3Distance2 = {};
    vector3Value = {};
}

// Follows Check case by case and is meant for an entry that has failed: the nested and template
// texts say "fails" without testing again.
std::string CheckGameVariable::Describe(Ref<VariableHandler> handler) {
    switch (conditionType) {
        case GameVariableCheckType::Variable:
            return variable ? variable->Describe(ResolvedKey(key), handler) : " has no test";
        case GameVariableCheckType::Conditions:
            return " (a nested condition) fails";
        case GameVariableCheckType::Template: {
            auto entry = Qarn::VariableConditionTemplates()->Get(templateID);
            return " (template " + ToString(templateID) + " \"" + (entry ? entry->name : std::string()) + "\") fails";
        }
    }
    return {};
}

bool CheckGameVariable::Check(Ref<VariableHandler> handler) {
    switch (conditionType) {
        case GameVariableCheckType::Variable:
            // `variable` has no key of its own, so it is worked out here at each check. An entry
            // lacking its `variable` or `condition` fails; `isValid` negates the single test
            // alone, not the nested or template outcome.
            return variable && variable->Check(ResolvedKey(key), handler);
        case GameVariableCheckType::Conditions:
            return condition && condition->CheckVariables(handler);
        case GameVariableCheckType::Template:
            return CheckTemplate(templateID, handler);
    }
    return false;
}

}  // namespace QarnFramework
