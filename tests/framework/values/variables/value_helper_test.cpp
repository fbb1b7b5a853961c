/*
 * Tests the numeric helpers behind values: formula operators, comparisons, rounding, combining
 * lists, angles, limits and rectangles. Most tests walk a table of cases. Many of the helpers
 * change their first argument in place, so such a loop copies the input to a fresh variable, calls
 * the helper and compares the copy. The tables concentrate on inputs where plain arithmetic is
 * undefined, overflows or gives NaN, and on enum numbers that match no case, for which the
 * expected result is spelled out.
 */
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(ValueHelperTest, IntegerOperatorsLeaveZeroDivisorsAloneAndWrap) {
    struct Case {
        int result, value;
        FormulaOperator op;
        int expected;
    };
    for (auto [result, value, op, expected] : {
             // A zero divisor leaves the number as it was. Division truncates toward zero (7 / -2
             // = -3) and the remainder takes the sign of the dividend (-7 % 3 = -1). The smallest
             // int divided by -1 has no int result and is undefined in C++, so the helper has to
             // handle it before dividing; it gives the same number back, with remainder 0. Signed
             // addition is undefined on overflow too, yet must wrap from the largest int to the
             // smallest.
             Case{7, 0, FormulaOperator::Divide, 7},
             Case{7, 0, FormulaOperator::Modulo, 7},
             Case{-7, 3, FormulaOperator::Modulo, -1},
             Case{7, -2, FormulaOperator::Divide, -3},
             Case{kMinInt, -1, FormulaOperator::Divide, kMinInt},
             Case{kMinInt, -1, FormulaOperator::Modulo, 0},
             Case{kMaxInt, 1, FormulaOperator::Add, kMinInt},
             Case{2, 10, FormulaOperator::PowerOf, 1024},
             Case{100, 10, FormulaOperator::Log, 2},
             Case{5, 9, FormulaOperator::Set, 9},
             Case{5, 9, static_cast<FormulaOperator>(12), 5},
         }) {
        int changed = result;
        ValueHelper::UseOperator(changed, value, op);
        EXPECT_EQ(changed, expected) << result << " " << EnumName(op) << " " << value;
    }
}

TEST(ValueHelperTest, FloatOperatorsFollowTheirSpecialCases) {
    struct Case {
        float result, value;
        FormulaOperator op;
        float expected;
    };
    for (auto [result, value, op, expected] : {
             // For Log the changed variable is the number and the value is the base: 8 with base 2
             // gives 3. Bases 0 and infinity give 0 for the number 1, but NaN for 5 in the next
             // loop. Division by 0 keeps the number, as it does for ints, whereas the float
             // remainder by 0 is NaN.
             Case{7, 0, FormulaOperator::Divide, 7},
             Case{7, -3, FormulaOperator::Modulo, 1},
             Case{8, 2, FormulaOperator::Log, 3},
             Case{1, 0, FormulaOperator::Log, 0},
             Case{1, kInfinity, FormulaOperator::Log, 0},
         }) {
        float changed = result;
        ValueHelper::UseOperator(changed, value, op);
        EXPECT_FLOAT_EQ(changed, expected) << result << " " << EnumName(op) << " " << value;
    }
    for (auto [result, value, op] :
         {std::tuple{7.0f, 0.0f, FormulaOperator::Modulo}, std::tuple{5.0f, 1.0f, FormulaOperator::Log},
          std::tuple{5.0f, 0.0f, FormulaOperator::Log}, std::tuple{5.0f, kInfinity, FormulaOperator::Log},
          std::tuple{kNaN, 2.0f, FormulaOperator::Log}}) {
        float changed = result;
        ValueHelper::UseOperator(changed, value, op);
        // NaN compares unequal even to itself, so these cases need a loop of their own with isnan.
        EXPECT_TRUE(std::isnan(changed)) << result << " " << EnumName(op) << " " << value;
    }
}

