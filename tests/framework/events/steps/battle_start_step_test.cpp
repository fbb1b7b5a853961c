/*
 * Starts battles from inside an event and checks when the event goes on. The first test hands a
 * blocking event an arena and the wolves through selected data, defeats the wolves and steps a few
 * frames until the event has finished. The control handler's event flag shows whether the block is
 * held along the way. The second test leaves its selection unfilled, so no battle starts and the
 * following step runs within the start call.
 */
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle_test.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/event_probes.h"
#include "framework/events/steps/battle/battle_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using BattleStartStepTest = BattleCoreTest;

/// A blocking scene event that starts the battle of an arena and goes on once the battle is over.
TEST_F(BattleStartStepTest, ABlockingEventGivesUpItsBlockForTheBattleAndGoesOnAfterIt) {
    auto battle = TheBattle();
    // With this on, the three steps after the last defeat are enough for the battle to end and the
    // event to finish.
    battle->SystemSettings()->turnBased->endImmediately = true;
    auto arena = Spawn<BattleComponent>({5, 0, 0});
    arena->useSceneID = false;
    // The arena brings no combatants of its own, so the opponents come from the step's join list.
    arena->combatant.Clear();

    auto start = Make<StartBattleStep>();
    start->next = 1;
    start->onObject->type = EventObjectType::SelectedData;
    start->onObject->selectedData = Make<EventSelectedData>();
    start->onObject->selectedData->key = Make<EventString>("arena");
    auto join = Make<EventObjectSetting>();
    join->type = EventObjectType::SelectedData;
    join->selectedData = Make<EventSelectedData>();
    join->selectedData->key = Make<EventString>("wolves");
    start->join = {join};
    auto after = Make<ProbeCountStep>();
    auto event = Make<GameEvent>();
    event->step = {start, after};
    event->startIndex = 0;
    event->blockingEvent = true;
    start->onObject->selectedData->Change(event, List<Ref<Managed>>{arena->Object()}, ListChangeType::Add);
    join->selectedData->Change(event, List<Ref<Managed>>{wolves[0], wolves[1]}, ListChangeType::Add);

    event->StartEvent(nullptr, nullptr);
    EXPECT_TRUE(battle->IsBattleRunning());
    EXPECT_FALSE(Qarn::Control()->InEvent()) << "the battle runs without the event's block";
    EXPECT_EQ(after->runs, 0);

    for (auto wolf : wolves) {
        // The wolf is already dead when the battle hears of its defeat, so the battle never sees a
        // defeated wolf that still counts as alive.
        wolf->Status()->SetDeathState(CombatantDeathState::Dead);
        battle->EnemyDefeated(wolf);
    }
    Step(3);
    EXPECT_FALSE(battle->InBattle());
    EXPECT_EQ(after->runs, 1) << "the event goes on at the step after the battle";
    EXPECT_FALSE(event->Executing());
    EXPECT_FALSE(Qarn::Control()->InEvent()) << "the block came back for the battle's end and left with the event";
}

TEST_F(BattleStartStepTest, WithoutAnArenaOrCombatantsTheEventGoesOnAtOnce) {
    auto start = Make<StartBattleStep>();
    start->next = 1;
    start->onObject->type = EventObjectType::SelectedData;
    start->onObject->selectedData = Make<EventSelectedData>();
    // Nothing is stored under this key, so the step finds no arena, and its join list is left
    // untouched.
    start->onObject->selectedData->key = Make<EventString>("nothing");
    auto after = Make<ProbeCountStep>();
    auto event = Make<GameEvent>();
    event->step = {start, after};
    event->startIndex = 0;
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(TheBattle()->InBattle());
}

}  // namespace
}  // namespace QarnFramework
