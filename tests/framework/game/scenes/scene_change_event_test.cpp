/*
 * Runs an event whose first step changes the scene and whose second counts its runs, to show that
 * the event resumes after the change. The step hands a fresh changer and its own `next` to the
 * event, which goes on there once the change ends or turns out to be impossible.
 */
#include "engine/scene/scenes.h"
#include "framework/core/qarn.h"
#include "framework/events/event_probes.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_target.h"

namespace QarnFramework::Events::Steps {

/// Changes the scene through a changer of its own, and goes on at `next` when the change is over.
class ProbeSceneStep : public BaseEventStep {
    QARN_DECLARE(ProbeSceneStep);

public:
    std::string sceneName;

    void Execute(Ref<BaseEvent> event) override {
        auto changer = Make<WorldObject>("Changer")->AddComponent<SceneChanger>();
        changer->target[0]->sceneName = sceneName;
        changer->target[0]->spawnID = -1;
        As<GameEvent>(event)->ChangeScene(changer, next);
    }
};

QARN_CLASS(ProbeSceneStep, BaseEventStep) {
    QARN_STORED(sceneName);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using SceneChangeEventTest = EventTest;

TEST_F(SceneChangeEventTest, AnEventThatChangesTheSceneGoesOnWhenTheChangeIsOverOrCannotHappen) {
    Scenes::Define("Town");
    Scenes::Define("Cave");
    Start();
    Scenes::LoadNow("Town");
    // Nowhere is not defined, so that change cannot happen, yet the event has to reach its end
    // just the same.
    for (const std::string sceneName : {"Cave", "Nowhere"}) {
        auto change = Next<ProbeSceneStep>(1);
        change->sceneName = sceneName;
        auto after = Next<ProbeCountStep>(-1);
        auto event = Graph({change, after});
        auto starter = Make<ProbeStarter>();
        event->StartEvent(starter, nullptr);
        // The cap of 300 frames turns an event that never ends into a failed expectation instead
        // of a hang.
        for (int frame = 0; frame < 300 && starter->ended == 0; ++frame) {
            Step();
        }
        EXPECT_EQ(after->runs, 1) << sceneName;
        EXPECT_EQ(starter->ended, 1) << sceneName;
        EXPECT_FALSE(Qarn::Control()->ChangingScene()) << sceneName;
    }
    // The failed second change leaves the scene of the first one active.
    EXPECT_EQ(Scenes::Active().name, "Cave");
    EXPECT_TRUE(TestLog::TakeWarning("Nowhere"));
    TestLog::TakeWarnings();
}

}  // namespace
}  // namespace QarnFramework
