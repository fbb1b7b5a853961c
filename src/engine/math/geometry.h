#pragma once

#include <optional>

#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace Engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect FromMinMax(Vector2 min, Vector2 max) { return {min, max - min}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr void SetPosition(Vector2 position) & { *this = {position, Size()}; }
    constexpr void SetSize(Vector2 size) & { *this = {Position(), size}; }
    constexpr void SetCenter(Vector2 center) & { SetPosition(center - Size() / 2); }
    [[nodiscard]] constexpr Rect Moved(Vector2 offset) const { return {Position() + offset, Size()}; }

    /// The lower edges are inside, the upper ones are not.
    bool Contains(Vector2 point) const;
    bool Overlaps(const Rect& other) const;
    /// Has no area when the two do not overlap.
    static Rect Intersection(const Rect& a, const Rect& b);
    static Rect Union(const Rect& a, const Rect& b);

    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();

    constexpr Ray() = default;
    /// Normalises the direction.
    Ray(Vector3 origin, Vector3 direction);

    constexpr Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

/// A box along the world's axes. Its faces count as inside.
struct Bounds {
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size / 2) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) / 2, max - min}; }

    constexpr Vector3 Size() const { return extents * 2; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
    Vector3 ClosestPoint(Vector3 point) const;
    /// The distance at which the ray enters; 0 from inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The bounds around this box after the transformation.
    [[nodiscard]] Bounds Transformed(const Matrix4& matrix) const;
    void Encapsulate(Vector3 point) &;
    void Encapsulate(const Bounds& other) &;

    bool operator==(const Bounds&) const = default;
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    constexpr Plane() = default;
    Plane(Vector3 normal, Vector3 point);
    /// From the four coefficients of its equation, at any scale.
    explicit Plane(Vector4 coefficients);

    /// Positive on the side that the normal points to.
    constexpr float SignedDistance(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// The distance at which the ray crosses, from either side.
    std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace Engine
