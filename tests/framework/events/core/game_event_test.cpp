/*
 * Runs events built from small step graphs and checks how they start, wait, stop, fail and end.
 * StartEvent carries out steps at once until one has to wait; later ticks go on from there, and
 * the end lifts the event's blocks and tells its starter. Further tests start events through the
 * ticker and through global events, and compare the play trace with the reason for each start that
 * is refused. Block counts, the global variable "count" and the list of global events belong to
 * the running game, so tests that loop over cases undo their changes or measure differences.
 */
#include "framework/events/core/game_event.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "framework/battle/systems/system_records.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/actors/event_actor.h"
#include "framework/events/core/base_steps.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/events/core/global_event.h"
#include "framework/events/core/move_event.h"
#include "framework/events/event_probes.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/values/requirements/game_state.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

/// The play trace's lines of global events among those logged.
List<std::string> OfGlobalEvents(const List<std::string>& lines) {
    List<std::string> of;
    for (const auto& line : lines) {
        // Other lines may be logged while the trace is on, so the prefix picks out those that a
        // test compares; their order is kept.
        if (line.starts_with("trace global event")) {
            of.Add(line);
        }
    }
    return of;
}

// Shares one long event and a frame loop between the tests that play an event with a starter.
// Start must have run before Errand, which writes to the game's global events.
class GameEventTest : public EventTest {
protected:
    /// Walks its actor, raises a block of its own, waits, counts in its local variables and calls global event 0 with
    /// them, which counts ten more. It raises every block that its settings offer, and lifts what steps left raised.
    Ref<GameEvent> Errand() {
        auto local = Make<EventVariableOrigin>();
        local->origin = VariableOrigin::Local;
        // The argument of Next is the index of the step that follows, counted from 0 in the list
        // given to Graph; -1 ends the event.
        auto addTen = Next<ProbeAddStep>(-1);
        addTen->origin = local;
        addTen->amount = 10;
        auto entry = Make<GlobalEvent>();
        entry->eventAsset->Set(AssetOf(Graph({addTen})));
        // The list is replaced, so this entry has index 0, the one that the call step uses without
        // naming an index.
        Qarn::GlobalEvents()->data = {entry};

        auto walk = Next<ProbeWalkStep>(1);
        walk->position = {3, 0, 0};
        auto wait = Next<WaitStep>(3);
        auto add = Next<ProbeAddStep>(4);
        add->origin = local;
        auto call = Next<CallGlobalEventStep>(-1);
        // The called event then counts in the variables of the caller. That is how its ten and the
        // errand's own one meet in a single "count" of 11.
        call->shareVariables = true;
        auto event = Graph({walk, Next<ProbeBlockStep>(2), wait, add, call});
        event->actor = {Make<EventActor>(ActorType::Object)};
        event->blockingEvent = event->blockMoveAI = event->blockControlMaps = true;
        // The step ProbeBlockStep raises a block that no later step lowers. clearBlocks makes the
        // end of the event lift it along with the blocks that the event raised for itself.
        event->blockPlayer = event->blockCamera = event->clearBlocks = true;
        return event;
    }

    /// Frames, with the event ticked as its starter would, until it ends or `until` holds.
    void Play(
        Ref<BaseEvent> event, std::function<bool()> until = [] { return false; }) {
        // The limit of 600 frames keeps an event that never ends from hanging the test; the
        // caller's check of Executing then fails instead. An event that has already ended, or an
        // `until` that already holds, gets no frame.
        for (int frame = 0; frame < 600 && event->Executing() && !until(); ++frame) {
            Step();
            event->Tick(Qarn::Game()->DeltaTime());
        }
    }
};

TEST_F(GameEventTest, AnErrandWalksWaitsCountsCallsAndLiftsEveryBlock) {
    Start();
    auto starter = Make<ProbeStarter>();
    starter->object = NewObject("hero");
    auto event = Errand();
    event->StartEvent(starter, nullptr);
    EXPECT_FALSE(AllBlocksLifted());
    Play(event);
    EXPECT_FALSE(event->Executing());
    EXPECT_NEAR(starter->object->GetTransform()->Position().x, 3, 0.2F);
    EXPECT_EQ(event->Variables()->GetFloat("count"), 11) << "the called event shares the local variables";
    EXPECT_EQ(starter->ended, 1);
    EXPECT_TRUE(AllBlocksLifted());
}

