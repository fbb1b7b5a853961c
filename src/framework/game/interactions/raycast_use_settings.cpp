/*
 * Builds a ray from the screen or from a user's object and casts it for the nearest hit or for all
 * hits. `GetRay` makes the ray for both `Raycast` and `RaycastAll`, which differ from it in
 * deciding whether to cast at all and whether to pass through the user. Aiming from the user at
 * the mouse takes an extra cast through the camera, done by `ScreenRayPoint`.
 */
#include "framework/game/interactions/raycast_use_settings.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/ui_matrix.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(RaycastUseSettings, BaseData) {
    QARN_STORED(distance, layerMask, rayOrigin, useMousePosition, originOffset, ignoreUser, rayDirection);
    QARN_MEANS(distance, "How far the ray reaches, in world units.");
    QARN_MEANS(layerMask, "The layers whose objects the ray can hit.");
    QARN_MEANS(rayOrigin, "Where the ray starts: on the screen, through the camera, or at the user's object.");
    QARN_MEANS(useMousePosition,
               "The ray goes through the mouse position: from the screen there, or from the user towards what the "
               "mouse points at; off, the screen's centre or `rayDirection`.");
    QARN_MEANS(originOffset,
               "Added to where the ray starts: on the screen in screen points, at the user in world units.");
    QARN_MEANS(ignoreUser, "With the User `rayOrigin`, the ray passes through the user's own object and its children.");
    QARN_MEANS(
        rayDirection,
        "With the User `rayOrigin` and without `useMousePosition`, the ray's direction in the user's own space.");
}

namespace {

Ref<Camera> CameraOr(Ref<Camera> camera) {
    // The game's camera may be missing as well, so callers still check the result.
    return camera ? camera : Qarn::Game()->Camera();
}

/// From GUI coordinates to screen coordinates, whose origin is at the bottom left.
Vector3 GUIToScreen(Vector3 point) {
    Vector3 screen = Qarn::Core()->UIMatrix()->Matrix().MultiplyPoint(point);
    // Flipped after the matrix is applied, as the screen's height is in screen units: on a screen
    // 1080 high, a converted y of 100 becomes 980.
    screen.y = static_cast<float>(Screen::Height()) - screen.y;
    return screen;
}

/// Nothing is hit along it.
Ray NoRay() {
    Ray ray;
    ray.origin = Vector3();
    ray.direction = Vector3();
    return ray;
}

}  // namespace

Vector3 RaycastUseSettings::ScreenRayPoint(Vector3 screenPoint, Ref<Camera> camera) {
    camera = CameraOr(camera);
    Ray ray;
    if (camera) {
        ray = camera->ScreenToRay(screenPoint);
    }
    RaycastOutput hit;
    if (RaycastHelper::Raycast(ray.origin, ray.direction, hit, distance, layerMask)) {
        return hit.point;
    }
    // A miss still yields a point, at the far end of the ray's reach, so a user aiming at open sky
    // has a direction to aim in.
    return ray.origin + ray.direction * distance;
}

Vector3 RaycastUseSettings::GetMousePosition() {
    Vector2 mouse = Qarn::Control()->MousePosition();
    // The offset is added before the conversion, so it is scaled and flipped along with the mouse
    // position.
    return GUIToScreen(Vector3(mouse.x, mouse.y, 0) + originOffset);
}

Ray RaycastUseSettings::GetRay(Ref<WorldObject> user, Ref<Camera> camera) {
    if (rayOrigin == TargetRayOrigin::Screen) {
        Vector3 point =
            useMousePosition ? GetMousePosition() : GUIToScreen(Qarn::GameSettings()->GetScreenCenter() + originOffset);
        camera = CameraOr(camera);
        return camera ? camera->ScreenToRay(point) : NoRay();
    }
    if (!user) {
        return NoRay();
    }
    auto transform = user->GetTransform();
    Ray ray;
    ray.origin = transform->Position() + originOffset;
    // With the mouse, the camera's ray first finds the point under the cursor, and the user's ray
    // is then aimed at it: from (0, 1, 0) towards (0, 1, 5) gives (0, 0, 1). Otherwise
    // `rayDirection` turns with the user.
    ray.direction = useMousePosition ? (ScreenRayPoint(GetMousePosition(), camera) - ray.origin).Normalized()
                                     : transform->TransformDirection(rayDirection);
    return ray;
}

bool RaycastUseSettings::Raycast(Ref<WorldObject> user, Ref<Camera> camera, RaycastOutput& hit) {
    Ray ray = GetRay(user, camera);
    bool found = false;
    if (rayOrigin == TargetRayOrigin::User && user && ignoreUser) {
        found = RaycastHelper::Raycast(ray.origin, ray.direction, hit, distance, layerMask, user->GetTransform());
    } else if (rayOrigin == TargetRayOrigin::Screen || user) {
        found = RaycastHelper::Raycast(ray.origin, ray.direction, hit, distance, layerMask);
    }
    if (!found) {
        // On a miss the caller's `hit` is reset, so values from an earlier cast do not linger in
        // it.
        hit = RaycastOutput();
    }
    return found;
}

List<RaycastOutput> RaycastUseSettings::RaycastAll(Ref<WorldObject> user, Ref<Camera> camera) {
    // Returns before the transform is read below, which needs a user when `ignoreUser` is on.
    if (rayOrigin == TargetRayOrigin::User && !user) {
        return {};
    }
    Ray ray = GetRay(user, camera);
    // A null transform here means that nothing is passed through.
    Ref<Transform> ignore = rayOrigin == TargetRayOrigin::User && ignoreUser ? user->GetTransform() : Ref<Transform>();
    return RaycastHelper::RaycastAll(ray.origin, ray.direction, distance, layerMask, ignore);
}

}  // namespace QarnFramework
