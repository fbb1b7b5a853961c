/*
 * Covers the shortcut lists of a combatant: switching between them, filling and arranging their
 * slots, and carrying them through saves and class changes. A slot is set with a stack made on the
 * spot, but reading it leads to the matching stack in the inventory, so the two must stay in step.
 * Tests usually adjust the settings, create a hero with Member, hand over items with Give and then
 * look at the slots. After something is taken from the inventory, Tick runs before the slots are
 * checked.
 */
#include "framework/items/slots/combatant_shortcuts.h"

#include "engine/storage/input_limits.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/core/data/data_object.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/slots/slots_test.h"
#include "framework/settings/registries/combatant_registries.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using CombatantShortcutsTest = SlotsTest;

TEST_F(CombatantShortcutsTest, SwitchingListsJumpsToTheOtherEndOrStopsThere) {
    slotSettings->shortcutListCount = 3;
    StartSlots();
    auto shortcuts = Member()->Shortcuts();
    // Finds the current list by identity, and gives -1 if it is none of the three.
    auto index = [&] {
        for (int i = 0; i < 3; i++) {
            if (shortcuts->GetList(i) == shortcuts->Current()) {
                return i;
            }
        }
        return -1;
    };
    struct Case {
        int from, change;
        bool loop;
        int to;
    };
    // A step past an end lands on the opposite end, however large it is: from 0 by -2 goes to 2,
    // where wrapping by remainder would give 1. Without looping the index stops at the end it
    // reached.
    for (auto [from, change, loop, to] : {Case{0, -2, true, 2}, Case{0, -2, false, 0}, Case{2, 1, true, 0},
                                          Case{2, 1, false, 2}, Case{1, 1, true, 2}}) {
        shortcuts->SetList(from);
        shortcuts->ChangeList(change, loop);
        EXPECT_EQ(index(), to) << from << " by " << change << (loop ? " looping" : "");
    }
    // SetList clamps an index outside the range to the nearest end.
    shortcuts->SetList(-5);
    EXPECT_EQ(index(), 0);
    shortcuts->SetList(99);
    EXPECT_EQ(index(), 2);
    // GetList does not clamp: any index outside the range gives the current list. That is list 2
    // at this point, so -1 leads to the last list and not to the first.
    EXPECT_EQ(shortcuts->GetList(-1), shortcuts->Current());
    EXPECT_EQ(shortcuts->GetList(7), shortcuts->Current());
}

// A count of lists past the limit makes as many as the limit, with a warning.
TEST_F(CombatantShortcutsTest, ACombatantKeepsNoMoreListsThanTheLimit) {
    // The limit is shared by the whole process and is restored at the end, so the checks in
    // between must not return early.
    const int before = Engine::Limits().shortcutLists;
    Engine::Limits().shortcutLists = 3;
    slotSettings->shortcutListCount = 2'000'000'000;
    StartSlots();
    auto shortcuts = Member()->Shortcuts();
    EXPECT_EQ(
        TestLog::TakeWarnings(),
        List<std::string>{"A combatant keeps 3 shortcut lists, the most that one keeps (shortcutLists), where its "
                          "settings ask for 2000000000."});
    // Clamping 99 ends on the last list. Since GetList falls back to the current list for a
    // missing index, this check would also pass with fewer lists; the next one, that lists 1 and 2
    // differ, rules that out.
    shortcuts->SetList(99);
    EXPECT_EQ(shortcuts->Current(), shortcuts->GetList(2)) << "the last of three";
    EXPECT_NE(shortcuts->GetList(1), shortcuts->GetList(2));
    Engine::Limits().shortcutLists = before;
}

