/*
 * Carries out the use of an item, from the tests and costs to the effects on its targets, and
 * upgrades older item data as it loads. `Hindrance` gives the first reason against a use, but
 * `Use` does not ask it, so callers test beforehand. `Use` pays the costs, changes the user, sends
 * each target through `UseOn` and `Apply`, lets `FinishUse` do what follows the targets, and ends
 * with the ability that the item teaches or uses. One `TargetUse` carries the shared values and
 * the results object of a use through these steps.
 */
#include "framework/items/definitions/item.h"

#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/damage_type.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/combatants/status/available_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_change.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/shared_meanings.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/logs/log_handler.h"
#include "framework/settings/registries/battle_registries.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(Item, GoodsDefinition) {
    QARN_STORED_WITH(damageTypeID, Id(QarnDataType::DamageType));
    QARN_STORED_WITH(learnAbilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(useAbilityID, Id(QarnDataType::Ability));
    QARN_STORED_WITH(recipeID, Id(QarnDataType::CraftingRecipe));
    QARN_STORED_WITH(logTextID, Id(QarnDataType::LogText));
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(globalEventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED(ownDamageType, hidden, initGameEvent, modelSettings, useableIn, allowDeadUser, consumeShowNotification,
                consumeShowConsole, revive, scanTarget, scanIgnoreNotScanable, scanIgnoreNoEntry, selectionKeepOpen,
                useScreenCombatant, itemAbility, isGroupAbility, actionType, abilityLevel, abilityShowNotification,
                abilityShowConsole, variables, addItems, addRandomItem, itemsShowNotification, itemsShowConsole, items,
                learnRecipe, recipeQuantity, recipeShowNotification, recipeShowConsole);
    QARN_STORED(learnLog, completeLog, logShowConsole, ownTurnActionCost, turnActionCostSetting, ownPhaseActionCost,
                phaseActionCostSetting, ownCastTime, castTime, reuseType, reuseScope, reuseAfter, ownDelay, useDelay,
                delayTime, callGlobalEvent, changeClass, classChange, setRandomBattleFactor, randomBattleFactor,
                randomBattleFactorTime, turnBasedOrderChanges, changeTimebar, timebarChangeOperator, timebarChange,
                timebarChangeRounding, changeActionsPerTurn, changeUsedActionsPerTurn, actionsPerTurnChangeOperator,
                actionsPerTurnChange);
    QARN_STORED(actionsPerTurnChangeRounding, equipmentPartChange, useStartAnimation, useEndAnimation, battleAnimation,
                activationTags, ddActivation, targetSettings, useRequirements, requirement, consume, autoConsumeType,
                useCost, itemShowNotification, itemShowConsole, itemConsume, userChange, targetChange, variableSettings,
                ownBattleInfoText, battleInfoText, ownConsoleAddAction, consoleAddAction, ownConsoleAction,
                consoleAction, ownConsoleCast, consoleCast, ownConsoleCastCancel, consoleCastCancel);
    // Not among the stored fields: it is a cache that `GetDescription` fills when it first needs
    // it.
    QARN_HOLDS(descriptionInstance);
    QARN_MEANS(damageTypeID, "With `ownDamageType`, the damage type of its use, in place of its item type's.");
    QARN_MEANS(learnAbilityID, "The ability the targets learn when `itemAbility` is Learn.");
    QARN_MEANS(useAbilityID, "The ability whose use it makes when `itemAbility` is Use.");
    QARN_MEANS(recipeID, "The crafting recipe the targets learn, with `learnRecipe`.");
    QARN_MEANS(logTextID, "The log text learnt, with `learnLog` and without `completeLog`.");
    QARN_MEANS(logID, "The log learnt whole, with `learnLog` and `completeLog`.");
    QARN_MEANS(ownDamageType, "Uses `damageTypeID` in place of its item type's damage type.");
    QARN_MEANS(hidden, "Leaves it out of the inventory's lists and menus, though it is held.");
    QARN_MEANS(initGameEvent, "An event run on each new one as it is made, as to set its variables.");
    QARN_MEANS(modelSettings, "The model shown where it lies in a scene, and in portraits that show a model.");
    QARN_MEANS(consumeShowNotification, "Shows the notice of its loss when a use consumes it.");
    QARN_MEANS(consumeShowConsole, "Writes its loss into the console when a use consumes it.");
    QARN_MEANS(itemAbility,
               "What the item does with an ability: nothing, teaches `learnAbilityID`, or uses `useAbilityID`.");
    QARN_MEANS(isGroupAbility, "A learnt ability goes to the whole group, not the target alone.");
    QARN_MEANS(actionType,
               "With `itemAbility` Use, whether the ability is used as an ability, a base attack or a counter attack.");
    QARN_MEANS(abilityLevel, "The level of the ability that is learnt or used.");
    QARN_MEANS(abilityShowNotification, "Shows the notice of the learnt ability.");
    QARN_MEANS(abilityShowConsole, "Writes the learnt ability into the console.");
    QARN_MEANS(variables, "Game variables set after each use.");
    QARN_MEANS(addItems, "Gives the user `items` after each use.");
    QARN_MEANS(addRandomItem, "With `addItems`, gives one of `items`, drawn at random, in place of all.");
    QARN_MEANS(itemsShowNotification, "Shows the notices of the items given.");
    QARN_MEANS(itemsShowConsole, "Writes the items given into the console.");
    QARN_MEANS(items, "The items given with `addItems`, each by its chance.");
    QARN_MEANS(learnRecipe, "The targets learn the crafting recipe `recipeID`.");
    QARN_MEANS(recipeQuantity, "How many of the recipe are learnt.");
    QARN_MEANS(recipeShowNotification, "Shows the notice of the learnt recipe.");
    QARN_MEANS(recipeShowConsole, "Writes the learnt recipe into the console.");
    QARN_MEANS(learnLog, "Learns a log text, or a whole log with `completeLog`, after each use.");
    QARN_MEANS(completeLog, "`learnLog` learns the whole log `logID`, in place of the text `logTextID`.");
    QARN_MEANS(logShowConsole, "Writes the learnt log into the console.");
    QARN_MEANS(ownCastTime, "Uses `castTime` in place of the battle settings' cast time for items.");
    QARN_MEANS(reuseScope,
               "What the block of `reuseType` covers: this item alone, its item type, its root type, or every item.");
    QARN_MEANS(ownDelay, "Uses `useDelay` and `delayTime` in place of the inventory settings' delay.");
    QARN_MEANS(useDelay, "With `ownDelay`, the user must wait `delayTime` seconds after a use before acting again.");
    QARN_MEANS(equipmentPartChange, "Equipment parts that a use adds to or takes from the targets.");
    QARN_MEANS(consume, "A use takes one of it out of the user's inventory.");
    QARN_MEANS(autoConsumeType,
               "When a battle action pays for the use (the item, `itemConsume` and `useCost`): as the use takes "
               "effect, also when no target is left as it starts, always as it starts, or as it is chosen.");
    QARN_MEANS(useCost, "Status values the user pays for a use; the item cannot be used without enough of them.");
    QARN_MEANS(itemConsume, "Other items a use costs; it cannot be used without them.");
    QARN_MEANS(targetChange,
               "Changes to each target's status values, as healing or damage, each by its own conditions.");
    QARN_MEANS(variableSettings, "Variables each one carries of its own, and how they change with a use.");
    DescribeUseMeanings<Self>(builder);
    DescribeUseTextMeanings<Self>(builder);
}

// Older project data

namespace {

/// An action cost whose cost record older data stored as a sub object of its own.
void UpgradeActionCost(Ref<DataObject> data, bool own, const char* key, Ref<ActionCost>& setting) {
    // The older record is looked up only if the item has a cost of its own. Otherwise, or if the
    // key is missing, `setting` stays as it was loaded.
    auto older = own ? data->GetFile(key) : Ref<DataObject>();
    if (older) {
        // Starts from a new cost, so nothing loaded into `setting` before survives; only its inner
        // cost record is filled from the older data.
        setting = Make<ActionCost>();
        setting->cost->SetData(older);
    }
}

}  // namespace

void Item::SetData(Ref<DataObject> data) {
    // Has to run first: the upgrades below read flags such as `ownTurnActionCost` and replace
    // fields that this call has filled.
    GoodsDefinition::SetData(data);
    UpgradeActionCost(data, ownTurnActionCost, "turnActionCost", turnActionCostSetting);
    UpgradeActionCost(data, ownPhaseActionCost, "phaseActionCost", phaseActionCostSetting);
    static const DataKey kUsePortrait("usePortrait");
    static const DataKey kAnimate("animate");
    static const DataKey kVariableSave("variableSave");
    static const DataKey kRemoveTurnOrder("removeTurnOrder");
    static const DataKey kTargetChange("targetChange");
    // Tests the kind as well as the key: a bool under this name marks the older layout, while
    // other data under the same name does not start the upgrade.
    if (data->Contains(DataKind::Bool, kUsePortrait)) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    if (data->Contains(DataKind::Bool, kAnimate)) {
        battleAnimation->UpgradeSetting(data, "animate", "animation");
    }
    // In the older layout these fields lie directly in the item's own record, so the new object
    // reads from the same `data` and not from a sub object.
    if (data->Contains(DataKind::Bool, kVariableSave)) {
        variableSettings = Make<ShortcutVariableChanges>();
        variableSettings->SetData(data);
    }
    // Called for all data, unlike its neighbours, which first look for a sign of the older layout.
    modelSettings->Upgrade(data);
    if (data->Contains(DataKind::Bool, kRemoveTurnOrder)) {
        turnBasedOrderChanges = Make<TurnBasedOrderChanges>();
        turnBasedOrderChanges->SetData(data);
    }
    // An older single change becomes a list with one entry, which replaces whatever the list held.
    if (auto older = data->GetFile(kTargetChange)) {
        auto change = Make<TargetStatusChange>();
        change->SetData(older);
        targetChange = {change};
    }
}

// Texts

std::string Item::GetDescription() {
    std::string text = GoodsDefinition::GetDescription();
    if (variableSettings && variableSettings->useVariableDescription) {
        // The placeholders are filled from a sample shortcut made for this item's ID, not from a
        // piece that someone holds. It is made once and kept, so later calls read the same
        // variables.
        if (!descriptionInstance) {
            descriptionInstance = Make<ItemShortcut>(ID(), 1);
        }
        TextHelper::ReplaceVariables(text, descriptionInstance->Variables());
    }
    return text;
}

std::string Item::GetIconTextCode() {
    // For the ID 7 this gives `#item.icon7#`.
    return "#item.icon" + std::to_string(ID()) + "#";
}

std::string Item::FormatQuantity(int value) {
    return FormatNumber(
        value, ownNumberFormat ? quantityFormat : Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat);
}

Ref<IPortrait> Item::GetPortrait(int typeID) {
    // Passes an empty variable source, for callers that have no particular piece in hand.
    return GetPortrait(Ref<IVariableSource>(), typeID);
}

Ref<IPortrait> Item::GetPortrait(Ref<IVariableSource> source, int typeID) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    // Only a portrait that was found gets the item's model; without one for `typeID` the result is
    // null.
    if (found) {
        modelSettings->SetPortraitModel(found, source);
    }
    return found;
}

