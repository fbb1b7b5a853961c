/*
 * Keeps the enabled cameras and converts points between world, viewport and screen. Conversions
 * between world and screen go through viewport space. `PixelRect` supplies the area and aspect and
 * `HalfExtentAt` the visible size, and the projection matrix draws on both, so picking and drawing
 * agree. Nothing is cached: changed fields or a moved object count from the next call.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

LeavingList<Camera> enabledCameras;

}  // namespace

QARN_CLASS(Camera, Component) {
    QARN_STORED(fieldOfView, orthographic, orthographicSize, nearClip, farClip, depth, visibleLayers, background,
                backgroundColor, viewport, targetTexture);
    QARN_MEANS(fieldOfView, "Without `orthographic`, the angle the camera sees from top to bottom, in degrees.");
    QARN_MEANS(orthographic,
               "The camera draws without perspective, showing `orthographicSize`; off, with `fieldOfView`.");
    QARN_MEANS(orthographicSize, "With `orthographic`, half the height of what the camera shows, in world units.");
    QARN_MEANS(nearClip, "Nothing nearer to the camera than this is drawn.");
    QARN_MEANS(farClip, "Nothing further from the camera than this is drawn.");
    QARN_MEANS(depth,
               "Cameras draw from the lowest depth to the highest, so a higher one draws over a lower; those with a "
               "`targetTexture` come first.");
    QARN_MEANS(visibleLayers, "The layers whose objects the camera draws.");
    QARN_MEANS(background,
               "What the camera draws behind everything: the sky of the scene's environment, `backgroundColor`, or "
               "what the cameras before it drew.");
    QARN_MEANS(backgroundColor, "With the Color `background`, the colour behind everything.");
    QARN_MEANS(viewport, "The part of the screen or texture the camera draws into, from 0 to 1 across and up.");
    QARN_MEANS(targetTexture, "The camera draws into this texture in place of the screen.");
}

// Searches in order of enabling, so among several tagged cameras the one enabled first wins,
// whatever its `depth`.
Ref<Camera> Camera::Main() {
    return enabledCameras.Items().Find([](Ref<Camera> camera) { return camera->Object()->Tag() == kMainTag; });
}

const List<Ref<Camera>>& Camera::All() {
    return enabledCameras.Items();
}
void Camera::OnEnabled() {
    enabledCameras.Add(this);
}
void Camera::OnDisabled() {
    enabledCameras.Remove(this);
}

// Rounds both corners and not the size, so neighbouring viewports meet without a gap: on a width
// of 1001, one that ends at 0.3 and one that starts there both use pixel 300. The size is at least
// one pixel, which keeps `Aspect` and `ScreenToViewport` from dividing by zero.
Rect Camera::PixelRect() const {
    const Vector2 size = targetTexture ? targetTexture->Size() : Screen::Size();
    const auto pixel = [&](const Vector2& point) {
        return Vector2(Math::Round(Math::Clamp01(point.x) * size.x), Math::Round(Math::Clamp01(point.y) * size.y));
    };
    const Vector2 corner = pixel(viewport.Position());
    return {corner, Vector2::Max(pixel(viewport.Max()) - corner, Vector2::One())};
}

int Camera::PixelWidth() const {
    return ToInt(PixelRect().width);
}
int Camera::PixelHeight() const {
    return ToInt(PixelRect().height);
}

float Camera::Aspect() const {
    const Rect area = PixelRect();
    return area.width / area.height;
}

// Half the width and height in view at a distance. With perspective, 60 degrees at distance 10
// give a half height of 10 * tan(30°), about 5.77; an orthographic view ignores the distance.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float height =
        orthographic ? orthographicSize : distance * Math::Tan(fieldOfView / 2 * Math::kDegreesToRadians);
    return {height * Aspect(), height};
}

// For a point behind a perspective camera the half extent is negative, so x and y come out
// mirrored and can still lie between 0 and 1. Check that z is positive before using them.
Vector3 Camera::WorldToViewport(const Vector3& point) {
    const Vector3 local = GetTransform()->InverseTransformDirection(point - GetTransform()->Position());
    const Vector2 half = HalfExtentAt(local.z);
    // With perspective, a point level with the camera has no extent to divide by, so it gets x and
    // y of 0.
    if (half.y == 0) {
        return {0, 0, local.z};
    }
    return {0.5f + local.x / half.x / 2, 0.5f + local.y / half.y / 2, local.z};
}

Vector3 Camera::ViewportToWorld(const Vector3& point) {
    // Maps 0 to 1 onto -1 to 1 and scales by the extent at that depth: x of 0.75 lands halfway
    // from the centre to the right edge.
    const Vector2 offset = Vector2::Scale(point.XY() * 2 - Vector2::One(), HalfExtentAt(point.z));
    return GetTransform()->Position() + GetTransform()->TransformDirection(Vector3(offset, point.z));
}

// The camera's own area is taken off first, so points outside its viewport give values below 0 or
// above 1.
Vector3 Camera::ScreenToViewport(const Vector3& point) const {
    const Rect area = PixelRect();
    return {(point.x - area.x) / area.width, (point.y - area.y) / area.height, point.z};
}

Vector3 Camera::ViewportToScreen(const Vector3& point) const {
    const Rect area = PixelRect();
    return Vector3(area.Position() + Vector2::Scale(point.XY(), area.Size()), point.z);
}

Vector3 Camera::WorldToScreen(const Vector3& point) {
    return ViewportToScreen(WorldToViewport(point));
}
Vector3 Camera::ScreenToWorld(const Vector3& point) {
    return ViewportToWorld(ScreenToViewport(point));
}
Ray Camera::ScreenToRay(const Vector3& point) {
    return ViewportToRay(ScreenToViewport(point));
}

Ray Camera::ViewportToRay(const Vector3& point) {
    // The slope is the sideways shift for one unit forward. It is zero for an orthographic view,
    // whose rays are parallel and differ only in where they start.
    const Vector2 slope = orthographic ? Vector2() : Vector2::Scale(point.XY() * 2 - Vector2::One(), HalfExtentAt(1));
    return {ViewportToWorld(point.WithZ(nearClip)), GetTransform()->TransformDirection(Vector3(slope, 1))};
}

// Applied from right to left: move the camera to the origin, undo its rotation, then project. The
// object's scale takes no part. The distance of 1 has no effect on `half`, which only the
// orthographic branch uses.
Matrix4 Camera::WorldToClip() {
    const Vector2 half = HalfExtentAt(1);
    const Matrix4 projection = orthographic ? Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                                            : Matrix4::Perspective(fieldOfView, Aspect(), nearClip, farClip);
    return projection * Matrix4::Rotate(GetTransform()->Rotation().Inverse()) *
           Matrix4::Translate(-GetTransform()->Position());
}

Frustum Camera::ViewFrustum() {
    return Frustum(WorldToClip());
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
