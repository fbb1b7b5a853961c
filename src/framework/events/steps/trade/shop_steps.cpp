#include "framework/events/steps/trade/shop_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/values/event_values.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/journal/journal_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(OpenShopStep, BaseEventCheckStep) {
    QARN_STORED(shopID, sceneID, useFaction, factionID);
}

QARN_CLASS(CloseShopStep, InstantStep) {
    QARN_STORED(all, shopID);
}

QARN_CLASS(IsShopOpenStep, ConditionStep) {
    QARN_STORED(any, shopID);
}

QARN_CLASS(IsShopDataStoredStep, ConditionStep) {
    QARN_STORED(sceneID);
}

QARN_CLASS(ClearShopDataStep, InstantStep) {
    QARN_STORED(empty, sceneID);
}

QARN_CLASS(ChangeShopLimitStep, InstantStep) {
    QARN_STORED(sceneID, op, value, rounding);
}

QARN_CLASS(CheckShopLimitStep, ConditionStep) {
    QARN_STORED(sceneID, check);
}

QARN_CLASS(CheckShopStockStep, ConditionStep) {
    QARN_STORED(sceneID, useItems, useWeapons, useArmors, useAbilities, useCombatants, useAIBehaviours, useAIRulesets,
                useCraftingRecipes, check);
}

QARN_CLASS(AddToShopStep, InstantStep) {
    QARN_STORED(sceneID, addFromShop, shopID, lootRandom, lootID, item, weapon, armor, ability, combatant, aiBehaviour,
                aiRuleset, craftingRecipe);
}

namespace {

Ref<ShopData> KeptShop(Ref<BaseEvent> event, Ref<EventString> sceneID) {
    return Qarn::Game()->Scene()->GetShop(sceneID->GetValue(event));
}

/// Whether a loot shortcut is of a kind that shops sell: items, equipment, AI behaviours and rulesets, recipes.
bool ShopSells(Ref<IShortcut> shortcut) {
    return Is<ItemShortcut>(shortcut) || Is<EquipShortcut>(shortcut) || Is<AIBehaviourShortcut>(shortcut) ||
           Is<AIRulesetShortcut>(shortcut) || Is<CraftingRecipeShortcut>(shortcut);
}

template <class Entry>
void AddShopEntries(const List<Ref<Entry>>& entries, List<Ref<ShopWrapperShortcut>>& stock) {
    for (auto entry : entries) {
        entry->AddShortcut(stock);
    }
}

}  // namespace

// Shop screens

void OpenShopStep::Execute(Ref<BaseEvent> event) {
    if (auto sceneEvent = As<GameEvent>(event)) {
        sceneEvent->OpenShop(shopID, sceneID, useFaction ? factionID : -1, next, nextFail);
    } else {
        event->StepFinished(nextFail);
    }
}

std::string OpenShopStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Bought Something";
        case 1:
            return "Bought Nothing";
        default:
            return {};
    }
}

void CloseShopStep::Apply(Ref<BaseEvent> /*event*/) {
    if (all) {
        Qarn::Menu()->CloseAllShops();
    } else {
        Qarn::Menu()->CloseShop(shopID);
    }
}

std::string IsShopOpenStep::GetNextName(int index) {
    switch (index) {
        case 0:
            return "Open";
        case 1:
            return "Closed";
        default:
            return {};
    }
}

bool IsShopOpenStep::Holds(Ref<BaseEvent> /*event*/) {
    return any ? Qarn::Menu()->AnyShop() : Qarn::Menu()->IsShopOpen(shopID);
}

// Kept stock

bool IsShopDataStoredStep::Holds(Ref<BaseEvent> event) {
    return static_cast<bool>(KeptShop(event, sceneID));
}

void ClearShopDataStep::Apply(Ref<BaseEvent> event) {
    Qarn::Game()->Scene()->ClearShop(sceneID->GetValue(event), empty);
}

void ChangeShopLimitStep::Apply(Ref<BaseEvent> event) {
    if (auto shop = KeptShop(event, sceneID)) {
        float limit = shop->SpaceLimit();
        ValueHelper::UseOperator(limit, value->GetValue(event), op);
        shop->SetSpaceLimit(ValueHelper::GetRounded(limit, rounding));
    }
}

bool CheckShopLimitStep::Holds(Ref<BaseEvent> event) {
    auto shop = KeptShop(event, sceneID);
    return shop && check->Check(shop->SpaceLimit(), event);
}

void CheckShopStockStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    if (data->Contains<int>("check")) {
        check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
    }
}

bool CheckShopStockStep::Holds(Ref<BaseEvent> event) {
    int count = 0;
    if (auto shop = KeptShop(event, sceneID)) {
        for (auto offer : shop->Items()) {
            count += offer && offer->Shortcut() && Counts(offer) ? 1 : 0;
        }
    }
    return check->Check(count, event);
}

bool CheckShopStockStep::Counts(Ref<ShopWrapperShortcut> offer) {
    return (useItems && offer->IsItem()) || (useWeapons && offer->IsWeapon()) || (useArmors && offer->IsArmor()) ||
           (useAbilities && offer->IsAbility()) || (useCombatants && offer->IsCombatant()) ||
           (useAIBehaviours && offer->IsAIBehaviour()) || (useAIRulesets && offer->IsAIRuleset()) ||
           (useCraftingRecipes && offer->IsCraftingRecipe());
}

void AddToShopStep::Apply(Ref<BaseEvent> event) {
    auto scenes = Qarn::Game()->Scene();
    const std::string key = sceneID->GetValue(event);
    auto shop = scenes->GetShop(key);
    if (!shop) {
        shop = Make<ShopData>(0.0F, List<Ref<ShopWrapperShortcut>>());
    }
    List<Ref<ShopWrapperShortcut>> stock = shop->Items();
    const int before = stock.Count();
    if (addFromShop) {
        Qarn::Shops()->Get(shopID)->GetItemList(stock);
    }
    AddLoot(stock);
    AddEntries(stock);
    const float now = Qarn::Game()->GameTime();
    for (int index = before; index < stock.Count(); ++index) {
        stock[index]->SetIsNewContent(true);
        stock[index]->SetTimestamp(now + 0.01F * static_cast<float>(index - before));
    }
    shop->SetItems(stock);
    scenes->SetShop(key, shop);
}

void AddToShopStep::AddLoot(List<Ref<ShopWrapperShortcut>>& stock) {
    List<int> drawn = lootID;
    if (lootRandom && !lootID.IsEmpty()) {
        drawn = {lootID[EngineWrapper::Range(0, lootID.Count())]};
    }
    auto leader = JournalHandler::ActiveLeader();
    List<Ref<IShortcut>> loot;
    for (const int id : drawn) {
        Qarn::Loot()->Get(id)->Get(loot, leader, leader, /*useAddType=*/true);
    }
    for (auto shortcut : loot) {
        if (ShopSells(shortcut)) {
            stock.Add(Make<ShopWrapperShortcut>(shortcut, -1));
        }
    }
}

void AddToShopStep::AddEntries(List<Ref<ShopWrapperShortcut>>& stock) {
    AddShopEntries(item, stock);
    AddShopEntries(weapon, stock);
    AddShopEntries(armor, stock);
    AddShopEntries(ability, stock);
    AddShopEntries(combatant, stock);
    AddShopEntries(aiBehaviour, stock);
    AddShopEntries(aiRuleset, stock);
    AddShopEntries(craftingRecipe, stock);
}

}  // namespace QarnFramework::Events::Steps