// Where it may be used: both sides must allow the place, and None is a place of its own.
bool Item::IsUseable(UseableIn useIn) {
    // Equal values pass, so None fits None. An item for Both passes in Battle, while one for Field
    // does not.
    if (useIn == useableIn) {
        return true;
    }
    // Has to come before the test for Both, or None would pass against Both.
    if (useIn == UseableIn::None || useableIn == UseableIn::None) {
        return false;
    }
    return useIn == UseableIn::Both || useableIn == UseableIn::Both;
}

// Use tests and costs

bool Item::CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<ItemShortcut> item,
                  Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    // Keeps no tests of its own, so this answer and the reason from `Hindrance` cannot disagree.
    return Hindrance(user, checkTime, checkUseCosts, item, localVariables, selectedData) == nullptr;
}

// Returns the first reason against the use, or null if there is none. The order decides which
// reason is seen: a combatant with blocked actions who also lacks the costs is told of the block.
// The texts are literals, so the caller has nothing to free. `user` must not be null.
const char* Item::Hindrance(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<ItemShortcut> item,
                            Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto battle = user->Battle();
    if (user->Actions()->BlockActionUse()) {
        return "the combatant's actions are blocked";
    }
    if (battle->DelayTime() > 0) {
        return "the combatant waits out its delay time";
    }
    // Whoever is not in battle counts as being in the field. An item for Both therefore passes in
    // either place, and one for None in neither.
    if (!IsUseable(battle->InBattle() ? UseableIn::Battle : UseableIn::Field)) {
        return battle->InBattle() ? "it is not usable in battle" : "it is not usable in the field";
    }
    auto effects = user->Status()->Effects();
    if (effects->BlockItems() || effects->IsItemUseBlocked(ID(), itemType)) {
        return "a status effect blocks the item";
    }
    if (checkTime) {
        // The action cost is asked of a shortcut, so a temporary one is made when the caller has
        // none to give.
        auto instance = item ? item : Make<ItemShortcut>(ID(), 1);
        if (!battle->CanUse(instance->GetActionCost(user))) {
            return "its action cost does not fit the time left";
        }
    }
    // A requirement that is switched on but not set lets the use through.
    if (useRequirements && requirement && !requirement->Check(user)) {
        return "its requirement fails";
    }
    // The other items are tested before the status values, so their lack is the reason given if
    // both fall short.
    if (checkUseCosts && !CheckItems(user)) {
        return "the items it consumes are not held";
    }
    if (checkUseCosts && !useCost->CanUse(user, localVariables, selectedData)) {
        return "its use costs are not met";
    }
    // Finds the block that `SetReuseAfter` adds. It is tested whatever `checkTime` and
    // `checkUseCosts` say.
    if (battle->IsReuseBlocked(UseBlockType::Item, ID())) {
        return "its reuse time has not passed";
    }
    return nullptr;
}

