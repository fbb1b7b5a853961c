#include "framework/battle/actions/battle_event.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_step.h"
#include "framework/events/core/event_step_helper.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/dialogue/dialogue_steps.h"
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

TEST_F(StepCatalogueTest, AnEventKindIsOfferedTheStepsThatItMayHold) {
    using namespace Events::Steps;
    const auto game = EventStepHelper::GetSteps(GameEvent::classInfo);
    const auto battle = EventStepHelper::GetSteps(BattleEvent::classInfo);
    EXPECT_TRUE(game.Contains(&TeleportChoiceStep::classInfo));
    EXPECT_FALSE(battle.Contains(&TeleportChoiceStep::classInfo)) << "teleports are for game events";
    ASSERT_TRUE(battle.Contains(&ShowDialogueStep::classInfo));
    EXPECT_EQ(battle.Get(&ShowDialogueStep::classInfo).subMenu, List<std::string>{"UI/Dialogue"});
    EXPECT_FALSE(game.Contains(&BaseEventStep::classInfo)) << "a base that cannot be made is no step";
}

}  // namespace
}  // namespace QarnFramework
