/*
 * Checks how a combatant's battle part and action part keep their values, when they announce a
 * change, and how they work with a running battle, down to casts that are broken off. Many tests
 * call the parts directly with no battle running; others first step a battle until the hero
 * chooses or casts. PartNoticeProbe counts the events, and as it listens from the moment the hero
 * exists, tests set its counters back to 0 just before the step they measure. Changes to the
 * system settings come before the helper that starts the project.
 */
#include "framework/battle/core/use_block.h"
#include "framework/battle/systems/battle_system_test.h"
#include "framework/battle/systems/system_records.h"
#include "framework/core/enums.h"
#include "framework/core/qarn_core.h"

namespace QarnFramework {

/// Counts the notices of a combatant's battle parts.
class PartNoticeProbe : public Managed {
    QARN_DECLARE(PartNoticeProbe);

public:
    int turnValue = 0;
    int delay = 0;
    int actionTime = 0;
    int nextActions = 0;
    int changed = 0;
    int bar = 0;
    int simpleBar = 0;
    int turnState = 0;
    int turnsStarted = 0;

    void TurnValueChanged() { ++turnValue; }
    void DelayTimeChanged() { ++delay; }
    void ActionTimeChanged() { ++actionTime; }
    void NextActionChanged(Ref<Combatant>) { ++nextActions; }
    void CombatantChanged(Ref<Combatant>) { ++changed; }
    void ActionBarChanged(Ref<Combatant>) { ++bar; }
    void SimpleActionBarChanged() { ++simpleBar; }
    void TurnStateChanged(Ref<Combatant>) { ++turnState; }
    // Watch does not bind this one. It is handed to StartTurn as the callback that runs when the
    // turn has begun.
    void TurnStarted() { ++turnsStarted; }

    // Binds the counters to the events of one combatant. Watching a second combatant, or the same
    // one twice, would add to the same counters, so the exact counts in the tests rely on a single
    // call.
    void Watch(Ref<Combatant> combatant) {
        auto battle = combatant->Battle();
        battle->TurnValueChanged() += QARN_BIND(this, TurnValueChanged);
        battle->DelayTimeChanged() += QARN_BIND(this, DelayTimeChanged);
        battle->ActionTimeChanged() += QARN_BIND(this, ActionTimeChanged);
        combatant->Actions()->NextActionChanged() += QARN_BIND(this, NextActionChanged);
        combatant->Changed() += QARN_BIND(this, CombatantChanged);
        battle->ActionBarChanged() += QARN_BIND(this, ActionBarChanged);
        battle->SimpleActionBarChanged() += QARN_BIND(this, SimpleActionBarChanged);
        battle->TurnStateChanged() += QARN_BIND(this, TurnStateChanged);
    }
};

QARN_CLASS(PartNoticeProbe, Managed) {}

namespace {

// Gives the tests one watched hero, and on request a battle in which it is choosing.
class CombatantPartsTest : public BattleSystemTest {
protected:
    // GoogleTest builds a new fixture for each test, so the counters begin at 0 every time.
    Ref<PartNoticeProbe> notices = Make<PartNoticeProbe>();

    // Starts the project before making the fighter, so a test that needs other settings changes
    // them before calling this. The hero joins no battle here.
    Ref<Combatant> Hero() {
        StartProject();
        auto hero = Fighter("A", 0);
        notices->Watch(hero);
        return hero;
    }

