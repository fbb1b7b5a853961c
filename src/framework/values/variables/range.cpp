/*
 * Measures the distance between combatants or points and sorts it into in range, out of range, or
 * a band between that is neither. A combatant is resolved to its scene object first, and without
 * one both the in-range and the out-of-range tests are false. Box radii come off the distance
 * unless they are ignored, and the rest is compared with `range` less or plus `threshold`.
 * CheckInRangeStatus joins the two tests and leaves the caller's flag alone inside the band, so
 * the memory of the last state lies with the caller and not in the range.
 */
#include "framework/values/variables/range.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/vector_helper.h"

namespace QarnFramework {

QARN_CLASS(Range, BaseData) {
    QARN_STORED(range, threshold, ignoreHeightDistance, ignoreRadius);
    QARN_MEANS(range, "The distance in world units; within it counts as in range.");
    QARN_MEANS(threshold,
               "A margin: in range means within `range` less it, out of range beyond `range` plus it, so that a "
               "combatant at the edge does not flip between the two.");
    QARN_MEANS(ignoreHeightDistance, "The distance is measured on the ground, leaving out height.");
    QARN_MEANS(ignoreRadius, "The combatants' own sizes are not taken off the distance.");
}

namespace {

// Real infinity, so adding or subtracting a finite threshold or radius leaves it unchanged, and
// every finite distance is in range.
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

// Null for a null combatant, which lets the tests below check the combatant and its scene object
// in one step.
Ref<WorldObject> SceneObjectOf(const Ref<Combatant>& combatant) {
    return combatant ? combatant->Object()->WorldObject() : Ref<WorldObject>();
}

Vector3 PositionOf(const Ref<WorldObject>& object) {
    return object->GetTransform()->Position();
}

// Does no check of its own: the combatant must not be null.
float BoxRadiusOf(const Ref<Combatant>& combatant) {
    return combatant->Object()->BoxRadius();
}

}  // namespace

Ref<Range> Range::Plain(Ref<IRange> range) {
    auto plain = As<Range>(range);
    // The class must match exactly. A derived range may override the tests, and the Origin forms,
    // which are not virtual, would pass such an override by.
    return plain && &plain->GetClassInfo() == &Range::classInfo ? plain : Ref<Range>();
}

Ref<Range> Range::Infinity() {
    // Made on the first call and then handed to every caller, so a change to its fields would
    // reach all who hold it. Battle() keeps a separate object.
    static Ref<Range> shared = Make<Range>(kUnlimited);
    return shared;
}

Ref<Range> Range::Battle() {
    static Ref<Range> shared = Make<Range>(kUnlimited);
    return shared;
}

float Range::Distance(Ref<Combatant> user, Ref<Combatant> target, bool ignoreHeightDistance, bool ignoreRadius) {
    auto userObject = SceneObjectOf(user);
    auto targetObject = SceneObjectOf(target);
    if (!userObject || !targetObject) {
        return kUnlimited;
    }
    const float distance =
        VectorHelper::Distance(PositionOf(userObject), PositionOf(targetObject), ignoreHeightDistance);
    // Can be negative where the bodies overlap: a distance of 1 with two radii of 1 gives -1.
    return ignoreRadius ? distance : distance - (BoxRadiusOf(user) + BoxRadiusOf(target));
}

void Range::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    static const DataKey kIgnoreYDistance("ignoreYDistance");
    // Read after the base call, so a value under the older key wins over the one set there.
    if (auto older = data->Find<bool>(kIgnoreYDistance)) {
        ignoreHeightDistance = *older;
    }
}

float Range::Radius(const Ref<Combatant>& combatant) {
    return ignoreRadius ? 0.0f : BoxRadiusOf(combatant);
}

// Uses the scene object without a check; each caller makes sure first that SceneObjectOf gives
// one.
float Range::DistanceTo(const Ref<Combatant>& combatant, const Vector3& position) {
    return VectorHelper::Distance(PositionOf(SceneObjectOf(combatant)), position, ignoreHeightDistance);
}

bool Range::IsInfinity() {
    return range == kUnlimited;
}

// The limit from the combatant's centre, so its radius is added here where the tests subtract it.
// With range 5, threshold 1 and radius 0.5 this gives 4.5, and GetOutOfRangeDistance gives 6.5.
float Range::GetInRangeDistance(Ref<Combatant> combatant) {
    return range - threshold + Radius(combatant);
}

float Range::GetOutOfRangeDistance(Ref<Combatant> combatant) {
    return range + threshold + Radius(combatant);
}

// Folds the margin into a new range with threshold 0: range 5 with threshold 1 becomes a plain 4.
// The new range has no band left, and the combatant plays no part because the distance is fixed.
Ref<Range> Range::GetInRange(Ref<Combatant>) {
    return Make<Range>(range - threshold, ignoreHeightDistance, ignoreRadius, 0.0f);
}

Ref<Range> Range::GetOutOfRange(Ref<Combatant>) {
    return Make<Range>(range + threshold, ignoreHeightDistance, ignoreRadius, 0.0f);
}