TEST_F(GameEventTest, AnErrandStoppedWhileItWaitsCountsNothingAndLiftsEveryBlock) {
    Start();
    auto starter = Make<ProbeStarter>();
    starter->object = NewObject("hero");
    auto event = Errand();
    event->StartEvent(starter, nullptr);
    auto hero = starter->object->GetTransform();
    // The walk goes to x = 3, so passing 2.7 puts the stop near its end, before the add step has
    // run.
    Play(event, [&] { return hero->Position().x > 2.7F; });
    Step();
    // With its starter kept, the event still relies on being ticked, so Play goes on after the
    // stop until the event has ended. The count of 0 shows that neither the add step nor the
    // global event ran, and the starter is told once, as after a normal end.
    event->StopEvent(/*clearStarter=*/false);
    Play(event);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(event->Variables()->GetFloat("count"), 0);
    EXPECT_EQ(starter->ended, 1);
    EXPECT_TRUE(AllBlocksLifted());
}

TEST_F(GameEventTest, AnEventStoppedWithoutItsStarterDuringAWaitStillEndsAndLiftsItsBlocks) {
    Start();
    auto starter = Make<ProbeStarter>();
    auto wait = Next<WaitStep>(1);
    // A hundred seconds is far longer than the three frames stepped below, so the event can end in
    // time only through the stop and not because the wait ran out.
    wait->time = Make<EventFloat>(100.0F);
    auto event = Graph({wait, Next<ProbeCountStep>(-1)});
    event->blockPlayer = true;
    event->StartEvent(starter, nullptr);
    EXPECT_TRUE(Qarn::Control()->Blocked());

    // As an interaction that is destroyed stops its event: nobody ticks it any more.
    event->StopEvent(/*clearStarter=*/true);
    Step(3);
    EXPECT_FALSE(event->Executing());
    EXPECT_TRUE(AllBlocksLifted());
    EXPECT_EQ(starter->ended, 0) << "a dropped starter is not told";
}

TEST_F(GameEventTest, TheEndLiftsTheBlocksThatStepsLeftOnlyWhenAsked) {
    Start();
    for (bool clearBlocks : {false, true}) {
        auto event = Graph({Next<ProbeBlockStep>(1), Next<ProbeBlockStep>(-1)});
        event->blockPlayer = true;
        event->clearBlocks = clearBlocks;
        event->StartEvent(nullptr, nullptr);
        // Both steps raise a block on the player and the event raises a third, which its end takes
        // back in either case. With clearBlocks off two are left and the player stays blocked;
        // with it on none are.
        EXPECT_EQ(Qarn::Control()->Blocked(), !clearBlocks) << clearBlocks;
        // Lowers by exactly what is left: -2 * 1 = -2 when clearBlocks is off, -2 * 0 = 0 when it
        // is on. The check below would fail if more than two had been left, and the next round
        // starts with no block.
        Qarn::Control()->SetBlockPlayer(-2 * !clearBlocks, false);
        EXPECT_FALSE(Qarn::Control()->Blocked());
    }
}