    /// Starts a turn-based battle of the hero against one enemy and plays until the hero chooses its action.
    void FightUntilChoosing(const Ref<Combatant>& hero) {
        Fighter("X", 2, Enemies());
        StartBattle(BattleSystemType::TurnBased);
        // Gives up after 30 frames, so a hero that never gets to choose fails the check below
        // instead of hanging the test.
        for (int frame = 0; frame < 30 && !hero->Actions()->IsChoosing(); ++frame) {
            Step();
        }
        // A fatal check in a helper leaves only the helper. Callers therefore wrap the call in
        // ASSERT_NO_FATAL_FAILURE, which also ends the test itself.
        ASSERT_TRUE(hero->Actions()->IsChoosing());
    }
};

TEST_F(CombatantPartsTest, JoiningABattleClearsTheBattleValuesAndTellsEachChangeOnce) {
    auto hero = Hero();
    auto battle = hero->Battle();
    battle->SetTurnValue(5);
    battle->SetActionBar(2);
    battle->SetDelayTime(1.5f);
    battle->SetLastTurnIndex(3);
    // The setters above have already sent notices. With the counters at 0, the counts below belong
    // to StartBattle alone.
    notices->turnValue = notices->delay = 0;

    battle->StartBattle();

    EXPECT_EQ(battle->TurnValue(), 0);
    EXPECT_EQ(battle->ActionBar(), 0);
    EXPECT_EQ(battle->DelayTime(), 0);
    EXPECT_EQ(battle->DelayTimeMax(), 0);
    EXPECT_EQ(notices->turnValue, 1);
    EXPECT_EQ(notices->delay, 1);
    EXPECT_TRUE(battle->ReceiveActionsPerTurn());
    EXPECT_EQ(battle->Turn(), 0);
    // The index goes back to -1 and not to 0, unlike the other values cleared here.
    EXPECT_EQ(battle->LastTurnIndex(), -1);
    EXPECT_TRUE(battle->InBattle());

    battle->EndBattle();
    EXPECT_FALSE(battle->InBattle());
    EXPECT_EQ(notices->turnValue, 1) << "a turn value already at 0 is not announced again";
}

TEST_F(CombatantPartsTest, AttackersAreRecordedOnceAndTheirFactionsFollowARemoval) {
    auto hero = Hero();
    // The first attacker's group is of faction 1 and the second's of faction 0, so the faction
    // checks below can tell the two apart.
    auto monsters = Enemies();
    auto first = Fighter("X", 2, monsters);
    auto second = Fighter("Y", 3, Make<Group>(0));
    auto battle = hero->Battle();

    battle->SetAttackedBy(first, /*addFaction=*/true);
    // The same attacker a second time must not make a second entry, or one removal would leave it
    // behind.
    battle->SetAttackedBy(first, /*addFaction=*/true);
    battle->SetAttackedBy(second, /*addFaction=*/true);
    EXPECT_EQ(battle->AttackedBy(), (List<Ref<Combatant>>{first, second}));
    EXPECT_TRUE(battle->CheckAttackedByFaction(1));
    EXPECT_TRUE(battle->CheckAttackedByFaction(0));

    battle->RemoveAttackedBy(second, /*removeFaction=*/true);
    EXPECT_EQ(battle->AttackedBy(), List<Ref<Combatant>>{first});
    EXPECT_TRUE(battle->CheckAttackedByFaction(1));
    EXPECT_FALSE(battle->CheckAttackedByFaction(0)) << "the factions are rebuilt from the attackers that are left";

    // The second attacker is already gone, so this removal finds nothing and has to leave the list
    // as it is.
    battle->RemoveAttackedBy(second, /*removeFaction=*/false);
    EXPECT_EQ(battle->AttackedBy(), List<Ref<Combatant>>{first});
}

TEST_F(CombatantPartsTest, ActionTimeKeepsWhatWasLeftOnlyWhenAsked) {
    struct Case {
        bool keep;
        float expected;
    };
    auto hero = Hero();
    auto battle = hero->Battle();
    for (auto [keep, expected] : {Case{true, 7}, Case{false, 5}}) {
        // Sets a known rest of 2, dropping what the previous case left. The call after it then
        // gives 2 + 5 = 7 when the rest is kept and 5 when it is not, for the time and its maximum
        // alike.
        battle->InitActionTime(2, /*keepUnusedTime=*/false);
        battle->InitActionTime(5, keep);
        EXPECT_EQ(battle->ActionTime(), expected) << keep;
        EXPECT_EQ(battle->ActionTimeMax(), expected) << keep;
    }
    notices->actionTime = 0;
    battle->SetActionTime(9);
    battle->SetActionTime(9);
    EXPECT_EQ(battle->ActionTimeMax(), 9) << "a higher time raises the maximum";
    EXPECT_EQ(notices->actionTime, 2) << "the action time is announced even when it stays";
    // A time below 0 is held at 0, and the maximum of 9 stays, since it is raised by higher times
    // but not lowered by smaller ones.
    battle->SetActionTime(-3);
    EXPECT_EQ(battle->ActionTime(), 0);
    EXPECT_EQ(battle->ActionTimeMax(), 9);
}

TEST_F(CombatantPartsTest, ActionTimeRunsInRealTimeAndEndsTheChoiceOnceItIsUsedUp) {
    // Set before Hero starts the project, so that the battle begun later already runs with action
    // time.
    systems->turnBased->actionTime->useActionTime = true;
    auto hero = Hero();
    ASSERT_NO_FATAL_FAILURE(FightUntilChoosing(hero));
    auto battle = hero->Battle();
    battle->InitActionTime(1, /*keepUnusedTime=*/false);
    // With 0.25 per tick, the time of 1 goes to 0.75, 0.5, 0.25 and 0 over four ticks: one through
    // Tick and three through TickActionTime. These quarters are exact in a float, so the
    // comparisons need no tolerance.
    Qarn::Core()->SetGUITimeDelta(0.25f);
    battle->Tick(/*battleTime=*/100);
    EXPECT_EQ(battle->ActionTime(), 0.75f) << "the real time between core ticks counts, not the battle time";
    battle->TickActionTime();
    battle->TickActionTime();
    EXPECT_TRUE(hero->Actions()->IsChoosing());
    battle->TickActionTime();
    EXPECT_EQ(battle->ActionTime(), 0);
    EXPECT_FALSE(hero->Actions()->IsChoosing()) << "time used up to the last moment is out";
    EXPECT_TRUE(battle->ReceiveActionsPerTurn());
}

TEST_F(CombatantPartsTest, DelayRunsOutToNothingWithOneNotice) {
    auto hero = Hero();
    auto battle = hero->Battle();
    struct Case {
        float delay, maximum;
    };
    // Only a delay that falls below 0 takes its maximum with it.
    for (auto [delay, maximum] : {Case{0.3f, 0.0f}, Case{0.5f, 0.5f}}) {
        battle->SetDelayTime(delay);
        notices->delay = 0;
        battle->Tick(0.5f);
        EXPECT_EQ(battle->DelayTime(), 0) << delay;
        EXPECT_EQ(battle->DelayTimeMax(), maximum) << delay;
        EXPECT_EQ(notices->delay, 1) << delay;
        battle->Tick(0.5f);
        EXPECT_EQ(notices->delay, 1) << "no delay, no notice";
    }
}

TEST_F(CombatantPartsTest, ATickSaysWhenAReuseBlockEndedInIt) {
    auto hero = Hero();
    auto battle = hero->Battle();
    battle->StartBattle();
    battle->AddUseBlock(Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 4, 1.0f, EndAfter::Time));
    List<bool> ended;
    for (int tick = 0; tick < 3; ++tick) {
        // The block lasts 1.0, so 0.4 is left after the first tick and the second ends it. Tick
        // returns true for that one tick and false again on the third, when no block is left to
        // end.
        ended.Add(battle->Tick(0.6f));
    }
    EXPECT_EQ(ended, (List<bool>{false, true, false}));
    EXPECT_FALSE(battle->IsReuseBlocked(UseBlockType::Ability, 4));
}

TEST_F(CombatantPartsTest, ReuseBlocksOfAbilitiesAndItemsAreApartAndTurnBlocksEndWithTheBattle) {
    auto hero = Hero();
    auto battle = hero->Battle();
    battle->StartBattle();
    // One block counts turns and the other counts time, so that the end of the battle below can
    // remove the first and keep the second.
    battle->AddUseBlock(Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 4, 2.0f, EndAfter::Turn));
    battle->AddUseBlock(Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 5, 8.0f, EndAfter::Time));
    EXPECT_TRUE(battle->IsReuseBlocked(UseBlockType::Ability, 4));
    EXPECT_FALSE(battle->IsReuseBlocked(UseBlockType::Item, 4)) << "an ability block does not block an item";
    EXPECT_EQ(battle->GetReuseTime(UseBlockType::Ability, 4), 2.0f);
    EXPECT_EQ(battle->GetReuseTime(UseBlockType::Item, 4), 0.0f);
    EXPECT_EQ(battle->GetReuseTimeText(UseBlockType::Item, 4, 0), "");

    notices->changed = 0;
    battle->ClearUseBlock(UseBlockType::Item);
    EXPECT_EQ(notices->changed, 0) << "removing nothing is no change";

    battle->EndBattle();
    EXPECT_FALSE(battle->IsReuseBlocked(UseBlockType::Ability, 4)) << "turns are counted only in battle";
    EXPECT_TRUE(battle->IsReuseBlocked(UseBlockType::Ability, 5));
    // The end of the battle announces the removed turn block once; removing the remaining block by
    // hand brings the count to 2.
    EXPECT_EQ(notices->changed, 1);

    battle->RemoveUseBlock(UseBlockType::Ability, 5);
    EXPECT_FALSE(battle->IsReuseBlocked(UseBlockType::Ability, 5));
    EXPECT_EQ(notices->changed, 2);
}

