/*
 * Runs game, scene and statistic steps through small event graphs and checks what they leave
 * behind in the running game. A step's place in the list given to Run or Graph is the index that
 * another step's `next` names, and -1 leads to no step, so the event ends there. ProbeCountStep
 * stands at an exit and counts how often control arrives. StartGame comes before any step runs,
 * because the steps act on the game's own handlers; scene changes take frames and are driven by
 * repeated calls of Step.
 */
#include "framework/events/steps/game/game_steps.h"

#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/move_event.h"
#include "framework/events/steps/game/save_game_steps.h"
#include "framework/events/steps/game/scene_steps.h"
#include "framework/events/steps/game/statistic_steps.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_inputs.h"
#include "framework/events/values/event_values.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using GameStepsTest = StepTest;

// The list order fixes the indices: `save` is 0 and goes on to 1, `has` is 1 and its passing exit
// leads to the probe at 2. Auto-save slot 3 is file index -5 to the save handler, so that index is
// asked for both after saving and after deleting. The delete step names the slot, 3, and
// isAutoSave marks the number as an auto-save slot.
TEST_F(GameStepsTest, AnEventSavesToTheAutoSaveSlotInUseAndDeletesItAgain) {
    StartGame();
    Qarn::Game()->SetAutoSaveSlot(3);
    auto save = Next<AutoSaveGameStep>(1);
    auto has = Make<HasAutoSaveGameStep>();
    has->next = 2;
    auto saved = Next<ProbeCountStep>(-1);
    Run({save, has, saved});
    EXPECT_EQ(saved->runs, 1);
    EXPECT_TRUE(Qarn::SaveGame()->FileExists(-5));

    auto remove = Next<DeleteSaveGameStep>(-1);
    remove->index = Make<EventInteger>(3);
    remove->isAutoSave = true;
    Run({remove});
    EXPECT_FALSE(Qarn::SaveGame()->FileExists(-5));
}

TEST_F(GameStepsTest, AnEventChangesTheSceneAndGoesOnWhenTheChangeIsOver) {
    Scenes::Define("Town");
    Scenes::Define("Cave");
    StartGame();
    Scenes::LoadNow("Town");
    auto load = Next<LoadSceneStep>(1);
    load->target[0]->sceneName = "Cave";
    load->target[0]->spawnID = -1;
    auto check = Make<CheckSceneStep>();
    check->name = Make<EventString>("Cave");
    check->next = 2;
    auto arrived = Next<ProbeCountStep>(-1);
    auto starter = Make<ProbeStarter>();
    auto event = Graph({load, check, arrived});
    event->StartEvent(starter, nullptr);
    // The event is stepped until its starter is told that it ended. The limit of 300 frames turns
    // a change that never finishes into a failed expectation instead of an endless loop.
    for (int frame = 0; frame < 300 && starter->ended == 0; ++frame) {
        Step();
    }
    EXPECT_EQ(arrived->runs, 1);
    EXPECT_FALSE(Qarn::Control()->ChangingScene());
}