TEST_F(CombatantShortcutsTest, ASlotFollowsTheInventoryAndKeepsWhatIsGoneOnlyWhenAsked) {
    StartSlots();
    auto settings = Qarn::ShortcutSettings();
    for (bool keep : {true, false}) {
        for (bool show : {true, false}) {
            settings->keepUnavailableShortcuts = keep;
            settings->showUnavailableShortcuts = show;
            auto hero = Member();
            Give(hero, Make<ItemShortcut>(kPotion, 2));
            auto slots = Slots(hero);
            // The slot is given a stack of one, while the inventory holds two. What it returns
            // afterwards is the inventory's stack.
            slots->Set(0, Make<ItemShortcut>(kPotion, 1));

            auto held = slots->Get(0);
            ASSERT_TRUE(held);
            EXPECT_EQ(held->Quantity(), 2) << "the slot reads the inventory's own stack";
            EXPECT_TRUE(slots->HasShortcut(0));

            hero->Inventory()->Remove(held, 2, false, false);
            Tick(hero);
            // Get and HasShortcut report only what the hero still has. GetCurrentShortcut shows
            // what the slot itself stores, which is an entry of quantity 0 when unavailable ones
            // are kept.
            EXPECT_FALSE(slots->Get(0));
            EXPECT_FALSE(slots->HasShortcut(0));
            auto kept = slots->GetCurrentShortcut(0);
            EXPECT_EQ(!kept.IsNull(), keep) << keep << show;
            if (kept) {
                EXPECT_EQ(kept->Quantity(), 0);
            }
            auto slot = Make<ShortcutSlot>();
            Ref<Combatant> owner;
            // The visual needs both settings: an entry that was not kept cannot be shown, and a
            // kept one stays hidden unless showing is on. The owner is filled in even when no
            // shortcut is returned.
            EXPECT_EQ(!slot->GetShortcutForVisual(hero, owner).IsNull(), keep && show) << keep << show;
            EXPECT_EQ(owner, hero);
        }
    }
}

// A money slot stands for the purse: spending some leaves it in place with what is left.
TEST_F(CombatantShortcutsTest, AMoneySlotShowsTheWholePurseUntilItIsEmpty) {
    slotSettings->keepUnavailableShortcuts = false;
    StartSlots();
    auto hero = Member();
    auto inventory = hero->Inventory();
    inventory->AddMoney(0, 100, false, false);
    auto slots = Slots(hero);
    // The 1 given here has no effect on what is shown; the slot reads the purse's 100.
    slots->Set(0, Make<MoneyShortcut>(0, 1));
    ASSERT_TRUE(slots->Get(0));
    EXPECT_EQ(slots->Get(0)->Quantity(), 100);

    inventory->SubMoney(0, 30, false, false);
    Tick(hero);
    ASSERT_TRUE(slots->Get(0));
    EXPECT_EQ(slots->Get(0)->Quantity(), 70);
    EXPECT_TRUE(slots->GetCurrentShortcut(0));

    // Spending the last 70 empties the slot completely, including its stored entry, because
    // unavailable shortcuts are not kept in this test.
    inventory->SubMoney(0, 70, false, false);
    Tick(hero);
    EXPECT_FALSE(slots->Get(0));
    EXPECT_FALSE(slots->GetCurrentShortcut(0));
}

TEST_F(CombatantShortcutsTest, AutoAddTriesTheProjectsEntriesFirstUnlessReplaced) {
    slotSettings->autoAddShortcuts = {Range(0, 0)};
    StartSlots();
    auto setting = Qarn::Combatants()->Get(0);
    // The project's range covers slot 0 only and the combatant's own range slot 5 only, so the
    // slot that gets filled tells which range was used.
    setting->autoAddShortcuts = {Range(5, 5)};
    struct Case {
        bool replace;
        int slot;
    };
    for (auto [replace, slot] : {Case{false, 0}, Case{true, 5}}) {
        setting->replaceDefaultAutoAddSlots = replace;
        auto hero = Member();
        Give(hero, Make<ItemShortcut>(kPotion, 1));
        auto slots = Slots(hero);
        for (int i : {0, 5}) {
            EXPECT_EQ(!slots->Get(i).IsNull(), i == slot) << "slot " << i << (replace ? " replacing" : "");
        }
        // The potion already occupies slot 0, the whole of the project's range, so the ether goes
        // on to slot 5.
        if (!replace) {
            Give(hero, Make<ItemShortcut>(kEther, 1));
            EXPECT_TRUE(slots->Get(5)) << "a full project range hands over to the own entries";
        }
    }
}

