/*
 * Moves an upright capsule among the colliders near it. Move gathers the obstacles once, and a
 * short-lived Walk works out the whole way on that copy, as offsets from the start; the transform
 * is written only at the end. Walk goes up, then level with a try at climbing a step, then down,
 * and each leg is made of sweeps that turn aside at what they hit. Last, Move notes whether ground
 * lies just below and how fast the character went.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/physics_space.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

/// The distance that a character keeps from everything.
constexpr float kSkin = 0.002f;
constexpr int kMaxDeflections = 4;

/// One move of a capsule among the obstacles within its reach. Its places are offsets from where it started.
class Walk {
public:
    // The extra 0.01 degrees lets ground right at the limit pass: 45 gives a least normal y of
    // about 0.70698. The cap at 89 keeps that bound above 0, so an upright wall cannot count as
    // ground.
    Walk(const CharacterController& rules, Volume capsule, std::vector<Volume> obstacles)
        : capsule(capsule),
          obstacles(std::move(obstacles)),
          stepOffset(rules.stepOffset),
          flatEnough(Math::Cos(Math::Min(rules.slopeLimit + 0.01f, 89.0f) * Math::kDegreesToRadians)) {
        // Sweeping a capsule that is fatter by the skin makes the real one stop that far from a
        // surface. The member has to be named through `this`, as the parameter hides it.
        this->capsule.radius += kSkin;
    }

    Vector3 Go(Vector3 motion) const {
        Vector3 place = Slide(Escape(), {0, Math::Max(motion.y, 0.0f), 0});
        place = Stride(place, motion.WithY(0));
        return Slide(place, {0, Math::Min(motion.y, 0.0f), 0});
    }

    bool IsSupportedAt(Vector3 place) const {
        // The probe reaches 0.004 down. It accepts ground up to about 84 degrees steep, so a
        // character on a slope too steep to walk on is still supported.
        std::optional<Obstruction> below = FirstObstruction(place, Vector3::Down(), 2 * kSkin);
        return below && below->normal.y > 0.1f;
    }

private:
    struct Obstruction : SweepHit {
        const Volume* obstacle;
    };

    /// The place outside whatever the capsule starts in.
    Vector3 Escape() const {
        Vector3 place;
        for (const Volume& obstacle : obstacles) {
            Gap gap = MeasureGap(capsule.Moved(place), obstacle);
            // Resting contact leaves a gap near 0, so only an overlap of more than 0.001 is
            // mended. The distance is then negative, and subtracting it moves the capsule out
            // along the normal.
            if (gap.distance < -kSkin / 2) {
                place -= gap.normal * gap.distance;
            }
        }
        return place;
    }

    std::optional<Obstruction> FirstObstruction(Vector3 place, Vector3 direction, float distance) const {
        std::optional<Obstruction> first;
        for (const Volume& obstacle : obstacles) {
            auto hit = Sweep(capsule.Moved(place), direction, distance, obstacle, StartInside::HitWhenGoingDeeper);
            if (hit && (!first || hit->distance < first->distance)) {
                first = Obstruction{*hit, &obstacle};
            }
        }
        return first;
    }

    /// On the edge of a step the contact slants, so the surface just beyond it decides.
    bool IsFooting(const Obstruction& hit) const {
        if (hit.normal.y >= flatEnough || hit.normal.y <= 0) {
            return hit.normal.y > 0;
        }
        // The probe starts 0.01 further in and 0.1 above the contact, then drops 0.2. On a step's
        // edge it meets the flat top; on a plain steep slope it meets the same steep face and the
        // answer is no.
        Vector3 above = hit.point - hit.normal.WithY(0).Normalized() * 0.01f + Vector3::Up() * 0.1f;
        auto top = Sweep(Volume::Sphere(above, 0), Vector3::Down(), 0.2f, *hit.obstacle, StartInside::Miss);
        return top && top->normal.y >= flatEnough;
    }

    /// Goes along a level or a vertical motion, turning aside at what is in the way.
    Vector3 Slide(Vector3 place, Vector3 motion) const {
        const Vector3 intended = motion;
        // The dot product ends the slide once the deflections would carry the character back
        // against the way it meant to go.
        for (int i = 0; i < kMaxDeflections && motion != Vector3::Zero() && Vector3::Dot(motion, intended) > 0; ++i) {
            const Vector3 direction = motion.Normalized();
            std::optional<Obstruction> hit = FirstObstruction(place, direction, motion.Length());
            if (!hit) {
                return place + motion;
            }
            place += direction * hit->distance;
            // Coming down on footing ends the move, so that a standing character does not creep
            // down a slope it can walk on.
            if (intended.y < 0 && IsFooting(*hit)) {
                break;
            }
            // A wall's normal is levelled so that pushing against a steep face cannot lift the
            // character. With a limit of 45, a slope of 30 has a normal y of 0.866 and keeps its
            // full normal, so the motion climbs it.
            const bool isWall = intended.y == 0 && hit->normal.y < flatEnough;
            motion = Vector3::ProjectOnPlane(motion - direction * hit->distance,
                                             isWall ? hit->normal.WithY(0) : hit->normal);
        }
        return place;
    }

    /// Goes along a level motion, over a step if that leads further.
    Vector3 Stride(Vector3 start, Vector3 motion) const {
        const Vector3 direct = Slide(start, motion);
        // The exact comparison works because an unhindered slide returns this very sum. Without
        // support there is no step to climb from, so a character in the air only slides.
        if (direct == start + motion || !IsSupportedAt(start)) {
            return direct;
        }
        std::optional<Obstruction> ceiling = FirstObstruction(start, Vector3::Up(), stepOffset);
        const float lift = ceiling ? ceiling->distance : stepOffset;
        const Vector3 raised = Slide(start + Vector3::Up() * lift, motion);
        std::optional<Obstruction> landing = FirstObstruction(raised, Vector3::Down(), lift);
        const float soles = capsule.Moved(start).WorldBounds().Min().y;
        // The round bottom can touch an edge higher than the capsule was lifted, so the contact
        // itself is measured from the soles: with a step of 0.3, one at 0.31 is refused.
        const bool canLand = !landing || (IsFooting(*landing) && landing->point.y - soles <= stepOffset + kSkin);
        const bool leadsFurther = Vector3::Dot(raised - direct, motion.Normalized()) > kVectorTolerance;
        return canLand && leadsFurther ? raised + Vector3::Down() * (landing ? landing->distance : lift) : direct;
    }

    Volume capsule;
    std::vector<Volume> obstacles;
    float stepOffset;
    /// The least y of the normal of ground that can be walked on.
    float flatEnough;
};

}  // namespace

QARN_CLASS(CharacterController, Collider) {
    QARN_STORED(radius, height, slopeLimit, stepOffset);
    QARN_MEANS(radius,
               "The radius of the upright capsule that moves, scaled by the larger of the object's x and z "
               "scales.");
    QARN_MEANS(height, "The capsule's whole height along the up axis, its round ends included.");
    QARN_MEANS(slopeLimit,
               "The steepest ground, in degrees from flat, that the character can stand and walk on; "
               "steeper ground acts as a wall.");
    QARN_MEANS(stepOffset, "The highest step the character climbs by walking into it.");
}

Volume CharacterController::WorldVolume() {
    Volume capsule = PlaceCapsule(radius, height);
    capsule.rotation = {};
    return capsule;
}

void CharacterController::Move(Vector3 motion) {
    if (!IsActiveAndEnabled() || !motion.IsFinite()) {
        return;
    }
    const Ref<Transform> transform = GetTransform();
    const Volume capsule = WorldVolume();
    Bounds reach = capsule.WorldBounds();
    // The box has to cover the motion, the lift over a step and some room around them, as
    // obstacles are not gathered again on the way.
    reach.extents += Vector3::One() * (motion.Length() + stepOffset + capsule.radius);

    std::vector<Volume> obstacles;
    for (const auto& [collider, volume] : HomeSpace().Near(reach)) {
        if (!collider->isTrigger && !collider->GetTransform()->IsChildOf(transform)) {
            obstacles.push_back(volume);
        }
    }
    const Walk walk(*this, capsule, std::move(obstacles));
    const Vector3 moved = walk.Go(motion);
    // A rising move never counts as grounded, even while the floor is still within reach of the
    // probe.
    grounded = motion.y <= 0 && walk.IsSupportedAt(moved);
    velocity = Time::Delta() > 0 ? moved / Time::Delta() : Vector3::Zero();
    if (moved != Vector3::Zero()) {
        transform->SetPosition(transform->Position() + moved);
    }
}

}  // namespace Engine
