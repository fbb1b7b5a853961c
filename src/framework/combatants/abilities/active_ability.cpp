/*
 * Decides whether a combatant can use an active ability, what the use costs and what it does to
 * targets and user. `CanUse` asks `Hindrance` for a reason against the use; `Use` pays the costs,
 * settles each target through `UseOn`, applies the changes to the user, rolls counters and closes
 * with `FinishUse`. Outcomes may be decided beforehand by `PredetermineResults` and reach `Use`
 * inside the action; undecided ones are rolled on the spot. `TargetUse` carries the data these
 * steps share. `SetData` also converts older project data into the current fields.
 */
#include "framework/combatants/abilities/active_ability.h"

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/steal_chance.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_change.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/shared_meanings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(AbilityCombo, BaseData) {
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(limitTime, time);
    QARN_MEANS(abilityID, "An ability after which this one may be used.");
    QARN_MEANS(limitTime, "It may follow only within `time` seconds of that ability.");
    QARN_MEANS(time, "The seconds of `limitTime`.");
}

QARN_CLASS(ActiveAbility, BaseData) {
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(targetSettings, availableTime, revive, counterable, reflectable, scanTarget, scanIgnoreNotScanable,
                scanIgnoreNoEntry, endTurn, timebarUse, ownTurnActionCost, turnActionCostSetting, ownPhaseActionCost,
                phaseActionCostSetting, useHitChance, useUserHitChance, hitChance, missGameEvent, userMissGameEvent,
                hasCritical, criticalChance, ownCastTime, castTime, reuseType, reuseScope, reuseAfter, useDelay,
                delayTime, callGlobalEvent, changeClass);
    QARN_STORED(classChange, setRandomBattleFactor, randomBattleFactor, randomBattleFactorTime, turnBasedOrderChanges,
                changeTimebar, timebarChangeOperator, timebarChange, timebarChangeRounding, changeActionsPerTurn,
                changeUsedActionsPerTurn, actionsPerTurnChangeOperator, actionsPerTurnChange,
                actionsPerTurnChangeRounding, stealChance, useStartAnimation, useEndAnimation, battleAnimation,
                activationTags, ddActivation, useRequirements, requirement, abilityCombo, autoConsumeType, useCount,
                useCost, itemShowNotification, itemShowConsole, itemConsume, userChangeTargetHitOnly);
    QARN_STORED(userChange, targetChange, userCriticalChange, targetCriticalChange);
    QARN_MEANS(availableTime,
               "As one of a chain of base attacks, the seconds within which the next attack must follow before the "
               "chain starts over; 0 for no limit.");
    QARN_MEANS(counterable, "Targets may counter attack a use.");
    QARN_MEANS(reflectable, "A target that reflects abilities turns the use back on the user.");
    QARN_MEANS(endTurn, "In active time battles, a use takes the whole time bar, ending the user's turn.");
    QARN_MEANS(timebarUse, "In active time battles, how much of the time bar a use takes, without `endTurn`.");
    QARN_MEANS(useHitChance,
               "Each target is hit only by `hitChance`, with the user's hit bonus; a miss runs `missGameEvent`.");
    QARN_MEANS(useUserHitChance, "With `useHitChance`, the changes to the user happen only by the chance as well.");
    QARN_MEANS(hitChance, "The chance of a hit, worked out for the user and the target.");
    QARN_MEANS(missGameEvent, "An event run for each target that is missed.");
    QARN_MEANS(userMissGameEvent, "An event run when the user's own changes miss, with `useUserHitChance`.");
    QARN_MEANS(
        hasCritical,
        "A use can be critical, by `criticalChance` with the user's critical bonus; then the critical changes apply.");
    QARN_MEANS(criticalChance, "The chance of a critical use.");
    QARN_MEANS(ownCastTime, "Uses `castTime` in place of the battle settings' cast time for abilities.");
    QARN_MEANS(
        reuseScope,
        "What the block of `reuseType` covers: this ability alone, its ability type, its root type, or every ability.");
    QARN_MEANS(useDelay, "The user must wait `delayTime` seconds after a use before acting again.");
    QARN_MEANS(stealChance, "What a use may steal from each target: items or money, and by what chance.");
    QARN_MEANS(abilityCombo, "Abilities after one of which it may be used; empty allows it after anything.");
    QARN_MEANS(autoConsumeType,
               "When a battle action pays for the use (`itemConsume` and `useCost`): as the use takes effect, also "
               "when no target is left as it starts, always as it starts, or as it is chosen.");
    QARN_MEANS(useCount, "How often it may be used before its uses are reset, as in a battle or a turn.");
    QARN_MEANS(useCost, "Status values the user pays for a use; the ability cannot be used without enough of them.");
    QARN_MEANS(itemConsume, "Items a use costs; it cannot be used without them.");
    QARN_MEANS(userChangeTargetHitOnly, "The changes to the user happen only when at least one target was hit.");
    QARN_MEANS(targetChange,
               "Changes to each target's status values, as damage or healing, each by its own conditions.");
    QARN_MEANS(userCriticalChange, "The changes to the user on a critical use, in place of `userChange`.");
    QARN_MEANS(targetCriticalChange, "The changes to each target on a critical use, in place of `targetChange`.");
    DescribeUseMeanings<Self>(builder);
}

