/*
 * Starts battles, ends or changes them, and checks what that leaves behind: the outcome, the
 * counters of the game's statistic, the open notifications and the list of who is fighting. A
 * battle begins with StartFight and ends with EndBattle, and ClearBattle makes room for the next
 * one where a test runs several in a loop. The endImmediately switch of the battle system decides
 * whether EndBattle takes effect at once or is held until a Tick, so the tests that end a battle
 * set it first. The exchange of members needs no end and is watched through the battle's own
 * events.
 */
#include "framework/battle/core/battle_test.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/probe_content.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {

// Every way a battle can end is counted as won, lost or escaped, walking out of the arena as an escape, and a
// real-time battle counts none of them.
TEST_F(BattleCoreTest, EachOutcomeIsCountedOnceExceptInARealTimeBattle) {
    struct Case {
        BattleSystemType type;
        BattleOutcome outcome;
        int won, lost, escaped;
    };
    auto statistic = Qarn::Statistic();
    statistic->logWonBattles = true;
    statistic->logLostBattles = true;
    statistic->logEscapedBattles = true;
    auto systems = TheBattle()->SystemSettings();
    systems->turnBased->endImmediately = true;
    // Set for real time too, so that its zero counts cannot come from an end that is still
    // waiting.
    systems->realTime->endImmediately = true;
    const auto TurnBased = BattleSystemType::TurnBased;
    const auto RealTime = BattleSystemType::RealTime;
    for (auto [type, outcome, won, lost, escaped] :
         {Case{TurnBased, BattleOutcome::Victory, 1, 0, 0}, Case{TurnBased, BattleOutcome::Defeat, 0, 1, 0},
          Case{TurnBased, BattleOutcome::Escape, 0, 0, 1}, Case{TurnBased, BattleOutcome::LeaveArena, 0, 0, 1},
          Case{RealTime, BattleOutcome::Victory, 0, 0, 0}, Case{RealTime, BattleOutcome::Defeat, 0, 0, 0},
          Case{RealTime, BattleOutcome::Escape, 0, 0, 0}, Case{RealTime, BattleOutcome::LeaveArena, 0, 0, 0}}) {
        // The statistic keeps counting from case to case, so only the differences are compared.
        // Escape and LeaveArena both raise the same counter in turn-based battles, and each must
        // add exactly 1 to what the case before it left.
        const int wonBefore = statistic->GetWonBattles();
        const int lostBefore = statistic->GetLostBattles();
        const int escapedBefore = statistic->GetEscapedBattles();
        StartFight(type);
        TheBattle()->EndBattle(outcome);
        EXPECT_EQ(TheBattle()->Outcome(), outcome) << static_cast<int>(outcome);
        EXPECT_EQ(statistic->GetWonBattles() - wonBefore, won) << static_cast<int>(type) << static_cast<int>(outcome);
        EXPECT_EQ(statistic->GetLostBattles() - lostBefore, lost)
            << static_cast<int>(type) << static_cast<int>(outcome);
        EXPECT_EQ(statistic->GetEscapedBattles() - escapedBefore, escaped)
            << static_cast<int>(type) << static_cast<int>(outcome);
        // Asks for a different outcome than the one reached, except in the Victory cases, where
        // the two are the same.
        TheBattle()->EndBattle(BattleOutcome::Victory);
        EXPECT_EQ(TheBattle()->Outcome(), outcome) << "an ended battle takes no second outcome";
        TheBattle()->ClearBattle();
    }
}

