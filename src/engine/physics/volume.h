#pragma once

namespace Engine {

/// Every collider's shape: the points within `radius` of a box, its core. The core of a sphere is a point, that of a
/// capsule a stretch of its y axis; a box has no radius.
struct Volume {
    /// The half depth of a 2D box: so deep that no way out of it leads along z.
    static constexpr float kFlatDepth = 1000;

    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
    float radius = 0;

    static Volume Sphere(Vector3 center, float radius) { return {center, {}, {}, radius}; }

    /// Whether the core is at most a line.
    bool IsRound() const { return halfExtents.x == 0 && halfExtents.z == 0; }
    bool IsFinite() const;
    /// Alike to a millimetre.
    bool Resembles(const Volume& other) const;
    Bounds WorldBounds() const;
    Vector3 ClosestCorePoint(Vector3 point) const;
    [[nodiscard]] Volume Moved(Vector3 offset) const { return {center + offset, rotation, halfExtents, radius}; }
};

/// Where a volume is nearest to a target.
struct Gap {
    /// Negative when they overlap.
    float distance = 0;
    /// On the target's surface.
    Vector3 point;
    /// From the target towards the volume.
    Vector3 normal;
};

/// Between two boxes that are apart, the distance can be less than the true one.
Gap MeasureGap(const Volume& volume, const Volume& target);

struct SweepHit {
    float distance = 0;
    Vector3 point;
    Vector3 normal;
};

/// What a sweep makes of a target that it starts in.
enum class StartInside { Miss, Hit, HitWhenGoingDeeper };

/// Moves `volume` along a unit direction until it touches `target`.
std::optional<SweepHit> Sweep(const Volume& volume, Vector3 direction, float maxDistance, const Volume& target,
                              StartInside inside);

/// The part of a rotation that shows in the xy plane.
float RollRadians(Quaternion rotation);
Quaternion FromRollRadians(float roll);

}  // namespace Engine
