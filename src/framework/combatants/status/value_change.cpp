/*
 * Works out how much one status value shifts, applies that to a target and gives the user an
 * absorbed share. ChangeValue runs the whole course: block roll, GetChange for the amount, Apply
 * to write it, the reaction to damage, then AbsorbInto. The amount starts in BaseAmount, may
 * become a percent in InPercent and is modified in GetModifiedChange. Its sign is read together
 * with the operator, so subtracting 20 carries the amount 20, not -20. Previews share the last two
 * steps but never reach Apply. ChangeValue does not call CheckRequirements, so that is left to its
 * callers.
 */
#include "framework/combatants/status/value_change.h"

#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_attribute_change.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(ValueChange, BaseData) {
    // Ids are listed apart from the plain fields because each names the kind of data it points
    // into: status values for the first two, formulas for the other three.
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(valID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(minFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxFormulaID, Id(QarnDataType::Formula));
    QARN_STORED(ignoreBarrier, ignoreStatusChangeModifier, exceedUseCost, showFlyingText, showConsole, simpleOperator,
                valueOrigin, value, initialValue, useMinValue, minValue, useMaxValue, maxValue, formulaMinMaxDisplay,
                minInitialValue, maxInitialValue, randomMin, randomMax, efficiency, changeIn, rounding, cancelCasts,
                blockable, ignoreDefend, useAbsorbEffect, absorb, absorbSettings, useAttributeChanges, attributeChanges,
                requirementType);
    QARN_STORED(requirement);
    QARN_MEANS(statusID, "The status value changed.");
    QARN_MEANS(ignoreBarrier, "The change passes through barriers that would take it first.");
    QARN_MEANS(ignoreStatusChangeModifier, "The change is not raised or lowered by the target's change modifiers.");
    QARN_MEANS(exceedUseCost, "As a use cost, the use is allowed also when the user has too little of the value.");
    QARN_MEANS(showFlyingText, "The change shows a flying text.");
    QARN_MEANS(showConsole, "The change is written into the console.");
    QARN_MEANS(simpleOperator, "Whether the amount is added, taken off, or set outright.");
    QARN_MEANS(valueOrigin,
               "Where the amount comes from: `value`, the target's status value `valID`, the formula `formulaID`, or a "
               "random number.");
    QARN_MEANS(value, "The amount, with the value `valueOrigin`.");
    QARN_MEANS(valID, "The target's status value that gives the amount, with that `valueOrigin`.");
    QARN_MEANS(formulaID, "The formula that gives the amount, worked out for the user and the target.");
    QARN_MEANS(initialValue, "The value `formulaID` starts from.");
    QARN_MEANS(useMinValue, "The formula's result is raised to at least `minValue`.");
    QARN_MEANS(minValue, "The least amount, with `useMinValue`.");
    QARN_MEANS(useMaxValue, "The formula's result is lowered to at most `maxValue`.");
    QARN_MEANS(maxValue, "The greatest amount, with `useMaxValue`.");
    QARN_MEANS(formulaMinMaxDisplay,
               "Previews show a range worked out by `minFormulaID` and `maxFormulaID` in place of one amount.");
    QARN_MEANS(minFormulaID, "The formula of the low end of the previewed range.");
    QARN_MEANS(minInitialValue, "The value `minFormulaID` starts from.");
    QARN_MEANS(maxFormulaID, "The formula of the high end of the previewed range.");
    QARN_MEANS(maxInitialValue, "The value `maxFormulaID` starts from.");
    QARN_MEANS(randomMin, "The lowest random amount.");
    QARN_MEANS(randomMax, "One above the highest random amount.");
    QARN_MEANS(efficiency, "A factor on the amount.");
    QARN_MEANS(changeIn, "Whether the amount is itself or a percent of the value's maximum.");
    QARN_MEANS(rounding, "How the changed amount is rounded.");
    QARN_MEANS(cancelCasts, "The change cancels the target's cast.");
    QARN_MEANS(blockable, "The target may block the change by its chance to block.");
    QARN_MEANS(ignoreDefend, "A defending target takes a lowering change in full.");
    QARN_MEANS(useAbsorbEffect, "The user absorbs a part of the change by its status effects' absorb conditions.");
    QARN_MEANS(absorb, "The user absorbs a part of the change by `absorbSettings`.");
    QARN_MEANS(absorbSettings, "How much the user absorbs and into which value, with `absorb`.");
    QARN_MEANS(useAttributeChanges, "A lowering change is raised or lowered by attributes, by `attributeChanges`.");
    QARN_MEANS(attributeChanges, "The attributes that change the amount, with `useAttributeChanges`.");
    QARN_MEANS(requirementType, "Who must meet `requirement` for the change: nobody, the user, or the target.");
    QARN_MEANS(requirement, "What must be met, with `requirementType`.");
}

