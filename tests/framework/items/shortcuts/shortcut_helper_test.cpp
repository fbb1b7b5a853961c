/*
 * Checks how item and money entries are loaded, copied, split, measured for space, and added to or
 * removed from plain lists. StartThree supplies one item for each way of adding to an inventory,
 * plus a currency, and tests refer to these by id. Ids are given in the order of the AddItem
 * calls, so a test that adds items of its own first moves the three further back. List results are
 * mostly compared as quantities in order, which shows merging and splitting at once.
 */
#include "framework/items/shortcuts/shortcut_helper.h"

#include "engine/storage/input_limits.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/items/definitions/item.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/values/variables/adding_setter.h"
#include "framework/values/variables/variable_handler.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Type = InventoryAddType;

// Writes the save data by hand, which allows kinds and ids that no real entry could have. The
// fixed quantity of 4 lets the caller see that it was read back.
Ref<DataObject> Saved(const std::string& type, int id) {
    auto data = Make<DataObject>();
    data->Set("_type", type);
    data->Set("id", id);
    data->Set("quantity", 4);
    return data;
}

List<int> Quantities(const List<Ref<IShortcut>>& list) {
    return list.Map([](Ref<IShortcut> entry) { return entry->Quantity(); });
}

class ShortcutTest : public ItemsTest {
protected:
    // Without earlier items, id 0 merges into one stack, id 1 splits into single units, and id 2
    // is simply added, with a stack limit of 5 and a space of 2 per unit.
    void StartThree() {
        AddItem(Type::AutoStack);
        AddItem(Type::AutoSplit);
        AddItem(Type::Add, /*stackLimit=*/5, /*space=*/2);
        AddCurrency();
        StartItems();
    }
};

TEST_F(ShortcutTest, TheLoaderRebuildsOnlyKnownKindsOfKnownContent) {
    StartThree();
    struct Case {
        std::string type;
        int id;
        bool loads;
    };
    // Ids 3 and -1 lie just outside the three items, and currency 1 just past the only one. The
    // other rows name types that the loader must turn down even though id 0 exists as an item and
    // as a currency.
    for (auto [type, id, loads] :
         {Case{"ItemShortcut", 2, true}, Case{"ItemShortcut", 3, false}, Case{"ItemShortcut", -1, false},
          Case{"MoneyShortcut", 0, true}, Case{"MoneyShortcut", 1, false}, Case{"ShopWrapperShortcut", 0, false},
          Case{"ShortcutHelper", 0, false}, Case{"Item", 0, false}, Case{"", 0, false}}) {
        auto shortcut = ShortcutHelper::Load(Saved(type, id));
        EXPECT_EQ(!shortcut.IsNull(), loads) << type << " " << id;
        if (shortcut) {
            EXPECT_EQ(shortcut->ID(), id);
            EXPECT_EQ(shortcut->Quantity(), 4);
        }
    }
}

// The part split off keeps the GUID of its source, so a GUID does not tell the two apart. They
// also count as equal with 3 and 7 units, until one of them is renamed.
TEST_F(ShortcutTest, CopiesKeepTheirIdentityAndSplitsTakeUnitsAlong) {
    StartThree();
    auto stack = Make<ItemShortcut>(0, 10);
    stack->SetGUID("a");
    int fired = 0;
    stack->QuantityChanged() += Bind(stack, [&fired](Ref<IShortcut>) { ++fired; });

    auto part = As<ItemShortcut>(stack->Split(3));
    EXPECT_EQ(part->GUID(), "a");
    EXPECT_EQ(part->Quantity(), 3);
    EXPECT_EQ(stack->Quantity(), 7);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(part->IsEqual(stack));
    // Splitting off nothing is no change, so the count of events stays at one.
    stack->Split(0);
    EXPECT_EQ(fired, 1);

    part->SetRenameableName("Old %n");
    EXPECT_FALSE(part->IsEqual(stack));
    auto reloaded = ShortcutHelper::Load(part->SaveGame());
    EXPECT_TRUE(reloaded->IsEqual(part));
}

