/*
 * Plays keys into Ann's menu in a running turn-based battle and checks the level it stands on, the
 * entries it lists and the sum of player blocks. A test alters the fixture's definition, extra
 * menus or GUI system first, then starts the battle, which hands them to the project. Settings
 * fetched through Qarn or from an ability are changed after that start. The selection carries over
 * between presses, so a key sequence depends on where the one before it left the menu.
 */
#include "framework/battle/menu/battle_menu_test.h"

#include "framework/battle/actions/command_actions.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/target_information_choice.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/core/play_trace.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(MenuBlockProbe, Managed) {}

namespace {

class BattleMenuKeysTest : public BattleMenuTest, public testing::WithParamInterface<GUISystemType> {};

TEST_P(BattleMenuKeysTest, KeysLeadThroughTypesAndAbilitiesAndCancelGoesBackLevelByLevel) {
    // Set before the start, since StartMenuBattle copies guiSystem into the MenuSettings and does
    // not look at it again.
    guiSystem = GetParam();
    StartMenuBattle();
    ASSERT_EQ(Qarn::GUI()->IsNewUI(), guiSystem == GUISystemType::NewUI);
    ASSERT_TRUE(Menu());
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List);
    EXPECT_EQ(Shown(), "Attack, Skills, Defend");
    EXPECT_EQ(blocks->blocks, 1) << "the open menu blocks the player once";

    // The base list opens on Attack at index 0, so one Down reaches Skills. That entry has its
    // subMenu set, so accepting it lists the ability types before the abilities.
    Press("Down Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::AbilityType);
    EXPECT_EQ(Shown(), "Magic, Back");
    Press("Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::Ability);
    EXPECT_EQ(Shown(), "Fire, Back");

    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::AbilityType);
    Press("Down Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List) << "the back entry goes one level back";
    EXPECT_EQ(As<DialogueContent>(Menu()->Box()->Content())->Selection(), 1) << "the level comes back as it was left";

    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List) << "without a way back the base list stays";
    EXPECT_TRUE(Menu()->Box());

    // The list still stands on Skills at index 1, so one Down reaches Defend at index 2. A
    // selection reset to 0 would open Skills here instead.
    Press("Down Return");
    EXPECT_EQ(Joined(order->names), "Ann X Y") << "Ann defends, and the round goes on";
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List) << "her next turn opens the base list anew";
    // The probe adds up changes: 1 for the first opening, minus 1 for the close and plus 1 for the
    // new turn give 1. A block left behind would make it 2.
    EXPECT_EQ(blocks->blocks, 1) << "closing lifted the block that opening raised";
    EXPECT_EQ(LiveCount<GUIBox>(), 1) << "only the new menu box is left";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, BattleMenuKeysTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

TEST_F(BattleMenuTest, KeysChooseTypeAbilityAndTargetAndADeclinedConfirmationGoesBackToTheTargets) {
    StartMenuBattle();
    auto targets = Qarn::TargetSettings();
    targets->showTargetConfirmation = true;
    targets->targetConfirmation = Make<TargetConfirmationChoice>();
    Press("Down Return Return Return");
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::Target);
    EXPECT_EQ(Shown(), "X, Y, Back");

    Press("Return");
    ASSERT_TRUE(targets->targetConfirmation->IsOpen()) << "the question comes before the action";
    Press("RightControl");
    EXPECT_FALSE(targets->targetConfirmation->IsOpen());
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::Target) << "declining goes back to the targets";
    EXPECT_EQ(Shown(), "X, Y, Back");

    // X is still selected after the declined question, so Down moves to Y. LastTargets below shows
    // that the second choice counted and that nothing of the declined one stayed.
    Press("Down Return");
    ASSERT_TRUE(targets->targetConfirmation->IsOpen());
    Press("Return");
    EXPECT_TRUE(StepUntil([this] { return order->names.Contains("Ann"); }, 5)) << "accepting hands Fire over";
    EXPECT_EQ(ann->Battle()->LastTargets(), (List<Ref<Combatant>>{y}));
    // The menu of Ann's next turn may or may not be open at this moment, so the sum is compared
    // with the menu's own state.
    EXPECT_EQ(blocks->blocks, Menu()->IsOpen() ? 1 : 0);
}

