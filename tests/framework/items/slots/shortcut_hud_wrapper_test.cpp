/*
 * Tests three helpers around displayed shortcuts: the wrapper that ties a shortcut to its user and
 * slot, the origin that identifies a slot by index and list, and the requirement that filters
 * shortcuts by kind and properties. The wrapper writes back to the user's list through the slot
 * index it was given, so that index has to be set before a slot is refilled.
 */
#include "framework/items/slots/shortcut_hud_wrapper.h"

#include "framework/items/shortcuts/command_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/slots/shortcut_requirement.h"
#include "framework/items/slots/shortcut_slot_origin.h"
#include "framework/items/slots/slots_test.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"

namespace QarnFramework {
namespace {

using ShortcutHUDWrapperTest = SlotsTest;

TEST_F(ShortcutHUDWrapperTest, AnUnavailableWrapperDoesNothingAndACopyForgetsThat) {
    StartSlots();
    auto hero = Member();
    auto wrapper = Make<ShortcutHUDWrapper>(Make<ItemShortcut>(kPotion, 1), hero);
    wrapper->SetIsAvailable(false);
    wrapper->SetClickAutoTarget(true);
    wrapper->SetIsGroupShortcut(true);
    wrapper->SetShortcutListIndex(1);
    wrapper->SetShortcutSlot(4);
    // Being unavailable blocks every way of use, even with the hero as a valid target. CheckClick
    // fails for a reason of its own, as its message says.
    EXPECT_FALSE(wrapper->UseOn(hero, /*animate=*/false));
    EXPECT_FALSE(wrapper->AutoUse());
    EXPECT_FALSE(wrapper->ClickUse({}));
    EXPECT_FALSE(wrapper->GetAction());
    bool consumed = false;
    EXPECT_FALSE(wrapper->CheckClick(Vector2(0, 0), 0, consumed)) << "nothing is laid out";

    auto copy = As<ShortcutHUDWrapper>(wrapper->GetCopy());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Shortcut(), wrapper->Shortcut());
    EXPECT_EQ(copy->User(), hero);
    // Availability and automatic targeting return to their defaults in a copy, while the group
    // mark, list index and slot are carried over.
    EXPECT_TRUE(copy->IsAvailable());
    EXPECT_FALSE(copy->ClickAutoTarget());
    EXPECT_TRUE(copy->IsGroupShortcut());
    EXPECT_EQ(copy->ShortcutListIndex(), 1);
    EXPECT_EQ(copy->ShortcutSlot(), 4);
}

TEST_F(ShortcutHUDWrapperTest, AWrapperRefillsTheSlotItCameFrom) {
    StartSlots();
    auto hero = Member();
    auto wrapper = Make<ShortcutHUDWrapper>(Make<ItemShortcut>(kPotion, 1), hero);
    wrapper->SetShortcutSlot(2);
    auto defend = hero->Shortcuts()->DefendShortcut();
    // The overload with one argument only remembers an index; this one puts a shortcut into the
    // remembered slot of the given combatant, and a null shortcut empties it.
    wrapper->SetShortcutSlot(hero, defend);
    EXPECT_TRUE(Slots(hero)->Contains(defend));
    wrapper->SetShortcutSlot(hero, {});
    EXPECT_FALSE(Slots(hero)->GetCurrentShortcut(2));
}

TEST_F(ShortcutHUDWrapperTest, SlotOriginsAreEqualByIndexAndListWhateverTheirAvailability) {
    StartSlots();
    auto hero = Member();
    auto list = Slots(hero);
    auto a = Make<ShortcutSlotOrigin>();
    auto b = Make<ShortcutSlotOrigin>();
    a->Set(3, list, /*available=*/true);
    b->Set(3, list, /*available=*/false);
    EXPECT_TRUE(a->Equals(b));
    // Equal origins need equal hashes, so availability must stay out of the hash as well.
    EXPECT_EQ(a->Hash(), b->Hash());
    EXPECT_TRUE(a->Is(3, list));
    EXPECT_TRUE(ShortcutSlotOrigin::Equal({}, {})) << "two missing origins";
    EXPECT_FALSE(ShortcutSlotOrigin::Equal(a, {}));
    // A new origin has index -1, which makes 391 - 1 = 390.
    EXPECT_EQ(Make<ShortcutSlotOrigin>()->Hash(), 390u) << "no list: 391 plus the index";
    // The index is still 3, so the list alone makes the origins differ. A group's list is not
    // reported as a combatant's.
    b->Set(3, Make<GroupShortcutList>(Make<Group>()), /*available=*/true);
    EXPECT_FALSE(a->Equals(b));
    EXPECT_FALSE(b->CombatantShortcutList());
    a->Clear();
    EXPECT_EQ(a->Index(), -1);
    EXPECT_FALSE(a->CombatantShortcutList());
}

TEST_F(ShortcutHUDWrapperTest, ARequirementTestsTheKindAndItsProperties) {
    StartSlots();
    auto requirement = Make<ShortcutRequirement>();
    auto sword = Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1);
    EXPECT_FALSE(requirement->Check(sword)) << "a requirement of no kind never passes";
    requirement->type = ShortcutRequirementType::Weapon;
    // No demands a weapon without durability, not one whose durability is ignored, so setting 10
    // of 10 turns the result around.
    requirement->hasEquipDurability = Consider::No;
    EXPECT_TRUE(requirement->Check(sword));
    sword->SetDurability(10, 10);
    EXPECT_FALSE(requirement->Check(sword));
    requirement->hasEquipDurability = Consider::Yes;
    EXPECT_TRUE(requirement->Check(sword));
    EXPECT_FALSE(requirement->Check(Make<EquipShortcut>(EquipSet::Armor, 0, 1, 1)));

    // The durability condition is still set to Yes, but it has no bearing on money.
    requirement->type = ShortcutRequirementType::Currency;
    EXPECT_TRUE(requirement->Check(Make<MoneyShortcut>(0, 5)));
    requirement->useShortcutVariables = true;
    requirement->variableCondition->gameVariable = {Make<CheckGameVariable>()};
    EXPECT_FALSE(requirement->Check(Make<MoneyShortcut>(0, 5))) << "money carries no variables of its own";
}

}  // namespace
}  // namespace QarnFramework
