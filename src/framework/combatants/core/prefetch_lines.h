#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The bytes from its start that a combatant's frame reads of the combatant and of each of its parts, which the
/// combatants' handler asks the processor for ahead of the tick. Each class checks its own against its fields where
/// it reads them.
template <class Part>
inline constexpr std::size_t kTickBytes = 0;
template <>
inline constexpr std::size_t kTickBytes<Combatant> = 248;
template <>
inline constexpr std::size_t kTickBytes<CombatantStatus> = 72;
template <>
inline constexpr std::size_t kTickBytes<StatusValue> = 96;
template <>
inline constexpr std::size_t kTickBytes<CombatantEffects> = 56;
template <>
inline constexpr std::size_t kTickBytes<StatusEffect> = 80;
template <>
inline constexpr std::size_t kTickBytes<CombatantUI> = 112;
template <>
inline constexpr std::size_t kTickBytes<Group> = 32;
template <>
inline constexpr std::size_t kTickBytes<CombatantBattle> = 96;
template <>
inline constexpr std::size_t kTickBytes<CombatantAbilities> = 28;
template <>
inline constexpr std::size_t kTickBytes<CombatantEquipment> = 17;
template <>
inline constexpr std::size_t kTickBytes<CombatantAnimations> = 64;
template <>
inline constexpr std::size_t kTickBytes<CombatantActions> = 52;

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