TEST_F(CombatantPartsTest, GridMoveRangeIsCappedByItsMaximumButHasNoFloor) {
    auto hero = Hero();
    auto battle = hero->Battle();
    battle->SetGridMoveRangeMax(4);
    battle->SetGridMoveRange(6);
    EXPECT_EQ(battle->GridMoveRange(), 4);
    // The range is compared with the maximum alone, so a negative value is kept as it is. Code
    // that reads the range has to reckon with values below 0.
    battle->SetGridMoveRange(-1);
    EXPECT_EQ(battle->GridMoveRange(), -1);
    battle->SetGridMoveRange(3);
    // The cap is applied when the range is set, not when the maximum is. Until the next
    // SetGridMoveRange the range of 3 stands above the maximum of 2.
    battle->SetGridMoveRangeMax(2);
    EXPECT_EQ(battle->GridMoveRange(), 3) << "lowering the maximum leaves the range until it is set again";
}

TEST_F(CombatantPartsTest, PartsWithNothingToKeepSaveEmptyObjects) {
    auto hero = Hero();
    auto actions = hero->Actions()->SaveGame();
    EXPECT_FALSE(actions->Contains(DataKind::ObjectArray, "actionCombos"));
    auto battle = hero->Battle()->SaveGame();
    EXPECT_FALSE(battle->Contains(DataKind::Object, "battleStatistic"));
    EXPECT_FALSE(battle->Contains(DataKind::ObjectArray, "removeTemporaryAbility"));
}