TEST(ValueHelperTest, ChecksIncludeOrExcludeTheEndsOfRanges) {
    struct Case {
        float value, a, b;
        ValueCheckType check;
        bool passes;
    };
    for (auto [value, a, b, check, passes] : {
             // The ends are not swapped when given in the wrong order, so 2 is not within 3 to 1.
             // The tolerance of Approximately grows with the values: a gap of about 0.0000005
             // passes next to 1, while 0.000001 fails next to 0. An unknown check fails.
             Case{1, 1, 3, ValueCheckType::RangeInclusive, true},
             Case{3, 1, 3, ValueCheckType::RangeInclusive, true},
             Case{1, 1, 3, ValueCheckType::RangeExclusive, false},
             Case{3, 1, 3, ValueCheckType::RangeExclusive, false},
             Case{2, 1, 3, ValueCheckType::RangeExclusive, true},
             Case{2, 3, 1, ValueCheckType::RangeInclusive, false},
             Case{1.0000005f, 1, 0, ValueCheckType::Approximately, true},
             Case{0.000001f, 0, 0, ValueCheckType::Approximately, false},
             Case{0.000001f, 0, 0, ValueCheckType::NotApproximately, true},
             Case{2, 2, 0, ValueCheckType::IsLessEqual, true},
             Case{2, 2, 0, ValueCheckType::IsGreater, false},
             Case{2, 2, 0, static_cast<ValueCheckType>(20), false},
         }) {
        EXPECT_EQ(ValueHelper::CheckValue(value, a, b, check), passes) << value << " " << EnumName(check) << " " << a;
    }
    EXPECT_TRUE(ValueHelper::CheckValue(5, 5, 0, ValueCheckType::Approximately));
    EXPECT_FALSE(ValueHelper::CheckValue(5, 6, 0, ValueCheckType::IsEqual));
}

TEST(ValueHelperTest, RoundingTakesHalvesToTheEvenNeighbour) {
    for (auto [value, rounded] : {std::pair{0.5f, 0.0f},
                                  {1.5f, 2.0f},
                                  {2.5f, 2.0f},
                                  {-0.5f, -0.0f},
                                  {-1.5f, -2.0f},
                                  {3.5f, 4.0f},
                                  {-2.5f, -2.0f}}) {
        // This comparison treats 0 and -0 as equal, so the sign of a zero result is not tested
        // here. std::round would fail the table, as it turns 2.5 into 3.
        EXPECT_EQ(ValueHelper::GetRounded(value, Rounding::Round), rounded) << value;
    }
    EXPECT_EQ(ValueHelper::GetRounded(2.1f, Rounding::Ceil), 3.0f);
    EXPECT_EQ(ValueHelper::GetRounded(-2.1f, Rounding::Floor), -3.0f);
    EXPECT_EQ(ValueHelper::GetRounded(2.7f, Rounding::None), 2.7f);
}

TEST(ValueHelperTest, FloorIsTheStandardFloorBitForBit) {
    // Comparing bits tells -0 from 0, which == does not. NaN has many bit patterns, so for it any
    // NaN is accepted.
    auto same = [](float value) {
        const float floored = ValueHelper::Floor(value);
        return std::isnan(value)
                   ? std::isnan(floored)
                   : std::bit_cast<std::uint32_t>(floored) == std::bit_cast<std::uint32_t>(std::floor(value));
    };
    // From 2^23 on, floats have no fraction bits, so the numbers just below it are the last with a
    // half. 2^31 is the first whole number too large for a 32-bit int, and -2^31 the lowest that
    // fits, which matters to a floor that goes through an int. The tiny values test the smallest
    // steps off zero: 1e-45 floors to 0 and -1e-45 to -1.
    const float edges[] = {0.0f,
                           -0.0f,
                           0.5f,
                           -0.5f,
                           1.0f,
                           -1.0f,
                           2.7f,
                           -2.7f,
                           0x1p23f,
                           -0x1p23f,
                           0x1p23f - 0.5f,
                           -(0x1p23f - 0.5f),
                           0x1p24f + 2.0f,
                           -0x1p31f,
                           0x1p31f,
                           1e-45f,
                           -1e-45f,
                           kInfinity,
                           -kInfinity,
                           kNaN,
                           std::numeric_limits<float>::max(),
                           std::numeric_limits<float>::lowest()};
    for (float value : edges) {
        EXPECT_TRUE(same(value)) << value;
    }
    // A sweep over the bit patterns, each sign and exponent many times.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4093) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // ASSERT stops at the first mismatch, where EXPECT could print a failure for each of the
        // values.
        ASSERT_TRUE(same(value)) << value << " of bits " << bits;
    }
}

