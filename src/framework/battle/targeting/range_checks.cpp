/*
 * Answers two yes-or-no questions about a user and a target: whether a ray between them is free of
 * other objects, and whether the height between them lies in a configured band. The line-of-sight
 * test goes through the hits between two points and ignores those that belong to either side. The
 * height overloads form a chain: combatants are narrowed to positions, the plane is added from the
 * game settings, and the last overload does the arithmetic. No results are kept between calls.
 */
#include "framework/battle/targeting/range_checks.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(RaycastLOS, BaseData) {
    QARN_STORED(useRaycast, layerMask, childNameUser, childNameTarget);
    QARN_MEANS(useRaycast,
               "A ray is cast from the user to the target, and anything of the other objects on `layerMask` that it "
               "hits blocks the line of sight; off, the sight is always free.");
    QARN_MEANS(layerMask, "The layers whose colliders can block the ray.");
    QARN_MEANS(childNameUser,
               "The child of the user's object the ray starts at; none or not found, the object itself.");
    QARN_MEANS(childNameTarget,
               "The child of the target's object the ray ends at; none or not found, the object itself.");
}

QARN_CLASS(HeightDifferenceCheck, BaseData) {
    QARN_STORED(isAbove, aboveMin, aboveUseMax, aboveMax, isBelow, belowMin, belowUseMax, belowMax);
    QARN_MEANS(isAbove,
               "Passes when the target stands at least `aboveMin` higher than the user; with neither this nor "
               "`isBelow`, any height passes.");
    QARN_MEANS(aboveMin, "With `isAbove`, how much higher the target must stand, in world units.");
    QARN_MEANS(aboveUseMax, "With `isAbove`, the target may stand at most `aboveMax` higher.");
    QARN_MEANS(aboveMax, "With `aboveUseMax`, the most the target may stand higher.");
    QARN_MEANS(isBelow, "Passes when the target stands at least `belowMin` lower than the user.");
    QARN_MEANS(belowMin, "With `isBelow`, how much lower the target must stand, in world units.");
    QARN_MEANS(belowUseMax, "With `isBelow`, the target may stand at most `belowMax` lower.");
    QARN_MEANS(belowMax, "With `belowUseMax`, the most the target may stand lower.");
}

// The switch is tested before the objects, so with `useRaycast` off even a missing user or target
// passes.
bool RaycastLOS::Check(Ref<WorldObject> user, Ref<WorldObject> target) const {
    if (!useRaycast) {
        return true;
    }
    if (!user || !target) {
        return false;
    }
    const Vector3 start = TransformHelper::GetChild(childNameUser, user->GetTransform())->Position();
    const Vector3 end = TransformHelper::GetChild(childNameTarget, target->GetTransform())->Position();
    const Vector3 between = end - start;
    const float length = between.Length();
    auto userRoot = user->GetTransform()->Root();
    auto targetRoot = target->GetTransform()->Root();
    // The ray may hit the colliders of the user and the target themselves, so one hit is not
    // enough to decide and the loop goes on past theirs.
    for (const auto& hit : RaycastHelper::RaycastAll(start, between, length, layerMask)) {
        if (!hit.transform) {
            continue;
        }
        auto root = hit.transform->Root();
        // Roots are compared instead of the hit transforms, so a collider on any child of either
        // side does not block. If both stand under one shared root, everything under that root is
        // let through.
        if (root != userRoot && root != targetRoot) {
            return false;
        }
    }
    return true;
}

bool HeightDifferenceCheck::Check(Ref<Combatant> user, Ref<Combatant> target) const {
    auto userObject = user ? user->WorldObject() : Ref<WorldObject>();
    auto targetObject = target ? target->WorldObject() : Ref<WorldObject>();
    // A missing object fails even with `isAbove` and `isBelow` both off, a case that the position
    // overloads pass.
    if (!userObject || !targetObject) {
        return false;
    }
    return Check(userObject->GetTransform()->Position(), targetObject->GetTransform()->Position());
}

bool HeightDifferenceCheck::Check(Ref<Combatant> user, Vector3 target) const {
    auto userObject = user ? user->WorldObject() : Ref<WorldObject>();
    if (!userObject) {
        return false;
    }
    return Check(userObject->GetTransform()->Position(), target);
}

bool HeightDifferenceCheck::Check(Vector3 user, Vector3 target) const {
    return Check(user, target, Qarn::GameSettings()->horizontalPlane);
}

bool HeightDifferenceCheck::Check(Vector3 user, Vector3 target, HorizontalPlaneType plane) const {
    float height = 0;
    // A positive height means the target is higher. On a plane other than these two it stays 0.
    if (plane == HorizontalPlaneType::XZ) {
        height = target.y - user.y;
    } else if (plane == HorizontalPlaneType::XY) {
        height = target.z - user.z;
    }
    // With `aboveMin` 1, `aboveMax` 3 and `aboveUseMax` on, a user at 2 and a target at 4 give 2,
    // which passes. A target at 6 gives 4 and falls through to the test for below.
    if (isAbove && height >= aboveMin && (!aboveUseMax || height <= aboveMax)) {
        return true;
    }
    // The sign is turned so that the limits can be written as positive numbers: user at 4, target
    // at 2 gives -2, tested as 2. Equal heights pass here when `belowMin` is 0. With both
    // directions on, fitting one is enough.
    if (isBelow && -height >= belowMin && (!belowUseMax || -height <= belowMax)) {
        return true;
    }
    // Reached when no enabled direction matched, so it is true only if none was enabled.
    return !isAbove && !isBelow;
}

std::string HeightDifferenceCheck::GetInfoText() const {
    if (isAbove && isBelow) {
        return "Above, Below";
    }
    return isAbove ? "Above" : isBelow ? "Below" : "";
}

}  // namespace QarnFramework