QARN_CLASS(UseCountSettings, BaseData) {
    QARN_STORED(use, onlyInBattle, allowOvercount, maxUses, resetOnBattleStart, resetOnBattleEnd, resetOnTurnStart,
                resetOnTurnEnd);
    QARN_MEANS(use, "Limits how often the ability may be used to `maxUses` until the next reset.");
    QARN_MEANS(onlyInBattle, "The limit holds in battle only.");
    QARN_MEANS(allowOvercount, "A reset does not lower uses that something raised past `maxUses`.");
    QARN_MEANS(maxUses, "How many uses there are after a reset.");
    QARN_MEANS(resetOnBattleStart, "The uses are reset as a battle starts.");
    QARN_MEANS(resetOnBattleEnd, "The uses are reset as a battle ends.");
    QARN_MEANS(resetOnTurnStart, "The uses are reset as the user's turn starts.");
    QARN_MEANS(resetOnTurnEnd, "The uses are reset as the user's turn ends.");
}

// Use counts

bool UseCountSettings::ResetsOn(UseCountResetType resetType) const {
    // False whenever `use` is off, even for `All`. Otherwise `All` passes regardless of the four
    // switches, while each other type needs its own.
    return use && (resetType == UseCountResetType::All ||
                   (resetType == UseCountResetType::BattleStart && resetOnBattleStart) ||
                   (resetType == UseCountResetType::BattleEnd && resetOnBattleEnd) ||
                   (resetType == UseCountResetType::TurnStart && resetOnTurnStart) ||
                   (resetType == UseCountResetType::TurnEnd && resetOnTurnEnd));
}

// The two counts belong to the caller and are changed in place; with a limit in force they stay
// untouched unless `ResetsOn` accepts the reset type.
void UseCountSettings::ResetUseCount(Ref<Combatant> user, UseCountResetType resetType, int& useCount, int& maxUseCount,
                                     Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    if (!use) {
        // With the limit off both counts become -1 on any reset type. This has to come before
        // `ResetsOn`, which returns false when `use` is off and would leave old counts standing.
        useCount = -1;
        maxUseCount = -1;
        return;
    }
    if (!ResetsOn(resetType)) {
        return;
    }
    // The user stands in as the target, since a reset has none. A missing `maxUses` gives a
    // maximum of 0, not an unlimited one.
    maxUseCount = maxUses ? ToInt(maxUses->GetValue(user, user, localVariables, selectedData)) : 0;
    // With `allowOvercount` a reset only raises the count: at a maximum of 3, a count of 5 stays 5
    // and a count of 1 becomes 3. Without it both become 3.
    if (!allowOvercount || useCount < maxUseCount) {
        useCount = maxUseCount;
    }
}

// Older project data

namespace {

/// An action cost whose cost value older data kept in a sub object of its own.
void UpgradeAbilityActionCost(Ref<DataObject> data, bool own, const char* key, Ref<ActionCost>& setting) {
    // Old data is looked for only when the ability has a cost of its own; if nothing is found,
    // `setting` keeps what the base read.
    auto older = own ? data->GetFile(key) : Ref<DataObject>();
    if (older) {
        setting = Make<ActionCost>();
        // The old object fills just the cost value; the rest of the new `ActionCost` keeps its
        // defaults.
        setting->cost->SetData(older);
    }
}

/// A single change that older data kept where a list is kept now.
void UpgradeSingleChange(Ref<DataObject> data, const DataKey& key, List<Ref<TargetStatusChange>>& changes) {
    // Without a sub object under the key the list stays as read. With one, the list is replaced by
    // that single change, not extended.
    if (auto older = data->GetFile(key)) {
        auto change = Make<TargetStatusChange>();
        change->SetData(older);
        changes = {change};
    }
}

}  // namespace

