/*
 * Describes a shop's settings to the framework's data system, each with its help text, and builds
 * from them the offers a shop opens with. GetItemList rolls the loot tables first, then lets each
 * listed entry decide for itself whether it adds an offer to the caller's list. No result is kept
 * here, so two calls can yield different stocks, and a caller that wants a lasting stock has to
 * hold on to the list. ExchangeCurrency turns amounts into the shop's currency, by the shop's own
 * rate or by the game's.
 */
#include "framework/items/trade/shop_setting.h"

#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {

QARN_CLASS(ShopSetting, BaseLanguageData) {
    QARN_STORED_WITH(menuScreenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(layoutID, Id(QarnDataType::ShopLayout));
    QARN_STORED_WITH(sellItemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    // Stored as a plain number, unlike the IDs around it, because it names a place for remembered
    // music and not a record of some data type.
    QARN_STORED_WITH(musicStoreID, Plain);
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED(useInventoryExchangeMenu, useInventoryAddType, blockControl, blockMoveAI, blockOwnerMoveAI,
                blockControlMaps, pauseNotifications, pauseGame, pauseTime, freezePause, setTimeScale, setQarnScale,
                timeScale, saveShop, saveSold, useSpaceLimit, recalculateLimit, spaceLimit, ownBG, background,
                sellAllItemTypes, setExchangeRate, exchangeRate, buyPriceRounding, sellPriceRounding,
                useBuyPriceModifier, buyPriceModifier, useSellPriceModifier, sellPriceModifier, ownMusic);
    QARN_STORED(playMusic, playStored, lootRandom, item, weapon, armor, ability, combatant, aiBehaviour, aiRuleset,
                craftingRecipe, quest);
    QARN_MEANS(menuScreenID, "The menu screen of `useInventoryExchangeMenu`.");
    QARN_MEANS(layoutID, "The shop layout that arranges the shop's boxes and texts.");
    // `sellAllItemTypes` starts out true, so in a new shop this list has no effect until that
    // switch is turned off.
    QARN_MEANS(sellItemTypeID, "Without `sellAllItemTypes`, the item types the shop buys from the player.");
    QARN_MEANS(currencyID, "The currency the shop takes and pays.");
    QARN_MEANS(musicStoreID,
               "Where the playing music is remembered while `playMusic` plays, for `playStored` to "
               "bring back.");
    QARN_MEANS(lootID, "Loot tables whose items and equipment are for sale too.");
    QARN_MEANS(useInventoryExchangeMenu,
               "Trades in the menu screen `menuScreenID`, with the stock beside the "
               "inventory, in place of the shop's boxes.");
    QARN_MEANS(useInventoryAddType, "Items sold to the shop stack in its stock as they do in an inventory.");
    // Of the switches for control, AI, pausing and time, this is the one that starts switched on.
    QARN_MEANS(blockControl, "Blocks the player's control while the shop is open.");
    QARN_MEANS(blockMoveAI, "Stops every combatant's move AI while the shop is open.");
    QARN_MEANS(blockOwnerMoveAI, "Stops the shopkeeper's move AI while the shop is open.");
    QARN_MEANS(blockControlMaps, "Blocks the control maps while the shop is open.");
    QARN_MEANS(pauseNotifications, "Holds notifications back until the shop closes.");
    QARN_MEANS(pauseGame, "Pauses the game while the shop is open.");
    QARN_MEANS(pauseTime, "With `pauseGame`, the game's play time stops counting too.");
    QARN_MEANS(freezePause,
               "With `pauseGame`, the engine's time stands still as well, so that nothing in the "
               "scene moves.");
    QARN_MEANS(setTimeScale, "Without `pauseGame`, runs the game at `timeScale` while the shop is open.");
    QARN_MEANS(setQarnScale, "`timeScale` changes the game's own time only, not the engine's.");
    QARN_MEANS(timeScale, "How fast time runs while the shop is open, with `setTimeScale`.");
    QARN_MEANS(saveShop,
               "Keeps the stock, what was bought out included, under the shop interaction's name for the "
               "next visit and in saved games.");
    QARN_MEANS(saveSold, "What the player sells joins the stock and can be bought back.");
    QARN_MEANS(useSpaceLimit, "Limits how much the shop holds to `spaceLimit`, so that it buys only what fits.");
    QARN_MEANS(recalculateLimit, "Works `spaceLimit` out anew at each visit and adds it, in place of once.");
    QARN_MEANS(spaceLimit, "How much the shop holds, with `useSpaceLimit`.");
    QARN_MEANS(ownBG, "Shows `background` behind the shop's boxes in place of the menu settings' background.");
    QARN_MEANS(background, "The pictures behind the shop's boxes, with `ownBG`.");
    QARN_MEANS(sellAllItemTypes, "The shop buys things of every item type from the player.");
    QARN_MEANS(setExchangeRate, "Converts prices by `exchangeRate` in place of the game's rate of `currencyID`.");
    QARN_MEANS(exchangeRate, "The shop's own rate against the first currency, with `setExchangeRate`.");
    QARN_MEANS(buyPriceRounding, "How a buying price is rounded after the modifier and the rate.");
    QARN_MEANS(sellPriceRounding, "How a selling price is rounded after the modifier and the rate.");
    QARN_MEANS(useBuyPriceModifier, "Multiplies what the player pays by `buyPriceModifier`.");
    QARN_MEANS(buyPriceModifier, "The factor of buying prices, worked out for the buyer.");
    QARN_MEANS(useSellPriceModifier, "Multiplies what the player is paid by `sellPriceModifier`.");
    QARN_MEANS(sellPriceModifier, "The factor of selling prices, worked out for the seller.");
    QARN_MEANS(ownMusic, "Plays `playMusic` while the shop is open, and `playStored` once it closes.");
    QARN_MEANS(playMusic, "The music played as the shop opens, with `ownMusic`.");
    QARN_MEANS(playStored, "The remembered music played again as the shop closes, with `ownMusic`.");
    // This governs loot only: the entries of `item`, `weapon` and the other lists are tested one
    // by one against their own chance, whichever way it is set.
    QARN_MEANS(lootRandom, "Offers one of `lootID` drawn at each new stock, in place of all of them.");
    QARN_MEANS(item, "The items for sale, each with its quantity or without a limit.");
    QARN_MEANS(weapon, "The weapons for sale.");
    QARN_MEANS(armor, "The armours for sale.");
    QARN_MEANS(ability, "The abilities for sale, learnt when bought.");
    QARN_MEANS(combatant, "The combatants for sale, who join the group when bought.");
    QARN_MEANS(aiBehaviour, "The battle AI behaviours for sale.");
    QARN_MEANS(aiRuleset, "The battle AI rulesets for sale.");
    QARN_MEANS(craftingRecipe, "The crafting recipes for sale, learnt when bought.");
    QARN_MEANS(quest, "The quests for sale, added when bought.");
}

// Accepts `sellAllTypes` as a second key for `sellAllItemTypes`. The read has to follow the base
// call, or the value the base class loads for the field could replace it.
void ShopSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    data->Get("sellAllTypes", sellAllItemTypes);
}

// Builds the code from the shop's RealID, so an ID of 7 gives `#shop.icon7#`.
std::string ShopSetting::GetIconTextCode() {
    return "#shop.icon" + std::to_string(RealID()) + "#";
}

namespace {

// A template because the nine lists hold different entry types; all it needs is an AddShortcut
// that takes the list. Offers keep the order of their definition, and an entry that declines
// leaves no gap.
template <class Entry>
void AddShopEntries(const List<Ref<Entry>>& entries, List<Ref<ShopWrapperShortcut>>& list) {
    for (const auto& entry : entries) {
        entry->AddShortcut(list);
    }
}

}  // namespace

// Loot comes first, and only its items and equipment become offers; then the entries, kind by kind.
void ShopSetting::GetItemList(List<Ref<ShopWrapperShortcut>>& list) {
    // The caller's list is only added to, never cleared, so a caller that wants a fresh stock must
    // pass an empty one.
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : nullptr;
    List<Ref<IShortcut>> loot;
    // Captures by reference, so the results of every table gather in the one `loot` list before
    // they are filtered below. The leader fills both combatant arguments, and is null when there
    // is no active group.
    const auto addLoot = [&](int id) { Qarn::Loot()->Get(id)->Get(loot, leader, leader, /*useAddType=*/true); };
    // The empty check guards the index on the next line. With tables 4 and 9, `lootRandom` rolls
    // just one of them, and without it 4 is rolled and then 9. With `lootRandom` on and no tables,
    // neither branch runs and the shop simply has no loot.
    if (lootRandom && !lootID.IsEmpty()) {
        addLoot(lootID[EngineWrapper::Range(0, lootID.Count())]);
    } else if (!lootRandom) {
        // A table listed twice is rolled twice, and both results count.
        for (const int id : lootID) {
            addLoot(id);
        }
    }
    for (const auto& content : loot) {
        // Any other kind of content a table yields is dropped here, so a table with neither items
        // nor equipment adds no offers.
        if (Is<ItemShortcut>(content) || Is<EquipShortcut>(content)) {
            // A price of -1 means that none is set, as in ShopBaseItem::AddShortcut, so the offer
            // keeps its own buying price.
            list.Add(Make<ShopWrapperShortcut>(content, -1));
        }
    }
    // The order of these calls is the order of the kinds in the stock. A new kind of entry needs a
    // call here and a term in ListedOffers, or the two disagree.
    AddShopEntries(item, list);
    AddShopEntries(weapon, list);
    AddShopEntries(armor, list);
    AddShopEntries(ability, list);
    AddShopEntries(combatant, list);
    AddShopEntries(aiBehaviour, list);
    AddShopEntries(aiRuleset, list);
    AddShopEntries(craftingRecipe, list);
    AddShopEntries(quest, list);
}

// Counts definitions, not rolled offers. Three items and two weapons give 5, even if a failed
// chance leaves only four of them in the stock; loot is not counted at all.
int ShopSetting::ListedOffers() const {
    return item.Count() + weapon.Count() + armor.Count() + ability.Count() + combatant.Count() + aiBehaviour.Count() +
           aiRuleset.Count() + craftingRecipe.Count() + quest.Count();
}

float ShopSetting::ExchangeCurrency(float money) {
    auto game = Qarn::Game();
    if (setExchangeRate) {
        // Dividing by the rate of currency 0 comes first, which makes `exchangeRate` relative to
        // that currency. With a rate of 2 there and an `exchangeRate` of 0.5, an amount of 100
        // becomes 100 / 2 * 0.5 = 25. Fractions are kept, and `currencyID` plays no part.
        return money / game->GetExchangeRate(0) * exchangeRate;
    }
    return static_cast<float>(game->ExchangeCurrency(0, money, currencyID));
}

}  // namespace QarnFramework
