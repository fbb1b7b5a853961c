#pragma once

#include "framework/core/enums.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The definition of a shop: what it offers and buys, its prices, and what it does to the game while it is open.
class ShopSetting : public BaseLanguageData {
    QARN_DECLARE(ShopSetting);

public:
    bool useInventoryExchangeMenu = false;
    int menuScreenID = 0;
    int layoutID = 0;
    bool useInventoryAddType = false;

    bool blockControl = true;
    bool blockMoveAI = false;
    bool blockOwnerMoveAI = false;
    bool blockControlMaps = false;
    bool pauseNotifications = false;
    bool pauseGame = false;
    bool pauseTime = false;
    bool freezePause = false;
    bool setTimeScale = false;
    bool setQarnScale = false;
    float timeScale = 1;

    bool saveShop = false;
    bool saveSold = false;
    bool useSpaceLimit = false;
    bool recalculateLimit = false;
    Ref<FloatValue> spaceLimit;
    bool ownBG = false;
    List<Ref<BackgroundImage>> background;
    bool sellAllItemTypes = true;
    List<int> sellItemTypeID;

    int currencyID = 0;
    bool setExchangeRate = false;
    float exchangeRate = 1;
    Rounding buyPriceRounding = Rounding::None;
    Rounding sellPriceRounding = Rounding::None;
    bool useBuyPriceModifier = false;
    Ref<FloatValue> buyPriceModifier;
    bool useSellPriceModifier = false;
    Ref<FloatValue> sellPriceModifier;

    bool ownMusic = false;
    int musicStoreID = 1;
    Ref<PlayMusic> playMusic;
    Ref<PlayMusicStored> playStored;

    bool lootRandom = false;
    List<int> lootID;
    List<Ref<ShopItem>> item;
    List<Ref<ShopWeapon>> weapon;
    List<Ref<ShopArmor>> armor;
    List<Ref<ShopAbility>> ability;
    List<Ref<ShopCombatant>> combatant;
    List<Ref<ShopAIBehaviour>> aiBehaviour;
    List<Ref<ShopAIRuleset>> aiRuleset;
    List<Ref<ShopCraftingRecipe>> craftingRecipe;
    List<Ref<ShopQuest>> quest;

    void SetData(Ref<DataObject> data) override;

    std::string GetIconTextCode() override;
    /// Appends a freshly rolled stock.
    void GetItemList(List<Ref<ShopWrapperShortcut>>& list);
    /// The entries of its nine lists of offers, each of which may put one offer into a stock.
    int ListedOffers() const;
    /// Converts an amount of the first currency into the shop's.
    float ExchangeCurrency(float money);
};

}  // namespace QarnFramework