void ActiveAbility::SetData(Ref<DataObject> data) {
    // The base goes first, because the conversions below depend on fields it fills, such as
    // `reuseType`, `ownTurnActionCost` and `hasCritical`, and then overwrite others.
    BaseData::SetData(data);
    List<Ref<DataObject>> requirements;
    // The version alone is not enough: a filled `req` list and an integer `needed` must be present
    // too. These keys lie directly in the ability's data, so the new requirement reads itself from
    // that same object.
    if (Qarn::LoadedVersion() == "2.0.0" && data->Get("req", requirements) && !requirements.IsEmpty() &&
        data->Contains(DataKind::Int, "needed")) {
        useRequirements = true;
        requirement = Make<SimpleCombatantRequirement>();
        requirement->SetData(data);
    }
    static const DataKey kReuseTime("reuseTime");
    static const DataKey kUseCastTime("useCastTime");
    static const DataKey kCastTime("castTime");
    static const DataKey kAnimate("animate");
    static const DataKey kRemoveTurnOrder("removeTurnOrder");
    static const DataKey kTargetChange("targetChange");
    static const DataKey kTargetCriticalChange("targetCriticalChange");
    // `reuseTime` marks the older layout, for turns as well. With `reuseType` at `Turn`, a
    // `reuseTurns` of 3 gives a length of 3 whatever `reuseTime` says; only if `reuseTurns` is
    // missing does `reuseTime` count. Reuse types other than `Time` and `Turn` leave `reuseAfter`
    // as read.
    if (auto time = data->Find<float>(kReuseTime)) {
        const auto turns = data->Find<int>("reuseTurns");
        const float length = reuseType == EndAfter::Turn && turns ? static_cast<float>(*turns) : *time;
        if (reuseType == EndAfter::Time || reuseType == EndAfter::Turn) {
            reuseAfter = Make<FloatValue>(length);
        }
    }
    UpgradeAbilityActionCost(data, ownTurnActionCost, "turnActionCost", turnActionCostSetting);
    UpgradeAbilityActionCost(data, ownPhaseActionCost, "phaseActionCost", phaseActionCostSetting);
    // Two older layouts are told apart here. With `useCastTime` on, the cast time settings read
    // themselves from the ability's own data. Otherwise a plain number under `castTime` counts if
    // it is above 0: 1.5 becomes a fixed cast time of 1.5, while 0 leaves `ownCastTime` and
    // `castTime` as the base read them.
    if (data->Find<bool>(kUseCastTime).value_or(false)) {
        ownCastTime = true;
        castTime = Make<CastTimeSettings>();
        castTime->SetData(data);
    } else if (auto fixed = data->Find<float>(kCastTime); fixed && *fixed > 0) {
        ownCastTime = true;
        castTime = Make<CastTimeSettings>();
        castTime->useCastTime = true;
        castTime->castTimeValue = Make<FloatValue>(*fixed);
    }
    // The presence of the key selects the conversion, not its value, so a stored false is handed
    // on as well.
    if (data->Contains(DataKind::Bool, kAnimate)) {
        battleAnimation->UpgradeSetting(data, "animate", "animation");
    }
    // Here too a stored false is enough. The new object replaces the one the base read and takes
    // its fields from the ability's own data.
    if (data->Contains(DataKind::Bool, kRemoveTurnOrder)) {
        turnBasedOrderChanges = Make<TurnBasedOrderChanges>();
        turnBasedOrderChanges->SetData(data);
    }
    UpgradeSingleChange(data, kTargetChange, targetChange);
    // An old critical change is converted only for an ability that can be critical; otherwise the
    // list stays as read.
    if (hasCritical) {
        UpgradeSingleChange(data, kTargetCriticalChange, targetCriticalChange);
    }
}

// Use tests

namespace {

// Answers two questions. With `changes` off it tells whether the combatant is kept from using the
// ability, which `Hindrance` asks about the user; with `changes` on, whether the combatant shuts
// out its effects, which `PredetermineResults` and `UseOn` ask about each target.
bool BlocksAbility(Ref<Combatant> combatant, Ref<AbilityShortcut> ability, bool changes) {
    auto effects = combatant->Status()->Effects();
    // A shortcut that says it is not an ability counts as an attack and meets the attack blocks
    // instead of the ability blocks.
    if (ability && !ability->IsAbility()) {
        return changes ? effects->IsAttackChangesBlocked() : effects->BlockAttack();
    }
    // Without a shortcut the question is still asked, with -1 for both id and type.
    const int id = ability ? ability->ID() : -1;
    const int type = ability ? ability->TypeID() : -1;
    return changes ? effects->IsAbilityChangesBlocked(id, type) : effects->IsAbilityUseBlocked(id, type);
}

bool RollChance(Ref<FloatValue> chance, float bonus, Ref<Combatant> user, Ref<Combatant> target,
                Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    // A missing chance counts as 0, not as certain, and the bonus is added on top: a chance of 80
    // with a bonus of 15 is checked as 95, a missing one with the same bonus as 15.
    const float value = chance ? chance->GetValue(user, target, localVariables, selectedData) : 0;
    return Qarn::GameSettings()->CheckRandom(value + bonus);
}

}  // namespace

