/*
 * Runs events that block the player and wait through event interactions, and checks when a start
 * is taken or refused, when the block is lifted and what the trace says. The fixture brings the
 * framework up with a running game. A test then makes an interaction from an asset, sets its
 * options, steps a frame so that the interaction finds its event, and starts it. From there the
 * time passed by the step calls carries the event through its wait. Control blocks are state
 * shared through the framework, so the teardown checks that none is left.
 */
#include "framework/game/interactions/event_interaction.h"

#include "engine/scene/engine_object.h"
#include "engine/scene/world_object.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/no_blocks.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/object_variables.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// An event that blocks the player while it waits for `seconds`.
Ref<QarnGameEvent> WaitingEvent(float seconds) {
    auto event = Make<GameEvent>();
    event->blockPlayer = true;
    auto wait = Make<Events::Steps::WaitStep>();
    wait->time = Make<EventFloat>(seconds);
    event->step = {wait};
    event->startIndex = 0;
    auto asset = Make<QarnGameEvent>();
    // The asset is given the event as data, not the object built above, so a setting made here
    // counts only if GetData writes it.
    asset->SetData(event->GetData()->GetDataFile("event"));
    return asset;
}

class EventInteractionTest : public FrameworkTest {
protected:
    // A block that a test raises by hand must be lowered again before this runs, or the test fails
    // here.
    void TearDown() override { ExpectNoControlBlocks(); }

    void SetUp() override {
        Start();
        Qarn::Game()->SetRunning(true);
    }

    static Ref<EventInteraction> Interaction(Ref<QarnGameEvent> asset) {
        auto interaction = NewObject("Interaction")->AddComponent<EventInteraction>();
        interaction->eventAsset = asset;
        // With None nothing but the test's own call starts the event; a test of another way to
        // start overrides this before the first frame.
        interaction->startType = EventStartType::None;
        return interaction;
    }

    static bool PlayerBlocked() { return Qarn::Control()->Blocked(); }
};

TEST_F(EventInteractionTest, AnEventStoppedWhenItsInteractionIsDestroyedStillEndsAndLiftsItsBlocks) {
    auto interaction = Interaction(WaitingEvent(1));
    interaction->stopOnDestroy = true;
    Step();
    ASSERT_TRUE(interaction->EventFound());
    interaction->StartEvent({});
    Step();
    EXPECT_TRUE(PlayerBlocked()) << "the event runs";
    // Held in a reference of its own, since the interaction is gone by the time the event is asked
    // whether it still executes.
    auto event = interaction->Event();
    Engine::Destroy(interaction->Object());
    StepSeconds(1.5f);
    EXPECT_FALSE(event->Executing());
    EXPECT_FALSE(PlayerBlocked()) << "the stopped event lifted its block";
}

TEST_F(EventInteractionTest, AnEventGoesOnToItsEndWhenItsInteractionIsDestroyed) {
    auto interaction = Interaction(WaitingEvent(0.5f));
    Step();
    interaction->StartEvent({});
    Step();
    auto event = interaction->Event();
    Engine::Destroy(interaction->Object());
    // One frame and 0.2 s lie within the wait of 0.5 s; the next 0.5 s bring the total past 0.7 s,
    // beyond its end.
    StepSeconds(0.2f);
    EXPECT_TRUE(PlayerBlocked()) << "it still waits";
    StepSeconds(0.5f);
    EXPECT_FALSE(event->Executing());
    EXPECT_FALSE(PlayerBlocked());
}

TEST_F(EventInteractionTest, AnEventRunsToItsEndAndTheInteractionCanStartAgain) {
    auto interaction = Interaction(WaitingEvent(0.5f));
    interaction->timeAfter = 0.25f;
    Step();
    interaction->StartEvent({});
    // The second start must add no run: another 0.5 s of waiting would keep the interaction
    // started beyond the last check at 0.9 s.
    interaction->StartEvent({});
    EXPECT_TRUE(interaction->EventStarted());
    // At 0.6 s the event's 0.5 s are over and its block is lifted, but timeAfter holds the
    // interaction until 0.75 s. The check at 0.9 s is past both.
    StepSeconds(0.6f);
    EXPECT_FALSE(PlayerBlocked());
    EXPECT_TRUE(interaction->EventStarted()) << "it waits after the event";
    StepSeconds(0.3f);
    EXPECT_FALSE(interaction->EventStarted());
}

