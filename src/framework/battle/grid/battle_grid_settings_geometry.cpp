/*
 * Turns the cell type and cellSize into the measures of a cell: its extents, the step to its
 * neighbours, its radius and points on its outline. The two hex tests choose the formula, and a
 * cell that passes neither is measured as a square, except in GetCorner, which returns the center
 * for it.
 */
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/core/helpers/local_space.h"

// The shape of the project's cells.

namespace QarnFramework {

namespace {

// Half the square root of 3: a regular hexagon's width between flat sides divided by its width
// between opposite corners.
constexpr float kCellHalfRootThree = 0.8660254f;

}  // namespace

bool BattleGridSettings::IsVerticalHex() const {
    return type == BattleGridType::Hexagonal &&
           (hexagonalType == HexagonalGridType::VerticalEven || hexagonalType == HexagonalGridType::VerticalOdd);
}

bool BattleGridSettings::IsHorizontalHex() const {
    return type == BattleGridType::Hexagonal &&
           (hexagonalType == HexagonalGridType::HorizontalEven || hexagonalType == HexagonalGridType::HorizontalOdd);
}

Vector2 BattleGridSettings::CellSize() const {
    if (IsVerticalHex()) {
        return {cellSize, cellSize * kCellHalfRootThree};
    }
    if (IsHorizontalHex()) {
        return {cellSize * kCellHalfRootThree, cellSize};
    }
    return {cellSize, cellSize};
}

Vector2 BattleGridSettings::CellDistance() const {
    if (IsVerticalHex()) {
        // Neighbouring hex columns interlock by a quarter of a cell, so with a cellSize of 2 they
        // lie 1.5 apart, while cells within a column lie 1.732 apart.
        return {0.75f * cellSize, cellSize * kCellHalfRootThree};
    }
    if (IsHorizontalHex()) {
        return {cellSize * kCellHalfRootThree, 0.75f * cellSize};
    }
    return {cellSize, cellSize};
}

Vector2 BattleGridSettings::CellOffset() const {
    return CellDistance() + cellOffset;
}

float BattleGridSettings::CellRadius() {
    if (IsSquare()) {
        return std::sqrt(2 * cellSize * cellSize) * 0.5f;
    }
    return cellSize * kCellHalfRootThree;
}

Vector3 BattleGridSettings::GetCorner(Vector3 center, int direction, float distanceToCenter) {
    const float half = cellSize * 0.5f * distanceToCenter;
    const bool xz = horizontalPlane->IsXZ();
    auto offset = [&](float x, float depth) {
        return xz ? center + Vector3{x, 0, depth} : center + Vector3{x, depth, 0};
    };
    if (IsSquare()) {
        // One turn is corrected at most: -1 becomes 7, but -9 becomes -1 and ends in the default
        // case.
        if (direction < 0) {
            direction += 8;
        } else if (direction > 7) {
            direction -= 8;
        }
        switch (direction) {
            case 0:
            case 7:
                return offset(-half, half);
            case 1:
            case 2:
                return offset(half, half);
            case 3:
            case 4:
                return offset(half, -half);
            case 5:
            case 6:
                return offset(-half, -half);
            default:
                return center;
        }
    }
    if (type != BattleGridType::Hexagonal || (!IsHorizontalHex() && !IsVerticalHex())) {
        return center;
    }
    if (direction < 0) {
        direction += 6;
    } else if (direction > 5) {
        direction -= 6;
    }
    // Directions run clockwise in steps of 60 degrees. On a pointy-topped cell direction 1 gives
    // 150 - 60 = 90 degrees, the top corner; on a flat-topped one it gives 60, the upper right
    // corner.
    const float degrees = (IsHorizontalHex() ? 150.0f : 120.0f) - 60.0f * static_cast<float>(direction);
    const float radians = degrees * Math::kDegreesToRadians;
    return offset(half * std::cos(radians), half * std::sin(radians));
}

}  // namespace QarnFramework