bool ActiveAbility::CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<AbilityShortcut> ability,
                           Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    return Hindrance(user, checkTime, checkUseCosts, ability, localVariables, selectedData) == nullptr;
}

// Returns the first reason found against a use, or null if there is none. The texts are string
// literals, so callers may keep the pointer and must not free it. When several reasons apply, the
// order of the tests decides which one is reported.
const char* ActiveAbility::Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts,
                                     Ref<AbilityShortcut> ability, Ref<VariableHandler> localVariables,
                                     Ref<SelectedDataHandler> selectedData) {
    auto battle = user->Battle();
    if (user->Actions()->BlockActionUse()) {
        return "the combatant's actions are blocked";
    }
    if (battle->DelayTime() > 0) {
        return "the combatant waits out its delay time";
    }
    // `useRequirements` without a requirement object passes.
    if (useRequirements && requirement && !requirement->Check(user)) {
        return "its requirement fails";
    }
    // `checkUseCosts` covers the items and the status costs only; the action cost further down
    // hangs on `checkTime`.
    if (checkUseCosts && !CheckItems(user)) {
        return "the items it consumes are not held";
    }
    if (checkUseCosts && !useCost->CanUse(user, localVariables, selectedData)) {
        return "its use costs are not met";
    }
    // A counter attack is not refused for its action cost. Without a shortcut the use counts as an
    // ordinary one and is tested.
    const bool isCounter = ability && ability->IsCounterAttack();
    if (checkTime && !isCounter && !battle->CanUse(GetActionCost(user, localVariables, selectedData))) {
        return "its action cost does not fit the time left";
    }
    if (!CanUseCombo(user->Abilities()->LastAbilityID())) {
        return "it follows none of its combo's abilities";
    }
    // Finds the blocks that `SetReuseAfter` adds. The look-up needs the ability's id, so a use
    // without a shortcut skips it.
    if (ability && battle->IsReuseBlocked(UseBlockType::Ability, ability->ID())) {
        return "its reuse time has not passed";
    }
    if (BlocksAbility(user, ability, /*changes=*/false)) {
        return ability && !ability->IsAbility() ? "a status effect blocks the combatant's attacks"
                                                : "a status effect blocks the ability";
    }
    return nullptr;
}

bool ActiveAbility::CanUseCombo(int lastID) {
    // One match is enough: with combo abilities 4 and 7, a last id of 7 passes and 5 fails. An
    // empty list passes whatever was used before.
    return abilityCombo.IsEmpty() ||
           abilityCombo.Any([lastID](const Ref<AbilityCombo>& combo) { return combo->abilityID == lastID; });
}

bool ActiveAbility::CheckItems(Ref<Combatant> combatant) {
    return ItemCost::AllHeld(itemConsume, combatant);
}

bool ActiveAbility::ConsumeItems(Ref<Combatant> combatant) {
    return ItemCost::PayAll(itemConsume, combatant, itemShowNotification, itemShowConsole);
}

// Takes items, status costs and one use without testing first whether the user can pay;
// `Hindrance` makes the item and status tests beforehand when `checkUseCosts` is on.
void ActiveAbility::UseCosts(Ref<Combatant> user, Ref<AbilityShortcut> ability, Ref<VariableHandler> localVariables,
                             Ref<SelectedDataHandler> selectedData) {
    ConsumeItems(user);
    // The user is its own target here, and both factors are fixed at 1, so the damage factor and
    // multiplier of the use do not alter the price.
    useCost->Use(user, user, {}, 1, 1, ability, {}, /*isCritical=*/false, {}, localVariables, selectedData);
    // With `onlyInBattle`, a use outside battle does not lower the count. The count lives on the
    // shortcut, so without one nothing is counted.
    if (ability && (!useCount->onlyInBattle || user->Battle()->InBattle())) {
        ability->SetUseCount(ability->UseCount() - 1);
    }
}

// Action costs

float ActiveAbility::GetActionCost(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                                   Ref<SelectedDataHandler> selectedData) {
    // Outside a running battle system a use costs 0; otherwise the type of the current battle
    // picks the cost in the overload below.
    auto battle = Qarn::Battle();
    return battle && battle->System() ? GetActionCost(user, battle->Type(), localVariables, selectedData) : 0;
}