TEST_F(CombatantPartsTest, LoadedCombosKeepOneEntryEachAndDropIdsBeyondTheProjects) {
    auto hero = Hero();
    auto actions = hero->Actions();
    // The combo is already there before loading, so the test also shows that loading does not add
    // a second entry beside it.
    actions->AddActionCombo(0);
    List<Ref<DataObject>> saved;
    // A repeated id, an id one past the project's single combo and a negative id. Of these four
    // entries and the combo already held, one entry for combo 0 remains.
    for (int id : {0, 0, 1, -1}) {
        auto combo = Make<DataObject>();
        combo->Set("comboID", id);
        combo->Set("stage", 0);
        combo->Set("availableTime", 0.0f);
        saved.Add(combo);
    }
    auto data = Make<DataObject>();
    data->Set("actionCombos", saved);
    actions->LoadGame(data);
    EXPECT_TRUE(actions->HasActionCombo(0));
    EXPECT_FALSE(actions->HasActionCombo(1)) << "the project has one combo";
    EXPECT_FALSE(actions->HasActionCombo(-1));
    EXPECT_EQ(actions->SaveGame()->GetFileArray("actionCombos").Count(), 1);
}

TEST_F(CombatantPartsTest, NextActionsAreOrderedByHowTheyAreAdded) {
    auto hero = Hero();
    auto actions = hero->Actions();
    auto a = Make<PlainAction>(hero);
    auto b = Make<PlainAction>(hero);
    auto c = Make<PlainAction>(hero);
    actions->AddNextAction(a, NextBattleActionChange::Add);
    // First puts b ahead of the waiting a, and Set then makes c the next action. Three accepted
    // actions give three notices, and the empty one gives none.
    actions->AddNextAction(b, NextBattleActionChange::First);
    EXPECT_EQ(actions->GetNextAction(), b);
    actions->AddNextAction(c, NextBattleActionChange::Set);
    EXPECT_EQ(actions->GetNextAction(), c);
    actions->AddNextAction({}, NextBattleActionChange::Set);
    EXPECT_EQ(actions->GetNextAction(), c) << "nothing is ignored";
    EXPECT_EQ(notices->nextActions, 3);
    actions->ClearNextActions();
    EXPECT_TRUE(actions->GetNextAction().IsNull());
    EXPECT_EQ(notices->nextActions, 3) << "clearing is silent";
}

