/*
 * Checks how the basic event steps choose their exit, wait, and pass control on. Tests that run an
 * event place ProbeCountStep at the possible exits and read its count of runs to see which way was
 * taken. Draws scripts the random values in advance, which makes chances and random times exact.
 * Exits are numbered from 0, and each holds the index of a step in the graph, with -1 meaning that
 * none follows.
 */
#include "framework/events/core/base_steps.h"

#include "framework/core/qarn.h"
#include "framework/events/core/move_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/input/input_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using BaseStepsTest = EventTest;

TEST_F(BaseStepsTest, ARandomStepTakesEachOfItsEntriesAlike) {
    Start();
    auto random = Make<RandomStep>();
    // The entries are step indexes, and step 1 is listed twice. The draws 0.1 and 0.5 pick the
    // first two entries and 0.9 the third, so step 1 runs twice and step 2 once.
    random->random = {1, 1, 2};
    auto twice = Next<ProbeCountStep>(-1);
    auto once = Next<ProbeCountStep>(-1);
    auto event = Graph({random, twice, once});
    Draws({0.1F, 0.5F, 0.9F});
    for (int run = 0; run < 3; ++run) {
        event->StartEvent(nullptr, nullptr);
    }
    EXPECT_EQ(twice->runs, 2);
    EXPECT_EQ(once->runs, 1);
    EXPECT_EQ(random->GetNextCount(), 3);
    EXPECT_EQ(random->GetNextName(2), "Random 2");
    EXPECT_EQ(random->GetNext(5), -1);
}

TEST_F(BaseStepsTest, AChanceForkTakesTheFirstRangeThatHoldsTheDrawElseItsFailedExit) {
    struct Case {
        float draw;
        int taken;
    };
    Start();
    auto fork = Make<ChanceForkStep>();
    // The step's own next serves as the failed exit and is counted as exit 0. The ranges follow,
    // so exit 2 is the range with index 1, which is the number its name shows.
    fork->next = 3;
    fork->range = {Make<ChanceEventNextNode>(), Make<ChanceEventNextNode>()};
    fork->range[0]->minimum = Make<EventFloat>(0.0F);
    fork->range[0]->maximum = Make<EventFloat>(50.0F);
    fork->range[0]->next = 1;
    fork->range[1]->minimum = Make<EventFloat>(40.0F);
    fork->range[1]->maximum = Make<EventFloat>(90.0F);
    fork->range[1]->next = 2;
    EXPECT_EQ(fork->GetNextCount(), 3);
    EXPECT_EQ(fork->GetNextName(0), "Failed");
    EXPECT_EQ(fork->GetNextName(2), "1: 40 - 90");
    EXPECT_EQ(fork->GetNext(-1), -1);
    // Draws scale to 0 to 100. A draw of 0.45 gives 45, which lies in both ranges, and the first
    // wins. A draw of 0.9 gives 90, which the second range still holds as its maximum, while 95
    // lies in neither.
    for (auto [draw, taken] : {Case{0.45F, 1}, Case{0.9F, 2}, Case{0.95F, 3}}) {
        List<Ref<ProbeCountStep>> exits{Next<ProbeCountStep>(-1), Next<ProbeCountStep>(-1), Next<ProbeCountStep>(-1)};
        auto event = Graph({fork, exits[0], exits[1], exits[2]});
        Draws({draw});
        event->StartEvent(nullptr, nullptr);
        // The fork is step 0 of the graph, so step number taken is found one place earlier in the
        // list of exits.
        EXPECT_EQ(exits[taken - 1]->runs, 1) << draw;
    }
}