TEST(ValueHelperTest, MultipleValuesCombineByUse) {
    struct Case {
        List<float> values;
        MultiFloatValueUse use;
        float expected;
    };
    for (const auto& [values, use, expected] : {
             // The first value is the start and the rest apply in order: 10 - 3 - 2 = 5. A zero
             // divisor is skipped, so {8, 0, 2} gives 8 / 2 = 4. Lowest of a lone infinity and
             // Highest of a lone NaN come out as 0, the same as for an empty list or an unknown
             // use.
             Case{{8, 0, 2}, MultiFloatValueUse::Divide, 4},
             Case{{10, 3, 2}, MultiFloatValueUse::Sub, 5},
             Case{{}, MultiFloatValueUse::Lowest, 0},
             Case{{kInfinity}, MultiFloatValueUse::Lowest, 0},
             Case{{kNaN}, MultiFloatValueUse::Highest, 0},
             Case{{3, -1, 7}, MultiFloatValueUse::Lowest, -1},
             Case{{3, -1, 7}, MultiFloatValueUse::Highest, 7},
             Case{{3, 6}, MultiFloatValueUse::Average, 4.5f},
             Case{{3, 6}, MultiFloatValueUse::Multiply, 18},
             Case{{3, 6}, MultiFloatValueUse::First, 3},
             Case{{3, 6}, static_cast<MultiFloatValueUse>(9), 0},
         }) {
        EXPECT_EQ(ValueHelper::GetMultiValue(values, use), expected) << EnumName(use);
    }
}

TEST(ValueHelperTest, AnglesWrapAndFallIntoSectors) {
    // The results fit adding one turn to a negative angle and then taking the remainder by 360:
    // -400 becomes -40 and stays negative, while -720 becomes -360 and then 0. The outcome can
    // therefore lie below 0.
    for (auto [angle, wrapped] : {std::pair{-30.0f, 330.0f},
                                  {-360.0f, 0.0f},
                                  {-400.0f, -40.0f},
                                  {360.0f, 0.0f},
                                  {725.0f, 5.0f},
                                  {-720.0f, 0.0f},
                                  {120.0f, 120.0f}}) {
        float changed = angle;
        ValueHelper::ToAngle(changed);
        EXPECT_FLOAT_EQ(changed, wrapped) << angle;
    }
    // Angles within a hundred turns keep their size and sign; beyond that the remainder by 36000
    // is left, so 36500 becomes 500.
    for (auto [angle, wrapped] : {std::pair{-50.0f, -50.0f}, {36500.0f, 500.0f}, {-36500.0f, -500.0f}}) {
        float changed = angle;
        ValueHelper::ToHighValueAngle(changed);
        EXPECT_FLOAT_EQ(changed, wrapped) << angle;
    }
    float once = -400;
    ValueHelper::SecureRotation(once);
    EXPECT_FLOAT_EQ(once, -40);
    // Sectors are 90 degrees wide and centred on 0, 90, 180 and 270, so 45 already belongs to
    // sector 1. A negative rotation is brought round first: -100 is 260, which lies in sector 3
    // from 225 up to 315.
    for (auto [rotation, sector] : {std::pair{44.9f, 0}, {45.0f, 1}, {350.0f, 0}, {-30.0f, 0}, {-100.0f, 3}}) {
        EXPECT_EQ(ValueHelper::Get4Directional(rotation), sector) << rotation;
    }
    EXPECT_EQ(ValueHelper::Get8Directional(22.5f), 1);
    EXPECT_EQ(ValueHelper::Get8Directional(350.0f), 0);
}

