#include "engine/render/drawing_order.h"

#include <bit>

namespace Engine {
namespace {

/// A key as an unsigned number of nine bytes, which orders as the key does: the distance in the four lowest, the
/// sorting order above them and whether the surface is blended in the highest.
struct RadixKey {
    static constexpr int kBytes = 9;

    explicit RadixKey(const DrawingKey& key)
        : low(OrderedBits(std::get<2>(key))),
          high(static_cast<std::uint64_t>(std::get<0>(key)) << 32 |
               (static_cast<std::uint32_t>(std::get<1>(key)) ^ 0x80000000u)) {}

    int Byte(int index) const {
        return static_cast<int>((index < 4 ? low >> (8 * index) : high >> (8 * (index - 4))) & 0xff);
    }

    /// A distance's bits turned so that their unsigned order is the distance's, with both zeros alike, since they
    /// compare equal.
    static std::uint32_t OrderedBits(float value) {
        const auto bits = std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value);
        return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
    }

    std::uint32_t low;
    std::uint64_t high;
};

}  // namespace

std::vector<int> DrawingOrder(std::span<const DrawingKey> keys) {
    const int count = static_cast<int>(keys.size());
    if (std::ranges::any_of(keys, [](const DrawingKey& key) { return std::isnan(std::get<2>(key)); })) {
        // A distance that is not a number is neither before nor after any other, so its place is the one that the
        // merge sort's steps give it.
        const List<int> sorted = SortedOrder(count, [&](int a, int b) { return keys[a] < keys[b]; });
        return {sorted.Span().begin(), sorted.Span().end()};
    }
    // A stable sort by one byte at a time from the lowest, in time that grows as the surfaces do.
    std::vector<RadixKey> radix(keys.begin(), keys.end());
    std::array<std::array<int, 256>, RadixKey::kBytes> counts{};
    for (const RadixKey& key : radix) {
        for (int index = 0; index < RadixKey::kBytes; ++index) {
            ++counts[index][key.Byte(index)];
        }
    }
    std::vector<int> order(count);
    for (int place = 0; place < count; ++place) {
        order[place] = place;
    }
    std::vector<int> sorted(count);
    for (int index = 0; index < RadixKey::kBytes; ++index) {
        std::array<int, 256>& starts = counts[index];
        // A byte that all keys share leaves the order as it is.
        if (count == 0 || starts[radix[0].Byte(index)] == count) {
            continue;
        }
        int start = 0;
        for (int& bucket : starts) {
            const int size = bucket;
            bucket = start;
            start += size;
        }
        for (const int place : order) {
            sorted[starts[radix[place].Byte(index)]++] = place;
        }
        std::swap(order, sorted);
    }
    return order;
}

}  // namespace Engine
