/*
 * Checks what the play trace reports when a step of a battle event selects an actor or waypoint by
 * number. Small helpers build one-step events around such a selection, and three starters run them
 * as an action's event, a battle's opening or a phase change. The first test compares the trace of
 * nine bad selections with the full expected sentences. The second shows that a valid number adds
 * no remark. Both depend on switches and a log shared by the whole program, so tracing is on only
 * while an event runs and the log is emptied beforehand.
 */
#include "framework/battle/actions/actions_test.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/core/play_trace.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/steps/inventory/inventory_steps.h"
#include "framework/events/steps/objects/object_steps.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using StepRef = Ref<BaseEventStep>;

// The number goes into both aID and wID, so one helper serves actor and waypoint selections alike;
// type says which of the two is meant.
Ref<EventObjectSetting> RoleSelection(EventObjectType type, int index) {
    auto selection = Make<EventObjectSetting>();
    selection->type = type;
    selection->aID = index;
    selection->wID = index;
    return selection;
}

/// A step that gives nothing to the combatants of actor `index`.
StepRef GiftTo(int index) {
    auto add = Make<AddToInventoryStep>();
    // A next of -1 leads to no further step, so the event ends after this one.
    add->next = -1;
    add->usedObject = RoleSelection(EventObjectType::Actor, index);
    return add;
}

/// A step that switches on the objects of waypoint `index`.
StepRef ActivateWaypoint(int index) {
    auto activate = Make<ActivateObjectStep>();
    activate->next = -1;
    activate->onObject = RoleSelection(EventObjectType::Waypoint, index);
    return activate;
}