namespace {

/// The cost in a battle that spends action points: the ability's own, else the battle's for abilities, else its
/// default.
Ref<ActionCost> AbilityActionPointCost(bool ownCost, Ref<ActionCost> abilityCost, Ref<ActionsPerTurnSettings> perTurn) {
    // A switch that is on without its setting is passed over: `ownCost` without a cost falls to
    // the battle's cost for abilities, and `ownAbilityCost` without one to the general default.
    // With no `perTurn` either, the result is empty and the caller charges 0.
    if (ownCost && abilityCost) {
        return abilityCost;
    }
    if (perTurn && perTurn->ownAbilityCost && perTurn->defaultAbilityCostSetting) {
        return perTurn->defaultAbilityCostSetting;
    }
    return perTurn ? perTurn->defaultActionCostSetting : Ref<ActionCost>();
}

}  // namespace

float ActiveAbility::GetActionCost(Ref<Combatant> user, BattleSystemType type, Ref<VariableHandler> localVariables,
                                   Ref<SelectedDataHandler> selectedData) {
    auto systems = Qarn::BattleSystem();
    if (!systems) {
        return 0;
    }
    Ref<ActionCost> cost;
    switch (type) {
        case BattleSystemType::TurnBased:
            cost = AbilityActionPointCost(ownTurnActionCost, turnActionCostSetting, systems->turnBased->actionsPerTurn);
            break;
        case BattleSystemType::Phase:
            cost = AbilityActionPointCost(ownPhaseActionCost, phaseActionCostSetting, systems->phase->actionsPerTurn);
            break;
        // The time bar has plain amounts instead of an `ActionCost`, so they are returned at once.
        // Ending the turn takes the full `actionBorder`, whatever `timebarUse` holds.
        case BattleSystemType::ActiveTime:
            return endTurn ? systems->activeTime->actionBorder : timebarUse;
        // Battle types not named above charge no action cost.
        default:
            return 0;
    }
    return cost ? cost->GetCost(user, localVariables, selectedData) : 0;
}

void ActiveAbility::SetReuseAfter(Ref<Combatant> user, int realID, Ref<SelectedDataHandler> selectedData) {
    auto battle = user->Battle();
    // Other reuse types add no block, so the ability is free again at once. A missing `reuseAfter`
    // still adds a block, of length 0.
    if (reuseType == EndAfter::Turn || reuseType == EndAfter::Time) {
        const float length = reuseAfter ? reuseAfter->GetValue(user, user, {}, selectedData) : 0;
        // `reuseType` travels with the length because it gives the unit: a length of 3 means three
        // turns with `Turn`, but a span of time with `Time`.
        battle->AddUseBlock(Make<UseBlock>(UseBlockType::Ability, reuseScope, realID, length, reuseType));
    }
    // Independent of the block above: the delay holds the user rather than one ability, and
    // `Hindrance` refuses a use for as long as it lasts.
    if (useDelay && delayTime) {
        battle->SetDelayTime(delayTime->GetValue(user, user, {}, selectedData));
    }
}

// Results decided before the use

Ref<ActionResultsPredetermined> ActiveAbility::PredetermineResults(Ref<AbilityShortcut> ability, Ref<Combatant> user,
                                                                   const List<Ref<Combatant>>& targets,
                                                                   Ref<VariableHandler> localVariables,
                                                                   Ref<SelectedDataHandler> selectedData) {
    // Settles the outcomes ahead of the use in the order `UseOn` keeps: block, then miss, then
    // hit. The critical roll is made here as well, so that `Hit` does not draw again.
    auto results = Make<ActionResultsPredetermined>();
    auto userStatus = user->Status();
    for (auto target : targets) {
        // A reflecting target turns the use on the user, so the outcome is filed under the user.
        // `Use` swaps the target the same way before the result is looked up; the two must stay in
        // step or the look-up would ask for the wrong combatant.
        auto reached = reflectable && target->Status()->Effects()->Reflect() ? user : target;
        if (BlocksAbility(reached, ability, /*changes=*/true)) {
            results->Add(reached, CombatantBattleActionResult::Block);
        } else if (useHitChance &&
                   !RollChance(hitChance, userStatus->GetHitBonus(), user, reached, localVariables, selectedData)) {
            results->Add(reached, CombatantBattleActionResult::Miss);
        } else if (!reached->Status()->IsDead() || (revive && !reached->Setting()->noRevive)) {
            // Reached only by a living target or one that can be revived. Any other dead target
            // gets no entry, unless a block or miss was filed for it above, and draws no critical
            // roll.
            const bool critical = hasCritical && RollChance(criticalChance, userStatus->GetCriticalBonus(), user,
                                                            reached, localVariables, selectedData);
            results->Add(reached, critical ? CombatantBattleActionResult::Critical : CombatantBattleActionResult::Hit);
        }
    }
    return results;
}