void Item::UseCosts(Ref<Combatant> user, Ref<ItemShortcut> item, Ref<VariableHandler> localVariables,
                    Ref<SelectedDataHandler> selectedData) {
    // Pays without testing, so the costs should have been checked beforehand, as `Hindrance` does
    // with `checkUseCosts` on. The item itself goes last, after the status costs that are worked
    // out with it.
    ConsumeItems(user);
    // The user is both payer and target, and both factors are fixed at 1, so the damage factors of
    // a use do not scale its price.
    useCost->Use(user, user, {}, 1, 1, item, {}, /*isCritical=*/false, {}, localVariables, selectedData);
    Consume(user, item);
}

bool Item::CheckItems(Ref<Combatant> combatant) {
    // Reads the same list that `ConsumeItems` pays from, so what is tested is what is taken.
    return ItemCost::AllHeld(itemConsume, combatant);
}

bool Item::ConsumeItems(Ref<Combatant> combatant) {
    return ItemCost::PayAll(itemConsume, combatant, itemShowNotification, itemShowConsole);
}

void Item::Consume(Ref<Combatant> user, Ref<ItemShortcut> item) {
    // Without `consume` the item stays in the inventory, though its other costs are still paid.
    if (!consume) {
        return;
    }
    // A given shortcut is preferred, so that the removal is asked for the piece that was used and
    // not just for one with the same ID.
    Ref<IShortcut> used = item ? item : Make<ItemShortcut>(ID(), 1);
    user->Inventory()->RemoveAccess(used, 1, consumeShowNotification, consumeShowConsole);
}

