#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Where a cell lies. On a square grid x is the row and y the column; on a hexagonal one the three add up to 0.
/// A plain value: the searches make and compare them in their inner loops.
struct CubeCoord {
    int x = 0;
    int y = 0;
    int z = 0;

    bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    friend bool operator==(CubeCoord, CubeCoord) = default;
    friend CubeCoord operator+(CubeCoord a, CubeCoord b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend CubeCoord operator-(CubeCoord a, CubeCoord b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend CubeCoord operator*(CubeCoord a, int scale) { return {a.x * scale, a.y * scale, a.z * scale}; }
    /// Wraps, as hash maps expect.
    std::size_t Hash() const;
    std::string ToString() const;

    // These change this coordinate; the searches use them on one scratch coordinate.
    void Set(CubeCoord other) { *this = other; }
    void Set(int newX, int newY, int newZ) { *this = {newX, newY, newZ}; }
    void SetAdd(CubeCoord set, CubeCoord add) { *this = set + add; }
    void SetAdd(CubeCoord set, int addX, int addY, int addZ) { *this = set + CubeCoord{addX, addY, addZ}; }
    void SetSub(CubeCoord set, CubeCoord sub) { *this = set - sub; }
    void Add(CubeCoord other) { *this = *this + other; }
    void Add(int addX, int addY, int addZ) { *this = *this + CubeCoord{addX, addY, addZ}; }
    void Scale(int scale) { *this = *this * scale; }

    Vector3 ToVector3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }
    /// Each component toward zero.
    static CubeCoord FromVector3(Vector3 vector) { return {ToInt(vector.x), ToInt(vector.y), ToInt(vector.z)}; }
    /// The nearest coordinate whose components add up to 0.
    static CubeCoord Round(Vector3 vector);
    static Vector3 Lerp(CubeCoord origin, CubeCoord target, float t);
    static Vector3 Lerp(CubeCoord origin, Vector3 target, float t);

    // These go by the kind of grid that the project uses.
    static CubeCoord FromOffset(int row, int column);
    void ToOffset(int& row, int& column) const;
    int Distance(CubeCoord target, bool blockDiagonalDistance1 = false) const;
    CubeCoord Rotate(int turns) const;

    // One hexagonal layout each, whatever the project uses.
    static CubeCoord FromVerticalOdd(int row, int column);
    void TotHorizontalEven(int& row, int& column) const;
    void TotHorizontalOdd(int& row, int& column) const;
    void ToVerticalEven(int& row, int& column) const;
    void ToVerticalOdd(int& row, int& column) const;

    /// Also for equal coordinates.
    static bool IsSquareDiagonal(CubeCoord a, CubeCoord b) { return std::abs(a.x - b.x) == std::abs(a.y - b.y); }
    static int ZeroDistanceSquareDiagonal(int x, int y) { return std::max(std::abs(x), std::abs(y)); }
    static int ZeroDistanceSquareNonDiagonal(int x, int y) { return std::abs(x) + std::abs(y); }
    static int ZeroDistanceHexagonal(int x, int y, int z) { return (std::abs(x) + std::abs(y) + std::abs(z)) / 2; }
};

/// A coordinate in project data and save games.
class CubeCoordData : public BaseData {
    QARN_DECLARE(CubeCoordData);

public:
    int x = 0;
    int y = 0;
    int z = 0;

    CubeCoordData() = default;
    explicit CubeCoordData(CubeCoord coord) : x(coord.x), y(coord.y), z(coord.z) {}

    CubeCoord Coord() const { return {x, y, z}; }
};

}  // namespace QarnFramework
