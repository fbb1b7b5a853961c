/*
 * Carries out one use of an ability by a combatant, be it a base attack, a counter attack or
 * another ability. Construction takes the target rules and the action cost from the ability's
 * active level; the start setup shows texts, settles the targets and queues animations;
 * `Calculate` applies the ability to its targets, and the end setup records the use. Most steps
 * ask `ActiveLevel` anew and do little or nothing without one. `userConsumeDone` links the places
 * that can take the costs, and `experienceGained` limits the gain from use to once per action.
 */
#include "framework/battle/actions/ability_action.h"

#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/damage_dealer.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/display/battle_texts_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(AbilityAction, TargetRangeAction) {
    QARN_HOLDS(ability);
}

// A plain `Ability` has no state of its own here and gives `None`, like a number outside the
// enumeration.
AbilityState AbilityAction::ToState(AbilityActionType type) {
    switch (type) {
        case AbilityActionType::BaseAttack:
            return AbilityState::BaseAttack;
        case AbilityActionType::CounterAttack:
            return AbilityState::CounterAttack;
        case AbilityActionType::Ability:
            break;
    }
    return AbilityState::None;
}

void AbilityAction::OnConstructed() {
    if (ability) {
        SetTargetRange(ability);
        if (auto active = ability->GetActiveLevel()) {
            targetDead = active->targetSettings->isDead;
            // A raycast set by the ability replaces the action's own; without one the present
            // value stays.
            if (active->targetSettings->targetRaycast) {
                targetRaycast = active->targetSettings->targetRaycast;
            }
            // A counter attack takes no time and keeps its action cost as it was. For the rest the
            // cost depends on the user, so without a user it is not computed.
            if (ability->IsCounterAttack()) {
                consumeTime = false;
            } else if (user) {
                actionCost = active->GetActionCost(user, Variables(), SelectedData());
                // Keeps the starting figure apart from `actionCost`.
                originalActionCost = actionCost;
            }
        }
    }
    // Runs last, so the base class finds the target range, raycast and costs already set.
    TargetRangeAction::OnConstructed();
}

Ref<ActiveAbility> AbilityAction::ActiveLevel() {
    return ability ? ability->GetActiveLevel() : nullptr;
}

Ref<TargetSettings> AbilityAction::GetTargetSettings() {
    auto active = ActiveLevel();
    return active ? active->targetSettings : nullptr;
}

// An action answers to exactly one of the three types; without an ability it counts as `Ability`.
bool AbilityAction::IsType(ActionType type) {
    if (ability && ability->IsBaseAttack()) {
        return type == ActionType::Attack;
    }
    if (ability && ability->IsCounterAttack()) {
        return type == ActionType::CounterAttack;
    }
    return type == ActionType::Ability;
}

Ref<IShortcut> AbilityAction::Shortcut() {
    return ability;
}

Ref<SelectedDataHandler> AbilityAction::SelectedData() {
    // Fetched from the ability on first need, and only if nothing was set before; the base class
    // then answers as usual. The cost calculation in `OnConstructed` may be that first need.
    if (!selectedData && ability) {
        selectedData = ability->GetSelectedData();
    }
    return BaseAction::SelectedData();
}

// Costs.

void AbilityAction::ConsumeCosts() {
    auto active = ActiveLevel();
    if (active && user) {
        active->UseCosts(user, ability, Variables(), SelectedData());
    }
    // Set even if there was no active level or user, so that `Calculate` will not ask for the
    // costs again.
    userConsumeDone = true;
}

void AbilityAction::ActionAdded() {
    auto active = ActiveLevel();
    if (Qarn::ConsoleSettings()->displayActions) {
        CreateStatusChangeInfos();
        auto setting = ability ? ability->Setting() : nullptr;
        // The ability's own text needs both its switch and a text; if either is missing, the
        // general one is printed.
        auto text = setting && setting->ownConsoleAddAction && setting->consoleAddAction
                        ? setting->consoleAddAction
                        : Qarn::ConsoleSettings()->actionAddAbility;
        text->Print(user, target, statusChangesTarget, ability);
    }
    // The earliest of three moments to pay: here on selection, in `ActionStartSetup` for `Always`
    // and `WithoutTargets`, or else with the first `Calculate` that goes through.
    if (active && active->autoConsumeType == UseCostAutoConsumeType::OnSelection) {
        ConsumeCosts();
    }
}