TEST_F(CombatantShortcutsTest, AutoAddFillsTheRangeInItsOrderAndSkipsWhatTheListHolds) {
    StartSlots();
    auto hero = Member();
    auto slots = Slots(hero);
    Give(hero, Make<ItemShortcut>(kPotion, 1));
    Give(hero, Make<ItemShortcut>(kEther, 1));
    auto inventoryPotion = Make<ItemShortcut>(kPotion, 1);
    // Filling 5 and 4 beforehand makes the inverse order visible: the search runs down from 5 and
    // finds slot 3, where a forward one would stop at 2.
    slots->Set(5, Make<ItemShortcut>(kEther, 1));
    slots->Set(4, Make<ItemShortcut>(kEther, 1));

    auto inverse = Range(2, 5);
    inverse->inverseOrder = true;
    EXPECT_TRUE(inverse->AutoAdd(hero, inventoryPotion));
    EXPECT_EQ(slots->GetCurrentShortcut(3), inventoryPotion);
    EXPECT_FALSE(inverse->AutoAdd(hero, Make<ItemShortcut>(kPotion, 1))) << "the list holds a potion already";
    // A range whose start lies after its end has no slots, so nothing can be added.
    EXPECT_FALSE(Range(3, 2)->AutoAdd(hero, Make<ItemShortcut>(kRock, 1)));
    auto rocks = Range(0, 9);
    EXPECT_FALSE(rocks->AutoAdd(hero, Make<ItemShortcut>(kRock, 1))) << "useable nowhere";
    rocks->useUnuseableItems = true;
    EXPECT_TRUE(rocks->AutoAdd(hero, Make<ItemShortcut>(kRock, 1)));
    // The range now accepts items that cannot be used, yet a defend command is still refused.
    // Money has a switch of its own, as the next checks show.
    EXPECT_FALSE(rocks->AutoAdd(hero, hero->Shortcuts()->DefendShortcut()));
    EXPECT_FALSE(rocks->AutoAdd(hero, Make<MoneyShortcut>(0, 1)));
    rocks->useCurrency = true;
    EXPECT_TRUE(rocks->AutoAdd(hero, Make<MoneyShortcut>(0, 1)));
}

TEST_F(CombatantShortcutsTest, AutoArrangeMovesOnlyWhatQualifiesAndJumpsOverTheRest) {
    StartSlots();
    slotSettings = Qarn::ShortcutSettings();
    slotSettings->autoArrangeShortcuts = {Range(0, 4)};
    auto hero = Member();
    Give(hero, Make<ItemShortcut>(kPotion, 1));
    Give(hero, Make<ItemShortcut>(kEther, 1));
    Give(hero, Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1));
    auto slots = Slots(hero);
    // Starts from an empty list, so the three entries below are the whole layout.
    slots->Clear();
    slots->Set(1, Make<ItemShortcut>(kPotion, 1));
    slots->Set(2, Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1));
    slots->Set(4, Make<ItemShortcut>(kEther, 1));

    // The potion moves from 1 to 0 and the ether from 4 to 1. The weapon does not qualify for the
    // range and keeps slot 2, and the slots after it end up empty.
    hero->Shortcuts()->AutoArrange();
    auto idAt = [&](int i) { return slots->Get(i) ? slots->Get(i)->ID() : -1; };
    EXPECT_EQ(idAt(0), kPotion);
    EXPECT_EQ(idAt(1), kEther);
    EXPECT_TRUE(Is<EquipShortcut>(slots->Get(2)));
    EXPECT_EQ(idAt(3), -1);
    EXPECT_EQ(idAt(4), -1);
}

TEST_F(CombatantShortcutsTest, AfterALoadASlotHoldsTheInventorysOwnInstance) {
    slotSettings->shortcutListCount = 2;
    StartSlots();
    auto group = Make<Group>();
    auto hero = Member(group);
    Give(hero, Make<ItemShortcut>(kPotion, 3));
    // Uses the second list and a high slot, so that a load which mixes up lists or indices is
    // noticed.
    hero->Shortcuts()->GetList(1)->Set(7, Make<ItemShortcut>(kPotion, 1));
    auto saved = hero->SaveGame();

    auto loaded = Make<Combatant>(saved, /*loadPosition=*/false, group);
    auto slot = loaded->Shortcuts()->GetList(1)->GetCurrentShortcut(7);
    ASSERT_TRUE(slot);
    // Looks up the stack by the GUID found in the slot and then compares identity. An equal but
    // separate stack would no longer follow changes to the inventory.
    auto own = loaded->Inventory()->Items()->Get(As<ItemShortcut>(slot)->GUID());
    EXPECT_EQ(slot, Ref<IShortcut>(own));
    EXPECT_EQ(slot->Quantity(), 3);
    EXPECT_FALSE(loaded->Shortcuts()->GetList(0)->GetCurrentShortcut(7));
}

