#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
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
#include "support/growth.h"
#include "support/limit_settings.h"
#include "support/test_log.h"

namespace QarnFramework::Events::Steps {

/// Writes its name in a journal, as an instant step does its work.
class ProbeNoteStep : public InstantStep {
    QARN_DECLARE(ProbeNoteStep);

public:
    List<std::string>* journal = nullptr;
    std::string name;

protected:
    void Apply(Ref<BaseEvent> /*event*/) override { journal->Add(name); }
};

/// Writes its name in a journal and answers `holds`.
class ProbeNoteCheckStep : public ConditionStep {
    QARN_DECLARE(ProbeNoteCheckStep);

public:
    List<std::string>* journal = nullptr;
    std::string name;
    bool holds = true;

protected:
    bool Holds(Ref<BaseEvent> /*event*/) override {
        journal->Add(name);
        return holds;
    }
};

/// Writes its name, finishes, and writes again once the steps after it have run.
class ProbeNoteAroundStep : public BaseEventStep {
    QARN_DECLARE(ProbeNoteAroundStep);

public:
    List<std::string>* journal = nullptr;
    std::string name;

    void Execute(Ref<BaseEvent> event) override {
        journal->Add(name);
        event->StepFinished(next);
        journal->Add(name + " after");
    }
};

/// Says in the play trace what it found, and finishes.
class ProbeTraceNoteStep : public BaseEventStep {
    QARN_DECLARE(ProbeTraceNoteStep);

public:
    void Execute(Ref<BaseEvent> event) override {
        event->Trace("found nothing to do");
        event->StepFinished(next);
    }
};

/// Words its note in the play trace with a roll, as a step that tests again to name a reason does, keeping the draw
/// or forgetting to.
class ProbeRetestNoteStep : public BaseEventStep {
    QARN_DECLARE(ProbeRetestNoteStep);

public:
    bool keeps = false;

    void Execute(Ref<BaseEvent> event) override {
        if (PlayTrace::Events()) {
            std::optional<EngineWrapper::KeptDraws> kept;
            if (keeps) {
                kept.emplace();
            }
            const std::string why = "rolled " + ToString(EngineWrapper::Range(0, 10));
            event->Trace(why);
        }
        event->StepFinished(next);
    }
};

QARN_CLASS(ProbeNoteStep, InstantStep) {}

QARN_CLASS(ProbeRetestNoteStep, BaseEventStep) {}

QARN_CLASS(ProbeTraceNoteStep, BaseEventStep) {}

QARN_CLASS(ProbeNoteCheckStep, ConditionStep) {}

QARN_CLASS(ProbeNoteAroundStep, BaseEventStep) {}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// Throws whenever it hears of an end. With `restarted`, it first starts that event again at the first end, with
/// `check` holding.
class ProbeFailingStarter : public Managed, public virtual IEventStarter {
    QARN_DECLARE(ProbeFailingStarter);

public:
    int ended = 0;
    Ref<GameEvent> restarted;
    Ref<ProbeNoteCheckStep> check;

    void EventEnded() override {
        if (++ended == 1 && restarted) {
            check->holds = true;
            restarted->StartEvent(this, nullptr);
        }
        throw Error("The starter failed at end " + ToString(ended));
    }
};

QARN_CLASS(ProbeFailingStarter, Managed) {
    QARN_HOLDS(restarted, check);
}

class EventInterpreterTest : public EventTest {
protected:
    List<std::string> journal;

    /// Steps that write in the journal: "i" an instant step, "c" a check that holds, "x" one that does not, and "a" a
    /// step that writes again after those that follow it. Each goes on at the next step; a check that fails ends.
    List<StepRef> Noting(const std::string& kinds, const std::string& prefix = "") {
        List<StepRef> steps;
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const int next = static_cast<int>(i) + 1;
            const std::string name = prefix + ToString(static_cast<int>(i));
            if (kinds[i] == 'i') {
                auto note = Next<ProbeNoteStep>(next);
                note->journal = &journal;
                note->name = name;
                steps.Add(note);
            } else if (kinds[i] == 'a') {
                auto note = Next<ProbeNoteAroundStep>(next);
                note->journal = &journal;
                note->name = name;
                steps.Add(note);
            } else {
                auto check = Next<ProbeNoteCheckStep>(next);
                check->journal = &journal;
                check->name = name;
                check->holds = kinds[i] == 'c';
                steps.Add(check);
            }
        }
        return steps;
    }

