#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Offsets of anchors and alignments; x grows to the right and y downwards.
class GUIHelper {
public:
    static float GetXAnchor(float width, AnchorPoint anchor);
    static float GetYAnchor(float height, AnchorPoint anchor);
    static Vector2 GetVector2Anchor(Vector2 size, AnchorPoint anchor);
    static float GetAlignment(float width, HorizontalTextAlignment alignment);
    static float GetAlignment(float height, VerticalTextAlignment alignment);

    /// The rectangle's point at that anchor.
    static Vector2 GetRectAnchor(Rect rect, AnchorPoint anchor);
    /// Moves the rectangle by the anchor's offset within that size, or back by it.
    static void GetRectAnchor(Rect& rect, float width, float height, AnchorPoint anchor);
    static void GetRectAnchorReverse(Rect& rect, float width, float height, AnchorPoint anchor);
};

}  // namespace QarnFramework
