#include <random>

#include "support/growth.h"

namespace Engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

/// Times drawn from a few values, so that keys share times and a curve is evaluated at its keys, between and outside
/// them, at both zeros and at the infinities.
class Times {
public:
    explicit Times(unsigned seed) : draws(seed) {}

    float Next() {
        static constexpr float kSpecial[] = {0.0f, -0.0f, Math::kInfinity, -Math::kInfinity};
        const int pick = static_cast<int>(draws() % 24);
        return pick < 4 ? kSpecial[pick] : static_cast<float>(pick - 12) * 0.5f;
    }
    CurveKey Key() {
        const float tangent = draws() % 5 == 0 ? Math::kInfinity : static_cast<float>(draws() % 7) - 3;
        return {Next(), static_cast<float>(draws() % 100), tangent, static_cast<float>(draws() % 3)};
    }

private:
    std::mt19937 draws;
};

/// What a curve gives at `time` when the keys that stand about it are found by looking through them all.
float ByScan(const AnimationCurve& curve, float time) {
    const List<CurveKey>& keys = curve.Keys();
    const int next = keys.FindIndex([&](const CurveKey& key) { return key.time > time; });
    if (keys.IsEmpty() || next <= 0) {
        return keys.IsEmpty() ? 0 : next == 0 ? keys.First().value : keys.Last().value;
    }
    // A curve of two keys is evaluated between them.
    return AnimationCurve(List<CurveKey>{keys[next - 1], keys[next]}).Evaluate(time);
}

/// The keys that adding each in turn leaves, as looked for through them all.
List<CurveKey> AddedByScan(const List<CurveKey>& added) {
    List<CurveKey> keys;
    for (const CurveKey& key : added) {
        keys.RemoveIf([&](const CurveKey& other) { return other.time == key.time; });
        keys.Insert(keys.CountIf([&](const CurveKey& other) { return other.time < key.time; }), key);
    }
    return keys;
}

/// The keys compared bit for bit, so that both zeros and times that are not numbers are told apart.
std::vector<std::array<std::uint32_t, 4>> Bits(const List<CurveKey>& keys) {
    std::vector<std::array<std::uint32_t, 4>> bits;
    for (const CurveKey& key : keys) {
        bits.push_back({std::bit_cast<std::uint32_t>(key.time), std::bit_cast<std::uint32_t>(key.value),
                        std::bit_cast<std::uint32_t>(key.inTangent), std::bit_cast<std::uint32_t>(key.outTangent)});
    }
    return bits;
}

TEST(AnimationCurveTest, GivesWhatALookThroughAllItsKeysGives) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        Times times(seed);
        List<CurveKey> keys;
        for (int i = 0, count = static_cast<int>(seed % 9); i < count; ++i) {
            keys.Add(times.Key());
        }
        // Some curves hold a key whose time is not a number.
        if (seed % 5 == 4) {
            keys.Insert(static_cast<int>(seed % 3) % (keys.Count() + 1), {kNaN, 50, 0, 0});
        }
        const AnimationCurve curve(keys);
        for (int i = 0; i < 60; ++i) {
            const float time = i == 0 ? kNaN : times.Next() + (i % 3 == 0 ? 0.25f : 0.0f);
            EXPECT_EQ(std::bit_cast<std::uint32_t>(curve.Evaluate(time)),
                      std::bit_cast<std::uint32_t>(ByScan(curve, time)))
                << "seed " << seed << ", time " << time;
        }
    }
}

TEST(AnimationCurveTest, KeysAddedOneByOneOrTogetherReplaceThoseAtTheirTime) {
    for (unsigned seed = 0; seed < 40; ++seed) {
        Times times(seed);
        List<CurveKey> added;
        for (int i = 0, count = static_cast<int>(seed % 13); i < count; ++i) {
            added.Add(times.Key());
        }
        if (seed % 4 == 3) {
            added.Insert(static_cast<int>(seed % 5) % (added.Count() + 1), {kNaN, 1, 0, 0});
            added.Add(times.Key());
            added.Add({kNaN, 2, 0, 0});
        }
        AnimationCurve oneByOne;
        for (const CurveKey& key : added) {
            oneByOne.AddKey(key);
        }
        const auto expected = Bits(AddedByScan(added));
        EXPECT_EQ(Bits(oneByOne.Keys()), expected) << "seed " << seed;
        EXPECT_EQ(Bits(AnimationCurve::Added(added).Keys()), expected) << "seed " << seed;
        for (int i = 0; i < 20; ++i) {
            const float time = times.Next() + 0.25f;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(oneByOne.Evaluate(time)),
                      std::bit_cast<std::uint32_t>(ByScan(oneByOne, time)))
                << "seed " << seed << ", time " << time;
        }
    }
}

TEST(AnimationCurveTest, ReadingAndPlayingALongCurveCostsInProportionToItsKeys) {
    List<CurveKey> keys;
    AnimationCurve curve;
    float sum = 0;
    // Evaluated once a frame from start to end, at as many frames as it has keys.
    const double playing = Growth(
        2000, 8,
        [&](int size) {
            keys.Clear();
            for (int i = 0; i < size; ++i) {
                keys.Add({static_cast<float>(i), static_cast<float>(i % 7)});
            }
            curve = AnimationCurve::Added(keys);
        },
        [&] {
            for (int frame = 0; frame < keys.Count(); ++frame) {
                sum += curve.Evaluate(static_cast<float>(frame) + 0.5f);
            }
        });
    EXPECT_LT(playing, 24) << "8 times the keys and the frames";
    const double reading = Growth(
        2000, 8,
        [&](int size) {
            keys.Clear();
            for (int i = 0; i < size; ++i) {
                keys.Add({static_cast<float>(size - i / 2), 1});
            }
        },
        [&] { curve = AnimationCurve::Added(keys); });
    EXPECT_LT(reading, 24) << "8 times the keys, added from the last";
    EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace Engine
