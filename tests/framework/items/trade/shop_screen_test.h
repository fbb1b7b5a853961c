/*
 * A shop with one leader as its customer is set up for tests that open the shop screen and trade
 * through it. The constructor makes the items, their prices and a currency, and leaves the shop
 * and the layout open to changes. StartShop then registers the settings, starts the game and pays
 * the leader, so Open, Money and Held need it to have run. Whatever a test opens it must also
 * close and step, since the teardown expects that no control block is left.
 */
#pragma once

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/inventory_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/events/event_probes.h"
#include "framework/game/no_blocks.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/trade/shop_layout.h"
#include "framework/items/trade/shop_screen.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// An offer of `quantity` of item `id`, -1 for no limit, at its own price or at `price`.
inline Ref<ShopItem> ShopOffer(int id, int quantity, int price = -1) {
    auto offer = Make<ShopItem>();
    offer->itemID = id;
    // A quantity below 0 switches the limit off, and a price below 0 leaves the content's own
    // price in place. A price of 0 still overrides, so ShopOffer(2, 3, 0) offers three free units
    // of item 2.
    offer->limitQuantity = quantity >= 0;
    offer->quantityValue = Make<FloatValue>(static_cast<float>(quantity));
    offer->overridePrice = price >= 0;
    offer->priceValue = Make<FloatValue>(static_cast<float>(price));
    return offer;
}

/// A leader with 100 coins in a running game, a potion that costs 30 and sells for 15, an ether of 80 and a stone
/// of 10, and one shop with one layout that a test shapes before `StartShop`.
class ShopTest : public ItemsTest {
protected:
    Ref<ShopsSettings> shops = Make<ShopsSettings>();
    Ref<ShopLayoutsSettings> layouts = Make<ShopLayoutsSettings>();
    Ref<ShopSetting> shop = Make<ShopSetting>();
    Ref<ShopLayout> layout = Make<ShopLayout>();
    Ref<ProbeStarter> starter = Make<ProbeStarter>();
    Ref<Combatant> leader;

    ShopTest() {
        // The sell price is 50 percent of the buy price, which gives 15, 40 and 5. The stone is
        // put in item type 1, apart from the other two, so that tests can filter by type.
        for (auto [buy, type] : {std::pair{30.0f, 0}, std::pair{80.0f, 0}, std::pair{10.0f, 1}}) {
            auto item = AddItem(InventoryAddType::AutoStack);
            auto price = Make<PriceSettings>();
            price->buyPriceValue = Make<FloatValue>(buy);
            price->sellPriceValue = Make<FloatValue>(50.0f);
            price->sellSetter = ValueSetter::Percent;
            price->sellable = true;
            item->price = price;
            item->itemType = type;
        }
        AddCurrency();
        // With QuantityType::All a choice trades as much as money and stock allow, and no amount
        // has to be entered first.
        layout->buyQuantity->type = QuantityType::All;
        layout->sellQuantity->type = QuantityType::All;
    }

    void TearDown() override {
        ExpectNoControlBlocks();
        TestLog::TakeWarnings();
    }

    static Ref<ShopItem> Offer(int id, int quantity, int price = -1) { return ShopOffer(id, quantity, price); }

    void StartShop() {
        auto types = Make<ItemTypesSettings>();
        types->data = {Make<ItemType>(), Make<ItemType>()};
        SetData(SettingsKind::ItemTypesSettings, types);
        shops->data = {shop};
        layouts->data = {layout};
        SetData(SettingsKind::ShopsSettings, shops);
        SetData(SettingsKind::ShopLayoutsSettings, layouts);
        StartItems();
        // A combatant handler is made only where the game has none yet, as the leader is created
        // through it.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        Qarn::Game()->SetRunning(true);
        leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        leader->Init();
        leader->Inventory()->AddMoney(0, 100, false, false);
        TestLog::TakeWarnings();
    }

    Ref<ShopScreen> Open(const std::string& sceneID = "") {
        auto opened = Qarn::Access()->Inventory()->OpenShop(starter, 0, sceneID, -1);
        // The steps let the opening run on before a test makes its first choice, and the warnings
        // it left are dropped so that a test reads only its own.
        Step(30);
        TestLog::TakeWarnings();
        return opened;
    }

    int Money() { return leader->Inventory()->GetMoney(0); }
    int Held(int id) { return leader->Inventory()->Items()->GetCount(id); }

    static List<int> Quantities(Ref<ShopScreen> open) {
        return open->Stock().Map([](Ref<ShopWrapperShortcut> entry) { return entry->Quantity(); });
    }
};

}  // namespace QarnFramework