TEST_F(GameEventTest, AStepThatFailsEndsItsEventWithItsBlocksLiftedAndItsStarterTold) {
    Start();
    // A step can fail in two places: inside StartEvent, before it returns, or in a later tick
    // while it is polled. Both must end the event in the same way.
    for (bool whilePolled : {false, true}) {
        auto starter = Make<ProbeStarter>();
        auto poll = Next<ProbePollStep>(1);
        auto after = Next<ProbeCountStep>(-1);
        // The two probes have different types, so both are turned into StepRef to give the
        // conditional expression one type.
        auto event = Graph({whilePolled ? StepRef(poll) : StepRef(Next<ProbeFailStep>(1)), after});
        event->blockPlayer = event->blockCamera = true;
        event->StartEvent(starter, nullptr);
        if (whilePolled) {
            EXPECT_TRUE(event->Executing());
            // The poll step succeeds in staying open first, so that the failure falls into a tick
            // and not into the start.
            poll->fails = true;
            Play(event);
        }
        // TakeError is asked for either step, as each round logs the error of just one of them.
        // The step after the failing one must not run, although the failing step names it as next.
        EXPECT_TRUE(TestLog::TakeError("ProbeFailStep") || TestLog::TakeError("ProbePollStep")) << whilePolled;
        EXPECT_FALSE(event->Executing()) << whilePolled;
        EXPECT_EQ(after->runs, 0) << whilePolled;
        EXPECT_EQ(starter->ended, 1) << whilePolled;
        EXPECT_TRUE(AllBlocksLifted()) << whilePolled;
    }
}

TEST_F(GameEventTest, TheCameraIsPutBackAsItWasAtTheStartAndServesAsAnActor) {
    Start();
    auto rig = NewObject("Camera", {1, 2, 3});
    auto lens = rig->AddComponent<Engine::Camera>();
    lens->fieldOfView = 50;
    Qarn::Game()->SetCamera(lens);
    // The poll step keeps the event running, so that the camera can be changed between its start
    // and the reset.
    auto event = Graph({Next<ProbePollStep>(-1)});
    event->actor = {Make<EventActor>(ActorType::Camera)};
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(event->GetActorObject(0), List<Ref<WorldObject>>{rig});
    // Position and field of view are changed only after StartEvent. The reset has to bring back
    // the values held at the start, (1, 2, 3) and 50, and not the current ones.
    rig->GetTransform()->SetPosition({9, 9, 9});
    lens->fieldOfView = 80;
    event->ResetCameraPosition();
    EXPECT_EQ(rig->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(lens->fieldOfView, 50);
}

TEST_F(GameEventTest, BlockingEventsCountTheirBlocks) {
    Start();
    auto first = Graph({Next<ProbePollStep>(-1)});
    first->blockingEvent = true;
    auto second = Graph({Next<ProbePollStep>(-1)});
    second->blockingEvent = true;
    first->StartEvent(nullptr, nullptr);
    second->StartEvent(nullptr, nullptr);
    // The second event ends while the first still runs. The blocks go from 2 to 1, so the game is
    // still in an event; a plain flag would have been cleared here.
    second->EndEvent();
    EXPECT_TRUE(Qarn::Control()->InEvent());
    first->EndEvent();
    EXPECT_FALSE(Qarn::Control()->InEvent());
}

TEST_F(GameEventTest, TheTickerRunsTheFirstStepsAtOnceAndTheRestOnlyOutsideAPause) {
    Start();
    auto add = Next<ProbeAddStep>(1);
    auto addAgain = Next<ProbeAddStep>(-1);
    auto asset = AssetOf(Graph({add, Next<WaitStep>(2), addAgain}));
    int finished = 0;
    // The game is paused before the start, and the event is started with inPause off. Its first
    // add step still runs inside StartEvent, which makes the count 1, but the wait gets no time
    // until the pause ends.
    Qarn::Game()->PauseGame(true, false, false);
    Qarn::GameEventTicker()->StartEvent(asset, nullptr, nullptr, /*inPause=*/false,
                                        Bind(Qarn::Game(), [&finished] { ++finished; }));
    EXPECT_EQ(Global("count"), 1);
    // Three seconds would be enough for the wait, as the same span after the pause shows. That the
    // count stays at 1 is therefore due to the pause.
    StepSeconds(3);
    EXPECT_EQ(Global("count"), 1);
    Qarn::Game()->PauseGame(false, false, false);
    StepSeconds(3);
    EXPECT_EQ(Global("count"), 2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Qarn::GameEventTicker()->Count(), 0);
}

TEST_F(GameEventTest, ManyTickerEventsEndingInOneFrameTakeTimeInProportionToThem) {
    Start();
    auto wait = Next<WaitStep>(-1);
    wait->time = Make<EventFloat>(0.5F);
    auto asset = AssetOf(Graph({wait}));
    int finished = 0;
    // The callbacks start `size` events and then let one second pass, in which all their waits of
    // half a second run out together.
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            for (int i = 0; i < size; ++i) {
                Qarn::GameEventTicker()->StartEvent(asset, nullptr, nullptr, /*inPause=*/false,
                                                    Bind(Qarn::Game(), [&finished] { ++finished; }));
            }
        },
        [&] { StepSeconds(1); });
    // Work in proportion to the events would grow about 8 times, and quadratic work about 8 * 8 =
    // 64 times. The limit of 24 leaves room for noisy timing and still tells the two apart.
    EXPECT_LT(growth, 24) << "8 times the events";
    EXPECT_EQ(Qarn::GameEventTicker()->Count(), 0);
    // Each size is run three times, with 2000 and with 2000 * 8 = 16000 events, so 54000 callbacks
    // are due. One lost or called twice would change the sum.
    EXPECT_EQ(finished, 3 * 2000 + 3 * 16000);
}

