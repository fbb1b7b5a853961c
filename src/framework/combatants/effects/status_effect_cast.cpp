/*
 * Turns a configured cast into calls on the target's effects part, where one effect, or every
 * effect of a type, is added, removed or toggled. A cast first settles who is user and who is
 * target, then tests its requirement, and only then passes the effect IDs on. Its own hit chance
 * is not rolled on that path: the cast itself travels along to `Add` where it is to decide. Grants
 * hold lists of such casts and run them as always-on, attack or defence effects. The always-on
 * casts also answer whether an effect may be put on or taken off, and fill the status preview.
 */
#include "framework/combatants/effects/status_effect_cast.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview_information.h"
#include "framework/core/data_type.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectCast, BaseData) {
    // Both IDs point into registries and are stored together with the kind of data they refer to.
    // Only one of them counts at a time, chosen by `useType`.
    QARN_STORED_WITH(typeID, Id(QarnDataType::StatusEffectType));
    QARN_STORED_WITH(effectID, Id(QarnDataType::StatusEffect));
    QARN_STORED(effectCast, switchUserTarget, useType, typeRemoveType, ownHitChance, useHitChance, hitChance, force,
                removeSingle, requirementType, requirement);
    QARN_MEANS(effectCast, "What is done to the effect: nothing, add it, take it off, or toggle it.");
    QARN_MEANS(switchUserTarget, "The user and the target swap places, so the effect is cast on the user.");
    QARN_MEANS(useType, "Every effect of the type `typeID` is meant in place of `effectID`.");
    QARN_MEANS(typeID, "The status effect type, with `useType`.");
    QARN_MEANS(effectID, "The status effect, without `useType`.");
    QARN_MEANS(
        typeRemoveType,
        "Which effects of the type are taken off, with `useType`: all of them, one at random, the first or the last.");
    QARN_MEANS(
        ownHitChance,
        "Whether the effect takes hold is decided by this cast's `hitChance` in place of the effect's own chance.");
    QARN_MEANS(useHitChance, "The cast happens only by `hitChance`.");
    QARN_MEANS(hitChance, "The chance of the cast, worked out for the user and the target.");
    QARN_MEANS(force,
               "The effect is added or taken off also where the combatant's automatic effects would prevent it.");
    QARN_MEANS(removeSingle, "Taking off removes one stack of the effect in place of all.");
    QARN_MEANS(requirementType, "Whose check `requirement` is: no one's, the user's or the target's.");
    QARN_MEANS(requirement, "What must be met for the cast.");
}

QARN_CLASS(AutoEffects, BaseData) {
    QARN_STORED(effect, attackEffect, defenceEffect);
    QARN_MEANS(effect,
               "Status effects added to or removed from the holder for as long as it has what carries them; an "
               "effect they remove cannot be put on it, and one they add cannot be taken off, while their "
               "requirements hold.");
    QARN_MEANS(attackEffect,
               "Status effects cast on the target when the holder hits it with a status change that uses attack "
               "effects.");
    QARN_MEANS(defenceEffect,
               "Status effects cast on the attacker when it hits the holder with a status change that uses defence "
               "effects.");
}

namespace {

/// The effects of a type, in the order of the registry.
List<int> EffectsOfType(int typeID) {
    // The IDs are collected before any caller changes an effect. If the effects 0, 1 and 2 have
    // the types 1, 2 and 1, asking for type 1 gives 0 and 2. A type without effects gives an empty
    // list, and the callers' loops then do nothing.
    List<int> ids;
    auto registry = Qarn::StatusEffects();
    for (int id = 0; id < registry->Count(); ++id) {
        if (registry->Get(id)->typeID == typeID) {
            ids.Add(id);
        }
    }
    return ids;
}

}  // namespace