TEST_F(BattleMenuTest, ACommandedMemberChoosesInItsOwnMenuAndTheCommanderGetsHersBack) {
    auto command = Make<UI::CommandBattleMenuItem>();
    command->button = {Make<TextImageDescriptionContent>("Command")};
    definition->item.Add(Entry(BMItemType::Command, command));
    StartMenuBattleWith([this] { bo = Fighter("Bo", 1); });
    ASSERT_EQ(Shown(), "Attack, Skills, Defend, Command");
    Press("Down Down Down Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::Command);
    EXPECT_EQ(Shown(), "Bo, Back") << "the owner is not among those to command";
    Press("Return");
    auto boMenu = bo->Battle()->BattleMenu();
    ASSERT_TRUE(boMenu && boMenu->Box());
    EXPECT_EQ(boMenu->CommandedBy(), ann);
    EXPECT_FALSE(Menu()->IsOpen());
    EXPECT_FALSE(As<DialogueContent>(boMenu->Box()->Content())->Choice()->Last()->Active())
        << "a commanded combatant commands nobody";

    Press("Down Down Return");  // Bo defends
    EXPECT_FALSE(boMenu->IsOpen());
    EXPECT_FALSE(boMenu->CommandedBy());
    EXPECT_TRUE(Is<DefendAction>(bo->Actions()->GetNextAction())) << "the order becomes Bo's next action";
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List) << "Ann chooses again from her base list";
    EXPECT_TRUE(Menu()->Box());
    // Ann's menu closed for Bo's and opened again after it, so the sum is back at 1. A block left
    // over from either menu would show as 2.
    EXPECT_EQ(blocks->blocks, 1);
}

TEST_F(BattleMenuTest, APreselectedTargetIsCountedAmongTheTargetsWhenTheBackEntryComesFirst) {
    definition->backButton->type = AddButtonType::First;
    StartMenuBattle();
    auto autoTarget = TargetSettings::Get(ann->Abilities()->Get(1))->autoTarget;
    autoTarget->useAutoTarget = true;
    autoTarget->autoTarget = Make<SimpleCombatantRequirement>();  // holds for anybody: the first target, X
    // Back stands at index 0 of both nested lists, so each needs a Down before the accept: Skills,
    // then Magic, then Fire.
    Press("Down Return Down Return Down Return");
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::Target);
    EXPECT_EQ(Shown(), "Back, X, Y");
    // X is number 0 among the targets, and the back entry before it shifts it to 0 + 1 = 1.
    // Without that shift the next accept would leave the level instead of aiming at X.
    EXPECT_EQ(As<DialogueContent>(Menu()->Box()->Content())->Selection(), 1) << "X, not the back entry";
    autoTarget->useAutoTarget = false;
    Press("RightControl Down Return");
    EXPECT_EQ(As<DialogueContent>(Menu()->Box()->Content())->Selection(), 1) << "without one, the first target too";
}

TEST_F(BattleMenuTest, WithTwoActionsATurnTheMenuComesBackForTheSecond) {
    systems->turnBased->actionsPerTurn->actionsPerTurn = Make<FloatValue>(2.0f);
    StartMenuBattle();
    Press("Down Down Return");  // defend, once
    // List mode alone does not prove that the player can choose: the box has to exist and be
    // active too. The order of the two conditions keeps IsActive from being asked about a null
    // box.
    EXPECT_TRUE(StepUntil([this] { return Menu()->Box() && GUIBox::IsActive(Menu()->Box()); }, 3))
        << "the second choice of the turn gets a box";
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List);
    EXPECT_EQ(blocks->blocks, 1);
}