// The actors and waypoints of a battle's events are numbers with fixed meanings: a step that asks for one that the
// kind of event does not have, or for the combatants of the camera, finds nothing, and the trace says so at the step
// with what the numbers mean, once however often the step asks.
TEST_F(ActionsTest, TheTraceSaysWhenABattleEventsStepUsesANumberThatMeansNothingThere) {
    StartFight(BattleSystemType::TurnBased);
    // These lists are compared word for word with the trace, so a change to the roles of an event
    // or to their wording has to be made here too.
    const std::string action =
        "an action's event has actors 0 the user, 1 the targets, 2 the camera, 3 the user's group, 4 the targets' "
        "groups, 5 the user's allies, 6 the user's enemies and 7 all in the battle";
    const std::string flow =
        "a battle's start or end event has actors 0 the player's group, 1 its allies, 2 its enemies and 3 the camera";
    const std::string phase = "a phase's event has actors 0 the faction's members and 1 the camera";
    // The number is a real role here, but a camera has no combatants. For 2 the text reads "uses
    // actor 2 for its combatants, but actor 2 is the camera, ...".
    const auto camera = [](int index) {
        const std::string actor = "actor " + std::to_string(index);
        return "uses " + actor + " for its combatants, but " + actor + " is the camera, so the step finds nobody there";
    };
    const auto missing = [](const std::string& role, const std::string& roles) {
        return "uses " + role + ", which the event does not have (" + roles + "), so the step finds nothing there";
    };
    struct Case {
        const char* what;
        // A function and not a ready event, because the event has to run after tracing is switched
        // on, and each kind is started in its own way.
        std::function<Ref<BaseBattleEvent>(StepRef)> event;
        StepRef step;
        std::string says;
    };
    // Runs the step with heroes[0] as user and wolves[0] as target. The event is handed back
    // because its description is part of the trace lines to look for.
    const auto actionEvent = [&](StepRef step) -> Ref<BaseBattleEvent> {
        auto event = EventOf({step});
        auto probe = Probe(heroes[0], {event});
        probe->target = {wolves[0]};
        probe->PerformAction();
        return event;
    };
    const auto flowEvent = [](StepRef step) -> Ref<BaseBattleEvent> {
        auto event = Make<BattleStartEvent>();
        event->step = {step};
        event->startIndex = 0;
        event->StartEvent(Make<StarterProbe>(), nullptr);
        return event;
    };
    // The members are set before the start, since they are what actor 0 of a phase's event stands
    // for.
    const auto phaseEvent = [&](StepRef step) -> Ref<BaseBattleEvent> {
        auto event = Make<PhaseChangeEvent>();
        event->step = {step};
        event->startIndex = 0;
        event->SetMembers(Make<SharedList<Ref<Combatant>>>(wolves));
        event->StartEvent(Make<StarterProbe>(), nullptr);
        return event;
    };
    const List<Case> cases{
        {"an action's actor 8", actionEvent, GiftTo(8), missing("actor 8", action)},
        {"an action's camera as combatants", actionEvent, GiftTo(2), camera(2)},
        {"an action's waypoint 5", actionEvent, ActivateWaypoint(5),
         missing("waypoint 5",
                 "an action's event has waypoints 0 the user's battle spot, 1 the targets' centre, 2 the arena's "
                 "centre, 3 the targets' battle spots and 4 the centre of their battle spots")},
        {"an opening's actor 4", flowEvent, GiftTo(4), missing("actor 4", flow)},
        {"an opening's camera as combatants", flowEvent, GiftTo(3), camera(3)},
        {"an opening's waypoint 4", flowEvent, ActivateWaypoint(4),
         missing("waypoint 4",
                 "a battle's start or end event has waypoints 0, 1 and 2 the battle spots of actors 0, "
                 "1 and 2, and 3 the arena's centre")},
        {"a phase's actor 2", phaseEvent, GiftTo(2), missing("actor 2", phase)},
        {"a phase's camera as combatants", phaseEvent, GiftTo(1), camera(1)},
        {"a phase's waypoint 2", phaseEvent, ActivateWaypoint(2),
         missing("waypoint 2", "a phase's event has waypoints 0 the members' battle spots and 1 the arena's centre")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the log, so that lines from an earlier case cannot be counted for this one.
        TestLog::TakeInfos();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        auto event = c.event(c.step);
        // The switches outlive this case, so they are turned off as soon as the event has run.
        PlayTrace::Set(false, false);
        // The bracket after the step's name is left open on purpose: both expected lines go on
        // with ") ". A line such as "step 0 goes on to step -1" has no bracket there and is
        // filtered out.
        const std::string of = "trace event " + event->Describe() + ": step 0 (" + c.step->GetClassInfo().SimpleName();
        List<std::string> traced;
        for (const auto& line : TestLog::TakeInfos()) {
            if (line.starts_with(of)) {
                traced.Add(line);
            }
        }
        // Comparing the whole list checks the order and the number of lines: a remark made twice
        // would give a third entry.
        EXPECT_EQ(traced, (List<std::string>{of + ") runs", of + ") " + c.says}));
    }
}

// A number that means something says nothing more, even where it finds nobody now.
TEST_F(ActionsTest, ABattleEventsRoleThatMeansSomethingSaysNothingMore) {
    StartFight(BattleSystemType::TurnBased);
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    TestLog::TakeInfos();
    // Actor 5, the user's allies, is a role that an action's event has, unlike the 8 of the test
    // above.
    auto event = EventOf({GiftTo(5)});
    auto probe = Probe(heroes[0], {event});
    probe->target = {};
    probe->PerformAction();
    PlayTrace::Set(false, false);
    const std::string of = "trace event " + event->Describe() + ": ";
    // Takes the event's whole trace and not just the lines of step 0, so an extra remark at any
    // point would make the lists differ.
    List<std::string> traced = TestLog::TakeInfosStartingWith("trace event");
    EXPECT_EQ(traced, (List<std::string>{of + "step 0 (AddToInventoryStep) runs", of + "step 0 goes on to step -1",
                                         of + "the event ends"}));
}

}  // namespace
}  // namespace QarnFramework
