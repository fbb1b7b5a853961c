#include "engine/physics/bounds_tree.h"

#include <random>

namespace Engine {
namespace {

std::vector<int> Overlapping(BoundsTree& tree, const Bounds& query) {
    return tree.Find([&](const Bounds& node) { return node.Intersects(query); });
}

// Boxes that all lie on one another, in a row, or on a floor keep the tree as shallow as a balanced one: placing walks
// from the root to a leaf, so a deep tree costs as the square of the count.
TEST(BoundsTreeTest, StaysShallowHoweverTheBoxesLie) {
    struct Case {
        const char* layout;
        std::function<Vector3(int)> center;
    };
    for (const auto& [layout, center] : {
             Case{"one spot", [](int) { return Vector3(); }},
             Case{"a row", [](int i) { return Vector3(3.0f * i, 0, 0); }},
             Case{"a floor", [](int i) { return Vector3(i % 100, 0, i / 100); }},
         }) {
        SCOPED_TRACE(layout);
        BoundsTree tree;
        constexpr int kCount = 20000;
        const int balanced = static_cast<int>(std::ceil(1.45 * std::log2(kCount)));
        for (int i = 0; i < kCount; ++i) {
            tree.Place(i, Bounds(center(i), Vector3::One()));
        }
        EXPECT_LE(tree.Height(), balanced);
        // Moving every box far off hangs most of them anew.
        for (int i = 0; i < kCount; ++i) {
            tree.Place(i, Bounds(center(i) + Vector3(0, 50, 0), Vector3::One()));
        }
        EXPECT_LE(tree.Height(), balanced);
        for (int i = 0; i < kCount; i += 2) {
            tree.Remove(i);
        }
        EXPECT_LE(tree.Height(), balanced);
        EXPECT_TRUE(std::ranges::binary_search(
            Overlapping(tree, Bounds(center(1) + Vector3(0, 50, 0), Vector3::One() * 0.1f)), 1));
    }
}

// Whatever is placed, moved and removed, a search finds every box that it meets, and none that is farther from it than
// the room left around a box.
TEST(BoundsTreeTest, FindsWhatMeetsTheSearchAfterMovesAndRemovals) {
    std::mt19937 draws(7);
    auto spot = [&] { return std::uniform_real_distribution<float>(-20, 20)(draws); };
    auto size = [&] { return std::uniform_real_distribution<float>(0.1f, 4)(draws); };
    std::map<int, Bounds> placed;
    BoundsTree tree;
    for (int round = 0; round < 3000; ++round) {
        const int id = static_cast<int>(draws() % 400);
        if (draws() % 4 == 0) {
            tree.Remove(id);
            placed.erase(id);
        } else {
            // A small nudge mostly, which the room around the box absorbs, and now and then a jump.
            const bool nudge = placed.contains(id) && draws() % 2 == 0;
            const Bounds bounds = nudge ? Bounds(placed[id].center + Vector3(0.1f, 0, -0.1f), placed[id].Size())
                                        : Bounds({spot(), spot(), spot()}, {size(), size(), size()});
            tree.Place(id, bounds);
            placed[id] = bounds;
        }
        if (round % 50 != 0) {
            continue;
        }
        const Bounds query({spot(), spot(), spot()}, {6, 6, 6});
        Bounds near = query;
        near.extents += Vector3::One() * 0.6f;
        std::vector<int> meeting;
        std::vector<int> close;
        for (const auto& [each, bounds] : placed) {
            if (bounds.Intersects(query)) {
                meeting.push_back(each);
            }
            if (bounds.Intersects(near)) {
                close.push_back(each);
            }
        }
        const std::vector<int> found = Overlapping(tree, query);
        EXPECT_TRUE(std::ranges::is_sorted(found));
        EXPECT_TRUE(std::ranges::includes(found, meeting)) << "round " << round;
        EXPECT_TRUE(std::ranges::includes(close, found)) << "round " << round;
    }
    EXPECT_EQ(Overlapping(tree, Bounds({0, 0, 0}, {100, 100, 100})).size(), placed.size());
}

// A box that walks among others in steps longer than the room around it stays where it hangs while it can, and the
// boxes above it must then grow with it.
TEST(BoundsTreeTest, FindsABoxThatWalksAmongOthers) {
    BoundsTree tree;
    constexpr int kWalker = 1600;
    for (int i = 0; i < kWalker; ++i) {
        tree.Place(i, Bounds(Vector3(i % 40 * 2.0f, 0, i / 40 * 2.0f), Vector3::One()));
    }
    for (int step = 0; step < 400; ++step) {
        const Bounds walker(Vector3(step * 0.3f, 0.5f, 20 + std::sin(step * 0.1f) * 10), Vector3::One());
        tree.Place(kWalker, walker);
        ASSERT_TRUE(
            std::ranges::binary_search(Overlapping(tree, Bounds(walker.center, Vector3::One() * 0.1f)), kWalker))
            << "step " << step;
    }
    EXPECT_LE(tree.Height(), static_cast<int>(std::ceil(1.45 * std::log2(kWalker + 1))));
}

}  // namespace
}  // namespace Engine
