#include "framework/battle/systems/battle_system_test.h"
#include "framework/core/play_trace.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

/// The queue of a running turn-based battle, looked at between frames, before the system takes anything from it.
class BattleActionHandlerTest : public BattleSystemTest {
protected:
    Ref<Combatant> a, b, x;
    Ref<BattleActionHandler> handler;

    void SetUp() override {
        StartProject();
        a = Fighter("A", 0);
        b = Fighter("B", 1);
        x = Fighter("X", 2, Enemies());
        StartBattle(BattleSystemType::TurnBased);
        handler = Qarn::Battle()->Actions();
    }

    Ref<PlainAction> Queue(Ref<Combatant> user, const std::string& name) {
        auto action = Make<PlainAction>(user);
        names.Set(action, name);
        handler->Add(action);
        return action;
    }

    /// The queue in the order in which the system would take it.
    std::string Drain() {
        List<std::string> taken;
        while (auto action = handler->NextPerformable()) {
            taken.Add(names.GetOr(action, "?"));
        }
        return Joined(taken);
    }

    OrderedMap<Ref<BaseAction>, std::string> names;
};

TEST_F(BattleActionHandlerTest, MovingAUsersActionsSkipsThoseThatSlidIntoPlace) {
    Queue(a, "A1");
    Queue(a, "A2");
    Queue(b, "B");
    handler->ChangeOrderFromUser(a, 1);
    EXPECT_EQ(Drain(), "A2 A1 B");
}

// A change of order for a combatant that has chosen already, and so stands no more in the order to be, moves its
// queued actions by as many places, the change cut to whole places; one that has not chosen moves in the order.
TEST_F(BattleActionHandlerTest, AnOrderChangeForOneWhoHasChosenMovesItsQueuedActions) {
    auto system = Qarn::Battle()->SystemSettings()->turnBased;
    system->RemoveFromOrder(a);
    Queue(a, "A");
    Queue(b, "B");
    Queue(x, "X");
    system->OrderChange(a, 2.9f);
    system->OrderChange(b, 1.0f);
    EXPECT_EQ(Drain(), "B X A");
}

TEST_F(BattleActionHandlerTest, AnActionWhoseUserStillWalksWaitsForLaterOnes) {
    auto walking = Queue(a, "A");
    walking->moveToTarget = true;
    Queue(b, "B");
    EXPECT_EQ(Drain(), "B");
    walking->moveToTarget = false;
    EXPECT_EQ(Drain(), "A");
}

TEST_F(BattleActionHandlerTest, ARemovedTargetLeavesItsActionQueued) {
    auto attack = Queue(a, "A");
    attack->target = {x};
    handler->RemoveTarget(x);
    EXPECT_TRUE(attack->target.IsEmpty());
    EXPECT_EQ(Drain(), "A");
}

// Traced, an action left in the queue says why it waits, once until the cause changes.
TEST_F(BattleActionHandlerTest, TheTraceSaysWhyAnActionWaits) {
    auto walking = Queue(a, "A");
    walking->moveToTarget = true;
    Queue(b, "B");
    b->Actions()->SetActionState(CombatantActionState::InAction);
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    EXPECT_EQ(Drain(), "");
    EXPECT_EQ(Drain(), "") << "the second frame tells nothing new";
    walking->moveToTarget = false;
    a->Actions()->SetActionState(CombatantActionState::Casting);
    EXPECT_EQ(Drain(), "");
    a->Actions()->SetActionState(CombatantActionState::Available);
    b->Actions()->SetActionState(CombatantActionState::Available);
    EXPECT_EQ(Drain(), "A B");
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{
                                        "trace action \"PlainAction\" of \"A\": waits, since its user moves to its "
                                        "target first",
                                        "trace action \"PlainAction\" of \"B\": waits, since its user is busy with "
                                        "another action",
                                        "trace action \"PlainAction\" of \"A\": waits, since its user casts another "
                                        "action",
                                    }));
}

TEST_F(BattleActionHandlerTest, TheBattleMayNotEndWhileAnActionRuns) {
    EXPECT_TRUE(handler->CanEndBattle(/*endImmediately=*/false));
    auto running = Make<PlainAction>(a);
    handler->AddActive(running);
    EXPECT_FALSE(handler->CanEndBattle(/*endImmediately=*/false));
    EXPECT_TRUE(handler->CanEndBattle(/*endImmediately=*/true));
    EXPECT_TRUE(handler->IsLatestActive(running));
    handler->RemoveActive(running);
    EXPECT_TRUE(handler->CanEndBattle(/*endImmediately=*/false));
}

TEST_F(BattleActionHandlerTest, ClearLeavesTheCastsToTheirUsers) {
    auto casting = Make<PlainAction>(a);
    handler->AddCasting(casting);
    Queue(b, "B");
    handler->Clear();
    EXPECT_FALSE(handler->Has());
    EXPECT_TRUE(handler->HasCasting());
}

/// The queue once the battle has its system, before the battle itself has begun.
class BattleActionHandlerBeforeStartTest : public BattleActionHandlerTest {
protected:
    void SetUp() override {
        StartProject();
        a = Fighter("A", 0);
        b = Fighter("B", 1);
        x = Fighter("X", 2, Enemies());
        Qarn::Battle()->SetType(BattleSystemType::TurnBased);
        handler = Qarn::Battle()->Actions();
    }
};

TEST_F(BattleActionHandlerBeforeStartTest, TheQueueIsReorderedAndPrunedOnceTheSystemIsSet) {
    Queue(a, "A1");
    Queue(a, "A2");
    auto aimed = Queue(b, "B1");
    aimed->target = {x};
    Queue(b, "B2");
    handler->ChangeOrderFromUser(a, 1);
    handler->RemoveTarget(x);
    EXPECT_TRUE(aimed->target.IsEmpty());
    handler->RemoveFromUser(b);
    EXPECT_EQ(Drain(), "A2 A1");
}

}  // namespace
}  // namespace QarnFramework
