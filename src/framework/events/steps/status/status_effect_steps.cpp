/*
 * Changes the status effects of combatants in two ways: by casts that add, remove or toggle them,
 * and by altering the duration of effects already applied. Both steps pick their combatants from
 * the event and skip null entries. ChangeStatusEffectStep runs each of its casts on each target,
 * with a shared caster or the target itself. ChangeEffectDurationStep works on one combatant at a
 * time, first altering the matching effects and then ending those that ran out.
 */
#include "framework/events/steps/status/status_effect_steps.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeStatusEffectStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, useSeparateUser, userObject, effect);
    QARN_MEANS(usedObject, "The combatants whose status effects change.");
    QARN_MEANS(wholeGroup, "Every member of each chosen combatant's group changes too.");
    QARN_MEANS(onlyBattle, "With `wholeGroup`, only the group's battle members change.");
    QARN_MEANS(useSeparateUser,
               "The first combatant of `userObject` casts the effects; off, each combatant casts them on itself.");
    QARN_MEANS(userObject, "With `useSeparateUser`, the combatant who casts the effects.");
    QARN_MEANS(effect, "The status effects added, removed or toggled, each with its chance.");
}

QARN_CLASS(ChangeEffectDurationStep, InstantStep) {
    QARN_STORED(usedObject, all, useType);
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(effectID, Id(QarnDataType::StatusEffect));
    QARN_STORED(floatOperator, value);
    QARN_MEANS(usedObject, "The combatants whose applied status effects' durations change.");
    QARN_MEANS(all, "Every applied effect changes, not only those of `typeID` or `effectID`.");
    QARN_MEANS(useType,
               "Without `all`, the effects of the status effect type `typeID` change, in place of `effectID`.");
    QARN_MEANS(typeID, "With `useType`, the status effect type whose effects change.");
    QARN_MEANS(effectID, "Without `all` or `useType`, the status effect whose duration changes.");
    QARN_MEANS(floatOperator,
               "How `value` goes into the duration: added, set and so on; an effect whose duration runs out ends.");
    QARN_MEANS(value, "The turns or seconds that go into the duration, as the effect counts it.");
}

void ChangeStatusEffectStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ChangeEffectDurationStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ChangeStatusEffectStep::Apply(Ref<BaseEvent> event) {
    // Only the first entry counts, and it is picked once for all targets. It stays null when
    // `useSeparateUser` is off.
    auto user = useSeparateUser ? SelectedCombatants(event, userObject).GetOr(0) : nullptr;
    for (auto target : SelectedCombatants(event, usedObject, wholeGroup, onlyBattle)) {
        if (!target) {
            continue;
        }
        for (auto cast : effect) {
            // Without a user the target casts on itself, which also covers a separate user that
            // came out null. The event's variables and selected data go along with each cast.
            cast->ChangeEffect(user ? user : target, target, /*isAuto=*/false, nullptr, nullptr, event->Variables(),
                               event->SelectedData());
        }
    }
}

void ChangeEffectDurationStep::Apply(Ref<BaseEvent> event) {
    const auto combatants = SelectedCombatants(event, usedObject);
    // Leaves before `value` is evaluated, so an empty selection does not cause an evaluation
    // without use.
    if (combatants.IsEmpty()) {
        return;
    }
    // Evaluated once, so every combatant and every effect gets the same amount, even from a value
    // that varies between evaluations.
    const float amount = value->GetValue(event);
    for (auto combatant : combatants) {
        if (!combatant) {
            continue;
        }
        // Effects end only after the scan, so that the list of applied effects stays as it is while it is read.
        List<Ref<StatusEffect>> ended;
        for (auto applied : combatant->Status()->Effects()->GetEffects()) {
            // The order of the two tests matters: ChangeDuration alters the effect, so Matches has
            // to rule out the others first. With applied effects 2, 5, 2 and `effectID` 2, the
            // first and third are changed, and only those that report true are put into `ended`.
            if (Matches(applied) && applied->ChangeDuration(amount, floatOperator)) {
                ended.Add(applied);
            }
        }
        for (auto applied : ended) {
            applied->DurationEnd();
        }
    }
}

// The settings have a fixed rank: `all` wins over `useType`, and `effectID` counts only when both
// are off. Effects are compared by one id at a time, never by type and effect together.
bool ChangeEffectDurationStep::Matches(Ref<StatusEffect> applied) const {
    if (all) {
        return true;
    }
    return useType ? applied->TypeID() == typeID : applied->ID() == effectID;
}

}  // namespace QarnFramework::Events::Steps