    /// The journal's entries less those written after a chain.
    int StepsRun() const {
        return journal.Count() - static_cast<int>(std::count_if(journal.begin(), journal.end(), [](std::string entry) {
                   return entry.ends_with(" after");
               }));
    }

    /// Global events 0 to `levels`, each of which calls the next twice; the last adds one to the count, handing its
    /// exit back to the run where `last`.
    static List<Ref<GlobalEvent>> FanningOut(int levels, bool last = false) {
        List<Ref<GlobalEvent>> entries;
        for (int level = 0; level <= levels; ++level) {
            List<StepRef> steps;
            if (level == levels) {
                auto add = Next<ProbeAddStep>(-1);
                add->last = last;
                steps.Add(add);
            } else {
                for (const int next : {1, -1}) {
                    auto call = Next<CallGlobalEventStep>(next);
                    call->id = level + 1;
                    steps.Add(call);
                }
            }
            auto asset = AssetOf(Graph(steps));
            asset->SetName("level " + ToString(level));
            asset->GetData()->SetOrigin("events/level" + ToString(level) + ".xml");
            auto entry = Make<GlobalEvent>();
            entry->eventAsset->Set(asset);
            entries.Add(entry);
        }
        Qarn::GlobalEvents()->data = entries;
        return entries;
    }

    /// The steps, with the last going back to the first.
    List<StepRef> Looping(const std::string& kinds) {
        auto steps = Noting(kinds);
        steps.Last()->next = 0;
        return steps;
    }
};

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

TEST_F(EventInterpreterTest, StepsThatFinishAsTheirLastActKeepTheBudgetOfAnyChain) {
    struct Case {
        const char* kinds;
        int maxSteps, afterStart, afterTick;
    };
    Start();
    for (auto [kinds, maxSteps, afterStart, afterTick] :
         {Case{"ic", 100, 102, 204}, Case{"ic", 0, 2, 4}, Case{"ic", -1, 1, 2}, Case{"iiaci", 100, 102, 204},
          Case{"aicii", 3, 5, 10}, Case{"c", 7, 9, 18}}) {
        Qarn::GameControls()->interaction->maxSteps = maxSteps;
        journal.Clear();
        auto event = Graph(Looping(kinds));
        event->StartEvent(nullptr, nullptr);
        EXPECT_EQ(StepsRun(), afterStart) << kinds << " " << maxSteps;
        event->Tick(0.1F);
        EXPECT_EQ(StepsRun(), afterTick) << kinds << " " << maxSteps;
        EXPECT_TRUE(event->Executing());
    }
}

TEST_F(EventInterpreterTest, TheStepsAfterOneRunInsideItsFinishingCall) {
    struct Case {
        const char* kinds;
        List<std::string> order;
    };
    Start();
    for (const auto& [kinds, order] :
         {Case{"aici", {"0", "1", "2", "3", "0 after"}}, Case{"iaic", {"0", "1", "2", "3", "1 after"}},
          Case{"iaxi", {"0", "1", "2", "1 after"}}, Case{"aia", {"0", "1", "2", "2 after", "0 after"}}}) {
        journal.Clear();
        auto starter = Make<ProbeStarter>();
        auto event = Graph(Noting(kinds));
        event->StartEvent(starter, nullptr);
        EXPECT_EQ(journal, order) << kinds;
        EXPECT_FALSE(event->Executing()) << kinds;
        EXPECT_EQ(starter->ended, 1) << kinds;
    }
}