// Shows that the targets are read late. The step starts with a target at 1,0,0 and the list is
// swapped while the change is running, so the player ends at 5,0,0 with the new list and stays at
// 2,0,0 with an empty one. A step that kept its starting list would put the player at 1,0,0 in
// both cases.
TEST_F(GameStepsTest, TheSceneChangeGoesByTheStepsOwnListOfTargetsAsItStandsWhenTheNewSceneIsThere) {
    Scenes::Define("Town");
    Scenes::Define("Cave");
    StartGame();
    auto leader = Hero();
    const auto at = [](Vector3 position) {
        auto target = Make<SceneTarget>("Cave", 0);
        target->type = SceneTargetType::Position;
        target->position = position;
        return target;
    };
    struct Case {
        const char* what;
        List<Ref<SceneTarget>> during;  // What the step's list becomes while the old scene fades out.
        Vector3 placed;
    };
    const Case cases[] = {
        {"another place in the same scene", {at({5, 0, 0})}, {5, 0, 0}},
        {"emptied: nobody is placed", {}, {2, 0, 0}},
    };
    for (const auto& each : cases) {
        Scenes::LoadNow("Town");
        // A spawn goes by the leader's model, so each case has a player of its own.
        auto player = NewObject("Player", {2, 0, 0});
        // The position is read after the change to Cave, so the object has to outlive the
        // unloading of Town.
        player->KeepAcrossLoads();
        leader->Object()->SetWorldObjectSimple(player);
        ASSERT_EQ(Qarn::Game()->GetPlayer(), player);
        auto load = Next<LoadSceneStep>(1);
        load->target = {at({1, 0, 0})};
        load->useFadeIn = false;
        auto arrived = Next<ProbeCountStep>(-1);
        auto starter = Make<ProbeStarter>();
        auto event = Graph({load, arrived});
        event->StartEvent(starter, nullptr);
        ASSERT_TRUE(Qarn::Control()->ChangingScene()) << each.what;

        // This has to lie between StartEvent and the first Step: the change must already be under
        // way, but the new scene must not be there yet.
        load->target = each.during;
        for (int frame = 0; frame < 300 && starter->ended == 0; ++frame) {
            Step();
        }
        EXPECT_EQ(Scenes::Active().name, "Cave") << each.what;
        EXPECT_EQ(player->GetTransform()->Position(), each.placed) << each.what;
        EXPECT_EQ(arrived->runs, 1) << each.what << ": the event goes on";
        EXPECT_FALSE(Qarn::Control()->ChangingScene()) << each.what << ": the player has control again";
    }
}

// The probe has run as soon as StartEvent returns, without a frame in between. The Step afterwards
// gives a change that was merely queued the chance to happen before the active scene is checked.
TEST_F(GameStepsTest, ASceneChangeInAnEventThatCannotChangeScenesGoesOnAtOnce) {
    Scenes::Define("Town");
    Scenes::Define("Cave");
    StartGame();
    Scenes::LoadNow("Town");
    auto load = Next<LoadSceneStep>(1);
    load->target[0]->sceneName = "Cave";
    auto after = Next<ProbeCountStep>(-1);
    auto event = Make<MoveEvent>(BaseEvent::Objects{});
    event->step = {load, after};
    event->startIndex = 0;
    event->StartEvent(nullptr, nullptr);
    EXPECT_EQ(after->runs, 1);
    EXPECT_FALSE(event->Executing());
    Step();
    EXPECT_EQ(Scenes::Active().name, "Town");
}

// Although `next` is set to 1, the step offers no exit: GetNextCount gives 0 and GetNext gives -1,
// so the probe behind it is not reached.
TEST_F(GameStepsTest, GameOverEndsTheEventWhoseEndThenEndsTheGame) {
    StartGame();
    auto over = Next<GameOverStep>(1);
    auto after = Next<ProbeCountStep>(-1);
    auto event = Run({over, after});
    EXPECT_EQ(after->runs, 0);
    EXPECT_FALSE(event->Executing());
    EXPECT_EQ(over->GetNextCount(), 0);
    EXPECT_EQ(over->GetNext(0), -1);
    TestLog::TakeWarnings();
}

TEST_F(GameStepsTest, ACustomStatisticIsCountedReadIntoAVariableAndCleared) {
    StartGame();
    Qarn::Statistic()->logCustom = true;
    auto custom = Make<StatisticSelection>();
    custom->type = StatisticType::Custom;
    custom->customIndex = Make<EventInteger>(1);
    auto count = Next<CustomStatisticStep>(1);
    count->index = Make<EventInteger>(1);
    count->add = Make<EventInteger>(2);
    auto again = Next<CustomStatisticStep>(2);
    again->index = Make<EventInteger>(1);
    again->add = Make<EventInteger>(2);
    auto read = Next<StatisticToVariableStep>(3);
    read->selection = custom;
    read->key = Make<EventString>("kills");
    auto clear = Next<ClearStatisticStep>(4);
    auto check = Make<CheckStatisticStep>();
    check->selection = custom;
    check->next = 5;
    auto cleared = Next<ProbeCountStep>(-1);
    // Both counts add 2 to custom index 1, so 4 is read into the variable. The read comes before
    // the clear and the variable keeps its 4, while the check after the clear looks at the
    // statistic itself.
    Run({count, again, read, clear, check, cleared});
    EXPECT_EQ(Global("kills"), 4);
    EXPECT_EQ(cleared->runs, 1);
}

}  // namespace
}  // namespace QarnFramework
