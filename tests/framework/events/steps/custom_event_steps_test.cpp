/*
 * Checks that steps which call custom events on combatants or on selected data let a waiting event
 * go on when their targets have no such event to run.
 */
#include "framework/events/steps/custom/custom_event_steps.h"

#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using CustomEventStepsTest = StepTest;

TEST_F(CustomEventStepsTest, EntriesWithoutCustomEventsLetTheEventGoOnAtOnceEvenWhenItWaits) {
    StartGame();
    auto hero = Hero();
    auto onCombatants = Next<CustomCombatantEventStep>(1);
    onCombatants->onObject = Actor(0);
    onCombatants->eventKey = Make<EventString>("dance");
    onCombatants->wait = true;
    auto onContents = Next<CustomSelectedDataEventStep>(2);
    onContents->selectedData->key = Make<EventString>("list");
    onContents->wait = true;
    auto after = Next<ProbeCountStep>(-1);
    auto event = Graph({onCombatants, onContents, after});
    auto actor = Make<EventActor>(ActorType::Member);
    event->actor.Add(actor);
    // The list is filled before the start, so the second step finds an entry rather than nothing
    // to visit.
    event->SelectedData()->Change("list", Ref<Managed>(hero), ListChangeType::Set);
    event->StartEvent(nullptr, nullptr);
    // No frame is stepped after the start, so the whole graph has to run through within
    // StartEvent.
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(event->Executing());
}

}  // namespace
}  // namespace QarnFramework
