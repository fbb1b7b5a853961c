#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Where a cell lies. On a square grid x is the row and y the column; on a hexagonal one the three add up to 0.
struct CubeCoord {
    int x = 0;
    int y = 0;
    int z = 0;

    bool IsZero() const { return *this == CubeCoord{}; }
    friend bool operator==(CubeCoord, CubeCoord) = default;
    friend CubeCoord operator+(CubeCoord a, CubeCoord b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend CubeCoord operator-(CubeCoord a, CubeCoord b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend CubeCoord operator*(CubeCoord a, int scale) { return {a.x * scale, a.y * scale, a.z * scale}; }

    Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    static CubeCoord FromVector3(Vector3 vector) { return {ToInt(vector.x), ToInt(vector.y), ToInt(vector.z)}; }
    static bool IsSquareDiagonal(CubeCoord a, CubeCoord b) { return std::abs(a.x - b.x) == std::abs(a.y - b.y); }

    // These go by the kind of grid that the project uses.
    static CubeCoord FromOffset(int row, int column);
    void ToOffset(int& row, int& column) const;
    int Distance(CubeCoord target, bool blockDiagonalDistance1 = false) const;
    CubeCoord Rotate(int turns) const;
};

/// A coordinate in project data.
class CubeCoordData : public BaseData {
    QARN_DECLARE(CubeCoordData);

public:
    int x = 0;
    int y = 0;
    int z = 0;

    CubeCoord Coord() const { return {x, y, z}; }
};

}  // namespace QarnFramework
