/*
 * Turns the settings of an automatic attack into an action that is ready to be carried out.
 * `GetAbility` picks the ability by `type`, and both the interval and the action are built on its
 * answer. `GetAction` then looks for a target in the order that `targetType` sets and gives back
 * nothing when the ability cannot be used or the target does not fit. Nothing is kept between
 * calls, so each call judges the user's present abilities and targets afresh.
 */
#include "framework/combatants/abilities/auto_attack.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/targeting/selected_targets.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/slots/shortcut_slot.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(AutoAttack, BaseData) {
    QARN_STORED(type, targetType, ability, shortcutSlot, intervalValue);
    QARN_MEANS(type,
               "What it attacks with: nothing, its base attack, its counter attack, `ability`, or the ability in "
               "`shortcutSlot`.");
    QARN_MEANS(targetType,
               "Whom it aims at: the group's chosen target, its own chosen target, the group's and else its own, or "
               "those and else anyone within the battle range.");
    QARN_MEANS(ability, "The ability used, with the ability `type`; the user need not have learned it.");
    QARN_MEANS(shortcutSlot, "The shortcut slot whose ability is used, with that `type`.");
    QARN_MEANS(intervalValue, "The seconds between auto attacks, worked out for the user.");
}

void AutoAttack::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kAbilityID("abilityID");
    static const DataKey kInterval("interval");
    static const DataKey kActive("active");
    // These keys are read after the base call, so a value found here has the last word on its
    // field. A key that is absent leaves its field alone.
    if (auto id = data->Find<int>(kAbilityID)) {
        ability = Make<ActiveAbilitySelection>();
        ability->abilityID = *id;
        ability->level = data->GetOr("abilityLevel", 1);
    }
    if (auto interval = data->Find<float>(kInterval)) {
        intervalValue = Make<FloatValue>(*interval);
    }
    if (auto active = data->Find<bool>(kActive)) {
        // Two flags become one type: `active` false gives `None` whatever `useAbility` says, true
        // with `useAbility` gives `Ability`, and true without it gives `BaseAttack`.
        type = !*active                           ? AutoAttackType::None
               : data->GetOr("useAbility", false) ? AutoAttackType::Ability
                                                  : AutoAttackType::BaseAttack;
    }
}

Ref<AbilityShortcut> AutoAttack::GetAbility(Ref<Combatant> user) {
    auto abilities = user->Abilities();
    switch (type) {
        case AutoAttackType::BaseAttack:
            return abilities->GetCurrentBaseAttack();
        case AutoAttackType::CounterAttack:
            return abilities->GetCounterAttack();
        case AutoAttackType::Ability: {
            // Works also for an ability that the user never learned.
            auto held = abilities->Get(ability->abilityID);
            return held ? held : ability->CreateShortcut(AbilityState::None);
        }
        case AutoAttackType::ShortcutSlotAbility: {
            Ref<Combatant> owner;
            auto slotted =
                shortcutSlot ? As<AbilityShortcut>(shortcutSlot->GetShortcut(user, owner)) : Ref<AbilityShortcut>();
            // The slot reports whose shortcut it holds through `owner`. An ability that belongs to
            // another combatant is refused, and a shortcut that is no ability has already become
            // empty through `As`.
            return slotted && owner == user ? slotted : Ref<AbilityShortcut>();
        }
        case AutoAttackType::None:
            break;
    }
    return {};
}

float AutoAttack::GetInterval(Ref<Combatant> user) {
    // The interval may depend on the ability's selected data, so the ability is looked up first.
    // Without an ability the value is worked out with empty data, and without a value the interval
    // is 0.
    auto attack = GetAbility(user);
    return intervalValue ? intervalValue->GetValue(user, user, {},
                                                   attack ? attack->GetSelectedData() : Ref<SelectedDataHandler>())
                         : 0;
}

namespace {

Ref<Combatant> AutoAttackTarget(Ref<SelectedTargets> targets, Ref<Combatant> user, Ref<AbilityShortcut> ability) {
    auto target = targets ? targets->GetAutoAttackTarget(user) : Ref<Combatant>();
    // A chosen target that the ability cannot aim at counts as no target, which lets `GetAction`
    // go on to its next choice.
    return target && ability->CanTarget(user, target) ? target : Ref<Combatant>();
}

}  // namespace

Ref<BaseAction> AutoAttack::GetAction(Ref<Combatant> user) {
    auto attack = GetAbility(user);
    // Use costs count here but time does not, so an ability that only the time check would refuse
    // still gets an action.
    if (!attack || !attack->CanUse(user, /*checkTime=*/false, /*checkUseCosts=*/true)) {
        return {};
    }
    auto action = Make<AbilityAction>(user, attack);
    const auto groupTarget = [&] {
        return user->HasGroup() ? AutoAttackTarget(user->Group()->SelectedTargets(), user, attack) : Ref<Combatant>();
    };
    const auto ownTarget = [&] { return AutoAttackTarget(user->SelectedTargets(), user, attack); };
    Ref<Combatant> target;
    switch (targetType) {
        case AutoAttackTargetType::GroupTargets:
            target = groupTarget();
            break;
        case AutoAttackTargetType::IndividualTargets:
            target = ownTarget();
            break;
        default:
            // Covers both remaining types: the group's target goes first and the user's own is the
            // fallback. `All` differs only below, where it may search further.
            target = groupTarget();
            if (!target) {
                target = ownTarget();
            }
            break;
    }
    if (target) {
        action->SetTarget(target);
    } else if (targetType == AutoAttackTargetType::All) {
        List<Ref<Combatant>> allies;
        List<Ref<Combatant>> enemies;
        // Reached only when neither chosen target fits. The search is held to the battle range,
        // and the action picks for itself from the two lists.
        Qarn::Game()->Combatants()->Get(allies, enemies, user, /*addPlayerGroup=*/true, Range::Battle(),
                                        Consider::Ignore, Consider::Yes, {});
        action->AutoTarget({}, allies, enemies);
    }
    action->autoAttackFlag = true;
    // An empty target list passes `HasTargets`; an attack that needs a target still has none to attack.
    const bool noTarget = action->target.IsEmpty() && !action->TargetNone();
    // For an ability that needs an enemy, an empty list with `TargetNone` false sets `noTarget`,
    // and no action results. An ability that needs no target also has an empty list, but
    // `TargetNone` is true, so it goes on to `HasTargets`.
    if (action->HasOutOfRangeTargets() || noTarget || !action->HasTargets()) {
        return {};
    }
    return action;
}

}  // namespace QarnFramework
