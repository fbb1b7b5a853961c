#pragma once

namespace Engine {

/// One of nine points of a rectangle, row by row.
enum class TextAnchor : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class TextAlignment : int { Left, Center, Right };

enum class FontStyle : int { Normal, Bold, Italic, BoldItalic };

/// How a picture meets a rectangle of another shape.
enum class ImageScaleMode : int { StretchToFill, ScaleAndCrop, ScaleToFit };

/// How far right and down the anchor lies: 0, 0.5 or 1 each. An unknown anchor is the upper left one.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > static_cast<int>(TextAnchor::LowerRight)) {
        return {};
    }
    const int row = index / 3;
    return {0.5f * static_cast<float>(index % 3), 0.5f * static_cast<float>(row)};
}

}  // namespace Engine
