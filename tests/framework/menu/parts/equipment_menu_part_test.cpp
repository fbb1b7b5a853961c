/*
 * Checks the equipment part, whose type box lists a combatant's equipment parts and whose content
 * box lists what fits the selected part. Equipment is changed by choosing entries or by handing
 * drags to the part's drop handlers. Most tests then count pieces worn and in the inventory,
 * because a move must neither make nor lose one. Tests with several cases reset the members, make
 * a new part, open it and close it again in each round, so that no round sees the state of
 * another.
 */
#include "framework/menu/parts/equipment_menu_part.h"

#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/items/shortcuts/equip_part_wrapper_shortcut.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/menu/parts/menu_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::EquipmentMenuPart;

class EquipmentMenuPartTest : public MenuPartsTest {
protected:
    Ref<EquipmentMenuPart> part = Make<EquipmentMenuPart>();
    Ref<Combatant> ann;
    Ref<Combatant> ben;

    void SetUp() override {
        StartParts();
        ann = Member("Ann");
        ben = Member("Ben");
        // Gives empty parts a visible text, so they appear as "-" in the listed names.
        part->emptyButton = Make<ContentButton>("-");
    }

    /// The listed equipment by name; "back" and "unequip" for the buttons.
    List<std::string> Listed() {
        return part->Equips().Map([](Ref<EquipShortcut> equip) {
            // The empty reference has to be tested first, as the back button has no shortcut whose
            // type could be asked.
            return !equip ? std::string("back") : equip->Type() == EquipSet::None ? "unequip" : equip->GetName();
        });
    }
};

TEST_F(EquipmentMenuPartTest, ATwoHandedSwordIsPreviewedOnThePartAndEquippedByChoosingIt) {
    Give(ann, Arm(kSword));
    Give(ann, Arm(kDagger));
    Open(part, ann);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"-", "-", "-"}));
    // The part at index 0 takes both weapons, the one at index 1 only the sword, so the list tells
    // which part is selected.
    EXPECT_EQ(Listed(), (List<std::string>{"Dagger", "Sword"})) << "the box follows the selected part";
    part->SelectionChanged(1, part->TypeBox());
    EXPECT_EQ(Listed(), List<std::string>{"Sword"});

    part->ChoiceSelected(1, part->TypeBox());
    Settle();
    ASSERT_TRUE(part->ContentBox()->Focused());
    // Selecting an entry is enough for a preview; nothing is equipped until ChoiceSelected below.
    part->SelectionChanged(0, part->ContentBox());
    auto preview = Qarn::GUI()->Tooltip()->Preview();
    ASSERT_TRUE(preview);
    // The preview has to carry the part along with the weapon, since the sword fits several parts
    // and the changes depend on where it goes.
    auto onPart = As<EquipPartWrapperShortcut>(preview->Content());
    ASSERT_TRUE(onPart);
    EXPECT_EQ(onPart->PartID(), 1);
    EXPECT_EQ(onPart->Equip()->ID(), kSword);
    auto change = onPart->GetPreview(ann, preview);
    ASSERT_TRUE(change);
    // The sword adds 5 strength to what ann has now, while her real status is still unchanged.
    EXPECT_EQ(change->statusValue->maxValue[kStrength], ann->Status()->Get(kStrength)->GetValue() + 5);

    part->ChoiceSelected(0, part->ContentBox());
    Settle();
    EXPECT_EQ(ann->Equipment()->Item(1)->Equipment()->ID(), kSword);
    // The two-handed sword is held by part 1, and part 0 only links to it. Both show its name, yet
    // it counts as one weapon.
    EXPECT_EQ(ann->Equipment()->Item(0)->LinkedPartID(), 1);
    EXPECT_EQ(WeaponTotal({ann}, kSword), 1);
    EXPECT_TRUE(part->TypeBox()->Focused()) << "choosing hands back to the part box";
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Sword", "Sword", "-"}));
}