TEST_F(EventInteractionTest, AnObjectKeptForASceneChangeThatNeverCameGoesBackToItsScene) {
    // As when the event starts a battle: the object is kept in case the battle changes the scene.
    auto parent = NewObject("Village");
    auto interaction = Interaction(WaitingEvent(0.5f));
    interaction->GetTransform()->SetParent(parent->GetTransform());
    Step();
    interaction->StartEvent({});
    Step();
    interaction->DontDestroy();
    // Asked twice on purpose: the second call must not replace the remembered parent, as the
    // object has to return below the village.
    interaction->DontDestroy();
    EXPECT_TRUE(interaction->Object()->IsKeptAcrossLoads());
    // No scene change comes in this second, so the object goes back once the event, which waits
    // 0.5 s, has ended.
    StepSeconds(1);
    ASSERT_FALSE(interaction->EventStarted());
    EXPECT_FALSE(interaction->Object()->IsKeptAcrossLoads()) << "it would follow the player into the next scene";
    EXPECT_EQ(interaction->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_TRUE(interaction->Object()) << "it was not destroyed";
}

// A start asked for while the event runs, as a trigger stay asks in every frame, is told once in each run.
TEST_F(EventInteractionTest, TheTraceSaysOnceInEachRunThatItsEventRunsAlready) {
    auto interaction = Interaction(WaitingEvent(0.5f));
    interaction->startType = EventStartType::UI;
    // The event blocks the player itself, so with this off the repeated starts could be refused
    // for the blocked controls instead of for the running event.
    interaction->inBlockedControl = true;
    Step();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    for (int run = 0; run < 2; ++run) {
        interaction->UIStart({});
        Step();
        // With three refused starts in each of two runs there are six refusals, but just two lines
        // are expected: the memory of what was told lasts for one run.
        for (int again = 0; again < 3; ++again) {
            interaction->UIStart({});
            Step();
        }
        StepSeconds(1);
        ASSERT_FALSE(interaction->EventStarted());
    }
    PlayTrace::Set(false, false);
    List<std::string> refusals = TestLog::TakeInfosStartingWith("trace interaction");
    const std::string refusal = "trace interaction \"Interaction\" (EventInteraction) of the event " +
                                interaction->Event()->Describe() + ": does not start, since its event runs already";
    EXPECT_EQ(refusals, (List<std::string>{refusal, refusal}));
}

// A blocking event that an event interaction is asked to start while the controls are blocked names what holds them.
TEST_F(EventInteractionTest, TheTraceNamesWhatHoldsTheControlsThatKeepABlockingEventFromStarting) {
    auto interaction = Interaction(WaitingEvent(0.5f));
    Step();
    ASSERT_TRUE(interaction->EventFound());
    // Set on the event the interaction has found, which is why the lookup is asserted first. The
    // helper sets blockPlayer, which is a different setting.
    interaction->Event()->blockingEvent = true;
    // The argument is a change and not a state: 1 raises the block and the -1 below takes it back,
    // as the teardown requires.
    Qarn::Control()->SetShopBlock(1);
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    interaction->StartEvent({});
    Step();
    PlayTrace::Set(false, false);
    Qarn::Control()->SetShopBlock(-1);
    EXPECT_FALSE(interaction->EventStarted());
    List<std::string> refusals = TestLog::TakeInfosStartingWith("trace interaction");
    EXPECT_EQ(refusals, List<std::string>{"trace interaction \"Interaction\" (EventInteraction) of the event " +
                                          interaction->Event()->Describe() +
                                          ": does not start, since the controls are blocked (a shop is open), its "
                                          "event is a blockingEvent and inBlockedControl is off"});
}

TEST_F(EventInteractionTest, WithoutAnAssetThereIsNoEventToStart) {
    auto interaction = Interaction({});
    Step();
    EXPECT_FALSE(interaction->EventFound());
    // Starting without an event is allowed and leaves the interaction not started.
    interaction->StartEvent({});
    EXPECT_FALSE(interaction->EventStarted());
}

TEST_F(EventInteractionTest, AnAutomaticStartPollsItsConditionsUntilTheyHold) {
    for (float timeAfter : {0.0f, 0.5f}) {
        auto interaction = Interaction(WaitingEvent(0.1f));
        interaction->startType = EventStartType::Autostart;
        interaction->repeatExecution = true;
        interaction->autoDestroy = false;
        interaction->timeAfter = timeAfter;
        // Its conditions fail while the object has no variables of its own.
        interaction->checkObjectVariables = true;
        Step(3);
        EXPECT_FALSE(interaction->EventStarted()) << timeAfter;
        interaction->Object()->AddComponent<ObjectVariablesComponent>();
        // The component makes the conditions hold, yet the start waits for the next poll, and
        // timeAfter sets how far off that is. With 0 the start falls between 0.05 s and 0.15 s
        // after the component is added, with 0.5 between 0.3 s and 0.6 s.
        StepSeconds(timeAfter > 0 ? 0.3f : 0.05f);
        EXPECT_FALSE(interaction->EventStarted()) << "not before the next poll " << timeAfter;
        StepSeconds(timeAfter > 0 ? 0.3f : 0.1f);
        EXPECT_TRUE(interaction->EventStarted()) << timeAfter;
        // Switched off during the run, so that no new run hides the end of this one. The event
        // takes 0.1 s and then timeAfter passes, which 0.2 s plus timeAfter covers.
        interaction->repeatExecution = false;
        StepSeconds(0.2f + timeAfter);
        EXPECT_FALSE(interaction->EventStarted()) << timeAfter;
        // Removed at once, so that this interaction does not run on into the pass with the other
        // timeAfter.
        Engine::DestroyNow(interaction->Object());
    }
}

}  // namespace
}  // namespace QarnFramework
