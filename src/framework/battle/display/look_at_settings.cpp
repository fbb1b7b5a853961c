/*
 * Decides whether the battle camera should look at a target and carries the look out. CheckTarget
 * answers whether a new candidate is worth a look, bringing in the chance and the distance and
 * viewport limits. SetTarget stores a target and passes control to Set, which acts by type, and
 * Rotate later reuses the stored target and the picked position. SetTarget and Set do not ask
 * CheckTarget themselves, so the limits count only where the caller asks first. LookAtActionBlock
 * stands apart and only answers whether an action is to be ignored.
 */
#include "framework/battle/display/look_at_settings.h"

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/item_action.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/combatants/effects/content_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/cameras/camera_position.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(CamPosRotation, BaseData) {
    QARN_STORED_WITH(camPosID, Id(QarnDataType::CameraPosition));
    QARN_STORED(axis, speed);
    QARN_MEANS(camPosID, "The camera position used.");
    QARN_MEANS(axis, "The axis the camera circles the target around while it holds the position.");
    QARN_MEANS(speed, "Degrees a second it circles; 0, it stands still.");
}

QARN_CLASS(LookAtSettings, BaseData) {
    QARN_STORED(enable, time, chance, type, targetArena, pathToChild, requirement, camPos, cameraControlTargetReset,
                ownControlTargetTransition, controlTargetTransition, eventAsset);
    // AssignTarget fills this while the game runs, so it stands apart from the stored settings
    // above.
    QARN_HOLDS(target);
    QARN_MEANS(enable, "The camera makes this look.");
    QARN_MEANS(time, "Seconds the look lasts; 0, until another look takes over.");
    QARN_MEANS(chance, "The chance that the look is made each time it could be.");
    QARN_MEANS(type,
               "How it looks: turns the camera towards the target, moves it to one of `camPos`, gives the camera "
               "control the target, or runs `eventAsset`.");
    QARN_MEANS(targetArena, "Looks at the battle arena in place of the combatant.");
    QARN_MEANS(pathToChild, "The child of the target's object to look at; empty, the object itself.");
    QARN_MEANS(requirement, "How near and how far from the middle of the screen the target must be for the look.");
    QARN_MEANS(camPos, "Camera positions, one picked at random, for that `type`.");
    QARN_MEANS(cameraControlTargetReset,
               "With the camera control `type`, a target the control does not take resets the control's target.");
    QARN_MEANS(ownControlTargetTransition,
               "Moves the camera control by `controlTargetTransition` in place of the game controls' one.");
    QARN_MEANS(controlTargetTransition,
               "How the camera control moves to the target, with `ownControlTargetTransition`.");
    QARN_MEANS(eventAsset, "The event run with the user and the target, for the event `type`.");
}

QARN_CLASS(LookAtRequirement, BaseData) {
    QARN_STORED(useMinDistance, minDistance, useMaxDistance, maxDistance, ignoreHeightDistance, distanceOrigin,
                useViewport, horizontalViewport, verticalViewport);
    QARN_MEANS(useMinDistance, "The target must be at least `minDistance` from `distanceOrigin`.");
    QARN_MEANS(minDistance, "The least distance, with `useMinDistance`.");
    QARN_MEANS(useMaxDistance, "The target must be at most `maxDistance` from `distanceOrigin`.");
    QARN_MEANS(maxDistance, "The greatest distance, with `useMaxDistance`.");
    QARN_MEANS(ignoreHeightDistance, "The distance is measured without height.");
    QARN_MEANS(distanceOrigin,
               "What the distance is measured from: the user, the camera control's target, the player, or the arena.");
    QARN_MEANS(useViewport,
               "The camera looks only when the target is farther from the screen's middle than `horizontalViewport` or "
               "`verticalViewport`.");
    QARN_MEANS(horizontalViewport, "How far from the middle sideways, in parts of the screen, with `useViewport`.");
    QARN_MEANS(verticalViewport, "How far from the middle up or down, in parts of the screen, with `useViewport`.");
}

QARN_CLASS(LookAtActionBlock, BaseData) {
    QARN_STORED(blockBaseAttack, blockCounterAttack, blockDefend, blockEscape, blockDeath, blockNone, blockChangeMember,
                blockJoin, blockGridMove, blockAbilities, blockAbilityUse, blockItems, blockItemUse);
    QARN_MEANS(blockBaseAttack, "Base attacks make no look.");
    QARN_MEANS(blockCounterAttack, "Counter attacks make no look.");
    QARN_MEANS(blockDefend, "Defending makes no look.");
    QARN_MEANS(blockEscape, "Escaping makes no look.");
    QARN_MEANS(blockDeath, "Deaths make no look.");
    QARN_MEANS(blockNone, "Doing nothing makes no look.");
    QARN_MEANS(blockChangeMember, "Changing members makes no look.");
    QARN_MEANS(blockJoin, "Joining the battle makes no look.");
    QARN_MEANS(blockGridMove, "Grid moves make no look.");
    QARN_MEANS(blockAbilities, "Abilities make no look.");
    QARN_MEANS(blockAbilityUse, "The abilities and ability types that make no look.");
    QARN_MEANS(blockItems, "Items make no look.");
    QARN_MEANS(blockItemUse, "The items and item types that make no look.");
}