TEST_F(BattleMenuTest, ARememberedSelectionWinsOverTheResetAndFollowsTheMenuThroughItsCloses) {
    definition->resetSelection = true;
    definition->rememberSelection = true;
    StartMenuBattle();
    // Asks for the box anew at each call, because a level that was closed and opened again may
    // have another box than before.
    const auto selection = [this] { return As<DialogueContent>(Menu()->Box()->Content())->Selection(); };
    Press("Down Return");
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::AbilityType);
    Press("RightControl");
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::List);
    EXPECT_EQ(selection(), 1) << "the remembered entry, although the definition resets the selection";
    Press("Down Return");
    EXPECT_EQ(Joined(order->names), "Ann X Y") << "Ann defends";
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::List);
    EXPECT_EQ(selection(), 2) << "her next turn opens the base list on the entry she took last";
}

TEST_F(BattleMenuTest, AnAcceptedAbilityWhoseTargetsAreGoneReturnsToItsList) {
    definition->updateInterval = 100;  // no refresh finds out in time
    StartMenuBattle();
    Press("Down Return Return");
    ASSERT_EQ(Shown(), "Fire, Back");
    auto fireChoice = As<DialogueContent>(Menu()->Box()->Content())->Choice()->First();
    ASSERT_TRUE(fireChoice->Active()) << "Fire has its targets when the list is shown";
    // Changed behind the open list: Fire now aims at allies other than Ann, of whom there are
    // none, while its entry keeps the active state it got when the list was built.
    auto targets = TargetSettings::Get(ann->Abilities()->Get(1));
    targets->targetType = TargetType::Ally;
    targets->notSelf = true;  // Ann stands alone
    Press("Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::Ability);
    EXPECT_EQ(Shown(), "Fire, Back") << "the list is shown again, instead of an open menu without a box";
    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::AbilityType) << "and the way back is as it was";
}

// Traced, an entry that turns inactive says why, by its shown text and what it uses: here Fire, with no one to aim
// at, once however often the list is checked.
TEST_F(BattleMenuTest, TheTraceSaysWhyAnEntryShowsInactive) {
    StartMenuBattle();
    auto targets = TargetSettings::Get(ann->Abilities()->Get(1));
    targets->targetType = TargetType::Ally;
    targets->notSelf = true;  // Ann stands alone
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Press("Down Return Return");
    // Thirty more frames give the list time to be checked again; a reason told at each check would
    // put more than one line into the log.
    Step(30);
    // Switched off before the ASSERT, since a failing one leaves the test at once and would skip
    // this call.
    PlayTrace::Set(false, false);
    ASSERT_EQ(Shown(), "Fire, Back");
    EXPECT_FALSE(As<DialogueContent>(Menu()->Box()->Content())->Choice()->First()->Active());
    List<std::string> lines = TestLog::TakeInfosStartingWith("trace battle menu");
    EXPECT_EQ(lines, List<std::string>{"trace battle menu for \"Ann\": \"Fire\" shows inactive, since no target of the "
                                       "kind it aims at is in its use range"});
}

TEST_F(BattleMenuTest, InMultiModeEarlierBoxesStayAndClickingOneReturnsToIt) {
    definition->useMultiMode = true;
    definition->multiModeLayout = Make<HUDLayoutSettings>(HUDLayoutType::Offset);
    StartMenuBattle();
    auto baseBox = Menu()->Box();
    Press("Down Return Return");
    ASSERT_EQ(Menu()->Mode(), BattleMenuMode::Ability);
    EXPECT_EQ(Menu()->Box()->BaseOffset(), Vector2(0, 100)) << "two levels down, twice the offset";
    EXPECT_TRUE(GUIBox::IsActive(baseBox)) << "the base list stays open behind";
    EXPECT_EQ(LiveCount<GUIBox>(), 3);

    // Goes one level back and in again before the click, so the count of one box further down also
    // covers a level that was closed and reopened.
    Press("RightControl");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::AbilityType);
    Press("Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::Ability);

    Menu()->FocusGained(baseBox);  // as a click on it does
    Step(30);
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List);
    EXPECT_EQ(Menu()->Box(), baseBox) << "its own box takes the list back";
    EXPECT_EQ(LiveCount<GUIBox>(), 1) << "the boxes of the levels in between are gone";
    Press("Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::AbilityType) << "and it goes on from the entry it was left on";
}