void Item::SetReuseAfter(Ref<Combatant> user, Ref<SelectedDataHandler> selectedData) {
    // Starts up to two waits that do not depend on each other: a block on using what `reuseScope`
    // covers, and a delay that holds up the user's next use.
    auto battle = user->Battle();
    if (reuseType == EndAfter::Turn || reuseType == EndAfter::Time) {
        // A missing `reuseAfter` gives a length of 0, and the block is still added.
        const float length = reuseAfter ? reuseAfter->GetValue(user, user, {}, selectedData) : 0;
        battle->AddUseBlock(Make<UseBlock>(UseBlockType::Item, reuseScope, ID(), length, reuseType));
    }
    auto settings = Qarn::InventorySettings();
    // `ownDelay` switches the flag and the time together. An item with `ownDelay` on and
    // `useDelay` off causes no delay, even if the inventory settings have one.
    const bool delays = ownDelay ? useDelay : settings->useDelay;
    auto delay = ownDelay ? delayTime : settings->delayTime;
    if (delays && delay) {
        // While this time is above 0, `Hindrance` turns down the user's items. If no delay
        // applies, the time already set is left alone.
        battle->SetDelayTime(delay->GetValue(user, user, {}, selectedData));
    }
}

// Results decided before the use

Ref<ActionResultsPredetermined> Item::PredetermineResults(const List<Ref<Combatant>>& targets) {
    // Settles block or hit ahead of the use with the tests that `UseOn` makes when nothing is
    // settled. A status effect that starts or ends in between then no longer changes the result.
    auto results = Make<ActionResultsPredetermined>();
    for (auto target : targets) {
        auto status = target->Status();
        // The block is tested before death, so a dead target that is blocked gets Block. A dead
        // target that is neither blocked nor open to revival gets no entry.
        if (status->Effects()->IsItemChangesBlocked(ID(), itemType)) {
            results->Add(target, CombatantBattleActionResult::Block);
        } else if (!status->IsDead() || (revive && !target->Setting()->noRevive)) {
            results->Add(target, CombatantBattleActionResult::Hit);
        }
    }
    return results;
}