TEST_F(CombatantShortcutsTest, OlderAndLargerSavesFillTheListsThatExist) {
    slotSettings->shortcutListCount = 2;
    StartSlots();
    auto hero = Member();
    Give(hero, Make<ItemShortcut>(kPotion, 2));
    // A saved list uses the slot's index as its key, so the potion belongs in slot 3.
    auto listWithPotion = [&] {
        auto list = Make<DataObject>();
        list->Set("3", Make<ItemShortcut>(kPotion, 1)->SaveGame());
        return list;
    };
    // The oldest layout has a single list under a key of its own, which fills list 0 and leaves
    // list 1 empty. The other save has four lists for a combatant with two, so the last two find
    // no place.
    auto oldest = Make<DataObject>();
    oldest->Set("shortcuts", listWithPotion());
    auto four = Make<DataObject>();
    four->Set("shortcutList",
              List<Ref<DataObject>>{listWithPotion(), listWithPotion(), listWithPotion(), listWithPotion()});
    struct Case {
        Ref<DataObject> data;
        bool second;
    };
    for (auto [data, second] : {Case{oldest, false}, Case{four, true}}) {
        auto shortcuts = hero->Shortcuts();
        // Without this the second pass could succeed on entries left over from the first.
        shortcuts->Clear();
        shortcuts->LoadGame(data);
        EXPECT_TRUE(Is<ItemShortcut>(shortcuts->GetList(0)->Get(3)));
        EXPECT_EQ(Is<ItemShortcut>(shortcuts->GetList(1)->Get(3)), second);
    }
}

TEST_F(CombatantShortcutsTest, EachClassKeepsItsOwnListsAcrossAChangeAndASave) {
    StartSlots();
    Qarn::Combatants()->Get(0)->useClassShortcuts = true;
    auto second = Make<Class>();
    // Gives class 1 a default of its own, a defend command in slot 2, while the hero starts as
    // class 0 with a potion in slot 5. Each slot thus tells whose lists are active.
    auto defend = Make<ShortcutSlotAssignment>();
    defend->type = ShortcutType::Defend;
    defend->slot->index = 2;
    second->defaultShortcut = {defend};
    Qarn::Classes()->data.Add(second);
    auto group = Make<Group>();
    auto hero = Member(group);
    Give(hero, Make<ItemShortcut>(kPotion, 1));
    Slots(hero)->Set(5, Make<ItemShortcut>(kPotion, 1));

    auto change = [&](int classID) {
        hero->Class()->Change(classID, false, false, false, false, false, false, false, false);
    };
    change(1);
    EXPECT_FALSE(Slots(hero)->GetCurrentShortcut(5));
    EXPECT_TRUE(Is<DefendShortcut>(Slots(hero)->Get(2))) << "a class without lists gets its defaults";
    // Going back must bring the potion back and must not carry the other class's defend command
    // along.
    change(0);
    EXPECT_TRUE(Slots(hero)->Get(5));
    EXPECT_FALSE(Slots(hero)->GetCurrentShortcut(2));

    // The save is made while class 0 is active, so the loaded hero shows the potion first; the
    // lists of class 1 appear only after the change.
    auto loaded = Make<Combatant>(hero->SaveGame(), /*loadPosition=*/false, group);
    EXPECT_TRUE(Slots(loaded)->Get(5));
    loaded->Class()->Change(1, false, false, false, false, false, false, false, false);
    EXPECT_TRUE(Is<DefendShortcut>(Slots(loaded)->GetCurrentShortcut(2)))
        << "the class's lists came back from the save";
}

}  // namespace
}  // namespace QarnFramework