TEST_F(BattleMenuTest, AnotherBattleMenuShowsItsListWithABackEntryToTheFirst) {
    auto other = Make<BattleMenu>("Other");
    auto defend = Make<UI::DefendBattleMenuItem>();
    defend->useActionInfo = true;
    other->item = {Entry(BMItemType::Defend, defend)};
    other->backButton->type = AddButtonType::Last;
    // The definition takes index 0 of the project's menus and this one index 1, the number that
    // switchTo->battleMenu names.
    moreMenus = {other};
    auto switchTo = Make<UI::BattleMenuBattleMenuItem>();
    switchTo->battleMenu = 1;
    switchTo->button = {Make<TextImageDescriptionContent>("More")};
    definition->item.Add(Entry(BMItemType::BattleMenu, switchTo));
    StartMenuBattle();
    ASSERT_EQ(Shown(), "Attack, Skills, Defend, More");
    Press("Down Down Down Return");
    EXPECT_EQ(Menu()->Mode(), BattleMenuMode::List);
    EXPECT_EQ(Shown(), "Defend, Back");
    EXPECT_EQ(Menu()->Settings()->name, "Other");
    Press("Down Return");
    EXPECT_EQ(Shown(), "Attack, Skills, Defend, More");
    EXPECT_EQ(Menu()->Settings()->name, "Menu");
}

TEST_F(BattleMenuTest, ABattleSettingLeftWithoutAMenuSelectionIsAMistakeThatThrows) {
    StartMenuBattle();
    auto settings = Qarn::BattleSettings();
    const auto kept = settings->battleMenu;
    // Emptied after the start, because the start itself needs a selection to give Ann her menu.
    // The old one is kept and put back for the last check.
    settings->battleMenu = {};
    EXPECT_THROW(ann->Battle()->BattleMenuID(), Error) << "rather than read through nothing";
    settings->battleMenu = kept;
    EXPECT_EQ(ann->Battle()->BattleMenuID(), kept->defaultMenu);
}

TEST_F(BattleMenuTest, TheMenuOfTheRunningBattlesKindIsUsedAndAnotherOneIsMadeWhenTheKindsMenuChanges) {
    moreMenus = {Make<BattleMenu>("Other"), Make<BattleMenu>("Third")};
    StartMenuBattle();
    auto selection = Qarn::BattleSettings()->battleMenu;
    struct Case {
        bool turnBased, phase, activeTime;
        int menu;
    };
    // The battle is turn based: a menu for another kind of battle is passed over.
    for (auto [turnBased, phase, activeTime, menu] : {
             // Menu is 0, Other 1 and Third 2. With no kind's menu in use the default 0 counts,
             // and with the turn-based one in use its 2 counts. In the last case the phase and
             // active time menus, both 1, do not fit this battle, so the default 0 counts again.
             Case{false, false, false, 0},
             Case{true, false, false, 2},
             Case{false, true, true, 0},
         }) {
        selection->defaultMenu = 0;
        selection->useTurnBasedMenu = turnBased;
        selection->turnBasedMenuID = 2;
        selection->usePhaseMenu = phase;
        selection->phaseMenuID = 1;
        selection->useActiveTimeMenu = activeTime;
        selection->activeTimeMenuID = 1;
        EXPECT_EQ(ann->Battle()->BattleMenuID(), menu) << turnBased << phase << activeTime;
    }
    selection->useTurnBasedMenu = false;
    auto first = ann->Battle()->BattleMenu();
    ASSERT_TRUE(first);
    EXPECT_EQ(ann->Battle()->BattleMenu(), first) << "the same kind keeps its menu";
    // This takes the ID from 0 to 2, so the menu Ann holds no longer fits and the next request
    // makes another.
    selection->useTurnBasedMenu = true;
    auto second = ann->Battle()->BattleMenu();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->MenuID(), 2);
    EXPECT_TRUE(x->Battle()->BattleMenu().IsNull()) << "a combatant outside the player's control has none";
}

}  // namespace
}  // namespace QarnFramework
