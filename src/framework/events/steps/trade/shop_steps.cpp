/*
 * Opens and closes shop screens and works on the stock that shops keep between visits. Screens go
 * through the game event and the menu handler, the stock through the scene handler, which finds it
 * by a scene key; steps with the same key therefore see the same offers. The limit and stock tests
 * only read what is kept, and a key without stock is a normal case for them. Adding offers is the
 * longest path: fetch or make the stock, append to its list, mark the new part, and put it back
 * under the key.
 */
#include "framework/events/steps/trade/shop_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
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
    QARN_STORED_WITH(shopID, Id(QarnDataType::Shop));
    QARN_STORED(sceneID, useFaction);
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_MEANS(shopID,
               "The shop opened; `next` follows when the player bought something, the other exit when not or outside a "
               "game event.");
    QARN_MEANS(sceneID,
               "With a shop that keeps its stock, the key under which it is kept between visits; the same key gives "
               "the same stock.");
    QARN_MEANS(useFaction,
               "The shop belongs to the faction `factionID`: for a player group of another faction, that faction's "
               "price changes apply.");
    QARN_MEANS(factionID, "With `useFaction`, the faction the shop trades for.");
}

QARN_CLASS(CloseShopStep, InstantStep) {
    QARN_STORED(all);
    QARN_STORED_WITH(shopID, Id(QarnDataType::Shop));
    QARN_MEANS(all, "Closes every open shop, not only `shopID`.");
    QARN_MEANS(shopID, "Without `all`, the shop closed.");
}

QARN_CLASS(IsShopOpenStep, ConditionStep) {
    QARN_STORED(any);
    QARN_STORED_WITH(shopID, Id(QarnDataType::Shop));
    QARN_MEANS(any, "Passes when any shop is open, not only `shopID`.");
    QARN_MEANS(shopID, "Without `any`, the shop that must be open.");
}

QARN_CLASS(IsShopDataStoredStep, ConditionStep) {
    QARN_STORED(sceneID);
    QARN_MEANS(sceneID, "The key of the kept shop stock; `next` follows when stock is kept under it.");
}

QARN_CLASS(ClearShopDataStep, InstantStep) {
    QARN_STORED(empty, sceneID);
    QARN_MEANS(empty,
               "Keeps the stock under the key but empties it; off, forgets it, so the shop starts afresh next time.");
    QARN_MEANS(sceneID, "The key of the kept shop stock.");
}

QARN_CLASS(ChangeShopLimitStep, InstantStep) {
    QARN_STORED(sceneID, op, value, rounding);
    QARN_MEANS(sceneID, "The key of the kept shop stock whose space limit changes; with none kept nothing changes.");
    QARN_MEANS(op, "How `value` goes into the limit: added, set and so on.");
    QARN_MEANS(value, "The amount that goes into the limit.");
    QARN_MEANS(rounding, "How the new limit is rounded.");
}

QARN_CLASS(CheckShopLimitStep, ConditionStep) {
    QARN_STORED(sceneID, check);
    QARN_MEANS(sceneID, "The key of the kept shop stock whose space limit is tested; with none kept the test fails.");
    QARN_MEANS(check, "How the space limit is compared, and with what.");
}

QARN_CLASS(CheckShopStockStep, ConditionStep) {
    QARN_STORED(sceneID, useItems, useWeapons, useArmors, useAbilities, useCombatants, useAIBehaviours, useAIRulesets,
                useCraftingRecipes, check);
    QARN_MEANS(sceneID, "The key of the kept shop stock counted; with none kept the count is 0.");
    QARN_MEANS(useItems, "Items in the stock count.");
    QARN_MEANS(useWeapons, "Weapons in the stock count.");
    QARN_MEANS(useArmors, "Armour in the stock counts.");
    QARN_MEANS(useAbilities, "Abilities in the stock count.");
    QARN_MEANS(useCombatants, "Combatants in the stock count.");
    QARN_MEANS(useAIBehaviours, "AI behaviours in the stock count.");
    QARN_MEANS(useAIRulesets, "AI rulesets in the stock count.");
    QARN_MEANS(useCraftingRecipes, "Crafting recipes in the stock count.");
    QARN_MEANS(check, "How the number of offers that count is compared, and with what.");
}

QARN_CLASS(AddToShopStep, InstantStep) {
    QARN_STORED(sceneID, addFromShop);
    QARN_STORED_WITH(shopID, Id(QarnDataType::Shop));
    QARN_STORED(lootRandom);
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED(item, weapon, armor, ability, combatant, aiBehaviour, aiRuleset, craftingRecipe);
    QARN_MEANS(sceneID, "The key of the kept shop stock the offers are added to; a stock is made when none is kept.");
    QARN_MEANS(addFromShop, "Adds the offers of the shop `shopID` too.");
    QARN_MEANS(shopID, "With `addFromShop`, the shop whose offers are added.");
    QARN_MEANS(lootRandom, "Draws one of `lootID` at random, in place of using them all.");
    QARN_MEANS(lootID,
               "Loot tables drawn for the active leader; the items, equipment, AI and recipes drawn are offered.");
    QARN_MEANS(item, "Items offered, with their quantities and prices.");
    QARN_MEANS(weapon, "Weapons offered, with their quantities and prices.");
    QARN_MEANS(armor, "Armour offered, with its quantities and prices.");
    QARN_MEANS(ability, "Abilities offered.");
    QARN_MEANS(combatant, "Combatants offered.");
    QARN_MEANS(aiBehaviour, "AI behaviours offered.");
    QARN_MEANS(aiRuleset, "AI rulesets offered.");
    QARN_MEANS(craftingRecipe, "Crafting recipes offered.");
}

