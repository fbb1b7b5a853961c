/*
 * Plays short scenes frame by frame and checks how scene logic reacts: components and objects
 * switched by a requirement, a viewport visibility check, a use ray and a simple mover. The two
 * manager tests share one requirement on the variable `door` and flip it through the running
 * game's variable handler. The fixture starts the game before a test body and looks for left-over
 * control blocks after it. Frames have to be stepped after a change before a manager's result can
 * be read.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/move_ai/simple_move.h"
#include "framework/core/qarn.h"
#include "framework/game/interactions/raycast_use_settings.h"
#include "framework/game/interactions/requirement_manager.h"
#include "framework/game/interactions/visibility_check.h"
#include "framework/game/no_blocks.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/requirements/object_requirement.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// Holds while the game variable `door` is true.
Ref<ObjectRequirement> DoorOpen() {
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>("door");
    // Compared as a Bool that has to be true, the check fails while `door` has not been set, so
    // the manager tests see their target switched off first.
    entry->variable->type = GameVariableType::Bool;
    entry->variable->isValid = true;
    auto requirement = Make<ObjectRequirement>();
    requirement->useVariableCondition = true;
    // The assignment replaces the whole condition with this one entry, so `door` alone decides it.
    requirement->variableCondition->gameVariable = {entry};
    return requirement;
}

class SceneLogicTest : public FrameworkTest {
protected:
    // GoogleTest calls this even after a failed ASSERT has ended the body early, so blocks left by
    // an aborted test are reported too.
    void TearDown() override { ExpectNoControlBlocks(); }

    void SetUp() override { Start(); }
};

TEST_F(SceneLogicTest, AComponentManagerFollowsItsRequirementAndReappliesAfterAnEnable) {
    auto managed = NewObject("Managed")->AddComponent<SimpleMove>();
    auto manager = NewObject("Manager")->AddComponent<ComponentManager>();
    manager->settings->requirements = DoorOpen();
    // The empty second reference is deliberate: the manager has to pass over a hole in its list
    // and still switch `managed`.
    manager->components = {managed, Ref<Component>()};
    Step(2);
    EXPECT_FALSE(managed->IsEnabled()) << "the door is shut";
    Qarn::Game()->Variables()->Set("door", true);
    Step(2);
    EXPECT_TRUE(managed->IsEnabled());

    managed->SetEnabled(false);
    Step(2);
    EXPECT_FALSE(managed->IsEnabled()) << "nothing changed, so nothing is applied";
    // No frame runs between the two calls. The requirement is still true, so only the renewed
    // enable can make the manager apply its result again.
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    Step(2);
    EXPECT_TRUE(managed->IsEnabled()) << "the first result after an enable is applied";
}

TEST_F(SceneLogicTest, AnObjectManagerActivatesItsObjects) {
    auto managed = NewObject("Managed");
    auto manager = NewObject("Manager")->AddComponent<WorldObjectManager>();
    manager->settings->requirements = DoorOpen();
    manager->worldObjects = {managed};
    Step(2);
    EXPECT_FALSE(managed->IsActiveSelf());
    Qarn::Game()->Variables()->Set("door", true);
    Step(2);
    EXPECT_TRUE(managed->IsActiveSelf());
}

TEST_F(SceneLogicTest, AViewportCheckAllowsItsPadding) {
    auto camera = NewObject("Camera", {0, 0, -10})->AddComponent<Camera>();
    camera->Object()->SetTag("MainCamera");
    auto check = Make<VisibilityCheck>();
    check->type = VisibilityCheckType::CameraViewport;
    // A padding of 0.1 widens the visible range of viewport x from 0..1 to -0.1..1.1, so -0.05
    // passes and 1.2 does not. The last case is centred but lies 0.2 behind the camera, further
    // than the padding reaches.
    check->viewportPadding = {0.1f, 0.1f, 0.1f};
    auto renderer = NewObject("Thing")->AddComponent<ShapeRenderer>();
    Step();
    struct Case {
        Vector3 viewport;
        bool visible;
    };
    for (auto [viewport, visible] :
         {Case{{-0.05f, 0.5f, 2}, true}, Case{{1.2f, 0.5f, 2}, false}, Case{{0.5f, 0.5f, -0.2f}, false}}) {
        // Converting from viewport space keeps the cases independent of the camera's position and
        // field of view; z is the distance in front of the camera.
        renderer->GetTransform()->SetPosition(camera->ViewportToWorld(viewport));
        EXPECT_EQ(check->CheckVisibility(renderer), visible) << viewport.x << " " << viewport.z;
    }
    // An empty reference counts as not visible.
    EXPECT_FALSE(check->CheckVisibility({}));
}

TEST_F(SceneLogicTest, AUseRayFromTheUserSkipsTheUserItself) {
    auto user = NewObject("User");
    auto shield = NewChild(user, "Shield");
    // One unit ahead of the user, the shield stands between it and the wall at z 3, so an
    // unfiltered ray meets the shield first.
    shield->GetTransform()->SetLocalPosition({0, 0, 1});
    shield->AddComponent<BoxCollider>();
    NewObject("Wall", {0, 0, 3})->AddComponent<BoxCollider>();
    Step(2);
    auto ray = Make<RaycastUseSettings>();
    RaycastOutput hit;
    ASSERT_TRUE(ray->Raycast(user, {}, hit));
    EXPECT_EQ(hit.transform, shield->GetTransform()) << "the user's own shield is nearest";
    // The shield is a child object, so ignoring the user has to cover its children's colliders as
    // well.
    ray->ignoreUser = true;
    // An ASSERT, because the next line dereferences the hit's transform, which a miss would not
    // have filled.
    ASSERT_TRUE(ray->Raycast(user, {}, hit));
    EXPECT_EQ(hit.transform->Object()->Name(), "Wall");
    EXPECT_FALSE(ray->Raycast({}, {}, hit)) << "no user, no ray";
}

TEST_F(SceneLogicTest, ASimpleMoverTurnsAtOnceOrGathersSpeed) {
    Qarn::Game()->SetRunning(true);
    for (bool smooth : {false, true}) {
        auto mover = NewObject("Mover")->AddComponent<SimpleMove>();
        mover->smooth = smooth;
        Step();
        // At speed 6 and sixty frames a second, a frame covers 0.1, so six frames give 0.6. The
        // tolerance of 0.05 is half a frame's way, and the target at 10 is too far off to be
        // reached.
        mover->MoveTo(6, {10, 0, 0});
        Step(6);
        Vector3 position = mover->GetTransform()->Position();
        if (smooth) {
            EXPECT_LT(position.x, 0.5f) << "it still turns and speeds up";
        } else {
            EXPECT_NEAR(position.x, 0.6f, 0.05f) << "six frames at full speed, straight at the target";
            EXPECT_NEAR(position.z, 0, 1e-4f);
        }
        mover->Stop();
        Vector3 stopped = mover->GetTransform()->Position();
        Step(3);
        // Stopping has to end the movement at once for the smooth mover too, with no gathered
        // speed carrying it on.
        EXPECT_EQ(mover->GetTransform()->Position(), stopped);
    }
}

}  // namespace
}  // namespace QarnFramework
