/*
 * Exercises inventories from outside: adding, stacking, splitting, limiting, removing, saving and
 * reporting what they hold. The order of setup matters: definitions are registered with AddItem,
 * AddCurrency or SetData, then StartItems runs, and then inventories are made and used.
 * Definitions are addressed by their index in the order of registration, so an added line in a
 * setup shifts the IDs behind it. Many tests listen to Added or ContentChanged and compare the
 * quantities told with the entries left. The randomised tests run from fixed seeds against a plain
 * model or rule, and the growth tests compare the time of one job at two sizes, the larger eight
 * times the smaller.
 */
#include "framework/items/inventory/inventory.h"

#include <random>

#include "engine/storage/input_limits.h"
#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/ai_type.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/equipment_level.h"
#include "framework/items/definitions/item_type.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory_access_settings.h"
#include "framework/items/inventory/inventory_exchange.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/items/inventory/inventory_notification_settings.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using Type = InventoryAddType;

/// A box that holds at most `limit` units of space.
class LimitedBox : public Managed, public virtual IItemBoxInventory {
    QARN_DECLARE(LimitedBox);

public:
    // The items of these tests take one unit of space for each unit of quantity, so a limit of 20
    // has room for two stacks of ten.
    float limit = 0;

    // No content stands behind the box; the tests use it for its space limit alone.
    Ref<IContent> Content() override { return {}; }
    bool UseSpaceLimit() override { return true; }
    float GetInventoryLimit() override { return limit; }
};

QARN_CLASS(LimitedBox, Managed) {}

// One number for each entry, in the order of the collection, so that a comparison checks the split
// into stacks as well as the total: {10, 10, 3} and {10, 13} are different results though both
// hold 23.
List<int> Quantities(Ref<Inventory> inventory) {
    return inventory->Items()->GetAll().Map([](Ref<IInventoryShortcut> entry) { return entry->Quantity(); });
}

/// Keeps the texts of the boxes that it makes.
class RecordingInventoryNotification : public InventoryNotification {
    QARN_DECLARE(RecordingInventoryNotification);

public:
    using InventoryNotification::InventoryNotification;

    // Records the texts as they arrive here, with their placeholders already filled in, and then
    // lets the base class make the box as usual. The name comes first, so a notice without a title
    // is recorded as text that starts with the separator.
    Ref<GUIBox> CreateBox(const std::string& message, const std::string& name, Ref<IPortrait> portrait,
                          Ref<WorldObject> atObject, Vector2 offset) override {
        shown.Add(name + " | " + message);
        return InventoryNotification::CreateBox(message, name, portrait, atObject, offset);
    }

    // One text for each box, in the order in which the boxes were made.
    List<std::string> shown;
};

QARN_CLASS(RecordingInventoryNotification, InventoryNotification) {}

// Holds no inventory at first. A test either calls StartWith, or registers its own definitions,
// calls StartItems and makes an inventory itself.
class InventoryTest : public ItemsTest {
protected:
    // Empty until StartWith or the test fills it. Several tests that call StartItems themselves
    // use a local variable of the same name, which hides this one.
    Ref<Inventory> inventory;
    List<int> added;  ///< What each `Added` reported.

    // The item registered here gets the next free ID: 0 if the test has added none before, but 2
    // after two calls of AddItem. A stack limit of -1 means that a stack may grow without limit.
    // The currency is there for the tests that handle money with ID 0.
    void StartWith(Type addType, int stackLimit) {
        AddItem(addType, stackLimit);
        AddCurrency();
        StartItems();
        inventory = Make<Inventory>();
        // The listener sits on the item collection of this one inventory. A test that puts another
        // inventory in its place gets no further reports in `added`.
        inventory->Items()->Added() += Bind(inventory, [this](Ref<Inventory>, Ref<IInventoryShortcut>, int quantity,
                                                              bool, bool, bool) { added.Add(quantity); });
    }

    /// Of the first item, which the test adds before any other.
    Ref<ItemShortcut> Potions(int quantity) { return Make<ItemShortcut>(0, quantity); }
};

// Case i uses the item with ID i. That works because the items of the cases are registered before
// the one that StartWith adds, which lands behind them at ID 5 and is not used.
TEST_F(InventoryTest, EntriesStackAndSplitByTheirAddType) {
    struct Case {
        Type addType;
        int stackLimit;
        // `held` is what lies in the inventory beforehand, `add` the quantities added one after
        // the other, `entries` the stacks afterwards and `reported` the quantity of each Added
        // event.
        List<int> held, add, entries, reported;
    };
    // In the first case 15 units first bring the entry of 8 up to 10, which is reported as 2. The
    // full entry is visited too and reported as 0, and the remaining 13 become new entries of 10
    // and 3. Type Add leaves existing entries alone, so 3 and 3 stay apart, while AutoSplit makes
    // an entry of one for each unit.
    List<Case> cases = {
        Case{Type::AutoStack, 10, {8, 10}, {15}, {10, 10, 10, 3}, {2, 0, 10, 3}},
        Case{Type::AutoStack, -1, {4}, {3, 5}, {12}, {3, 5}},
        Case{Type::Add, 10, {}, {25}, {10, 10, 5}, {10, 10, 5}},
        Case{Type::Add, -1, {}, {3, 3}, {3, 3}, {3, 3}},
        Case{Type::AutoSplit, -1, {}, {3}, {1, 1, 1}, {1, 1, 1}},
    };
    // These must all be registered before StartWith, because it calls StartItems, once for the
    // whole set.
    for (auto test : cases) {
        AddItem(test.addType, test.stackLimit);
    }
    StartWith(Type::Add, -1);
    for (int id = 0; id < cases.Count(); ++id) {
        auto [addType, stackLimit, held, add, entries, reported] = cases[id];
        inventory->Items()->Clear();
        // What is held is loaded, so that it is laid out exactly as the case says.
        auto data = Make<DataObject>();
        data->Set("itemList", held.Map([&](int quantity) { return Make<ItemShortcut>(id, quantity)->SaveGame(); }));
        inventory->Items()->LoadGame(data);
        // Drops whatever clearing and loading reported, so that `added` holds only the additions
        // below.
        added.Clear();
        for (int quantity : add) {
            EXPECT_TRUE(inventory->Add(Make<ItemShortcut>(id, quantity), false, false, false));
        }
        EXPECT_EQ(Quantities(inventory), entries) << "case " << id;
        EXPECT_EQ(added, reported) << "case " << id;
    }
}