// The use

namespace {

Ref<DamageType> AbilityDamageType(Ref<AbilityShortcut> ability) {
    auto setting = ability ? ability->Setting() : Ref<Ability>();
    if (!setting) {
        return {};
    }
    int id = setting->damageTypeID;
    // The ability's own id counts only with `ownDamageType`; otherwise the damage type of its
    // ability type takes its place.
    if (!setting->ownDamageType) {
        auto type = Qarn::AbilityTypes()->Get(setting->abilityType);
        if (!type) {
            return {};
        }
        id = type->damageTypeID;
    }
    return Qarn::DamageTypes()->Get(id);
}

void StartAbilityEvent(Ref<AssetSource<QarnGameEvent>> source, Ref<Combatant> user, Ref<Combatant> target,
                       Ref<SelectedDataHandler> selectedData, Ref<VariableHandler> localVariables) {
    // An event that is not set, or a missing ticker, makes this do nothing, so callers pass their
    // events on unchecked.
    auto asset = AssetOf(source);
    if (asset && Qarn::GameEventTicker()) {
        Qarn::GameEventTicker()->StartEvent(asset, user, target, selectedData, localVariables, /*inPause=*/true, {});
    }
}

}  // namespace

// `targets` is the caller's list and may be changed, as reflected entries become the user. Whether
// the ability may be used is not tested here; `CanUse` answers that beforehand. With `doUseCosts`
// off nothing is paid.
void ActiveAbility::Use(Ref<AbilityShortcut> ability, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                        Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doCounter,
                        bool doUseCosts, float damageFactor, float damageMultiplier,
                        Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData,
                        const ActionCalculationFinished& notify, Ref<BaseAction> action) {
    auto results = Make<ActionResults>();
    // The damage type is looked up only with `animate`, so a use without it plays no evade
    // animation on a miss. Without an action there are no predetermined results and each target is
    // rolled for.
    TargetUse use{ability,
                  user,
                  flyingTextTargetObject,
                  animate,
                  damageFactor,
                  damageMultiplier,
                  animate ? AbilityDamageType(ability) : Ref<DamageType>(),
                  localVariables,
                  selectedData,
                  results,
                  action ? action->PredeterminedResults() : Ref<ActionResultsPredetermined>()};
    // Paid before the first target is settled, so the price is due even if the use is then blocked
    // or missed everywhere.
    if (doUseCosts) {
        UseCosts(user, ability, localVariables, selectedData);
    }
    int hits = 0;
    for (int i = 0; i < targets.Count(); ++i) {
        if (reflectable && targets[i]->Status()->Effects()->Reflect()) {
            // Written back into the list so that later steps see the user in this place;
            // `RollCounters` then skips the entry.
            targets[i] = user;
        }
        hits += UseOn(use, targets[i]) ? 1 : 0;
    }
    // Taken off the action only after the last target has read its result, so the next use starts
    // undecided. `action` cannot be null here, as the results came from it.
    if (use.predetermined && use.predetermined->useOnce) {
        action->SetPredeterminedResults({});
    }
    // The user's changes run once for the whole use, not once per hit. With
    // `userChangeTargetHitOnly`, one hit among three targets is enough, while an empty target list
    // or nothing but misses and blocks leaves them out.
    if (hits > 0 || !userChangeTargetHitOnly) {
        UseOnUser(use);
    }
    if (doCounter && counterable) {
        RollCounters(user, targets, results);
    }
    // Runs even when nothing was hit. `notify` follows last, so its receiver finds the counters
    // already in the results and the finishing steps done.
    FinishUse(ability, user, fromAction, selectedData);
    if (notify) {
        notify(results);
    }
}

void ActiveAbility::ScanTarget(Ref<Combatant> user, Ref<Combatant> target) {
    // `UseOn` calls this before the outcome is known, so an enemy that is then missed or blocks
    // the use is scanned too.
    if (scanTarget && user->IsPlayerControlled() && user->IsEnemy(target)) {
        if (auto game = Qarn::Game(); game && game->Bestiary()) {
            game->Bestiary()->SetComplete(target, {game->AreaID()}, scanIgnoreNotScanable, scanIgnoreNoEntry);
        }
    }
}

