#include "engine/scene/transform.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/core/global_event.h"
#include "framework/events/event_probes.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using EventInterpreterTest = EventTest;

TEST_F(EventInterpreterTest, AChainOfStepsRunsWithinTheFrameUntilItsBudgetIsSpent) {
    struct Case {
        int maxSteps, afterStart, afterTick;
    };
    Start();
    for (auto [maxSteps, afterStart, afterTick] : {Case{100, 102, 204}, Case{0, 2, 4}, Case{-1, 1, 2}}) {
        Qarn::GameControls()->interaction->maxSteps = maxSteps;
        auto loop = Next<ProbeCountStep>(0);
        auto event = Graph({loop});
        event->StartEvent(nullptr, nullptr);
        EXPECT_EQ(loop->runs, afterStart) << maxSteps;
        event->Tick(0.1F);
        EXPECT_EQ(loop->runs, afterTick) << maxSteps;
        EXPECT_TRUE(event->Executing());
    }
}

TEST_F(EventInterpreterTest, AnEventWithoutStepsTellsItsStarterAtOnceAndAnEndIndexEndsIt) {
    Start();
    auto starter = Make<ProbeStarter>();
    Graph({})->StartEvent(starter, nullptr);
    EXPECT_EQ(starter->ended, 1);

    auto event = Graph({Next<ProbeCountStep>(7)});
    event->StartEvent(starter, nullptr);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(starter->ended, 2);
}

TEST_F(EventInterpreterTest, AWaitLastsAtLeastOneTickAndEndsAfterItsTime) {
    struct Case {
        float seconds;
        int ticksBefore;
    };
    Start();
    for (auto [seconds, ticksBefore] : {Case{0, 0}, Case{1, 9}}) {
        auto wait = Next<WaitStep>(1);
        wait->time = Make<EventFloat>(seconds);
        auto after = Next<ProbeCountStep>(-1);
        auto event = Graph({wait, after});
        event->StartEvent(nullptr, nullptr);
        for (int i = 0; i < ticksBefore; ++i) {
            event->Tick(0.105F);
        }
        EXPECT_EQ(after->runs, 0) << seconds;
        event->Tick(0.105F);
        EXPECT_EQ(after->runs, 1) << seconds;
        EXPECT_FALSE(event->Executing());
    }
}

TEST_F(EventInterpreterTest, APolledWaitEndsWhenTheStepIsDoneOrAtItsTimeOut) {
    Start();
    auto poll = Make<ProbePollStep>();
    poll->next = 1;
    poll->nextFail = 2;
    auto done = Next<ProbeCountStep>(-1);
    auto failed = Next<ProbeCountStep>(-1);
    auto event = Graph({poll, done, failed});
    event->StartEvent(nullptr, nullptr);
    TickFor(event, 10);
    EXPECT_TRUE(event->Executing()) << "no time-out without a time";
    poll->done = true;
    event->Tick(0.1F);
    EXPECT_EQ(done->runs, 1);

    poll->done = false;
    poll->timeout = 0.5F;
    event->StartEvent(nullptr, nullptr);
    TickFor(event, 1);
    EXPECT_EQ(failed->runs, 1);
    EXPECT_EQ(done->runs, 1);
}

TEST_F(EventInterpreterTest, AStopEndsTheWaitAndRunsOnlyTheStepsThatRunOnStop) {
    Start();
    auto wait = Next<WaitStep>(1);
    wait->time = Make<EventFloat>(100.0F);
    auto skipped = Next<ProbeCountStep>(2);
    auto kept = Next<ProbeCountStep>(-1);
    kept->onStop = true;
    auto starter = Make<ProbeStarter>();
    auto event = Graph({wait, skipped, kept});
    event->StartEvent(starter, nullptr);
    event->StopEvent(/*clearStarter=*/false);
    EXPECT_TRUE(event->Executing());
    event->Tick(0.01F);
    EXPECT_EQ(skipped->runs, 0);
    EXPECT_EQ(kept->runs, 1);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(starter->ended, 1);
}