QARN_CLASS(AbsorbStatusValue, BaseData) {
    QARN_STORED_WITH(otherStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED(onlyPositive, percent, toOther);
    QARN_MEANS(onlyPositive, "Only changes above 0 are absorbed.");
    QARN_MEANS(percent, "The percent of the change the user gains.");
    QARN_MEANS(toOther, "The user gains it in `otherStatusID` in place of the changed value.");
    QARN_MEANS(otherStatusID, "The value that gains it, with `toOther`.");
}

// Older layouts

void ValueChange::SetData(Ref<DataObject> data) {
    // The base call has to come first: the tests below read `useAbsorbEffect` and `absorb`, and a
    // value found under an old key replaces what was loaded here.
    BaseData::SetData(data);
    if (data->Find<bool>("useEffectAttributes")) {
        useAttributeChanges = true;
        attributeChanges = Make<StatusValueAttributeChange>();
        // The old layout keeps these settings side by side with the change's own fields, so the
        // nested object is filled from the same `data` and not from a child of it.
        attributeChanges->SetData(data);
    }
    data->Get("showNotification", showFlyingText);
    // Only a change that absorbs by its own settings needs the object; with `useAbsorbEffect` on,
    // AbsorbInto never looks at `absorbSettings`.
    if (!useAbsorbEffect && absorb && data->Find<bool>("absorbPositive")) {
        absorbSettings = Make<AbsorbStatusValue>();
        absorbSettings->SetData(data);
    }
}

void AbsorbStatusValue::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // These strings are keys in stored records, so their spelling has to stay as it is. When
    // ValueChange::SetData calls this for an old record, `data` is the change's own record.
    data->Get("absorbPositive", onlyPositive);
    data->Get("absorbePercent", percent);
}

// Requirements and blocks

bool ValueChange::CheckRequirements(Ref<Combatant> user, Ref<Combatant> target) {
    // With None, `requirement` is not touched and may be null. With User or Target it has to be
    // set, and only that one combatant is checked.
    switch (requirementType) {
        case RequirementTargetType::None:
            return true;
        case RequirementTargetType::User:
            return requirement->Check(user);
        case RequirementTargetType::Target:
            return requirement->Check(target);
    }
    return true;
}

bool ValueChange::RollBlock(Ref<Combatant> user, Ref<Combatant> target, Ref<ActionResults> results,
                            Ref<DamageType> damageType) {
    // Each call rolls anew, so one change should ask only once; a second call could count a second
    // block.
    if (!Qarn::GameSettings()->CheckRandom(target->Status()->GetBlockChance(user))) {
        return false;
    }
    // Both `results` and `damageType` may be null: the outcome of the roll is returned all the
    // same, with just the tally or the animation left out.
    if (!results.IsNull()) {
        results->block += 1;
    }
    if (!damageType.IsNull() && damageType->useBlock) {
        target->Animations()->Play(damageType->blockAnimationTypeID);
    }
    return true;
}

// Applying

int ValueChange::ChangeValue(Ref<Combatant> user, Ref<Combatant> target, Ref<WorldObject> flyingTextTargetObject,
                             float damageFactor, float damageMultiplier, Ref<IStatusValueChangeSource> changeSource,
                             Ref<ActionResults> results, bool isCritical, Ref<DamageType> damageType,
                             Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto statusValue = target->Status()->Get(statusID);
    // `blockable` is tested first, so an unblockable change makes no roll. A block ends everything
    // here: no hit is counted, nothing is written, no cast is cancelled and the user absorbs
    // nothing.
    if (blockable && RollBlock(user, target, results, damageType)) {
        if (showFlyingText) {
            statusValue->Setting()->ShowBlockFlyingText(target, flyingTextTargetObject);
        }
        // A change whose amount works out to 0 returns the same number, so the return value alone
        // does not tell a block from it.
        return 0;
    }
    if (!results.IsNull()) {
        (isCritical ? results->critical : results->hit) += 1;
    }
    auto source =
        Make<StatusValueChangeSource>(changeSource, user, flyingTextTargetObject, localVariables, selectedData);
    const int amount =
        GetChange(user, target, damageFactor, damageMultiplier, localVariables, selectedData, source, true);
    // Has to be read before Apply, since the damage test below compares it with the value
    // afterwards.
    const int old = statusValue->RealValue();
    Apply(statusValue, target, amount, isCritical, source);
    // Apply turns off the death and level-up checks when it adds, so the target is marked for its
    // bounds check here, once the new value is written.
    target->Status()->MarkStatusBoundsCheck();
    // Damage is judged by how the value really moved, not by `amount`. From 50, a new value of 49
    // passes (49 <= 49) and 50 does not, so a change that left the value where it was starts no
    // reaction.
    if (statusValue->IsConsumable() && statusValue->Setting()->animateDamage &&
        statusValue->RealValue() <= SaturatingSubtract(old, 1)) {
        Damaged(user, target, isCritical, damageType);
    }
    // Does not depend on damage: an unblocked change cancels the cast even if its amount was 0 or
    // it raised the value.
    if (cancelCasts) {
        target->Actions()->CancelCast();
    }
    AbsorbInto(user, target, amount, isCritical, changeSource, localVariables, selectedData);
    return amount;
}

