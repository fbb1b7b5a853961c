/*
 * Checks the entry that ties a piece of equipment to one part: it is equal by part and by piece
 * instance, passes its quantity through to the piece, and cannot be used, dropped or saved.
 */
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"

#include "framework/core/data/data_object.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/slots/slots_test.h"

namespace QarnFramework {
namespace {

using EquipPartWrapperShortcutTest = SlotsTest;

TEST_F(EquipPartWrapperShortcutTest, AnEntryIsOnePieceOnOnePartAndIsNeverSaved) {
    StartSlots();
    auto sword = Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1);
    auto onHand = Make<EquipPartWrapperShortcut>(0, sword);
    EXPECT_TRUE(onHand->IsEqual(Make<EquipPartWrapperShortcut>(0, sword)));
    EXPECT_TRUE(onHand->IsEqual(onHand->GetCopy(9)));
    EXPECT_FALSE(onHand->IsEqual(Make<EquipPartWrapperShortcut>(1, sword)));
    // A piece with the same values is still another piece, so the instance decides.
    EXPECT_FALSE(onHand->IsEqual(Make<EquipPartWrapperShortcut>(0, Make<EquipShortcut>(EquipSet::Weapon, 0, 1, 1))));
    EXPECT_FALSE(onHand->IsEqual(sword));
    EXPECT_TRUE(onHand->SaveGame()->IsEmpty());

    EXPECT_EQ(onHand->ID(), 0);
    int told = 0;
    sword->QuantityChanged() += Bind(sword, [&told](Ref<IShortcut>) { ++told; });
    // The sword already has quantity 1, so setting 1 tells nobody. Setting 3 reaches the sword and
    // is told once.
    onHand->SetQuantity(1);
    EXPECT_EQ(told, 0);
    onHand->SetQuantity(3);
    EXPECT_EQ(sword->Quantity(), 3);
    EXPECT_EQ(told, 1);
    auto hero = Member();
    EXPECT_FALSE(onHand->IsUseable(UseableIn::Both));
    EXPECT_FALSE(onHand->CanUse(hero, false, false));
    EXPECT_FALSE(onHand->IsDropable());
    EXPECT_TRUE(onHand->GetPossibleTargets(hero, std::nullopt).IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