// Performing.

void AbilityAction::ActionStartSetup() {
    auto setting = ability->Setting();
    auto texts = Qarn::BattleTexts();
    if (texts->showInfo) {
        Ref<BattleInfo> info;
        // The ability's own text wins over the general ones, which are chosen by the kind of
        // ability.
        if (setting->ownBattleInfoText && setting->battleInfoText) {
            info = setting->battleInfoText;
        } else if (ability->IsBaseAttack()) {
            info = texts->attackInfo;
        } else if (ability->IsCounterAttack()) {
            info = texts->counterInfo;
        } else {
            info = texts->abilityInfo;
        }
        info->Show(user, ability->GetName(), ability);
    }
    if (Qarn::ConsoleSettings()->displayActions) {
        CreateStatusChangeInfos();
        auto text = setting->ownConsoleAction && setting->consoleAction ? setting->consoleAction
                                                                        : Qarn::ConsoleSettings()->actionAbility;
        text->Print(user, target, statusChangesTarget, ability);
    }
    auto active = ActiveLevel();
    if (!active) {
        return;
    }
    // Must come before the cost check below, since the affect range can change whether any target
    // is left. The texts above were still given the targets as they stood before.
    target = GetTargetsWithAffectRange(AffectRangeType::Execution, active->targetSettings, target);
    // `WithoutTargets` pays here only when the list is empty, as with a use that hits nobody; with
    // targets the costs are left to `Calculate`.
    if (active->autoConsumeType == UseCostAutoConsumeType::Always ||
        (active->autoConsumeType == UseCostAutoConsumeType::WithoutTargets && target.IsEmpty())) {
        ConsumeCosts();
    }
    if (active->useStartAnimation) {
        user->GetBattleAnimation(BattleAnimationType::AbilityStart, events);
    }
    // The user's own animation for this ability and use level comes first; the active level's
    // animation is the fallback. Start, main and end animations all go into `events` in this
    // order.
    if (!user->GetAbilityAnimation(ability->ID(), ability->UseLevel(), events)) {
        active->battleAnimation->GetBattleAnimation(user, events);
    }
    if (active->useEndAnimation) {
        user->GetBattleAnimation(BattleAnimationType::AbilityEnd, events);
    }
}

void AbilityAction::Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                              Ref<Engine::WorldObject> flyingTextTargetObject,
                              const ActionCalculationFinished& notify) {
    auto active = ActiveLevel();
    auto calculationTargets =
        active ? GetTargetsWithAffectRange(AffectRangeType::Calculation, active->targetSettings, targets) : targets;
    SetCameraLatestDamage(calculationTargets);
    if (!active || !CanCalculate(calculationTargets, ability->Setting()->allowDeadUser)) {
        // The caller is told even when nothing is calculated, with null for the results, so a
        // callback must accept null. Costs and experience are untouched in this case.
        notify(nullptr);
        return;
    }
    CheckBestiary(calculationTargets);
    // The old state is kept because the flag is set before `UseAccess` runs. An action that
    // calculates twice without having paid passes true for `doUseCosts` the first time and false
    // the second.
    const bool consumedBefore = userConsumeDone;
    userConsumeDone = true;
    GainUseExperience();
    ActionCalculationFinished wrapped = Bind(
        this,
        [this](ActionCalculationFinished caller, Ref<ActionResults> results) {
            // Lets the results work on this action's `counter` before the caller receives them;
            // null results are passed on as they are.
            if (results) {
                results->GetCounter(counter);
            }
            caller(results);
        },
        notify);
    // A counter attack passes false for `doCounter`, so it does not provoke another counter in
    // turn.
    active->UseAccess(ability, user, calculationTargets, flyingTextTargetObject, /*fromAction=*/true, animate,
                      /*doCounter=*/!ability->IsCounterAttack(), /*doUseCosts=*/!consumedBefore, damageFactor,
                      damageMultiplier, Variables(), SelectedData(), wrapped, this);
}