// `requirementVariables` serve only the check of the requirement, while `localVariables` and
// `selectedData` go on to an added effect.
void StatusEffectCast::ChangeEffect(Ref<Combatant> user, Ref<Combatant> target, bool isAuto, Ref<Managed> source,
                                    Ref<VariableHandler> requirementVariables, Ref<VariableHandler> localVariables,
                                    Ref<SelectedDataHandler> selectedData) {
    if (effectCast == EffectCast::None) {
        return;
    }
    // The swap comes before the requirement is checked, so `requirementType` refers to the swapped
    // roles. When A casts on B with `switchUserTarget`, the effect lands on A with B as its user,
    // and a requirement of the user is checked on B.
    if (switchUserTarget) {
        std::swap(user, target);
    }
    // Checked after the swap, and for both, since either may end up as the one whose effects are
    // changed.
    if (!user || !target) {
        return;
    }
    if (!CheckRequirements(user, target, requirementVariables)) {
        // An always-on cast that is held back stays silent in the play trace; only other casts
        // leave a line.
        if (PlayTrace::Events() && !isAuto) {
            TraceRequirementFails(target);
        }
        return;
    }
    if (!useType) {
        Change(effectID, user, target, isAuto, source, localVariables, selectedData);
    } else if (effectCast == EffectCast::Remove) {
        // Removal by type is a single call, because `typeRemoveType` has to choose among the
        // applied effects of the type. `removeSingle` plays no part here.
        target->Status()->Effects()->RemoveType(typeID, typeRemoveType, force, source);
    } else {
        // Each effect of the type is handled on its own, so a toggle may take off those that are
        // applied and add the others in the same cast.
        for (int id : EffectsOfType(typeID)) {
            Change(id, user, target, isAuto, source, localVariables, selectedData);
        }
    }
}

// Expects a target that is not null and a requirement that has already been checked, as
// `ChangeEffect` ensures.
void StatusEffectCast::Change(int id, Ref<Combatant> user, Ref<Combatant> target, bool isAuto, Ref<Managed> source,
                              Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto effects = target->Status()->Effects();
    // A toggle on an effect that is not applied falls through to the last branch and adds it.
    // Toggling off takes all stacks, whatever `removeSingle` says.
    if (effectCast == EffectCast::Toggle && effects->IsApplied(id)) {
        effects->Remove(id, force, /*single=*/false, source);
    } else if (effectCast == EffectCast::Remove) {
        effects->Remove(id, force, removeSingle, source);
    } else if (effectCast == EffectCast::Add || effectCast == EffectCast::Toggle) {
        // The cast is handed over only with `ownHitChance`; an empty reference leaves the decision
        // to the effect's own chance.
        effects->Add(id, user, ownHitChance ? Ref<StatusEffectCast>(this) : Ref<StatusEffectCast>(), force, isAuto,
                     source, localVariables, selectedData);
    }
}

void StatusEffectCast::RemoveEffect(Ref<Combatant> target, Ref<Managed> source) {
    // Only an adding cast has something to undo here. A toggle or a removing cast leaves the
    // target as it is.
    if (effectCast != EffectCast::Add || !target) {
        return;
    }
    auto effects = target->Status()->Effects();
    // The requirement is not asked again, so the effects are taken off even when it no longer
    // holds.
    for (int id : useType ? EffectsOfType(typeID) : List<int>{effectID}) {
        effects->Remove(id, force, /*single=*/false, source);
    }
}

void StatusEffectCast::TraceRequirementFails(Ref<Combatant> target) {
    const std::string effect = useType ? "of type \"" + Qarn::StatusEffectTypes()->Get(typeID)->GetName() + "\""
                                       : "\"" + Qarn::StatusEffects()->Get(effectID)->GetName() + "\"";
    // Called only after a failed check, so `requirementType` is the user's or the target's here,
    // never none.
    CombatantEffects::TraceNotApplied(
        target, effect, effectCast == EffectCast::Remove ? "is not taken off" : "is not cast",
        requirementType == RequirementTargetType::User ? "the cast's requirement fails for its user"
                                                       : "the cast's requirement fails for its target");
}

bool StatusEffectCast::CheckRequirements(Ref<Combatant> user, Ref<Combatant> target,
                                         Ref<VariableHandler> requirementVariables) {
    // A requirement type without a requirement counts as met, just like no requirement type at
    // all.
    if (requirementType == RequirementTargetType::None || !requirement) {
        return true;
    }
    return requirement->Check(requirementType == RequirementTargetType::User ? user : target, requirementVariables);
}

// Without `useHitChance`, or without a value for it, the cast always hits and no random check is
// made.
bool StatusEffectCast::CheckHit(Ref<Combatant> user, Ref<Combatant> target) {
    return !useHitChance || !hitChance || Qarn::GameSettings()->CheckRandom(hitChance->GetValue(user, target));
}

// With `useType` the effect's type is looked up in the registry, so `id` must be a valid ID there.
bool StatusEffectCast::Names(int id) {
    return useType ? Qarn::StatusEffects()->Get(id)->typeID == typeID : effectID == id;
}