// Looking at a target

void LookAtSettings::SetData(Ref<DataObject> data) {
    // The base call comes first so that nothing it loads into type can replace the SimpleLook
    // chosen below. Data with simpleLook set to true ends as SimpleLook whatever else it holds;
    // without that key the type is left alone.
    BaseData::SetData(data);
    if (data->GetOr<bool>("simpleLook", false)) {
        type = CameraLookAtType::SimpleLook;
    }
}

// Stores the transform to look at, or its child at pathToChild. Once a path has been followed,
// target is the child, so the comparison at the top is made against that child and not the object
// it was found under. Null is accepted and empties the target.
void LookAtSettings::AssignTarget(Ref<Transform> value) {
    if (value == target) {
        return;
    }
    target = value;
    if (target && !pathToChild.empty()) {
        target = TransformHelper::GetChild(pathToChild, target);
    }
}

// The tests run from left to right and stop at the first that fails. The chance is rolled only for
// an enabled look at a transform other than the current target, and the limits are worked out only
// after a successful roll. Nothing is stored here: a candidate that passes becomes the target
// through AssignTarget or SetTarget.
bool LookAtSettings::CheckTarget(Ref<Camera> camera, Ref<Transform> user, Ref<Transform> candidate) const {
    return enable && !(candidate == target) && Qarn::GameSettings()->CheckRandom(chance) &&
           requirement->Check(camera, user, candidate);
}

bool LookAtSettings::SetTarget(Ref<Transform> camera, Ref<Transform> user, Ref<Transform> value, float& timeout) {
    // Without an arena the given value stays in use, so targetArena is a preference and not a
    // condition.
    if (targetArena) {
        if (auto arena = Qarn::Battle()->BattleArena()) {
            value = arena->Object()->GetTransform();
        }
    }
    AssignTarget(value);
    // Tests the stored target, after the arena and the child path have been applied. On this way
    // out timeout is left as the caller had it.
    if (!target) {
        return false;
    }
    // A time of 0 leaves the caller's timeout untouched and does not set it to 0. With time at
    // 2.5, timeout becomes 2.5, even if Set then returns false.
    if (time > 0) {
        timeout = time;
    }
    return Set(camera, user);
}

// Works on the target already stored. True means that the type was dealt with here; false means
// that nothing was done, because there is no target, no camera position to pick from, or the type
// is SimpleLook.
bool LookAtSettings::Set(Ref<Transform> camera, Ref<Transform> user) {
    if (!target) {
        return false;
    }
    switch (type) {
        // A look without an event asset still counts as handled. The user may be missing and is
        // then passed as an empty reference, while the target was checked above.
        case CameraLookAtType::GameEvent:
            if (auto asset = AssetOf(eventAsset)) {
                Qarn::GameEventTicker()->StartEvent(asset, user ? Ref<Managed>(user->Object()) : Ref<Managed>(),
                                                    Ref<Managed>(target->Object()), {}, {}, /*inPause=*/false, {});
            }
            return true;
        case CameraLookAtType::CameraControlTarget: {
            auto control = Qarn::Control();
            auto transition =
                ownControlTargetTransition ? controlTargetTransition : Ref<CameraControlTargetTransition>();
            // The reset is a fallback for a refused target: it runs only after
            // SetCameraControlTarget has returned false, and it uses the same transition.
            if (!control->SetCameraControlTarget(target->Object(), transition) && cameraControlTargetReset) {
                control->ResetCameraControlTarget(transition);
            }
            return true;
        }
        case CameraLookAtType::CameraPosition:
            if (camPos.IsEmpty()) {
                return false;
            }
            // The pick is kept in the member because Rotate and CheckCamPos read it later: the
            // circling must use the axis and speed of the very position chosen here. Each call
            // picks again, so a repeated Set can change the position.
            index = EngineWrapper::Range(0, camPos.Count());
            Qarn::CameraPositions()->Get(camPos[index]->camPosID)->Use(camera, target);
            return true;
        // Nothing is done for this type here, so it ends in the false result below.
        case CameraLookAtType::SimpleLook:
            break;
    }
    return false;
}

// Types that use no position pass at once. For CameraPosition the last pick must still be in the
// list: with index at 2, a list cut down to two entries fails, as its last index is 1.
bool LookAtSettings::CheckCamPos() const {
    return !IsCameraPosition() || (!camPos.IsEmpty() && index < camPos.Count());
}

// Does nothing unless a CameraPosition look has a target and its picked entry still exists. The
// target's position is read on each call, so the circling follows a target that moves.
void LookAtSettings::Rotate(Ref<Transform> camera) const {
    if (IsCameraPosition() && target && camPos.HasIndex(index)) {
        camPos[index]->Rotate(camera, target->Position());
    }
}