Vector3 AngledPositionAround(const Vector3& position, const Vector3& ownAngles, float distance, float angle,
                             bool localSpace, HorizontalPlaneType plane) {
    if (plane != HorizontalPlaneType::XZ && plane != HorizontalPlaneType::XY) {
        return position;
    }
    // On the upright plane the angle turns the other way round its axis.
    const bool upright = plane == HorizontalPlaneType::XY;
    const Vector3 axis = upright ? Vector3(0, 0, 1) : Vector3(0, 1, 0);
    Vector3 offset = upright ? Vector3(0, distance, 0) : Vector3(0, 0, distance);
    const float turn = upright ? -angle : angle;
    const float own = upright ? ownAngles.z : ownAngles.y;
    // Both turns go round the same axis, so they add up. With own angle 30 and `angle` 45 the
    // offset turns by 75 on XZ, but by -15 on XY, where `angle` is negated and the own angle is
    // not.
    if (localSpace) {
        offset = Quaternion::AngleAxis(own, axis) * offset;
    }
    return position + Quaternion::AngleAxis(turn, axis) * offset;
}

// Places the point at the edge that InRange(position, combatant) tests, the combatant's radius
// included. Without a scene object the result is a default vector, which a caller cannot tell from
// a real position.
Vector3 Range::GetAngledPosition(Ref<Combatant> combatant, float angle, bool localSpace, HorizontalPlaneType plane) {
    auto object = SceneObjectOf(combatant);
    if (!object) {
        return {};
    }
    return AngledPositionAround(PositionOf(object), object->GetTransform()->EulerAngles(),
                                GetInRangeDistance(combatant), angle, localSpace, plane);
}

bool Range::InRange(Ref<Combatant> combatant, Ref<Combatant> target) {
    // Goes through an Origin, so a single test and a series of tests from a kept Origin follow the
    // same rule.
    return InRange(OriginOf(combatant), target);
}

// A snapshot: if the combatant moves or its radius changes, a new Origin is needed. For a
// combatant without a scene object `spawned` stays false, and every test from it fails.
Range::Origin Range::OriginOf(Ref<Combatant> combatant) {
    const auto object = SceneObjectOf(combatant);
    if (!object) {
        return {};
    }
    return {.spawned = true, .position = PositionOf(object), .radius = Radius(combatant)};
}

bool Range::InRange(const Origin& origin, Ref<Combatant> target) {
    const auto targetObject = SceneObjectOf(target);
    if (!origin.spawned || !targetObject) {
        return false;
    }
    const float distance = VectorHelper::Distance(origin.position, PositionOf(targetObject), ignoreHeightDistance);
    // With distance 6, radii of 0.5 each, range 5 and threshold 0, this compares 5 with 5, and the
    // edge itself counts as in range.
    return distance - (origin.radius + Radius(target)) <= range - threshold;
}

bool Range::InRange(const Vector3& position, Ref<Combatant> combatant) {
    // The check on the left must stay first, because DistanceTo needs the scene object.
    return SceneObjectOf(combatant) && DistanceTo(combatant, position) - Radius(combatant) <= range - threshold;
}

bool Range::InRange(const Vector3& position, Ref<Combatant> combatant, float distance) {
    return InRange(position, combatant, ignoreRadius, distance);
}

// The given distance takes the place of `range` and `threshold`, neither of which is used here;
// only the height setting still comes from this range.
bool Range::InRange(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius, float distance) {
    if (!SceneObjectOf(combatant)) {
        return false;
    }
    return DistanceTo(combatant, position) - (withoutRadius ? 0.0f : BoxRadiusOf(combatant)) <= distance;
}

bool Range::InRange(const Vector3& position, const Vector3& position2) {
    return VectorHelper::Distance(position, position2, ignoreHeightDistance) <= range - threshold;
}

// Not the opposite of InRange: both are false inside the band and when either scene object is
// missing.
bool Range::OutOfRange(Ref<Combatant> combatant, Ref<Combatant> target) {
    auto object = SceneObjectOf(combatant);
    auto targetObject = SceneObjectOf(target);
    if (!object || !targetObject) {
        return false;
    }
    return DistanceTo(combatant, PositionOf(targetObject)) - (Radius(combatant) + Radius(target)) >= range + threshold;
}

bool Range::OutOfRange(const Vector3& position, Ref<Combatant> combatant) {
    return SceneObjectOf(combatant) && DistanceTo(combatant, position) - Radius(combatant) >= range + threshold;
}

// Unlike its in-range twin, a fixed range keeps its own limit here and does not use the one it is given.
bool Range::OutOfRange(const Vector3& position, Ref<Combatant> combatant, float) {
    return OutOfRange(position, combatant);
}

bool Range::OutOfRange(const Vector3& position, const Vector3& position2) {
    return VectorHelper::Distance(position, position2, ignoreHeightDistance) >= range + threshold;
}

// In range is asked first, and with threshold 0 that order matters: a distance of exactly `range`
// passes both tests and then counts as in range. When neither test passes, `status` keeps its
// value, so the caller must set it before the first call.
void Range::CheckInRangeStatus(Ref<Combatant> combatant, Ref<Combatant> target, bool invert, bool& status) {
    if (InRange(combatant, target)) {
        status = !invert;
    } else if (OutOfRange(combatant, target)) {
        status = invert;
    }
}

void Range::CheckInRangeStatus(const Vector3& position, Ref<Combatant> combatant, bool invert, bool& status) {
    if (InRange(position, combatant)) {
        status = !invert;
    } else if (OutOfRange(position, combatant)) {
        status = invert;
    }
}

// Between two bare positions no radius is taken off, whatever `ignoreRadius` says.
void Range::CheckInRangeStatus(const Vector3& position, const Vector3& position2, bool invert, bool& status) {
    if (InRange(position, position2)) {
        status = !invert;
    } else if (OutOfRange(position, position2)) {
        status = invert;
    }
}

}  // namespace QarnFramework
