/*
 * Checks how AI behaviours and rulesets move between a combatant's slots and the inventory through
 * menu parts made of a slot box, an optional type box and a content box. The tests open a part
 * with OpenByKey(), act on its boxes by direct calls, and compare the entries shown, the equipped
 * IDs and the counts owned. Settle() follows steps that open, close or rebuild boxes, so that they
 * are not read halfway. In expected texts parentheses stand for an inactive entry and a star for
 * the focused box, and -1 is an empty slot.
 */
#include "framework/menu/parts/ai_menu_parts.h"

#include "framework/menu/parts/menu_screen_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::AIBehaviourMenuPart;
using Menu::Parts::AIRulesetMenuPart;

// Ann starts with two empty behaviour slots and owns two of brave. Brave belongs to the fighting
// type and careful to the support type, which decides what is listed once the types have a box of
// their own.
class AIMenuPartsTest : public AIPartsTest {
protected:
    Ref<AIBehaviourMenuPart> part = Make<AIBehaviourMenuPart>();

    void SetUp() override {
        AIPartsTest::SetUp();
        // Merged lists all behaviours at once without a type box. Tests about types change this or
        // make a part of their own.
        part->typeDisplay = MenuTypeDisplay::Merged;
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->slotBoxID = 1;
        part->behaviourBoxID = 2;
        // Placed last, the unequip button leaves brave at index 0 and careful at 1 and is itself
        // at index 2.
        part->unequipButton->type = AddButtonType::Last;
    }
};

TEST_F(AIMenuPartsTest, SlotsAreNumberedFromTheIndexDisplayAndEmptyOnesShowTheEmptyButton) {
    // Only the second slot is filled, so the empty one has to keep its place in the list and its
    // number.
    ann->AI()->EquipAIBehaviour(kCareful, 1, /*toInventory=*/true, /*fromInventory=*/true, /*notifyChange=*/true);
    for (int indexDisplay : {0, 1}) {
        // The value is added to the slot's index for the title only: the first slot reads Slot 0
        // with 0 and Slot 1 with 1, while the entries stay the same.
        part->slotIndexDisplay = indexDisplay;
        OpenByKey(part);
        EXPECT_EQ(Shown(part->SlotBox()), (List<std::string>{"Empty", "Careful"}));
        EXPECT_EQ(Titles(part->SlotBox()), indexDisplay == 0 ? (List<std::string>{"Slot 0", "Slot 1"})
                                                             : (List<std::string>{"Slot 1", "Slot 2"}));
        // The same part is opened again in the next round, so it has to be closed completely
        // first.
        Screen()->Close();
        Settle();
    }
    // With no slots left, the back button is the one entry the box can show.
    ann->AI()->RemoveAllAIBehaviourSlots(/*toInventory=*/true);
    part->slotBackButton->type = AddButtonType::Last;
    OpenByKey(part);
    EXPECT_EQ(Shown(part->SlotBox()), List<std::string>{"Back"});
}

// Choosing a slot and then an owned behaviour equips it; the unequip button is active only while the slot holds one.
TEST_F(AIMenuPartsTest, AChosenBehaviourGoesIntoTheChosenSlotAndUnequipEmptiesIt) {
    // The first slot is selected at the start and is empty, so unequip is inactive.
    OpenByKey(part);
    ASSERT_TRUE(part->SlotBox()->Focused());
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Brave", "Careful", "(Unequip)"}));
    // Selecting comes before choosing, as it does for a player: the selection updates the
    // behaviour list for the slot, and the choice moves the focus there.
    part->SelectionChanged(1, part->SlotBox());
    part->ChoiceSelected(1, part->SlotBox());
    EXPECT_TRUE(part->ContentBox()->Focused());

    // Brave goes into the second slot, which takes the count owned from 2 to 1. It stays in the
    // list because one is left.
    part->ChoiceSelected(0, part->ContentBox());
    Settle();
    EXPECT_EQ(Equipped(), (List<int>{-1, kBrave}));
    EXPECT_EQ(Owned(kBrave), 1) << "a player's member takes it out of the inventory";
    EXPECT_TRUE(part->SlotBox()->Focused());
    EXPECT_EQ(Shown(part->SlotBox()), (List<std::string>{"Empty", "Brave"}));
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Brave", "Careful", "Unequip"}));

    part->SelectionChanged(0, part->SlotBox());
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Brave", "Careful", "(Unequip)"}))
        << "the unequip button follows the selected slot";
    part->SelectionChanged(1, part->SlotBox());
    part->ChoiceSelected(1, part->SlotBox());
    // Index 2 is the unequip button. It empties the chosen slot and gives brave back, so the count
    // is 2 again.
    part->ChoiceSelected(2, part->ContentBox());
    Settle();
    EXPECT_EQ(Equipped(), (List<int>{-1, -1}));
    EXPECT_EQ(Owned(kBrave), 2);
}

