/*
 * Decides whether combatants or plain positions are within a distance of each other, with a limit
 * that can depend on the combatants' values. A test first makes sure that the combatants have
 * scene objects, then works out range and threshold through one helper and compares the limit with
 * a measured distance. In-range tests take the threshold off the range and out-of-range tests add
 * it, which leaves a band between the two where neither holds. The status methods build on both
 * tests and use that band to keep a state from flickering. Callers can also ask for the limits as
 * numbers or as a fixed range object.
 */
#include "framework/battle/targeting/range_value.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(RangeValue, BaseData) {
    QARN_STORED(range, threshold, ignoreHeightDistance, ignoreRadius);
    QARN_MEANS(range,
               "The distance in world units, worked out for the two combatants at each test; within it is in range.");
    QARN_MEANS(threshold,
               "A margin, worked out at each test: in range means within `range` less it, out of range beyond "
               "`range` plus it.");
    QARN_MEANS(ignoreHeightDistance, "The distance leaves out height, as if both stood on one plane.");
    QARN_MEANS(ignoreRadius, "The distance is between the objects' centres; off, their sizes are taken off it.");
}

namespace {

// Larger than any finite limit, so a combatant that is not in the scene never looks close.
constexpr float kRangeValueUnlimited = std::numeric_limits<float>::infinity();

// Empty for a null combatant as well as for one without a scene object, so callers need one test
// for both.
Ref<WorldObject> RangeValueObjectOf(const Ref<Combatant>& combatant) {
    return combatant ? combatant->Object()->WorldObject() : Ref<WorldObject>();
}

Vector3 RangeValuePositionOf(Ref<WorldObject> object) {
    return object->GetTransform()->Position();
}

float RangeValueDistanceBetween(Combatant& user, WorldObject& userObject, Combatant& target, WorldObject& targetObject,
                                bool ignoreHeightDistance, bool ignoreRadius) {
    const float distance = VectorHelper::Distance(userObject.GetTransform()->Position(),
                                                  targetObject.GetTransform()->Position(), ignoreHeightDistance);
    // Turns the distance between centres into the gap between edges. It goes negative on overlap:
    // centres 0.6 apart with radii of 0.5 each give -0.4, which is still in range of a limit of 0.
    return ignoreRadius ? distance : distance - (user.Object()->BoxRadius() + target.Object()->BoxRadius());
}

/// Limits between two plain positions are worked out for the player's leader.
Ref<Combatant> RangeValuePlayer() {
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    // Without an active group there is no leader to ask, and the limits are then worked out with
    // an empty combatant.
    return group ? group->Leader() : Ref<Combatant>();
}

}  // namespace

// The parameters hide the fields of the same names inside the parentheses, so
// `Make<FloatValue>(range)` wraps the number that was passed in, not the field being set.
RangeValue::RangeValue(float range, bool ignoreHeightDistance, bool ignoreRadius, float threshold)
    : range(Make<FloatValue>(range)),
      threshold(Make<FloatValue>(threshold)),
      ignoreHeightDistance(ignoreHeightDistance),
      ignoreRadius(ignoreRadius) {}

float RangeValue::Distance(Ref<Combatant> user, Ref<Combatant> target, bool ignoreHeightDistance, bool ignoreRadius) {
    auto userObject = RangeValueObjectOf(user);
    auto targetObject = RangeValueObjectOf(target);
    if (!userObject || !targetObject) {
        return kRangeValueUnlimited;
    }
    return RangeValueDistanceBetween(*user, *userObject, *target, *targetObject, ignoreHeightDistance, ignoreRadius);
}

void RangeValue::SetData(Ref<DataObject> data) {
    // The base class reads first, so the special cases below overwrite what it has set.
    BaseData::SetData(data);
    // A value stored under `ignoreYDistance` wins over one read for `ignoreHeightDistance`.
    if (auto older = data->Find<bool>("ignoreYDistance")) {
        ignoreHeightDistance = *older;
    }
    // When `range` is stored as a bare number, both limits are wrapped as fixed values. The
    // threshold is replaced along with it: data with range 7 and no threshold gives 7 and 0,
    // whatever the threshold was before.
    if (auto plain = data->Find<float>("range")) {
        range = Make<FloatValue>(*plain);
        threshold = Make<FloatValue>(data->GetOr<float>("threshold", 0.0f));
    }
}