TEST(ValueHelperTest, LimitTestsTheLowerBoundFirst) {
    int value = 5;
    // The bounds are given the wrong way round. 5 is below 10 and becomes 10, and the upper bound
    // of 0 is not applied afterwards.
    ValueHelper::Limit(value, 10, 0);
    EXPECT_EQ(value, 10);
    float above = 12;
    ValueHelper::Limit(above, 0.0f, 10.0f);
    EXPECT_EQ(above, 10.0f);
    EXPECT_EQ(ValueHelper::GetPercent(5, 0, 20), 0.25f);
    // An empty span gives 0 instead of dividing 2 by 0.
    EXPECT_EQ(ValueHelper::GetPercent(5, 3, 3), 0.0f);
}

TEST(ValueHelperTest, RectanglesGrowShrinkAndCombine) {
    Rect rect{10, 10, 20, 20};
    // The first two paddings move the origin, and each size grows by both of its sides: 20 + 1 + 3
    // = 24 wide and 20 + 2 + 4 = 26 high.
    ValueHelper::RectAddPadding(rect, {1, 2, 3, 4});
    EXPECT_EQ(rect, (Rect{9, 8, 24, 26}));
    ValueHelper::RectRemovePadding(rect, {1, 2, 3, 4});
    EXPECT_EQ(rect, (Rect{10, 10, 20, 20}));
    // The result encloses both: x runs from 0 to 30 and y from 10 to 15 + 30 = 45, which makes 30
    // by 35.
    ValueHelper::RectCombine(rect, {0, 15, 5, 30});
    EXPECT_EQ(rect, (Rect{0, 10, 30, 35}));
    EXPECT_EQ(ValueHelper::RecalculateRect({1, 2, 3, 4}, 2, 3), (Rect{2, 6, 6, 12}));
    // A curve without keys has no last key to read a time from, and counts as 0 long.
    EXPECT_EQ(ValueHelper::GetCurveDuration(AnimationCurve()), 0.0f);
    EXPECT_EQ(ValueHelper::GetCurveDuration(AnimationCurve::Linear(0, 0, 2.5f, 1)), 2.5f);
}