TEST_F(GameEventTest, AnAutoGlobalEventStartsAtItsIntervalAndABlockingOneWaitsForOtherEvents) {
    Start();
    auto entry = Make<GlobalEvent>();
    entry->type = GlobalEventType::Auto;
    auto event = Graph({Next<ProbeAddStep>(-1)});
    event->blockingEvent = true;
    entry->eventAsset->Set(AssetOf(event));
    // The time adds up over ticks: 0.6 is short of the interval, while 0.6 + 0.6 = 1.2 reaches it
    // and starts the event once.
    entry->Tick(0.6F);
    EXPECT_EQ(Global("count"), 0);
    entry->Tick(0.6F);
    EXPECT_EQ(Global("count"), 1);

    // Stands in for another blocking event that runs. Since this event is itself a blockingEvent,
    // both a direct call and a due tick must leave it unstarted, and Call reports this with false.
    Qarn::Control()->SetEventBlock(1);
    EXPECT_FALSE(entry->Call());
    entry->Tick(1.1F);
    EXPECT_EQ(Global("count"), 1);
    Qarn::Control()->SetEventBlock(-1);
    EXPECT_TRUE(entry->Call());
    EXPECT_EQ(Global("count"), 2);
}

TEST_F(GameEventTest, TheTraceTellsOnceWhyAGlobalEventDoesNotStart) {
    Start();
    const std::string of = "trace global event \"Bell\" (Auto): does not start, since ";
    const std::string unset = "gameVariable 0 asks that the bool \"open\" is true, and the bool \"open\" is not set";
    // One row of the table: `change` spoils a fresh entry or the state of the game, `starts` is
    // how often three tries start the event, and `told` holds the trace lines expected from all
    // three tries together.
    struct Case {
        const char* name;
        std::function<void(GlobalEvent&)> change;
        int starts;
        List<std::string> told;
    };
    // Made outside the table, because the case that opens the screen and the cleanup after each
    // case must name the same screen.
    const auto openScreen = Make<MenuScreen>();
    const List<Case> cases = {
        {"it starts at each try", [](GlobalEvent&) {}, 3, {}},
        {"a game state that asks for an event",
         [](GlobalEvent& entry) { entry.gameState->inEvent = Consider::Yes; },
         0,
         {of + "its gameState fails: inEvent is Yes, and no blocking event, nor a battle's start or end, runs"}},
        {"a game state that asks for no control",
         [](GlobalEvent& entry) {
             // This condition holds, as no event runs. The trace must pass over it and name the
             // one that fails, inControl.
             entry.gameState->inEvent = Consider::No;
             entry.gameState->inControl = Consider::No;
         },
         0,
         {of + "its gameState fails: inControl is No, and the player is in control"}},
        {"a game state that asks for control while a shop is open",
         [](GlobalEvent& entry) {
             // A change to the game, unlike one to the entry, outlives its case; the cleanup at
             // the end of the loop takes it back.
             Qarn::Control()->SetShopBlock(1);
             entry.gameState->inControl = Consider::Yes;
         },
         0,
         {of + "its gameState fails: inControl is Yes, and the player is not in control (a shop is open)"}},
        {"a game state that asks for control while a battle blocks the player",
         [](GlobalEvent& entry) {
             Qarn::Control()->SetBlockPlayer(1, /*notify=*/false);
             entry.gameState->inControl = Consider::Yes;
         },
         0,
         {of + "its gameState fails: inControl is Yes, and the player is not in control (a block on the player is "
               "raised, as an event, a dialogue, a battle or a scene change raises one)"}},
        {"a game state that asks for a menu",
         [](GlobalEvent& entry) { entry.gameState->inMenu = Consider::Yes; },
         0,
         {of + "its gameState fails: inMenu is Yes, and no menu screen is open"}},
        {"a game state that asks for a menu screen of its own, with another open",
         [&openScreen](GlobalEvent& entry) {
             Qarn::Menu()->AddScreen(openScreen);
             entry.gameState->inMenu = Consider::Yes;
             entry.gameState->screenID = {0};
         },
         0,
         {of + "its gameState fails: inMenu is Yes, and none of its screenID screens is open"}},
        {"a game state that asks for a battle",
         [](GlobalEvent& entry) { entry.gameState->inBattle = Consider::Yes; },
         0,
         {of + "its gameState fails: inBattle is Yes, and no battle runs"}},
        {"a game state that asks for another battle system",
         [](GlobalEvent& entry) {
             Qarn::Control()->SetInBattle(1);
             entry.gameState->inBattle = Consider::Yes;
             // With `all` off and no battle system named, the check accepts none, so it fails
             // although a battle runs.
             entry.gameState->battleSystemCheck = Make<BattleSystemCheck>(/*all=*/false);
         },
         0,
         {of + "its gameState fails: inBattle is Yes, and its battleSystemCheck leaves out the running battle system"}},
        {"a game state that asks for a target selection",
         [](GlobalEvent& entry) { entry.gameState->targetSelection = Consider::Yes; },
         0,
         {of + "its gameState fails: targetSelection is Yes, and no target selection is open"}},
        {"a game state that asks for an action",
         [](GlobalEvent& entry) { entry.gameState->performingAction = Consider::Yes; },
         0,
         {of + "its gameState fails: performingAction is Yes, and no action is performed"}},
        {"a game state that asks for no battle, its actions not asked",
         [](GlobalEvent& entry) {
             // Asking for no battle holds here, and performingAction is then not looked at. The
             // same Yes makes the case above fail, where inBattle is left as it was made; here the
             // event starts at all three tries.
             entry.gameState->inBattle = Consider::No;
             entry.gameState->performingAction = Consider::Yes;
         },
         3,
         {}},
        {"variables that fail",
         [](GlobalEvent& entry) {
             // Nothing sets "open", so the check fails for want of the variable and not because of
             // its value. The trace says both what is asked and what was found.
             auto check = Make<CheckGameVariable>();
             check->key = Make<StringValue>("open");
             check->variable->type = GameVariableType::Bool;
             check->variable->isValid = true;
             entry.variables->gameVariable = {check};
         },
         0,
         {of + "its variables fail: " + unset}},
        {"no event",
         [](GlobalEvent& entry) { entry.eventAsset->Set(nullptr); },
         0,
         {of + "it has no eventAsset, or its event does not load"}},
        {"another event blocks it",
         [](GlobalEvent&) { Qarn::Control()->SetEventBlock(1); },
         0,
         {of + "its event is a blockingEvent, and a blocking event, or a battle's start or end, runs"}},
    };
    for (const auto& [name, change, starts, told] : cases) {
        // The global count runs on from case to case, so each case compares the difference and not
        // the total.
        const float before = Global("count");
        auto entry = Make<GlobalEvent>("Bell");
        entry->type = GlobalEventType::Auto;
        auto event = Graph({Next<ProbeAddStep>(-1)});
        event->blockingEvent = true;
        entry->eventAsset->Set(AssetOf(event));
        change(*entry);
        // Empties the log first, so that lines from building the case are not taken for trace
        // lines of the ticks.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        for (int again = 0; again < 3; ++again) {
            // Each tick of 1.1 is longer than the interval, so every one is a try to start. The
            // event has a single step that ends at once, so a try never meets the event still
            // running. A reason that stays the same is told at the first try and not repeated.
            entry->Tick(1.1F);
        }
        PlayTrace::Set(false, false);
        EXPECT_EQ(OfGlobalEvents(TestLog::TakeInfos()), told) << name;
        EXPECT_EQ(Global("count") - before, starts) << name;
        // Takes back what the case did to the game, since a block left raised would decide the
        // result of the next case. Each block is lowered only if it is raised, as most cases raise
        // none and the calls add to a count.
        if (Qarn::Control()->InEvent()) {
            Qarn::Control()->SetEventBlock(-1);
        }
        Qarn::Control()->ClearInBattle();
        if (Qarn::Control()->InShop()) {
            Qarn::Control()->SetShopBlock(-1);
        }
        if (Qarn::Control()->Blocked()) {
            Qarn::Control()->SetBlockPlayer(-1, /*notify=*/false);
        }
        if (Qarn::Menu()->AnyMenu()) {
            Qarn::Menu()->RemoveScreen(openScreen);
        }
    }
}