TEST_F(EventInterpreterTest, AnEventThatGoesRoundWithoutWaitingIsSaidOnceAndGoesOnAsBefore) {
    struct Case {
        const char* kinds;
        int first;
        std::string step;
    };
    Start();
    // Instant steps alone never end; a check or a step of its own way on may.
    for (const auto& [kinds, first, step] :
         {Case{"i", 0, "Probe Note"}, Case{"iii", 0, "Probe Note"}, Case{"ic", -1, ""}, Case{"ia", -1, ""}}) {
        journal.Clear();
        auto steps = Looping(kinds);
        auto asset = AssetOf(Graph(steps));
        asset->SetName("spin");
        asset->GetData()->SetOrigin("events/spin.xml");
        auto event = BuildEvent<GameEvent>(asset);
        // The steps as they were, which write in the journal.
        event->step = steps;
        event->StartEvent(nullptr, nullptr);
        for (int frame = 0; frame < 3; ++frame) {
            event->Tick(0.1F);
        }
        const auto warnings = TestLog::TakeWarnings();
        if (first < 0) {
            EXPECT_TRUE(warnings.IsEmpty()) << kinds;
        } else {
            EXPECT_EQ(warnings,
                      List<std::string>{"The event \"spin\" (events/spin.xml) goes round from step " + ToString(first) +
                                        " (" + step + ") back to it without waiting, and never ends."})
                << kinds;
        }
        EXPECT_TRUE(event->Executing()) << kinds;
        EXPECT_GT(journal.Count(), 300) << kinds;
    }
}

TEST_F(EventInterpreterTest, TheBudgetFollowsItsSettingFromOneFrameToTheNext) {
    Start();
    auto event = Graph(Looping("ic"));
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(journal.Count(), 102);
    for (auto [maxSteps, added] : {std::pair{10, 12}, std::pair{0, 2}, std::pair{100, 102}}) {
        Qarn::GameControls()->interaction->maxSteps = maxSteps;
        const int before = journal.Count();
        event->Tick(0.1F);
        EXPECT_EQ(journal.Count() - before, added) << maxSteps;
    }
}

TEST_F(EventInterpreterTest, AFailureAfterAChainEndsTheEventAndNamesTheFailedStep) {
    Start();
    auto steps = Noting("ic");
    steps.Add(Next<ProbeFailStep>(3));
    steps.AddRange(Noting("i", "late "));
    auto starter = Make<ProbeStarter>();
    auto event = Graph(steps);
    event->StartEvent(starter, nullptr);
    EXPECT_EQ(journal, (List<std::string>{"0", "1"}));
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(starter->ended, 1);
    const auto errors = TestLog::TakeErrors();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_NE(errors[0].find("ProbeFailStep failed"), std::string::npos) << errors[0];
}

TEST_F(EventInterpreterTest, AnEndThatFailsIsBlamedOnTheStepsThatLedThereTheLatestFirst) {
    Start();
    // The end of a chain that fails to tell its starter counts as a failure of the last step.
    auto starter = Make<ProbeFailingStarter>();
    auto event = Graph(Noting("iix"));
    event->StartEvent(starter, nullptr);
    auto errors = TestLog::TakeErrors();
    ASSERT_EQ(errors.Count(), 1);
    EXPECT_NE(errors[0].find("ProbeNoteCheckStep failed, and its event ends: The starter failed at end 1"),
              std::string::npos)
        << errors[0];
    EXPECT_FALSE(event->Executing());

    // A starter that starts the event again and fails: the check's handling of the failure ends that run, which fails
    // once more, and the step before the check is blamed for that.
    journal.Clear();
    auto steps = Noting("iix");
    steps.Add(Next<ProbePollStep>(-1));
    auto again = Graph(steps);
    auto restarting = Make<ProbeFailingStarter>();
    restarting->restarted = again;
    restarting->check = As<ProbeNoteCheckStep>(steps[2]);
    again->StartEvent(restarting, nullptr);
    EXPECT_EQ(journal, (List<std::string>{"0", "1", "2", "0", "1", "2"}));
    errors = TestLog::TakeErrors();
    ASSERT_EQ(errors.Count(), 2);
    EXPECT_NE(errors[0].find("ProbeNoteCheckStep failed, and its event ends: The starter failed at end 1"),
              std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("ProbeNoteStep failed, and its event ends: The starter failed at end 2"),
              std::string::npos)
        << errors[1];
    EXPECT_FALSE(again->Executing());
    EXPECT_EQ(restarting->ended, 2);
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

// Each step as it runs, and the step it goes on to, whether at once, after a wait or past one that is off.
TEST_F(EventInterpreterTest, TheTraceShowsEachStepThatRunsAndWhereItGoesOn) {
    Start();
    const auto graph = [] {
        auto wait = Next<WaitStep>(2);
        wait->time = Make<EventFloat>(0.0F);
        auto off = Next<ProbeCountStep>(1);
        off->active = false;
        return Graph({wait, Next<ProbeCountStep>(5), off});
    };
    const auto run = [](Ref<GameEvent> event) {
        event->StartEvent(nullptr, nullptr);
        event->Tick(0.1F);
        EXPECT_FALSE(event->Executing());
    };
    run(graph());
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{}) << "the trace is off unless asked";

    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    const auto event = graph();
    run(event);
    PlayTrace::Set(false, false);
    const std::string of = "trace event " + event->Describe() + ": ";
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{
                  of + "step 0 (WaitStep) runs",
                  of + "step 0 goes on to step 2",
                  of + "step 2 (ProbeCountStep) is passed over, since it is off",
                  of + "step 2 goes on to step 1",
                  of + "step 1 (ProbeCountStep) runs",
                  of + "step 1 goes on to step 5",
                  of + "step 5 is past the event's 3 steps (they count from 0), so the event ends",
              }));
}

