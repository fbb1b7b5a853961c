/*
 * Plays one-step events with the play trace on and compares the log line by line with what is
 * expected. Each event that lacks a role is played twice, once by Run and once by StartEvent, so
 * that a repeated message would show. The trace setting and the collected log are shared state: a
 * test switches the trace on just for the run and then takes the lines. The helpers build the
 * steps whose roles may be missing.
 */
#include "framework/core/play_trace.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/inventory/inventory_steps.h"
#include "framework/events/steps/media/audio_steps.h"
#include "framework/events/steps/objects/object_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_values.h"
#include "framework/items/inventory/inventory.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using MissingRolesTest = StepTest;

// A selection by waypoint number; nothing here checks that an event declares that waypoint.
Ref<EventObjectSetting> MissingRolesWaypoint(int index) {
    auto selection = Make<EventObjectSetting>();
    selection->type = EventObjectType::Waypoint;
    selection->wID = index;
    return selection;
}

// A step that gives one item to whatever the selection finds. With next at -1 the event ends right
// after it, which keeps the expected trace to three lines plus a possible message.
Ref<BaseEventStep> MissingRolesGift(Ref<EventObjectSetting> to) {
    auto add = Make<AddToInventoryStep>();
    add->next = -1;
    add->usedObject = to;
    auto gain = Make<EventItemGain>();
    gain->type = ItemDropType::Item;
    gain->quantityValue = Make<EventInteger>(1);
    add->item = {gain};
    return add;
}

// A step that asks for an actor, waypoint, model or audio clip by a number that the event does not declare finds
// nothing, and the trace says so at the step, once however often the step asks.
TEST_F(MissingRolesTest, TheTraceSaysOnceThatAStepUsesARoleTheEventDoesNotHave) {
    StartGame();
    auto hero = Hero();
    struct Case {
        const char* what;
        // A factory rather than a finished step, so that the step is built inside the loop, after
        // the game has started and tracing is on.
        std::function<Ref<BaseEventStep>()> step;
        int actors;
        std::string says;
    };
    const List<Case> cases{
        {"a gift to actor 0 of an event without actors", [] { return MissingRolesGift(Actor(0)); }, 0,
         "step 0 (AddToInventoryStep) uses actor 0, which the event does not have (it declares no actors), so the "
         "step finds nothing there"},
        {"a gift to actor 2 of two", [] { return MissingRolesGift(Actor(2)); }, 2,
         "step 0 (AddToInventoryStep) uses actor 2, which the event does not have (it declares 2 actors, counted "
         "from 0), so the step finds nothing there"},
        {"an object step on a waypoint",
         [] {
             auto activate = Next<ActivateObjectStep>(-1);
             activate->onObject = MissingRolesWaypoint(0);
             return StepRef(activate);
         },
         1,
         "step 0 (ActivateObjectStep) uses waypoint 0, which the event does not have (it declares no waypoints), so "
         "the step finds nothing there"},
        {"a model destroyed", [] { return StepRef(Next<DestroyModelStep>(-1)); }, 1,
         "step 0 (DestroyModelStep) uses model 0, which the event does not have (it declares no models), so the step "
         "finds nothing there"},
        {"a sound on a channel",
         [] {
             auto sound = Next<PlaySoundChannelStep>(-1);
             // A number other than 0 shows that the message repeats the step's own number; the
             // model case above covers a number left at its default.
             sound->id = 1;
             return StepRef(sound);
         },
         1,
         "step 0 (PlaySoundChannelStep) uses audio clip 1, which the event does not have (it declares no audio "
         "clips), so the step finds nothing there"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        const auto step = c.step();
        auto event = Run({step}, c.actors);
        // The second play of the same event. The step asks for its role again, but the message
        // must not come again.
        event->StartEvent(nullptr, nullptr);
        PlayTrace::Set(false, false);
        const std::string of = "trace event " + event->Describe() + ": ";
        // The lines of one play without the message. The step number -1 is the end of the event,
        // so no further step is traced.
        const List<std::string> run{of + "step 0 (" + step->GetClassInfo().SimpleName() + ") runs",
                                    of + "step 0 goes on to step -1", of + "the event ends"};
        List<std::string> lines = run;
        // The message belongs after "runs" and before "goes on", because the role is looked up
        // while the step executes. The second play is then added without it, which gives 3 + 1 + 3
        // = 7 lines.
        lines.Insert(1, of + c.says);
        lines.AddRange(run);
        EXPECT_EQ(TestLog::TakeInfos(), lines);
    }
    EXPECT_TRUE(hero->Inventory()->IsEmpty()) << "the gifts went to nobody";
}

// A role that the event has says nothing more, and with the trace off nothing is said.
TEST_F(MissingRolesTest, ARoleTheEventHasOrATraceOffSaysNothing) {
    StartGame();
    Hero();
    for (const bool traced : {true, false}) {
        PlayTrace::Set(traced, false);
        // With the trace on, actor 0 of one exists and no message is due. With it off, actor 3 is
        // missing, yet the log must stay empty.
        auto event = Run({MissingRolesGift(Actor(traced ? 0 : 3))}, 1);
        PlayTrace::Set(false, false);
        const std::string of = "trace event " + event->Describe() + ": ";
        const List<std::string> lines{of + "step 0 (AddToInventoryStep) runs", of + "step 0 goes on to step -1",
                                      of + "the event ends"};
        EXPECT_EQ(TestLog::TakeInfos(), traced ? lines : List<std::string>{});
    }
}

}  // namespace
}  // namespace QarnFramework
