/*
 * Checks the dialogue that picks a combatant, either as the target of an item use or for a caller
 * that only wants to be told who was chosen. Three heroes stand ready, and a use is recorded as
 * text with the user before the ">" and the targets after it. Open shows the selection and keeps
 * its box, Choose answers that box and waits until it has closed. The outcome is then read from
 * the recorded uses, from the part's list of closed choices, where true stands for going back and
 * false for a use, and from the names told to the caller.
 */
#include "framework/menu/dialogues/combatant_selection.h"

#include "framework/battle/targeting/target_settings.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/definitions/item.h"
#include "framework/menu/menu_user_test.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

namespace {

class CombatantSelectionTest : public MenuUserTest {
protected:
    void SetUp() override {
        RecordUses();
        StartWithHeroes({"Ann", "Ben", "Cid"});
        selection = Qarn::CombatantSelections()->Get(0);
        // Makes the whole group eligible; a later test turns it on again to narrow the candidates
        // to the battle members.
        selection->onlyBattle = false;
    }

    /// Item 0 heals allies, one or the whole group.
    static Ref<ItemShortcut> Potion(TargetRange range, int quantity = 1) {
        // These settings belong to the registered item, not to the new shortcut, so they stay
        // changed for later shortcuts of item 0.
        auto targets = Qarn::Items()->Get(0)->targetSettings;
        targets->targetType = TargetType::Ally;
        targets->targetRange = range;
        return Make<ItemShortcut>(0, quantity);
    }

    /// The names on the shown choices, inactive ones in brackets.
    List<std::string> Choices() {
        List<std::string> names;
        auto content = box ? As<DialogueContent>(box->Content()) : Ref<DialogueContent>();
        if (content && content->Choice()) {
            for (auto entry : *content->Choice()) {
                // An x stands in for each entry, so a comparison covers the number, order and
                // activity of the choices, but not who they are.
                names.Add(entry->Active() ? "x" : "(x)");
            }
        }
        return names;
    }

    void Choose(int index) {
        selection->ChoiceSelected(index, box);
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return box->IsClosed(); }, 5));
        Step(2);
    }

    /// Opens through `open`, and finds the box that it showed.
    template <class F>
    void Open(F open) {
        open();
        Step(2);
        // Overwritten even when nothing opened, so a test can tell that from a null box and never
        // looks at an earlier one.
        box = selection->Box();
    }

    Ref<CombatantSelection> selection;
    Ref<GUIBox> box;
    List<std::string> told;
};

TEST_F(CombatantSelectionTest, AGroupTargetIsOneChoiceAndABackButtonAfterItUsesNothing) {
    selection->backButton->type = AddButtonType::Last;
    // This would take a lone candidate without asking, yet the group still gets its box.
    selection->autoAcceptOne = true;
    Open([&] { selection->ShowUse(Potion(TargetRange::Group), part, true, false); });
    ASSERT_TRUE(box) << "a group choice is never taken alone";
    EXPECT_EQ(Choices().Count(), 2);
    Choose(1);
    EXPECT_TRUE(UseRecordingActionAccess::uses.IsEmpty()) << "the back button uses nothing";
    EXPECT_EQ(part->choiceClosed, List<bool>{true});

    Open([&] { selection->ShowUse(Potion(TargetRange::Group), part, true, false); });
    Choose(0);
    // Ann uses the item, and the three targets follow as one run of names.
    EXPECT_EQ(UseRecordingActionAccess::uses, List<std::string>{"Ann>AnnBenCid"});
    EXPECT_EQ(part->choiceClosed, (List<bool>{true, false}));
}

TEST_F(CombatantSelectionTest, ASingleTargetIsChosenFromTheOfferedMembers) {
    selection->backButton->type = AddButtonType::First;
    // With Ben hidden the choices are back at 0, Ann at 1 and Cid at 2.
    Qarn::Game()->ActiveGroup()->HideMember(heroes[1], true);
    Open([&] { selection->ShowUse(Potion(TargetRange::Single), part, true, false); });
    ASSERT_TRUE(box);
    EXPECT_EQ(Choices().Count(), 3) << "back, Ann and Cid; the hidden member is not offered";
    Choose(2);
    EXPECT_EQ(UseRecordingActionAccess::uses, List<std::string>{"Ann>Cid"});
    Open([&] { selection->ShowUse(Potion(TargetRange::Single), part, true, false); });
    Choose(0);
    EXPECT_EQ(UseRecordingActionAccess::uses.Count(), 1);
    EXPECT_EQ(part->choiceClosed, (List<bool>{false, true}));

    // An enemy-targeting shortcut opens nothing, and the part is not told.
    Qarn::Items()->Get(0)->targetSettings->targetType = TargetType::Enemy;
    // Made directly, because Potion would set the target type back to allies.
    Open([&] { selection->ShowUse(Make<ItemShortcut>(0, 1), part, true, false); });
    EXPECT_FALSE(box);
    EXPECT_EQ(part->choiceClosed.Count(), 2);
}