// Turns amount and operator into a write on the target. The base value moves along with the
// current one only where IsNormal holds; other status values get just the current one changed.
void ValueChange::Apply(Ref<StatusValue> statusValue, Ref<Combatant> target, int amount, bool isCritical,
                        Ref<StatusValueChangeSource> source) {
    // The signed shift, which the effects judge. Setting 30 on a value of 50 gives 30 - 50 = -20,
    // and subtracting 20 gives -20 as well. For a set it must be worked out before the write,
    // which itself takes `amount`.
    const int change = IsSet() ? SaturatingSubtract(amount, statusValue->RealValue()) : IsSub() ? -amount : amount;
    // A change that the target's effects forbid leaves the base value alone too.
    const bool allowed = target->Status()->Effects()->CanChangeStatusValue(statusID, change);
    if (IsSet()) {
        if (statusValue->IsNormal() && allowed) {
            statusValue->SetBaseValueAccess(amount);
        }
        // `allowed` holds back only the base value here; this call is made either way, and so is
        // AddValueAccess below.
        statusValue->SetValueAccess(amount, isCritical, ignoreBarrier, showFlyingText, showConsole, source);
        return;
    }
    if (statusValue->IsNormal() && allowed) {
        statusValue->AddBaseValueAccess(change);
    }
    statusValue->AddValueAccess(change, isCritical, /*checkDeath=*/false, /*checkLevelUp=*/false, ignoreBarrier,
                                showFlyingText, showConsole, source);
}

// The target's reaction to a real loss. The aggression check and the record of the attacker happen
// for every damage type and also without one; only the animation needs it.
void ValueChange::Damaged(Ref<Combatant> user, Ref<Combatant> target, bool isCritical, Ref<DamageType> damageType) {
    auto access = Qarn::Access()->Combatant();
    access->CheckAggressive(target, AggressionType::OnDamage, user);
    access->SetAttackedBy(target, user, true);
    if (damageType.IsNull()) {
        return;
    }
    // A critical hit without a critical animation of its own falls back to the ordinary one, if
    // `useDamage` is on. At most one of the two plays.
    if (isCritical && damageType->useCriticalDamage) {
        target->Animations()->Play(damageType->criticalDamageAnimationTypeID);
    } else if (damageType->useDamage) {
        target->Animations()->Play(damageType->damageAnimationTypeID);
    }
}

// Picks at most one absorb setting and gives the user its share. The share is taken from the
// calculated `amount`, not from how far the target's value in fact moved.
void ValueChange::AbsorbInto(Ref<Combatant> user, Ref<Combatant> target, int amount, bool isCritical,
                             Ref<IStatusValueChangeSource> changeSource, Ref<VariableHandler> localVariables,
                             Ref<SelectedDataHandler> selectedData) {
    Ref<AbsorbStatusValue> settings;
    // The effects take precedence: with `useAbsorbEffect` on, `absorbSettings` is no fallback,
    // even when GetAbsorb gives none.
    if (useAbsorbEffect) {
        settings = user->Status()->Effects()->GetAbsorb(statusID, amount);
    } else if (absorb && !absorbSettings.IsNull() && absorbSettings->CanAbsorb(amount)) {
        settings = absorbSettings;
    }
    if (settings.IsNull() || settings->percent == 0.0f) {
        return;
    }
    // The roles turn round for the absorbed part: the target now stands as the combatant behind
    // the change, and no object is given for the flying text.
    auto source = Make<StatusValueChangeSource>(changeSource, target, Ref<WorldObject>(), localVariables, selectedData);
    settings->Absorb(user, statusID, amount, isCritical, ignoreBarrier, showFlyingText, showConsole, source);
}

