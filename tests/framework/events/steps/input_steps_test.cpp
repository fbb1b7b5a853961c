/*
 * Drives the input steps with scripted key presses and stepped time, then checks which exit an
 * event took, what the play trace logged or what state was left. The fixture sets up the keys
 * before it starts the game. RunCounting puts a probe at each exit, runs the graph and hands the
 * event to the ticker; StepSeconds and PlayInput then move the waiting event on, and the probes'
 * counts tell where it went.
 */
#include "framework/events/steps/input/input_steps.h"

#include "engine/scene/time.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/input_key.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/values/variables/variable_handler.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// Input key 1 is A, key 2 is B.
class InputStepsTest : public StepTest {
protected:
    void SetUp() override {
        auto keys = Make<InputKeysSettings>();
        // A key's id is its position in this list, so "None" takes id 0 and serves as the key that
        // nothing is bound to.
        keys->data = {Make<InputKey>("None"), Make<InputKey>("A", KeyCode::A, KeyCode::None, InputHandling::Down),
                      Make<InputKey>("B", KeyCode::B, KeyCode::None, InputHandling::Down)};
        SetData(SettingsKind::InputKeysSettings, keys);
        StartGame();
    }

    /// Runs the step with a counting step at each of its exits.
    List<Ref<ProbeCountStep>> RunCounting(StepRef step) {
        List<StepRef> graph{step};
        List<Ref<ProbeCountStep>> exits;
        // The step sits at index 0, so exit n leads to index n + 1: with two exits, exit 0 goes to
        // the probe at 1 and exit 1 to the probe at 2. The number of exits depends on the step's
        // settings, so these must be final before the call.
        for (int exit = 0; exit < step->GetNextCount(); ++exit) {
            exits.Add(Next<ProbeCountStep>(-1));
            step->SetNext(exit, exit + 1);
            graph.Add(exits.Last());
        }
        event = Run(graph);
        // The step may still be waiting when Run returns, so the ticker takes the event over to
        // carry it on as time passes.
        Qarn::GameEventTicker()->Adopt(event);
        return exits;
    }

    // The event of the latest RunCounting call; each call replaces it.
    Ref<GameEvent> event;
};

TEST_F(InputStepsTest, AWaitForAKeyLastsUntilItIsPressedOrItsTimeRunsOut) {
    auto endless = Make<WaitForInputStep>();
    endless->id = 1;
    EXPECT_EQ(endless->GetNextCount(), 1);
    auto exits = RunCounting(endless);
    StepSeconds(5);
    EXPECT_EQ(exits[0]->runs, 0);
    PlayInput("0 down A\n1 up A");
    EXPECT_EQ(exits[0]->runs, 1);

    auto timed = Make<WaitForInputStep>();
    timed->id = 1;
    // Turns the time limit on, which also adds the failure exit that the endless wait above lacks.
    timed->wait = true;
    timed->time = Make<EventFloat>(2.0F);
    exits = RunCounting(timed);
    ASSERT_EQ(exits.Count(), 2);
    StepSeconds(1.9F);
    EXPECT_EQ(exits[1]->runs, 0);
    // Brings the total to 2.1 seconds, just past the limit of 2; at 1.9 the event was still
    // waiting.
    StepSeconds(0.2F);
    EXPECT_EQ(exits[1]->runs, 1) << "the time-out takes the failure exit";
}

TEST_F(InputStepsTest, AForkOfKeysTakesTheFirstListedAndOnlyATimedOneHasAFailureExit) {
    auto fork = Make<WaitForInputForkStep>();
    fork->inputKey = {Make<InputKeyNextNode>(), Make<InputKeyNextNode>()};
    fork->inputKey[0]->inputKeyID = 2;
    fork->inputKey[1]->inputKeyID = 1;
    EXPECT_EQ(fork->GetNextCount(), 2);
    auto exits = RunCounting(fork);
    // Both keys go down together, so only their order in the fork can decide between them.
    PlayInput("0 down A\n0 down B\n1 up A\n1 up B");
    EXPECT_EQ(exits[0]->runs, 1) << "B is listed first";
    EXPECT_EQ(exits[1]->runs, 0);

    fork->wait = true;
    fork->time = Make<EventFloat>(1.0F);
    // The failure exit comes first here and moves the keys up by one: A, at position 1 in the
    // fork, goes from exit 1 to exit 2. The single wait differs, with its failure exit last.
    ASSERT_EQ(fork->GetNextCount(), 3);
    EXPECT_EQ(fork->GetNextName(0), "Failed");
    exits = RunCounting(fork);
    PlayInput("0 down A\n1 up A");
    EXPECT_EQ(exits[2]->runs, 1) << "exit 2 is the second key's";
}

