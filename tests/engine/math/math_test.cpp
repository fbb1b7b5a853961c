/*
 * Checks the math types and the random stream against values worked out by hand, against the
 * standard library, or against digests on record. The math tests share no state. The random tests
 * share one static generator, so each seeds it or decides its draws first, and those that could
 * leave it changed mid-stream end with Random::Seed(0). Decided draws are served before the
 * generator's own and count like them, which is what several tests rely on.
 */
#include <random>

#include "support/near.h"

namespace Engine {
namespace {

TEST(MathTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_TRUE(IsNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right()));
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down()));
    // Right goes to up by the turn about z, up to forward by x, and forward to right by y. Another
    // order of the three turns would end elsewhere.
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right()));
    EXPECT_TRUE(IsNear(Quaternion::Euler(90, 90, 90) * Vector3::Up(), Vector3::Forward()));
}

// Angles come back between 0 and 360, so -10 reads 350. Looking straight down or up, y and z turn
// about one line and only their combination can be read: 50 - 20 = 30 at 90, and 50 + 20 = 70 at
// -90, with z given as 0. An x beyond 90 comes back as another triple for the same rotation: 120
// as (60, 180, 180).
TEST(MathTest, EulerAnglesReadBackWithinAFullTurn) {
    struct Case {
        Vector3 given, read;
    };
    for (auto [given, read] : {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, -90, 370}, {350, 270, 10}},
                               Case{{0, 360, 0}, {}}, Case{{0, 180, 0}, {0, 180, 0}}, Case{{90, 50, 20}, {90, 30, 0}},
                               Case{{-90, 50, 20}, {270, 70, 0}}, Case{{120, 0, 0}, {60, 180, 180}}}) {
        EXPECT_TRUE(IsNear(Quaternion::Euler(given).EulerAngles(), read, 0));
    }
}

TEST(MathTest, RotationsBetweenDirectionsSurviveTheDegenerateOnes) {
    // Up and down leave no sideways axis to build a look rotation from, and turning a direction
    // onto its opposite has no single axis to turn about.
    for (Vector3 direction : {Vector3(1, 2, 3), Vector3::Up(), Vector3::Down(), Vector3::Back()}) {
        EXPECT_TRUE(IsNear(Quaternion::LookRotation(direction) * Vector3::Forward(), direction.Normalized()));
        EXPECT_TRUE(IsNear(Quaternion::FromTo(-direction, direction) * -direction, direction));
    }
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity());
    EXPECT_NEAR(Quaternion::LookRotation({1, 2, 3}).EulerAngles().z, 0, 1e-3);
    // The two directions are opposite, so a turn of 90 degrees stops halfway, at the right. The
    // length may change by up to 9 and so reaches the target's 2.
    EXPECT_TRUE(IsNear(Vector3::RotateTowards(Vector3::Forward(), Vector3::Back() * 2, 90, 9), {2, 0, 0}));
    // A vector this short counts as having no direction and normalizes to zero.
    EXPECT_TRUE(IsNear(Vector3(1e-6f, 0, 0).Normalized(), {}, 0));
}

// From 350 to 10 the short way is 20 degrees up, so a quarter of it gives 355. Going from 10 to
// 350 by 5 goes down to 5. The slerp spans 40 degrees from 350, so half of it lands at 370, read
// as 10.
TEST(MathTest, InterpolationsAreClampedAndTakeTheShortWayRound) {
    EXPECT_EQ(Math::Lerp(2, 4, 7), 4);
    EXPECT_EQ(Vector3::Lerp({}, Vector3::One(), -1), Vector3::Zero());
    EXPECT_FLOAT_EQ(Math::LerpAngle(350, 10, 0.25f), 355);
    EXPECT_FLOAT_EQ(Math::MoveTowardsAngle(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(Math::Repeat(-1, 4), 3);
    EXPECT_FLOAT_EQ(Math::PingPong(5, 4), 3);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::Euler(0, 350, 0), Quaternion::Euler(0, 30, 0), 0.5f).EulerAngles().y, 10,
                1e-3);
}