// False only when a removing cast names the effect and its requirement holds now. The combatant
// stands in as both user and target, so the requirement is checked on it either way. A cast that
// removes effect 4 refuses 4 while its requirement holds, but lets 5 through without checking the
// requirement.
bool StatusEffectCast::CanApplyEffect(Ref<Combatant> combatant, int id, Ref<VariableHandler> requirementVariables) {
    return effectCast != EffectCast::Remove || !Names(id) ||
           !CheckRequirements(combatant, combatant, requirementVariables);
}

// The mirror of `CanApplyEffect`: an adding cast whose requirement holds keeps its effect from
// being taken off.
bool StatusEffectCast::CanRemoveEffect(Ref<Combatant> combatant, int id, Ref<VariableHandler> requirementVariables) {
    return effectCast != EffectCast::Add || !Names(id) ||
           !CheckRequirements(combatant, combatant, requirementVariables);
}

void StatusEffectCast::GetBonus(Ref<StatusPreviewInformation> info) {
    // Toggles are left out, since their outcome depends on what is applied at the time.
    // Requirements are not consulted, so the preview also lists effects that a requirement may
    // hold back.
    if (effectCast != EffectCast::Add && effectCast != EffectCast::Remove) {
        return;
    }
    for (int id : useType ? EffectsOfType(typeID) : List<int>{effectID}) {
        if (effectCast == EffectCast::Remove) {
            info->AddImmunityEffect(id);
        } else {
            info->AddAutoEffect(id);
        }
    }
}

// The casts that something grants

bool AutoEffects::CanApplyEffect(Ref<Combatant> combatant, int effectID, Ref<VariableHandler> requirementVariables) {
    // One refusing cast is enough, and an empty list permits everything. Only the always-on casts
    // have a say, not those for attacks and defence.
    for (auto cast : effect) {
        if (!cast->CanApplyEffect(combatant, effectID, requirementVariables)) {
            return false;
        }
    }
    return true;
}

bool AutoEffects::CanRemoveEffect(Ref<Combatant> combatant, int effectID, Ref<VariableHandler> requirementVariables) {
    for (auto cast : effect) {
        if (!cast->CanRemoveEffect(combatant, effectID, requirementVariables)) {
            return false;
        }
    }
    return true;
}

void AutoEffects::ChangeEffects(Ref<Combatant> user, Ref<Combatant> target, Ref<Managed> source,
                                Ref<VariableHandler> requirementVariables, Ref<VariableHandler> localVariables,
                                Ref<SelectedDataHandler> selectedData) {
    // Casts run in list order, so a later one works on what the earlier ones have left.
    for (auto cast : effect) {
        cast->ChangeEffect(user, target, /*isAuto=*/true, source, requirementVariables, localVariables, selectedData);
    }
}

// Undoes only the always-on casts. Pass the same `source` as to `ChangeEffects`, since it is what
// identifies the grant to the effects part.
void AutoEffects::RemoveEffects(Ref<Combatant> target, Ref<Managed> source) {
    for (auto cast : effect) {
        cast->RemoveEffect(target, source);
    }
}

void AutoEffects::UseAttackEffects(Ref<Combatant> user, Ref<Combatant> target,
                                   Ref<VariableHandler> requirementVariables, Ref<VariableHandler> localVariables,
                                   Ref<SelectedDataHandler> selectedData) {
    for (auto cast : attackEffect) {
        // An empty source and `isAuto` off mark the effect as an ordinary one, not tied to the
        // grant that caused it.
        cast->ChangeEffect(user, target, /*isAuto=*/false, {}, requirementVariables, localVariables, selectedData);
    }
}

void AutoEffects::UseDefenceEffects(Ref<Combatant> user, Ref<Combatant> target,
                                    Ref<VariableHandler> requirementVariables, Ref<VariableHandler> localVariables,
                                    Ref<SelectedDataHandler> selectedData) {
    // The roles are passed on as they come, so the caller must already give the attacker as
    // `target`.
    for (auto cast : defenceEffect) {
        cast->ChangeEffect(user, target, /*isAuto=*/false, {}, requirementVariables, localVariables, selectedData);
    }
}

void AutoEffects::GetBonus(Ref<StatusPreviewInformation> info) {
    for (auto cast : effect) {
        cast->GetBonus(info);
    }
}

}  // namespace QarnFramework
