#pragma once

#include <bit>

namespace QarnFramework {

/// The slot for `key` in a small table of what was looked up last, for look-ups that a project repeats a great many
/// times. Table sizes are powers of two; the address is mixed so that neighbouring objects land apart.
template <class Entry, std::size_t N>
Entry& RecentSlot(std::array<Entry, N>& table, const void* key) {
    static_assert(std::has_single_bit(N) && N > 1 && N <= 65536);
    constexpr int kShift = 64 - std::countr_zero(N);
    return table[(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ULL) >> kShift];
}

}  // namespace QarnFramework