// Both limits go through here, so an unset value counts as 0 everywhere. An unset range therefore
// means a limit of 0, not an unlimited one.
float RangeValue::Limit(const Ref<FloatValue>& value, const Ref<Combatant>& user, const Ref<Combatant>& target) {
    if (!value) {
        return 0.0f;
    }
    // A fixed number is read as it stands, which is all that asking for it would do.
    if (value->type == NumberValueType::Value) {
        return value->value;
    }
    return value->GetValue(user, target);
}

// Reads the combatant unless `ignoreRadius` is on, so it must not be null otherwise.
float RangeValue::Radius(Ref<Combatant> combatant) {
    return ignoreRadius ? 0.0f : combatant->Object()->BoxRadius();
}

// Looks up the scene object without testing it, so callers must have made sure that the combatant
// has one. Just the combatant's radius is taken off, as a position has no size.
float RangeValue::DistanceTo(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius) {
    const float distance =
        VectorHelper::Distance(RangeValuePositionOf(RangeValueObjectOf(combatant)), position, ignoreHeightDistance);
    return withoutRadius ? distance : distance - combatant->Object()->BoxRadius();
}

bool RangeValue::IsInfinity() {
    return false;
}

// Measured from the combatant's centre, which is why the radius is added here while `DistanceTo`
// subtracts it. Range 5, threshold 1 and radius 0.5 give 4.5; out of range starts at 6.5.
float RangeValue::GetInRangeDistance(Ref<Combatant> combatant) {
    return Limit(range, combatant, combatant) - Limit(threshold, combatant, combatant) + Radius(combatant);
}

float RangeValue::GetOutOfRangeDistance(Ref<Combatant> combatant) {
    return Limit(range, combatant, combatant) + Limit(threshold, combatant, combatant) + Radius(combatant);
}

Ref<Range> RangeValue::GetInRange(Ref<Combatant> combatant) {
    // The margin is folded into the limit and the new range gets 0 in its place, so it is not
    // applied twice. The radius is left out as well, since `ignoreRadius` is passed along. The
    // limit is a snapshot: later changes to the combatant's values do not reach it.
    const float limit = Limit(range, combatant, combatant) - Limit(threshold, combatant, combatant);
    return Make<Range>(limit, ignoreHeightDistance, ignoreRadius, 0.0f);
}

Ref<Range> RangeValue::GetOutOfRange(Ref<Combatant> combatant) {
    const float limit = Limit(range, combatant, combatant) + Limit(threshold, combatant, combatant);
    return Make<Range>(limit, ignoreHeightDistance, ignoreRadius, 0.0f);
}

Vector3 RangeValue::GetAngledPosition(Ref<Combatant> combatant, float angle, bool localSpace,
                                      HorizontalPlaneType plane) {
    auto object = RangeValueObjectOf(combatant);
    if (!object) {
        return {};
    }
    // The in-range distance already has the threshold taken off and the radius added, so the point
    // is placed at the edge of the in-range area, not at the bare range.
    return AngledPositionAround(RangeValuePositionOf(object), object->GetTransform()->EulerAngles(),
                                GetInRangeDistance(combatant), angle, localSpace, plane);
}

bool RangeValue::InRange(Ref<Combatant> combatant, Ref<Combatant> target) {
    // The scene objects are found once for the test; the limits are still worked out before the distance.
    const auto combatantObject = RangeValueObjectOf(combatant);
    // The target is looked up only if the user has an object, so the single test below covers
    // both.
    const auto targetObject = combatantObject ? RangeValueObjectOf(target) : Ref<WorldObject>();
    if (!targetObject) {
        return false;
    }
    // Range 5 and threshold 1 give a limit of 4. With radii of 0.5 each, centres 4.8 apart leave a
    // gap of 3.8, which is in range; centres 5.2 apart leave 4.2, which is not.
    const float limit = Limit(range, combatant, target) - Limit(threshold, combatant, target);
    return RangeValueDistanceBetween(*combatant, *combatantObject, *target, *targetObject, ignoreHeightDistance,
                                     ignoreRadius) <= limit;
}