// Limits

bool LookAtRequirement::Check(Ref<Camera> camera, Ref<Transform> user, Ref<Transform> target) const {
    // Both limits must be met, and one that is switched off counts as met. The distance comes
    // first, so the viewport is worked out only for a target at an allowed distance. A null target
    // passes both.
    return CheckDistance(user, target) && CheckViewport(camera, target);
}

// With neither limit on, no origin is looked up, so a missing player or arena cannot fail the
// check. Both bounds are included: with both limits on at their defaults of 1 and 10, distances of
// 1 and 10 pass while 0.5 and 10.5 fail.
bool LookAtRequirement::CheckDistance(Ref<Transform> user, Ref<Transform> target) const {
    if (!target || (!useMinDistance && !useMaxDistance)) {
        return true;
    }
    Ref<Transform> origin;
    switch (distanceOrigin) {
        case BattleCameraDistanceOrigin::User:
            origin = user;
            break;
        case BattleCameraDistanceOrigin::CameraControlTarget:
            if (auto object = Qarn::Control()->CameraControlTarget()) {
                origin = object->GetTransform();
            }
            break;
        case BattleCameraDistanceOrigin::Player:
            if (auto player = Qarn::Game()->GetPlayer()) {
                origin = player->GetTransform();
            }
            break;
        case BattleCameraDistanceOrigin::Arena:
            if (auto arena = Qarn::Battle()->BattleArena()) {
                origin = arena->Object()->GetTransform();
            }
            break;
    }
    // A limit is on but there is nothing to measure from, so the look is refused rather than let
    // through unmeasured.
    if (!origin) {
        return false;
    }
    const float distance = VectorHelper::Distance(origin->Position(), target->Position(), ignoreHeightDistance);
    return (!useMinDistance || distance >= minDistance) && (!useMaxDistance || distance <= maxDistance);
}

// Passes a target that is far enough from the middle, so one that is already well in view makes no
// look. Without a camera or a target there is nothing to measure and the check passes.
bool LookAtRequirement::CheckViewport(Ref<Camera> camera, Ref<Transform> target) const {
    if (!camera || !target || !useViewport) {
        return true;
    }
    Vector3 point = camera->WorldToViewport(target->Position());
    auto control = Qarn::Control();
    // During a transition the point is shifted by as much as the control target is off the middle,
    // which measures it as if the control target were already centred. With the control target at
    // x 0.8 and this target at 0.9, x becomes 0.9 - 0.3 = 0.6.
    if (control->IsCameraTargetTransition()) {
        if (auto controlTarget = control->CameraControlTarget()) {
            const Vector3 center = camera->WorldToViewport(controlTarget->GetTransform()->Position());
            point.x -= center.x - 0.5f;
            point.y -= center.y - 0.5f;
        }
    }
    // One axis is enough, and a point exactly on the limit does not count. With a horizontal limit
    // of 0.25, the shifted 0.6 is only 0.1 off and fails on this axis, where the unshifted 0.9
    // would be 0.4 off and pass.
    return std::abs(point.x - 0.5f) > horizontalViewport || std::abs(point.y - 0.5f) > verticalViewport;
}

// Actions that a look ignores

bool LookAtActionBlock::IsBlocked(Ref<BaseAction> action) const {
    if (!action) {
        return false;
    }
    // The first type that matches decides: its switch is returned even when false, and the later
    // tests are not reached.
    if (action->IsType(ActionType::Attack)) {
        return blockBaseAttack;
    }
    if (action->IsType(ActionType::CounterAttack)) {
        return blockCounterAttack;
    }
    // The switch for all abilities outranks the list. With it off, either the shortcut's type or
    // its own ID must be listed, and an ability action without a shortcut is not blocked. Items
    // below work the same way.
    if (action->IsType(ActionType::Ability)) {
        if (blockAbilities) {
            return true;
        }
        auto shortcut = action->Shortcut();
        return shortcut &&
               (blockAbilityUse->ContainsType(shortcut->TypeID()) || blockAbilityUse->Contains(shortcut->ID()));
    }
    if (action->IsType(ActionType::Item)) {
        if (blockItems) {
            return true;
        }
        auto shortcut = action->Shortcut();
        return shortcut && (blockItemUse->ContainsType(shortcut->TypeID()) || blockItemUse->Contains(shortcut->ID()));
    }
    // These kinds need no more than a switch. A new action type has to be added here or above to
    // be blockable, since one found in neither place falls through to false.
    const std::pair<ActionType, bool> kinds[] = {
        {ActionType::Death, blockDeath},       {ActionType::None, blockNone},
        {ActionType::GridMove, blockGridMove}, {ActionType::Defend, blockDefend},
        {ActionType::Escape, blockEscape},     {ActionType::ChangeMember, blockChangeMember},
        {ActionType::Join, blockJoin},
    };
    for (const auto& [kind, blocked] : kinds) {
        if (action->IsType(kind)) {
            return blocked;
        }
    }
    return false;
}

}  // namespace QarnFramework
