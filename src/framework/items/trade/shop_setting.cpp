#include "framework/items/trade/shop_setting.h"

#include "framework/core/data_type.h"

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

}  // namespace QarnFramework