TEST_F(CombatantPartsTest, BarsAndDelayTakeNothingBelowZeroAndTellOnlyOfADifferentValue) {
    auto hero = Hero();
    auto battle = hero->Battle();
    using Setter = void (CombatantBattle::*)(float);
    using Getter = float (CombatantBattle::*)() const;
    // Each row sets `from`, then `to`, and expects `result` to be held. The member pointers let
    // one loop check all three bar values, and `told` is the number of notices expected from each
    // of the two bar events.
    struct Case {
        Setter set;
        Getter get;
        float from, to, result;
        int told;
    };
    for (auto [set, get, from, to, result, told] : {
             Case{&CombatantBattle::SetActionBar, &CombatantBattle::ActionBar, 2, 2, 2, 0},
             Case{&CombatantBattle::SetActionBar, &CombatantBattle::ActionBar, 2, 3.5f, 3.5f, 1},
             Case{&CombatantBattle::SetUsedActionBar, &CombatantBattle::UsedActionBar, 1, -1, 0, 1},
             // Another value than the one held is told of, even when it is held at 0 all the same.
             Case{&CombatantBattle::SetMaxActionBar, &CombatantBattle::MaxActionBar, 0, -2, 0, 1},
             Case{&CombatantBattle::SetMaxActionBar, &CombatantBattle::MaxActionBar, 4, 0, 0, 1},
         }) {
        (*battle.*set)(from);
        // Setting `from` may itself send notices, so the counters are cleared between the two
        // calls.
        notices->bar = notices->simpleBar = 0;
        (*battle.*set)(to);
        EXPECT_EQ((*battle.*get)(), result) << from << " to " << to;
        EXPECT_EQ(notices->bar, told) << from << " to " << to;
        EXPECT_EQ(notices->simpleBar, told) << from << " to " << to;
    }
    battle->SetDelayTime(2);
    notices->delay = 0;
    battle->SetDelayTime(2);
    EXPECT_EQ(notices->delay, 0);
    // A negative delay is held at 0 and takes the maximum with it. Going from 2 to 0 is a change,
    // so it is told of once.
    battle->SetDelayTime(-1);
    EXPECT_EQ(battle->DelayTime(), 0);
    EXPECT_EQ(battle->DelayTimeMax(), 0);
    EXPECT_EQ(notices->delay, 1);
    battle->SetTurnValue(4);
    notices->turnValue = 0;
    battle->SetTurnValue(4);
    EXPECT_EQ(notices->turnValue, 0);
}

TEST_F(CombatantPartsTest, ATurnStartWithoutActingCountsTheTurnAndLeavesTheCombatantBeforeIt) {
    auto hero = Hero();
    auto battle = hero->Battle();
    battle->StartBattle();
    battle->SetDefending(true);
    battle->AddUseBlock(Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 4, 1.0f, EndAfter::Turn));
    // One block lasts one turn and the other two. InitNewTurn counts the first turn, which ends
    // block 4 and leaves block 5 with one turn, and StartTurn counts the second, which ends block
    // 5.
    battle->AddUseBlock(Make<UseBlock>(UseBlockType::Ability, UseBlockScope::Single, 5, 2.0f, EndAfter::Turn));
    notices->changed = 0;
    EXPECT_TRUE(battle->InitNewTurn(/*canPerform=*/false));
    EXPECT_EQ(battle->Turn(), 1);
    EXPECT_EQ(battle->TurnState(), CombatantTurnState::BeforeTurn);
    EXPECT_EQ(notices->turnState, 0) << "the state it already had is not told again";
    EXPECT_TRUE(battle->Defending()) << "only a turn in which it acts ends its defence";
    EXPECT_FALSE(battle->IsReuseBlocked(UseBlockType::Ability, 4)) << "its turns are counted all the same";
    EXPECT_TRUE(battle->IsReuseBlocked(UseBlockType::Ability, 5));
    EXPECT_EQ(notices->changed, 1) << "the block that ended is told of";

    // Without grid cell or turn start events, the turn starts within the call.
    battle->StartTurn(/*canPerform=*/true, QARN_BIND(notices, TurnStarted));
    EXPECT_EQ(notices->turnsStarted, 1);
    EXPECT_FALSE(battle->IsReuseBlocked(UseBlockType::Ability, 5));
    EXPECT_EQ(battle->Turn(), 2);
    EXPECT_EQ(battle->TurnState(), CombatantTurnState::InTurn);
    EXPECT_EQ(notices->turnState, 1);
    EXPECT_TRUE(hero->Actions()->IsWaiting());
    EXPECT_FALSE(battle->Defending());
}

TEST_F(CombatantPartsTest, EndingTheChoiceSetsTheActionTimeAsAskedAndFinishesOnlyInBattlesWithTurnsOrTimebars) {
    auto hero = Hero();
    auto battle = hero->Battle();
    for (bool stop : {true, false}) {
        // The action time begins as the opposite of what is expected afterwards, so a call that
        // left it untouched would fail in both rounds.
        battle->SetActionTimeRunning(!stop);
        battle->InitTurnEnd(stop);
        EXPECT_EQ(battle->ActionTimeRunning(), stop);
        EXPECT_FALSE(hero->Actions()->IsChoosing());
        EXPECT_FALSE(hero->Actions()->FinishedChoosing()) << "no battle is running";
    }
}