TEST_F(EventInterpreterTest, SkippingToTheSameStepTwiceEndsTheEvent) {
    Start();
    // Stop mode on a cycle.
    auto first = Next<ProbeCountStep>(1);
    auto second = Next<ProbeCountStep>(0);
    auto cycle = Graph({Next<WaitStep>(1), first, second});
    cycle->StartEvent(nullptr, nullptr);
    cycle->StopEvent(false);
    cycle->Tick(1.5F);
    EXPECT_FALSE(cycle->Executing());
    EXPECT_EQ(first->runs + second->runs, 0);

    // A normal loop through a disabled step.
    auto counted = Next<ProbeCountStep>(1);
    auto disabled = Next<ProbeCountStep>(0);
    disabled->active = false;
    auto loop = Graph({counted, disabled});
    loop->StartEvent(nullptr, nullptr);
    EXPECT_FALSE(loop->Executing());
    EXPECT_EQ(counted->runs, 2);
    EXPECT_EQ(disabled->runs, 0);
}

TEST_F(EventInterpreterTest, TheEndWaitsForPendingContinuations) {
    Start();
    auto background = Next<ProbeContinueStep>(-1);
    auto starter = Make<ProbeStarter>();
    auto event = Graph({background});
    event->StartEvent(starter, nullptr);
    EXPECT_TRUE(event->Executing());
    event->Tick(0.6F);
    EXPECT_EQ(background->continued, 0);
    EXPECT_EQ(starter->ended, 0);
    event->Tick(0.6F);
    EXPECT_EQ(background->continued, 1);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(starter->ended, 1);
}

TEST_F(EventInterpreterTest, ACalledEventSharesOnlyWhatItsFlagsSay) {
    struct Case {
        EventSharing sharing;
        float callerSees;
        int callerFinds;
    };
    Start();
    auto local = Make<EventVariableOrigin>();
    local->origin = VariableOrigin::Local;
    auto add = Next<ProbeAddStep>(1);
    add->origin = local;
    auto called = Graph({add, Next<ProbeFindStep>(-1)});
    called->clearFoundObjects = false;
    auto asset = AssetOf(called);
    for (auto [sharing, callerSees, callerFinds] :
         {Case{{}, 0, 0}, Case{{.variables = true}, 1, 0}, Case{{.selectedData = true}, 0, 0},
          Case{{.foundObjects = true}, 0, 1}}) {
        auto call = Next<ProbeCallStep>(1);
        call->asset = asset;
        call->sharing = sharing;
        auto after = Next<ProbeCountStep>(-1);
        auto caller = Graph({call, after});
        caller->StartEvent(nullptr, nullptr);
        EXPECT_EQ(after->runs, 1) << "a called event that does not wait ends within the call";
        EXPECT_EQ(caller->Variables()->GetFloat("count"), callerSees);
        EXPECT_EQ(caller->FoundObjectsCount("x"), callerFinds);
    }
}

TEST_F(EventInterpreterTest, ACalledEventFreezesTheCallersWaitAndGoesOnAtNextWhenItEnds) {
    Start();
    auto wait = Next<WaitStep>(-1);
    auto call = Next<ProbeCallStep>(1);
    call->asset = AssetOf(Graph({wait}));
    auto after = Next<ProbeCountStep>(-1);
    auto caller = Graph({call, after});
    caller->StartEvent(nullptr, nullptr);
    caller->Tick(0.6F);
    EXPECT_EQ(after->runs, 0);
    caller->Tick(0.6F);
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(caller->Executing());
}

TEST_F(EventInterpreterTest, AnEventThatCallsItselfStopsAtTheDepthLimitWithAWarningAndGoesOn) {
    Start();
    // Each level adds one to a global variable and calls global event 0, which is this same event.
    auto callSelf = Next<CallGlobalEventStep>(2);
    callSelf->id = 0;
    auto self = AssetOf(Graph({Next<ProbeAddStep>(1), callSelf, Next<ProbeCountStep>(-1)}));
    auto entry = Make<GlobalEvent>();
    entry->eventAsset->Set(self);
    Qarn::GlobalEvents()->data = {entry};

    auto starter = Make<ProbeStarter>();
    auto event = BuildEvent<GameEvent>(self);
    event->StartEvent(starter, nullptr);
    EXPECT_TRUE(TestLog::TakeWarning("deep"));
    EXPECT_EQ(Global("count"), 33) << "the first event and 32 levels below it";
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(starter->ended, 1);
}

}  // namespace
}  // namespace QarnFramework