// A check's exit 0 is "Success", its `next`, and exit 1 "Failed", its `nextFail`; a wait for a key has them only when
// it is timed.
TEST_F(BaseStepsTest, ACheckHasASuccessAndAFailedExit) {
    auto check = Make<CheckChanceStep>();
    check->SetNext(0, 3);
    check->SetNext(1, 4);
    // There is no exit 2, so this assignment is ignored and the exit still reads -1.
    check->SetNext(2, 9);
    EXPECT_EQ(check->GetNextCount(), 2);
    EXPECT_EQ(check->GetNext(0), 3);
    EXPECT_EQ(check->GetNext(1), 4);
    EXPECT_EQ(check->GetNext(2), -1);
    auto wait = Make<WaitForInputStep>();
    wait->wait = true;
    wait->SetNext(0, 3);
    wait->SetNext(1, 4);
    EXPECT_EQ(wait->GetNextCount(), 2);
    EXPECT_EQ(wait->GetNext(0), 3);
    EXPECT_EQ(wait->GetNext(1), 4);
    for (const Ref<BaseEventStep>& step : {Ref<BaseEventStep>(check), Ref<BaseEventStep>(wait)}) {
        SCOPED_TRACE(step == check ? "chance check" : "timed wait for a key");
        EXPECT_EQ(step->GetNextName(0), "Success");
        EXPECT_EQ(step->GetNextName(1), "Failed");
        EXPECT_EQ(step->GetNextName(2), "");
    }
    wait->wait = false;
    EXPECT_EQ(wait->GetNextName(0), "Next");
}

TEST_F(BaseStepsTest, AChanceOfTheRangesMinimumNeverPasses) {
    Start();
    auto check = Make<CheckChanceStep>();
    check->chance = Make<EventFloat>(0.0F);
    check->next = 1;
    check->nextFail = 2;
    auto passed = Next<ProbeCountStep>(-1);
    auto failed = Next<ProbeCountStep>(-1);
    auto event = Graph({check, passed, failed});
    // A draw of 0 equals the chance of 0, which shows that a draw must lie below the chance to
    // pass.
    Draws({0});
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(failed->runs, 1);
    EXPECT_EQ(check->GetNext(2), -1);
    check->SetNext(2, 0);
    EXPECT_EQ(check->GetNext(0), 1);
}

TEST_F(BaseStepsTest, ARandomWaitLiesBetweenItsTwoTimes) {
    Start();
    auto wait = Next<WaitStep>(1);
    wait->random = true;
    // The first time may be the larger one. Halfway between 3 and 1 is 2 seconds, so the next step
    // has not run after 1.9 and has run after 2.2.
    wait->time = Make<EventFloat>(3.0F);
    wait->time2 = Make<EventFloat>(1.0F);
    auto after = Next<ProbeCountStep>(-1);
    auto event = Graph({wait, after});
    Draws({0.5F});
    event->StartEvent(nullptr, nullptr);
    TickFor(event, 1.9F);
    EXPECT_EQ(after->runs, 0);
    TickFor(event, 0.3F);
    EXPECT_EQ(after->runs, 1);
    EXPECT_EQ(wait->GetNodeDetails(), "3 - 1s");
}

TEST_F(BaseStepsTest, CallsWithNothingToRunGoOnAtOnce) {
    Start();
    auto global = Next<CallGlobalEventStep>(1);
    // None of these three steps has work: the ID names no global event, the move call is left at
    // its defaults and the event has no objects to find. Each must still finish, or the counter at
    // the end would not run.
    global->id = -1;
    auto move = Next<CallMoveEventStep>(2);
    auto refind = Next<ReFindObjectsStep>(3);
    auto after = Next<ProbeCountStep>(-1);
    auto event = Make<MoveEvent>(BaseEvent::Objects{});
    event->step = {global, move, refind, after};
    // This event is not built by Graph, so its steps and its start index are set by hand.
    event->startIndex = 0;
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(BaseStepsTest, TheDebugAndTimeScaleStepsLogAndScale) {
    Start();
    auto debug = Next<DebugStep>(1);
    debug->type = Formulas::Steps::DebugType::Warning;
    debug->text = "Reached the gate";
    auto slow = Next<ChangeTimeScaleStep>(2);
    slow->qarnScale = true;
    slow->scale = 0.5F;
    // The closing wait keeps the event running, so the scale can be read and the step executed
    // again on a live event.
    auto event = Graph({debug, slow, Next<WaitStep>(-1)});
    event->StartEvent(nullptr, nullptr);
    EXPECT_TRUE(TestLog::TakeWarning("Reached the gate"));
    EXPECT_EQ(Qarn::Game()->TimeScale(), 0.5F);
    slow->reset = true;
    // Run directly with reset set, the step ignores its scale of 0.5 and restores 1, which also
    // keeps the slowed time out of later tests.
    slow->Execute(event);
    EXPECT_EQ(Qarn::Game()->TimeScale(), 1);
}

}  // namespace
}  // namespace QarnFramework