// Using an item

namespace {

AbilityState StateOf(AbilityActionType type) {
    switch (type) {
        case AbilityActionType::BaseAttack:
            return AbilityState::BaseAttack;
        case AbilityActionType::CounterAttack:
            return AbilityState::CounterAttack;
        case AbilityActionType::Ability:
            break;
    }
    // Reached for a plain ability, which has no state of its own, and for a value outside the
    // cases above.
    return AbilityState::None;
}

}  // namespace

Ref<DamageType> Item::UseDamageType() {
    int id = damageTypeID;
    // With a damage type of its own the item needs no valid item type. Without one, an unknown
    // item type gives null.
    if (!ownDamageType) {
        auto type = Qarn::ItemTypes()->Get(itemType);
        if (!type) {
            return {};
        }
        id = type->damageTypeID;
    }
    return Qarn::DamageTypes()->Get(id);
}

bool Item::Revives(Ref<Combatant> target) {
    // A living target is never revived, so `Apply` neither sets its death state nor plays the
    // reviving animation for it.
    return target->Status()->IsDead() && revive && !target->Setting()->noRevive;
}

// What a target that the use reaches receives, in order.
void Item::Apply(const TargetUse& use, Ref<Combatant> target) {
    auto user = use.user;
    // Each change is tested when its turn comes, after the earlier ones have run, so the order of
    // the list can matter. For a dead target all of this happens before it is set to Alive below.
    for (auto change : targetChange) {
        if (change->CanUse(user, target)) {
            change->Use(user, target, use.flyingTextTargetObject, use.damageFactor, use.damageMultiplier, use.item,
                        use.results, /*isCritical=*/false, use.damageType, use.localVariables, use.selectedData);
        }
    }
    // Runs even if none of the changes above passed its conditions, so an item can end status
    // effects without changing a status value.
    target->Status()->Effects()->CheckEndItem(ID(), itemType);
    // `UseOn` set this flag before the changes ran, so a change that has already healed the target
    // does not stop the revival.
    if (use.reviving) {
        target->Status()->SetDeathState(CombatantDeathState::Alive);
        if (use.animate) {
            target->Animations()->Play(Qarn::AnimationTypes()->reviveID);
        }
    }
    turnBasedOrderChanges->Use(user, target, use.localVariables, use.selectedData);
    auto battle = Qarn::Battle();
    // Needs a running battle of the active time kind; in any other setting the option does
    // nothing.
    if (changeTimebar && timebarChange && battle && battle->IsActiveTime()) {
        ChangeActionBar(target, /*used=*/false, timebarChange->GetValue(user, target), timebarChangeOperator,
                        timebarChangeRounding);
    }
    // In turn based and phase battles the actions per turn are kept in the same action bars, and
    // `changeUsedActionsPerTurn` picks the used one.
    if (changeActionsPerTurn && actionsPerTurnChange && battle && (battle->IsTurnBased() || battle->IsPhase())) {
        ChangeActionBar(target, changeUsedActionsPerTurn, actionsPerTurnChange->GetValue(user, target),
                        actionsPerTurnChangeOperator, actionsPerTurnChangeRounding);
    }
    if (changeClass) {
        classChange->Change(target);
    }
    for (auto change : equipmentPartChange) {
        change->Use(target);
    }
}

// Rounds the result and not the value put in. With an operator that adds, a bar of 1.2 and a value
// of 0.5 make 1.7, which is stored as 2 when rounded up; rounding the value first would give 2.2.
void Item::ChangeActionBar(Ref<Combatant> target, bool used, float value, FormulaOperator op, Rounding rounding) {
    auto battle = target->Battle();
    float bar = used ? battle->UsedActionBar() : battle->ActionBar();
    // Writes its result into `bar`, which is then rounded and stored.
    ValueHelper::UseOperator(bar, value, op);
    bar = ValueHelper::GetRounded(bar, rounding);
    if (used) {
        battle->SetUsedActionBar(bar);
    } else {
        battle->SetActionBar(bar);
    }
}

