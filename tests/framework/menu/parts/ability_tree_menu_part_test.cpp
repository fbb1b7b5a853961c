/*
 * Checks which leaves of a combatant's ability trees the menu part lists, which of them can be
 * chosen, and what choosing does to abilities and strength. SetUp() registers two nested trees,
 * lets the base class start the abilities and then equips Ben with slash, strength and both trees.
 * The tests set the part's options before opening it, drive it by direct calls or by played keys,
 * and compare the texts of its boxes, where parentheses stand for an inactive entry.
 */
#include "framework/menu/parts/ability_tree_menu_part.h"

#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/gui/contents/question_choice.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/menu/parts/ability_parts_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::AbilityTreeMenuPart;

/// Spells offer fire for free, heal for more strength than anybody has, slash, which Ben knows and can raise with his
/// strength, and the hidden secret; the healing arts below the spells offer heal at level 1 for free.
class AbilityTreeMenuPartTest : public AbilityPartsTest {
protected:
    // Both IDs are indexes into the trees' data, so they have to match the order in which SetUp()
    // fills it.
    static constexpr int kSpells = 0;
    static constexpr int kArts = 1;

    Ref<AbilityTreeMenuPart> part = Make<AbilityTreeMenuPart>();

    void SetUp() override {
        // Sorted by ID, Spells comes before Arts; by name it would be the other way round and the
        // indexes used in the tests would point at the wrong tree.
        part->typeSorter->sorting = TypeSorter::Type::ID;
        auto trees = Make<AbilityTreesSettings>();
        trees->data = {Make<AbilityTree>(), Make<AbilityTree>()};
        trees->data[kSpells]->SetLanguageName("Spells");
        // The second number is the price in strength. Ben gets 10 below, so heal at 99 is out of
        // his reach here, while the same ability costs nothing in the arts.
        trees->data[kSpells]->ability = {Leaf(kFire, 0), Leaf(kHeal, 99), Leaf(kSlash, 0), Leaf(kSecret, 0)};
        trees->data[kArts]->SetLanguageName("Arts");
        trees->data[kArts]->isSubTree = true;
        trees->data[kArts]->parentTreeID = kSpells;
        trees->data[kArts]->ability = {Leaf(kHeal, 0)};
        SetData(SettingsKind::AbilityTreesSettings, trees);
        // Registers the abilities and creates Ben, so slash can be changed and Ben can be taught
        // only after this call.
        StartAbilities();
        auto slash = Qarn::Abilities()->Get(kSlash);
        // Raising slash is paid from the status value named by expID. Index 1 holds the second
        // level, so going from level 1 to 2 costs 5 of Ben's 10 strength.
        slash->lvlType = LevelUpType::Spend;
        slash->expID = kStrength;
        slash->level = {Make<AbilityLevel>(), Make<AbilityLevel>()};
        slash->level[1]->lvlPoints = 5;
        ben->Status()->Get(kStrength)->SetBaseValue(10);
        // Learned at level 1 of 2, which leaves exactly one level to raise.
        ben->Abilities()->Learn(kSlash, 1, /*showNotification=*/false, /*showConsole=*/false);
        for (int tree : {kSpells, kArts}) {
            ben->Abilities()->LearnTree(tree, /*showConsole=*/false);
        }
        TestLog::TakeWarnings();
    }

    /// A leaf that teaches `ability` at level 1 for `strength` points of strength.
    static Ref<AbilityLeaf> Leaf(int ability, int strength) {
        // A price of 0 leaves the leaf without any learn cost, rather than adding a cost of zero.
        auto leaf = Make<AbilityLeaf>();
        leaf->ability->abilityID = ability;
        leaf->showNotification = false;
        leaf->showConsole = false;
        if (strength > 0) {
            auto cost = Make<LearnCost>();
            cost->statusID = kStrength;
            cost->costValue = Make<FloatValue>(static_cast<float>(strength));
            leaf->learnCost = {cost};
        }
        return leaf;
    }

    bool Knows(int ability) { return ben->Abilities()->HasLearned(ability, 1); }
    int Strength() { return ben->Status()->Get(kStrength)->GetValue(); }
};

// Leaves that can be learned and learned abilities that can level up are active; the rest are drawn inactive.
TEST_F(AbilityTreeMenuPartTest, EntriesShowWhatCanBeLearnedOrRaisedNow) {
    // With the flags at their defaults all kinds are listed. Heal is inactive because 99 is more
    // than 10, and slash is active because its next level costs only 5.
    Open(part, ben);
    EXPECT_EQ(Shown(part->TypeBox()), List<std::string>{"Spells"});
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"Fire", "(Heal)", "Slash"}))
        << "the hidden secret is left out";
    EXPECT_TRUE(Is<AbilityShortcut>(part->Entries()[2])) << "slash is known, so it stands as the learned ability";

    part->ChoiceSelected(0, part->TypeBox());
    EXPECT_EQ(part->CurrentParentType(), kSpells) << "a tree with sub trees is entered";
    // Inside a tree the type box lists the tree itself first and then its sub trees, so index 1 is
    // Arts, whose free heal is active.
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Spells", "Arts"}));
    part->SelectionChanged(1, part->TypeBox());
    EXPECT_EQ(Shown(part->ContentBox()), List<std::string>{"Heal"});
}

