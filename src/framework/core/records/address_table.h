#pragma once

#include <bit>

namespace QarnFramework {

/// What was worked out once for each of a few hundred objects that last as long as the program, such as classes, found
/// by the object's address. It forgets nothing: in a table of recent look-ups, two classes that a project reads in
/// turn can share a slot and push each other out on every record, and which ones do depends on where the linker put
/// them. A look-up finds its entry at the first place it looks unless a neighbour took it first, which the table keeps
/// rare by filling at most half of its places; what comes after that is kept apart.
///
/// Its places stand in the table itself, so that a table at namespace scope is ready before any code runs and a
/// look-up reads no more than its place.
template <class Value, std::size_t N = 4096>
class AddressTable {
    static_assert(std::has_single_bit(N) && N > 1);

public:
    constexpr AddressTable() = default;

    /// The value for `key`, which is never null, as `make()` gave it the first time it was asked for. `make` may look
    /// up other keys. The value stays where it is for the life of the table. In line: see record_codec.cpp.
    template <class Make>
    [[gnu::always_inline]] Value& Get(const void* key, Make&& make) {
        Slot& home = slots[Home(key)];
        if (home.key == key) [[likely]] {
            return home.value;
        }
        return Elsewhere(key, make);
    }

private:
    static constexpr int kShift = 64 - std::countr_zero(N);

    struct Slot {
        const void* key = nullptr;
        Value value{};
    };

    static std::size_t Home(const void* key) {
        return static_cast<std::size_t>(
            (static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key)) * 0x9E3779B97F4A7C15ULL) >> kShift);
    }

    /// The place that holds `key`, or the free place where it would go.
    Slot& PlaceOf(const void* key) {
        std::size_t at = Home(key);
        while (slots[at].key && slots[at].key != key) {
            at = (at + 1) & (N - 1);
        }
        return slots[at];
    }

    template <class Make>
    [[gnu::noinline]] Value& Elsewhere(const void* key, Make& make) {
        if (Slot& place = PlaceOf(key); place.key) {
            return place.value;
        }
        if (later) {
            if (auto found = later->find(key); found != later->end()) {
                return found->second;
            }
        }
        // Made before it is placed: making it may add other keys.
        Value made = make();
        if (count < N / 2) {
            Slot& place = PlaceOf(key);
            if (!place.key) {
                ++count;
                place = {key, std::move(made)};
            }
            return place.value;
        }
        if (!later) {
            later = std::make_unique<std::unordered_map<const void*, Value>>();
        }
        return later->try_emplace(key, std::move(made)).first->second;
    }

    std::array<Slot, N> slots{};
    std::size_t count = 0;
    std::unique_ptr<std::unordered_map<const void*, Value>> later;
};

}  // namespace QarnFramework
