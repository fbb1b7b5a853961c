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
    QARN_STORED_WITH(musicStoreID, Plain);
    QARN_STORED_WITH(lootID, Id(QarnDataType::Loot));
    QARN_STORED(useInventoryExchangeMenu, useInventoryAddType, blockControl, blockMoveAI, blockOwnerMoveAI,
                blockControlMaps, pauseNotifications, pauseGame, pauseTime, freezePause, setTimeScale, setQarnScale,
                timeScale, saveShop, saveSold, useSpaceLimit, recalculateLimit, spaceLimit, ownBG, background,
                sellAllItemTypes, setExchangeRate, exchangeRate, buyPriceRounding, sellPriceRounding,
                useBuyPriceModifier, buyPriceModifier, useSellPriceModifier, sellPriceModifier, ownMusic);
    QARN_STORED(playMusic, playStored, lootRandom, item, weapon, armor, ability, combatant, aiBehaviour, aiRuleset,
                craftingRecipe, quest);
}

void ShopSetting::SetData(Ref<DataObject> data) {
    BaseLanguageData::SetData(data);
    data->Get("sellAllTypes", sellAllItemTypes);
}

std::string ShopSetting::GetIconTextCode() {
    return "#shop.icon" + std::to_string(RealID()) + "#";
}

namespace {

template <class Entry>
void AddShopEntries(const List<Ref<Entry>>& entries, List<Ref<ShopWrapperShortcut>>& list) {
    for (const auto& entry : entries) {
        entry->AddShortcut(list);
    }
}

}  // namespace

// Loot comes first, and only its items and equipment become offers; then the entries, kind by kind.
void ShopSetting::GetItemList(List<Ref<ShopWrapperShortcut>>& list) {
    auto group = Qarn::Game()->ActiveGroup();
    auto leader = group ? group->Leader() : nullptr;
    List<Ref<IShortcut>> loot;
    const auto addLoot = [&](int id) { Qarn::Loot()->Get(id)->Get(loot, leader, leader, /*useAddType=*/true); };
    if (lootRandom && !lootID.IsEmpty()) {
        addLoot(lootID[EngineWrapper::Range(0, lootID.Count())]);
    } else if (!lootRandom) {
        for (const int id : lootID) {
            addLoot(id);
        }
    }
    for (const auto& content : loot) {
        if (Is<ItemShortcut>(content) || Is<EquipShortcut>(content)) {
            list.Add(Make<ShopWrapperShortcut>(content, -1));
        }
    }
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

float ShopSetting::ExchangeCurrency(float money) {
    auto game = Qarn::Game();
    if (setExchangeRate) {
        return money / game->GetExchangeRate(0) * exchangeRate;
    }
    return static_cast<float>(game->ExchangeCurrency(0, money, currencyID));
}

}  // namespace QarnFramework
