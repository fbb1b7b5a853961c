/*
 * Casts targeting rays through small scenes and checks where they end, both by calling the ray
 * directly and through the battle actions that hand one out. The fixture registers a single
 * ability; tests change the target settings of its first level, build an action from a shortcut to
 * it and read the outcome from that action. The last test casts nothing: it feeds older data to
 * settings objects and checks where the values land.
 */
#include "engine/physics/collider.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/display/target_information_choice.h"
#include "framework/battle/systems/system_records.h"
#include "framework/battle/targeting/battle_target_settings.h"
#include "framework/battle/targeting/target_range_settings.h"
#include "framework/battle/targeting/target_raycast.h"
#include "framework/battle/targeting/target_selection.h"
#include "framework/battle/targeting/target_settings.h"
#include "framework/battle/targeting/targeting_test.h"
#include "framework/battle/targeting/use_range.h"
#include "framework/combatants/abilities/ability.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/use_range_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/game/control/mouse_touch_control.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {
namespace {

// With a single ability registered, index 0 in Qarn::Abilities() is "Throw", whose settings the
// action tests edit.
class TargetRaycastTest : public TargetingTest {
protected:
    void SetUp() override {
        auto abilities = Make<AbilitiesSettings>();
        abilities->data = {Make<Ability>("Throw")};
        SetData(SettingsKind::AbilitiesSettings, abilities);
        StartScene();
    }
};

TEST_F(TargetRaycastTest, ARayFromTheUserEndsAtTheFirstHitOrAtItsLength) {
    auto user = NewObject("User", {0, 1, 0});
    // As a child of the user, the shield counts as the user's own for ignoreUser. It sits at z 2
    // with a depth of 1, so its near face is at 1.5; the wall's is at 5.5.
    auto shield = NewChild(user, "Shield");
    shield->GetTransform()->SetLocalPosition({0, 0, 2});
    shield->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto wall = NewObject("Wall", {0, 1, 6});
    wall->AddComponent<BoxCollider>()->size = {4, 4, 1};
    Step();
    auto ray = Make<TargetRaycast>();
    EXPECT_EQ(ray->GetRayPoint(user, {}), Vector3()) << "an inactive ray finds nothing";
    ray->active = true;
    // Without an active pointer control the ray follows rayDirection, and the second argument does
    // not steer it: the target at x 50 below changes nothing.
    ray->mouseTouch = Make<MouseTouchControl>(/*active=*/false);
    ray->distance = 20;
    EXPECT_NEAR(ray->GetRayPoint(user, {50, 0, 0}).z, 1.5f, 0.01f)
        << "along its own forward, whatever the target, it hits the user's own shield";
    ray->ignoreUser = true;
    EXPECT_NEAR(ray->GetRayPoint(user, {}).z, 5.5f, 0.01f) << "the wall's near face";
    ray->rayDirection = {0, 0, -1};
    // A ray that meets no collider answers with its end point: from z 0, 20 units backwards, gives
    // -20.
    EXPECT_NEAR(ray->GetRayPoint(user, {}).z, -20, 0.01f) << "nothing behind: the end of the ray";
    ray->rayDirection = {0, 0, 1};
    ray->distance = 3;
    // A reach of 3 covers the shield at 1.5 but not the wall at 5.5. Had the ray met nothing, the
    // answer would be its end at z 3; when the sole collider met is an ignored one, it is the zero
    // vector instead.
    EXPECT_EQ(ray->GetRayPoint(user, {}), Vector3()) << "only the user's own collider in reach";
    // The pointer control now turns the ray towards the given target, so rayDirection, still along
    // +z, no longer matters. The target lies 3 along x, exactly the ray's length, and the shield
    // is not on that path.
    ray->mouseTouch = Make<MouseTouchControl>(/*active=*/true);
    ray->ignoreUser = false;
    EXPECT_NEAR(ray->GetRayPoint(user, {3, 1, 0}).x, 3, 0.01f) << "with a pointer the ray goes to the target";
}

TEST_F(TargetRaycastTest, AComputerAimsAtItsTargetOnlyWithinTheUseRange) {
    auto abilities = Qarn::Abilities();
    // These are the registered ability's own settings, not a copy, so the action built further
    // down finds the ray that is put here.
    auto settings = abilities->Get(0)->level[0]->active->targetSettings;
    settings->targetRange = TargetRange::None;
    auto ray = Make<TargetRaycast>();
    ray->active = true;
    ray->mouseTouch = Make<MouseTouchControl>(/*active=*/true);
    settings->targetRaycast = ray;
    settings->useRange->ownUseRange = true;
    settings->useRange->range = Make<UseRangeSettings>();
    settings->useRange->range->rangeDefault->type = BattleRangeType::Template;
    // Template 3 stands for a use range of 3: the wolf at x 2 is inside it, the one at x 9 is not.
    settings->useRange->range->rangeDefault->templateID = 3;
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    const auto near = At(NewGroup(kWolves), {2, 0, 0});
    const auto far = At(NewGroup(kWolves), {9, 0, 0});
    Step();
    auto action = Make<AbilityAction>(user, Make<AbilityShortcut>(0, 0, AbilityState::Learned));
    ASSERT_EQ(action->TargetRaycast(), ray);
    // The ray is long enough for the far wolf, so the refusal comes from the use range and not
    // from the ray's length. This case runs first, while no success has yet set the flag on the
    // action that both calls share.
    ray->distance = 9;
    ray->GetAIPoint(user, far->WorldObject(), action);
    EXPECT_FALSE(action->rayTargetSet) << "out of range, and a computer does not clamp";
    ray->distance = 2;
    ray->GetAIPoint(user, near->WorldObject(), action);
    EXPECT_TRUE(action->rayTargetSet);
    EXPECT_NEAR(action->rayPoint.x, 2, 0.01f) << "nothing stands in the way, so the ray ends at its length";
}

TEST_F(TargetRaycastTest, AnActionWithoutARayInItsSettingsAimsWithOneOfItsOwn) {
    auto settings = Qarn::Abilities()->Get(0)->level[0]->active->targetSettings;
    settings->targetRaycast = {};
    const auto user = At(NewGroup(kHeroes), {0, 0, 0});
    Step();
    auto first = Make<AbilityAction>(user, Make<AbilityShortcut>(0, 0, AbilityState::Learned));
    auto second = Make<AbilityAction>(user, Make<AbilityShortcut>(0, 0, AbilityState::Learned));
    auto defend = Make<DefendAction>(user);
    // The references are converted to the base type because a braced list in a loop needs a single
    // element type.
    for (const auto& action : {Ref<BaseAction>(first), Ref<BaseAction>(second), Ref<BaseAction>(defend)}) {
        const auto ray = action->TargetRaycast();
        ASSERT_TRUE(ray);
        EXPECT_FALSE(ray->active) << "a ray of its own is the default one";
        // The default ray is made once per action and kept, so a change made through one call is
        // still there at the next.
        EXPECT_EQ(action->TargetRaycast(), ray) << "and stays the same one";
    }
    EXPECT_NE(first->TargetRaycast(), second->TargetRaycast()) << "no two actions share a ray that no setting gave";
    EXPECT_NE(first->TargetRaycast(), defend->TargetRaycast());
}

// SetData takes the older layout, with one group object and one information object, and turns each
// into a list with a single entry. Some names change on the way: clearTargetKey 4 arrives as
// removeKey 4.
TEST_F(TargetRaycastTest, OlderSettingsMoveIntoTheirNewPlaces) {
    auto older = Make<DataObject>();
    auto group = Make<DataObject>();
    group->Set("useGroupTarget", true);
    group->Set("autoSelectTarget", true);
    group->Set("nextTargetKey", 3);
    group->Set("clearTargetKey", 4);
    older->Set("groupTarget", group);
    auto box = Make<DataObject>();
    box->Set("showUserChanges", true);
    box->Set("userHudID", 2);
    older->Set("targetInformation", box);
    auto settings = Make<BattleTargetSettings>();
    settings->SetData(older);
    // The count is asserted first because the following lines index entry 0.
    ASSERT_EQ(settings->groupTargetSelection.Count(), 1);
    EXPECT_TRUE(settings->groupTargetSelection[0]->autoSelect);
    EXPECT_EQ(settings->groupTargetSelection[0]->nextKey, 3);
    EXPECT_EQ(settings->groupTargetSelection[0]->removeKey, 4);
    ASSERT_EQ(settings->targetInformation.Count(), 1);
    EXPECT_TRUE(settings->targetInformation[0]->showUserChanges);
    EXPECT_EQ(settings->targetInformation[0]->userHUDID, 2);

    auto unused = Make<DataObject>();
    unused->Set("useGroupTarget", false);
    auto unusedOlder = Make<DataObject>();
    unusedOlder->Set("groupTarget", unused);
    // A new object is needed, since the previous one already holds a moved selection. A false
    // useGroupTarget leaves the list empty rather than adding an entry that is switched off.
    settings = Make<BattleTargetSettings>();
    settings->SetData(unusedOlder);
    EXPECT_TRUE(settings->groupTargetSelection.IsEmpty());

    auto selection = Make<TargetSelection>();
    auto flat = Make<DataObject>();
    // A selection converts its own flat data too: turnBased moves into battleSystemCheck, and the
    // boolean distanceSortOffset becomes a sort type.
    flat->Set("turnBased", false);
    flat->Set("distanceSortOffset", true);
    selection->SetData(flat);
    EXPECT_FALSE(selection->battleSystemCheck->turnBased);
    EXPECT_EQ(selection->sortType, TargetSelectionSortType::Distance);
}

}  // namespace
}  // namespace QarnFramework
