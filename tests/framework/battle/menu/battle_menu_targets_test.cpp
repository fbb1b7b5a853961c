/*
 * Checks choosing a target for Ann's Fire ability by keys, by clicks and through cancelling. The
 * fixture registers two extra keys and builds a target list, which most tests show in the menu in
 * target mode. After a few steps they press keys or report a click, and read the selection, the
 * menu's mode or the targets Ann's battle data remembers. Going back depends on a stored level,
 * which a test stores itself or StartTargetSelection stores for it.
 */
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/menu/battle_menu_test.h"
#include "framework/battle/menu/type_target_bm_items.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {
namespace {

/// Ann's target list for Fire, built as the ability entry builds it: one entry for each monster, and the back entry.
class BattleMenuTargetsTest : public BattleMenuTest {
protected:
    // The ids must match the places where SetUp appends the keys, so a key added to the project
    // before them would shift both numbers.
    static constexpr int kNextKey = 5;
    static constexpr int kPreviousKey = 6;

    void SetUp() override {
        StartMenuBattle();
        auto keys = Qarn::InputKeys();
        keys->data.Add(Make<InputKey>("Next target", KeyCode::PageDown, KeyCode::None, InputHandling::Down));
        keys->data.Add(Make<InputKey>("Previous target", KeyCode::PageUp, KeyCode::None, InputHandling::Down));
        // The target settings refer to keys by id, so the keys have to be in the list for these
        // ids to mean anything.
        Qarn::TargetSettings()->targetNextKey = kNextKey;
        Qarn::TargetSettings()->targetPreviousKey = kPreviousKey;
        fire = ann->Abilities()->Get(1);
    }

    // Each call makes new entries for X and Y. It also fetches the menu's settings into
    // definition, so a test must call this before it uses that field.
    List<Ref<BMItem>> TargetList(bool backFirst) {
        List<Ref<BMItem>> list;
        for (auto target : {x, y}) {
            auto choice = Make<ChoiceContent>(Make<DisplayContent>(target->GetName()));
            list.Add(Make<TargetBMItem>(choice, fire, List<Ref<Combatant>>{target}, /*blockBattleCamera=*/false));
        }
        definition = Menu()->Settings();
        // AddBack goes by this type, so it has to be set first; it also stays set in the menu's
        // settings after the call.
        definition->backButton->type = backFirst ? AddButtonType::First : AddButtonType::Last;
        definition->AddBack(list);
        return list;
    }

    // This needs an open box with dialogue content, as nothing here guards against a missing one.
    int Selection() const { return As<DialogueContent>(Menu()->Box()->Content())->Selection(); }

