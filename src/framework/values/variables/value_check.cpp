/*
 * Tests a number against one or two operands evaluated for a user and a target, and converts the
 * checks of older projects to this form. The Check overloads all lead to CheckOffset, which
 * resolves the operands, shifts them and leaves the comparison to ValueHelper. The upgrades act
 * only where the old type key holds an int; otherwise the check keeps what it has. They map that
 * number to a `ValueCheckType` and wrap the old operands in FloatValue objects.
 */
#include "framework/values/variables/value_check.h"

#include "framework/core/data/data_object.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(ValueCheck, BaseData) {
    QARN_STORED(type, value, value2);
    QARN_MEANS(type,
               "How the number tested is compared with `value`: equal, not equal, less, at most, greater, at least, "
               "approximately or not; or whether it lies between `value` and `value2`, ends included or not.");
    QARN_MEANS(value, "The number compared with, worked out for the user and target of the check.");
    QARN_MEANS(value2, "The upper end of the range, with a range `type`; not read for the other comparisons.");
}

namespace {

// A new range type has to be added here too, or the info text and the upgrades would pass over its
// upper end.
bool IsRange(ValueCheckType type) {
    return type == ValueCheckType::RangeInclusive || type == ValueCheckType::RangeExclusive;
}

Ref<FloatValue> FixedValue(float value) {
    return Make<FloatValue>(value);
}

/// Older projects stored numbers as ints or as floats.
float ReadNumber(Ref<DataObject> data, const std::string& key) {
    // The int is tried first and cast, so a stored 5 reads as 5.0; a key found as neither kind
    // gives 0.
    if (auto number = data->Find<int>(key)) {
        return static_cast<float>(*number);
    }
    return data->GetOr(key, 0.0f);
}

void MapOldType(Ref<DataObject> data, const std::string& typeName, ValueCheckType& type,
                std::initializer_list<ValueCheckType> numbering) {
    auto old = data->Find<int>(typeName);
    // The old number is an index into `numbering`: with the four entries of UpgradeOldType, 2
    // gives IsGreater, while -1 or 4 leaves `type` as it was.
    if (old && *old >= 0 && *old < static_cast<int>(numbering.size())) {
        type = numbering.begin()[*old];
    }
}

}  // namespace

// `type` keeps its default, so this checks for equality with `fixedValue` until another type is
// set.
ValueCheck::ValueCheck(float fixedValue) : value(FixedValue(fixedValue)) {}

// The one combatant stands in as both user and target when the operands are evaluated.
bool ValueCheck::Check(int checkValue, Ref<Combatant> combatant) {
    return CheckOffset(checkValue, 0, combatant, combatant);
}

bool ValueCheck::Check(float checkValue, Ref<Combatant> combatant) {
    return CheckOffset(checkValue, 0.0f, combatant, combatant);
}

bool ValueCheck::Check(int checkValue, Ref<Combatant> user, Ref<Combatant> target) {
    return CheckOffset(checkValue, 0, user, target);
}

bool ValueCheck::Check(float checkValue, Ref<Combatant> user, Ref<Combatant> target) {
    return CheckOffset(checkValue, 0.0f, user, target);
}

// The offset shifts the operands, not the number tested: an operand of 10 with offset 3 compares
// `checkValue` with 13. Operands become ints before the offset is added, so the whole comparison
// is done in ints. `value` must be set.
bool ValueCheck::CheckOffset(int checkValue, int offset, Ref<Combatant> user, Ref<Combatant> target) {
    const int checkFor = ToInt(value->GetValue(user, target)) + offset;
    // A missing upper end counts as 0 and is still shifted, so offset 3 makes it 3. It is passed
    // on for each type, but only the range comparisons look at it.
    const int checkFor2 = (value2 ? ToInt(value2->GetValue(user, target)) : 0) + offset;
    return ValueHelper::CheckValue(checkValue, checkFor, checkFor2, type);
}

// Fractions count here: an operand of 2.5 with offset 1 compares with 3.5.
bool ValueCheck::CheckOffset(float checkValue, float offset, Ref<Combatant> user, Ref<Combatant> target) {
    const float checkFor = value->GetValue(user, target) + offset;
    const float checkFor2 = (value2 ? value2->GetValue(user, target) : 0.0f) + offset;
    return ValueHelper::CheckValue(checkValue, checkFor, checkFor2, type);
}

std::string ValueCheck::GetInfoText() {
    std::string text = EnumName(type) + " " + value->GetInfoText();
    if (IsRange(type)) {
        // Shows 0 for a missing upper end because CheckOffset compares with 0 then.
        text += " ~ " + (value2 ? value2->GetInfoText() : std::string("0"));
    }
    return text;
}

// The order of the list is the stored numbering, so it must not be rearranged: 0 is IsEqual, 1
// IsLess, 2 IsGreater and 3 NotEqual.
void ValueCheck::UpgradeOldType(Ref<DataObject> data, const std::string& typeName, ValueCheckType& type) {
    MapOldType(data, typeName, type,
               {ValueCheckType::IsEqual, ValueCheckType::IsLess, ValueCheckType::IsGreater, ValueCheckType::NotEqual});
}

// Numbers 0 to 3 mean the same as in UpgradeOldType; 4 and 5 are the ranges and 6 is
// Approximately. Use the one that matches how the owner's key was numbered.
void ValueCheck::UpgradeOldTypeVariable(Ref<DataObject> data, const std::string& typeName, ValueCheckType& type) {
    MapOldType(data, typeName, type,
               {ValueCheckType::IsEqual, ValueCheckType::IsLess, ValueCheckType::IsGreater, ValueCheckType::NotEqual,
                ValueCheckType::RangeInclusive, ValueCheckType::RangeExclusive, ValueCheckType::Approximately});
}

// ReadNumber accepts ints and floats alike, so ints need no code of their own.
void ValueCheck::UpgradeInt(Ref<DataObject> data, const std::string& typeName, const std::string& valueName) {
    UpgradeFloat(data, typeName, valueName);
}

void ValueCheck::UpgradeFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName) {
    if (!data->Contains<int>(typeName)) {
        return;
    }
    // The operand is replaced even when the old type number is out of range and `type` stays
    // unchanged.
    value = FixedValue(ReadNumber(data, valueName));
    UpgradeOldType(data, typeName, type);
}

void ValueCheck::UpgradeFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                              const std::string& value2Name) {
    if (!data->Contains<int>(typeName)) {
        return;
    }
    // The type has to be mapped first, since IsRange below decides by it whether a second operand
    // is read.
    UpgradeOldTypeVariable(data, typeName, type);
    value = FixedValue(data->GetOr(valueName, 0.0f));
    if (IsRange(type)) {
        value2 = FixedValue(data->GetOr(value2Name, 0.0f));
    }
}

// Here the old operands are nested settings, not plain numbers. Each is loaded into a new
// FloatValue, which keeps its defaults when its key has no settings.
void ValueCheck::UpgradeFloatValue(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                                   const std::string& value2Name) {
    if (!data->Contains<int>(typeName)) {
        return;
    }
    UpgradeOldTypeVariable(data, typeName, type);
    value = Make<FloatValue>();
    if (auto settings = data->GetFile(valueName)) {
        value->SetData(settings);
    }
    if (IsRange(type)) {
        value2 = Make<FloatValue>();
        if (auto settings = data->GetFile(value2Name)) {
            value2->SetData(settings);
        }
    }
}

}  // namespace QarnFramework