TEST_F(CombatantSelectionTest, KeepingOpenUsesAStackUntilItsLastPiece) {
    auto potions = Potion(TargetRange::Single, 2);
    Open([&] { selection->ShowUse(potions, part, true, /*keepOpen=*/true); });
    ASSERT_TRUE(box);
    // Choose is avoided here, since it waits for the box to close and this one has to stay open.
    selection->ChoiceSelected(1, box);
    Step(10);
    EXPECT_FALSE(box->IsClosing() || box->IsClosed()) << "two pieces: it stays open";
    // Set by hand, so that the next use is that of the last piece, which closes the box in spite
    // of keepOpen.
    potions->SetQuantity(1);
    Choose(2);
    EXPECT_EQ(UseRecordingActionAccess::uses, (List<std::string>{"Ann>Ben", "Ann>Cid"}));
    // The part hears of the closing and not of each use: two uses, one message.
    EXPECT_EQ(part->choiceClosed, List<bool>{false});

    // With a single candidate the use happens at once, and the part hears of it.
    selection->autoAcceptOne = true;
    // Limits the candidates to the battle list, which is then cut down to Cid. A lone candidate is
    // taken at once, even with keepOpen.
    selection->onlyBattle = true;
    Qarn::Game()->ActiveGroup()->GetBattle().Clear();
    Qarn::Game()->ActiveGroup()->GetBattle().Add(heroes[2]);
    Open([&] { selection->ShowUse(Potion(TargetRange::Single), part, true, true); });
    EXPECT_FALSE(box);
    EXPECT_EQ(UseRecordingActionAccess::uses.Last(), "Ann>Cid");
    EXPECT_EQ(part->choiceClosed, (List<bool>{false, false}));
}

TEST_F(CombatantSelectionTest, ASelectionForACallerMarksWhomItCannotTake) {
    auto onChosen =
        NotifyCombatant(Bind(part, [this](Ref<Combatant> chosen) { told.Add(chosen ? chosen->GetName() : "none"); }));
    auto onlyAnn = CheckCombatant(Bind(part, [this](Ref<Combatant> candidate) { return candidate == heroes[0]; }));
    Open([&] { selection->ShowSelect(heroes, onChosen, {}, onlyAnn, /*canCancel=*/true); });
    ASSERT_TRUE(box);
    // Members that fail the check stay in the list as inactive choices, unlike a hidden member,
    // who is left out.
    EXPECT_EQ(Choices(), (List<std::string>{"x", "(x)", "(x)"}));
    Choose(0);
    selection->rememberSelection = true;
    Open([&] { selection->ShowSelect(heroes, onChosen, /*canCancel=*/true); });
    // The selection is remembered from moving it, not from taking it: the box is cancelled right
    // after, and the next one still starts at 2.
    selection->SelectionChanged(2, box);
    selection->Canceled(box);
    ASSERT_TRUE(StepUntil([this] { return box->IsClosed(); }, 5));
    Step(2);
    Open([&] { selection->ShowSelect(heroes, onChosen, /*canCancel=*/false); });
    EXPECT_EQ(As<DialogueContent>(box->Content())->Selection(), 2) << "it starts at the last selection";
    selection->Canceled(box);
    Step(10);
    EXPECT_FALSE(box->IsClosing() || box->IsClosed()) << "no cancel without canCancel";
    Choose(1);
    // With nobody to offer, the caller is told "none" during the call itself; no step follows
    // before the check.
    selection->ShowSelect(List<Ref<Combatant>>(), onChosen, true);
    // In order: Ann chosen, the cancelled box, Ben chosen after the refused cancel, and the empty
    // list.
    EXPECT_EQ(told, (List<std::string>{"Ann", "none", "Ben", "none"}));
}

}  // namespace
}  // namespace QarnFramework
