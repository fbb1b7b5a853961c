/*
 * Works out the change one condition makes, writes it to the target's status value and keeps a
 * record of it. SetChange is the centre: it sets the timer for the next time, gets a source and a
 * whole amount, applies the amount and adds it to changeDone. ResetChange later puts changeDone
 * onto the value again. The time left is read and written through the timer, because the carrier's
 * effects part may be keeping it.
 */
#include "framework/combatants/effects/status_condition.h"

#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_records.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(StatusCondition, Managed) {
    QARN_HOLDS(setting, setAfter, parent, lastSource);
}

Ref<DataObject> StatusCondition::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("setAfter", setAfter.Get());
    data->Set("changeDone", changeDone);
    data->Set("overflow", overflow);
    data->Set("changed", changed);
    return data;
}

void StatusCondition::LoadGame(Ref<DataObject> data) {
    if (data) {
        // Goes through a local because the time may lie in a slot of the effects part, where only
        // the timer's Get and Set reach it.
        float left = setAfter.Get();
        data->Get("setAfter", left);
        setAfter.Set(left);
        // Has to be read before changed, whose fallback is worked out from it.
        data->Get("changeDone", changeDone);
        data->Get("overflow", overflow);
        // Older saves do not say whether the condition has changed its value; one that did holds some change.
        changed = data->GetOr("changed", changeDone != 0);
    }
}

bool StatusCondition::IsSetOn(StatusConditionSetOn moment) {
    return setting->setOn == moment;
}

bool StatusCondition::IsChangeStatus() {
    return setting->IsChangeStatus();
}

void StatusCondition::ArmTimer(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                               Ref<SelectedDataHandler> selectedData) {
    // Without setEvery the time is 0, which is not spent: the next time check takes it below 0 and
    // fires the condition again.
    setAfter.Set(setting->setEvery ? setting->setEvery->GetValue(user, target, localVariables, selectedData) : 0.0f);
}

int StatusCondition::GetChange(Ref<Combatant> user, Ref<Combatant> target, Ref<StatusValueChangeSource> source,
                               Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    // Without keepOverflow each change starts from 0, so the fraction left by the last one is
    // dropped.
    if (!setting->keepOverflow) {
        overflow = 0.0f;
    }
    overflow += setting->GetRawChange(user, target, source, localVariables, selectedData);
    // The whole part is returned and the rest stays for the next change: a raw change of 2.25
    // gives 2 and leaves 0.25, which is added to the next one if keepOverflow is set.
    const int whole = ToInt(overflow);
    overflow -= static_cast<float>(whole);
    return whole;
}

void StatusCondition::SetChange(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    if (setting->setOn == StatusConditionSetOn::Time) {
        if (setting->timeOnlyOnce) {
            // A time below 0 marks the condition as spent, and StatusEffect::TimeCheck passes over
            // it from then on.
            setAfter.Set(-1.0f);
        } else {
            ArmTimer(user, target, localVariables, selectedData);
        }
    }
    // Set even if the amount turns out to be 0, so that ResetChange can tell a value set to 0 from
    // one that was not set yet.
    changed = true;
    auto source = NextChangeSource(user);
    const int amount = GetChange(user, target, source, localVariables, selectedData);
    auto value = target->Status()->Get(setting->statusID);
    bool damage = false;
    switch (setting->simpleOperator) {
        case SimpleOperator::Add:
            // Death and level-up checks are turned off here; the effect's callers check the status
            // bounds once after all its conditions have run.
            value->AddValueAccess(amount, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                                  setting->ignoreBarrier, setting->showText, setting->showConsole, source);
            changeDone += amount;
            damage = amount < 0;
            break;
        case SimpleOperator::Sub:
            value->AddValueAccess(-amount, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                                  setting->ignoreBarrier, setting->showText, setting->showConsole, source);
            // Kept with its sign, so subtracting 3 twice leaves -6 and ResetChange can add it as
            // it stands.
            changeDone -= amount;
            damage = amount >= 1;
            break;
        case SimpleOperator::Set: {
            const int before = value->GetValue();
            value->SetValueAccess(amount, /*isCritical=*/false, setting->ignoreBarrier, setting->showText,
                                  setting->showConsole, source);
            // Setting replaces the record instead of adding to it: after setting 10 and then 4,
            // changeDone is 4.
            changeDone = amount;
            // The value is read back after the write, so damage depends on what it became and not
            // on the amount asked for.
            damage = value->GetValue() < before;
            break;
        }
    }
    if (damage) {
        PlayDamageAnimation(target);
    }
}

Ref<StatusValueChangeSource> StatusCondition::NextChangeSource(Ref<Combatant> user) {
    // A count of 1 means that lastSource is the sole holder. Renewing a source that something else
    // still holds would change it under that holder.
    if (lastSource.IsNull() || lastSource->ReferenceCount() != 1) {
        lastSource = Make<StatusValueChangeSource>(parent, user);
        return lastSource;
    }
    lastSource->Renew(parent, user);
    return lastSource;
}

void StatusCondition::ResetChange(Ref<Combatant> carrier, bool combined) {
    auto value = carrier->Status()->Get(setting->statusID);
    // Handles one group of values per call, combined or not, so a caller that wants both has to
    // call twice.
    if (!value->IsNormal() || value->IsCombined() != combined) {
        return;
    }
    if (setting->simpleOperator == SimpleOperator::Set) {
        // Until it has set the value once, a setting condition has nothing to restore.
        if (!changed) {
            return;
        }
        value->SetValueAccess(changeDone, /*isCritical=*/false, /*ignoreBarrier=*/false, /*showFlyingText=*/false,
                              /*showConsole=*/false, {});
    } else {
        value->AddValueAccess(changeDone, /*isCritical=*/false, /*checkDeath=*/false, /*checkLevelUp=*/false,
                              /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
    }
}

void StatusCondition::PlayDamageAnimation(Ref<Combatant> target) {
    // Both the condition's setting and the status value's own setting must ask for the animation.
    if (!setting->animateDamage || !target->Status()->Get(setting->statusID)->Setting()->animateDamage) {
        return;
    }
    auto damageType = Qarn::DamageTypes()->Get(setting->damageTypeID);
    if (damageType && damageType->useDamage && target->Animations()) {
        target->Animations()->Play(damageType->damageAnimationTypeID);
    }
}

}  // namespace QarnFramework
