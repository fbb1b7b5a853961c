/*
 * Checks how a gain is tested against, added to, taken from and described for an inventory. Each
 * test first calls StartWithMoney, which defines one item and one currency, starts the items and
 * makes the inventory, and then builds gains with Gain. The inventory and the event belong to the
 * fixture, so each test has its own pair.
 */
#include "framework/events/values/event_item_gain.h"

#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/values/event_values.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {
namespace {

class EventItemGainTest : public ItemsTest {
protected:
    Ref<Inventory> inventory;
    Ref<GameEvent> event = Make<GameEvent>();

    // Has to come first in a test: the item and the currency are defined before the start, and
    // until this runs the inventory is null.
    void StartWithMoney(int money) {
        AddItem(InventoryAddType::Add);
        AddCurrency();
        StartItems();
        inventory = Make<Inventory>();
        inventory->AddMoney(0, money, /*showNotification=*/false, /*showConsole=*/false);
    }

    // Quantity and chance are both event values holding constants. The chance defaults to 100, so
    // a test that is not about chance can leave it out.
    static Ref<EventItemGain> Gain(ItemDropType type, int quantity, float chance = 100) {
        auto gain = Make<EventItemGain>();
        gain->type = type;
        gain->quantityValue = Make<EventInteger>(quantity);
        gain->chanceValue = Make<EventFloat>(chance);
        return gain;
    }
};

TEST_F(EventItemGainTest, MoneyIsTakenUpToWhatThereIsAndNothingIsAlwaysHeld) {
    StartWithMoney(30);
    auto fifty = Gain(ItemDropType::Currency, 50);
    // 50 are wanted and 30 are there, so Has says no.
    EXPECT_FALSE(fifty->Has(event, inventory));
    List<Ref<IShortcut>> taken;
    // Taking is less strict than Has: it hands over what there is, as one shortcut for 30.
    fifty->GetFromInventory(event, inventory, /*useChance=*/false, taken);
    ASSERT_EQ(taken.Count(), 1);
    EXPECT_EQ(As<MoneyShortcut>(taken.First())->Quantity(), 30);
    // The inventory holds none of these, yet a quantity of 0 is met by having nothing.
    for (auto type : {ItemDropType::Item, ItemDropType::Weapon, ItemDropType::CraftingRecipe}) {
        EXPECT_TRUE(Gain(type, 0)->Has(event, inventory)) << EnumName(type);
    }
}

TEST_F(EventItemGainTest, TheChanceCountsOnlyWhenItIsUsed) {
    StartWithMoney(0);
    auto potion = Gain(ItemDropType::Item, 2, /*chance=*/0);
    // Fixes the random draw at 0.5, which a chance of 0 cannot meet, so the outcome does not
    // depend on luck.
    Draws({0.5F});
    EXPECT_FALSE(potion->Add(event, inventory, /*useChance=*/true, false, false));
    EXPECT_FALSE(potion->Has(event, inventory));
    // The same gain goes in when its chance is not used, although that chance is still 0.
    EXPECT_TRUE(potion->Add(event, inventory, /*useChance=*/false, false, false));
    EXPECT_TRUE(potion->Has(event, inventory));
    EXPECT_TRUE(potion->Remove(event, inventory, false, false, false));
    EXPECT_FALSE(potion->Has(event, inventory));
}

TEST_F(EventItemGainTest, TheSummaryNamesTheThingAndItsQuantityAndAnUnknownKindOnlyItsQuantity) {
    StartWithMoney(0);
    auto potion = Gain(ItemDropType::Item, 3);
    const std::string name = Qarn::Items()->GetName(0);
    // An empty name would let the comparisons below pass without showing that the name is there.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(potion->GetInfoText(), name + " 3");
    std::string appended = "Add ";
    potion->GetInfoText(appended);
    EXPECT_EQ(appended, "Add " + name + " 3");

    // A value outside the known kinds has no name to show. The returned text is empty, while the
    // appending form still adds the quantity.
    auto unknown = Gain(static_cast<ItemDropType>(99), 3);
    EXPECT_EQ(unknown->GetInfoText(), "");
    // There is no space at the end here, unlike above; the one in "Add 3" comes from the call.
    appended = "Add";
    unknown->GetInfoText(appended);
    EXPECT_EQ(appended, "Add 3");
}

}  // namespace
}  // namespace QarnFramework
