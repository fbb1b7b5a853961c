/*
 * Checks the easing curves as functions of start, distance, elapsed time and duration, and the
 * overloads that apply them to vectors and rotations. A curve is first looked up by its type and
 * then called directly or handed to an overload. The common rules are tried on the whole range of
 * types, and the shapes on hand-worked points.
 */
#include "framework/core/helpers/interpolate.h"

#include "support/near.h"

namespace QarnFramework {
namespace {

// The second value is a distance and not an end, so the curves run from 10 to 30 within 2 units of
// time.
constexpr float kStart = 10;
constexpr float kDistance = 20;
constexpr float kDuration = 2;

// These curves are built on powers of two that never reach zero, so they miss their start or end
// by a small fraction and are left out of the exact end checks.
bool IsExponential(EaseType type) {
    return type == EaseType::EaseInExpo || type == EaseType::EaseOutExpo || type == EaseType::EaseInOutExpo;
}

TEST(InterpolateTest, EveryCurveRunsFromItsStartToItsEndAndStaysThere) {
    // The types are numbered 0 to 21 without gaps; a number on either side of that gives a null
    // function.
    for (int number = 0; number < 22; ++number) {
        const auto type = static_cast<EaseType>(number);
        const auto ease = Interpolate::Ease(type);
        ASSERT_NE(ease, nullptr) << number;
        const float atEnd = ease(kStart, kDistance, kDuration, kDuration);
        // Time beyond the duration must hold the end value and not run on along the curve.
        EXPECT_EQ(ease(kStart, kDistance, kDuration + 5, kDuration), atEnd) << number;
        if (!IsExponential(type)) {
            EXPECT_NEAR(ease(kStart, kDistance, 0, kDuration), kStart, 1e-5) << number;
            EXPECT_NEAR(atEnd, kStart + kDistance, 1e-5) << number;
        }
        const float middle = ease(kStart, kDistance, kDuration / 2, kDuration);
        EXPECT_GT(middle, kStart) << number;
        EXPECT_LT(middle, kStart + kDistance) << number;
        // A duration of 0 gives the full end value, for the exponential curves too, where dividing
        // by it would give no usable number.
        EXPECT_EQ(ease(kStart, kDistance, 1, 0), kStart + kDistance) << "no time to go through it";
    }
    EXPECT_EQ(Interpolate::Ease(static_cast<EaseType>(22)), nullptr);
    EXPECT_EQ(Interpolate::Ease(static_cast<EaseType>(-1)), nullptr);
}

TEST(InterpolateTest, CurvesHaveTheirShapes) {
    struct Case {
        EaseType type;
        float elapsed;
        float value;
    };
    // Half of the time in EaseInQuad gives 10 + 20 * 0.25 = 15. EaseInOutQuart at three quarters
    // gives 1 - 8 * 0.25^4 = 0.96875 of the way, which is 29.375. EaseInExpo begins at 2^-10 of
    // the distance, hence the 1024.
    for (auto [type, elapsed, value] : {
             Case{EaseType::Linear, 0.5F, 15},
             Case{EaseType::EaseInQuad, 1, 15},
             Case{EaseType::EaseOutQuad, 1, 25},
             Case{EaseType::EaseInOutQuad, 1, 20},
             Case{EaseType::EaseInOutQuad, 0.5F, 12.5F},
             Case{EaseType::EaseInCubic, 1, 12.5F},
             Case{EaseType::EaseOutCubic, 1, 27.5F},
             Case{EaseType::EaseInOutQuart, 1.5F, 29.375F},
             Case{EaseType::EaseInQuint, 1, 10.625F},
             Case{EaseType::EaseInOutSine, 1, 20},
             Case{EaseType::EaseInExpo, 0, 10 + 20.0F / 1024},
             Case{EaseType::EaseOutExpo, 2, 10 + 20.0F * 1023 / 1024},
             Case{EaseType::EaseInOutExpo, 0, 10 + 20.0F / 2048},
             Case{EaseType::EaseInOutExpo, 2, 10 + 20.0F * 2047 / 2048},
             Case{EaseType::EaseOutCirc, 1, 10 + 20 * std::sqrt(0.75F)},
         }) {
        // The inner call picks the curve and the outer one applies it; a null curve makes the
        // outer one throw.
        EXPECT_NEAR(Interpolate::Ease(Interpolate::Ease(type), kStart, kDistance, elapsed, kDuration), value, 1e-4)
            << static_cast<int>(type) << " at " << elapsed;
    }
    EXPECT_THROW(Interpolate::Ease(nullptr, 0, 1, 0, 1), Error);
}

TEST(InterpolateTest, VectorsAndRotationsEaseEachComponent) {
    const auto ease = Interpolate::Ease(EaseType::EaseInQuad);
    // The second vector is a distance here as well, so (1, 2) with (2, 2) ends at (3, 4).
    const Vector3 eased = Interpolate::Ease(ease, Vector3(0, 10, -4), Vector3(4, -10, 8), 1, 2);
    EXPECT_EQ(eased, Vector3(ease(0, 4, 1, 2), ease(10, -10, 1, 2), ease(-4, 8, 1, 2)));
    EXPECT_EQ(Interpolate::Ease(ease, Vector2(1, 2), Vector2(2, 2), 2, 2), Vector2(3, 4));

    const auto linear = Interpolate::Ease(EaseType::Linear);
    struct Case {
        float from, to, halfway;
    };
    // Rotations take an end and not a distance. From 350 to 10 the turn goes through 0, and from 0
    // to 200 it goes backwards through 280. From 0 to 185 it still goes forwards through 92.5,
    // although 175 degrees backwards would be slightly shorter.
    for (auto [from, to, halfway] : {Case{350, 10, 0}, Case{0, 185, 92.5F}, Case{10, 350, 0}, Case{0, 200, 280}}) {
        const Quaternion begin = Quaternion::Euler(0, from, 0);
        const Quaternion end = Quaternion::Euler(0, to, 0);
        const float yaw = Interpolate::Ease(linear, begin, end, 1, 2).EulerAngles().y;
        // Adding a turn before the remainder makes a negative yaw comparable, so -80 reads as 280.
        EXPECT_NEAR(std::fmod(yaw + 360, 360), halfway, 0.01) << from << " to " << to;
    }
}

}  // namespace
}  // namespace QarnFramework
