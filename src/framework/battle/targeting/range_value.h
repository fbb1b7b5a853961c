/*
 * Declares a distance rule that offers the same tests for three kinds of pairs: two combatants, a
 * position and a combatant, and two positions. For each pair there is an in-range test, an
 * out-of-range test and a status update that combines them. The limits are held as value objects,
 * not numbers, so the tests need a combatant to work them out for.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

/// A distance rule whose limit and threshold are worked out anew for each test.
class RangeValue : public BaseData, public virtual IRange {
    QARN_DECLARE(RangeValue);

public:
    // May be empty, which counts as 0; the same goes for `threshold`.
    Ref<FloatValue> range;
    Ref<FloatValue> threshold;
    bool ignoreHeightDistance = true;
    bool ignoreRadius = false;

    // The threshold comes last, after the two switches. In `RangeValue(5, 1)` the 1 turns into
    // `true` for `ignoreHeightDistance` and the threshold stays 0.
    explicit RangeValue(float range = 5, bool ignoreHeightDistance = true, bool ignoreRadius = false,
                        float threshold = 0);

    /// Infinite when either combatant is not in the scene.
    static float Distance(Ref<Combatant> user, Ref<Combatant> target, bool ignoreHeightDistance, bool ignoreRadius);
    void SetData(Ref<DataObject> data) override;

    bool IsInfinity() override;
    float GetInRangeDistance(Ref<Combatant> combatant) override;
    float GetOutOfRangeDistance(Ref<Combatant> combatant) override;
    Ref<Range> GetInRange(Ref<Combatant> combatant) override;
    Ref<Range> GetOutOfRange(Ref<Combatant> combatant) override;
    Vector3 GetAngledPosition(Ref<Combatant> combatant, float angle, bool localSpace,
                              HorizontalPlaneType plane) override;
    bool InRange(Ref<Combatant> combatant, Ref<Combatant> target) override;
    bool InRange(const Vector3& position, Ref<Combatant> combatant) override;
    bool InRange(const Vector3& position, Ref<Combatant> combatant, float distance) override;
    // Both the bool and the float must be given to reach this overload; with a float alone, the
    // `ignoreRadius` field decides.
    bool InRange(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius, float distance) override;
    bool InRange(const Vector3& position, const Vector3& position2) override;
    bool OutOfRange(Ref<Combatant> combatant, Ref<Combatant> target) override;
    bool OutOfRange(const Vector3& position, Ref<Combatant> combatant) override;
    bool OutOfRange(const Vector3& position, Ref<Combatant> combatant, float distance) override;
    bool OutOfRange(const Vector3& position, const Vector3& position2) override;
    // `status` is read and written state: the caller must initialise it and keep it between calls,
    // because it is left untouched between the two limits.
    void CheckInRangeStatus(Ref<Combatant> combatant, Ref<Combatant> target, bool invert, bool& status) override;
    void CheckInRangeStatus(const Vector3& position, Ref<Combatant> combatant, bool invert, bool& status) override;
    void CheckInRangeStatus(const Vector3& position, const Vector3& position2, bool invert, bool& status) override;

private:
    static float Limit(const Ref<FloatValue>& value, const Ref<Combatant>& user, const Ref<Combatant>& target);
    float Radius(Ref<Combatant> combatant);
    float DistanceTo(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius);
};

}  // namespace QarnFramework