void AbilityAction::GainUseExperience() {
    // An ability can calculate several times in one action, but only the first call earns
    // experience.
    if (experienceGained) {
        return;
    }
    experienceGained = true;
    if (user->Abilities()->CanGetUseExperience(ability)) {
        ability->UsesExperience(user, 1);
    }
    // Base and counter attacks also count as a use of the equipment; other abilities stop here.
    if (!ability->IsBaseAttack() && !ability->IsCounterAttack()) {
        return;
    }
    auto equipment = user->Equipment();
    const int parts = Qarn::EquipmentParts()->Count();
    // Bounded by both counts, as the user may have fewer part slots than there are registered
    // parts.
    for (int partID = 0; partID < parts && partID < equipment->Parts().Count(); ++partID) {
        auto slot = equipment->Item(partID);
        if (slot && slot->Equipped() && slot->Contribute()) {
            slot->Equipment()->UsesExperience(user, 1);
        }
    }
}

void AbilityAction::ActionEndSetup() {
    // Unlike the start setup, the end setup accepts an action without ability or user and then
    // records nothing.
    if (!ability || !user) {
        return;
    }
    user->Abilities()->SetLastAbilityID(ability->ID());
    if (ability->IsBaseAttack()) {
        user->Abilities()->NextBaseAttack();
    }
    if (ActiveLevel()) {
        // Uses the ID of the ability this action performed, even though a base attack has just
        // moved the user on to the next one.
        ActiveLevel()->SetReuseAfter(user, ability->ID(), SelectedData());
    }
}

// Picks targets and checks them just as `Calculate` does, but keeps the results in
// `predeterminedResults` and leaves `userConsumeDone` and `experienceGained` alone. If the targets
// fail the check, earlier results stay in place.
void AbilityAction::PredetermineResults(bool useOnce, List<Ref<Combatant>>& usedTargets) {
    auto active = ActiveLevel();
    if (!active) {
        return;
    }
    auto calculationTargets =
        GetTargetsWithAffectRange(AffectRangeType::Calculation, active->targetSettings, usedTargets);
    if (!CanCalculate(calculationTargets, ability->Setting()->allowDeadUser)) {
        return;
    }
    predeterminedResults = active->PredetermineResults(ability, user, calculationTargets, Variables(), SelectedData());
    if (predeterminedResults) {
        predeterminedResults->useOnce = useOnce;
    }
}

// Damage dealers.

void AbilityAction::AutoActivateUserDamageDealers(bool activate) {
    auto active = ActiveLevel();
    if (!active) {
        return;
    }
    for (auto dealer : UserDamageDealers()) {
        // On activation the dealer gets its action before its damage is switched on; on
        // deactivation the action is cleared.
        dealer->SetAction(activate ? Ref<BaseAction>(this) : nullptr);
        dealer->SetDamageActive(activate, active->activationTags);
        active->ddActivation->Add(dealer, user);
    }
}

bool AbilityAction::CheckDamageDealer(Ref<DamageDealer> dealer) {
    if (!dealer || !ability) {
        return false;
    }
    // Base and counter attacks go by the dealer's flags alone: a dealer that lists the ID of a
    // base attack but has `baseAttack` off is refused. Other abilities must be listed by ID.
    if (ability->IsBaseAttack()) {
        return dealer->baseAttack;
    }
    if (ability->IsCounterAttack()) {
        return dealer->counterAttack;
    }
    return dealer->abilityID.Contains(ability->ID());
}

List<std::string> AbilityAction::GetActivationTags() {
    auto active = ActiveLevel();
    return active ? active->activationTags : List<std::string>();
}

Ref<DamageDealerActivation> AbilityAction::GetDamageDealerActivation() {
    auto active = ActiveLevel();
    return active ? active->ddActivation : nullptr;
}

}  // namespace QarnFramework
