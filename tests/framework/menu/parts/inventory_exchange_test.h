#pragma once

#include "framework/core/access/inventory_access_handler.h"
#include "framework/events/event_probes.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/trade/shop_screen_test.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/parts/inventory_exchange_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Two members with items of their own and 100 coins each, a screen of the project whose one part is an inventory
/// exchange, and a shop that trades in that screen. Potions cost 30 and sell for 15, ethers cost 80, daggers 20.
class InventoryExchangeTest : public MenuPartsTest {
protected:
    Ref<Menu::Parts::InventoryExchangeMenuPart> part;
    Ref<ShopSetting> shop;
    Ref<ProbeStarter> starter = Make<ProbeStarter>();
    Ref<Combatant> ann;
    Ref<Combatant> ben;

    void SetUp() override {
        Price(potion, 30);
        Price(ether, 80);
        AddCurrency();
        auto shops = Make<ShopsSettings>();
        shops->data = {Make<ShopSetting>()};
        shops->data[0]->useInventoryExchangeMenu = true;
        SetData(SettingsKind::ShopsSettings, shops);
        auto layouts = Make<ShopLayoutsSettings>();
        layouts->data = {Make<ShopLayout>()};
        SetData(SettingsKind::ShopLayoutsSettings, layouts);
        auto screens = Make<MenuScreensSettings>();
        auto trade = Make<MenuScreen>("Trade");
        trade->part = {Make<Menu::Parts::InventoryExchangeMenuPart>()};
        screens->data = {trade};
        SetData(SettingsKind::MenuScreensSettings, screens);
        StartParts();
        // The project reads its own copies of the records.
        shop = Qarn::Shops()->Get(0);
        part = As<Menu::Parts::InventoryExchangeMenuPart>(Trade()->part[0]);
        part->typeSorter->sorting = TypeSorter::Type::ID;
        for (auto call : {part->exchangeQuantity, part->buyQuantity, part->sellQuantity}) {
            call->type = QuantityType::All;
        }
        Qarn::Game()->SetRunning(true);
        ann = Member("Ann");
        ben = Member("Ben");
        Qarn::Game()->ActiveGroup()->SetLeader(ann, /*moveOldBack=*/false);
        for (auto member : {ann, ben}) {
            member->Inventory()->AddMoney(0, 100, false, false);
        }
        Give(ann, Make<ItemShortcut>(kPotion, 3));
        Give(ann, Arm(kDagger));
        Give(ben, Make<ItemShortcut>(kEther, 2));
    }

    void TearDown() override { TestLog::TakeWarnings(); }

    static void Price(Ref<Item> item, float buy) {
        auto price = Make<PriceSettings>();
        price->buyPriceValue = Make<FloatValue>(buy);
        price->sellPriceValue = Make<FloatValue>(50.0f);
        price->sellSetter = ValueSetter::Percent;
        price->sellable = true;
        item->price = price;
    }

    Ref<MenuScreen> Trade() { return Qarn::MenuScreens()->Get(0); }

    /// Opens the screen as an exchange between two sides, and waits for its boxes.
    void Exchange(Ref<IInventoryExchange> side1, Ref<IInventoryExchange> side2) {
        Trade()->SetCombatant(ann);
        Trade()->ShowInventoryExchange(starter, side1, side2);
        Settle();
    }

    /// Opens the shop, which opens the screen with the shop as the second side.
    Ref<ShopScreen> OpenShop() {
        auto opened = Qarn::Access()->Inventory()->OpenShop(starter, 0, "", -1);
        Settle();
        return opened;
    }

    void CloseAll() {
        Trade()->CloseImmediate();
        Settle();
    }

    /// Lets boxes open, close and refresh.
    void Settle() {
        for (int frame = 0; frame < 30; ++frame) {
            Step();
            if (part->ShouldRefresh()) {
                part->Refresh();
            }
        }
        TestLog::TakeWarnings();
    }

    /// The listed entries of a side, by name and quantity; "-" for the transfer-all and back entries.
    static List<std::string> Listed(Ref<Menu::Parts::InventoryExchangeItemBox> side) {
        return side->Items().Map([](Ref<IInventoryShortcut> item) {
            return item ? item->GetName() + " " + std::to_string(item->Quantity()) : std::string("-");
        });
    }

    /// Which boxes of the part exist: the type box and the two sides, a star marking the focus.
    std::string Boxes() {
        std::string shown;
        for (auto [box, name] : {std::pair{part->TypeBox(), "types"}, std::pair{part->itemBox->Box(), "box1"},
                                 std::pair{part->itemBox2->Box(), "box2"}}) {
            if (box) {
                shown += std::string(shown.empty() ? "" : " ") + name + (box->Focused() ? "*" : "");
            }
        }
        return shown;
    }
};

}  // namespace QarnFramework