TEST_F(GameEventTest, TheTraceTellsWhyASceneChangesGlobalEventDoesNotStart) {
    Start();
    auto entry = Make<GlobalEvent>("Arrival");
    entry->type = GlobalEventType::Scene;
    entry->eventAsset->Set(AssetOf(Graph({Next<ProbeAddStep>(-1)})));
    auto check = Make<CheckGameVariable>();
    check->key = Make<StringValue>("open");
    check->variable->type = GameVariableType::Bool;
    check->variable->isValid = true;
    entry->variables->gameVariable = {check};
    Qarn::GlobalEvents()->data = {entry};
    // Comes after the list is replaced, so that it works on this entry.
    Qarn::GlobalEvents()->InitGlobalEvents();
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Qarn::GlobalEvents()->SceneChangeEvents(/*inOldScene=*/true, /*beforeFade=*/false, SceneLoadType::All);
    PlayTrace::Set(false, false);
    // Compares the whole log and not just the lines of global events: a change of scene that the
    // entry does not wait for must log nothing.
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{});
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Qarn::GlobalEvents()->SceneChangeEvents(/*inOldScene=*/false, /*beforeFade=*/false, SceneLoadType::All);
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(),
              List<std::string>{"trace global event \"Arrival\" (Scene): does not start, since its variables fail: "
                                "gameVariable 0 asks that the bool \"open\" is true, and the bool \"open\" is not set"})
        << "told for the change of scene it waits for, not for another";
    EXPECT_EQ(Global("count"), 0);
}