TEST_F(ShortcutTest, ACopyKeepsItsVariablesEvenWhenSavesLeaveVariablesOut) {
    auto saves = Make<SaveGameMenuSettings>();
    // With this selector a saved game leaves its variables out. The copy still has to carry the
    // charge, so copying must not depend on what the player's saves include.
    saves->gameVariableSelector = Selector::None;
    SetData(SettingsKind::SaveGameMenuSettings, saves);
    StartThree();
    auto stack = Make<ItemShortcut>(0, 10);
    stack->Variables()->Set("charge", 3.0f);

    auto copy = As<ItemShortcut>(stack->GetCopy(2));
    EXPECT_EQ(copy->Variables()->GetFloat("charge"), 3.0f);
}

// A stack's copy is the stack saved and loaded again, however it is made: the same saved fields, the same variables,
// and the same listening for its item's update changes.
TEST_F(ShortcutTest, AnItemStacksCopyIsWhatItsSaveAndLoadGive) {
    // These five items take ids 0 to 4 and push the three of StartThree to 5 to 7. The table below
    // relies on that: id 1 does not save its variables, 2 and 3 differ in whether their changes
    // run on loading, 4 listens for updates, and 9 is no item at all.
    AddItem(Type::Add);
    auto unsaved = AddItem(Type::Add);
    unsaved->variableSettings->variableSave = false;
    auto charged = AddItem(Type::Add);
    charged->variableSettings->variableChanges = AddOne("charges");
    auto kept = AddItem(Type::Add);
    kept->variableSettings->variableChanges = AddOne("charges");
    kept->variableSettings->variableUseWhenLoading = false;
    auto counting = AddItem(Type::Add);
    counting->variableSettings->useUpdateVariables = true;
    counting->variableSettings->updateVariableChanges = AddOne("updates");
    StartThree();

    struct Case {
        const char* what;
        int id;
        int quantity;
        bool renamed;
        bool marked;
        bool withVariables;
    };
    // Every stack starts with 4 units, and -1 copies all of them.
    for (auto [what, id, quantity, renamed, marked, withVariables] :
         List<Case>{{"plain", 0, 2, false, false, false},
                    {"all of it", 0, -1, false, false, false},
                    {"renamed and new", 0, 1, true, true, false},
                    {"with variables", 0, 3, false, false, true},
                    {"variables not saved", 1, 1, false, true, true},
                    {"set up on load", 2, 1, false, false, true},
                    {"set up only when new", 3, 1, true, false, true},
                    {"updated on change", 4, 1, false, false, true},
                    {"of no item", 9, 1, true, true, true}}) {
        auto stack = Make<ItemShortcut>(id, 4);
        stack->SetGUID("0123456789abcdef0123456789abcdef");
        stack->SetTimestamp(17.25f);
        if (renamed) {
            stack->SetRenameableName("Old %n");
            stack->SetRenameableDescription("%d, worn");
        }
        stack->SetIsNewContent(marked);
        if (withVariables) {
            stack->Variables()->Set("charges", 5.0f);
            stack->Variables()->Set("owner", std::string("Aila"));
        }
        ExpectCopyIsSaveAndLoad(stack, quantity, StackState<ItemShortcut>, what);
    }
}

// Per unit, 3 units of 0.5 take 1.5, and a space of 3.9 holds 7.8 units, rounded down to 7. Per
// stack, 11 units start three stacks of five and take 3 * 2 = 6, while 5 units fill exactly one
// and take 2. A space of 4.5 holds two whole stacks, hence 10 units. An item that takes no space
// has no bound, which is reported as -1.
TEST_F(ShortcutTest, SpaceIsCountedPerUnitOrPerStartedStack) {
    AddItem(Type::Add, /*stackLimit=*/5, /*space=*/0.5f);
    auto perStack = AddItem(Type::Add, /*stackLimit=*/5, /*space=*/2);
    perStack->inventorySpacePerStack = true;
    AddItem(Type::Add, -1, /*space=*/0);
    StartItems();
    auto perUnit = Make<ItemShortcut>(0, 1);
    auto stacks = Make<ItemShortcut>(1, 1);
    EXPECT_FLOAT_EQ(perUnit->GetOccupiedSpace(3), 1.5f);
    EXPECT_EQ(perUnit->GetQuantityForSpace(3.9f), 7);
    EXPECT_FLOAT_EQ(stacks->GetOccupiedSpace(11), 6);
    EXPECT_FLOAT_EQ(stacks->GetOccupiedSpace(5), 2);
    EXPECT_EQ(stacks->GetQuantityForSpace(4.5f), 10);
    EXPECT_EQ(Make<ItemShortcut>(2, 1)->GetQuantityForSpace(10), -1);
}