// The starting velocity of 100 would carry the value far past 1 in the first frames, so the bound
// is checked in each frame and not just at the end. SmoothDamp updates the velocity through its
// reference, and the loop must hand it back each time. The run lasts 120 / 60 = 2 seconds.
TEST(MathTest, SmoothDampingArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 100;
    for (int frame = 0; frame < 120; ++frame) {
        value = Math::SmoothDamp(value, 1, velocity, 0.3f, Math::kInfinity, 1 / 60.0f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-3);
}

TEST(MathTest, MatricesScaleThenTurnThenMoveAndInvert) {
    const Matrix4 matrix = Matrix4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, 1, 2});
    // (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (3, 2, 3). Moving before
    // turning would give another point.
    EXPECT_TRUE(IsNear(matrix.MultiplyPoint(Vector3::Forward()), {3, 2, 3}));
    EXPECT_EQ(matrix.Inverse() * matrix, Matrix4::Identity());
    // A scale of zero has no inverse; what stands in for one sends points to the origin and yields
    // no infinities.
    EXPECT_TRUE(IsNear(Matrix4::Scale({}).Inverse().MultiplyPoint(Vector3::One()), {}, 0));
    // With a field of 90 degrees and an aspect of 2, the view at depth 10 is 10 high and 20 wide
    // from its middle, so this point is the far corner and maps to (1, 1, 1).
    EXPECT_TRUE(IsNear(Matrix4::Perspective(90, 2, 1, 10).MultiplyPoint(Vector3(20, 10, 10)), Vector3::One()));
}

// The interface moves every group's matrix by a translation and keeps what it drew by the bits of that matrix.
TEST(MathTest, ATranslationIsTheMoveOfAnUnturnedUnscaledMatrixToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zeros of both signs, a number below the normal range, infinities and values that are no
    // numbers: cases where a shortcut and the full product could differ in their bits.
    const std::vector<Vector3> moves = {
        {}, {-0.0f, 0, -0.0f}, {1.5f, -2.25f, 3}, {1e-40f, -1e38f, 7e-3f}, {inf, -inf, 0}, {nan, 1, -nan}};
    for (const Vector3& move : moves) {
        const Matrix4 moved = Matrix4::Translate(move);
        const Matrix4 made = Matrix4::TRS(move, {}, Vector3::One());
        // Compared as memory, since == holds 0 and -0 equal and a NaN unequal to itself.
        EXPECT_EQ(std::memcmp(&moved, &made, sizeof(Matrix4)), 0) << move.x << " " << move.y << " " << move.z;
        // The same must hold after multiplying by a parent that is turned, unevenly scaled and
        // mirrored in y.
        const Matrix4 under = Matrix4::TRS({4, -5, 6}, Quaternion::Euler(10, 20, 30), {2, -1, 0.5f});
        const Matrix4 product = under * moved;
        const Matrix4 madeProduct = under * made;
        EXPECT_EQ(std::memcmp(&product, &madeProduct, sizeof(Matrix4)), 0);
    }
}

// The box is given by its center and full size, so it runs from z 4 to 6 and the first ray meets
// it after 4. A ray that starts inside meets it at 0. One that starts at x 2 passes beside the
// box, whose side is at 1.
TEST(MathTest, RaysMeetBoundsAndPlanesOnlyAhead) {
    const Bounds bounds({0, 0, 5}, {2, 2, 2});
    EXPECT_EQ(bounds.Raycast({{}, Vector3::Forward()}), 4);
    EXPECT_EQ(bounds.Raycast({{0, 0, 5}, Vector3::Up()}), 0);
    EXPECT_FALSE(bounds.Raycast({{}, Vector3::Back()}));
    EXPECT_FALSE(bounds.Raycast({{2, 0, 0}, Vector3::Forward()}));
    EXPECT_EQ(Plane(Vector3::Up(), {0, 1, 0}).Raycast({{0, 4, 0}, Vector3::Down()}), 3);
    EXPECT_FALSE(Plane(Vector3::Up(), {0, 1, 0}).Raycast({{0, 4, 0}, Vector3::Up()}));
}