TEST_F(AbilityTreeMenuPartTest, WhichEntriesAreListedFollowsTheFourAddFlags) {
    struct Case {
        bool learned, levelUp, learnable, notLearnable;
        List<std::string> shown;
    };
    // Merged puts the leaves of both trees into one list. Learnable alone gives fire from the
    // spells and the free heal from the arts; not learnable alone gives the heal for 99; level up
    // alone gives slash; with no flag set just the back entry remains.
    for (auto [learned, levelUp, learnable, notLearnable, shown] :
         {Case{false, false, true, false, {"Fire", "Heal"}}, Case{false, false, false, true, {"(Heal)"}},
          Case{false, true, false, false, {"Slash"}}, Case{false, false, false, false, {"Back"}}}) {
        // A new part for each case, so that nothing carries over from the round before.
        part = Make<AbilityTreeMenuPart>();
        part->typeDisplay = MenuTypeDisplay::Merged;
        part->addLearned = learned;
        part->addLevelUp = levelUp;
        part->addLearnable = learnable;
        part->addNotLearnable = notLearnable;
        part->backButton->type = AddButtonType::Last;
        Open(part, ben);
        auto expected = shown;
        // The last case already names the back entry as its whole list, so it is not added a
        // second time.
        if (shown != List<std::string>{"Back"}) {
            expected.Add("Back");
        }
        EXPECT_EQ(Shown(part->ContentBox()), expected) << learned << levelUp << learnable << notLearnable;
        part->Close(/*closeImmediately=*/true);
        Settle();
    }
}

TEST_F(AbilityTreeMenuPartTest, AcceptingLearnsALeafOrRaisesALearnedAbility) {
    Open(part, ben);
    ASSERT_EQ(Shown(part->ContentBox()), (List<std::string>{"Fire", "(Heal)", "Slash"}));
    // The call reaches an inactive entry directly, so the part itself has to refuse it; nothing
    // changes and no refresh is asked for.
    part->ChoiceSelected(1, part->ContentBox());  // heal costs too much
    EXPECT_FALSE(Knows(kHeal));
    EXPECT_FALSE(part->ShouldRefresh());

    part->ChoiceSelected(0, part->ContentBox());
    EXPECT_TRUE(Knows(kFire));
    // Read after fire was learned, so the difference below is the price of slash alone: 10 - 5 =
    // 5.
    const int strength = Strength();
    part->ChoiceSelected(2, part->ContentBox());
    EXPECT_EQ(ben->Abilities()->Get(kSlash)->Level(), 2);
    EXPECT_EQ(Strength(), strength - 5) << "the level was paid with strength";
    // The lists are rebuilt only after the choice, so the boxes are given time before they are
    // read again.
    Settle();
    EXPECT_EQ(Shown(part->ContentBox()), (List<std::string>{"(Fire)", "(Heal)", "(Slash)"}))
        << "fire is learned now, and slash has no further level";
}

TEST_F(AbilityTreeMenuPartTest, TheLearnQuestionDecidesAndGivesTheFocusBack) {
    // This test plays real keys instead of calling the part, so the part has to hold the focus
    // from the start.
    part->startFocused = true;
    part->showLearnQuestion = true;
    part->learnQuestion = Make<ContentQuestionChoice>();
    Open(part, ben);
    Keys("0 press Return");
    ASSERT_TRUE(part->learnQuestion->IsOpen());
    EXPECT_FALSE(Knows(kFire)) << "nothing before the answer";
    // Cancels the question, which must neither learn fire nor leave the focus on the closed
    // question.
    Keys("0 press RightControl");
    EXPECT_FALSE(part->learnQuestion->IsOpen());
    EXPECT_FALSE(Knows(kFire));
    EXPECT_TRUE(part->ContentBox()->Focused());
    // The first Return opens the question again, and the second accepts it with the choice that is
    // selected at the start.
    Keys("0 press Return");
    Keys("0 press Return");
    EXPECT_TRUE(Knows(kFire));
}

// With a back entry first, the selected tree's mark goes, and not the mark of the tree before it.
TEST_F(AbilityTreeMenuPartTest, SelectingATreeRemovesItsOwnNewMark) {
    // Set before any tree is learned, since trees are marked when first added. Ben learned his in
    // SetUp(), so a new member is needed here.
    auto marks = Qarn::InventorySettings()->markNewContent;
    marks->ownAbilityTree = true;
    marks->abilityTree = Make<MarkNewContent>();
    marks->abilityTree->markType = MarkNewContentType::FirstAdd;
    marks->abilityTree->unmarkType = UnmarkNewContentType::Selection;
    auto fresh = Member("Cy");
    for (int tree : {kSpells, kArts}) {
        fresh->Abilities()->LearnTree(tree, /*showConsole=*/false);
    }
    // The back entry shifts the trees by one: Back is 0, Spells 1 and Arts 2.
    part->typeBackButton->type = AddButtonType::First;
    // Opens the part inside the spells, so that the sub tree is listed without choosing its parent
    // first. The ID counts only with the flag below.
    part->startParentTypeID = kSpells;
    part->setStartParentType = true;
    Open(part, fresh);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Back", "Spells", "Arts"}));
    part->SelectionChanged(2, part->TypeBox());
    // With checkNewContent the answer is true only while the tree is still marked, so the spells
    // keep their mark and the arts have lost theirs.
    EXPECT_TRUE(fresh->Abilities()->HasTree(false, kSpells, /*checkNewContent=*/true));
    EXPECT_FALSE(fresh->Abilities()->HasTree(false, kArts, /*checkNewContent=*/true));
    // The mark is part of what the list shows, so removing it has to ask for a refresh.
    EXPECT_TRUE(part->ShouldRefresh());
}

}  // namespace
}  // namespace QarnFramework