    Ref<AbilityShortcut> fire;
};

TEST_F(BattleMenuTargetsTest, NextAndPreviousTargetWrapAroundAndSkipTheBackEntry) {
    struct Case {
        bool backFirst;
        int start;
        std::string key;
        int selected;
    };
    // Entries with the back entry first: Back X Y; last: X Y Back.
    for (auto [backFirst, start, key, selected] :
         {Case{false, 1, "PageDown", 0}, Case{false, 0, "PageUp", 1}, Case{true, 2, "PageDown", 1},
          Case{true, 1, "PageUp", 2}, Case{false, 0, "PageDown", 1}}) {
        // Stepping runs over the targets alone. From Y at 1 in X Y Back, the next target is X at 0
        // and not Back at 2; in Back X Y, the step on from Y at 2 lands on X at 1.
        Menu()->Show(TargetList(backFirst), start, BattleMenuMode::Target);
        Step(3);
        Press(key);
        EXPECT_EQ(Selection(), selected) << key << " from " << start << (backFirst ? " back first" : " back last");
    }
}

TEST_F(BattleMenuTargetsTest, ATargetListOpensOnTheLastTargetBeforeTheOwnersOwnEntry) {
    Menu()->Show(TargetList(/*backFirst=*/true), 0, BattleMenuMode::Target);
    Step(3);
    EXPECT_EQ(Selection(), 0) << "without a preselection the given entry stays";
    // The setting can be changed only now, because definition was filled by the TargetList call
    // above.
    definition->selectLastTarget = true;
    ann->Battle()->SetLastTargets({y});
    // The start index is 0 again, yet the remembered target Y must win; with Back first it sits at
    // index 2.
    Menu()->Show(TargetList(/*backFirst=*/true), 0, BattleMenuMode::Target);
    Step(3);
    EXPECT_EQ(Selection(), 2) << "the entry of the last target";
}

TEST_F(BattleMenuTargetsTest, AMonsterThatLeavesDisappearsFromTheList) {
    Menu()->Show(TargetList(/*backFirst=*/false), 0, BattleMenuMode::Target);
    Step(3);
    // The menu is told directly that X is gone and must take out its entry while the list is open;
    // the back entry stays.
    Menu()->CombatantRemoved(x);
    EXPECT_EQ(Shown(), "Y, Back");
}

TEST_F(BattleMenuTargetsTest, AcceptingATargetHandsOverTheAbilityAgainstIt) {
    Menu()->Show(TargetList(/*backFirst=*/false), 0, BattleMenuMode::Target);
    Step(3);
    // The list opens on X, so one step moves to Y before Return accepts it.
    Press("PageDown Return");
    EXPECT_TRUE(order->names.Contains("Ann")) << "the chosen action ends the choice and is performed";
    EXPECT_EQ(ann->Battle()->LastTargets(), (List<Ref<Combatant>>{y}));
    // Performing the action may already have led to a new menu, so the expected number of blocks
    // depends on whether one is open.
    EXPECT_EQ(blocks->blocks, Menu()->IsOpen() ? 1 : 0) << "one block for the menu open now, if any";
}

TEST_F(BattleMenuTargetsTest, CancelInATargetListReturnsToTheLevelItCameFrom) {
    Press("Down Return Return");  // Skills, Magic: the ability list
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::Ability);
    // Show does not need a stored level to open the targets, but cancel returns to the one stored
    // here, so this must come first.
    Menu()->StoreCurrent();
    Menu()->Show(TargetList(/*backFirst=*/false), 0, BattleMenuMode::Target);
    Step(3);
    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::Ability);
    EXPECT_EQ(Shown(), "Fire, Back");
}

TEST_F(BattleMenuTargetsTest, ATargetSelectionFromOutsideComesBackToTheBaseListAndLeavesNoTraceWhenItCannotStart) {
    // Nothing is stored by the test this time; the call itself has to keep the base list for the
    // way back.
    EXPECT_TRUE(Menu()->StartTargetSelection(fire, /*blockBattleCamera=*/false));
    Step(3);
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::Target);
    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List) << "the base list was stored before the targets";
    EXPECT_EQ(Shown(), "Attack, Skills, Defend");

    auto targets = TargetSettings::Get(fire);
    // Allies without Ann herself leave no possible target in this battle, so the selection must
    // refuse to start.
    targets->targetType = TargetType::Ally;
    targets->notSelf = true;  // Ann stands alone
    EXPECT_FALSE(Menu()->StartTargetSelection(fire, /*blockBattleCamera=*/false));
    Step(3);
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List);
    // Had the refused start left a stored level behind, this cancel would go back to it; the open
    // box shows that the menu survived.
    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List) << "nothing was left stored to go back to";
    EXPECT_TRUE(Menu()->Box());
}

TEST_F(BattleMenuTargetsTest, WhenOnlyTheSelectedIsAcceptedTheFirstClickSelectsAndTheSecondAccepts) {
    Qarn::TargetSettings()->targetAcceptOnlySelected = true;
    Menu()->Show(TargetList(/*backFirst=*/false), 0, BattleMenuMode::Target);
    Step(3);
    // The result tells whether the click was used: a combatant without an entry gives false.
    EXPECT_FALSE(Menu()->CombatantClicked(ann)) << "no entry stands for Ann";
    EXPECT_TRUE(Menu()->CombatantClicked(y));
    Step(3);
    // The list opened on X at 0, so index 1 shows that the first click moved the selection to Y
    // without accepting it.
    EXPECT_EQ(Selection(), 1);
    EXPECT_TRUE(GUIBox::IsActive(Menu()->Box()));
    EXPECT_TRUE(Menu()->CombatantClicked(y));
    // The action is carried out over some steps after the accepting click, so the test waits for
    // Ann to appear in the order before it checks the targets.
    EXPECT_TRUE(StepUntil([this] { return order->names.Contains("Ann"); }, 5));
    EXPECT_EQ(ann->Battle()->LastTargets(), (List<Ref<Combatant>>{y}));
}

}  // namespace
}  // namespace QarnFramework
