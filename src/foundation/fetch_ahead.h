#pragma once

#include <cstddef>

namespace Foundation {

inline constexpr std::size_t kCacheLineBytes = 64;

/// Asks the memory for the first `lines` cache lines of an object that a walk will reach a few places later, so that
/// a walk over more objects than the cache holds has many reads under way rather than one object's at a time. It is
/// only a hint: it cannot fault, for no object or past an object's end, and it changes nothing that the walk finds.
inline void FetchAhead(const void* object, std::size_t lines) {
    const auto* start = static_cast<const char*>(object);
    for (std::size_t line = 0; line < lines; ++line) {
        __builtin_prefetch(start + line * kCacheLineBytes);
    }
}

}  // namespace Foundation