TEST(ValueHelperTest, SimpleOperatorsFlagsAndHalfTurnsLeaveUnknownNumbersAlone) {
    for (auto [op, expected] : {std::pair{SimpleOperator::Add, 10},
                                {SimpleOperator::Sub, 4},
                                {SimpleOperator::Set, 3},
                                {static_cast<SimpleOperator>(5), 7}}) {
        int whole = 7;
        ValueHelper::UseSimpleOperator(whole, 3, op);
        EXPECT_EQ(whole, expected) << EnumName(op);
        float number = 7.0f;
        ValueHelper::UseSimpleOperator(number, 3.0f, op);
        EXPECT_EQ(number, static_cast<float>(expected)) << EnumName(op);
    }
    for (auto [selection, from, to] :
         {std::tuple{EnableSelection::Enable, false, true}, std::tuple{EnableSelection::Disable, true, false},
          std::tuple{EnableSelection::Toggle, true, false}, std::tuple{EnableSelection::Toggle, false, true},
          std::tuple{static_cast<EnableSelection>(3), true, true}}) {
        bool flag = from;
        ValueHelper::Enable(flag, selection);
        EXPECT_EQ(flag, to) << EnumName(selection) << " on " << from;
    }
    // One turn at most, around the half turn either way.
    for (auto [angle, wrapped] :
         {std::pair{-190.0f, 170.0f}, {190.0f, -170.0f}, {-600.0f, -240.0f}, {180.0f, 180.0f}, {-180.0f, -180.0f}}) {
        float changed = angle;
        // -600 gains a single turn and stays at -240, outside the half turn. The two ends, 180 and
        // -180, are both left alone.
        ValueHelper::SecureRotation2(changed);
        EXPECT_FLOAT_EQ(changed, wrapped) << angle;
    }
    for (auto [angle, wrapped] : {std::pair{36000.0f, 0.0f}, {-36000.0f, 0.0f}, {72500.0f, 500.0f}}) {
        float changed = angle;
        ValueHelper::ToHighValueAngle(changed);
        EXPECT_FLOAT_EQ(changed, wrapped) << angle;
    }
    for (auto [rotation, sector] :
         {std::pair{22.4f, 0}, {67.5f, 2}, {337.4f, 7}, {337.5f, 0}, {-45.0f, 7}, {400.0f, 1}, {360.0f, 0}}) {
        // Sectors are 45 degrees wide and change halfway between directions: 67.5 opens sector 2,
        // and from 337.5 on the count wraps from 7 back to 0. 400 is first reduced to 40.
        EXPECT_EQ(ValueHelper::Get8Directional(rotation), sector) << rotation;
    }
}

TEST(ValueHelperTest, EmptyListsCombineToNothingAndIntegerFormsCompareAsFloats) {
    for (auto use : {MultiFloatValueUse::First, MultiFloatValueUse::Average, MultiFloatValueUse::Add,
                     MultiFloatValueUse::Sub, MultiFloatValueUse::Multiply, MultiFloatValueUse::Divide}) {
        EXPECT_EQ(ValueHelper::GetMultiValue({}, use), 0.0f) << EnumName(use);
    }
    EXPECT_EQ(ValueHelper::GetMultiValue({-kInfinity}, MultiFloatValueUse::Highest), 0.0f);
    // A leading 0 is the dividend and is kept, giving 0 / 5. Skipping it like a zero divisor would
    // give 5.
    EXPECT_EQ(ValueHelper::GetMultiValue({0, 5}, MultiFloatValueUse::Divide), 0.0f);
    EXPECT_EQ(ValueHelper::GetMultiValue({1, 2, 3}, MultiFloatValueUse::Add), 6.0f);
    // Large whole numbers lie within a millionth of each other as floats.
    EXPECT_TRUE(ValueHelper::CheckValue(16777217, 16777216, 0, ValueCheckType::Approximately));
    // 2^24 + 1 has no float of its own and rounds to 16777216, so equality has to be tested on the
    // ints; as floats the two would be equal.
    EXPECT_FALSE(ValueHelper::CheckValue(16777217, 16777216, 0, ValueCheckType::IsEqual));
    EXPECT_TRUE(ValueHelper::CheckValue(3, 1, 3, ValueCheckType::RangeInclusive));
    EXPECT_FALSE(ValueHelper::CheckValue(3, 1, 3, ValueCheckType::RangeExclusive));
    float power = 2.0f;
    ValueHelper::UseOperator(power, 0.5f, FormulaOperator::PowerOf);
    EXPECT_FLOAT_EQ(power, 1.41421356f);
    int truncated = 2;
    // The power is 0.5, which is cut to 0 when stored back in the int. Likewise, the logarithm of
    // 10 to base 3, about 2.1, becomes 2 below.
    ValueHelper::UseOperator(truncated, -1, FormulaOperator::PowerOf);
    EXPECT_EQ(truncated, 0);
    int log = 10;
    ValueHelper::UseOperator(log, 3, FormulaOperator::Log);
    EXPECT_EQ(log, 2);
}

}  // namespace
}  // namespace QarnFramework