void Item::Use(Ref<ItemShortcut> item, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
               Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doUseCosts,
               float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
               Ref<SelectedDataHandler> selectedData, ActionCalculationFinished notify, Ref<ItemAction> action) {
    // One object gathers the results of the whole use: the target changes receive it, `UseOn`
    // counts blocks in it, and `notify` gets it at the end.
    auto results = Make<ActionResults>();
    // Filled by position, so the order has to match the fields of `TargetUse`. The last value is
    // `reviving`, which `UseOn` sets anew for each target. The damage type is looked up only for
    // an animated use and is null otherwise.
    TargetUse use{user,
                  item,
                  flyingTextTargetObject,
                  animate,
                  damageFactor,
                  damageMultiplier,
                  animate ? UseDamageType() : Ref<DamageType>(),
                  localVariables,
                  selectedData,
                  results,
                  false};
    // Comes before any effect. With `doUseCosts` off nothing is paid, and the item itself is not
    // consumed either.
    if (doUseCosts) {
        UseCosts(user, item, localVariables, selectedData);
    }
    // Runs once per use, before the targets and even if there are none. It gets no results object,
    // so it adds nothing to `results`. A user who is also a target receives the target changes on
    // top.
    userChange->Use(user, user, {}, damageFactor, damageMultiplier, item, {}, /*isCritical=*/false, use.damageType,
                    localVariables, selectedData);
    // Without an action there is nothing settled beforehand, and `UseOn` judges each target on the
    // spot.
    auto predetermined = action ? action->PredeterminedResults() : Ref<ActionResultsPredetermined>();
    for (auto target : targets) {
        UseOn(use, target, predetermined);
    }
    // Cleared only after the loop, since each target reads its result from there. `action` cannot
    // be null here, because `predetermined` came from it.
    if (predetermined && predetermined->useOnce) {
        action->SetPredeterminedResults({});
    }
    // Runs before the ability, so variables, given items and the waits of a use outside an action
    // are in place when the ability starts.
    FinishUse(user, targets, selectedData, fromAction);
    // True means that the ability has taken over `notify`, and returning here keeps it from being
    // called twice. If the ability has no active level, the use goes on and reports below as
    // usual.
    if (itemAbility == ItemAbilityType::Use && UseAbility(use, targets, notify)) {
        return;
    }
    if (itemAbility == ItemAbilityType::Learn) {
        // Goes through `targets` itself and does not look at which of them `Apply` reached.
        for (auto target : targets) {
            Qarn::Access()->Combatant()->LearnAbility(target, isGroupAbility, learnAbilityID, abilityLevel,
                                                      abilityShowNotification, abilityShowConsole);
        }
    }
    if (notify) {
        notify(results);
    }
}

void Item::UseOn(TargetUse& use, Ref<Combatant> target, Ref<ActionResultsPredetermined> predetermined) {
    auto user = use.user;
    // None stands for undecided and has the target judged further down.
    auto result = predetermined ? predetermined->GetResult(target) : CombatantBattleActionResult::None;
    // Comes before the result is judged, so an enemy that blocks the item is still scanned. A use
    // by a combatant whom the player does not control, or on one who is no enemy, scans nothing.
    if (scanTarget && user->IsPlayerControlled() && user->IsEnemy(target)) {
        if (auto game = Qarn::Game(); game && game->Bestiary()) {
            game->Bestiary()->SetComplete(target, {game->AreaID()}, scanIgnoreNotScanable, scanIgnoreNoEntry);
        }
    }
    // Worked out now even if the result was settled earlier. A target that was marked as a hit and
    // has died since still receives the changes, but comes back to life only if the item revives.
    use.reviving = Revives(target);
    bool blocked = result == CombatantBattleActionResult::Block;
    bool applied = result == CombatantBattleActionResult::Hit;
    // Judges in the same order as `PredetermineResults`: a block wins over death, and a dead
    // target that cannot be revived ends up neither applied nor blocked, so nothing below happens
    // to it.
    if (result == CombatantBattleActionResult::None) {
        blocked = target->Status()->Effects()->IsItemChangesBlocked(ID(), itemType);
        applied = !blocked && (!target->Status()->IsDead() || use.reviving);
    }
    if (applied) {
        Apply(use, target);
    } else if (blocked) {
        // The block is counted even if the target's settings keep the flying text from showing.
        use.results->block += 1;
        if (!target->Setting()->blockFlyingTextsBlocking) {
            Qarn::Access()->Battle()->ShowBlockFlyingText("", target, use.flyingTextTargetObject,
                                                          Ref<IContentSimple>(use.item));
        }
    }
}

