/*
 * Tests range checks on plain positions, on a status that is carried from check to check, and on
 * missing combatants. CheckInRangeStatus reads and rewrites the caller's bool, so each result
 * depends on the one before it.
 */
#include "framework/values/variables/range.h"

namespace QarnFramework {
namespace {

TEST(RangeTest, TheThresholdFormsABandThatKeepsTheStatus) {
    auto range = Make<Range>(5.0f, /*ignoreHeightDistance=*/false, /*ignoreRadius=*/true, 1.0f);
    const Vector3 origin;
    struct Case {
        float distance;
        bool before, after;
    };
    // With range 5 and threshold 1, the status turns on at 5 - 1 = 4 and off at 5 + 1 = 6. At 5
    // neither edge is reached, so both old values stay.
    for (auto [distance, before, after] :
         {Case{4, false, true}, Case{6, true, false}, Case{5, true, true}, Case{5, false, false}}) {
        bool status = before;
        range->CheckInRangeStatus(origin, Vector3(distance, 0, 0), /*invert=*/false, status);
        EXPECT_EQ(status, after) << distance;
    }
    bool inverted = false;
    range->CheckInRangeStatus(origin, Vector3(4, 0, 0), /*invert=*/true, inverted);
    EXPECT_FALSE(inverted);
    range->CheckInRangeStatus(origin, Vector3(6, 0, 0), /*invert=*/true, inverted);
    EXPECT_TRUE(inverted);
}

TEST(RangeTest, HeightIsLeftOutOnRequestAndRangesDeriveWithoutThreshold) {
    auto flat = Make<Range>(3.0f);
    // Horizontally the points are exactly 3 apart, which still counts as in range. With height
    // included the distance is about 10.4.
    EXPECT_TRUE(flat->InRange(Vector3(), Vector3(3, 10, 0)));
    flat->ignoreHeightDistance = false;
    EXPECT_FALSE(flat->InRange(Vector3(), Vector3(3, 10, 0)));
    auto banded = Make<Range>(10.0f, true, false, 2.0f);
    EXPECT_EQ(banded->GetInRange({})->range, 8.0f);
    EXPECT_EQ(banded->GetOutOfRange({})->range, 12.0f);
    EXPECT_EQ(banded->GetInRange({})->threshold, 0.0f);
}

TEST(RangeTest, WithoutSceneObjectsNothingIsInRangeNotEvenForTheUnlimited) {
    EXPECT_TRUE(Range::Infinity()->IsInfinity());
    EXPECT_TRUE(Range::Infinity()->InRange(Vector3(), Vector3(1e30f, 0, 0)));
    // Both questions answer false here, so neither may be written as the negation of the other.
    EXPECT_FALSE(Range::Infinity()->InRange(Ref<Combatant>(), Ref<Combatant>()));
    EXPECT_FALSE(Range::Infinity()->OutOfRange(Ref<Combatant>(), Ref<Combatant>()));
    EXPECT_EQ(Range::Distance({}, {}, true, true), std::numeric_limits<float>::infinity());
    EXPECT_EQ(Range::Infinity()->GetAngledPosition({}, 90, false, HorizontalPlaneType::XZ), Vector3());
}

}  // namespace
}  // namespace QarnFramework