// However a quantity is split into entries, a list holds no more of them than the limit: the rest is not added, with
// a warning, and a quantity that would need an entry more than the list may take is refused.
TEST_F(InventoryTest, AQuantitySplitIntoEntriesPastTheLimitIsAddedOnlyInPartWithAWarning) {
    struct Case {
        Type addType;
        int stackLimit;
        List<int> held;
        int add;
        List<int> entries;
        // The start of the expected warning, up to the word "entries"; empty where the whole
        // quantity fits and no warning may come.
        std::string warned;
    };
    // The numbers in the warnings count entries, not units. In stacks of ten, 2'000'000'000 units
    // need 200'000'000 entries, of which 4 fit. With {5, 5} held, 25 units need 3 entries and find
    // room for 2, so the last 5 units are left out, while 20 units need exactly those 2 and raise
    // no warning.
    const List<Case> cases = {
        Case{Type::AutoSplit, -1, {}, 2'000'000'000, {1, 1, 1, 1}, "Only 4 of 2000000000 entries"},
        Case{Type::AutoSplit, -1, {1, 1, 1}, 3, {1, 1, 1, 1}, "Only 1 of 3 entries"},
        Case{Type::Add, 10, {}, 2'000'000'000, {10, 10, 10, 10}, "Only 4 of 200000000 entries"},
        Case{Type::Add, 10, {5, 5}, 25, {5, 5, 10, 10}, "Only 2 of 3 entries"},
        Case{Type::Add, 10, {5, 5}, 20, {5, 5, 10, 10}, ""},
        Case{Type::Add, -1, {1, 1, 1, 1}, 3, {1, 1, 1, 1}, "Only 0 of 1 entries"},
    };
    for (const Case& test : cases) {
        AddItem(test.addType, test.stackLimit);
    }
    StartWith(Type::Add, -1);
    // The limit belongs to the whole engine, so its old value is put back at the end of the test.
    // The checks in the loop are EXPECT and not ASSERT: a failed ASSERT would return before the
    // restoring line and leave later tests with a limit of 4.
    const int before = Engine::Limits().itemEntries;
    Engine::Limits().itemEntries = 4;
    for (int id = 0; id < cases.Count(); ++id) {
        const Case& test = cases[id];
        inventory->Items()->Clear();
        auto data = Make<DataObject>();
        data->Set("itemList",
                  test.held.Map([&](int quantity) { return Make<ItemShortcut>(id, quantity)->SaveGame(); }));
        inventory->Items()->LoadGame(data);
        const auto adding = Make<ItemShortcut>(id, test.add);
        const std::string name = adding->GetName();
        // Add answers true as soon as one entry is made, even if nearly all of the quantity is
        // left out. Only the last case, whose list is full from the start, gets false.
        EXPECT_EQ(inventory->Add(adding, false, false, false), test.entries.Count() > test.held.Count()) << id;
        EXPECT_EQ(Quantities(inventory), test.entries) << "case " << id;
        // Taking the warnings also removes them from the log, so each case is compared with its
        // own warnings alone.
        const List<std::string> warnings = TestLog::TakeWarnings();
        EXPECT_EQ(warnings, test.warned.empty()
                                ? List<std::string>{}
                                : List<std::string>{test.warned + " of \"" + name +
                                                    "\" are made: a list of items holds no more than 4 entries "
                                                    "(itemEntries)."})
            << "case " << id;
    }
    Engine::Limits().itemEntries = before;
}

TEST_F(InventoryTest, RemovalTakesTheEntryItselfThenEqualOnesAndReportsWhatWasThere) {
    StartWith(Type::Add, -1);
    auto own = Potions(2);
    inventory->Add(own, false, false, false);
    inventory->Add(Potions(7), false, false, false);
    List<int> changes;
    // Attached after the additions, so that `changes` holds the removals alone.
    inventory->ContentChanged() += Bind(inventory, [&changes](Ref<Inventory>, ItemDropType, int, int, int quantity,
                                                              Ref<IShortcut>, bool, bool) { changes.Add(quantity); });

    // The 5 units take the 2 of `own`, which then leaves the inventory, and 3 from the equal entry
    // of 7, which keeps 4. The change is told once, with the sum of -5, and not once for each
    // entry touched.
    inventory->Remove(own, 5, false, false);
    EXPECT_EQ(Quantities(inventory), List<int>{4});
    // This shortcut is not an entry of the inventory but is equal to one. Of the 9 units asked for
    // only 4 are there, so the report says -4.
    inventory->Remove(Potions(1), 9, false, false);
    EXPECT_EQ(Quantities(inventory), List<int>{});
    EXPECT_EQ(changes, (List<int>{-5, -4}));
}

TEST_F(InventoryTest, TheEntriesHandedOutAreTheCollectionsOwnList) {
    StartWith(Type::Add, -1);
    // The reference is essential: plain `auto` would copy the list, and the copy would show
    // neither the additions nor the removal below.
    const auto& entries = inventory->Items()->GetAll();
    auto own = Potions(2);
    inventory->Add(own, false, false, false);
    inventory->Add(Potions(3), false, false, false);
    ASSERT_EQ(entries.Count(), 2) << "what the collection takes in joins the list handed out before";
    // The entry is the very object that was offered, not a copy of it.
    EXPECT_EQ(entries[0], Ref<IInventoryShortcut>(own));

    inventory->Remove(own, 2, false, false);
    ASSERT_EQ(entries.Count(), 1) << "and what it lets go leaves it";
    EXPECT_EQ(entries[0]->Quantity(), 3);
    // The address is the same after entries have come and gone, so the list is changed in place
    // and a reference to it stays valid.
    EXPECT_EQ(&entries, &inventory->Items()->GetAll());
}

// Each entry of a type that left moved up every entry after it, so an inventory of a few kinds lost one in time that
// grew as the square of its entries. What is left stays in its order.
TEST_F(InventoryTest, RemovingAnItemTypeTakesTimeInProportionToTheEntries) {
    auto types = Make<ItemTypesSettings>();
    // Type 0 is removed below and type 1 stays.
    types->data = {Make<ItemType>(), Make<ItemType>()};
    SetData(SettingsKind::ItemTypesSettings, types);
    AddItem(Type::Add, -1)->itemType = 1;  // The first item is of the type that stays.
    StartWith(Type::Add, -1);
    List<int> changes;
    // Runs the setup and the timed action at a size of 2000 and at eight times that. The checks
    // after it look at what the run with 16000 entries left behind.
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            // Each size starts with a new inventory, so the listener has to be attached again
            // here.
            inventory = Make<Inventory>();
            changes.Clear();
            inventory->ContentChanged() += Bind(inventory, [&changes](Ref<Inventory>, ItemDropType, int id, int, int,
                                                                      Ref<IShortcut>, bool, bool) { changes.Add(id); });
            for (int i = 0; i < size; ++i) {
                // Entries 1, 4, 7 and so on are of item 0, whose type stays, and the two between
                // them are of item 1. The entries to be removed thus lie spread over the whole
                // list, where closing each gap by itself would cost the most. Of 16000 entries
                // 5333 stay and 10667 go.
                inventory->Add(Make<ItemShortcut>(i % 3 == 1 ? 0 : 1, 1 + i % 5), false, false, false);
            }
            // The additions raise ContentChanged as well, so what they told is dropped before the
            // removal.
            changes.Clear();
        },
        [&] { inventory->RemoveItemType(0, false, false, true, false, false, false, false); });
    // Work in proportion to the entries grows about 8 times here, and work that grows as the
    // square about 64 times. The bound of 24 lies between the two and leaves room for uneven
    // timing.
    EXPECT_LT(growth, 24) << "8 times the entries";
    EXPECT_EQ(changes.Count(), 10667) << "a change told for each entry that left";
    EXPECT_TRUE(changes.All([](int id) { return id == 1; }));
    const auto& left = inventory->Items()->GetAll();
    ASSERT_EQ(left.Count(), 5333);
    // Entry i was added with 1 + i % 5 units. Those that stay begin with i = 1 and i = 4, which
    // gives 2 and 5, and end with i = 15997, which gives 3.
    EXPECT_EQ(left[0]->Quantity(), 2);
    EXPECT_EQ(left[1]->Quantity(), 5);
    EXPECT_EQ(left.Last()->Quantity(), 1 + 15997 % 5);
    EXPECT_FALSE(inventory->Items()->Contains(1));
    int held = 0;
    for (auto entry : left) {
        held += entry->Quantity();
    }
    // The count by ID and a walk of the entries must agree, so removing the other type may not
    // disturb what is counted for item 0.
    EXPECT_EQ(inventory->Items()->GetCount(0), held);
}

// Removing a type leaves gaps in the entries until its last entry has gone; whatever a change's listener reads, as a
// quest task counts what is held, must see every entry taken out so far and none after.
TEST_F(InventoryTest, WhatReadsTheEntriesBetweenTheRemovalsOfATypeSeesThemTakenOutOneByOne) {
    auto types = Make<ItemTypesSettings>();
    types->data = {Make<ItemType>(), Make<ItemType>()};
    SetData(SettingsKind::ItemTypesSettings, types);
    AddItem(Type::Add, -1)->itemType = 1;  // Item 0 stays; item 1 is of the type removed.
    StartWith(Type::Add, -1);
    struct Case {
        std::string reader;
        std::function<std::string(Ref<ItemInventory>)> read;
        // One text for each removal, read from inside the listener while the type is still being
        // removed.
        List<std::string> seen;
    };
    auto quantities = [](const List<Ref<IInventoryShortcut>>& entries) {
        std::string text;
        for (auto entry : entries) {
            text += std::to_string(entry->Quantity()) + " ";
        }
        return text;
    };
    // The inventory holds 2, 3, 4 and 5 units, where the 3 are of item 0. After the first removal
    // there are 3 entries left, 9 units of item 1, and the entry of 4 is the first that Get finds.
    // After the last one only the 3 remain and Get finds nothing, shown as "-".
    List<Case> cases = {
        {"Count", [](auto items) { return std::to_string(items->Count()); }, {"3", "2", "1"}},
        {"GetCount", [](auto items) { return std::to_string(items->GetCount(1)); }, {"9", "5", "0"}},
        {"Get",
         [](auto items) { return items->Get(1) ? std::to_string(items->Get(1)->Quantity()) : "-"; },
         {"4", "5", "-"}},
        {"GetAll", [&](auto items) { return quantities(items->GetAll()); }, {"3 4 5 ", "3 5 ", "3 "}},
    };
    for (const auto& test : cases) {
        // Each reader gets an inventory of its own, so that nothing one way of reading does to the
        // entries can influence the next.
        inventory = Make<Inventory>();
        for (auto [id, quantity] : List<std::pair<int, int>>{{1, 2}, {0, 3}, {1, 4}, {1, 5}}) {
            inventory->Add(Make<ItemShortcut>(id, quantity), false, false, false);
        }
        List<std::string> seen;
        List<int> told;
        // Reads through `changed`, the inventory that raises the event, in the middle of the
        // removal.
        inventory->ContentChanged() += Bind(
            inventory, [&](Ref<Inventory> changed, ItemDropType, int, int, int quantity, Ref<IShortcut>, bool, bool) {
                told.Add(quantity);
                seen.Add(test.read(changed->Items()));
            });
        inventory->RemoveItemType(0, false, false, true, false, false, false, false);
        EXPECT_EQ(seen, test.seen) << test.reader;
        EXPECT_EQ(told, (List<int>{-2, -4, -5})) << test.reader << ": the entries taken, in their order";
        EXPECT_EQ(Quantities(inventory), (List<int>{3})) << test.reader;
    }
}