TEST_F(GameEventTest, TheTraceTellsOfASceneChangesGlobalEventThatRunsStillEachTimeItIsReachedSo) {
    Start();
    auto entry = Make<GlobalEvent>("Long stay");
    entry->type = GlobalEventType::Scene;
    // The wait keeps the event running after SceneChangeEvents returns, so that the next arrival
    // finds it still at work.
    entry->eventAsset->Set(AssetOf(Graph({Next<WaitStep>(1), Next<ProbeAddStep>(-1)})));
    Qarn::GlobalEvents()->data = {entry};
    Qarn::GlobalEvents()->InitGlobalEvents();
    const List<std::string> runs{
        "trace global event \"Long stay\" (Scene): does not start, since its event runs already"};
    const auto arrive = [] {
        // Empties the log at each arrival, so the list returned holds the lines of this arrival
        // alone.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        Qarn::GlobalEvents()->SceneChangeEvents(/*inOldScene=*/false, /*beforeFade=*/false, SceneLoadType::All);
        PlayTrace::Set(false, false);
        return OfGlobalEvents(TestLog::TakeInfos());
    };
    EXPECT_EQ(arrive(), List<std::string>{}) << "it starts";
    EXPECT_EQ(arrive(), runs);
    EXPECT_EQ(arrive(), List<std::string>{}) << "told once while it runs";
    // Long enough for the wait to end and the add step to run, which the count of 1 confirms. The
    // event is then free to start again, and its new run brings back the right to one trace line.
    StepSeconds(3);
    EXPECT_EQ(Global("count"), 1);
    EXPECT_EQ(arrive(), List<std::string>{}) << "it starts again";
    EXPECT_EQ(arrive(), runs) << "told again once it runs anew";
}