TEST_F(EventInterpreterTest, AStepsOwnNoteInTheTraceNamesTheStepAndComesOnlyWhenTheTraceIsOn) {
    Start();
    for (bool traced : {false, true}) {
        PlayTrace::Set(traced, false);
        const auto event = Graph({Next<ProbeTraceNoteStep>(-1)});
        event->StartEvent(nullptr, nullptr);
        PlayTrace::Set(false, false);
        EXPECT_FALSE(event->Executing());
        const std::string of = "trace event " + event->Describe() + ": ";
        const List<std::string> lines{of + "step 0 (ProbeTraceNoteStep) runs",
                                      of + "step 0 (ProbeTraceNoteStep) found nothing to do",
                                      of + "step 0 goes on to step -1", of + "the event ends"};
        EXPECT_EQ(TestLog::TakeInfos(), traced ? lines : List<std::string>{});
    }
}

/// A debug build sees a step's note worded with draws that are not kept before the event writes it, as it sees any
/// other line's.
TEST_F(EventInterpreterTest, AStepsNoteWordedWithDrawsNotKeptIsAnErrorInADebugBuild) {
#ifdef NDEBUG
    GTEST_SKIP() << "only a debug build checks the trace's draws";
#endif
    Start();
    for (bool keeps : {false, true}) {
        auto retest = Next<ProbeRetestNoteStep>(-1);
        retest->keeps = keeps;
        const auto event = Graph({retest});
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        event->StartEvent(nullptr, nullptr);
        PlayTrace::Set(false, false);
        EXPECT_EQ(TestLog::TakeError("must hold an EngineWrapper::KeptDraws"), !keeps) << keeps;
        EXPECT_EQ(TestLog::TakeInfos().Count(), 4) << keeps;
    }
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

// Each step passed over was looked for among those passed over before it.
TEST_F(EventInterpreterTest, AStoppedEventPassesOverManyStepsInTimeInProportionToThem) {
    Start();
    Ref<GameEvent> event;
    Ref<ProbeCountStep> kept;
    int ticks = 0;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            auto wait = Next<WaitStep>(1);
            wait->time = Make<EventFloat>(100.0F);
            List<StepRef> steps{wait};
            for (int i = 1; i <= size; ++i) {
                steps.Add(Next<ProbeCountStep>(i + 1));
            }
            kept = Next<ProbeCountStep>(-1);
            kept->onStop = true;
            steps.Add(kept);
            event = Graph(steps);
            event->StartEvent(nullptr, nullptr);
        },
        [&] {
            event->StopEvent(/*clearStarter=*/false);
            for (ticks = 0; event->Executing() && ticks < 100000; ++ticks) {
                event->Tick(0.01F);
            }
        });
    EXPECT_LT(growth, 24) << "8 times the steps";
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(kept->runs, 1);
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