TEST_F(InputStepsTest, TheTraceTellsOfAKeyWaitedForThatNothingGives) {
    const auto waitFor = [](int id, bool timed) {
        auto step = Make<WaitForInputStep>();
        step->id = id;
        step->wait = timed;
        step->time = timed ? Make<EventFloat>(1.0F) : Ref<EventFloat>();
        return StepRef(step);
    };
    const auto forkOf = [](List<int> ids) {
        auto fork = Make<WaitForInputForkStep>();
        // Emptied first so that the fork holds just the given ids, whatever a new one starts with.
        fork->inputKey.Clear();
        for (int id : ids) {
            fork->inputKey.Add(Make<InputKeyNextNode>());
            fork->inputKey.Last()->inputKeyID = id;
        }
        return StepRef(fork);
    };
    auto any = Make<WaitForInputStep>();
    any->any = true;
    const std::string none = "input key 0 \"None\"";
    const std::string unbound = "is of the type None";
    struct Case {
        const char* name;
        StepRef step;
        std::string told;  ///< After "step 0 (KIND) "; empty for none.
    };
    // The last case names branch 1 because branches are counted from 0 and the unbound key is
    // second in {2, 0}.
    const List<Case> cases = {
        {"a bound key", waitFor(1, false), ""},
        {"an unbound key", waitFor(0, false),
         "waits for " + none + ", which no key or button of the player's gives, since it " + unbound +
             ", so the event waits here for ever, unless a HUD's control or a step gives it input"},
        {"an unbound key with a time-out", waitFor(0, true),
         "waits for " + none + ", which no key or button of the player's gives, since it " + unbound +
             ", so it goes on at its Failed exit once its time runs out, unless a HUD's control or a step gives it "
             "input first"},
        {"any key", any, ""},
        {"a fork of bound keys", forkOf({2, 1}), ""},
        {"a fork with an unbound key", forkOf({2, 0}),
         "takes its branch 1 by no key or button of the player's, since its " + none + " " + unbound +
             " (only a HUD's control or a step can give it input)"},
    };
    for (const auto& [name, step, told] : cases) {
        // Throws away messages logged earlier, so that the notes gathered below belong to this
        // case alone.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        RunCounting(step);
        PlayTrace::Set(false, false);
        List<std::string> notes;
        for (const auto& line : TestLog::TakeInfos()) {
            if (line.find("waits for") != std::string::npos || line.find("takes its branch") != std::string::npos) {
                // Cuts off everything up to the first closing bracket and space, which leaves the
                // text in the form that told has.
                notes.Add(line.substr(line.find(") ") + 2));
            }
        }
        // Compares whole lists, so a note given twice fails just as a missing one does.
        EXPECT_EQ(notes, told.empty() ? List<std::string>{} : List<std::string>{told}) << name;
        // No key is pressed in these cases, so the event may still be waiting and would otherwise
        // stay active during the next one.
        event->StopEvent(/*clearStarter=*/false);
    }
}

TEST_F(InputStepsTest, TheReactionTimeIsKeptInRealSeconds) {
    auto wait = Make<WaitForInputStep>();
    wait->id = 1;
    wait->storeInputTime = true;
    wait->key = Make<EventString>("reaction");
    RunCounting(wait);
    // At half speed, one real second is half a second of game time, so a wait measured in game
    // time would store about 0.5 and fall outside the tolerance of 0.1.
    Engine::Time::SetScale(0.5F);
    StepSeconds(1);
    PlayInput("0 down A\n1 up A");
    EXPECT_NEAR(Qarn::Game()->Variables()->GetFloat("reaction"), 1, 0.1F);
}

TEST_F(InputStepsTest, BlocksOfControlMapsCountAndAxesAreClamped) {
    auto maps = Make<BlockControlMapsStep>();
    // Two unblocks with nothing blocked: if the count could fall to -2, the single block that
    // follows would only raise it to -1 and the maps would stay unblocked.
    Run({maps});
    Run({maps});
    maps->block = true;
    Run({maps});
    EXPECT_TRUE(Qarn::Control()->ControlMapsBlocked()) << "unblocking at nothing stays at nothing";
    maps->block = false;
    Run({maps});
    EXPECT_FALSE(Qarn::Control()->ControlMapsBlocked());

    auto axis = Make<SetInputKeyAxisStep>();
    axis->id = 1;
    // Lies above the axis range, so 2.5 has to be stored as 1.
    axis->value = Make<EventFloat>(2.5F);
    Run({axis});
    EXPECT_EQ(Qarn::InputKeys()->Get(1)->GetAxis(), 1);
}

}  // namespace
}  // namespace QarnFramework