TEST_F(GameEventTest, TheTraceTellsOfACallForAGlobalEventThatIsNotThere) {
    Start();
    auto entry = Make<GlobalEvent>("Bell");
    entry->eventAsset->Set(AssetOf(Graph({Next<ProbeAddStep>(-1)})));
    // Two entries make 0 and 1 the valid indices. The second is given no event, so it is found but
    // cannot start, which the trace words differently from an index that is not there.
    Qarn::GlobalEvents()->data = {entry, Make<GlobalEvent>("Silence")};
    struct Case {
        int index;
        int starts;
        List<std::string> told;
    };
    const List<Case> cases = {
        {0, 1, {}},
        {1,
         0,
         {"trace global event \"Silence\" (Call): does not start, since it has no eventAsset, or its event does "
          "not load"}},
        {2,
         0,
         {"trace global event 2: is called and does not start, since there is no global event of that index (there "
          "are 2)"}},
        {-1,
         0,
         {"trace global event -1: is called and does not start, since there is no global event of that index (there "
          "are 2)"}},
    };
    for (const auto& [index, starts, told] : cases) {
        const float before = Global("count");
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        // The empty braces pass no data to the called event; its add step counts in the global
        // variable, where the difference is read.
        Qarn::GlobalEvents()->CallGlobalEvent(index, {});
        PlayTrace::Set(false, false);
        EXPECT_EQ(OfGlobalEvents(TestLog::TakeInfos()), told) << index;
        EXPECT_EQ(Global("count") - before, starts) << index;
    }
}

TEST_F(GameEventTest, AMoveEventsObjectsStandForEveryActorAndWaypoint) {
    Start();
    const BaseEvent::Objects moved{NewObject("a"), NewObject("b")};
    auto event = Make<MoveEvent>(moved);
    // The index plays no part in a move event: -1, 0 and 5 all give the same two objects, although
    // 5 lies past the end of the list.
    for (int index : {-1, 0, 5}) {
        EXPECT_EQ(event->GetActorObject(index), moved);
        EXPECT_EQ(event->GetWaypoint(index), moved);
    }
}

TEST_F(GameEventTest, FoundObjectListsAreMadeByAddRemoveAndSetButNotByClear) {
    Start();
    auto event = Graph({});
    auto object = NewObject("found");
    event->ChangeFoundObjects("clear", {object}, ListChangeType::Clear);
    EXPECT_FALSE(event->FoundObjects()->lists.Contains("clear"));
    // Removing from a list that does not exist creates it, whereas clearing one leaves it absent.
    // Code that asks whether a list is there can see the difference.
    event->ChangeFoundObjects("remove", {object}, ListChangeType::Remove);
    EXPECT_TRUE(event->FoundObjects()->lists.Contains("remove"));
    // Add drops the null and keeps the duplicate, so three entries give a count of 2. The Remove
    // after it takes off one of the two equal entries, not both, and leaves 1.
    event->ChangeFoundObjects("list", {object, object, nullptr}, ListChangeType::Add);
    EXPECT_EQ(event->FoundObjectsCount("list"), 2);
    event->ChangeFoundObjects("list", {object}, ListChangeType::Remove);
    EXPECT_EQ(event->FoundObjectsCount("list"), 1);
    // Set replaces what is there: had it added, the first object would still be "found".
    event->ChangeFoundObjects("list", {NewObject("other")}, ListChangeType::Set);
    EXPECT_EQ(event->GetFoundObjects("list").First()->Name(), "other");
}

}  // namespace
}  // namespace QarnFramework