// True for a hit, also on a dead target that is passed by.
bool ActiveAbility::UseOn(const TargetUse& use, Ref<Combatant> target) {
    auto user = use.user;
    ScanTarget(user, target);
    // `None` means undecided, be it that no results were handed in or that the look-up gave none;
    // block and hit are then settled below.
    auto result = use.predetermined ? use.predetermined->GetResult(target) : CombatantBattleActionResult::None;
    // Left empty, it tells `Hit` to make the critical roll itself. A predetermined outcome fills
    // it with true or false, so that no second roll can contradict the first.
    std::optional<bool> critical;
    if (result == CombatantBattleActionResult::None) {
        if (BlocksAbility(target, use.ability, /*changes=*/true)) {
            result = CombatantBattleActionResult::Block;
        } else if (useHitChance && !RollChance(hitChance, user->Status()->GetHitBonus(), user, target,
                                               use.localVariables, use.selectedData)) {
            result = CombatantBattleActionResult::Miss;
        } else {
            result = CombatantBattleActionResult::Hit;
        }
    } else {
        // A predetermined plain hit thus arrives in `Hit` as false, which is not the same as
        // empty.
        critical = result == CombatantBattleActionResult::Critical;
    }
    switch (result) {
        case CombatantBattleActionResult::Block:
            Blocked(use, target);
            return false;
        case CombatantBattleActionResult::Miss:
            Missed(use, target);
            return false;
        case CombatantBattleActionResult::None:
        case CombatantBattleActionResult::Hit:
        case CombatantBattleActionResult::Critical:
            break;
    }
    Hit(use, target, critical);
    return true;
}

void ActiveAbility::Missed(const TargetUse& use, Ref<Combatant> target) {
    use.results->miss += 1;
    // The setting silences just the text; the miss is counted and its event started either way.
    if (!target->Setting()->blockFlyingTextsMiss) {
        Qarn::Access()->Battle()->ShowMissFlyingText("", target, use.flyingTextTargetObject,
                                                     Ref<IContentSimple>(use.ability));
    }
    // Empty when the use is not animated or no damage type was found, hence the test before
    // `useEvade`.
    if (use.damageType && use.damageType->useEvade) {
        target->Animations()->Play(use.damageType->evadeAnimationTypeID);
    }
    StartAbilityEvent(missGameEvent, use.user, target, use.selectedData, use.localVariables);
}

void ActiveAbility::Blocked(const TargetUse& use, Ref<Combatant> target) {
    // Unlike a miss, a block starts no event and plays no evade animation; it is counted and may
    // show its text.
    use.results->block += 1;
    if (!target->Setting()->blockFlyingTextsBlocking) {
        Qarn::Access()->Battle()->ShowBlockFlyingText("", target, use.flyingTextTargetObject,
                                                      Ref<IContentSimple>(use.ability));
    }
}

void ActiveAbility::Hit(const TargetUse& use, Ref<Combatant> target, std::optional<bool> critical) {
    auto user = use.user;
    auto status = target->Status();
    // Taken before the state changes below. Reviving needs a dead target, an ability with `revive`
    // and a target without `noRevive`; a dead target that fails this is left alone, with no
    // changes, no ended effects and no steal.
    const bool reviving = status->IsDead() && revive && !target->Setting()->noRevive;
    if (status->IsDead() && !reviving) {
        return;
    }
    if (reviving) {
        // The target has to be alive before the changes run, so that healing, for example, meets a
        // living combatant. Only the animation depends on `animate`, not the reviving.
        status->SetDeathState(CombatantDeathState::Alive);
        if (use.animate) {
            target->Animations()->Play(Qarn::AnimationTypes()->reviveID);
        }
    }
    // Attacks and abilities have separate checks for effects that end on use; without a shortcut
    // neither runs.
    if (use.ability && !use.ability->IsAbility()) {
        status->Effects()->CheckEndAttack();
    } else if (use.ability) {
        status->Effects()->CheckEndAbility(use.ability->ID(), use.ability->TypeID());
    }
    // A target that is passed by draws no critical roll, and the roll comes after the effects that end on use.
    const bool isCritical = critical ? *critical
                                     : hasCritical && RollChance(criticalChance, user->Status()->GetCriticalBonus(),
                                                                 user, target, use.localVariables, use.selectedData);
    // The critical list takes the place of the plain one and is not added to it. There is no
    // fallback as there is for the user: with an empty `targetCriticalChange`, a critical hit
    // applies no status changes from either list.
    for (auto change : isCritical ? targetCriticalChange : targetChange) {
        // Tested right before it is applied, when the earlier changes have already run, so the
        // order of the list can matter.
        if (change->CanUse(user, target)) {
            change->Use(user, target, use.flyingTextTargetObject, use.damageFactor, use.damageMultiplier, use.ability,
                        use.results, isCritical, use.damageType, use.localVariables, use.selectedData);
        }
    }
    turnBasedOrderChanges->Use(user, target, use.localVariables, use.selectedData);
    auto battle = Qarn::Battle();
    // Holds for active time battles, the block after it for turn based and phase battles. An
    // ability may have both switched on and uses the one that suits the current battle; outside
    // battle neither runs.
    if (changeTimebar && timebarChange && battle && battle->IsActiveTime()) {
        Item::ChangeActionBar(target, /*used=*/false,
                              timebarChange->GetValue(user, target, use.localVariables, use.selectedData),
                              timebarChangeOperator, timebarChangeRounding);
    }
    // Uses the same helper as the time bar, but here the ability chooses the `used` argument
    // through `changeUsedActionsPerTurn`, where the time bar passes false.
    if (changeActionsPerTurn && actionsPerTurnChange && battle && (battle->IsTurnBased() || battle->IsPhase())) {
        Item::ChangeActionBar(target, changeUsedActionsPerTurn,
                              actionsPerTurnChange->GetValue(user, target, use.localVariables, use.selectedData),
                              actionsPerTurnChangeOperator, actionsPerTurnChangeRounding);
    }
    if (changeClass && classChange) {
        classChange->Change(target);
    }
    // The test for a dead target is not repeated after the changes, so this call is also made for
    // a target they have just killed.
    stealChance->Steal(user, target, use.localVariables, use.selectedData);
}

