/*
 * Checks how shortcuts are put into the slots of a combatant and into those a group shares. An
 * assignment names a type, a slot and a level: Assign fills the slot, and Check tells whether the
 * slot holds what is named, so a test can fill a slot once and question it with fresh assignments.
 * Settings are adjusted before StartSlots and combatants made after it, as the default assignments
 * run when a new combatant is made.
 */
#include "framework/items/slots/shortcut_slot.h"

#include "framework/core/data/data_object.h"
#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/slots/slots_test.h"

namespace QarnFramework {
namespace {

using ShortcutSlotTest = SlotsTest;

// Other fields keep their defaults, so a test that needs one, such as the attack index, sets it on
// the returned object before assigning.
Ref<ShortcutSlotAssignment> Assignment(ShortcutType type, int slotIndex, int level = 1) {
    auto assignment = Make<ShortcutSlotAssignment>();
    assignment->type = type;
    assignment->slot->index = slotIndex;
    assignment->level = level;
    return assignment;
}

TEST_F(ShortcutSlotTest, AnAssignedWeaponPassesTheCheckUpToTheLevelHeld) {
    StartSlots();
    auto hero = Member();
    // The hero holds the sword at level 2, so checks for levels 1 and 2 pass and the one for level
    // 3 fails.
    Give(hero, Make<EquipShortcut>(EquipSet::Weapon, 0, 2, 1));
    Assignment(ShortcutType::Weapon, 1, 2)->Assign(hero);
    struct Case {
        int level;
        bool passes;
    };
    for (auto [level, passes] : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        EXPECT_EQ(Assignment(ShortcutType::Weapon, 1, level)->Check(hero), passes) << level;
    }
    EXPECT_FALSE(Assignment(ShortcutType::Empty, 1)->Check(hero));
    EXPECT_FALSE(Assignment(ShortcutType::Item, 1)->Check(hero));
    // Slot 2 was not filled, so the types that need content fail on it, while Empty passes.
    for (auto type : {ShortcutType::Item, ShortcutType::Weapon, ShortcutType::Defend, ShortcutType::Attack}) {
        EXPECT_FALSE(Assignment(type, 2)->Check(hero)) << EnumName(type) << " on an empty slot";
    }
    EXPECT_TRUE(Assignment(ShortcutType::Empty, 2)->Check(hero));
}

TEST_F(ShortcutSlotTest, CommandsAndAttacksAreTheCombatantsOwn) {
    StartSlots();
    auto hero = Member();
    for (auto type : {ShortcutType::Defend, ShortcutType::Escape, ShortcutType::None, ShortcutType::Attack}) {
        // All four go into slot 0, so each must be checked before the next replaces it.
        auto assignment = Assignment(type, 0);
        assignment->attackIndex = -1;
        assignment->Assign(hero);
        EXPECT_TRUE(assignment->Check(hero)) << EnumName(type);
    }
    Assignment(ShortcutType::Defend, 0)->Assign(hero);
    // The hero was given nothing: the expected shortcut comes from the combatant's own shortcuts,
    // not from the inventory.
    EXPECT_EQ(Slots(hero)->Get(0), Ref<IShortcut>(hero->Shortcuts()->DefendShortcut()));
    Assignment(ShortcutType::Empty, 0)->Assign(hero);
    EXPECT_FALSE(Slots(hero)->GetCurrentShortcut(0));
}

TEST_F(ShortcutSlotTest, DefaultAssignmentsRunForNewCombatantsAndNotForLoadedOnes) {
    slotSettings->defaultShortcut = {Assignment(ShortcutType::Defend, 4)};
    StartSlots();
    auto group = Make<Group>();
    auto hero = Member(group);
    EXPECT_TRUE(Slots(hero)->Get(4));
    // Emptied before saving, so that a default assignment run again for the loaded combatant would
    // show as a filled slot.
    Slots(hero)->Set(4, {});
    auto loaded = Make<Combatant>(hero->SaveGame(), /*loadPosition=*/false, group);
    EXPECT_FALSE(Slots(loaded)->GetCurrentShortcut(4));
}

TEST_F(ShortcutSlotTest, OlderAssignmentsKeptTheSlotInline) {
    StartSlots();
    auto data = Make<DataObject>();
    // Both indices stand beside the type, with no record for the slot, and must still arrive in
    // the assignment's slot.
    data->Set("index", 6);
    data->Set("listIndex", 1);
    data->Set("type", static_cast<int>(ShortcutType::Defend));
    auto assignment = Make<ShortcutSlotAssignment>();
    assignment->SetData(data);
    EXPECT_EQ(assignment->slot->index, 6);
    EXPECT_EQ(assignment->slot->listIndex, 1);
    EXPECT_EQ(assignment->GetInfoText(), "Shortcut(1) 6 == Defend");
}

TEST_F(ShortcutSlotTest, AGroupSlotBelongsToTheMemberWhoPutItThere) {
    StartSlots();
    auto group = Make<Group>();
    auto first = Member(group);
    auto second = Member(group);
    ASSERT_TRUE(group->IsBattleMember(second));
    // The second member holds two potions while the slot is filled with a shortcut of one, so the
    // quantity of 2 shown below is the one held.
    Give(second, Make<ItemShortcut>(kPotion, 2));
    auto slot = Make<ShortcutSlot>();
    slot->isGroupShortcut = true;
    slot->index = 3;
    slot->SetShortcut(second, Make<ItemShortcut>(kPotion, 1));

    Ref<Combatant> owner;
    auto shown = slot->GetShortcut(first, owner);
    ASSERT_TRUE(shown);
    EXPECT_EQ(owner, second);
    EXPECT_EQ(shown->Quantity(), 2);

    auto saved = group->Shortcuts()->SaveGame();
    auto entry = saved->GetFileArray("shortcutList")[0]->GetFile("3");
    ASSERT_TRUE(entry);
    // The owner is saved as a number: 1 for the second member to join.
    EXPECT_EQ(entry->Find<int>("combatant"), 1);

    group->Shortcuts()->RemoveCombatant(second);
    EXPECT_FALSE(slot->GetShortcut(first, owner));
}

TEST_F(ShortcutSlotTest, AGroupAutoAddIsPerOwner) {
    StartSlots();
    auto group = Make<Group>();
    auto first = Member(group);
    auto second = Member(group);
    auto range = Range(0, 3);
    range->isGroupShortcut = true;
    auto list = group->Shortcuts()->GetList(-1);
    EXPECT_FALSE(range->AutoAdd(first, Make<ItemShortcut>(kPotion, 1))) << "a group entry does not fill own slots";
    EXPECT_TRUE(range->AutoAddGroup(Make<GroupShortcutSlot>(first, Make<ItemShortcut>(kPotion, 1))));
    EXPECT_TRUE(list->Contains(first, Make<ItemShortcut>(kPotion, 1)));
    // Contains goes by owner as well as content, which is why the second member's equal potion is
    // still added, at index 1.
    EXPECT_FALSE(list->Contains(second, Make<ItemShortcut>(kPotion, 1)));
    EXPECT_TRUE(range->AutoAddGroup(Make<GroupShortcutSlot>(second, Make<ItemShortcut>(kPotion, 1))));
    EXPECT_TRUE(list->Get(0));
    EXPECT_TRUE(list->Get(1));
    EXPECT_EQ(list->Get(1)->Owner(), second);
}

}  // namespace
}  // namespace QarnFramework