TEST_F(InventoryTest, AShownNoticeNamesTheEntryAndItsTakerInItsTextAndTitle) {
    StartWith(Type::Add, -1);
    // Combatants are created through the handler of the game, so one is put in place where none
    // stands yet.
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    }
    auto taker = Qarn::Combatants()->Create(0, Make<Group>(), /*showNotification=*/false, /*showConsole=*/false);
    taker->SetRenameableName("Aila");
    auto potion = Potions(2);
    potion->SetRenameableName("Tonic");
    potion->SetRenameableDescription("Bitter");
    // The expected text below shows what each code becomes: %un the name of the taker, the lone %
    // the quantity, %n the name of the entry, %d its description and %usn the short name of the
    // taker. In the title, %sn is the short name of the entry.
    auto notice = Make<RecordingInventoryNotification>("%un takes % %n: %d (%usn)");
    notice->title = {"%sn for %un"};
    notice->Show(taker, potion, 2);
    EXPECT_TRUE(notice->shown.IsEmpty()) << "a notice that is not shown makes no box";

    // The notice is shown three times in all, and only the two calls from here on make a box.
    notice->show = true;
    notice->Show(taker, potion, 2);
    // A title is set from the start but is used only once this is on, so the second box alone has
    // a name before the separator.
    notice->useTitle = true;
    notice->Show(taker, potion, 2);
    const std::string text =
        "Aila takes " + potion->FormatQuantity(2) + " Tonic: Bitter (" + taker->GetShortName() + ")";
    EXPECT_EQ(notice->shown, (List<std::string>{" | " + text, potion->GetShortName() + " for Aila | " + text}));
}

TEST_F(InventoryTest, MoneySaturatesInsteadOfWrappingToNothing) {
    StartWith(Type::Add, -1);
    // Twice 2'000'000'000 is 4'000'000'000, more than an int of 32 bits can hold. The sum has to
    // stop at the largest int, since a wrapped sum would be negative and leave the player without
    // money.
    inventory->AddMoney(0, 2'000'000'000, false, false);
    inventory->AddMoney(0, 2'000'000'000, false, false);
    EXPECT_EQ(inventory->GetMoney(0), std::numeric_limits<int>::max());
    EXPECT_EQ(inventory->MoneyCount(), std::numeric_limits<int>::max());
}

TEST_F(InventoryTest, MoneyOperationsTurnAroundAndNeverGoBelowNothing) {
    StartWith(Type::Add, -1);
    List<int> changes;
    inventory->ContentChanged() += Bind(inventory, [&changes](Ref<Inventory>, ItemDropType, int, int, int quantity,
                                                              Ref<IShortcut>, bool, bool) { changes.Add(quantity); });
    inventory->SubMoney(0, 5, false, false);  // Never held: an entry of nothing.
    inventory->AddMoney(0, 30, false, false);
    inventory->AddMoney(0, -10, false, false);
    inventory->SubMoney(0, -5, false, false);
    inventory->SubMoney(0, 100, false, false);
    // The balance runs through 0, 30, 20, 25 and 0. Adding -10 takes 10 away, subtracting -5 gives
    // 5, and subtracting 100 takes only the 25 that are left. The first call changes nothing and
    // is still reported, with 0.
    EXPECT_EQ(changes, (List<int>{0, 30, -10, 5, -25}));
    EXPECT_EQ(inventory->GetMoney(0), 0);
    EXPECT_TRUE(inventory->HasEnoughMoney(0, 0));
    List<Ref<IShortcut>> listed;
    // With `emptyMoney` set, a currency whose balance has gone down to zero is listed too.
    inventory->GetAll({.money = true, .emptyMoney = true}, -1, false, listed);
    ASSERT_EQ(listed.Count(), 1);
    EXPECT_EQ(listed[0]->Quantity(), 0);
}

TEST_F(InventoryTest, ABoxRefusesWhatDoesNotFit) {
    AddItem(Type::Add, 10);
    StartItems();
    auto box = Make<LimitedBox>();
    box->limit = 20;
    // The inventory gets its limit from the box: of the 25 potions offered, 20 fill the space as
    // two entries of ten.
    auto inventory = Make<Inventory>(Ref<IItemBoxInventory>(box));
    auto potions = Potions(25);
    // A partial addition counts as a success, so a caller that needs to know whether all went in
    // must look at the quantity left in the shortcut.
    EXPECT_TRUE(inventory->Add(potions, false, false, false));
    EXPECT_EQ(Quantities(inventory), (List<int>{10, 10}));
    EXPECT_EQ(potions->Quantity(), 5);  // The rest stays with whoever offered it.
    EXPECT_FLOAT_EQ(inventory->Space(), 20);
    // The space is used up, so nothing is taken and the answer is false.
    EXPECT_FALSE(inventory->Add(Potions(1), false, false, false));
}

TEST_F(InventoryTest, SavedContentComesBackAndOlderLayoutsAreRead) {
    StartWith(Type::Add, -1);
    inventory->AddMoney(0, 42, false, false);
    inventory->Add(Potions(3), false, false, false);
    inventory->Add(Potions(4), false, false, false);
    auto loaded = Make<Inventory>();
    // Loaded into a second inventory, so that what is checked can only come from the save.
    loaded->LoadGame(inventory->SaveGame());
    EXPECT_EQ(loaded->GetMoney(0), 42);
    EXPECT_EQ(Quantities(loaded), (List<int>{3, 4}));
    EXPECT_FLOAT_EQ(loaded->Space(), 7);

    auto older = Make<DataObject>();
    // No item has ID 9, so its entry is dropped on loading, and only the 5 potions come back.
    older->Set("itemList", List<Ref<DataObject>>{Potions(5)->SaveGame(), Make<ItemShortcut>(9, 1)->SaveGame()});
    auto money = Make<DataObject>();
    // This layout keeps money under the ID of the currency written as text.
    money->Set("0", 7);
    money->Set("5", 9);  // No such currency.
    older->Set("money", money);
    // `loaded` still holds 42 coins and the stacks of 3 and 4 at this point. Loading replaces
    // them: the result is 7 coins and one stack of 5, not a sum.
    loaded->LoadGame(older);
    EXPECT_EQ(Quantities(loaded), List<int>{5});
    EXPECT_EQ(loaded->GetMoney(0), 7);
    EXPECT_EQ(loaded->GetMoney(5), 0);
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

TEST_F(InventoryTest, AStackTakesTheSavedGUIDAndKeepsItsOwnWhereNoneIsSaved) {
    StartWith(Type::Add, -1);
    const std::string longGUID = "3f2a9c1e-7b44-4d1a-9e0f-5c6b7a8d9e01";
    struct Case {
        // Without a value the save has no such key at all, and only then does the stack keep its
        // own GUID. A saved one takes its place.
        std::optional<std::string> saved;
        std::string own, expected;
    };
    const List<Case> cases = {
        {std::nullopt, "mine", "mine"}, {"", "mine", ""},       {longGUID, "", longGUID},
        {longGUID, "mine", longGUID},   {"short", "", "short"}, {longGUID, longGUID, longGUID},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        const auto& [saved, own, expected] = cases[i];
        auto data = Potions(3)->SaveGame();
        // Takes out what SaveGame wrote, so that the data holds just what the case puts in.
        data->Remove<std::string>("guid");
        if (saved) {
            data->Set("guid", *saved);
        }
        auto stack = Potions(1);
        // Set before loading, so that the load has something to keep or to replace.
        stack->SetGUID(own);
        stack->LoadGame(data);
        EXPECT_EQ(stack->GUID(), expected) << "case " << i;
        // The stack starts with 1 unit and must come out with the saved 3 in every case, also
        // where no GUID was saved.
        EXPECT_EQ(stack->Quantity(), 3) << "case " << i;
    }
}

TEST_F(InventoryTest, AQuantityLimitCutsAdditionsDownToWhatIsAllowed) {
    auto limited = AddItem(Type::AutoStack);
    limited->ownLimitQuantity = true;
    limited->limitQuantity = true;
    limited->quantityLimit = 5;
    StartItems();
    auto inventory = Make<Inventory>();
    auto offered = Potions(7);
    // The limit counts all the units that the inventory may hold of the item, so 5 of the 7
    // offered are allowed while it is empty.
    EXPECT_EQ(inventory->GetAllowedCount(offered), 5);
    EXPECT_EQ(inventory->GetAllowedQuantity(offered, -1), 5);
    // Add cuts the offer down to the allowed 5 and answers true because something went in. Once
    // the limit is reached, the same call answers false and the count stays at 5.
    EXPECT_TRUE(inventory->Add(offered, false, false, false));
    EXPECT_EQ(inventory->GetCount(offered), 5);
    // CanCollect has to agree with what Add does on the next line.
    EXPECT_FALSE(inventory->CanCollect(Potions(1), -1));
    EXPECT_FALSE(inventory->Add(Potions(1), false, false, false));
    EXPECT_EQ(inventory->GetCount(offered), 5);
}

// What an inventory leaves out of what it is given is told in the play trace, with why: its space, or the item's
// quantity limit; nothing is said of what it takes whole, of a giving of none, or with the trace off.
TEST_F(InventoryTest, TheTraceSaysHowMuchAnInventoryTookOfWhatItWasGivenAndWhyNotTheRest) {
    AddItem(Type::Add, 10);
    auto limited = AddItem(Type::AutoStack);
    limited->ownLimitQuantity = true;
    limited->limitQuantity = true;
    limited->quantityLimit = 5;
    StartItems();
    auto box = Make<LimitedBox>();
    box->limit = 20;
    auto inventory = Make<Inventory>(Ref<IItemBoxInventory>(box));
    const std::string potion = Potions(1)->GetName();
    const std::string herb = Make<ItemShortcut>(1, 1)->GetName();
    // Leaves 5 of the 25 units out, which would make a line in the trace if it were on. It also
    // fills the box for the steps below.
    inventory->Add(Potions(25), false, false, false);
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{}) << "the trace is off unless asked";

    // Made without an owner, it has no box to limit its space, so whatever it leaves out is due to
    // the quantity limit.
    auto roomy = Make<Inventory>();
    // The trace is switched for the whole program, not for one inventory. It is switched off again
    // before the check, so that a failure leaves nothing on for later tests.
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    inventory->Add(Potions(1), false, false, false);
    roomy->Add(Potions(3), false, false, false);
    roomy->Add(Make<ItemShortcut>(1, 7), false, false, false);
    roomy->Add(Make<ItemShortcut>(1, 1), false, false, false);
    roomy->Add(Potions(0), false, false, false);
    PlayTrace::Set(false, false);
    // Five additions give three lines. The 3 potions are taken whole and the giving of 0 has
    // nothing to leave out, so neither is mentioned.
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  "trace inventory: takes 0 of 1 \"" + potion + "\", since its space is full",
                  "trace inventory: takes 5 of 7 \"" + herb + "\", since it may hold no more of it",
                  "trace inventory: takes 0 of 1 \"" + herb + "\", since it may hold no more of it",
              }));
}

