/*
 * Converts between a cell's row and column and its cube coordinate, and rounds, blends and hashes
 * such coordinates. `FromOffset` and `ToOffset` choose the formula by the project's grid type and
 * hexagonal layout. Each layout has a formula for either direction, and the two must stay exact
 * inverses, so change them together.
 */
#include "framework/battle/grid/cube_coord.h"

#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/grid_helper.h"

namespace QarnFramework {

QARN_CLASS(CubeCoordData, BaseData) {
    QARN_STORED(x, y, z);
    QARN_MEANS(
        x, "The first cube coordinate: the row on a square grid; on a hexagonal grid `x`, `y` and `z` add up to 0.");
    QARN_MEANS(y, "The second cube coordinate: the column on a square grid.");
    QARN_MEANS(z, "The third cube coordinate: 0 on a square grid, minus `x` and `y` on a hexagonal one.");
}

namespace {

// Gives 1 for negative odd numbers too, where `%` would give -1. Adding it always makes the number
// even, so halving is exact: 3 becomes 4 / 2 = 2, and -3 becomes -2 / 2 = -1.
int OddBit(int n) {
    return n & 1;
}

}  // namespace

std::size_t CubeCoord::Hash() const {
    // Unsigned arithmetic, because overflow of signed numbers is undefined.
    const unsigned hash =
        ((17u * 23u + static_cast<unsigned>(x)) * 23u + static_cast<unsigned>(y)) * 23u + static_cast<unsigned>(z);
    return static_cast<int>(hash);
}

std::string CubeCoord::ToString() const {
    return "(x=" + std::to_string(x) + ",y=" + std::to_string(y) + ",z=" + std::to_string(z) + ")";
}

CubeCoord CubeCoord::Round(Vector3 vector) {
    int rx = RoundToInt(vector.x);
    int ry = RoundToInt(vector.y);
    int rz = RoundToInt(vector.z);
    const float dx = std::abs(static_cast<float>(rx) - vector.x);
    const float dy = std::abs(static_cast<float>(ry) - vector.y);
    const float dz = std::abs(static_cast<float>(rz) - vector.z);
    // Rounding each part alone can break the sum of 0, so the part with the largest error is
    // worked out from the other two. (0.6, 0.7, -1.3) rounds to (1, 1, -1); x is furthest off and
    // becomes 0, giving (0, 1, -1). A square coordinate does not survive this: (1, 2, 0) becomes
    // (1, 2, -3).
    if (dx > dy && dx > dz) {
        rx = -ry - rz;
    } else if (dy > dz) {
        ry = -rx - rz;
    } else {
        rz = -rx - ry;
    }
    return {rx, ry, rz};
}

Vector3 CubeCoord::Lerp(CubeCoord origin, CubeCoord target, float t) {
    return Lerp(origin, target.ToVector3(), t);
}

// `t` is not clamped: 0 gives the origin, 1 the target, and values beyond lie past them on the
// same line.
Vector3 CubeCoord::Lerp(CubeCoord origin, Vector3 target, float t) {
    const Vector3 from = origin.ToVector3();
    return {(target.x - from.x) * t + from.x, (target.y - from.y) * t + from.y, (target.z - from.z) * t + from.z};
}

CubeCoord CubeCoord::FromOffset(int row, int column) {
    const auto settings = BattleGridHelper::GridSettings();
    // Without settings the result is all zeros, the same as for the cell at row 0, column 0.
    if (!settings || settings->type == BattleGridType::Square) {
        return settings ? CubeCoord{row, column, 0} : CubeCoord{};
    }
    if (settings->type != BattleGridType::Hexagonal) {
        return {};
    }
    int cubeX = 0;
    int cubeZ = 0;
    switch (settings->hexagonalType) {
        // Row 2, column 3 gives x = 3 and z = 2 - (3 + 1) / 2 = 0, so (3, -3, 0). In the
        // VerticalOdd layout the same cell is (3, -4, 1).
        case HexagonalGridType::VerticalEven:
            cubeX = column;
            cubeZ = row - (column + OddBit(column)) / 2;
            break;
        case HexagonalGridType::VerticalOdd:
            return FromVerticalOdd(row, column);
        case HexagonalGridType::HorizontalEven:
            cubeX = column - (row + OddBit(row)) / 2;
            cubeZ = row;
            break;
        case HexagonalGridType::HorizontalOdd:
            cubeX = column - row / 2;
            cubeZ = row;
            break;
    }
    return {cubeX, -cubeX - cubeZ, cubeZ};
}

CubeCoord CubeCoord::FromVerticalOdd(int row, int column) {
    const int cubeZ = row - column / 2;
    return {column, -column - cubeZ, cubeZ};
}

void CubeCoord::ToOffset(int& row, int& column) const {
    const auto settings = BattleGridHelper::GridSettings();
    if (!settings) {
        // Row and column keep the caller's values here, so set them beforehand.
        return;
    }
    if (settings->type == BattleGridType::Square) {
        row = x;
        column = y;
    } else if (settings->type == BattleGridType::Hexagonal) {
        switch (settings->hexagonalType) {
            case HexagonalGridType::VerticalEven:
                return ToVerticalEven(row, column);
            case HexagonalGridType::VerticalOdd:
                return ToVerticalOdd(row, column);
            case HexagonalGridType::HorizontalEven:
                return TotHorizontalEven(row, column);
            case HexagonalGridType::HorizontalOdd:
                return TotHorizontalOdd(row, column);
        }
    }
}

void CubeCoord::TotHorizontalEven(int& row, int& column) const {
    row = z;
    column = x + (z + OddBit(z)) / 2;
}

void CubeCoord::TotHorizontalOdd(int& row, int& column) const {
    row = z;
    column = x + z / 2;
}

void CubeCoord::ToVerticalEven(int& row, int& column) const {
    row = z + (x + OddBit(x)) / 2;
    column = x;
}

void CubeCoord::ToVerticalOdd(int& row, int& column) const {
    // The division drops the fraction toward zero, just as in `FromVerticalOdd`, so negative
    // columns also come back unchanged.
    row = z + x / 2;
    column = x;
}

int CubeCoord::Distance(CubeCoord target, bool blockDiagonalDistance1) const {
    return BattleGridHelper::Distance(*this, target, blockDiagonalDistance1);
}

CubeCoord CubeCoord::Rotate(int turns) const {
    return BattleGridHelper::Rotate(*this, turns);
}

}  // namespace QarnFramework
