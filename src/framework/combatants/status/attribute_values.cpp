/*
 * Keeps a combatant's base and current values for the sub-attributes of one attribute and reports
 * changes to listeners. Start values fill the lists at construction; the single-value setters
 * clamp, write and then call `Notify`, which measures the change against `lastCurrentValue`.
 * `ResetValues` writes without reporting, so a difference stays pending until `Notify` runs for
 * that index. The two derived kinds supply start values, preview lists and the direction in which
 * a value counts as strong.
 */
#include "framework/combatants/status/attribute_values.h"

#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/attribute_selections.h"
#include "framework/combatants/status/attribute_settings.h"
#include "framework/combatants/status/attribute_traits.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(AttributeValues, Managed) {
    QARN_HOLDS(owner, setting, changedHandler, simpleChangedHandler);
}

QARN_CLASS(AttackAttribute, AttributeValues) {}

QARN_CLASS(DefenceAttribute, AttributeValues) {}

namespace {

/// The start values that the first record for an attribute gives, if any record names it.
template <class Record>
std::optional<float> RecordedStart(const List<Ref<Record>>& records, int attributeID, int index) {
    // The first match decides; a later record for the same attribute is not read. A matching
    // record without an entry at `index` gives 0 rather than `nullopt`, which ends the search
    // through the other sources.
    for (auto record : records) {
        if (record->attributeID == attributeID) {
            return record->startValue.GetOr(index, 0.0f);
        }
    }
    return std::nullopt;
}

// Asks the combatant's own records, then its current class, then the setting. With no own record,
// a class record of 80 beats a sub-attribute `startValue` of 100. The member pointer selects the
// class's list, so one template serves both kinds.
template <class Record>
float StartValueOf(Ref<Combatant> owner, const List<Ref<Record>>& ownRecords, List<Ref<Record>> Class::*classRecords,
                   Ref<BaseAttributeSetting> setting, int index) {
    if (auto own = RecordedStart(ownRecords, setting->RealID(), index)) {
        return *own;
    }
    auto current = owner->Class()->Current();
    if (!current.IsNull()) {
        if (auto fromClass = RecordedStart((*current).*classRecords, setting->RealID(), index)) {
            return *fromClass;
        }
    }
    return setting->SubAttribute(index)->startValue;
}

/// Into `minimum`..`maximum`. Bounds set the wrong way round hold every value at `minimum`, as the attribute
/// setting's `Limit` does.
float Limited(float value, float minimum, float maximum) {
    // `std::clamp` is undefined when the lower bound exceeds the upper. With minimum 50 and
    // maximum 10 the upper bound becomes 50, so the result is 50.
    return std::clamp(value, minimum, std::max(minimum, maximum));
}

}  // namespace

AttributeValues::AttributeValues(Ref<BaseAttributeSetting> setting, Ref<Combatant> owner, float factor)
    : owner(owner), setting(setting), startFactor(factor) {}

// The lists are filled here because `GetStartValue` is pure virtual in this class and a call from
// the base constructor could not reach the derived version. A start of 100 with a factor of 1.5 is
// stored as 150 in all three lists.
void AttributeValues::OnConstructed() {
    realID = setting->RealID();
    minValue = setting->minValue;
    maxValue = setting->maxValue;
    for (int index = 0; index < setting->SubAttributeCount(); ++index) {
        const float start = GetStartValue(index) * startFactor;
        baseValue.Add(start);
        currentValue.Add(start);
        lastCurrentValue.Add(start);
    }
}

float AttributeValues::GetTypeValue(int index, AttributeGetValue kind) {
    switch (kind) {
        case AttributeGetValue::CurrentValue:
            return currentValue[index];
        case AttributeGetValue::BaseValue:
            return baseValue[index];
        case AttributeGetValue::MinValue:
            return minValue;
        case AttributeGetValue::MaxValue:
            return maxValue;
        case AttributeGetValue::StartValue:
            return GetStartValue(index);
        case AttributeGetValue::PreviewValue:
            return GetPreviewValue(index);
    }
    return 0.0f;
}

float AttributeValues::GetPreviewValue(int index) {
    return GetPreviewValues()[index];
}

void AttributeValues::SetValue(int index, float value) {
    currentValue[index] = Limited(value, minValue, maxValue);
    Notify(index);
}

void AttributeValues::AddValue(int index, float value) {
    SetValue(index, currentValue[index] + value);
}

void AttributeValues::SetBaseValue(int index, float value) {
    baseValue[index] = Limited(value, minValue, maxValue);
    Notify(index);
}

void AttributeValues::AddBaseValue(int index, float value) {
    SetBaseValue(index, baseValue[index] + value);
}

void AttributeValues::Set(const List<float>& base, const List<float>& current) {
    baseValue = base;
    currentValue = current;
    // Moving the last reported values along leaves no difference pending, so a later `Notify` does
    // not announce this replacement as a change.
    lastCurrentValue = current;
    simpleChangedHandler();
}