TEST_F(InventoryTest, MergingMovesEverythingAndEmptiesTheSource) {
    StartWith(Type::AutoStack, -1);
    auto other = Make<Inventory>();
    other->AddMoney(0, 12, false, false);
    other->Add(Potions(3), false, false, false);
    inventory->AddMoney(0, 1, false, false);
    inventory->Add(Potions(2), false, false, false);
    // Moves the content of the other inventory instead of copying it. The money becomes 1 + 12 =
    // 13, the 2 and 3 potions stack into one entry of 5, and the source ends with nothing.
    inventory->Add(other);
    EXPECT_EQ(inventory->GetMoney(0), 13);
    EXPECT_EQ(Quantities(inventory), List<int>{5});
    EXPECT_TRUE(other->IsEmpty());
    EXPECT_EQ(other->Count(), 0);
}

TEST_F(InventoryTest, TimestampsOfOneInventoryRiseEvenWithinAFrame) {
    StartWith(Type::Add, -1);
    inventory->Add(Potions(1), false, false, false);
    inventory->Add(Potions(1), false, false, false);
    auto entries = inventory->Items()->GetAll();
    ASSERT_EQ(entries.Count(), 2);
    // Both additions fall into one frame, where the game time alone would give them the same
    // stamp. The second is set 0.01 later, so that sorting by time still gives the order of
    // adding. The tolerance allows for the rounding of float.
    EXPECT_NEAR(entries[1]->Timestamp() - entries[0]->Timestamp(), 0.01f, 1e-4f);
    // The inventory remembers the stamp of its newest entry.
    EXPECT_FLOAT_EQ(inventory->LastTimestamp(), entries[1]->Timestamp());
}

// Reads settings directly from data objects, so it needs no fixture and no project.
TEST(InventorySettingsTest, OlderKeysAreRead) {
    struct Case {
        std::string key;
        bool value;
        List<InventoryAddType> types;  // items, weapons, armours
    };
    using enum InventoryAddType;
    // The single key `autoStack` decides for items, weapons and armour together: true gives
    // AutoStack and false gives Add. A key for one kind decides for that kind alone.
    for (const auto& [key, value, types] :
         {Case{"autoStack", true, {AutoStack, AutoStack, AutoStack}}, Case{"autoStack", false, {Add, Add, Add}},
          Case{"autoStackWeapons", true, {Add, AutoStack, Add}}}) {
        auto data = Make<DataObject>();
        data->Set(key, value);
        // The armour has no key in this case and must still come out as Add.
        if (key != "autoStack") {
            data->Set("autoStackItems", false);
        }
        auto settings = Make<InventorySettings>();
        settings->SetData(data);
        EXPECT_EQ((List<InventoryAddType>{settings->itemAddType, settings->weaponAddType, settings->armorAddType}),
                  types)
            << key;
    }
    auto access = Make<InventoryAccessSettings>();
    auto misspelt = Make<DataObject>();
    // This spelling is part of the data that is read. Correcting it here would take away the check
    // that such data still loads.
    misspelt->Set("addAIBehavoiurs", true);
    access->SetData(misspelt);
    EXPECT_TRUE(access->addAIBehaviours);

    // The former yes-or-no value is read as one of two kinds of queue: true as Queue and false as
    // Replace.
    for (bool queued : {true, false}) {
        auto notifications = Make<InventoryNotificationSettings>();
        auto older = Make<DataObject>();
        older->Set("queue", queued);
        notifications->SetData(older);
        EXPECT_EQ(notifications->queue, queued ? NotificationQueueType::Queue : NotificationQueueType::Replace);
    }
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

// Whatever mix of stacking rules and operations, every unit and coin is accounted for.
TEST_F(InventoryTest, RandomTradingNeitherMakesNorLosesAnything) {
    AddItem(Type::AutoStack, 10);
    AddItem(Type::Add, 4);
    AddItem(Type::AutoSplit);
    AddCurrency();
    StartItems();
    auto inventory = Make<Inventory>();
    // The fixed seed makes each run take the same steps, so a failure can be repeated from the
    // step that it names.
    unsigned seed = 7;
    auto draw = [&seed](int below) {
        // The arithmetic is unsigned because it is meant to wrap, which would be undefined for a
        // signed int. The result is taken from the upper bits, as the lowest bits of such a
        // generator repeat after few draws.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
    };
    // The plain model: units for each item ID and one sum of money, changed beside the inventory
    // in each step.
    int held[3] = {0, 0, 0};
    int money = 0;
    for (int step = 0; step < 600; ++step) {
        int id = draw(3);
        int quantity = 1 + draw(12);
        // Adding has two of the five draws and removing one, so the stock tends to grow and
        // removals usually find something.
        switch (draw(5)) {
            case 0:
            case 1:
                inventory->Add(Make<ItemShortcut>(id, quantity), false, false, true);
                held[id] += quantity;
                break;
            case 2:
                inventory->Remove(Make<ItemShortcut>(id, quantity), quantity, false, false);
                // A removal takes at most what is there: with 3 held and 8 asked for, the model
                // goes down by 3 and not below nothing.
                held[id] -= std::min(held[id], quantity);
                break;
            case 3:
                if (draw(2) == 0) {
                    inventory->AddMoney(0, quantity, false, false);
                    money += quantity;
                } else {
                    inventory->SubMoney(0, quantity, false, false);
                    money -= std::min(money, quantity);
                }
                break;
            default: {
                // Saving and loading in the middle may not change any count. The later steps go on
                // with the loaded inventory, so an error in what was restored would show there as
                // well.
                auto loaded = Make<Inventory>();
                loaded->LoadGame(inventory->SaveGame());
                inventory = loaded;
            }
        }
        for (int item = 0; item < 3; ++item) {
            ASSERT_EQ(inventory->GetCount(Make<ItemShortcut>(item, 1)), held[item]) << "step " << step;
        }
        ASSERT_EQ(inventory->GetMoney(0), money) << "step " << step;
        // Holds because each unit of these items takes one unit of space.
        ASSERT_FLOAT_EQ(inventory->Space(), static_cast<float>(held[0] + held[1] + held[2])) << "step " << step;
    }
}

// A collection answers by ID at once, from a count that its entries keep as they come and go: whatever the changes,
// what it says it holds is what a walk of its entries finds, and the IDs ever added are those that came, in order.
TEST_F(InventoryTest, ACollectionKnowsTheIDsThatItHoldsAndEverHeldThroughEveryChange) {
    AddItem(Type::AutoStack, 10);
    AddItem(Type::Add, 4);
    AddItem(Type::AutoSplit);
    AddItem(Type::AutoStack);
    AddItem(Type::Add);
    StartItems();
    constexpr int kItems = 5;
    auto inventory = Make<Inventory>();
    // IDs in the order in which they first came. An ID stays in the list after its last entry has
    // gone; clearing the collection or moving to a merged inventory starts the list anew.
    List<int> everAdded;
    unsigned seed = 11;
    auto draw = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(below));
    };
    for (int step = 0; step < 1500; ++step) {
        const int id = draw(kItems);
        const int quantity = 1 + draw(12);
        // A copy on purpose of the type: GetAll hands out the list of the collection itself, which
        // the steps below change.
        const auto held = inventory->Items()->GetAll();
        switch (draw(8)) {
            case 0:
            case 1:
            case 2:
                inventory->Add(Make<ItemShortcut>(id, quantity), false, false, true);
                everAdded.AddUnique(id);
                break;
            case 3:
                inventory->Remove(Make<ItemShortcut>(id, quantity), quantity, false, false);
                break;
            case 4:
                if (!held.IsEmpty()) {
                    // Passes an entry that is really held, taken out whole or by a single unit,
                    // whereas the case above passes a new shortcut.
                    auto entry = held[draw(held.Count())];
                    inventory->Remove(entry, draw(2) == 0 ? entry->Quantity() : 1, false, false);
                }
                break;
            case 5: {
                // Takes units apart from the entries, splitting the last, and leaves them all in the collection.
                List<Ref<IShortcut>> taken;
                inventory->Items()->Collect(id, quantity, taken);
                break;
            }
            case 6: {
                auto loaded = Make<Inventory>();
                // The IDs ever added are part of the save, so `everAdded` is left as it is.
                loaded->LoadGame(inventory->SaveGame());
                inventory = loaded;
                break;
            }
            default:
                if (draw(4) == 0) {
                    inventory->Items()->Clear();
                    everAdded.Clear();
                } else {
                    // Into a new inventory, which learns the IDs as they come in the order of the entries.
                    auto merged = Make<Inventory>();
                    merged->Add(inventory);
                    // The merged inventory learns only the IDs that arrive with entries. One that
                    // was added to the old inventory and has since gone completely is forgotten.
                    everAdded.Clear();
                    for (auto entry : merged->Items()->GetAll()) {
                        everAdded.AddUnique(entry->ID());
                    }
                    EXPECT_TRUE(inventory->Items()->GetAll().IsEmpty());
                    inventory = merged;
                }
        }
        const auto entries = inventory->Items()->GetAll();
        for (int item = 0; item < kItems; ++item) {
            const auto ofItem = entries.Filter([&](Ref<IInventoryShortcut> entry) { return entry->ID() == item; });
            // The right side is found by walking the entries, which is slow but simple, and the
            // answer of the collection has to match it after each step.
            ASSERT_EQ(inventory->Items()->Contains(item), !ofItem.IsEmpty()) << "step " << step << ", item " << item;
            int units = 0;
            for (auto entry : ofItem) {
                units += entry->Quantity();
            }
            ASSERT_EQ(inventory->Items()->GetCount(item), units) << "step " << step << ", item " << item;
            // The edges around what is held: with 7 units, 7 must be contained and 8 must not. An
            // item without entries does not even contain 0 of itself, since `Any` over an empty
            // list is false.
            for (int asked : {0, 1, units, units + 1}) {
                int sum = 0;
                const bool walked =
                    ofItem.Any([&](Ref<IInventoryShortcut> entry) { return (sum += entry->Quantity()) >= asked; });
                ASSERT_EQ(inventory->Items()->Contains(item, asked), walked) << "step " << step << ", item " << item;
            }
        }
        List<int> saved;
        // The IDs ever added are read through the save, and they are compared in order.
        inventory->Items()->SaveGame()->Get("addedItems", saved);
        ASSERT_EQ(saved, everAdded) << "step " << step;
    }
}
}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

