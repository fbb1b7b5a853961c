#include "framework/battle/core/battle_records.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/abilities_test.h"
#include "framework/combatants/abilities/steal_chance.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {
namespace {

/// A thief and its mark, each alone in a group of its own, with a stealable item and one currency.
class StealTest : public AbilitiesTest {
protected:
    Ref<Combatant> thief;
    Ref<Combatant> mark;
    Ref<StealChance> steal = Make<StealChance>();

    void SetUp() override {
        auto items = Make<ItemsSettings>();
        auto gem = Make<Item>();
        gem->stealable = true;
        items->data = {gem};
        SetData(SettingsKind::ItemsSettings, items);
        auto currencies = Make<CurrenciesSettings>();
        currencies->data = {Make<Currency>()};
        SetData(SettingsKind::CurrenciesSettings, currencies);
        StartProject();
        thief = Hero();
        mark = Hero();
        thief->Group();
        mark->Group();
        auto allowed = Qarn::Combatants()->Get(0)->stealContent;
        allowed->stealItem = true;
        allowed->stealFixItem = false;
        allowed->stealMoney = true;
        allowed->stealMoneyAmount = 10;
        steal->itemChance = Make<FloatValue>(100.0f);
        steal->moneyChance = Make<FloatValue>(100.0f);
    }

    static int Gems(Ref<Combatant> combatant) { return combatant->Inventory()->Items()->GetCount(0); }
};

TEST_F(StealTest, ARandomStealFromAnEmptyInventoryIsAFailedAttempt) {
    steal->stealItem = true;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 0);
    EXPECT_FALSE(mark->Battle()->ItemStolen());

    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 2), false, false, false);
    Qarn::Combatants()->Get(0)->stealContent->stealItemOnce = true;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 1);
    EXPECT_EQ(Gems(mark), 1);
    EXPECT_TRUE(mark->Battle()->ItemStolen());
    steal->Steal(thief, mark, {}, {});  // once stolen, no further roll
    EXPECT_EQ(Gems(thief), 1);
}

TEST_F(StealTest, AStolenCopyLeavesTheInventoryAsItWas) {
    steal->stealItem = true;
    steal->itemFromInventory = false;
    mark->Inventory()->Items()->Add(Make<ItemShortcut>(0, 1), false, false, false);
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 1);
    EXPECT_EQ(Gems(mark), 1);
}

TEST_F(StealTest, MoneyIsTakenUpToWhatTheMarkHolds) {
    steal->stealMoney = true;
    mark->Inventory()->AddMoney(0, 3, false, false);
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(thief->Inventory()->GetMoney(0), 3);
    EXPECT_EQ(mark->Inventory()->GetMoney(0), 0);

    Qarn::Combatants()->Get(0)->stealContent->stealMoney = false;
    mark->Inventory()->AddMoney(0, 5, false, false);
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(mark->Inventory()->GetMoney(0), 5);  // the mark's kind allows no stealing
}

TEST_F(StealTest, AFixedItemMustBeHeldUnlessItIsMadeAnew) {
    steal->stealItem = true;
    steal->fixItem = true;
    steal->itemID = 0;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 0);
    steal->itemFromInventory = false;
    steal->Steal(thief, mark, {}, {});
    EXPECT_EQ(Gems(thief), 1);
}

}  // namespace
}  // namespace QarnFramework
