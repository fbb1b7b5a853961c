/*
 * Compares the optimised drawing order with a plain stable sort of the same keys, over generated
 * lists that mix solid and blended surfaces. Both return positions in the given list, not keys, so
 * a tie resolved differently shows up as a mismatch.
 */
#include "engine/render/drawing_order.h"

#include <random>

namespace Engine {
namespace {

/// The order that a stable merge sort of the keys as tuples gives.
std::vector<int> MergedOrder(std::span<const DrawingKey> keys) {
    // A NaN is neither less nor greater than a number, so keys that hold one have no consistent
    // order, and the expected result is whatever this very sort makes of them. std::stable_sort
    // could not stand in for it, as it requires a consistent comparison.
    const List<int> order = SortedOrder(static_cast<int>(keys.size()), [&](int a, int b) { return keys[a] < keys[b]; });
    return {order.Span().begin(), order.Span().end()};
}

TEST(DrawingOrderTest, IsTheOrderOfAStableSortOfTheKeysTiesAndDistancesThatAreNoNumbersIncluded) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    constexpr float kLargest = std::numeric_limits<float>::max();
    constexpr float kSmallest = std::numeric_limits<float>::denorm_min();
    // Few distances, so that keys tie often: both zeros, which tie too, the smallest and largest floats and infinities.
    const std::vector<float> fewDistances = {0.0f,       -0.0f,    kSmallest, -kSmallest, 1.5f,
                                             -1.5f,      2,        3.25e7f,   -3.25e7f,   kInfinity,
                                             -kInfinity, kLargest, -kLargest, 0.1f,       -0.1f};
    const std::vector<int> sortingOrders = {
        0, 1, -1, 7, 256, -256, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    struct Case {
        std::string what;
        int count;
        bool spread;
        /// One key in this many has a distance that is not a number; none at 0.
        int notANumberEvery;
        bool blended;
    };
    for (const auto& [what, count, spread, notANumberEvery, blended] :
         {Case{"none", 0, false, 0, true}, Case{"one", 1, false, 0, true}, Case{"a few", 5, false, 0, true},
          Case{"many ties", 3000, false, 0, true}, Case{"spread", 3000, true, 0, true},
          Case{"solid and spread", 3000, true, 0, false}, Case{"with a NaN", 3000, false, 40, true},
          Case{"spread with a NaN", 3000, true, 500, true}}) {
        // The fixed seed gives a case the same keys on each run.
        std::mt19937 draws(count + static_cast<int>(spread));
        std::uniform_real_distribution<float> spreadDistance(-1000, 1000);
        std::vector<DrawingKey> keys;
        for (int i = 0; i < count; ++i) {
            // At most every other key is blended; the solid ones keep a sorting order of 0.
            const bool isBlended = blended && draws() % 2 == 0;
            const int sortingOrder = isBlended ? sortingOrders[draws() % sortingOrders.size()] : 0;
            float distance = spread ? spreadDistance(draws) : fewDistances[draws() % fewDistances.size()];
            if (notANumberEvery > 0 && draws() % notANumberEvery == 0) {
                distance = std::numeric_limits<float>::quiet_NaN();
            }
            // Negated, so that one ascending sort puts blended surfaces far to near: distances 2
            // and 8 become -2 and -8, and 8 comes first.
            keys.emplace_back(isBlended, sortingOrder, isBlended ? -distance : distance);
        }
        EXPECT_EQ(DrawingOrder(keys), MergedOrder(keys)) << what;
    }
    // With a hundred equal keys, a stable order is simply 0 to 99.
    const std::vector<DrawingKey> alike(100, DrawingKey(true, 3, -0.0f));
    EXPECT_EQ(DrawingOrder(alike), MergedOrder(alike)) << "all alike";
}

}  // namespace
}  // namespace Engine