// The amount

int ValueChange::GetChange(Ref<Combatant> user, Ref<Combatant> target, float damageFactor, float damageMultiplier,
                           Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData,
                           Ref<StatusValueChangeSource> source, bool showImmunityNotification) {
    const float base = BaseAmount(user, target, localVariables, selectedData);
    return ToInt(GetModifiedChange(InPercent(base, target), user, target, damageFactor, damageMultiplier, source,
                                   showImmunityNotification));
}

float ValueChange::BaseAmount(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData) {
    switch (valueOrigin) {
        case ValueOrigin::Value:
            return static_cast<float>(value);
        case ValueOrigin::Status:
            // Read from the target, not the user, and `valID` may differ from the `statusID` being
            // changed.
            return static_cast<float>(target->Status()->Get(valID)->GetValue());
        case ValueOrigin::Formula: {
            const float result = Formula(formulaID, initialValue, user, target, localVariables, selectedData);
            // The limits hold the bare formula result, ahead of percent, modifiers and damage
            // factors, so the final amount can still leave them. With a minimum of 5, a result of
            // 3 becomes 5, and a damage factor of 3 then makes it 15.
            if (useMinValue && result < minValue) {
                return minValue;
            }
            return useMaxValue && result > maxValue ? maxValue : result;
        }
        case ValueOrigin::Random:
            // Each call draws a new number, so an amount that is used more than once has to be
            // kept, as ChangeValue does. The ends 1 and 7 give whole numbers from 1 to 6.
            return static_cast<float>(EngineWrapper::Range(randomMin, randomMax));
    }
    return 0.0f;
}

float ValueChange::Formula(int id, float start, Ref<Combatant> user, Ref<Combatant> target,
                           Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    return Qarn::Formulas()->Get(id)->Calculate(FormulaCall(start, user, target, localVariables, selectedData));
}

float ValueChange::InPercent(float amount, Ref<Combatant> target) {
    if (changeIn != ValueSetter::Percent) {
        return amount;
    }
    // The percent is taken of the target's maximum of the changed value, not of its current value:
    // 25 with a maximum of 80 gives 25 / 100 * 80 = 20. The result becomes a whole number already
    // here, ahead of the modifiers and of `rounding`.
    const float maximum = static_cast<float>(target->Status()->Get(statusID)->GetMaxValue());
    return static_cast<float>(ToInt(amount / 100.0f * maximum));
}

// The steps build on each other, so their order matters. Subtracting 40 with a negative change
// modifier of 150 gives 60, a defend rate of 50 makes that 30, and an efficiency of 1 with a
// damage factor of 2 and a multiplier of 1 ends at 60.
float ValueChange::GetModifiedChange(float change, Ref<Combatant> user, Ref<Combatant> target, float damageFactor,
                                     float damageMultiplier, Ref<StatusValueChangeSource> source,
                                     bool showImmunityNotification) {
    // Attributes count only for consumable values. A set takes its own path whichever way it moves
    // the value, while an add or subtraction gets here only if it lowers the value.
    if (useAttributeChanges && target->Status()->Get(statusID)->IsConsumable()) {
        if (IsSet()) {
            attributeChanges->GetSetChange(change, user, target, source, showImmunityNotification);
        } else if (Lowers(change)) {
            attributeChanges->GetChange(change, user, target, source, showImmunityNotification);
        }
    }
    // A set is left out because its amount is a destination and not a distance. For the others the
    // modifier is a percent, so 100 changes nothing.
    if (!ignoreStatusChangeModifier && !IsSet()) {
        change *= ChangeModifier(change, target) / 100.0f;
    }
    // Lowers is asked afresh, as the steps above may have altered `change`. It is false for a set,
    // so defending never weakens one.
    if (!ignoreDefend && Lowers(change) && target->Battle()->Defending()) {
        change *= Qarn::BattleSettings()->defendRate->GetValue(user, target) / 100.0f;
    }
    // These factors reach a set too: setting 100 with a damage factor of 0.5 sets 50. Rounding
    // comes last, so fractions from the steps above count until here.
    return ValueHelper::GetRounded(((change * efficiency) * damageFactor) * damageMultiplier, rounding);
}

