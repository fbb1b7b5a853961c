/*
 * Keeps obstacles from standing between the camera and the player. At the end of a frame the
 * component saves the camera's placement, casts lines from the player to the camera and, on a hit,
 * moves the camera to it. At the start of the next frame it puts the saved placement back, so that
 * the camera's control does not start from the corrected one. The settings record adds the
 * component to a camera and hands it its options.
 */
#include "framework/game/cameras/collision_camera.h"

#include "engine/render/camera.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

namespace {

/// The keys that the project's collision camera settings share with the component they add to the camera.
template <class Check>
void CollisionMeanings(ClassBuilder& builder) {
    using Self = Check;
    QARN_MEANS(type,
               "Which lines from the player to the camera are tested for something in between: the centre only, "
               "also the view's left and right edges, its top and bottom edges, or all four.");
    QARN_MEANS(layerMask,
               "The layers whose colliders can come between the camera and the player; the player's own parts are "
               "looked through.");
    QARN_MEANS(moveTowards,
               "How much farther towards the player than the nearest hit the camera is put, for that frame only.");
    QARN_MEANS(viewSize,
               "How much of the camera's field of view the edge lines span at its near plane: 0.5 its very edges.");
    QARN_MEANS(childName,
               "The lines run to the player's child of this name, where it has one; empty, to the player itself.");
}

}  // namespace

QARN_CLASS(CollisionCameraSettings, BaseData) {
    QARN_STORED(enable, type, layerMask, moveTowards, viewSize, childName);
    QARN_MEANS(enable,
               "The game's camera gets a collision check with these keys, unless it already has one, so that walls "
               "do not hide the player.");
    CollisionMeanings<Self>(builder);
}

QARN_CLASS(CollisionCamera, Component) {
    QARN_STORED(type, layerMask, moveTowards, viewSize, childName);
    QARN_HOLDS(camera);
    CollisionMeanings<Self>(builder);
}

void CollisionCameraSettings::Add(Ref<WorldObject> camera) {
    if (!enable || !camera || camera->GetComponent<CollisionCamera>()) {
        return;
    }
    auto collision = Make<CollisionCamera>();
    // Assigning through the options base copies just the shared options and leaves the component's
    // own state alone. It is done before attaching, so the component is already configured when it
    // joins the object.
    static_cast<CollisionCameraOptions&>(*collision) = *this;
    camera->Attach(collision);
}

void CollisionCamera::OnFirstFrame() {
    camera = Object()->GetComponent<Camera>();
    if (!camera) {
        // The view check reads the near plane, field of view and aspect from the Camera, so
        // without one the component removes itself.
        Engine::Destroy(Ref<Component>(this));
        return;
    }
    originalPosition = GetTransform()->Position();
}

void CollisionCamera::RunAfterControl() {
    // Switching off and on moves the component to the end of the run order. The test matters,
    // since the second call would otherwise switch on a component that had been off.
    if (IsActiveAndEnabled()) {
        SetEnabled(false);
        SetEnabled(true);
    }
}

// Only the check's own correction is undone: a camera that something else has placed since (a camera event, say)
// stays where it was put.
void CollisionCamera::OnFrame() {
    // `leftAt` was read back from the transform after the check, so a camera that has not been
    // moved since compares equal.
    if (setOriginalPosition && GetTransform()->Position() == leftAt) {
        GetTransform()->SetPosition(originalPosition);
    }
    // Cleared whether or not the camera was put back, so a saved placement serves one frame; if no
    // player is found at the frame's end, the next frame has nothing to undo.
    setOriginalPosition = false;
}

void CollisionCamera::OnFrameEnd() {
    auto player = Qarn::Game()->GetPlayer();
    if (!player) {
        return;
    }
    auto transform = GetTransform();
    // Saved before any correction, because this is the placement that the next frame returns to.
    originalPosition = transform->Position();
    setOriginalPosition = true;
    Vector3 position = originalPosition;
    auto child = childName.empty() ? nullptr : TransformHelper::GetChild(childName, player->GetTransform());
    auto seen = child ? child : player->GetTransform();
    if (CheckView(seen, position)) {
        // The hit point is shifted on towards the player: a hit 3 units away with `moveTowards`
        // 0.5 leaves the camera 2.5 units away.
        transform->SetPosition(Vector3::MoveTowards(position, seen->Position(), moveTowards));
    }
    leftAt = transform->Position();
}

// Casts the centre line first and then the edge lines that `type` asks for, keeping the nearest
// hit. `position` keeps the caller's value when nothing is hit.
bool CollisionCamera::CheckView(Ref<Transform> player, Vector3& position) {
    if (!player || !camera) {
        return false;
    }
    auto transform = GetTransform();
    const Vector3 from = player->Position();
    const Vector3 to = transform->Position();
    const Vector3 direction = (from - to).Normalized();
    // Built from the line of sight rather than taken from the camera, so the top and bottom
    // offsets stay at right angles to the line to the player.
    const Vector3 up = Vector3::Cross(direction, transform->Right()).Normalized();
    const float near = camera->nearClip;
    // Half the height of the tested area at the near plane. With a near plane of 0.3, a field of
    // view of 60 and `viewSize` 0.5 it is 0.3 * tan(30°), about 0.17; the width is that times the
    // aspect.
    const float edge = near * std::tan(camera->fieldOfView * viewSize * Math::kDegreesToRadians);
    const float width = edge * camera->Aspect();
    auto playerRoot = player->Root();

    float nearest = Math::kInfinity;
    // Only what lies outside the player's own hierarchy hides the player; its own parts are looked through.
    auto cast = [&](Vector3 end) -> std::optional<RaycastOutput> {
        RaycastOutput hit;
        const Vector3 line = end - from;
        // The ray is as long as the line, so colliders behind the camera do not count.
        if (RaycastHelper::Raycast(from, line.Normalized(), hit, line.Length(), layerMask, playerRoot)) {
            return hit;
        }
        return std::nullopt;
    };
    if (auto hit = cast(to)) {
        nearest = hit->distance;
        position = hit->point;
    }
    auto castEdge = [&](Vector3 offset) {
        if (auto hit = cast(to + offset); hit && (std::isinf(nearest) || nearest > hit->distance)) {
            nearest = Vector3::Distance(from, hit->point - offset);
            position = hit->point;
        }
    };
    // Brings the ends of the edge lines forward from the camera's position to the distance of its
    // near plane.
    const Vector3 forward = direction * near;
    if (type == CollisionCameraType::Horizontal || type == CollisionCameraType::Cross) {
        castEdge(-transform->Right() * width + forward);
        castEdge(transform->Right() * width + forward);
    }
    if (type == CollisionCameraType::Vertical || type == CollisionCameraType::Cross) {
        castEdge(-up * edge + forward);
        castEdge(up * edge + forward);
    }
    // Infinity stands for no hit so far, so a finite value means that at least one line was
    // blocked.
    return nearest < Math::kInfinity;
}

}  // namespace QarnFramework
