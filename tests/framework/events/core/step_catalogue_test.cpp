#include "framework/core/qarn.h"
#include "framework/events/core/event_step.h"
#include "framework/events/event_probes.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {
namespace {

using StepCatalogueTest = EventTest;

/// Every step that data can name, with its default settings, in a scene with a player: each one finishes, waits or
/// ends the event, and none throws or logs an error. Steps written later are covered as they are registered.
TEST_F(StepCatalogueTest, EveryRegisteredStepRunsWithItsDefaults) {
    Start();
    int tried = 0;
    for (const ClassInfo* info : ClassRegistry::All()) {
        if (!info->IsA<Events::Steps::BaseEventStep>() || !info->CanCreate() ||
            info->Namespace() != "QarnFramework.Events.Steps" || info->SimpleName().starts_with("Probe")) {
            continue;
        }
        auto step = As<Events::Steps::BaseEventStep>(info->Create());
        auto event = Graph({step});
        event->StartEvent(Make<ProbeStarter>(), nullptr);
        for (int frame = 0; frame < 30 && event->Executing(); ++frame) {
            Step();
            event->Tick(Qarn::Game()->DeltaTime());
        }
        event->StopEvent(/*clearStarter=*/false);
        TickFor(event, 1);
        ++tried;
        EXPECT_TRUE(TestLog::TakeErrors().IsEmpty()) << info->FullName();
    }
    TestLog::TakeWarnings();
    EXPECT_GT(tried, 0);
}

}  // namespace
}  // namespace QarnFramework