// What a use does once, after all targets.
void Item::FinishUse(Ref<Combatant> user, const List<Ref<Combatant>>& targets, Ref<SelectedDataHandler> selectedData,
                     bool fromAction) {
    // May be null. The steps that need the game are then skipped, while recipes, given items and
    // the rest still go ahead.
    auto game = Qarn::Game();
    if (game) {
        variables->SetVariables(game->Variables(), {}, selectedData);
    }
    if (learnRecipe) {
        for (auto target : targets) {
            target->Inventory()->AddAccess(Make<CraftingRecipeShortcut>(recipeID, recipeQuantity),
                                           recipeShowNotification, recipeShowConsole, /*markNewContent=*/true);
        }
    }
    if (learnLog && game && game->Logs()) {
        // Either the whole log or one text is learnt, never both in one use.
        if (completeLog) {
            game->Logs()->Learn(logID, logShowConsole);
        } else {
            game->Logs()->LearnText(logTextID, logShowConsole);
        }
    }
    if (setRandomBattleFactor && game) {
        game->SetRandomBattleFactor(randomBattleFactor, randomBattleFactorTime);
    }
    if (addItems) {
        // Without the random draw every entry is tried, each by its own chance, so a use may give
        // several items or none.
        if (!addRandomItem) {
            for (auto gain : items) {
                gain->Add(user->Inventory(), /*useChance=*/true, itemsShowNotification, itemsShowConsole);
            }
        } else if (!items.IsEmpty()) {
            // The drawn entry still has to pass its own chance, so even a random gift can come to
            // nothing. The test for an empty list comes first, as there would be no index to draw.
            items[EngineWrapper::Range(0, items.Count())]->Add(user->Inventory(), /*useChance=*/true,
                                                               itemsShowNotification, itemsShowConsole);
        }
    }
    // Uses by combatants whom the player does not control are left out of the statistic.
    if (user->IsPlayerControlled() && Qarn::Statistic()) {
        Qarn::Statistic()->ItemUsed(ID());
    }
    // Looks at the item's own setting and not at where the user is, so an item for Both does not
    // call the event even when it is used in the field.
    if (callGlobalEvent && useableIn == UseableIn::Field) {
        Qarn::GlobalEvents()->CallGlobalEvent(globalEventID, user);
    }
    // A use made by an action starts neither the reuse block nor the delay here; for that,
    // `SetReuseAfter` has to be called separately.
    if (!fromAction) {
        SetReuseAfter(user, selectedData);
    }
}

// The item's result reaches `notify` only once the ability it uses has finished.
bool Item::UseAbility(const TargetUse& use, const List<Ref<Combatant>>& targets, ActionCalculationFinished notify) {
    auto ability = Make<AbilityShortcut>(useAbilityID, abilityLevel, StateOf(actionType));
    auto level = ability->GetActiveLevel();
    // Leaves before `notify` is passed on, so `Use` can still report the result itself.
    if (!level) {
        return false;
    }
    auto results = use.results;
    // The results and `notify` are bound as arguments, so they remain at hand if the ability
    // finishes after `Use` has returned.
    ActionCalculationFinished finished = Bind(
        results,
        [](Ref<ActionResults> results, ActionCalculationFinished notify, Ref<ActionResults> abilityResults) {
            List<Ref<Combatant>> counters;
            // The ability may finish without results. The list then stays empty, and `notify` is
            // still called.
            if (abilityResults) {
                abilityResults->GetCounter(counters);
            }
            // Only the counters are carried over from the ability; `notify` receives the item's
            // results and not the ability's.
            for (auto counter : counters) {
                results->AddCounter(counter);
            }
            if (notify) {
                notify(results);
            }
        },
        results, notify);
    // Gives the ability a list of its own, as the caller's is const.
    List<Ref<Combatant>> abilityTargets = targets;
    // The item has already been paid for, so the ability's own costs are waived. Counters are
    // allowed, and the callback above collects them. `fromAction` is false even if an action used
    // the item.
    level->UseAccess(ability, use.user, abilityTargets, use.flyingTextTargetObject, /*fromAction=*/false, use.animate,
                     /*doCounter=*/true, /*doUseCosts=*/false, use.damageFactor, use.damageMultiplier,
                     use.localVariables, use.selectedData, finished, {});
    return true;
}

}  // namespace QarnFramework