TEST_F(ShortcutTest, ListsStackByEachKindsRule) {
    StartThree();
    List<Ref<IShortcut>> list;
    ShortcutHelper::Add(list, Make<ItemShortcut>(0, 5), true);
    ShortcutHelper::Add(list, Make<ItemShortcut>(0, 3), true);
    EXPECT_EQ(Quantities(list), List<int>{8});
    // With the last argument false even an item that stacks by itself gets an entry of its own.
    ShortcutHelper::Add(list, Make<ItemShortcut>(0, 3), false);
    EXPECT_EQ(Quantities(list), (List<int>{8, 3}));
    ShortcutHelper::Add(list, Make<ItemShortcut>(1, 3), true);
    EXPECT_EQ(Quantities(list), (List<int>{8, 3, 1, 1, 1}));
    ShortcutHelper::Add(list, Make<MoneyShortcut>(0, 10), true);
    ShortcutHelper::Add(list, Make<MoneyShortcut>(0, 15), true);
    // The two sums of money merged into one entry of 25, so the list has grown by one: 8, 3, 1, 1,
    // 1 and 25 make six entries.
    EXPECT_EQ(ShortcutHelper::GetCount(list, Make<MoneyShortcut>(0, 1)), 25);
    EXPECT_EQ(list.Count(), 6);
}

// A quantity split into entries of their own takes no more than the limit of a list's entries.
TEST_F(ShortcutTest, AListTakesTheEntriesThatAQuantitySplitsIntoUpToTheLimit) {
    StartThree();
    // The limits are shared by the whole process, so the old value is put back at the end. The
    // checks in between are EXPECT, because a failing ASSERT would return before that happens.
    const int before = Engine::Limits().itemEntries;
    Engine::Limits().itemEntries = 3;
    List<Ref<IShortcut>> list;
    ShortcutHelper::Add(list, Make<ItemShortcut>(0, 5), true);
    // One entry is taken already, so two of the two billion units fit and the rest is dropped with
    // a single warning, not one per unit.
    ShortcutHelper::Add(list, Make<ItemShortcut>(1, 2'000'000'000), true);
    EXPECT_EQ(Quantities(list), (List<int>{5, 1, 1}));
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 1);
    ShortcutHelper::Add(list, Make<ItemShortcut>(1, 1), true);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(TestLog::TakeWarnings().Count(), 1);
    Engine::Limits().itemEntries = before;
}

// The removal's quantity drops by each entry used up while more is needed, but not by the entry
// that covers the rest. Taking 7 from {5, 4} uses the 5, leaves the removal at 2 and cuts the 4 to
// 2. Taking 3 from {3, 3} is covered by the first entry, so the removal stays at 3. A quantity
// above zero is therefore no proof that something was lacking.
TEST_F(ShortcutTest, RemovingFromAListUsesUpEntriesFrontToBack) {
    StartThree();
    struct Case {
        List<int> held;
        int removed;
        List<int> left;
        int missing;
    };
    for (auto [held, removed, left, missing] :
         {Case{{5, 4}, 7, {2}, 2}, Case{{5}, 7, {}, 2}, Case{{3, 3}, 3, {3}, 3}}) {
        List<Ref<IShortcut>> list;
        for (int quantity : held) {
            list.Add(Make<ItemShortcut>(0, quantity));
        }
        auto removal = Make<ItemShortcut>(0, removed);
        ShortcutHelper::RemoveInventory(list, removal);
        EXPECT_EQ(Quantities(list), left) << "removing " << removed;
        EXPECT_EQ(removal->Quantity(), missing) << "removing " << removed;
    }
}

}  // namespace
}  // namespace QarnFramework