bool ValueChange::Lowers(float change) const {
    // Adding -5 and subtracting 5 both lower the value; an amount of 0 and any set do not.
    return (IsAdd() && change < 0.0f) || (IsSub() && change > 0.0f);
}

// Meant for adds and subtractions only: a set would be read as a subtraction here, and
// GetModifiedChange keeps it out.
float ValueChange::ChangeModifier(float change, Ref<Combatant> target) {
    auto status = target->Status();
    // An amount of 0 has no direction to choose a modifier by, so it gets the neutral percent.
    if (change == 0.0f) {
        return 100.0f;
    }
    // A negative subtraction raises the value, so it meets the positive modifier.
    const bool raises = IsAdd() ? change > 0.0f : change < 0.0f;
    return raises ? status->GetPositiveChangeModifier(statusID) : status->GetNegativeChangeModifier(statusID);
}

// Display ranges

bool ValueChange::HasRandomDisplay() {
    // A random origin has a range unless just one number can come up: with 3 and 4 that is always
    // 3. The saturating add keeps a `randomMin` at the largest int from overflowing.
    return (valueOrigin == ValueOrigin::Random && randomMax != SaturatingAdd(randomMin, 1)) ||
           (valueOrigin == ValueOrigin::Formula && formulaMinMaxDisplay);
}

int ValueChange::GetDisplayChangeMin(Ref<Combatant> user, Ref<Combatant> target, float damageFactor,
                                     float damageMultiplier, Ref<VariableHandler> localVariables,
                                     Ref<SelectedDataHandler> selectedData) {
    return DisplayChange(/*upper=*/false, user, target, damageFactor, damageMultiplier, localVariables, selectedData);
}

int ValueChange::GetDisplayChangeMax(Ref<Combatant> user, Ref<Combatant> target, float damageFactor,
                                     float damageMultiplier, Ref<VariableHandler> localVariables,
                                     Ref<SelectedDataHandler> selectedData) {
    return DisplayChange(/*upper=*/true, user, target, damageFactor, damageMultiplier, localVariables, selectedData);
}

// Follows the path of GetChange, but starts from one end of the range. The end is picked before
// the modifiers are applied; for fixed and status origins both ends start from the same base.
int ValueChange::DisplayChange(bool upper, Ref<Combatant> user, Ref<Combatant> target, float damageFactor,
                               float damageMultiplier, Ref<VariableHandler> localVariables,
                               Ref<SelectedDataHandler> selectedData) {
    float base = 0.0f;
    if (valueOrigin == ValueOrigin::Formula) {
        const bool ranged = formulaMinMaxDisplay;
        const int id = !ranged ? formulaID : upper ? maxFormulaID : minFormulaID;
        const float start = !ranged ? initialValue : upper ? maxInitialValue : minInitialValue;
        base = Formula(id, start, user, target, localVariables, selectedData);
    } else if (valueOrigin == ValueOrigin::Random) {
        // No number is drawn for a preview: 1 and 7 give 1 as the low end and 7 - 1 = 6 as the
        // high end.
        base = static_cast<float>(upper ? SaturatingSubtract(randomMax, 1) : randomMin);
    } else {
        base = BaseAmount(user, target, localVariables, selectedData);
    }
    // Nothing is being applied, so there is no source to name and no immunity to announce.
    return ToInt(GetModifiedChange(InPercent(base, target), user, target, damageFactor, damageMultiplier, {},
                                   /*showImmunityNotification=*/false));
}

// Absorbing

bool AbsorbStatusValue::CanAbsorb(int change) {
    // The sign tested is that of the amount, not of the target's loss: subtracting 20 arrives as
    // 20 and passes `onlyPositive`, while adding -20 arrives as -20 and does not.
    return change != 0 && (!onlyPositive || change > 0);
}

void AbsorbStatusValue::Absorb(Ref<Combatant> combatant, int statusID, int change, bool isCritical, bool ignoreBarrier,
                               bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source) {
    auto statusValue = combatant->Status()->Get(toOther ? otherStatusID : statusID);
    // Absorbing 25 percent of 20 adds 25 * 20 / 100 = 5. A negative change takes from the
    // combatant instead, and death is checked within this call, unlike in Apply.
    statusValue->AddValueAccess(ToInt(percent * static_cast<float>(change) / 100.0f), isCritical,
                                /*checkDeath=*/true, /*checkLevelUp=*/false, ignoreBarrier, showFlyingText, showConsole,
                                source);
}

}  // namespace QarnFramework
