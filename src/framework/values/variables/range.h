#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

class Range;

/// A distance test. Between "in range" and "out of range" lies a band that is neither, so that a state does not
/// flicker.
class IRange {
public:
    virtual ~IRange() = default;

    virtual bool IsInfinity() = 0;
    virtual float GetInRangeDistance(Ref<Combatant> combatant) = 0;
    virtual float GetOutOfRangeDistance(Ref<Combatant> combatant) = 0;
    virtual Ref<Range> GetInRange(Ref<Combatant> combatant) = 0;
    virtual Ref<Range> GetOutOfRange(Ref<Combatant> combatant) = 0;
    virtual Vector3 GetAngledPosition(Ref<Combatant> combatant, float angle, bool localSpace,
                                      HorizontalPlaneType plane) = 0;
    virtual bool InRange(Ref<Combatant> combatant, Ref<Combatant> target) = 0;
    virtual bool InRange(const Vector3& position, Ref<Combatant> combatant) = 0;
    virtual bool InRange(const Vector3& position, Ref<Combatant> combatant, float distance) = 0;
    virtual bool InRange(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius, float distance) = 0;
    virtual bool InRange(const Vector3& position, const Vector3& position2) = 0;
    virtual bool OutOfRange(Ref<Combatant> combatant, Ref<Combatant> target) = 0;
    virtual bool OutOfRange(const Vector3& position, Ref<Combatant> combatant) = 0;
    virtual bool OutOfRange(const Vector3& position, Ref<Combatant> combatant, float distance) = 0;
    virtual bool OutOfRange(const Vector3& position, const Vector3& position2) = 0;
    virtual void CheckInRangeStatus(Ref<Combatant> combatant, Ref<Combatant> target, bool invert, bool& status) = 0;
    virtual void CheckInRangeStatus(const Vector3& position, Ref<Combatant> combatant, bool invert, bool& status) = 0;
    virtual void CheckInRangeStatus(const Vector3& position, const Vector3& position2, bool invert, bool& status) = 0;
};

/// The point at `distance` from `position` in the direction of `angle` degrees on `plane`, the offset turned first by
/// the object's own angles `ownAngles` about the plane's up axis where `localSpace`: every kind of range places its
/// angled position so. A number that names no plane gives `position` itself.
Vector3 AngledPositionAround(const Vector3& position, const Vector3& ownAngles, float distance, float angle,
                             bool localSpace, HorizontalPlaneType plane);

/// A fixed distance.
class Range : public BaseData, public virtual IRange {
    QARN_DECLARE(Range);

public:
    float range = 5.0f;
    float threshold = 0.0f;
    bool ignoreHeightDistance = true;
    bool ignoreRadius = false;

    Range() = default;
    explicit Range(float range) : range(range) {}
    Range(float range, bool ignoreHeightDistance, bool ignoreRadius, float threshold)
        : range(range), threshold(threshold), ignoreHeightDistance(ignoreHeightDistance), ignoreRadius(ignoreRadius) {}

    /// A combatant's side of `InRange(combatant, target)`, found once for the test against many targets.
    struct Origin {
        bool spawned = false;
        Vector3 position;
        float radius = 0.0f;
    };

    /// The range itself where it is a plain distance of this class, whose side of a combatant can be kept; otherwise
    /// nothing.
    static Ref<Range> Plain(Ref<IRange> range);

    /// Shared ranges without limit, for everything and for battles.
    static Ref<Range> Infinity();
    static Ref<Range> Battle();
    /// Infinite unless both combatants are spawned.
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
    Origin OriginOf(Ref<Combatant> combatant);
    bool InRange(const Origin& origin, Ref<Combatant> target);
    bool InRange(const Vector3& position, Ref<Combatant> combatant) override;
    bool InRange(const Vector3& position, Ref<Combatant> combatant, float distance) override;
    bool InRange(const Vector3& position, Ref<Combatant> combatant, bool withoutRadius, float distance) override;
    bool InRange(const Vector3& position, const Vector3& position2) override;
    bool OutOfRange(Ref<Combatant> combatant, Ref<Combatant> target) override;
    bool OutOfRange(const Vector3& position, Ref<Combatant> combatant) override;
    bool OutOfRange(const Vector3& position, Ref<Combatant> combatant, float distance) override;
    bool OutOfRange(const Vector3& position, const Vector3& position2) override;
    void CheckInRangeStatus(Ref<Combatant> combatant, Ref<Combatant> target, bool invert, bool& status) override;
    void CheckInRangeStatus(const Vector3& position, Ref<Combatant> combatant, bool invert, bool& status) override;
    void CheckInRangeStatus(const Vector3& position, const Vector3& position2, bool invert, bool& status) override;

private:
    float Radius(const Ref<Combatant>& combatant);
    float DistanceTo(const Ref<Combatant>& combatant, const Vector3& position);
};

}  // namespace QarnFramework