void ActiveAbility::UseOnUser(const TargetUse& use) {
    auto user = use.user;
    auto status = user->Status();
    // The user makes rolls of its own, with itself as the target: a hit or a critical on the
    // targets does not carry over. Both switches are needed for a miss; with either one off the
    // user's changes go through.
    if (useHitChance && useUserHitChance &&
        !RollChance(hitChance, status->GetHitBonus(), user, user, use.localVariables, use.selectedData)) {
        // A miss ends only the user's part. What was done to the targets stands, and `Use` goes on
        // to counters and finishing.
        StartAbilityEvent(userMissGameEvent, user, user, use.selectedData, use.localVariables);
        return;
    }
    const bool critical = hasCritical && RollChance(criticalChance, status->GetCriticalBonus(), user, user,
                                                    use.localVariables, use.selectedData);
    // A project without a critical change for the user keeps the plain one on a critical roll.
    auto change = critical && userCriticalChange ? userCriticalChange : userChange;
    // No results object is passed, so the `ActionResults` handed to `notify` are not filled from
    // the user's own changes.
    change->Use(user, user, {}, use.damageFactor, use.damageMultiplier, use.ability, {}, /*isCritical=*/false,
                use.damageType, use.localVariables, use.selectedData);
}

// Each target but the user may answer; outside real-time battles the result names who will.
void ActiveAbility::RollCounters(Ref<Combatant> user, const List<Ref<Combatant>>& targets, Ref<ActionResults> results) {
    auto battle = Qarn::Battle();
    // Without a battle this is false, so counters are noted in the results as they are outside
    // real-time battles.
    const bool realTime = battle && battle->IsRealTime();
    for (auto target : targets) {
        // `UseCounter` is called before the battle type is looked at, so targets are asked in
        // real-time battles too and only the entry in the results is left out; moving `!realTime`
        // to the front would stop that call. Targets that were missed or blocked the use are asked
        // as well.
        if (target != user && target->Abilities()->UseCounter(user) && !realTime) {
            results->AddCounter(target);
        }
    }
}

void ActiveAbility::FinishUse(Ref<AbilityShortcut> ability, Ref<Combatant> user, bool fromAction,
                              Ref<SelectedDataHandler> selectedData) {
    auto game = Qarn::Game();
    if (setRandomBattleFactor && game) {
        game->SetRandomBattleFactor(randomBattleFactor, randomBattleFactorTime);
    }
    auto setting = ability ? ability->Setting() : Ref<Ability>();
    // Only an ability whose `useableIn` is exactly `Field` calls the event; for any other value
    // `callGlobalEvent` has no effect here.
    if (callGlobalEvent && setting && setting->useableIn == UseableIn::Field) {
        Qarn::GlobalEvents()->CallGlobalEvent(globalEventID, user);
    }
    // With `fromAction` this method sets neither the reuse block nor the delay. A use without a
    // shortcut files its block under the id -1.
    if (!fromAction) {
        SetReuseAfter(user, ability ? ability->ID() : -1, selectedData);
    }
}

}  // namespace QarnFramework