namespace {

// Gives null when nothing is kept under the key, and makes nothing itself; callers decide what
// that means, from a failed test to a count of 0.
Ref<ShopData> KeptShop(Ref<BaseEvent> event, Ref<EventString> sceneID) {
    return Qarn::Game()->Scene()->GetShop(sceneID->GetValue(event));
}

/// Whether a loot shortcut is of a kind that shops sell: items, equipment, AI behaviours and rulesets, recipes.
bool ShopSells(Ref<IShortcut> shortcut) {
    // A shortcut of another kind drawn from loot is dropped without notice. Abilities and
    // combatants can still be offered through the step's own entries.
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
    // A GameEvent gets both exits and takes over from here, so this branch doesn't finish the step
    // itself.
    if (auto sceneEvent = As<GameEvent>(event)) {
        // -1 stands for no faction, so the stored `factionID` has no effect while `useFaction` is
        // off.
        sceneEvent->OpenShop(shopID, sceneID, useFaction ? factionID : -1, next, nextFail);
    } else {
        // Finishing is needed here, as no shop screen will report back for this event; the step
        // leaves by the exit for nothing bought.
        event->StepFinished(nextFail);
    }
}

std::string OpenShopStep::GetNextName(int index) {
    // Index 0 names the exit `next` and index 1 `nextFail`; any other index gets an empty name.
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
    // Only presence is tested, so stock that is kept but holds no offers passes too.
    return static_cast<bool>(KeptShop(event, sceneID));
}

void ClearShopDataStep::Apply(Ref<BaseEvent> event) {
    Qarn::Game()->Scene()->ClearShop(sceneID->GetValue(event), empty);
}

void ChangeShopLimitStep::Apply(Ref<BaseEvent> event) {
    if (auto shop = KeptShop(event, sceneID)) {
        float limit = shop->SpaceLimit();
        // Works on a local copy that the operator changes in place, then rounds the result: a
        // limit of 10 with 1.5 added is 11.5 before rounding.
        ValueHelper::UseOperator(limit, value->GetValue(event), op);
        shop->SetSpaceLimit(ValueHelper::GetRounded(limit, rounding));
    }
}

bool CheckShopLimitStep::Holds(Ref<BaseEvent> event) {
    auto shop = KeptShop(event, sceneID);
    // Stock must be there before its limit is read, which also makes a missing one fail for every
    // comparison.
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
    // Without kept stock the count stays 0 and is still compared, so a check for exactly 0 passes.
    // CheckShopLimitStep differs: it fails outright.
    if (auto shop = KeptShop(event, sceneID)) {
        for (auto offer : shop->Items()) {
            // Adds 1 for each offer, whatever its quantity: two weapons and three items with only
            // `useWeapons` on give 2. Offers that are missing or have no shortcut are skipped
            // before Counts looks at them.
            count += offer && offer->Shortcut() && Counts(offer) ? 1 : 0;
        }
    }
    return check->Check(count, event);
}

bool CheckShopStockStep::Counts(Ref<ShopWrapperShortcut> offer) {
    // One switched-on kind that fits is enough, and an offer is counted once even if several fit.
    // With every flag off nothing counts.
    return (useItems && offer->IsItem()) || (useWeapons && offer->IsWeapon()) || (useArmors && offer->IsArmor()) ||
           (useAbilities && offer->IsAbility()) || (useCombatants && offer->IsCombatant()) ||
           (useAIBehaviours && offer->IsAIBehaviour()) || (useAIRulesets && offer->IsAIRuleset()) ||
           (useCraftingRecipes && offer->IsCraftingRecipe());
}

void AddToShopStep::Apply(Ref<BaseEvent> event) {
    auto scenes = Qarn::Game()->Scene();
    const std::string key = sceneID->GetValue(event);
    auto shop = scenes->GetShop(key);
    // A new stock isn't under the key yet; the SetShop call at the end puts it there.
    if (!shop) {
        shop = Make<ShopData>();
    }
    // The stored list itself grows.
    auto& stock = shop->Items();
    // Taken before anything is added, since it marks where the new offers begin. Offers must be
    // appended behind it for the marking below to reach the right ones.
    const int before = stock.Count();
    if (addFromShop) {
        Qarn::Shops()->Get(shopID)->GetItemList(stock);
    }
    AddLoot(stock);
    AddEntries(stock);
    const float now = Qarn::Game()->GameTime();
    for (int index = before; index < stock.Count(); ++index) {
        stock[index]->SetIsNewContent(true);
        // The timestamps rise by 0.01 in list order, so offers added together can be told apart.
        // With 3 offers before and 2 added at time 12, index 3 gets 12.00 and index 4 gets 12.01.
        stock[index]->SetTimestamp(now + 0.01F * static_cast<float>(index - before));
    }
    // Needed for a stock just made; for one already kept it sets the same object again.
    scenes->SetShop(key, shop);
}

void AddToShopStep::AddLoot(List<Ref<ShopWrapperShortcut>>& stock) {
    // Copied because the draw below narrows it to one table; `lootID` is a setting and has to keep
    // its full list for the next run.
    List<int> drawn = lootID;
    // The empty test protects the indexing: with no tables there is nothing to draw, and the step
    // goes on without loot.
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
    // The order of these calls is the order in which the kinds land in the stock, and so also that
    // of their timestamps.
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
