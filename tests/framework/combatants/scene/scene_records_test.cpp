/*
 * Checks how animation and movement records read their data and compare. Data with older keys must
 * arrive in the present fields, hashes must match the names after loading, and two animation infos
 * are equal when name and length agree.
 */
#include "engine/animation/animator.h"
#include "framework/combatants/scene/anim_info.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/scene/state_machine_animation.h"
#include "framework/core/data/data_object.h"
#include "framework/game/scenes/find_ground_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

using SceneRecordsTest = FrameworkTest;

TEST_F(SceneRecordsTest, OlderMovementKeysBecomeOwnGroundFindingAndMoveAIs) {
    Start();
    auto older = Make<DataObject>();
    older->Set("useGroundRaycast", true);
    older->Set("moveID", 3);
    older->Set("battleMoveID", 4);
    auto settings = Make<MovementSettings>();
    settings->SetData(older);
    EXPECT_TRUE(settings->ownFindGround);
    ASSERT_TRUE(settings->findGround);
    EXPECT_EQ(settings->FindGround(), settings->findGround);
    EXPECT_EQ(settings->moveAI, 3);
    EXPECT_EQ(settings->battleMoveAI, 4);

    auto current = Make<MovementSettings>();
    // Data from a fresh record has none of the older keys, so ownFindGround stays false and
    // FindGround() returns something other than the record's own settings.
    current->SetData(Make<MovementSettings>()->GetData());
    EXPECT_FALSE(current->ownFindGround);
    EXPECT_FALSE(current->FindGround() == current->findGround) << "the battle settings' ground finding";
}

TEST_F(SceneRecordsTest, AnOlderPlayFlagPlaysTheStateAndHashesFollowTheNames) {
    Start();
    auto older = Make<DataObject>();
    older->Set("usePlay", true);
    auto animation = Make<StateMachineAnimation>();
    animation->SetData(older);
    EXPECT_EQ(animation->playMode, StateMachinePlayMode::Play);

    auto parameter = Make<StateMachineParameter>();
    parameter->name = "Speed";
    // The record is loaded from its own data because the ID is expected to match the name after a
    // load.
    parameter->SetData(parameter->GetData());
    EXPECT_EQ(parameter->parameterID, Animator::Hash("Speed"));
    auto check = Make<StateMachineStateCheck>();
    check->name = "Walk";
    check->SetData(check->GetData());
    // The hash covers the state's full path, so the name "Walk" is looked up with its layer in
    // front.
    EXPECT_EQ(check->stateID, Animator::Hash("Base Layer.Walk"));
}

TEST_F(SceneRecordsTest, InfosAreEqualByNameAndLengthWhateverTheirSystem) {
    const AnimInfo legacy{AnimationSystem::Legacy, "walk", 1.5f};
    const AnimInfo machine{AnimationSystem::StateMachine, "walk", 1.5f};
    EXPECT_EQ(legacy, machine);
    EXPECT_NE(legacy, (AnimInfo{AnimationSystem::Legacy, "walk", 2}));
    // A length of -1 with a name still differs from None().
    EXPECT_NE((AnimInfo{AnimationSystem::Legacy, "stop", -1}), AnimInfo::None()) << "a stop entry played something";
}

}  // namespace
}  // namespace QarnFramework