TEST_F(InventoryTest, AskingWhetherEachOfManyItemsIsHeldTakesTimeInProportionToThem) {
    // The items are registered once for the largest size. The first run uses 1000 of them and the
    // second all 8000.
    constexpr int kMost = 8000;
    for (int i = 0; i < kMost; ++i) {
        AddItem(Type::AutoStack);
    }
    StartItems();
    int held = 0;
    int asked = 0;
    const double growth = Growth(
        kMost / 8, 8,
        [&](int size) {
            inventory = Make<Inventory>();
            for (int i = 0; i < size; ++i) {
                inventory->AddAccess(Make<ItemShortcut>(i, 2), false, false, false);
            }
            // Tells the timed part below how many items this run holds.
            asked = size;
            held = 0;
        },
        [&] {
            for (int i = 0; i < asked; ++i) {
                // An item that answers both questions rightly counts 2, so the run with 8000 items
                // must end at 16000. The sum shows that the answers are right as well as quick.
                held += (inventory->Items()->Contains(i, 2) ? 1 : 0) + (inventory->Items()->GetCount(i) == 2 ? 1 : 0);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the items";
    EXPECT_EQ(held, 2 * kMost);
}

/// An entry as the test sees it: its GUID and its units.
using Held = List<std::pair<std::string, int>>;

// The GUID tells which entry lost units and not only how many are left, so two stacks with the
// same content can be told apart.
Held HeldIn(Ref<BaseInventoryCollection> collection) {
    Held held;
    for (const auto& entry : collection->Entries()) {
        held.Add({entry->GUID(), entry->Quantity()});
    }
    return held;
}

/// What removing `quantity` by `shortcut` leaves by the rule: the entry itself, then the entries equal to it, then any
/// of its ID, each walk over the whole list in its order.
Held LeftByTheRule(Ref<BaseInventoryCollection> collection, Ref<IInventoryShortcut> shortcut, int quantity) {
    // The units are copied beside the entry, so that the rule can be worked out without touching
    // the real inventory.
    struct Entry {
        Ref<IInventoryShortcut> entry;
        int units;
    };
    List<Entry> entries;
    for (const auto& entry : collection->Entries()) {
        entries.Add({entry, entry->Quantity()});
    }
    // A quantity of -1 stands for the quantity of the shortcut itself.
    int remaining = quantity == -1 ? shortcut->Quantity() : quantity;
    // Takes from entry i and returns true if that emptied and removed it, in which case i already
    // names the next entry. With 5 still to take, an entry of 8 keeps 3 and ends the removal,
    // while an entry of 5 is removed and leaves nothing to take.
    const auto take = [&](int i) {
        if (entries[i].units > remaining) {
            entries[i].units -= remaining;
            remaining = 0;
            return false;
        }
        remaining -= entries[i].units;
        entries.RemoveAt(i);
        return true;
    };
    // Found by identity, not by equality: an equal entry that stands earlier in the list must wait
    // until this one has been used.
    if (const int self = entries.FindIndex([&](const Entry& held) { return held.entry == shortcut; }); self >= 0) {
        take(self);
    }
    for (int pass = 0; pass < 2; ++pass) {
        // The index moves on only where nothing was removed, since a removal shifts the next entry
        // into this place and moving on would skip it.
        for (int i = 0; i < entries.Count() && remaining >= 1;) {
            const auto& entry = entries[i].entry;
            // The first pass takes equal entries and the second any entry of the same ID. A
            // renamed stack is therefore spared as long as equal ones can cover the quantity.
            const bool matches = pass == 0 ? entry->IsEqual(shortcut) : entry->ID() == shortcut->ID();
            if (!matches || !take(i)) {
                ++i;
            }
        }
    }
    return entries.Map([](const Entry& held) { return std::pair(held.entry->GUID(), held.units); });
}

TEST_F(InventoryTest, RemovingByAShortcutTakesFromTheEntriesThatTheRuleTakesFrom) {
    // Four items and four weapons of two levels, which stack by 5. ID 4 names neither, and a weapon of no definition
    // has no ID of its own.
    auto weapons = Make<WeaponsSettings>();
    for (int id = 0; id < 4; ++id) {
        AddItem(Type::Add, 5);
        auto weapon = Make<Weapon>();
        weapon->overrideInventoryAddType = true;
        weapon->inventoryAddType = Type::Add;
        weapon->ownStackLimitQuantity = true;
        weapon->limitStackQuantity = true;
        weapon->stackQuantityLimit = 5;
        // Two levels, so that the levels 1 and 2 drawn below both exist.
        weapon->level = {Make<EquipmentLevel>(), Make<EquipmentLevel>()};
        weapons->data.Add(weapon);
    }
    SetData(SettingsKind::WeaponsSettings, weapons);
    StartItems();
    // The seed is fixed, but the standard leaves open how uniform_int_distribution turns random
    // bits into numbers, so another standard library may draw other steps.
    std::mt19937 random(31);
    const auto draw = [&](int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); };
    struct Kind {
        const char* name;
        ItemDropType type;
        /// A new stack, which is not equal to one of its ID at times: renamed, or of another level.
        std::function<Ref<IInventoryShortcut>(int id, int quantity)> stack;
    };
    const List<Kind> kinds = {
        {"items", ItemDropType::Item,
         [&](int id, int quantity) -> Ref<IInventoryShortcut> {
             auto made = Make<ItemShortcut>(id, quantity);
             // About one stack in three gets another name and is then not equal to an unnamed
             // stack of its ID.
             if (draw(3) == 0) {
                 made->SetRenameableName("Spare");
             }
             return made;
         }},
        {"weapons", ItemDropType::Weapon,
         [&](int id, int quantity) -> Ref<IInventoryShortcut> {
             // The integer division turns the draws 0, 1 and 2 into 0, 0 and 1, so about two
             // weapons in three are of level 1 and the rest of level 2.
             return Make<EquipShortcut>(EquipSet::Weapon, id, 1 + draw(3) / 2, quantity);
         }},
    };
    for (const auto& kind : kinds) {
        // These count how often the removals reach the two interesting outcomes. Without them the
        // test could pass on draws that never touch several entries.
        int partly = 0;
        int fromSeveral = 0;
        for (int round = 0; round < 200; ++round) {
            inventory = Make<Inventory>();
            auto collection = inventory->Collection(kind.type);
            // Up to 11 additions of 1 to 12 units. As stacks end at 5, one addition can make
            // several entries: 12 units become 5, 5 and 2.
            for (int add = draw(12); add > 0; --add) {
                inventory->AddAccess(kind.stack(draw(4), 1 + draw(12)), false, false, false);
            }
            for (int removal = 0; removal < 4; ++removal) {
                const auto all = collection->Entries();
                // About one removal in four names an entry that is held. The others bring a new
                // stack, whose ID is drawn from five while four are defined, so some name nothing.
                Ref<IInventoryShortcut> shortcut =
                    !all.IsEmpty() && draw(4) == 0 ? all[draw(all.Count())] : kind.stack(draw(5), 1 + draw(20));
                const int quantity = draw(2) == 0 ? -1 : 1 + draw(30);
                const Held before = HeldIn(collection);
                // Has to be worked out before the removal, because it reads the entries as they
                // stand.
                const Held expected = LeftByTheRule(collection, shortcut, quantity);
                inventory->RemoveAccess(shortcut, quantity, false, false);
                const Held left = HeldIn(collection);
                ASSERT_EQ(left, expected) << kind.name << ", round " << round << ", removal " << removal;
                // The same number of entries with other contents means that units were taken from
                // an entry which stayed. A drop by two or more means that one removal emptied
                // several entries.
                partly += left.Count() == before.Count() && left != before ? 1 : 0;
                fromSeveral += before.Count() - left.Count() >= 2 ? 1 : 0;
            }
        }
        EXPECT_GT(partly, 20) << kind.name << ": removals that only take from an entry";
        EXPECT_GT(fromSeveral, 20) << kind.name << ": removals that empty several entries";
    }
}

TEST_F(InventoryTest, AListOfItemsRemovedTogetherLeavesWhatTheSameRemovalsOneByOneLeave) {
    // Item 0 stacks by ten, so that its units lie in several entries; the others stack without a limit.
    AddItem(Type::Add, 10);
    AddItem(Type::AutoStack);
    AddItem(Type::AutoStack);
    AddItem(Type::AutoSplit);
    StartItems();
    // Item 0 lies in four entries of 10, 10, 5 and 7 units, with other items between them.
    const List<std::pair<int, int>> held = {{0, 25}, {1, 4}, {2, 3}, {0, 7}, {3, 2}, {1, 1}};
    // The lists include a request for more than is held (40 of 32 units), an ID that names no item
    // (4), the same item twice in one list, and no removal at all.
    const List<List<std::pair<int, int>>> removals = {
        {{0, 12}, {1, 4}, {2, 1}},
        {{3, 2}, {0, 40}, {2, 9}, {1, 2}},
        {{4, 1}, {0, 3}, {0, 3}, {2, 1}},
        {},
    };
    // Builds the same inventory each time, removes the list in one call or one by one, and returns
    // what the listener heard followed by the entries left. Comparing two such lists covers the
    // order, the quantities, the state between removals and the end.
    const auto play = [&](const List<std::pair<int, int>>& removal, bool together) {
        inventory = Make<Inventory>();
        for (auto [id, quantity] : held) {
            inventory->AddAccess(Make<ItemShortcut>(id, quantity), false, false, false);
        }
        List<std::string> heard;
        // What a listener reads between two removals.
        inventory->ContentChanged() +=
            Bind(inventory, [&](Ref<Inventory>, ItemDropType, int id, int, int quantity, Ref<IShortcut>, bool, bool) {
                // The counts are read while the event is being raised. A joint removal that
                // brought its counts up to date only at the end would tell other numbers here than
                // the single removals.
                heard.Add(std::to_string(id) + " by " + std::to_string(quantity) + ", " +
                          std::to_string(inventory->Items()->GetCount(id)) + " left in " +
                          std::to_string(inventory->Items()->Count()));
            });
        const auto list = removal.Map([](const std::pair<int, int>& entry) -> Ref<IShortcut> {
            return Make<ItemShortcut>(entry.first, entry.second);
        });
        if (together) {
            inventory->Remove(list, false, false);
        } else {
            for (const auto& shortcut : list) {
                // The -1 takes the quantity that each shortcut carries, as the call with the whole
                // list does.
                inventory->RemoveAccess(shortcut, -1, false, false);
            }
        }
        for (const auto& entry : inventory->Items()->GetAll()) {
            heard.Add("held " + std::to_string(entry->ID()) + " x" + std::to_string(entry->Quantity()));
        }
        return heard;
    };
    for (const auto& removal : removals) {
        const auto together = play(removal, true);
        EXPECT_EQ(together, play(removal, false)) << removal.Count() << " removals";
        // Keeps the comparison above from passing on two results that are both empty.
        EXPECT_GE(together.Count(), removal.Count());
    }
}

TEST_F(InventoryTest, RemovingAListOfManyHeldItemsTakesTimeInProportionToThem) {
    constexpr int kMost = 16000;
    for (int i = 0; i < kMost; ++i) {
        AddItem(Type::AutoStack);
    }
    StartItems();
    List<Ref<IShortcut>> list;
    const double growth = Growth(
        kMost / 8, 8,
        [&](int size) {
            inventory = Make<Inventory>();
            list.Clear();
            for (int i = 0; i < size; ++i) {
                inventory->AddAccess(Make<ItemShortcut>(i, 2), false, false, false);
                // The list gets new shortcuts and not the held entries, so each removal has to
                // find its entry first. Searching the whole inventory for each would make the time
                // grow as the square.
                list.Add(Make<ItemShortcut>(i, 2));
            }
        },
        [&] { inventory->Remove(list, false, false); });
    EXPECT_LT(growth, 24) << "8 times the items";
    EXPECT_TRUE(inventory->Items()->IsEmpty());
}

TEST_F(InventoryTest, TheCraftingListGivesBackWhatIsLeftUnlessItIsUsedUp) {
    StartWith(Type::AutoStack, -1);
    for (bool consumeUnused : {false, true}) {
        inventory->Add(Potions(5), false, false, false);
        auto crafting = inventory->Crafting();
        // Moves the units instead of marking them: of the 5 potions 2 stay in the inventory and 3
        // lie on the list.
        crafting->AddToCraftingList(Potions(3), /*removeFromInventory=*/true);
        EXPECT_EQ(inventory->GetCount(Potions(1)), 2);
        EXPECT_EQ(ShortcutHelper::GetCount(crafting->GetCraftingItemList(), Potions(1)), 3);
        int finished = 0;
        crafting->CreateFromCraftingList({}, CraftingListCreationType::Multi, consumeUnused,
                                         /*onlyKnownRecipes=*/false, Bind(inventory, [&finished] { ++finished; }));
        // The callback has run once by the time the call returns, although nothing was crafted.
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(crafting->GetCraftingItemList().IsEmpty());
        // No recipe is defined here, so all 3 units on the list are left over. They go back to the
        // 2 in the inventory, which makes 5, or they are used up and 2 remain.
        EXPECT_EQ(inventory->GetCount(Potions(1)), consumeUnused ? 2 : 5) << consumeUnused;
        // Asks for more than can be held, so the second round starts with nothing.
        inventory->Remove(Potions(1), 10, false, false);
    }
}

TEST_F(InventoryTest, WhatLiesOnTheCraftingListIsSavedAsInventoryContent) {
    StartWith(Type::Add, -1);
    inventory->Add(Potions(4), false, false, false);
    inventory->Crafting()->AddToCraftingList(Potions(3), /*removeFromInventory=*/true);
    auto loaded = Make<Inventory>();
    // Only 1 potion is left among the entries and 3 lie on the crafting list. The save counts both
    // as content, so 4 come back.
    loaded->LoadGame(inventory->SaveGame());
    EXPECT_EQ(loaded->GetCount(Potions(1)), 4);

    // What came back from the list was stamped before saving, so later additions still come after it.
    loaded->Add(Potions(1), false, false, false);
    auto entries = loaded->Items()->GetAll();
    // The 1 that stayed, the 3 from the list and the 1 added now; type Add keeps them as separate
    // entries.
    ASSERT_EQ(entries.Count(), 3);
    EXPECT_GT(entries[2]->Timestamp(), entries[1]->Timestamp());
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

// The index of a cast and of its effect alike. It has to follow the order of the percentages and
// of the effects in StartSpace.
constexpr int kHalfFull = 0;
constexpr int kNearlyFull = 1;

/// Combatants that each have room for ten units, and effects for an inventory half and nearly full.
class InventorySpaceTest : public ItemsTest {
protected:
    // Call this before making any combatant. The settings are written before StartItems; a test
    // that changes them afterwards has to do so on what Qarn::InventorySettings() returns.
    void StartSpace(CombatantScope scope) {
        AddItem(InventoryAddType::AutoStack);
        inventorySettings->type = scope;
        inventorySettings->limit = true;
        inventorySettings->limitValue = Make<FloatValue>(10.0f);
        for (float percent : {50.0f, 90.0f}) {
            auto cast = Make<InventoryFullCast>();
            cast->percent = percent;
            // The count is read before the cast joins the list, so it is the index that the cast
            // is about to get: 0 for 50 percent and 1 for 90, which is also the place of its
            // effect below.
            cast->effectID = inventorySettings->fullCast.Count();
            inventorySettings->fullCast.Add(cast);
        }
        auto effects = Make<StatusEffectsSettings>();
        effects->data = {Make<StatusEffectSetting>("Burdened"), Make<StatusEffectSetting>("Overloaded")};
        SetData(SettingsKind::StatusEffectsSettings, effects);
        StartItems();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        // Drops the warnings logged during the setup, so that they are not taken for those of the
        // test.
        TestLog::TakeWarnings();
    }

    static Ref<Combatant> Join(Ref<Group> group) { return Qarn::Combatants()->Create(0, group, false, false); }

    /// Adds or removes units until the inventory holds `quantity`.
    static void Hold(Ref<Inventory> inventory, int quantity) {
        // Going from 19 to 12 units gives -7, so 7 are removed; if the quantity is already right,
        // nothing is called.
        int change = quantity - inventory->GetCount(Make<ItemShortcut>(0, 1));
        if (change > 0) {
            inventory->Add(Make<ItemShortcut>(0, change), false, false, false);
        } else if (change < 0) {
            inventory->Remove(Make<ItemShortcut>(0, 1), -change, false, false);
        }
    }

    // In the order of the two constants, so {true, false} means that only the effect for half full
    // is applied.
    static List<bool> Casts(Ref<Combatant> combatant) {
        auto effects = combatant->Status()->Effects();
        return {effects->IsApplied(kHalfFull), effects->IsApplied(kNearlyFull)};
    }
};

TEST_F(InventorySpaceTest, TheHighestFullCastReachedAppliesToEveryMemberAndTheOthersAreTakenAway) {
    StartSpace(CombatantScope::Group);
    auto group = Make<Group>();
    auto first = Join(group);
    auto second = Join(group);
    // Both members use this one inventory, so one change of its content has to reach the effects
    // of both.
    auto inventory = group->Inventory();
    struct Case {
        int held;
        List<bool> casts;  // half full, nearly full
    };
    // Two members give a space of 20. Of it 19 units are 95 percent, 12 are 60 and 9 are 45, while
    // 10 and 18 lie exactly on 50 and 90 and show that reaching a percentage is enough. The steps
    // go down as well as up, so effects must also be taken away again.
    for (const auto& [held, casts] : {Case{19, {false, true}}, Case{12, {true, false}}, Case{9, {false, false}},
                                      Case{10, {true, false}}, Case{18, {false, true}}}) {
        Hold(inventory, held);
        EXPECT_FLOAT_EQ(inventory->TotalSpace(), 20) << held;
        EXPECT_EQ(Casts(first), casts) << held;
        EXPECT_EQ(Casts(second), casts) << held;
    }
}

TEST_F(InventorySpaceTest, AnOverflowIsHeldUnlessAddsAreBlockedAndAGroupCountsItsLeaderAloneWhenAsked) {
    StartSpace(CombatantScope::Individual);
    auto hero = Join(Make<Group>());
    auto own = hero->Inventory();
    // The limit of 10 does not stop this: without `blockAdd` all 14 units go in, and the inventory
    // merely counts as full.
    EXPECT_TRUE(own->Add(Make<ItemShortcut>(0, 14), false, false, false));
    EXPECT_EQ(own->GetCount(Make<ItemShortcut>(0, 1)), 14);
    EXPECT_FLOAT_EQ(own->Space(), 14);
    EXPECT_FLOAT_EQ(own->TotalSpace(), 10);
    EXPECT_TRUE(own->Full());

    auto settings = Qarn::InventorySettings();  // The project's own, read from its data.
    settings->blockAdd = true;
    EXPECT_EQ(own->GetAllowedCount(Make<ItemShortcut>(0, 1)), 0);  // Over a blocking limit nothing more fits.
    // Leaves 6 of the 14 units and so room for 4. Of the 7 offered next, 4 go in and bring the
    // count to 10.
    own->Remove(Make<ItemShortcut>(0, 1), 8, false, false);
    auto offered = Make<ItemShortcut>(0, 7);
    EXPECT_TRUE(own->Add(offered, false, false, false));
    EXPECT_EQ(own->GetCount(offered), 10);
    EXPECT_EQ(offered->Quantity(), 4);  // Cut down to what fits before anything went in.
    EXPECT_FALSE(own->Add(Make<ItemShortcut>(0, 1), false, false, false));

    struct Case {
        bool onlyLeader;
        int members;
        float total;
    };
    // The total is 10 for each member that counts. Two members give 20, or 10 if only the leader
    // counts, and a group without members gives 0 either way, even where there is no leader to
    // ask.
    for (auto [onlyLeader, members, total] :
         {Case{false, 2, 20}, Case{true, 2, 10}, Case{true, 0, 0}, Case{false, 0, 0}}) {
        settings->limitOnlyLeader = onlyLeader;
        auto group = Make<Group>();
        for (int i = 0; i < members; ++i) {
            Join(group);
        }
        // The inventory is made for the group directly, as the scope in this test is Individual.
        EXPECT_FLOAT_EQ(Make<Inventory>(group)->TotalSpace(), total) << onlyLeader << " " << members;
    }
}

TEST_F(InventorySpaceTest, ALimitWithoutItsValueLimitsNothing) {
    StartSpace(CombatantScope::Individual);
    auto settings = Qarn::InventorySettings();
    // The limit stays switched on but has no value to read. That must count as no limit, even
    // though additions beyond a limit are blocked.
    settings->limitValue = nullptr;
    settings->blockAdd = true;
    for (CombatantScope scope : {CombatantScope::Individual, CombatantScope::Group}) {
        // Changed before the group and its member are made, so that both are created under this
        // scope.
        settings->type = scope;
        auto group = Make<Group>();
        auto hero = Join(group);
        auto inventory = scope == CombatantScope::Group ? group->Inventory() : hero->Inventory();
        EXPECT_FALSE(inventory->HasLimit());
        // The answer -1 means that there is no limit, in contrast to 0, which means that nothing
        // more fits.
        EXPECT_EQ(inventory->GetAllowedCount(Make<ItemShortcut>(0, 1)), -1);
        EXPECT_TRUE(inventory->Add(Make<ItemShortcut>(0, 40), false, false, false));
        EXPECT_EQ(inventory->GetCount(Make<ItemShortcut>(0, 1)), 40);
        // Without a limit there is no percentage to reach, so 40 units set off neither effect.
        EXPECT_EQ(Casts(hero), List<bool>({false, false}));
        // Infinity lets a comparison with the limit come out right without a special case, which 0
        // or -1 would not.
        EXPECT_EQ(hero->GetInventoryLimit(), std::numeric_limits<float>::infinity());
    }
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

constexpr int kScroll = 0;  // used up by crafting, so learned in copies
// Not used up, so it is known at most once, whatever quantity is learned.
constexpr int kManual = 1;
constexpr int kSketch = 2;  // of the sub-type

/// Recipes of a type and its sub-type, in an inventory without owner.
class CraftingInventoryTest : public ItemsTest {
protected:
    Ref<Inventory> inventory;
    List<int> changes;  ///< What each `ContentChanged` reported.

    void StartRecipes() {
        auto types = Make<CraftingTypesSettings>();
        auto sub = Make<CraftingType>();
        sub->isSubType = true;
        // Names the parent by its index in the list below, so the parent has to stay first there.
        sub->parentTypeID = 0;
        types->data = {Make<CraftingType>(), sub};
        SetData(SettingsKind::CraftingTypesSettings, types);
        auto recipes = Make<CraftingRecipesSettings>();
        // The ID of a recipe is its index in the data, so this order must follow the values of the
        // constants.
        for (int id : {kScroll, kManual, kSketch}) {
            auto recipe = Make<CraftingRecipe>();
            recipe->consume = id == kScroll;
            recipe->typeID = id == kSketch ? 1 : 0;
            recipes->data.Add(recipe);
        }
        SetData(SettingsKind::CraftingRecipesSettings, recipes);
        StartItems();
        inventory = Make<Inventory>();
        inventory->ContentChanged() += Bind(inventory, [this](Ref<Inventory>, ItemDropType, int, int, int quantity,
                                                              Ref<IShortcut>, bool, bool) { changes.Add(quantity); });
    }

    // Goes through the inventory, which answers true even for a recipe that is already known. To
    // learn whether anything was added, ask the collection itself, as Known()->Add does.
    bool Learn(int id, int quantity) {
        return inventory->Add(Make<CraftingRecipeShortcut>(id, quantity), false, false, false);
    }
    Ref<CraftingInventory> Known() { return inventory->Crafting(); }
};

TEST_F(CraftingInventoryTest, CopiesOfAUsedUpRecipeAddUpWhileAnyOtherIsKnownOnce) {
    StartRecipes();
    Learn(kScroll, 2);
    Learn(kScroll, 3);
    EXPECT_EQ(Known()->Count(), 1);
    // The 2 and 3 copies add up in a single entry, so the count of entries stays at 1 while the
    // quantity is 5.
    EXPECT_EQ(Known()->GetCount(kScroll), 5);
    EXPECT_TRUE(Known()->Contains(kScroll, 5));
    EXPECT_FALSE(Known()->Contains(kScroll, 6));

    EXPECT_TRUE(Learn(kManual, 4));
    EXPECT_EQ(Known()->GetCount(kManual), 1);
    EXPECT_TRUE(Known()->Contains(kManual, 9));  // Known is known, whatever the quantity asked.
    changes.Clear();
    EXPECT_FALSE(Known()->Add(Make<CraftingRecipeShortcut>(kManual, 1), false, false, false));
    EXPECT_TRUE(Learn(kManual, 1));  // The inventory takes any recipe as taken.
    EXPECT_TRUE(changes.IsEmpty());

    inventory->Remove(Make<CraftingRecipeShortcut>(kScroll, 1), 2, false, false);
    inventory->Remove(Make<CraftingRecipeShortcut>(kScroll, 1), 7, false, false);
    inventory->Remove(Make<CraftingRecipeShortcut>(kSketch, 1), 1, false, false);  // Not known: nothing.
    // Of the 5 copies the first removal leaves 3, and the second asks for 7 but takes those 3. The
    // recipe that is not known adds no report at all, not even one of 0.
    EXPECT_EQ(changes, (List<int>{-2, -3}));
    EXPECT_FALSE(Known()->Contains(kScroll));
}

TEST_F(CraftingInventoryTest, RecipesAreFoundAndForgottenByTypeAndItsSubTypes) {
    StartRecipes();
    // Nothing is known yet, so the answers cannot come from recipes that are held. For type -1 the
    // list decides: an empty one gives false, and one with a type in it gives true.
    EXPECT_FALSE(Known()->CheckCraftingType(false, -1, {}));
    EXPECT_TRUE(Known()->CheckCraftingType(false, -1, {1}));
    // With the parent checked, the sub-type is taken in too, so all three recipes are learned: two
    // of type 0 and one of type 1.
    Known()->AddCraftingType(0, /*checkParent=*/true, 1, false, false);
    EXPECT_EQ(Known()->Count(), 3);
    EXPECT_EQ(Known()->GetByCraftingType(1, false).Count(), 1);
    EXPECT_EQ(Known()->GetByCraftingType(0, false).Count(), 2);
    EXPECT_EQ(Known()->GetByCraftingType(0, true).Count(), 3);
    // Here -2 asks for the recipes of all types.
    EXPECT_EQ(Known()->GetByCraftingType(-2, false).Count(), 3);
    auto list = Known()->GetByCraftingType(1, false);
    Known()->GetByCraftingType(0, /*checkParent=*/true, list);
    ASSERT_EQ(list.Count(), 4) << "added after what the list held";
    // The first entry is the sketch that was already in the list; the three behind it were
    // appended.
    EXPECT_EQ(list.Slice(1, 3), Known()->GetAll()) << "the held entries themselves, in order";
    // For the types of the known recipes, -1 gives those without a parent and -2 gives them all,
    // sub-types included.
    EXPECT_EQ(Known()->GetCraftingTypes(-1), List<int>{0});
    EXPECT_EQ(Known()->GetCraftingTypes(-2), (List<int>{0, 1}));
    EXPECT_EQ(Known()->GetCraftingTypes(0), (List<int>{0, 1}));  // The type itself stands at its own level too.
    EXPECT_TRUE(Known()->HasCraftingType(true, 0, false));
    // Only the types 0 and 1 are defined, so 2 is not found.
    EXPECT_FALSE(Known()->HasCraftingType(false, 2, false));

    Known()->RemoveCraftingType(0, /*checkParent=*/true, -1, false, false);
    EXPECT_TRUE(Known()->IsEmpty());
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {
namespace {

// The IDs follow the order of the loop in StartBehaviours, where the first behaviour gets
// `useQuantity` and the second does not.
constexpr int kCounted = 0;
constexpr int kOnce = 1;

/// A behaviour held in copies and one held once, of the first AI type.
class AIInventoryTest : public ItemsTest {
protected:
    void StartBehaviours() {
        auto types = Make<AITypesSettings>();
        types->data = {Make<AIType>()};
        SetData(SettingsKind::AITypesSettings, types);
        auto behaviours = Make<AIBehavioursSettings>();
        for (bool counted : {true, false}) {
            auto behaviour = Make<AIBehaviour>();
            behaviour->useQuantity = counted;
            behaviours->data.Add(behaviour);
        }
        SetData(SettingsKind::AIBehavioursSettings, behaviours);
        StartItems();
        inventory = Make<Inventory>();
        inventory->Add(Make<AIBehaviourShortcut>(kCounted, 2), false, false, false);
        inventory->Add(Make<AIBehaviourShortcut>(kOnce, 1), false, false, false);
    }

    // Inside this fixture the name hides the list type `Held` that the tests further up use.
    Ref<AIBehaviourInventory> Held() { return inventory->AIBehaviours(); }

    Ref<Inventory> inventory;
};

TEST_F(AIInventoryTest, EquippingTakesACopyOnlyOfWhatIsHeldInCopies) {
    StartBehaviours();
    // A behaviour that is not counted can be equipped without being used up, so its count stays at
    // 1.
    EXPECT_TRUE(Held()->GetEquip(kOnce));
    EXPECT_EQ(Held()->GetCount(kOnce), 1);
    EXPECT_TRUE(Held()->GetEquip(kCounted));
    EXPECT_EQ(Held()->GetCount(kCounted), 1);
    EXPECT_TRUE(Held()->GetEquip(kCounted));
    EXPECT_FALSE(Held()->Contains(kCounted));
    // The two copies were taken by the two calls before. With none left, the call has to fail and
    // not go below zero.
    EXPECT_FALSE(Held()->GetEquip(kCounted));
}

TEST_F(AIInventoryTest, OnlyMinusOneListsEveryTypeAndOnlyAListedTypeMatches) {
    StartBehaviours();
    EXPECT_EQ(Held()->GetByAIType(-1, false).Count(), 2);
    // Unlike the search for recipes by crafting type, -2 has no special meaning here and matches
    // nothing.
    EXPECT_EQ(Held()->GetByAIType(-2, false).Count(), 0);
    EXPECT_EQ(Held()->GetByAIType(0, false).Count(), 2);
    List<Ref<IInventoryShortcut>> list;
    // The three calls append 0, 2 and 2 entries, so the list ends up as the held entries twice
    // over.
    Held()->GetByAIType(-2, false, list);
    Held()->GetByAIType(0, false, list);
    Held()->GetByAIType(-1, false, list);
    auto twice = Held()->GetAll();
    twice.AddRange(Held()->GetAll());
    EXPECT_EQ(list, twice) << "the held entries themselves, added in order";
    // Asking for -1 does not match just any list: the type has to stand in the list itself. The
    // check for crafting types answers true to the same kind of question.
    EXPECT_FALSE(Held()->CheckAIType(false, -1, {0}));
    EXPECT_TRUE(Held()->CheckAIType(false, 0, {0}));
    Held()->RemoveAIType(0, /*checkParent=*/false, -1, false, false);
    EXPECT_TRUE(Held()->IsEmpty());
}

/// What a collection holds, as IDs with their quantities, and the IDs it has ever been given, as its save says.
struct HeldAndAdded {
    List<std::pair<int, int>> entries;
    List<int> added;

    // Compares both lists member by member, so the order of the entries and of the IDs counts too.
    bool operator==(const HeldAndAdded&) const = default;
};

template <class Collection>
HeldAndAdded ReadBack(Ref<Collection> collection) {
    HeldAndAdded held;
    for (auto entry : collection->GetAll()) {
        held.entries.Add({entry->ID(), entry->Quantity()});
    }
    // Both AI collections write the IDs ever added under this key in the present layout, which is
    // why one helper serves both.
    collection->SaveGame()->Get("addedItems", held.added);
    return held;
}

TEST_F(AIInventoryTest, BothAIInventoriesReadTheOlderLayoutOfASaveAndTheirOwn) {
    auto rulesets = Make<AIRulesetsSettings>();
    rulesets->data = {Make<AIRuleset>(), Make<AIRuleset>()};
    for (auto ruleset : rulesets->data) {
        // Lets a ruleset be held in several copies, so that a saved quantity of 3 can come back as
        // 3.
        ruleset->useQuantity = true;
    }
    SetData(SettingsKind::AIRulesetsSettings, rulesets);
    // Calls StartItems, so the rulesets have to be set before it.
    StartBehaviours();
    // The older layout keeps the IDs ever added and the entries under keys of their own; the save settings say
    // whether the entries were kept, and an entry of no known ID is dropped.
    auto check = [&]<class Shortcut>(auto collection, const char* addedKey, const char* entriesKey, bool& keepsEntries,
                                     const char* kind) {
        auto older = Make<DataObject>();
        older->Set(addedKey, List<int>{1});
        older->Set(entriesKey, List<Ref<DataObject>>{Make<Shortcut>(0, 3)->SaveGame(), Make<Shortcut>(1, 1)->SaveGame(),
                                                     Make<Shortcut>(7, 1)->SaveGame()});
        collection->LoadGame(older);
        const HeldAndAdded read = ReadBack(collection);
        // The save names only ID 1 as ever added. Loading the entry of ID 0 adds that ID behind
        // it, which gives {1, 0}; ID 7 names nothing and appears in neither list.
        EXPECT_EQ(read, (HeldAndAdded{{{0, 3}, {1, 1}}, {1, 0}})) << kind;

        auto today = collection->SaveGame();
        collection->Clear();
        collection->LoadGame(today);
        EXPECT_EQ(ReadBack(collection), read) << kind << ", read back from its own layout";

        // This is a reference into the save settings of the running game, so it is switched on
        // again at the end of the check.
        keepsEntries = false;
        collection->LoadGame(older);
        // The entries from the load before must be gone, while the IDs ever added are still read:
        // {1} alone, as no entry came in to add 0.
        EXPECT_EQ(ReadBack(collection), (HeldAndAdded{{}, {1}})) << kind << ", its entries not kept";
        keepsEntries = true;
    };
    auto saves = Qarn::SaveGameMenu();
    // The shortcut type appears in none of the parameters and cannot be deduced, so it has to be
    // named through `operator()`.
    check.operator()<AIBehaviourShortcut>(Held(), "addedAIBehaviours", "aiBehaviours", saves->aiBehaviours,
                                          "behaviours");
    check.operator()<AIRulesetShortcut>(inventory->AIRulesets(), "addedAIRulesets", "aiRulesets", saves->aiRulesets,
                                        "rulesets");
}

}  // namespace
}  // namespace QarnFramework