TEST_F(CombatantPartsTest, AnActionFitsATurnBasedBarOnlyWhileTheCombatantChooses) {
    auto hero = Hero();
    auto battle = hero->Battle();
    EXPECT_TRUE(battle->CanUse(100)) << "outside battle any cost fits";
    ASSERT_NO_FATAL_FAILURE(FightUntilChoosing(hero));
    battle->SetActionBar(2);
    battle->SetUsedActionBar(1);
    // With a bar of 2 and 1 of it used, 1 is free. A cost of 1 fills it exactly and fits, while
    // 1.5 does not.
    EXPECT_TRUE(battle->CanUse(1));
    EXPECT_FALSE(battle->CanUse(1.5f));
    EXPECT_FALSE(battle->CanEndTurn()) << "it is choosing";
    battle->InitTurnEnd(/*stopActionTime=*/true);
    EXPECT_TRUE(hero->Actions()->FinishedChoosing());
    // Once choosing is finished even an action that costs nothing is refused, although the bar
    // still has room.
    EXPECT_FALSE(battle->CanUse(0));
}

TEST_F(CombatantPartsTest, AnActionFitsAnActiveTimeBarWhileItsCostStaysWithinTheFullTimebar) {
    auto hero = Hero();
    Fighter("X", 2, Enemies());
    StartBattle(BattleSystemType::ActiveTime);
    const float full = Qarn::BattleSystem()->activeTime->maxTimebar;
    auto battle = hero->Battle();
    // Leaves 2 below the full timebar: a cost of 2 reaches the full value and still fits, and 2.5
    // goes past it. The limit is the maximum of the settings, so the test need not fill the hero's
    // own bar.
    battle->SetUsedActionBar(full - 2);
    EXPECT_FALSE(hero->Actions()->IsChoosing());
    EXPECT_TRUE(battle->CanUse(2)) << "the timebar needs no choosing";
    EXPECT_FALSE(battle->CanUse(2.5f));
}

TEST_F(CombatantPartsTest, EndingATurnBasedTurnOnCommandChoosesNothingAndUsesUpTheBar) {
    auto hero = Hero();
    ASSERT_NO_FATAL_FAILURE(FightUntilChoosing(hero));
    auto battle = hero->Battle();
    battle->SetActionBar(3);
    // A bar of 3 with 1 used has 2 left. The command uses up the rest, so the used part ends at 3
    // and nothing more can be booked this turn.
    battle->SetUsedActionBar(1);
    battle->EndTurnCommand(/*isSilent=*/true);
    EXPECT_FALSE(hero->Actions()->IsChoosing());
    EXPECT_FALSE(battle->ActionTimeRunning()) << "the none action, once added, stops the action time";
    EXPECT_EQ(battle->UsedActionBar(), 3);
    // The none action is not performed on the spot. It goes to the battle's action handler like
    // any other, which is where the test picks it up.
    auto next = Qarn::Battle()->Actions()->NextPerformable();
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->IsType(ActionType::None));
    EXPECT_EQ(next->User(), hero);
}

TEST_F(CombatantPartsTest, ATurnEndsOnlyOnceTheCombatantNeitherChoosesNorWaitsNorActs) {
    auto hero = Hero();
    auto actions = hero->Actions();
    struct Case {
        bool finished, choosing, waiting;
        CombatantActionState state;
        bool canEnd;
    };
    // The first two rows are the ones that may end the turn: choosing is finished, the combatant
    // neither chooses nor waits, and its state is Available or EndingAction. Each other row breaks
    // one of these conditions, so a failing row names the condition that was lost.
    for (auto [finished, choosing, waiting, state, canEnd] : {
             Case{true, false, false, CombatantActionState::Available, true},
             Case{true, false, false, CombatantActionState::EndingAction, true},
             // It may still choose.
             Case{false, false, false, CombatantActionState::Available, false},
             Case{true, true, false, CombatantActionState::Available, false},
             Case{true, false, true, CombatantActionState::Available, false},
             Case{true, false, false, CombatantActionState::InAction, false},
             Case{true, false, false, CombatantActionState::Casting, false},
         }) {
        actions->SetFinishedChoosing(finished);
        actions->SetIsChoosing(choosing);
        actions->SetIsWaiting(waiting);
        actions->SetActionState(state);
        // CanChoose looks at less than CanEndTurn: the choosing and waiting flags do not matter to
        // it. It is true in the third row alone, where choosing is unfinished and the state is
        // Available.
        EXPECT_EQ(actions->CanChoose(), !finished && state == CombatantActionState::Available);
        EXPECT_EQ(hero->Battle()->CanEndTurn(), canEnd) << finished << choosing << waiting << EnumName(state);
    }
}

