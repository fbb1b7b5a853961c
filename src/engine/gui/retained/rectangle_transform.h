#pragma once

#include "engine/gui/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// An interface object's rectangle within its parent's, with y up. It stands beside the object's `Transform`, which
/// gives the scale and the rotation about the pivot; the transform's position is not used.
class RectangleTransform : public Component {
    QARN_DECLARE(RectangleTransform);

public:
    /// Two points of the parent's rectangle, as fractions from its bottom left corner.
    Vector2 anchorMin = Vector2(0.5f, 0.5f);
    Vector2 anchorMax = Vector2(0.5f, 0.5f);
    /// The point of this rectangle that is placed, in the same terms.
    Vector2 pivot = Vector2(0.5f, 0.5f);
    /// From the anchors to the pivot.
    Vector2 anchoredPosition;
    /// The size beyond the distance of the anchors; the size itself where they coincide.
    Vector2 sizeDelta = Vector2(100, 100);

    /// The object's rectangle, which is added when it has none.
    static Ref<RectangleTransform> Of(Ref<WorldObject> object);

    /// Puts both anchors and the pivot at one point.
    void AnchorAt(Vector2 point);
    /// Covers the parent exactly.
    void Stretch();

    Vector2 Size();
    /// In pixels from the bottom left of the screen.
    Rect ScreenRect();
    /// A screen point as a distance from this rectangle's bottom left corner, in its own units.
    Vector2 FromScreen(Vector2 point);
};

/// Where an interface object lies: its rectangle about its own pivot, and the way from there to the screen. Both have y
/// up.
struct Placement {
    Rect area;
    Matrix4 toScreen;

    static Placement Of(WorldObject& object);
    /// Cheaper than `Of`, for a walk down the tree. A child without a rectangle lies where its parent does.
    Placement OfChild(WorldObject& child) const;
    Vector2 FromScreen(Vector2 point) const;
};

}  // namespace Engine