TEST(MathTest, CurvesFollowTheirTangentsAndAreLevelOutside) {
    EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 4, 8).Evaluate(1), 2);
    // The keys are given out of order and must be sorted. An infinite tangent leaving the key at 2
    // holds its value of 4 until the key at 3. At 0.5, a quarter of the way from 0 to 2 with level
    // tangents, the curve gives (3/16 - 2/64) * 4 = 0.625.
    const AnimationCurve curve({{3, 9}, {0, 0}, {2, 4, 0, Math::kInfinity}});
    for (auto [time, value] : {std::pair{-1.0f, 0.0f}, {0.5f, 0.625f}, {2.9f, 4}, {3, 9}, {8, 9}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
}

// A draw of 1 is the largest there is. Whole ranges leave out the second number whichever way they
// run: 2 to 5 gives 4, and 5 to 2 gives 3. Float ranges reach it. The full int range must not
// overflow while its width is taken, and INT_MAX as a float is rounded to 2 to the power 31.
TEST(RandomTest, OnlyFloatRangesIncludeTheirMaximum) {
    struct Case {
        float draw;
        int min, max, whole;
        float real;
    };
    for (auto [draw, min, max, whole, real] : {Case{0, 2, 5, 2, 2}, Case{1, 2, 5, 4, 5}, Case{1, 5, 2, 3, 2},
                                               Case{1, 7, 7, 7, 7}, Case{1, INT_MIN, INT_MAX, INT_MAX - 1, 0x1p31f}}) {
        Random::InjectAlways(draw);
        EXPECT_EQ(Random::Range(min, max), whole);
        EXPECT_EQ(Random::Range(static_cast<float>(min), static_cast<float>(max)), real);
    }
    // Seeding ends the decided draws, which would otherwise go on into later tests of the same
    // process.
    Random::Seed(0);
}

TEST(RandomTest, TheStreamIsThatOfTheStandard64BitMersenneTwister) {
    // Over several refills of the generator's state, from seeds of every width.
    for (std::uint64_t seed : {std::uint64_t{0}, std::uint64_t{11}, ~std::uint64_t{0}}) {
        std::mt19937_64 standard(seed);
        Random::Seed(seed);
        // The top 53 bits of a word, divided by the largest such number, so that both 0 and 1 can
        // come out. Each call takes one word from the standard generator, so the calls must follow
        // the order of the draws that they are compared with.
        auto fraction = [&] { return static_cast<double>(standard() >> 11) / (0x1p53 - 1); };
        for (int draw = 0; draw < 1000; ++draw) {
            ASSERT_EQ(Random::Value(), static_cast<float>(fraction())) << "seed " << seed << ", draw " << draw;
            // Thirty-two bits of the next draw.
            const std::int64_t choices = (std::int64_t{1} << 32) - 1;
            // The width of the full int range does not fit an int, so the step is worked out in 64
            // bits. A fraction of exactly 1 would give the excluded maximum, which the min brings
            // back by one.
            const auto step =
                std::min(static_cast<std::int64_t>(fraction() * static_cast<double>(choices)), choices - 1);
            ASSERT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
                      static_cast<int>(std::numeric_limits<int>::min() + step))
                << "seed " << seed << ", draw " << draw;
            // And a number between two floats, scaled in double precision.
            ASSERT_EQ(Random::Range(-3.5f, 10.25f), static_cast<float>(-3.5 + (10.25 - -3.5) * fraction()))
                << "seed " << seed << ", draw " << draw;
        }
    }
    Random::Seed(0);
}

// Every kind of draw, from ranges of every width and direction to directions in space, with decided draws falling
// on and around the refills of the generator's state: the digest of their bits and the count of draws are those that
// this stream has always given, which a save made of its draws relies on.
TEST(RandomTest, ALongRunOfMixedDrawsGivesTheNumbersItAlwaysGave) {
    struct Run {
        std::uint64_t seed;
        std::uint64_t digest;
        int draws;
    };
    const std::pair<int, int> wholeRanges[] = {{0, 100},
                                               {100, 0},
                                               {-7, 7},
                                               {5, 5},
                                               {0, 1},
                                               {1, 0},
                                               {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}};
    const std::pair<float, float> realRanges[] = {{0.0f, 1.0f}, {1.0f, 0.0f},   {-3.5f, 10.25f},
                                                  {2.0f, 2.0f}, {0.0f, 100.0f}, {-1e30f, 1e30f}};
    for (auto [seed, digest, draws] : {Run{0, 6113600172356653718u, 29800}, Run{12345, 10403646790056694679u, 29800}}) {
        Random::Seed(seed);
        std::uint64_t sum = 14695981039346656037u;
        // Starts from zeroed bits so that a four-byte value leaves the other bytes defined. The
        // sum is multiplied after each value, so the digest depends on the order of the draws as
        // well as on their values.
        auto add = [&](auto value) {
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof value);
            sum = (sum ^ bits) * 1099511628211u;
        };
        // Adds a vector field by field in the order named, so the digest does not depend on how
        // the vector is laid out.
        auto addFloats = [&](auto vector, auto... fields) { (add(vector.*fields), ...); };
        for (int round = 0; round < 3000; ++round) {
            if (round % 97 == 0) {
                Random::Inject({0.0f, 1.0f, 0.5f});
            }
            // Rounds 1500 to 1509 run on one decided value. The new seed in round 1510 ends that
            // and sets the draw count back to 0, while the digest runs on across it.
            if (round == 1500) {
                Random::InjectAlways(0.75f);
            } else if (round == 1510) {
                Random::Seed(seed + 1);
            }
            for (auto [min, max] : wholeRanges) {
                add(Random::Range(min, max));
            }
            for (auto [min, max] : realRanges) {
                add(Random::Range(min, max));
            }
            add(Random::Value());
            addFloats(Random::InsideUnitCircle(), &Vector2::x, &Vector2::y);
            addFloats(Random::InsideUnitSphere(), &Vector3::x, &Vector3::y, &Vector3::z);
            addFloats(Random::OnUnitSphere(), &Vector3::x, &Vector3::y, &Vector3::z);
        }
        EXPECT_EQ(sum, digest) << "seed " << seed;
        // Only the rounds from 1510 on are counted, 1490 of them at 20 draws each: 6 from the
        // whole ranges and 5 from the real ones, whose ranges of one number draw nothing, one from
        // Value and 8 from the three directions. 1490 * 20 = 29800.
        EXPECT_EQ(Random::DrawCount(), draws) << "seed " << seed;
    }
    Random::Seed(0);
}

