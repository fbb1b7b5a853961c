/*
 * Works out where interface rectangles lie on the screen. Placement::Of climbs the parents to a
 * root canvas or the top of the tree, and OfChild then applies one rectangle after another on the
 * way back down. Nothing is cached, so each call repeats the walk and sees the current fields.
 * ScreenRect and FromScreen read that placement, while AnchorAt and Stretch only set the fields it
 * is computed from.
 */
#include "engine/gui/retained/rectangle_transform.h"

#include "engine/gui/retained/canvas.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

Vector2 PointOf(const Rect& area, Vector2 fraction) {
    return area.Position() + Vector2::Scale(area.Size(), fraction);
}

/// A canvas inside another one is placed like any other object.
Ref<Canvas> RootCanvasOn(WorldObject& object) {
    const auto canvas = object.GetComponent<Canvas>();
    return canvas && canvas->IsRoot() ? canvas : nullptr;
}

}  // namespace

QARN_CLASS(RectangleTransform, Component) {
    QARN_STORED(anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta);
    QARN_MEANS(anchorMin, "The lower left corner of the anchors, as shares of the parent's rectangle from 0 to 1.");
    QARN_MEANS(
        anchorMax,
        "The upper right corner of the anchors; apart from `anchorMin`, the rectangle stretches with its parent.");
    QARN_MEANS(pivot,
               "The point of the rectangle, as shares of its size, that `anchoredPosition` places and that it turns "
               "and scales about.");
    QARN_MEANS(anchoredPosition, "How far the pivot stands from its place between the anchors, in the parent's units.");
    QARN_MEANS(sizeDelta,
               "Added to the size the anchors give: with both anchors at one point, the rectangle's whole size.");
}

Ref<RectangleTransform> RectangleTransform::Of(Ref<WorldObject> object) {
    return object->GetOrAddComponent<RectangleTransform>();
}

void RectangleTransform::AnchorAt(Vector2 point) {
    anchorMin = anchorMax = pivot = point;
}

void RectangleTransform::Stretch() {
    anchorMin = anchoredPosition = sizeDelta = Vector2::Zero();
    anchorMax = Vector2::One();
}

Vector2 RectangleTransform::Size() {
    // With both anchors at one point the parent adds nothing, so the walk can be skipped. An
    // object with a canvas is left out of the shortcut because a root canvas takes its size from
    // the screen area, not from `sizeDelta`.
    return anchorMin == anchorMax && !GetComponent<Canvas>() ? sizeDelta : Placement::Of(*Object()).area.Size();
}

Rect RectangleTransform::ScreenRect() {
    const auto [area, toScreen] = Placement::Of(*Object());
    const Vector2 a = toScreen.MultiplyPoint(area.Position());
    const Vector2 b = toScreen.MultiplyPoint(area.Max());
    // A negative scale can swap the two corners, so they are sorted again.
    return Rect::FromMinMax(Vector2::Min(a, b), Vector2::Max(a, b));
}

Vector2 RectangleTransform::FromScreen(Vector2 point) {
    const Placement placement = Placement::Of(*Object());
    // Placements count from the pivot. At a width of 100 and a pivot of 0.5 the area starts at
    // -50, so the pivot itself comes out at 0 - (-50) = 50 from the left.
    return placement.FromScreen(point) - placement.area.Position();
}

Placement Placement::Of(WorldObject& object) {
    if (const auto canvas = RootCanvasOn(object)) {
        return {canvas->ScreenArea(), {}};
    }
    const auto parent = object.GetTransform()->Parent();
    return (parent ? Of(*parent->Object()) : Placement()).OfChild(object);
}

Placement Placement::OfChild(WorldObject& child) const {
    const auto rectangle = child.GetComponent<RectangleTransform>();
    if (!rectangle) {
        return *this;
    }
    // For a parent reaching from -100 to 100, anchors at 0 and 1 span 200; a `sizeDelta` of -20
    // leaves a width of 180. With a centred pivot and no offset the result reaches from -90 to 90.
    const Rect anchors = Rect::FromMinMax(PointOf(area, rectangle->anchorMin), PointOf(area, rectangle->anchorMax));
    const Vector2 size = anchors.Size() + rectangle->sizeDelta;
    const Vector2 pivot = PointOf(anchors, rectangle->pivot) + rectangle->anchoredPosition;
    const auto transform = child.GetTransform();
    // The area is laid around the pivot as origin, which is why rotation and scale act about it.
    // The scale in z is forced to 1, as a zero there would leave the matrix without the inverse
    // that FromScreen needs.
    return {Rect(-Vector2::Scale(size, rectangle->pivot), size),
            toScreen * Matrix4::TRS(Vector3(pivot), transform->LocalRotation(), transform->LocalScale().WithZ(1))};
}

Vector2 Placement::FromScreen(Vector2 point) const {
    return toScreen.Inverse().MultiplyPoint(point);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