bool RangeValue::InRange(const Vector3& position, Ref<Combatant> combatant) {
    if (!RangeValueObjectOf(combatant)) {
        return false;
    }
    // With no second combatant, the same one serves as user and target for the values.
    const float limit = Limit(range, combatant, combatant) - Limit(threshold, combatant, combatant);
    return DistanceTo(position, combatant, ignoreRadius) <= limit;
}

bool RangeValue::InRange(const Vector3& position, Ref<Combatant> combatant, float distance) {
    return InRange(position, combatant, ignoreRadius, distance);
}

// The given distance replaces both range and threshold, and `withoutRadius` replaces the
// `ignoreRadius` field. Height is still handled by `ignoreHeightDistance`.
bool RangeValue::InRange(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius, float distance) {
    return RangeValueObjectOf(combatant) && DistanceTo(position, combatant, withoutRadius) <= distance;
}

bool RangeValue::InRange(const Vector3& position, const Vector3& position2) {
    auto player = RangeValuePlayer();
    const float limit = Limit(range, player, player) - Limit(threshold, player, player);
    // Positions have no size, so no radius is taken off, even with `ignoreRadius` off.
    return VectorHelper::Distance(position, position2, ignoreHeightDistance) <= limit;
}

bool RangeValue::OutOfRange(Ref<Combatant> combatant, Ref<Combatant> target) {
    // A missing object is neither in range nor out of range. This is not the negation of
    // `InRange`, so code that needs "not in range" has to negate that instead.
    if (!RangeValueObjectOf(combatant) || !RangeValueObjectOf(target)) {
        return false;
    }
    const float limit = Limit(range, combatant, target) + Limit(threshold, combatant, target);
    // The limit itself counts as out of range here and as in range in `InRange`. With a threshold
    // of 0, a distance of exactly `range` satisfies both.
    return Distance(combatant, target, ignoreHeightDistance, ignoreRadius) >= limit;
}

bool RangeValue::OutOfRange(const Vector3& position, Ref<Combatant> combatant) {
    if (!RangeValueObjectOf(combatant)) {
        return false;
    }
    const float limit = Limit(range, combatant, combatant) + Limit(threshold, combatant, combatant);
    return DistanceTo(position, combatant, ignoreRadius) >= limit;
}

bool RangeValue::OutOfRange(const Vector3& position, Ref<Combatant> combatant, float distance) {
    return RangeValueObjectOf(combatant) && DistanceTo(position, combatant, ignoreRadius) >= distance;
}

bool RangeValue::OutOfRange(const Vector3& position, const Vector3& position2) {
    auto player = RangeValuePlayer();
    const float limit = Limit(range, player, player) + Limit(threshold, player, player);
    return VectorHelper::Distance(position, position2, ignoreHeightDistance) >= limit;
}

// Range 5 and threshold 1: a gap of 4 or less sets the status, 6 or more resets it, and 5 leaves
// it as it was. In range is tested first and so wins when both hold. `invert` swaps the two values
// written. With a missing object nothing is written.
void RangeValue::CheckInRangeStatus(Ref<Combatant> combatant, Ref<Combatant> target, bool invert, bool& status) {
    if (InRange(combatant, target)) {
        status = !invert;
    } else if (OutOfRange(combatant, target)) {
        status = invert;
    }
}

void RangeValue::CheckInRangeStatus(const Vector3& position, Ref<Combatant> combatant, bool invert, bool& status) {
    if (InRange(position, combatant)) {
        status = !invert;
    } else if (OutOfRange(position, combatant)) {
        status = invert;
    }
}

void RangeValue::CheckInRangeStatus(const Vector3& position, const Vector3& position2, bool invert, bool& status) {
    if (InRange(position, position2)) {
        status = !invert;
    } else if (OutOfRange(position, position2)) {
        status = invert;
    }
}

}  // namespace QarnFramework
