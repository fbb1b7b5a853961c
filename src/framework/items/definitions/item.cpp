#include "framework/items/definitions/item.h"

#include "framework/battle/actions/action_cost.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/core/battle_animation.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/scene/model_view_portraits.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_change.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"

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
    QARN_HOLDS(descriptionInstance);
}

// Older project data

namespace {

/// An action cost whose cost record older data stored as a sub object of its own.
void UpgradeActionCost(Ref<DataObject> data, bool own, const char* key, Ref<ActionCost>& setting) {
    auto older = own ? data->GetFile(key) : Ref<DataObject>();
    if (older) {
        setting = Make<ActionCost>();
        setting->cost->SetData(older);
    }
}

}  // namespace

void Item::SetData(Ref<DataObject> data) {
    GoodsDefinition::SetData(data);
    UpgradeActionCost(data, ownTurnActionCost, "turnActionCost", turnActionCostSetting);
    UpgradeActionCost(data, ownPhaseActionCost, "phaseActionCost", phaseActionCostSetting);
    if (data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeModelViewPortrait::UpgradeData(data, "usePortrait", "portrait");
    }
    if (data->Contains(DataKind::Bool, "animate")) {
        battleAnimation->UpgradeSetting(data, "animate", "animation");
    }
    if (data->Contains(DataKind::Bool, "variableSave")) {
        variableSettings = Make<ShortcutVariableChanges>();
        variableSettings->SetData(data);
    }
    modelSettings->Upgrade(data);
    if (data->Contains(DataKind::Bool, "removeTurnOrder")) {
        turnBasedOrderChanges = Make<TurnBasedOrderChanges>();
        turnBasedOrderChanges->SetData(data);
    }
    if (auto older = data->GetFile("targetChange")) {
        auto change = Make<TargetStatusChange>();
        change->SetData(older);
        targetChange = {change};
    }
}

// Texts

std::string Item::GetDescription() {
    std::string text = GoodsDefinition::GetDescription();
    if (variableSettings && variableSettings->useVariableDescription) {
        if (!descriptionInstance) {
            descriptionInstance = Make<ItemShortcut>(ID(), 1);
        }
        TextHelper::ReplaceVariables(text, descriptionInstance->Variables());
    }
    return text;
}

std::string Item::GetIconTextCode() {
    return "#item.icon" + std::to_string(ID()) + "#";
}

std::string Item::FormatQuantity(int value) {
    return FormatNumber(
        value, ownNumberFormat ? quantityFormat : Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat);
}

Ref<IPortrait> Item::GetPortrait(int typeID) {
    return GetPortrait(Ref<IVariableSource>(), typeID);
}

Ref<IPortrait> Item::GetPortrait(Ref<IVariableSource> source, int typeID) {
    auto found = TypeModelViewPortrait::GetPortrait(typeID, portrait);
    if (found) {
        modelSettings->SetPortraitModel(found, source);
    }
    return found;
}

// Where it may be used: both sides must allow the place, and None is a place of its own.
bool Item::IsUseable(UseableIn useIn) {
    if (useIn == useableIn) {
        return true;
    }
    if (useIn == UseableIn::None || useableIn == UseableIn::None) {
        return false;
    }
    return useIn == UseableIn::Both || useableIn == UseableIn::Both;
}

// Use tests and costs

bool Item::CanUse(Ref<Combatant> user, bool checkTime, bool checkUseCosts, Ref<ItemShortcut> item,
                  Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData) {
    auto battle = user->Battle();
    if (user->Actions()->BlockActionUse() || battle->DelayTime() > 0) {
        return false;
    }
    if (!IsUseable(battle->InBattle() ? UseableIn::Battle : UseableIn::Field)) {
        return false;
    }
    auto effects = user->Status()->Effects();
    if (effects->BlockItems() || effects->IsItemUseBlocked(ID(), itemType)) {
        return false;
    }
    if (checkTime) {
        auto instance = item ? item : Make<ItemShortcut>(ID(), 1);
        if (!battle->CanUse(instance->GetActionCost(user))) {
            return false;
        }
    }
    if (useRequirements && requirement && !requirement->Check(user)) {
        return false;
    }
    if (checkUseCosts && (!CheckItems(user) || !useCost->CanUse(user, localVariables, selectedData))) {
        return false;
    }
    return !battle->IsReuseBlocked(UseBlockType::Item, ID());
}

void Item::UseCosts(Ref<Combatant> user, Ref<ItemShortcut> item, Ref<VariableHandler> localVariables,
                    Ref<SelectedDataHandler> selectedData) {
    ConsumeItems(user);
    useCost->Use(user, user, {}, 1, 1, item, {}, /*isCritical=*/false, {}, localVariables, selectedData);
    Consume(user, item);
}

bool Item::CheckItems(Ref<Combatant> combatant) {
    auto inventory = combatant->Inventory();
    return itemConsume.All([&](const Ref<ItemCost>& cost) { return cost->Has(inventory, combatant, combatant); });
}

// Stops at the first cost that cannot be paid; what was paid before it stays paid.
bool Item::ConsumeItems(Ref<Combatant> combatant) {
    auto inventory = combatant->Inventory();
    for (auto cost : itemConsume) {
        if (!cost->Has(inventory, combatant, combatant)) {
            return false;
        }
        cost->Remove(inventory, combatant, combatant, /*useChance=*/true, itemShowNotification, itemShowConsole);
    }
    return true;
}

void Item::Consume(Ref<Combatant> user, Ref<ItemShortcut> item) {
    if (!consume) {
        return;
    }
    Ref<IShortcut> used = item ? item : Make<ItemShortcut>(ID(), 1);
    user->Inventory()->RemoveAccess(used, 1, consumeShowNotification, consumeShowConsole);
}

void Item::SetReuseAfter(Ref<Combatant> user, Ref<SelectedDataHandler> selectedData) {
    auto battle = user->Battle();
    if (reuseType == EndAfter::Turn || reuseType == EndAfter::Time) {
        const float length = reuseAfter ? reuseAfter->GetValue(user, user, {}, selectedData) : 0;
        battle->AddUseBlock(Make<UseBlock>(UseBlockType::Item, reuseScope, ID(), length, reuseType));
    }
    auto settings = Qarn::InventorySettings();
    const bool delays = ownDelay ? useDelay : settings->useDelay;
    auto delay = ownDelay ? delayTime : settings->delayTime;
    if (delays && delay) {
        battle->SetDelayTime(delay->GetValue(user, user, {}, selectedData));
    }
}

// Results decided before the use

Ref<ActionResultsPredetermined> Item::PredetermineResults(const List<Ref<Combatant>>& targets) {
    auto results = Make<ActionResultsPredetermined>();
    for (auto target : targets) {
        auto status = target->Status();
        if (status->Effects()->IsItemChangesBlocked(ID(), itemType)) {
            results->Add(target, CombatantBattleActionResult::Block);
        } else if (!status->IsDead() || (revive && !target->Setting()->noRevive)) {
            results->Add(target, CombatantBattleActionResult::Hit);
        }
    }
    return results;
}

}  // namespace QarnFramework
