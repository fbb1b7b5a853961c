/*
 * Runs a battle through its life and checks the outcome, the control blocks and the enemy
 * lettering at each stage. The tests share one battle from the fixture, choose their system
 * settings before a system becomes active, then start it with StartFight, with Join, SetType and
 * StartBattle, or by a real-time area count. An end comes about through deaths, distance from the
 * arena, an explicit EndBattle or ClearBattle; where it has to wait, Step supplies the tick in
 * which it happens. Clearing drops the system and resets the outcome, so a test reads the outcome
 * before that or catches it in the BattleEnded handler.
 */
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/arena/battle_areas.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/core/enemy_count.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_statistic.h"

namespace QarnFramework {

QARN_CLASS(StarterProbe, Managed) {}

namespace {

// Sets the state alone and tells the battle nothing. A test has to follow it with RemoveCombatant,
// EnemyDefeated or CheckBattleEnd before the death can count towards an outcome.
void Kill(Ref<Combatant> combatant) {
    combatant->Status()->SetDeathState(CombatantDeathState::Dead);
}

}  // namespace

TEST_F(BattleCoreTest, StartingRunsTheFightAndClearingEndsItWithoutOutcome) {
    auto battle = TheBattle();
    // Static so that the captureless handler can reach it, and set to zero separately because a
    // static keeps its value if the test runs again in the same process.
    static int ended = 0;
    ended = 0;
    battle->BattleEnded() += [] { ++ended; };
    battle->ClearBattle();
    EXPECT_EQ(ended, 1) << "clearing an idle battle still reports its end";

    StartFight(BattleSystemType::TurnBased);
    EXPECT_TRUE(battle->IsBattleRunning());
    EXPECT_TRUE(battle->IsTurnBased());
    EXPECT_EQ(Qarn::Game()->Combatants()->GetInBattle().Count(), 4);
    for (auto combatant : Everyone()) {
        EXPECT_TRUE(combatant->Battle()->InBattle());
    }

    battle->ClearBattle();
    // One end for the idle clear and one for this clear make 2, so starting the fight must not
    // report an end itself.
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(battle->InBattle());
    EXPECT_FALSE(battle->BattleEnd());
    EXPECT_TRUE(battle->System().IsNull());
    EXPECT_EQ(battle->Outcome(), BattleOutcome::None);
    EXPECT_TRUE(Qarn::Game()->Combatants()->GetInBattle().IsEmpty());
}

TEST_F(BattleCoreTest, TheLastEnemyToFallDecidesTheBattle) {
    auto battle = TheBattle();
    // Lets the outcome be read straight after the last death, with no Step in between.
    battle->SystemSettings()->turnBased->endImmediately = true;
    StartFight(BattleSystemType::TurnBased);
    Kill(wolves[0]);
    // The two deaths are reported by different routes, removal here and EnemyDefeated below. Both
    // must leave the battle running or decided according to who still stands.
    battle->RemoveCombatant(wolves[0], /*died=*/true, /*useDestroy=*/false);
    EXPECT_TRUE(battle->IsBattleRunning()) << "one wolf stands";
    Kill(wolves[1]);
    battle->EnemyDefeated(wolves[1]);
    EXPECT_EQ(battle->Outcome(), BattleOutcome::Victory);
    EXPECT_TRUE(battle->BattleEnd());
}

TEST_F(BattleCoreTest, ADecidedBattleWaitsForTheRunningActionAndEndsInTheNextTickThatAllowsIt) {
    auto battle = TheBattle();
    StartFight(BattleSystemType::TurnBased);
    auto running = Make<DefendAction>(heroes[0]);
    // The action is registered as active but not performed, so it holds the battle open until the
    // test removes it by hand.
    battle->Actions()->AddActive(running);
    for (auto wolf : wolves) {
        Kill(wolf);
    }
    battle->CheckBattleEnd();
    EXPECT_TRUE(battle->WaitForLastAction());
    // Checking again while the end is already pending must neither finish the battle nor lose the
    // wait.
    battle->CheckBattleEnd();
    Step();
    EXPECT_TRUE(battle->IsBattleRunning()) << "the action still runs";

    battle->Actions()->RemoveActive(running);
    // The pending end is carried out in a tick, so the outcome is read after this Step.
    Step();
    EXPECT_EQ(battle->Outcome(), BattleOutcome::Victory);
    EXPECT_FALSE(battle->WaitForLastAction());
}

// Walking out of the arena while the battle waits to be won must not turn the victory into a left arena.
TEST_F(BattleCoreTest, LeavingTheArenaKeepsAnOutcomeThatWaitsForTheLastAction) {
    auto battle = TheBattle();
    auto system = battle->SystemSettings()->turnBased;
    system->useLeaveArena = true;
    // The arena stands at the origin with a leave range of 5, so the later move to z = 40 is
    // clearly outside it.
    system->leaveArenaRange = Make<Range>(5.0f);
    auto arena = Spawn<BattleComponent>({0, 0, 0});
    arena->useDefaultAutoJoin = false;
    arena->autoJoin = Make<AutoJoinBattle>();
    arena->autoJoin->autoJoin = true;
    arena->autoJoin->runningBattle = true;
    // A join range of 100 keeps the second wolf within reach throughout, so distance cannot be
    // what keeps it out.
    arena->autoJoin->range = Make<Range>(100.0f);
    Step();
    battle->SetBattleArena(arena);
    // The second wolf stays out, where the running battle's scan would find it.
    auto latecomer = wolves[1];
    // Without this precondition the later check that the wolf stayed out could pass merely because
    // the scan would not find it.
    ASSERT_TRUE(arena->autoJoin->GetCombatants(Vector3()).Contains(latecomer));
    // Joined by hand because StartFight brings in all four combatants, and this test needs one
    // left over.
    battle->Join({heroes[0], heroes[1], wolves[0]});
    battle->SetType(BattleSystemType::TurnBased);
    battle->StartBattle(/*allowEscape=*/true);
    auto running = Make<DefendAction>(heroes[0]);
    battle->Actions()->AddActive(running);

    // The victory is declared first and held back by the active action; only then does the hero
    // walk out. In the other order leaving would be the first reason to end.
    battle->EndBattle(BattleOutcome::Victory);
    heroes[0]->WorldObject()->GetTransform()->SetPosition({0, 0, 40});
    Step();
    EXPECT_FALSE(latecomer->Battle()->InBattle()) << "the player is out of the arena: nobody joins";
    battle->Actions()->RemoveActive(running);
    Step();
    EXPECT_EQ(battle->Outcome(), BattleOutcome::Victory);
}

TEST_F(BattleCoreTest, LeavingTheArenaEndsARunningBattle) {
    auto battle = TheBattle();
    auto system = battle->SystemSettings()->turnBased;
    system->useLeaveArena = true;
    system->endImmediately = true;
    system->leaveArenaRange = Make<Range>(5.0f);
    battle->SetBattleArena(Spawn<BattleComponent>({0, 0, 0}));
    StartFight(BattleSystemType::TurnBased);
    heroes[0]->WorldObject()->GetTransform()->SetPosition({0, 0, 40});
    // No action is active here, so one tick is enough to notice the distance, 40 against a range
    // of 5, and settle the outcome.
    Step();
    EXPECT_EQ(battle->Outcome(), BattleOutcome::LeaveArena);
}

// The blocks of the whole battle were raised under the first system's settings; after a change of system the end
// of the battle must still lift exactly those.
TEST_F(BattleCoreTest, ChangingTheSystemMovesTheBattlesControlBlocks) {
    // The player control setting of the turn-based system, then that of the active time system
    // that replaces it.
    struct Case {
        BattleControlBlock from, to;
    };
    // The pairs cover a block that is lifted by the change, one that is raised by it and one that
    // stays. The passes share one battle, so a block left over from one would upset the next.
    for (auto [from, to] : {Case{BattleControlBlock::Battle, BattleControlBlock::None},
                            Case{BattleControlBlock::None, BattleControlBlock::Battle},
                            Case{BattleControlBlock::Battle, BattleControlBlock::Battle}}) {
        auto battle = TheBattle();
        auto systems = battle->SystemSettings();
        systems->turnBased->playerControl = from;
        systems->activeTime->playerControl = to;
        auto control = Qarn::Control();
        battle->Join(Everyone());
        battle->SetType(BattleSystemType::TurnBased);
        // Follows SetType because the chosen system's settings decide which blocks are raised. The
        // -1 below is its counterpart.
        battle->DoBattleBlock(1);
        battle->StartBattle(/*allowEscape=*/true);
        EXPECT_EQ(control->Blocked(), from == BattleControlBlock::Battle);

        // For Battle to None, Blocked goes from true to false here, and the later -1 must then not
        // lower a block that is already gone.
        battle->ChangeType(BattleSystemType::ActiveTime, /*clearActions=*/true, /*stopActions=*/true);
        EXPECT_TRUE(battle->IsActiveTime());
        EXPECT_EQ(control->Blocked(), to == BattleControlBlock::Battle) << static_cast<int>(from);

        battle->DoBattleBlock(-1);
        battle->DoMoveAIBlock(-1);
        battle->ClearBattle();
        EXPECT_FALSE(control->Blocked()) << static_cast<int>(from) << " to " << static_cast<int>(to);
        EXPECT_FALSE(control->MoveAIBlocked());
    }
}

TEST_F(BattleCoreTest, NamesakeEnemiesAreLetteredInJoinOrderAndALoneOneIsNot) {
    Qarn::BattleSettings()->enemyCounter = EnemyCounting::Letters;
    // The lettering goes by the string handed to Count and SetName, not by the combatant, so
    // wolves can stand in for bears and foxes.
    auto wolf = [this] { return At(wolfPack, {20, 0, 0}); };
    EnemyCount count;
    List<Ref<Combatant>> pack = {wolf(), wolf(), wolf()};
    // Counting everyone before naming lets the first wolf know it has a namesake: a tally of 2
    // gives A and B, while the bear's tally of 1 gives no letter.
    count.Count("wolf");
    count.Count("wolf");
    count.Count("bear");
    count.SetName(pack[0], "wolf");
    count.SetName(pack[1], "wolf");
    count.SetName(pack[2], "bear");
    EXPECT_EQ(pack[0]->NameCount(), "A");
    EXPECT_EQ(pack[1]->NameCount(), "B");
    EXPECT_EQ(pack[2]->NameCount(), "") << "the only bear";
    auto late = wolf();
    // The tally rises to 3 and two letters are taken, so the latecomer gets C.
    count.Count("wolf");
    count.SetName(late, "wolf");
    EXPECT_EQ(late->NameCount(), "C");

    count.Clear();
    auto first = wolf();
    // Named while its tally is still 1, the first fox gets no letter and uses none up. The second
    // is named at a tally of 2 and takes A.
    count.Count("fox");
    count.SetName(first, "fox");
    auto second = wolf();
    count.Count("fox");
    count.SetName(second, "fox");
    EXPECT_EQ(first->NameCount(), "");
    EXPECT_EQ(second->NameCount(), "A") << "a namesake that joins later is the first to be lettered";
}

TEST_F(BattleCoreTest, EnemiesOfOneKindAreLetteredAtTheStartAndALateJoinerGetsTheNextLetter) {
    auto settings = Qarn::BattleSettings();
    settings->enemyCounter = EnemyCounting::Letters;
    settings->enemyCounterType = EnemyCountingType::ID;
    StartFight(BattleSystemType::TurnBased);
    EXPECT_EQ(wolves[0]->NameCount(), "A");
    EXPECT_EQ(wolves[1]->NameCount(), "B");
    EXPECT_EQ(heroes[0]->NameCount(), "") << "allies are not counted";
    auto late = At(wolfPack, {12, 0, 0});
    // Joining a running battle has to count and name the newcomer by itself, without disturbing A
    // and B.
    TheBattle()->Join(late);
    EXPECT_EQ(late->NameCount(), "C");
}

// Battle starts are counted like the ends: for every battle but a real-time one.
TEST_F(BattleCoreTest, StartedBattlesAreCountedExceptRealTimeOnes) {
    auto statistic = Qarn::Statistic();
    statistic->logBattles = true;
    StartFight(BattleSystemType::TurnBased);
    EXPECT_EQ(statistic->GetBattles(), 1);
    TheBattle()->ClearBattle();
    StartFight(BattleSystemType::RealTime);
    EXPECT_EQ(statistic->GetBattles(), 1);
}

// Leaving the last real-time area ends its battle; the blocks go back before the battle is cleared, since the
// clearing forgets the system whose settings name them.
TEST_F(BattleCoreTest, LeavingTheLastRealTimeAreaEndsItsBattleAndLiftsItsBlocks) {
    auto battle = TheBattle();
    auto realTime = battle->SystemSettings()->realTime;
    realTime->playerControl = BattleControlBlock::Battle;
    realTime->cameraControl = BattleControlBlock::Battle;
    realTime->allowMoveAI = false;
    auto control = Qarn::Control();
    static BattleOutcome firstOutcome;
    // Clearing resets the outcome to None, so the handler keeps the first real one it sees while
    // the end is being reported.
    firstOutcome = BattleOutcome::None;
    battle->BattleEnded() += [] {
        if (firstOutcome == BattleOutcome::None) {
            firstOutcome = Qarn::Battle()->Outcome();
        }
    };

    // Going from 0 to 1 is enough to start the real-time battle, with no Join or StartBattle call.
    battle->SetRealTimeAreaCount(1);
    EXPECT_TRUE(battle->IsRealTimeArea());
    EXPECT_FALSE(battle->CanEscape());
    EXPECT_TRUE(control->InBattle());
    EXPECT_TRUE(control->Blocked());
    EXPECT_TRUE(control->CameraBlocked());
    EXPECT_TRUE(control->MoveAIBlocked());
    battle->SetRealTimeAreaCount(2);
    EXPECT_TRUE(battle->IsBattleRunning()) << "a second area changes nothing";

    // Drops from 2 straight to 0: reaching zero is what ends the battle, however many areas were
    // left at once.
    battle->SetRealTimeAreaCount(0);
    EXPECT_EQ(firstOutcome, BattleOutcome::LeaveArena);
    EXPECT_FALSE(battle->InBattle());
    EXPECT_TRUE(battle->System().IsNull());
    EXPECT_FALSE(control->InBattle());
    EXPECT_FALSE(control->Blocked());
    EXPECT_FALSE(control->CameraBlocked());
    EXPECT_FALSE(control->MoveAIBlocked());
}

TEST_F(BattleCoreTest, ARealTimeAreaBattleIsNotDecidedWhileThePlayerIsInside) {
    auto battle = TheBattle();
    // With an immediate end allowed, a battle that goes on can't be explained by a delayed one.
    battle->SystemSettings()->realTime->endImmediately = true;
    battle->SetRealTimeAreaCount(1);
    for (auto wolf : wolves) {
        Kill(wolf);
    }
    // Both wolves are dead, which decides a turn-based battle, yet here the check must neither end
    // the battle nor leave an end pending.
    battle->CheckBattleEnd();
    EXPECT_TRUE(battle->IsBattleRunning());
    EXPECT_FALSE(battle->WaitForLastAction());
}

}  // namespace QarnFramework
