/*
 * Answers what a status value would be if a change that is only being shown took place. While the
 * combatant's status has a preview, values come from its two lists, indexed by realID, which hold
 * the lowest and highest outcome; otherwise the real value is used. Limits are previewed as well,
 * because they can depend on other status values that the same change affects. AddValuePreview and
 * FinalPreviewValue write to such lists and leave the real value alone.
 */
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"

// What a status value would be after a change that is only being shown.

namespace QarnFramework {

int StatusValue::GetPreviewValue(bool display) {
    auto status = owner->Status();
    if (status->PreviewAvailable()) {
        return status->Preview()->statusValue->minValue[realID];
    }
    // Without a preview the low and the high outcome are the same number, and `display` chooses
    // between the shown and the actual value.
    return display ? displayValue : currentValue;
}

int StatusValue::GetPreviewValueMax(bool display) {
    auto status = owner->Status();
    if (status->PreviewAvailable()) {
        return status->Preview()->statusValue->maxValue[realID];
    }
    return display ? displayValue : currentValue;
}

int StatusValue::GetPreviewMinValue() {
    if (IsNormal() && setting->useOtherMinMax) {
        // The limit is another status value, so its previewed amount is used and not its present
        // one.
        return owner->Status()->Get(setting->otherMinID)->GetPreviewValue(false);
    }
    return GetMinValue();
}

int StatusValue::GetPreviewMaxValue() {
    // The limit of a consumable value is the status value maxStatusID, so a previewed gain there
    // raises this limit too.
    if (IsConsumable()) {
        return owner->Status()->Get(setting->maxStatusID)->GetPreviewValue(false);
    }
    if (IsNormal()) {
        return setting->useOtherMinMax ? owner->Status()->Get(setting->otherMaxID)->GetPreviewValue(false)
                                       : setting->maxValue;
    }
    const bool byClass = IsClassLevel() || (IsNoneLevel() && setting->expNoneClassDev);
    return byClass ? ClassLevelValue(1) : OwnerLevelValue(1);
}

float StatusValue::PercentPreview() {
    const float minimum = static_cast<float>(GetPreviewMinValue());
    const float maximum = static_cast<float>(GetPreviewMaxValue());
    // Measured from the minimum: 30 in a range of 10 to 50 is 20 / 0.4, or 50 percent.
    return (static_cast<float>(GetPreviewValue(false)) - minimum) / ((maximum - minimum) / 100.0f);
}

float StatusValue::GetCompareValuePreview(ValueSetter setter) {
    const float value = static_cast<float>(GetPreviewValue(false));
    if (setter == ValueSetter::Value) {
        return value;
    }
    // Measured from 0 rather than from the minimum, so the same 30 with a maximum of 50 is 60
    // percent here.
    return value / (static_cast<float>(GetPreviewMaxValue()) / 100.0f);
}

void StatusValue::FinalPreviewValue(float modifier) {
    auto status = owner->Status();
    if (!IsCombined() || !status->PreviewAvailable()) {
        return;
    }
    const float result = Qarn::Formulas()
                             ->Get(setting->combinedFormulaID)
                             ->CalculatePreview(FormulaCall(setting->initialValueCombined, owner, owner));
    auto& values = status->Preview()->statusValue->minValue;
    // The formula's result is made whole before the modifier is applied, so its fraction does not
    // take part in the scaling.
    values[realID] = ToInt(result);
    values[realID] = ToInt(static_cast<float>(values[realID]) * modifier);
}

void StatusValue::AddValuePreview(int add, List<int>& values, bool ignoreBarrier) {
    // An effect that forbids the change leaves the list untouched, barriers included.
    if (!owner->Status()->Effects()->CanChangeStatusValue(realID, add)) {
        return;
    }
    if (add < 0 && !ignoreBarrier && IsConsumable() && !consumingBarriers) {
        // Marks that this value's barriers are being worked through, so a nested call for the same
        // value skips them and cannot loop.
        consumingBarriers = true;
        for (auto barrier : setting->barrier) {
            barrier->ConsumePreview(owner, add, values);
        }
        consumingBarriers = false;
    }
    values[realID] = SaturatingAdd(values[realID], add);
    // Below the highest level the setting's maximum applies, so previewed experience may pass the
    // bound of the present level.
    const int maximum = BelowMaxLevel() ? setting->maxValue : GetPreviewMaxValue();
    values[realID] = Clamp(values[realID], GetPreviewMinValue(), maximum);
}

}  // namespace QarnFramework