// A call whose event ends before the call returns goes on in the caller's own run of steps, as a step that finishes
// as its last act does: a loop of such calls went one level down the stack for each, up to the caller's budget, and
// at a budget of 10,000 overflowed it. The steps run as often, within the frame and after the next tick, at any budget.
TEST_F(EventInterpreterTest, ALoopOfCallsToEventsThatEndAtOnceRunsInTheCallersBudgetWithoutNesting) {
    struct Case {
        const char* loop;
        int maxSteps, afterStart, afterTick;
    };
    Start();
    auto add = Next<ProbeAddStep>(-1);
    add->last = true;
    auto endsAtOnce = AssetOf(Graph({add}));
    auto endsInItsStep = AssetOf(Graph({Next<ProbeAddStep>(-1)}));
    auto empty = AssetOf(Graph({}));
    // "e": a call of an event of one step that ends; "n": a call of an event of no steps; "0": a call of none; "a":
    // the caller's own step that adds one. The count is what the loop adds, whoever adds it. "t": a call of an event
    // whose step may do more once the steps after it have run, so that each next call runs inside the end before it,
    // three runs a call: they stop at the depth `eventRunDepth` with a warning, and go on at the next tick.
    for (auto [loop, maxSteps, afterStart, afterTick] :
         {Case{"e", 100, 102, 204}, Case{"e", 0, 2, 4}, Case{"e", 20'000, 20'002, 40'004}, Case{"an", 100, 51, 102},
          Case{"an", 20'000, 10'001, 20'002}, Case{"a0", 100, 51, 102}, Case{"a0", 20'000, 10'001, 20'002},
          Case{"ae", 20'000, 20'002, 40'004}, Case{"t", 10'000, 667, 1'333}}) {
        Qarn::GameControls()->interaction->maxSteps = maxSteps;
        Qarn::Game()->Variables()->Set("count", 0.0f);
        List<StepRef> steps;
        for (const char kind : std::string(loop)) {
            const int next = (steps.Count() + 1) % static_cast<int>(std::string(loop).size());
            if (kind == 'a') {
                auto own = Next<ProbeAddStep>(next);
                own->last = true;
                steps.Add(own);
                continue;
            }
            auto call = Next<ProbeCallStep>(next);
            call->asset = kind == 'e' ? endsAtOnce : kind == 't' ? endsInItsStep : kind == 'n' ? empty : nullptr;
            steps.Add(call);
        }
        auto caller = Graph(steps);
        caller->StartEvent(nullptr, nullptr);
        EXPECT_EQ(Global("count"), afterStart) << loop << " " << maxSteps;
        caller->Tick(0.1F);
        EXPECT_EQ(Global("count"), afterTick) << loop << " " << maxSteps;
        EXPECT_TRUE(caller->Executing());
        EXPECT_EQ(TestLog::TakeWarnings().Count(), std::string(loop) == "t" ? 1 : 0) << loop;
    }
}

// Events call one another as deep as the setting `eventCallDepth`, held within the stack; the call past it is skipped
// with a warning that names the limit, and the caller goes on.
TEST_F(EventInterpreterTest, AnEventThatCallsItselfStopsAtTheDepthLimitWithAWarningAndGoesOn) {
    Start();
    // Each level adds one to a global variable and calls global event 0, which is this same event.
    auto callSelf = Next<CallGlobalEventStep>(2);
    callSelf->id = 0;
    auto self = AssetOf(Graph({Next<ProbeAddStep>(1), callSelf, Next<ProbeCountStep>(-1)}));
    self->SetName("round");
    self->GetData()->SetOrigin("events/round.xml");
    auto entry = Make<GlobalEvent>();
    entry->eventAsset->Set(self);
    Qarn::GlobalEvents()->data = {entry};

    EXPECT_EQ(Engine::Limits().eventCallDepth, 32);
    ForEachSetting(
        &Engine::InputLimits::eventCallDepth, {3, 32, Engine::kMostEventCallDepth, Engine::kMostEventCallDepth * 1000},
        [&](int setting) {
            const int depth = std::min(setting, Engine::kMostEventCallDepth);
            Qarn::Game()->Variables()->Set("count", 0.0f);
            auto starter = Make<ProbeStarter>();
            auto event = BuildEvent<GameEvent>(self);
            event->StartEvent(starter, nullptr);
            EXPECT_EQ(
                TestLog::TakeWarnings(),
                List<std::string>{"The event \"round\" (events/round.xml) calls events more than " + ToString(depth) +
                                  " deep (eventCallDepth), which call each other; its call of \"round\" is "
                                  "skipped."});
            EXPECT_EQ(Global("count"), depth + 1) << "the first event and the levels below it";
            EXPECT_FALSE(event->Executing());
            EXPECT_EQ(starter->ended, 1);
        });
}

// An event that calls itself in two places went down both at each level: 2^32 runs within one frame at the default.
// Once a call is skipped for the depth, every call after it under the same outermost event is skipped too, without
// another warning, so that it runs once a level, as an event that calls itself once does.
TEST_F(EventInterpreterTest, AnEventThatCallsItselfTwiceRunsOnceALevelWithOneWarning) {
    Start();
    auto first = Next<CallGlobalEventStep>(2);
    first->id = 0;
    auto second = Next<CallGlobalEventStep>(3);
    second->id = 0;
    auto self = AssetOf(Graph({Next<ProbeAddStep>(1), first, second, Next<ProbeCountStep>(-1)}));
    self->SetName("twice");
    self->GetData()->SetOrigin("events/twice.xml");
    auto entry = Make<GlobalEvent>();
    entry->eventAsset->Set(self);
    Qarn::GlobalEvents()->data = {entry};

    ForEachSetting(&Engine::InputLimits::eventCallDepth, {12, 32}, [&](int setting) {
        // Started twice: what the first outermost run skipped does not carry over to the next.
        for (int start = 0; start < 2; ++start) {
            Qarn::Game()->Variables()->Set("count", 0.0f);
            auto starter = Make<ProbeStarter>();
            auto event = BuildEvent<GameEvent>(self);
            event->StartEvent(starter, nullptr);
            EXPECT_EQ(TestLog::TakeWarnings().Count(), 1);
            EXPECT_EQ(Global("count"), setting + 1) << "the first event and one at each level below it";
            EXPECT_FALSE(event->Executing());
            EXPECT_EQ(starter->ended, 1);
        }
    });
}

// Events that each call the next twice, all distinct and none too deep, make twice the calls at each level: 2^31 runs
// within one frame from 32 small files. The calls that one outermost event and those under it make in a frame are
// bounded by the setting `eventCallsPerFrame`; the call past it waits for the next frame, said once, and every run
// still happens, in the same order.
TEST_F(EventInterpreterTest, CallsThatFanOutWaitPastTheFramesBoundAndAllRunInTheEnd) {
    Start();
    constexpr int kLevels = 5;
    constexpr int kCalls = (2 << kLevels) - 2;
    const auto entries = FanningOut(kLevels);
    EXPECT_EQ(Engine::Limits().eventCallsPerFrame, 100'000);
    ForEachSetting(&Engine::InputLimits::eventCallsPerFrame, {10, 61, kCalls, 100'000}, [&](int setting) {
        Qarn::Game()->Variables()->Set("count", 0.0f);
        auto starter = Make<ProbeStarter>();
        auto event = BuildEvent<GameEvent>(entries[0]->eventAsset->Get());
        event->StartEvent(starter, nullptr);
        int frames = 1;
        while (event->Executing() && frames < 100) {
            Engine::Time::Advance(0.1F);
            event->Tick(0.1F);
            ++frames;
        }
        EXPECT_EQ(Global("count"), 1 << kLevels) << setting;
        EXPECT_EQ(starter->ended, 1) << setting;
        EXPECT_EQ(frames, (kCalls + setting - 1) / setting) << setting;
        // The calls go depth first: the eleventh is level 3's, called a second time by level 2; the sixty-second, the
        // last, is level 4's.
        const int waiting = setting == 10 ? 3 : 4;
        const List<std::string> told{"The event \"level " + ToString(waiting) + "\" (events/level" + ToString(waiting) +
                                     ".xml) waits for the next frame to call \"level " + ToString(waiting + 1) +
                                     "\": the events under \"level 0\" (events/level0.xml) have called events " +
                                     ToString(setting) + " times in this frame (eventCallsPerFrame)."};
        EXPECT_EQ(TestLog::TakeWarnings(), setting < kCalls ? told : List<std::string>{}) << setting;
    });
}

// A call that waits for the next frame starts its event there with what its step gave it: the step neither runs again
// nor goes on to itself in the play trace.
TEST_F(EventInterpreterTest, ACallThatWaitsForTheNextFrameStartsItsEventThereWithoutRunningItsStepAgain) {
    Start();
    const auto entries = FanningOut(1);
    ForEachSetting(&Engine::InputLimits::eventCallsPerFrame, {1}, [&](int) {
        Qarn::Game()->Variables()->Set("count", 0.0f);
        auto event = BuildEvent<GameEvent>(entries[0]->eventAsset->Get());
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        event->StartEvent(nullptr, nullptr);
        EXPECT_EQ(Global("count"), 1);
        Engine::Time::Advance(0.1F);
        event->Tick(0.1F);
        PlayTrace::Set(false, false);
        EXPECT_EQ(Global("count"), 2);
        EXPECT_FALSE(event->Executing());
        EXPECT_EQ(TestLog::TakeWarnings().Count(), 1);
        const std::string of = "trace event " + event->Describe() + ": ";
        List<std::string> callers;
        for (const auto& line : TestLog::TakeInfos()) {
            if (line.starts_with(of)) {
                callers.Add(line);
            }
        }
        EXPECT_EQ(callers, (List<std::string>{
                               of + "step 0 (CallGlobalEventStep) runs",
                               of + "step 0 goes on to step 1",
                               of + "step 1 (CallGlobalEventStep) runs",
                               of + "step 1 goes on to step -1",
                               of + "the event ends",
                           }));
    });
}

// Thirty-two levels would make 2^32 calls in one frame. Where each end is the last act of its event, none runs inside
// another and the first frame makes the 100,000 calls of the default `eventCallsPerFrame`; where the leaf's step may
// do more after the end, each next call runs inside the end before it, and the runs stop at the depth of the
// default `eventRunDepth`, which holds them within the stack. Either way the events go on at the next frame.
TEST_F(EventInterpreterTest, ThirtyTwoLevelsOfEventsCallingTwiceStopAtTheFramesBounds) {
    struct Case {
        bool last;
        int afterStart;
        const char* told;
    };
    Start();
    for (auto [last, afterStart, told] :
         {Case{true, 49'988,
               "The event \"level 30\" (events/level30.xml) waits for the next frame to call \"level 31\": the events "
               "under \"level 0\" (events/level0.xml) have called events 100000 times in this frame "
               "(eventCallsPerFrame)."},
          Case{false, 396,
               "The event \"level 28\" (events/level28.xml) runs steps more than 2000 deep (eventRunDepth), each "
               "within the finish of a step or the end of a called event before it; its step 1 runs at the next "
               "frame."}}) {
        const auto entries = FanningOut(31, last);
        Qarn::Game()->Variables()->Set("count", 0.0f);
        auto event = BuildEvent<GameEvent>(entries[0]->eventAsset->Get());
        event->StartEvent(nullptr, nullptr);
        EXPECT_EQ(Global("count"), afterStart) << told;
        EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{told});
        Engine::Time::Advance(0.1F);
        event->Tick(0.1F);
        EXPECT_GT(Global("count"), afterStart) << told;
        EXPECT_TRUE(event->Executing()) << told;
        event->StopEvent(/*clearStarter=*/true);
    }
}

}  // namespace
}  // namespace QarnFramework