// Leaves `lastCurrentValue` alone: base 100 with bonus 20 makes the current value 120, and if 100
// was last reported, the next `Notify` for that index reports 20. A bonus list that is too short
// counts as 0 for the rest.
void AttributeValues::ResetValues(const List<float>& bonus) {
    for (int index = 0; index < currentValue.Count(); ++index) {
        currentValue[index] = Limited(baseValue[index] + bonus.GetOr(index, 0.0f), minValue, maxValue);
    }
}

void AttributeValues::ResetValues() {
    currentValue = baseValue;
}

// Reports the signed difference since the last report and stays silent when there is none, so
// setting the same value twice fires once.
void AttributeValues::Notify(int index) {
    const float change = currentValue[index] - lastCurrentValue[index];
    if (change == 0.0f) {
        return;
    }
    changedHandler(owner, realID, index, change);
    simpleChangedHandler();
    owner->FireChanged();
    lastCurrentValue[index] = currentValue[index];
}

// Appends without clearing, so several attributes can gather into one object. The order of the
// tests matters: exactly 0 is immunity before anything else, and recovery is tested before
// strength and weakness. With the default thresholds an attack value of 50 is a strength, 150 a
// weakness, -20 a recovery and 100 nothing; for defence, 150 is the strength and 50 the weakness.
void AttributeValues::GetTraits(Ref<AttributeTraits> traits) {
    const bool highIsStrong = HighIsStrong();
    for (int index = 0; index < currentValue.Count(); ++index) {
        const float value = currentValue[index];
        const AttributeTraits::ID id{realID, index};
        const bool strong =
            highIsStrong ? value > setting->strengthDisplay : value > 0.0f && value < setting->strengthDisplay;
        const bool weak =
            highIsStrong ? value > 0.0f && value < setting->weaknessDisplay : value > setting->weaknessDisplay;
        if (value == 0.0f) {
            traits->Immunity().Add(id);
        } else if (value < setting->recoveryDisplay) {
            traits->Recovery().Add(id);
        } else if (strong) {
            traits->Strength().Add(id);
        } else if (weak) {
            traits->Weakness().Add(id);
        }
    }
}

// Save data

Ref<DataObject> AttributeValues::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("b", baseValue);
    data->Set("c", currentValue);
    data->Set("l", lastCurrentValue);
    return data;
}

void AttributeValues::LoadGame(Ref<DataObject> data) {
    // Without data the values from construction stay in place.
    if (data.IsNull()) {
        return;
    }
    data->Get("b", baseValue);
    data->Get("c", currentValue);
    data->Get("l", lastCurrentValue);
    CheckLength(setting->SubAttributeCount());
}

void AttributeValues::CheckLength(int length) {
    if (baseValue.Count() == length) {
        return;
    }
    List<float> base;
    List<float> current;
    List<float> last;
    // Keeps loaded entries by index, drops those beyond `length` and gives new ones their start
    // value. Loaded bases of 80 and 120 with a length of 3 keep both and take `GetStartValue(2)`
    // for the third.
    for (int index = 0; index < length; ++index) {
        const bool loaded = index < baseValue.Count();
        const float start = loaded ? 0.0f : GetStartValue(index);
        base.Add(loaded ? baseValue[index] : start);
        current.Add(loaded ? currentValue.GetOr(index, baseValue[index]) : start);
        last.Add(loaded ? lastCurrentValue.GetOr(index, baseValue[index]) : start);
    }
    baseValue = base;
    currentValue = current;
    lastCurrentValue = last;
}

// The two kinds

AttackAttribute::AttackAttribute(Ref<AttackAttributeSetting> setting, Ref<Combatant> owner, float factor)
    : AttributeValues(setting, owner, factor) {}

Ref<AttackAttributeSetting> AttackAttribute::BaseAttribute() {
    return As<AttackAttributeSetting>(setting);
}

List<float> AttackAttribute::GetPreviewValues() {
    auto status = owner->Status();
    // The preview's `bonus` list is returned in place of the current values, not added to them.
    return status->PreviewAvailable() ? (*status->Preview()->atkAttr)[realID]->bonus : currentValue;
}

float AttackAttribute::GetStartValue(int index) {
    return StartValueOf(owner, owner->Setting()->atkAttrStart, &Class::atkAttrStart, setting, index);
}

DefenceAttribute::DefenceAttribute(Ref<DefenceAttributeSetting> setting, Ref<Combatant> owner, float factor)
    : AttributeValues(setting, owner, factor) {}

Ref<DefenceAttributeSetting> DefenceAttribute::BaseAttribute() {
    return As<DefenceAttributeSetting>(setting);
}

List<float> DefenceAttribute::GetPreviewValues() {
    auto status = owner->Status();
    return status->PreviewAvailable() ? (*status->Preview()->defAttr)[realID]->bonus : currentValue;
}

float DefenceAttribute::GetStartValue(int index) {
    return StartValueOf(owner, owner->Setting()->defAttrStart, &Class::defAttrStart, setting, index);
}

}  // namespace QarnFramework