// Each kind of draw counts once, whether it is the generator's next word, needs a refill first or was decided; a range
// of one number draws nothing, and a seed starts the count again.
/// A kept stream given back draws again what it drew since, across a refill and with decided draws waiting.
TEST(RandomTest, AKeptStreamGivenBackDrawsAgainWhatItDrewSince) {
    // The generator refills its state every 312 words, so these counts keep the stream at its
    // start, within a state, on both sides of the first refill and beyond the second.
    for (const int before : {0, 5, 311, 312, 700}) {
        SCOPED_TRACE(before);
        Random::Seed(3);
        for (int i = 0; i < before; ++i) {
            Random::Value();
        }
        // Waits undrawn when the stream is kept, so Kept has to hold the decided draws as well as
        // the generator's state.
        Random::Inject({0.25f});
        const Random::Kept kept;
        std::vector<float> first;
        for (int i = 0; i < 400; ++i) {
            first.push_back(Random::Value());
        }
        EXPECT_EQ(first[0], 0.25f);
        kept.GiveBack();
        // Giving back restores the count too: the 400 draws made since are no longer in it.
        EXPECT_EQ(Random::DrawCount(), before);
        std::vector<float> again;
        for (int i = 0; i < 400; ++i) {
            again.push_back(Random::Value());
        }
        EXPECT_EQ(again, first);
    }
    Random::Seed(0);
}

TEST(RandomTest, EveryDrawCountsOnceAcrossRefillsAndDecidedDraws) {
    Random::Seed(3);
    EXPECT_EQ(Random::DrawCount(), 0);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::DrawCount(), 0);
    int expected = 0;
    for (int draw = 0; draw < 1000; ++draw) {
        // Decided draws around the first refills, and a stretch of them all alike.
        if (draw == 310 || draw == 623 || draw == 936) {
            // Two draws from here take no word from the generator but still count, so count and
            // words run apart by two from then on.
            Random::Inject({0.5f, 0.25f});
        }
        if (draw == 700) {
            Random::InjectAlways(0.5f);
        }
        switch (draw % 3) {
            case 0:
                Random::Value();
                break;
            case 1:
                Random::Range(0, 10);
                break;
            default:
                Random::Range(-1.0f, 1.0f);
                break;
        }
        // The expected count rises inside the assertion, which evaluates its arguments once.
        ASSERT_EQ(Random::DrawCount(), ++expected) << "draw " << draw;
        if (draw == 740) {
            Random::Seed(3);
            expected = 0;
        }
    }
    Random::Seed(0);
}

// The decided draw comes first and uses up nothing: the draw after it is the first of the stream
// and not the second.
TEST(RandomTest, ASeedRepeatsItsStreamAndInjectedDrawsLeaveItAlone) {
    Random::Seed(7);
    const float first = Random::Value();
    EXPECT_NE(Random::Value(), first);
    Random::Seed(7);
    Random::Inject({0.25f});
    EXPECT_EQ(Random::Value(), 0.25f);
    EXPECT_EQ(Random::Value(), first);
}

TEST(MathTest, AFailingTestShowsEachValueByItsNumbers) {
    Matrix4 matrix = Matrix4::Translate({1, 2, 3});
    // The arguments are row and column, so the value is printed first in the last row.
    matrix(3, 0) = 0.1f;
    const std::pair<std::string, std::string> cases[] = {
        {testing::PrintToString(Vector2(0.5f, -2)), "(0.5, -2)"},
        {testing::PrintToString(Vector3(9, 1e-7f, -0.1f)), "(9, 1e-07, -0.1)"},
        {testing::PrintToString(Quaternion()), "(0, 0, 0, 1)"},
        {testing::PrintToString(Color(1, 0.25f, 0, 0.5f)), "RGBA(1, 0.25, 0, 0.5)"},
        {testing::PrintToString(matrix), "[(1, 0, 0, 1) (0, 1, 0, 2) (0, 0, 1, 3) (0.1, 0, 0, 1)]"},
        // As the value stands in a failure's message.
        {testing::PrintToString(List<Vector3>({Vector3(1, 2, 3)})), "{ (1, 2, 3) }"},
    };
    for (const auto& [printed, expected] : cases) {
        EXPECT_EQ(printed, expected);
    }
}

}  // namespace
}  // namespace Engine