TEST_F(EquipmentMenuPartTest, TheUnequipEntryGoesWhereItsButtonsSayAndTakesThePartOff) {
    struct Case {
        AddButtonType back, unequip;
        // Matters only when both buttons stand on the same side. In the last two cases they are
        // apart, and the value must change nothing.
        bool unequipBeforeBack;
        List<std::string> order;
    };
    for (auto [back, unequip, before, order] : {
             Case{AddButtonType::First, AddButtonType::First, false, {"back", "unequip", "Dagger"}},
             Case{AddButtonType::First, AddButtonType::First, true, {"unequip", "back", "Dagger"}},
             Case{AddButtonType::Last, AddButtonType::Last, false, {"Dagger", "back", "unequip"}},
             Case{AddButtonType::Last, AddButtonType::Last, true, {"Dagger", "unequip", "back"}},
             Case{AddButtonType::First, AddButtonType::Last, true, {"back", "Dagger", "unequip"}},
             Case{AddButtonType::Last, AddButtonType::First, false, {"unequip", "Dagger", "back"}},
         }) {
        // Takes everything off before clearing, so that nothing coming off is left behind in the
        // inventory.
        ann->Equipment()->UnequipAll(Ref<Combatant>());
        ann->Inventory()->Clear();
        Give(ann, Arm(kDagger));
        Wear(ann, kDagger, 0);
        part = Make<EquipmentMenuPart>();
        part->backButton->type = back;
        part->unequipButton->type = unequip;
        part->unequipBeforeBack = before;
        Open(part, ann);
        ASSERT_EQ(Listed(), order);
        // The expected order also gives the choice index: in Dagger, back, unequip it is 2.
        part->ChoiceSelected(order.IndexOf("unequip"), part->ContentBox());
        Settle();
        EXPECT_FALSE(ann->Equipment()->Item(0)->Equipped()) << order.IndexOf("unequip");
        // One dagger was in the inventory and one was worn, so taking it off makes 2.
        EXPECT_EQ(ann->Inventory()->Weapons()->GetCount(kDagger, -1), 2);
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

// Dragging a worn piece onto another member moves that very piece: a spare of the same kind stays in the owner's
// inventory, and a piece that may not come off stays on.
TEST_F(EquipmentMenuPartTest, AWornPieceDraggedToAnotherMemberMovesWithoutMakingOrLosingOne) {
    struct Case {
        bool spare, locked;
    };
    for (auto [spare, locked] : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        for (auto member : {ann, ben}) {
            member->Equipment()->UnequipAll(Ref<Combatant>());
            member->Inventory()->Clear();
        }
        // With a spare, a wrong move would show: taking the inventory's sword in place of the worn
        // one changes the count checked below.
        if (spare) {
            Give(ann, Arm(kSword));
        }
        Wear(ann, kSword, 0);
        ann->Equipment()->Item(0)->SetLocked(locked);
        part = Make<EquipmentMenuPart>();
        part->enableDrag = true;
        Open(part, ann);
        // 1 sword without a spare and 2 with one, worn and stored swords of both members together.
        const int before = WeaponTotal({ann, ben}, kSword);

        const bool used = part->DroppedOnCombatant(ben, DragOf(part, part->TypeBox(), 0));
        // The return value tells whether the drop was used; a locked part refuses, and then both
        // members keep what they had.
        EXPECT_EQ(used, !locked);
        EXPECT_EQ(WeaponTotal({ann, ben}, kSword), before) << "spare " << spare << ", locked " << locked;
        EXPECT_EQ(Wears(ben, kSword), !locked);
        EXPECT_EQ(Wears(ann, kSword), locked);
        EXPECT_EQ(ann->Inventory()->Weapons()->GetCount(kSword, -1), spare ? 1 : 0);
        // Unlocked again so that the piece can come off in the clean-up, as locked parts keep what
        // they wear.
        ann->Equipment()->Item(0)->SetLocked(false);
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(EquipmentMenuPartTest, AnotherMembersWornPieceDroppedOnAPartChangesHands) {
    for (bool locked : {false, true}) {
        for (auto member : {ann, ben}) {
            member->Equipment()->UnequipAll(Ref<Combatant>());
            member->Inventory()->Clear();
        }
        auto dagger = Wear(ben, kDagger, 0);
        ben->Equipment()->Item(0)->SetLocked(locked);
        part = Make<EquipmentMenuPart>();
        Open(part, ann);

        GUIBoxAudioType audio = GUIBoxAudioType::None;
        // The drag comes from ben while the part shows ann, so the piece has to leave his
        // equipment before it can go onto hers.
        part->ChoiceDropped(0, part->TypeBox(), Make<DragInfo>(dagger->GetDrag(ben), part->TypeBox(), 0), audio);
        EXPECT_EQ(Wears(ann, kDagger), !locked) << "locked " << locked;
        EXPECT_EQ(Wears(ben, kDagger), locked);
        EXPECT_EQ(WeaponTotal({ann, ben}, kDagger), 1);
        // The handler reports a refusal through the audio type it is given, which otherwise keeps
        // the None it came in with.
        EXPECT_EQ(audio, locked ? GUIBoxAudioType::Fail : GUIBoxAudioType::None);
        ben->Equipment()->Item(0)->SetLocked(false);
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(EquipmentMenuPartTest, AWornPieceDroppedOnTheEquipmentBoxComesOff) {
    auto dagger = Wear(ann, kDagger, 0);
    Open(part, ann);
    GUIBoxAudioType audio = GUIBoxAudioType::None;
    // Dropped on the box as a whole, index -1, and not on an entry. The dagger goes from the part
    // to the inventory, which held none before.
    part->ChoiceDropped(-1, part->ContentBox(), Make<DragInfo>(dagger->GetDrag(ann), part->TypeBox(), 0), audio);
    EXPECT_FALSE(Wears(ann, kDagger));
    EXPECT_EQ(ann->Inventory()->Weapons()->GetCount(kDagger, -1), 1);
}

// A worn piece dropped to the scene comes off into its owner's inventory before it leaves; when that inventory
// cannot take it back, it stays on, and a spare of the same kind is neither dropped nor removed in its place.
TEST_F(EquipmentMenuPartTest, AWornPieceDroppedToTheSceneLeavesOnlyWhenItComesOff) {
    auto dagger = Qarn::Weapons()->Get(kDagger);
    // This and the limits below are set on the weapon's data, which a new part does not reset.
    dagger->dropable = true;
    struct Case {
        int limit;
        bool remove;
        int worn, kept;
    };
    // With a limit of 99 the worn dagger joins the spare and one of the two is dropped, which
    // leaves 0 worn and 1 kept. With a limit of 1 the spare already fills the inventory, so the
    // worn one stays on and the spare stays put, whether or not dropping removes items.
    for (auto [limit, remove, worn, kept] : {Case{99, true, 0, 1}, Case{1, true, 1, 1}, Case{1, false, 1, 1}}) {
        ann->Equipment()->UnequipAll(Ref<Combatant>());
        ann->Inventory()->Clear();
        dagger->ownLimitQuantity = true;
        dagger->limitQuantity = true;
        dagger->quantityLimit = limit;
        Give(ann, Arm(kDagger));
        Wear(ann, kDagger, 0);
        part = Make<EquipmentMenuPart>();
        part->enableDrag = true;
        part->dropToWorld = true;
        part->dropRemove = remove;
        part->dropQuantity = Make<QuantityCall>();
        part->dropQuantity->type = QuantityType::One;
        Open(part, ann);

        // True even when nothing leaves: the drop counts as handled, so the counts below have to
        // tell what happened.
        EXPECT_TRUE(part->DroppedToWorld({}, DragOf(part, part->TypeBox(), 0)));
        EXPECT_EQ(Wears(ann, kDagger), worn == 1) << "limit " << limit << ", remove " << remove;
        EXPECT_EQ(ann->Inventory()->Weapons()->GetCount(kDagger, -1), kept) << "limit " << limit;
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
    // Puts the weapon's data back, as it does not belong to this part or its members.
    dagger->ownLimitQuantity = false;
    dagger->limitQuantity = false;
    dagger->dropable = false;
}

TEST_F(EquipmentMenuPartTest, UnavailableAndLockedPartsAreInactiveAndHiddenOnesNeverListed) {
    part->showEmptyTypes = true;
    part->useUnavailableButton = true;
    part->unavailableButton = Make<ContentButton>("x");
    // Part 2 is unavailable and shows the button made for that, part 1 is locked and keeps its
    // empty text; both are inactive, which the parentheses show.
    ann->Equipment()->Item(2)->SetAvailable(false);
    ann->Equipment()->Item(1)->SetLocked(true);
    Open(part, ann);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"-", "(-)", "(x)"}));
    part->Close(/*closeImmediately=*/true);
    Settle();

    Qarn::EquipmentParts()->Get(1)->hidden = true;
    part->showEmptyTypes = false;
    Open(part, ann);
    // Part 1 is hidden, and part 2 is unavailable and no longer listed with showEmptyTypes off, so
    // only part 0 remains.
    EXPECT_EQ(Shown(part->TypeBox()), List<std::string>{"-"});
}

TEST_F(EquipmentMenuPartTest, AcceptingAPartCanTakeItOffFirst) {
    Wear(ann, kDagger, 0);
    // Accepting the part first takes the worn piece off and then opens the equipment list. In that
    // order the dagger is back in the inventory when the list is built.
    part->acceptUnequipsPart = true;
    Open(part, ann);
    part->ChoiceSelected(0, part->TypeBox());
    Settle();
    EXPECT_FALSE(Wears(ann, kDagger));
    EXPECT_EQ(Listed(), List<std::string>{"Dagger"}) << "the equipment box opens with the piece back in the list";
}

TEST_F(EquipmentMenuPartTest, OlderDataIsUpgraded) {
    auto data = Make<DataObject>();
    // Both double click keys turn into the click settings. For the buttons, an add key with its
    // first key set gives First and one without it gives Last.
    data->Set("enableDoubleClick", true);
    data->Set("equipEnableDoubleClick", true);
    data->Set("addBackType", true);
    data->Set("backFirstType", true);
    data->Set("addBack", true);
    data->Set("backFirst", false);
    data->Set("addUnequip", true);
    data->Set("unequipFirst", true);
    auto read = Make<EquipmentMenuPart>();
    read->SetData(data);
    EXPECT_TRUE(read->enableClick);
    EXPECT_TRUE(read->equipEnableClick);
    EXPECT_EQ(read->typeBackButton->type, AddButtonType::First);
    EXPECT_EQ(read->backButton->type, AddButtonType::Last);
    EXPECT_EQ(read->unequipButton->type, AddButtonType::First);
}

}  // namespace
}  // namespace QarnFramework