TEST_F(AIMenuPartsTest, TheUnequipAndBackButtonsStandInTheOrderSet) {
    struct Case {
        AddButtonType place;
        bool unequipBeforeBack;
        List<std::string> shown;
    };
    // Both buttons share one place, first or last, and the flag only decides which of the two
    // comes before the other.
    for (auto [place, unequipBeforeBack, shown] :
         {Case{AddButtonType::First, false, {"Back", "(Unequip)", "Brave", "Careful"}},
          Case{AddButtonType::First, true, {"(Unequip)", "Back", "Brave", "Careful"}},
          Case{AddButtonType::Last, false, {"Brave", "Careful", "Back", "(Unequip)"}},
          Case{AddButtonType::Last, true, {"Brave", "Careful", "(Unequip)", "Back"}}}) {
        part->unequipButton->type = place;
        part->behaviourBackButton->type = place;
        part->unequipBeforeBack = unequipBeforeBack;
        OpenByKey(part);
        EXPECT_EQ(Shown(part->ContentBox()), shown) << unequipBeforeBack;
        // The actions and entries have to line up with the shown list, buttons included. Brave is
        // at index 2 when the buttons come first and at 0 when they come last, and both lookups
        // must give its ID there.
        const int brave = shown.IndexOf("Brave");
        EXPECT_EQ(part->ContentActions()[brave], kBrave) << unequipBeforeBack;
        EXPECT_EQ(part->Entries()[brave]->ID(), kBrave) << unequipBeforeBack;
        Screen()->Close();
        Settle();
    }
}

// An equipped behaviour dragged from one slot onto another leaves its slot for the inventory and is equipped from
// there; dragged back onto the list, it is only taken off.
TEST_F(AIMenuPartsTest, DraggingABehaviourBetweenSlotsMovesItAndOntoTheListTakesItOff) {
    // Takes one of the two braves out of the inventory, so one is left before the drag.
    ann->AI()->EquipAIBehaviour(kBrave, 0, /*toInventory=*/true, /*fromInventory=*/true, /*notifyChange=*/true);
    part->enableDragSlot = true;
    OpenByKey(part);
    GUIBoxAudioType audio = GUIBoxAudioType::None;
    // The index is the slot dropped on and the drag carries the slot it came from. The count owned
    // stays at 1, since what the first slot returns is taken out again for the second.
    part->ChoiceDropped(1, part->SlotBox(), DragOf(part, part->SlotBox(), 0), audio);
    Settle();
    EXPECT_EQ(Equipped(), (List<int>{-1, kBrave}));
    EXPECT_EQ(Owned(kBrave), 1);
    // The slot dropped on becomes the current one.
    EXPECT_EQ(part->CurrentSlot(), 1);

    // Index 0 of the list is a behaviour too, but a drop from a slot equips nothing there: the
    // slot is emptied and the count goes back to 2.
    part->ChoiceDropped(0, part->ContentBox(), DragOf(part, part->SlotBox(), 1), audio);
    Settle();
    EXPECT_EQ(Equipped(), (List<int>{-1, -1}));
    EXPECT_EQ(Owned(kBrave), 2);
}