TEST_F(CombatantPartsTest, EndingAnActiveTimeTurnOnCommandHandsOnAQueuedActionInsteadOfChoosingNothing) {
    auto hero = Hero();
    Fighter("X", 2, Enemies());
    StartBattle(BattleSystemType::ActiveTime);
    auto actions = hero->Actions();
    auto battle = hero->Battle();
    // An empty timebar keeps the action in the combatant's own queue. With enough time on the bar,
    // Add could pass it on at once and there would be nothing left for the command to hand on.
    battle->SetActionBar(0);
    auto queued = Make<PlainAction>(hero);
    queued->SetActionCost(0);
    actions->Add(queued, /*newTurn=*/false);
    ASSERT_EQ(actions->Count(), 1) << "a timebar below the border keeps the action waiting";
    ASSERT_FALSE(actions->Fired());
    battle->EndTurnCommand(/*isSilent=*/true);
    EXPECT_EQ(actions->Count(), 0);
    EXPECT_TRUE(actions->Fired());
    // The command has already handed the action on while the timebar stood at 0. The bar is filled
    // afterwards, before the battle is asked which action can be performed.
    battle->SetActionBar(Qarn::BattleSystem()->activeTime->maxTimebar);
    auto next = Qarn::Battle()->Actions()->NextPerformable();
    EXPECT_EQ(next, queued) << "the queued action, and no none action before it";
    battle->EndTurnCommand(/*isSilent=*/true);
    EXPECT_TRUE(Qarn::Battle()->Actions()->NextPerformable().IsNull()) << "a fired action leaves nothing to add";
}

TEST_F(CombatantPartsTest, AnEmptyQueueUsesUpTheBarOnlyWhenChoosingIsFinished) {
    struct Case {
        bool finished;
        float used;
    };
    auto hero = Hero();
    auto actions = hero->Actions();
    auto battle = hero->Battle();
    for (auto [finished, used] : {Case{false, 1}, Case{true, 3}}) {
        battle->SetActionBar(3);
        battle->SetUsedActionBar(1);
        // Begins as false so that the finished case, which has to turn it on, can be told from the
        // unfinished one, which has to leave it alone.
        battle->SetReceiveActionsPerTurn(false);
        actions->SetFinishedChoosing(finished);
        // With nothing queued the call returns false either way. If choosing was finished, the
        // used part goes from 1 to the full 3 and the combatant may receive actions again; if not,
        // the used part stays at 1. The finished flag is down afterwards in both cases.
        EXPECT_FALSE(actions->DequeueAction());
        EXPECT_EQ(battle->UsedActionBar(), used) << finished;
        EXPECT_EQ(battle->ReceiveActionsPerTurn(), finished);
        EXPECT_FALSE(actions->FinishedChoosing());
    }
}

}  // namespace
}  // namespace QarnFramework

namespace QarnFramework {

/// A plain action with a cast of `castFor` seconds, which may be broken off once it has begun.
class CastingAction : public PlainAction {
    QARN_DECLARE(CastingAction);

public:
    // Keeps the cast length aside until the cast begins, and marks the action as an automatic
    // attack or not.
    CastingAction(Ref<Combatant> user, float castFor, bool automatic) : PlainAction(user), castFor(castFor) {
        autoAttackFlag = automatic;
    }

    // Both asks and acts. The first call, while castTime is still below 0, begins the cast,
    // registers the action with the battle and tells the user, then returns true. Later calls
    // return false as long as castTime stays at 0 or above, so the cast is not registered twice.
    bool IsCasting() override {
        if (isCasted || castTime >= 0) {
            return false;
        }
        castTimeMax = castFor;
        // Moving castTime from below 0 to 0 marks the cast as begun. It comes before the two calls
        // below, so that if either asks this action again it finds the cast under way and does not
        // start another.
        castTime = 0;
        Qarn::Battle()->Actions()->AddCasting(this);
        user->Actions()->CastAction(this);
        return true;
    }
    bool CanCancelCasting() override { return true; }
    bool CancelCasting() override {
        // Refuses while castTime is 0, so a cast that has begun but not yet advanced cannot be
        // broken off. StartCasting waits for a cast time above 0 for this reason.
        if (isCasted || castTime <= 0) {
            return false;
        }
        // Takes the action off the battle's casting list and nothing more. The combatant's state
        // and bars are not touched here; the tests check them after calling CancelCast on the
        // combatant's action part.
        Qarn::Battle()->Actions()->RemoveCasting(this);
        return true;
    }

private:
    float castFor;
};

QARN_CLASS(CastingAction, PlainAction) {}

namespace {

// Runs battles between A and X in which A is in the middle of a long cast, to see what breaking it
// off leaves behind.
class CombatantCastTest : public BattleSystemTest {
protected:
    // These are empty until a test or StartCasting fills them, since fighters can be made only
    // once the project has started.
    Ref<Combatant> hero, monster;
    Ref<CastingAction> cast;

