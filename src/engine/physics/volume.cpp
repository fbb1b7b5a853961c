/*
 * Measures the gap between two volumes and sweeps one towards another. A volume is a core, which
 * is a box, a line or a point, widened by a radius. MeasureGap finds the gap between the cores,
 * exactly for a round volume whose core is clear of the other and by separating axes otherwise,
 * and then takes off the radii. Sweep calls it again after each advance until the volumes touch. A
 * gap's normal points from the target to the volume, and its distance is negative where they
 * overlap.
 */
#include "engine/physics/volume.h"

namespace Engine {
namespace {

// Sweep stops once the gap is below this, and an overlap no deeper than this does not yet count as
// starting inside.
constexpr float kTouching = 1e-4f;

using Axes = std::array<Vector3, 3>;

Axes AxesOf(const Volume& volume) {
    return {volume.rotation * Vector3::Right(), volume.rotation * Vector3::Up(), volume.rotation * Vector3::Forward()};
}

// Half the length of the core's shadow on the direction, which has to be a unit vector. Unturned
// half extents of 1, 2 and 3 reach 0.6 + 1.6 = 2.2 along (0.6, 0.8, 0).
float CoreReach(const Volume& volume, const Axes& axes, Vector3 direction) {
    Vector3 along(Vector3::Dot(axes[0], direction), Vector3::Dot(axes[1], direction), Vector3::Dot(axes[2], direction));
    return Vector3::Dot(Vector3::Abs(along), volume.halfExtents);
}

Vector3 ClampToBox(Vector3 point, Vector3 half) {
    return {Math::Clamp(point.x, -half.x, half.x), Math::Clamp(point.y, -half.y, half.y),
            Math::Clamp(point.z, -half.z, half.z)};
}

/// The gap between the cores along the axis that parts them best.
Gap SeparateCores(const Volume& volume, const Volume& target) {
    const Axes own = AxesOf(volume);
    const Axes targets = AxesOf(target);
    Gap best{-Math::kInfinity, {}, Vector3::Up()};
    auto consider = [&](Vector3 axis) {
        float offset = Vector3::Dot(volume.center - target.center, axis);
        float distance = Math::Abs(offset) - CoreReach(volume, own, axis) - CoreReach(target, targets, axis);
        // Parallel edges give a zero axis, whose distance of 0 would hide an overlap. The
        // tolerance lets a near tie stay with the axis tried earlier, so faces win over pairs of
        // edges.
        if (axis != Vector3::Zero() && distance > best.distance + kVectorTolerance) {
            best.distance = distance;
            best.normal = axis * Math::Sign(offset);
        }
    };
    std::ranges::for_each(targets, consider);
    std::ranges::for_each(own, consider);
    for (Vector3 a : own) {
        for (Vector3 b : targets) {
            consider(Vector3::Cross(a, b).Normalized());
        }
    }
    // Going from the target to the volume and back draws the point from the one nearest the
    // volume's centre towards the place where the cores are closest.
    best.point = target.ClosestCorePoint(volume.ClosestCorePoint(target.ClosestCorePoint(volume.center)));
    return best;
}

/// The point of a line that is nearest to a box at the origin. The distance is convex along the line, so halving finds
/// it.
Vector3 NearestOnLine(Vector3 middle, Vector3 halfLine, Vector3 box) {
    // The steps add up to less than halfLine, so the point stays on the line. With a box of no
    // size, a middle at x = 3 and a half line of 4, it goes from 3 to 1 to 0 and stops. A half
    // line of zero, a sphere's, returns the middle at once.
    Vector3 point = middle;
    for (Vector3 step = halfLine / 2; step.SquaredLength() > 1e-14f; step /= 2) {
        float slope = Vector3::Dot(point - ClampToBox(point, box), halfLine);
        if (slope == 0) {
            break;
        }
        point -= step * Math::Sign(slope);
    }
    return point;
}

/// None when the cores meet.
std::optional<Gap> MeasureFromRoundCore(const Volume& round, const Volume& target) {
    Quaternion toTarget = target.rotation.Inverse();
    // Turning the half extents as a single vector gives the line's end, which relies on a round
    // core stretching along one axis only.
    Vector3 halfLine = toTarget * (round.rotation * round.halfExtents);
    Vector3 onLine = NearestOnLine(toTarget * (round.center - target.center), halfLine, target.halfExtents);
    Vector3 onTarget = ClampToBox(onLine, target.halfExtents);
    float distance = Vector3::Distance(onLine, onTarget);
    // Cores that meet leave no direction to normalise; MeasureGap then falls back on
    // SeparateCores, which gives the depth.
    if (distance < kVectorTolerance) {
        return std::nullopt;
    }
    return Gap{distance, target.center + target.rotation * onTarget,
               target.rotation * ((onLine - onTarget) / distance)};
}

}  // namespace

bool Volume::IsFinite() const {
    // A single bad number among the radius and the rotation makes the sum infinite or NaN, so one
    // test covers them.
    return center.IsFinite() && halfExtents.IsFinite() && std::isfinite(radius + Quaternion::Dot(rotation, rotation));
}

bool Volume::Resembles(const Volume& other) const {
    float difference = Vector3::Distance(center, other.center) + Vector3::Distance(halfExtents, other.halfExtents) +
                       Math::Abs(radius - other.radius);
    return difference < 1e-3f && rotation == other.rotation;
}

Bounds Volume::WorldBounds() const {
    const Axes axes = AxesOf(*this);
    Vector3 reach(CoreReach(*this, axes, Vector3::Right()), CoreReach(*this, axes, Vector3::Up()),
                  CoreReach(*this, axes, Vector3::Forward()));
    // The reaches are halves, while Bounds takes the full size.
    return {center, (reach + Vector3::One() * radius) * 2};
}

Vector3 Volume::ClosestCorePoint(Vector3 point) const {
    return center + rotation * ClampToBox(rotation.Inverse() * (point - center), halfExtents);
}

Gap MeasureGap(const Volume& volume, const Volume& target) {
    if (!volume.IsRound() && target.IsRound()) {
        // Swapping puts the round volume first, where the exact measure applies. The point is then
        // carried across the gap to the other surface: a point at x = 1 with normal +x and
        // distance 2 becomes x = 3 with normal -x.
        Gap reverse = MeasureGap(target, volume);
        return {reverse.distance, reverse.point + reverse.normal * reverse.distance, -reverse.normal};
    }
    std::optional<Gap> exact = volume.IsRound() ? MeasureFromRoundCore(volume, target) : std::nullopt;
    Gap cores = exact ? *exact : SeparateCores(volume, target);
    return {cores.distance - volume.radius - target.radius, cores.point + cores.normal * target.radius, cores.normal};
}

std::optional<SweepHit> Sweep(const Volume& volume, Vector3 direction, float maxDistance, const Volume& target,
                              StartInside inside) {
    Gap gap = MeasureGap(volume, target);
    // HitWhenGoingDeeper goes on to the loop even from inside: moving deeper hits at distance 0,
    // and moving out or along hits nothing.
    if (gap.distance < -kTouching && inside != StartInside::HitWhenGoingDeeper) {
        return inside == StartInside::Hit ? std::optional(SweepHit{0, volume.center, -direction}) : std::nullopt;
    }
    auto approach = [&](const Gap& at) { return -Vector3::Dot(at.normal, direction); };

    // Both shapes are convex, so it is safe to advance to the plane that parts them. A few rounds close the gap.
    constexpr int kMaxRounds = 32;
    SweepHit hit;
    for (int round = 0; round < kMaxRounds; ++round) {
        // Written as a negation so that a NaN also ends the sweep without a hit.
        if (!(approach(gap) > kVectorTolerance)) {
            return std::nullopt;
        }
        // The gap is measured along the normal, so a slanted sweep has further to go: a gap of 2
        // with an approach of 0.5 takes 4. An overlap adds nothing.
        hit.distance += Math::Max(gap.distance, 0.0f) / approach(gap);
        if (hit.distance > maxDistance + kVectorTolerance) {
            return std::nullopt;
        }
        // Taken before the move, while it is known to face the sweep, in case the last normal does
        // not.
        hit.normal = gap.normal;
        gap = MeasureGap(volume.Moved(direction * hit.distance), target);
        if (gap.distance < kTouching) {
            break;
        }
    }
    // On an edge, the face that was found last may be one that runs along the sweep.
    return SweepHit{hit.distance, gap.point, approach(gap) > kVectorTolerance ? gap.normal : hit.normal};
}

// Follows where the x axis points within the xy plane, between -pi and pi; a quarter turn about z
// gives pi / 2.
float RollRadians(Quaternion rotation) {
    Vector3 right = rotation * Vector3::Right();
    return Math::Atan2(right.y, right.x);
}

Quaternion FromRollRadians(float roll) {
    return {0, 0, Math::Sin(roll / 2), Math::Cos(roll / 2)};
}

}  // namespace Engine
