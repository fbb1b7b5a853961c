/*
 * Loads data with older keys into steps and checks which of today's settings each value lands in;
 * no step is run. The same keys "id" and "id2" mean different things from step to step, so each
 * step needs its own conversion.
 */
#include "framework/core/data/data_object.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/steps/game/game_steps.h"
#include "framework/events/steps/groups/active_group_steps.h"
#include "framework/events/steps/groups/player_steps.h"
#include "framework/events/steps/status/status_value_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/game/state/difficulty.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using OlderKeysTest = StepTest;

// Builds data with whole numbers only; flags are set directly, as for the spawn step below.
Ref<DataObject> OlderKeysData(std::initializer_list<std::pair<const char*, int>> numbers) {
    auto data = Make<DataObject>();
    for (auto [key, number] : numbers) {
        data->Set(key, number);
    }
    return data;
}

TEST_F(OlderKeysTest, StepsOfOlderDataReadTheirActorsIdsAndFlagsIntoTodaysSettings) {
    StartGame();
    auto change = Make<ChangeStatusValueStep>();
    // Here "id" names the actor and "id2" the status value.
    change->SetData(OlderKeysData({{"id", 3}, {"id2", 2}}));
    EXPECT_EQ(change->usedObject->type, EventObjectType::Actor);
    EXPECT_EQ(change->usedObject->aID, 3);
    EXPECT_EQ(change->statusValueID, 2);

    auto player = Make<SetPlayerStep>();
    // The other way round: "id" is the combatant and "id2" the actor.
    player->SetData(OlderKeysData({{"id", 4}, {"id2", 1}}));
    EXPECT_EQ(player->combatantID, 4);
    EXPECT_EQ(player->usedObject->aID, 1);

    auto reserve = Make<JoinBattleReserveStep>();
    // A value of 2 under "id2" is given on purpose, to show that it does not become the actor.
    reserve->SetData(OlderKeysData({{"id", 6}, {"id2", 2}}));
    EXPECT_EQ(reserve->combatant, 6);
    EXPECT_EQ(reserve->usedObject->aID, 0);  // this step never named an actor

    auto spawn = Make<SpawnPlayerStep>();
    auto atObject = Make<DataObject>();
    // One older flag becomes one choice of an enumeration.
    atObject->Set("atObject", true);
    spawn->SetData(atObject);
    EXPECT_EQ(spawn->target, PlayerSpawnTarget::Object);

    auto difficulty = Make<CheckDifficultyStep>();
    difficulty->SetData(OlderKeysData({{"id", 2}, {"id2", 5}}));
    EXPECT_EQ(difficulty->difficultyCheck->difficulty, 2);
    EXPECT_EQ(difficulty->difficultyCheck->difficulty2, 5);
}

}  // namespace
}  // namespace QarnFramework