// The battle's info boxes, the one shown and those still queued, close as it ends, whatever the outcome, and would
// otherwise go on telling of the last blows over what its end shows; other notifications stay.
TEST_F(BattleCoreTest, TheBattlesInfoBoxesCloseAsItEnds) {
    auto gui = Qarn::GUI();
    auto box = [] {
        auto made = Qarn::GUIBoxes()->Create(0);
        made->SetContent(Make<ProbeContent>());
        made->controlable = false;
        made->CloseAfter(3, false);
        return made;
    };
    TheBattle()->SystemSettings()->turnBased->endImmediately = true;
    for (auto outcome : {BattleOutcome::Victory, BattleOutcome::Defeat, BattleOutcome::Escape}) {
        StartFight(BattleSystemType::TurnBased);
        auto shown = box();
        auto queued = box();
        auto area = box();
        // Both boxes share the BattleInfo key and the queue type, so the first is shown while the
        // second waits behind it.
        gui->AddNotification(NotificationKeys::BattleInfo, shown, NotificationQueueType::Queue);
        gui->AddNotification(NotificationKeys::BattleInfo, queued, NotificationQueueType::Queue);
        gui->AddNotification(NotificationKeys::Area, area, NotificationQueueType::Queue);
        Step();
        ASSERT_TRUE(shown->Registered());
        ASSERT_TRUE(gui->NotificationContains(queued));
        TheBattle()->EndBattle(outcome);
        Step();
        EXPECT_FALSE(shown->Registered()) << static_cast<int>(outcome);
        EXPECT_FALSE(gui->NotificationContains(queued)) << static_cast<int>(outcome);
        // Closing the shown box must not let the queued one move up and open in its place.
        EXPECT_FALSE(queued->Registered()) << static_cast<int>(outcome);
        // Made by the same lambda and stepped just as often, this box is still open, so the timed
        // close of 3 is not what shut the other two.
        EXPECT_TRUE(area->Registered()) << static_cast<int>(outcome);
        // The end of the battle leaves this box open, so it is closed by hand before the next
        // round adds its own.
        gui->CloseNotifications(NotificationKeys::Area);
        TheBattle()->ClearBattle();
    }
}

// An end asked for while the system waits for its last action is held back; cancelling it lets the battle go on.
TEST_F(BattleCoreTest, AnEndThatWaitsForTheLastActionCanBeCancelled) {
    auto battle = TheBattle();
    battle->SystemSettings()->turnBased->endImmediately = false;
    StartFight(BattleSystemType::TurnBased);
    battle->EndBattle(BattleOutcome::Escape);
    EXPECT_TRUE(battle->WaitForLastAction());
    EXPECT_TRUE(battle->IsBattleRunning());
    battle->CancelBattleEnd();
    // A held end runs on a Tick, so without this one a cancel that failed would go unnoticed.
    battle->Tick();
    EXPECT_TRUE(battle->IsBattleRunning()) << "the cancelled end does not come back";
    EXPECT_EQ(battle->Outcome(), BattleOutcome::None);

    battle->EndBattle(BattleOutcome::Escape);
    battle->Tick();
    EXPECT_FALSE(battle->IsBattleRunning()) << "a waiting end runs once nothing holds it";
    EXPECT_EQ(battle->Outcome(), BattleOutcome::Escape);
}

// An exchanged first member hands over the player's control; the handler's list and the notifications follow, the
// removal before the joining.
TEST_F(BattleCoreTest, AnExchangedLeaderHandsOverControlAndIsReportedGoneBeforeItsSuccessor) {
    StartFight(BattleSystemType::TurnBased);
    auto battle = TheBattle();
    auto bench = At(Qarn::Game()->ActiveGroup(), {3, 0, 0});
    // Static, so that the handlers can use it without capturing it and it outlives them. It is
    // cleared first because it also outlives a run of the test.
    static List<std::string> heard;
    heard.Clear();
    battle->CombatantRemoved() += [](Ref<Combatant> c) { heard.Add("removed " + c->GetName()); };
    battle->CombatantJoined() += [](Ref<Combatant> c) { heard.Add("joined " + c->GetName()); };
    battle->CombatantChanged(heroes[0], bench);
    EXPECT_EQ(Qarn::Control()->ControlledPlayer(), bench->WorldObject());
    auto inBattle = Qarn::Game()->Combatants()->GetInBattle();
    EXPECT_TRUE(inBattle.Contains(bench));
    EXPECT_FALSE(inBattle.Contains(heroes[0]));
    EXPECT_EQ(heard, (List<std::string>{"removed " + heroes[0]->GetName(), "joined " + bench->GetName()}));

    auto other = At(Qarn::Game()->ActiveGroup(), {4, 0, 0});
    // The bench combatant took the first place from heroes[0], so heroes[1] is an ordinary member
    // and its exchange leaves the control where it is.
    battle->CombatantChanged(heroes[1], other);
    EXPECT_EQ(Qarn::Control()->ControlledPlayer(), bench->WorldObject()) << "only the first member moves control";
}

}  // namespace QarnFramework
