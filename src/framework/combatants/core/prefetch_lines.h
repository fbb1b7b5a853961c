#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// How many bytes from its start a combatant's frame reads of one part.
template <class Part, std::size_t kBytes>
struct TickSize {
    using Of = Part;
    static constexpr std::size_t bytes = kBytes;
};

template <class... Sizes>
struct TickSizes {};

/// The bytes from its start that a combatant's frame reads of the combatant and of each of its parts, which the
/// combatants' handler asks the processor for ahead of the tick. Each class checks its own against its fields where
/// it reads them.
using CombatantTickSizes =
    TickSizes<TickSize<Combatant, 184>, TickSize<CombatantStatus, 40>, TickSize<StatusValue, 96>,
              TickSize<CombatantEffects, 40>, TickSize<StatusEffect, 80>, TickSize<CombatantUI, 96>,
              TickSize<Group, 32>, TickSize<CombatantBattle, 96>, TickSize<CombatantAbilities, 28>,
              TickSize<CombatantEquipment, 17>, TickSize<CombatantAnimations, 64>, TickSize<CombatantActions, 52>>;

/// The bytes of `Part` in the list, or 0 for a part that it does not name.
template <class Part, class... Sizes>
constexpr std::size_t TickBytesOf(TickSizes<Sizes...> /*sizes*/) {
    std::size_t bytes = 0;
    ((bytes = std::is_same_v<Part, typename Sizes::Of> ? Sizes::bytes : bytes), ...);
    return bytes;
}

template <class Part>
inline constexpr std::size_t kTickBytes = TickBytesOf<Part>(CombatantTickSizes{});

inline constexpr std::size_t kCacheLine = 64;

/// Asks the processor for every cache line that the first `kBytes` bytes from `start` touch. An object starts
/// anywhere in a line, so its first fields may lie across two of them, and a tick that reads them waits for both. It
/// changes nothing, and an address that holds nothing (a missing part's) is no fault.
template <std::size_t kBytes>
[[gnu::always_inline]] inline void PrefetchLines(const void* start) {
    static_assert(kBytes > 0, "a part without its bytes");
    const char* bytes = static_cast<const char*>(start);
    // Addresses at most a line apart, from the first byte to the last, meet every line between.
    for (std::size_t offset = 0; offset + 1 < kBytes; offset += kCacheLine) {
        __builtin_prefetch(bytes + offset);
    }
    __builtin_prefetch(bytes + kBytes - 1);
}

/// The same for a length known only when running, such as a list's.
inline void PrefetchLines(const void* start, std::size_t bytes) {
    if (bytes == 0) {
        return;
    }
    const auto first = reinterpret_cast<std::uintptr_t>(start) & ~(kCacheLine - 1);
    const auto last = (reinterpret_cast<std::uintptr_t>(start) + bytes - 1) & ~(kCacheLine - 1);
    for (std::uintptr_t line = first; line <= last; line += kCacheLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(line));
    }
}

}  // namespace QarnFramework