// How the slot box hands over to the type box, with the behaviours beside the types: the boxes after opening,
// choosing a slot and cancelling in the type box.
TEST_F(AIMenuPartsTest, TheSlotBoxHandsOverToTheTypesAsItsDisplaySays) {
    struct Case {
        MenuBoxDisplay display;
        std::string opened, chosen, canceled;
    };
    // One shows the slots or the types with their behaviours, but not both. Multi has all boxes
    // open from the start, and only the focus moves. Sequence keeps the slots open, adds the
    // others after the choice and closes them on cancel.
    for (auto [display, opened, chosen, canceled] :
         {Case{MenuBoxDisplay::One, "slots*", "types* behaviours", "slots*"},
          Case{MenuBoxDisplay::Multi, "slots* types behaviours", "slots types* behaviours", "slots* types behaviours"},
          Case{MenuBoxDisplay::Sequence, "slots*", "slots types* behaviours", "slots*"}}) {
        // Made anew to drop the merged types set in SetUp(), as this test needs a type box.
        part = Make<AIBehaviourMenuPart>();
        part->slotBoxID = 0;
        part->typeBoxID = 1;
        part->behaviourBoxID = 2;
        part->displayType = display;
        // Reads the part's boxes at each call, since they are closed and opened between the
        // checks.
        auto boxes = [this] {
            return Boxes({{part->SlotBox(), "slots"}, {part->TypeBox(), "types"}, {part->ContentBox(), "behaviours"}});
        };
        OpenByKey(part);
        EXPECT_EQ(boxes(), opened) << static_cast<int>(display);
        part->ChoiceSelected(0, part->SlotBox());
        Settle();
        EXPECT_EQ(boxes(), chosen) << static_cast<int>(display);
        part->Canceled(part->TypeBox());
        Settle();
        EXPECT_EQ(boxes(), canceled) << static_cast<int>(display);
        // Cancelling in the type box goes back one step to the slots and must not close the whole
        // screen.
        EXPECT_EQ(Screen()->Status(), MenuStatus::Opened);
        Screen()->Close();
        Settle();
    }
}

// A change to the user's inventory rebuilds the boxes in place: the boxes that a sequence opened after the slots stay
// open for the player to go on in.
TEST_F(AIMenuPartsTest, ARefreshLeavesTheBoxesOpenedAfterTheSlots) {
    // Both displays reach the same three open boxes before the refresh and differ only in what
    // stays open after equipping.
    for (auto displayType : {MenuBoxDisplay::Multi, MenuBoxDisplay::Sequence}) {
        part = Make<AIBehaviourMenuPart>();
        part->typeSorter->sorting = TypeSorter::Type::ID;
        part->typeBoxID = 1;
        part->behaviourBoxID = 2;
        part->displayType = displayType;
        // Keeps the behaviours closed until a type is chosen, so their box is one that a refresh
        // could wrongly lose.
        part->displayBehaviour = MenuBoxDisplay::Sequence;
        auto boxes = [this] {
            return Boxes({{part->SlotBox(), "slots"}, {part->TypeBox(), "types"}, {part->ContentBox(), "behaviours"}});
        };
        OpenByKey(part);
        part->ChoiceSelected(0, part->SlotBox());
        Settle();
        // The first type is fighting, so brave is the one behaviour listed.
        part->ChoiceSelected(0, part->TypeBox());
        Settle();
        ASSERT_EQ(boxes(), "slots types behaviours*") << static_cast<int>(displayType);
        // Adds to the inventory while the behaviour box has the focus, which sets off the refresh.
        // Brave was owned already, so the list reads the same afterwards.
        Give(ann, Make<AIBehaviourShortcut>(kBrave, 1));
        Settle();
        EXPECT_EQ(boxes(), "slots types behaviours*") << static_cast<int>(displayType);
        EXPECT_EQ(Shown(part->ContentBox()), List<std::string>{"Brave"}) << static_cast<int>(displayType);
        // Brave lands in the first slot, chosen before the refresh, so the rebuild has kept the
        // current slot as well.
        part->ChoiceSelected(0, part->ContentBox());
        Settle();
        EXPECT_EQ(Equipped(), (List<int>{kBrave, -1})) << static_cast<int>(displayType);
        // Going back closes the behaviours in both cases; the types stay open with Multi, where
        // they were open from the start, and close with Sequence.
        EXPECT_EQ(boxes(), displayType == MenuBoxDisplay::Multi ? "slots* types" : "slots*")
            << "equipping still goes back to the slots";
        Screen()->Close();
        Settle();
        // Ann is shared by both rounds, so her slot is emptied for the next one.
        ann->AI()->UnequipAIBehaviour(0, /*toInventory=*/true, /*notifyChange=*/true);
    }
}