    /// Starts a turn-based battle of A against X where A casts for 60 seconds and X acts plainly, and steps until
    /// A's cast is under way.
    void StartCasting() {
        StartProject();
        hero = Fighter("A", 0);
        monster = Fighter("X", 2, Enemies());
        StartBattle(BattleSystemType::TurnBased);
        // Joining the battle cleared the next actions, so they come now, before anyone chooses.
        cast = Make<CastingAction>(hero, /*castFor=*/60.0f, /*automatic=*/false);
        hero->Actions()->AddNextAction(cast, NextBattleActionChange::Add);
        monster->Actions()->AddNextAction(Make<PlainAction>(monster), NextBattleActionChange::Add);
        // Waits both for the casting state and for some cast time to have passed, because the
        // action refuses to be cancelled at 0. The loop may also end at its limit of 300 frames,
        // so the tests check IsCasting again before they go on.
        for (int frame = 0; frame < 300 && !(hero->Actions()->IsCasting() && hero->Actions()->CastTime() > 0);
             ++frame) {
            Step();
        }
    }
};

TEST_F(CombatantCastTest, ABrokenOffCastLetsATurnBasedBattleWithoutDynamicCombatGoOn) {
    // The settings come before StartCasting, which starts both the project and the battle.
    systems->turnBased->mode = TurnBasedMode::Classic;
    systems->turnBased->dynamicCombat = false;
    systems->turnBased->turnFormulaID = 0;
    StartCasting();
    ASSERT_TRUE(hero->Actions()->IsCasting());
    hero->Actions()->CancelCast();
    EXPECT_FALSE(hero->Actions()->IsCasting());
    EXPECT_EQ(hero->Actions()->ActionState(), CombatantActionState::Available);
    // X acts first and A comes after it, so A gets a later turn although its cast came to nothing,
    // and the battle does not stay waiting for the cast.
    EXPECT_EQ(Joined(Perform(3)), "X A X") << "the battle goes on after the broken-off cast";
}

TEST_F(CombatantCastTest, ABrokenOffCastGivesBackItsCostFromBothBars) {
    StartCasting();
    ASSERT_TRUE(hero->Actions()->IsCasting());
    auto battle = hero->Battle();
    cast->SetActionCost(1);
    // The bars are set after the cast began, so whatever was booked for it by then does not
    // matter. Cancelling takes the cost of 1 from both: the bar goes from 3 to 2 and the used part
    // from 1 to 0.
    battle->SetActionBar(3);
    battle->SetUsedActionBar(1);
    hero->Actions()->CancelCast();
    EXPECT_EQ(battle->ActionBar(), 2);
    EXPECT_EQ(battle->UsedActionBar(), 0);
}

TEST_F(CombatantCastTest, ATurnBasedChoiceIsBookedOnlyWhereItsCostFitsTheFreeBar) {
    struct Case {
        float cost;
        float used;
    };
    StartProject();
    hero = Fighter("A", 0);
    Fighter("X", 2, Enemies());
    StartBattle(BattleSystemType::TurnBased);
    auto battle = hero->Battle();
    // A bar of 2 with 1 used leaves 1 free. A cost of 1 is booked and brings the used part to 2,
    // while a cost of 2 does not fit and leaves it at 1.
    for (auto [cost, used] : {Case{1, 2}, Case{2, 1}}) {
        // Both values are set again in each round, since the first case uses up the bar.
        battle->SetActionBar(2);
        battle->SetUsedActionBar(1);
        auto action = Make<PlainAction>(hero);
        action->SetActionCost(cost);
        hero->Actions()->Add(action, /*newTurn=*/false);
        EXPECT_EQ(battle->UsedActionBar(), used) << cost;
    }
}

}  // namespace
}  // namespace QarnFramework