// With every display set to one box, the slot box's GUI box travels from slots to types to behaviours and, after
// equipping, back to the slots.
TEST_F(AIMenuPartsTest, OneBoxTravelsFromSlotsToTypesToBehavioursAndBack) {
    // Undoes the merged display from SetUp(), so that the types are a step of their own.
    part->typeDisplay = MenuTypeDisplay::GUIBox;
    part->displayType = MenuBoxDisplay::Same;
    part->displayBehaviour = MenuBoxDisplay::Same;
    OpenByKey(part);
    auto box = part->SlotBox();
    ASSERT_TRUE(box);
    // The shared box takes its settings from box 2, the ID set for the behaviours, and not from
    // box 1, the ID set for the slots.
    EXPECT_EQ(box->Settings(), Qarn::GUIBoxes()->Get(2));
    // The other two stay null until the box is handed on to them, and the slots are the first to
    // hold it.
    EXPECT_FALSE(part->TypeBox() || part->ContentBox());

    part->ChoiceSelected(0, box);
    Settle();
    EXPECT_EQ(part->TypeBox(), box);
    EXPECT_EQ(Shown(box), (List<std::string>{"Fighting", "Support"}));
    // The second type is support, so careful is listed alone, with unequip inactive because the
    // chosen slot is still empty.
    part->ChoiceSelected(1, box);
    Settle();
    EXPECT_EQ(part->ContentBox(), box);
    EXPECT_EQ(Shown(box), (List<std::string>{"Careful", "(Unequip)"}));
    part->ChoiceSelected(0, box);
    Settle();
    EXPECT_EQ(Equipped(), (List<int>{kCareful, -1}));
    // The very same box has come back to the slots, and the other two are null again.
    EXPECT_EQ(part->SlotBox(), box);
    EXPECT_FALSE(part->TypeBox() || part->ContentBox());
    EXPECT_EQ(Shown(box), (List<std::string>{"Careful", "Empty"}));
}

// The ruleset part works alike on the ruleset slots, under keys of its own.
TEST_F(AIMenuPartsTest, TheRulesetPartEquipsRulesetSlotsAndKeepsItsOwnKeys) {
    // The fixture's behaviour part is not opened here; this part has a merged list and box 2 for
    // its rulesets.
    auto rulesets = Make<AIRulesetMenuPart>();
    rulesets->typeDisplay = MenuTypeDisplay::Merged;
    rulesets->rulesetBoxID = 2;
    OpenByKey(rulesets);
    EXPECT_EQ(Shown(rulesets->ContentBox()), (List<std::string>{"Loose", "Strict"}));
    rulesets->ChoiceSelected(0, rulesets->SlotBox());
    rulesets->ChoiceSelected(1, rulesets->ContentBox());
    Settle();
    auto slot = ann->AI()->AIRulesetSlot()[0];
    ASSERT_TRUE(slot->Equipped());
    // Strict is at index 1 of the list but has ID 0, so the choice must go by the entry and not
    // use its index as the ID.
    EXPECT_EQ(slot->Content()->ID(), 0);
    EXPECT_EQ(ann->Inventory()->AIRulesets()->GetCount(0), 1);
    // The ruleset slots are separate from the behaviour slots, so the first behaviour slot has to
    // stay empty.
    EXPECT_EQ(ann->AI()->AIBehaviourSlot()[0]->Equipped(), false);

    auto data = rulesets->GetData();
    EXPECT_TRUE(data->Contains<int>("rulesetBoxID"));
    EXPECT_FALSE(data->Contains<int>("behaviourBoxID"));
    // Data can also describe each button by two flags, one to add it and one to put it first.
    // Added and first reads as First for the back button; added and not first reads as Last for
    // unequip.
    auto old = Make<DataObject>();
    old->Set("addBackType", false);
    old->Set("addBackRuleset", true);
    old->Set("backFirstRuleset", true);
    old->Set("addUnequip", true);
    old->Set("unequipFirst", false);
    auto read = Make<AIRulesetMenuPart>();
    read->SetData(old);
    EXPECT_EQ(read->rulesetBackButton->type, AddButtonType::First);
    EXPECT_EQ(read->unequipButton->type, AddButtonType::Last);
}

}  // namespace
}  // namespace QarnFramework
