/*
 * Does the untyped work behind counted references: queuing an object when its last reference goes,
 * throwing on unusable access, creating defaults through the class registry, and casting through a
 * cache. Class handles and casts both keep lookup results for later calls.
 */
#include "foundation/ref.h"

#include <cstring>

namespace Foundation {

void RefBase::QueueOwner() noexcept {
    Heap::Queue(*owner_);
}

void RefBase::ThrowUnusable(const std::type_info& pointerType) const {
    throw Error(owner_ ? "Used a " + TypeName(pointerType) + " whose construction failed"
                       : "Followed an empty reference to " + TypeName(pointerType));
}

void Detail::RefuseManagedNotFirst(const std::type_info& pointerType) {
    throw Error(TypeName(pointerType) + " must name its Managed base first");
}

const ClassInfo* ClassHandle::Resolve() {
    // A failed lookup leaves null, so the next call asks the registry again.
    if (!resolved) {
        resolved = ClassRegistry::Find(*pointerType);
    }
    return resolved;
}

RefBase ClassHandle::CreateDefault() {
    if (const ClassInfo* info = Resolve(); info && info->CanCreate()) {
        return info->Create();
    }
    if (!std::exchange(missed, true)) {
        LogWarning("No default object can be made of " + TypeName(*pointerType));
    }
    return {};
}

void* Detail::CachedCast(Managed* object, CastFunction cast) {
    struct Entry {
        std::uintptr_t layout;
        CastFunction cast;
        std::ptrdiff_t offset;
    };
    // Zero is a real offset, for a target at the object's own address, so a failed cast needs a
    // marker of its own.
    constexpr std::ptrdiff_t kUnrelated = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr int kIndexBits = 12;
    static std::array<Entry, 1 << kIndexBits> cache;

    if (!object) {
        return nullptr;
    }
    // The table pointer, unlike `typeid`, also tells apart the layouts that an object has during construction.
    std::uintptr_t layout = 0;
    std::memcpy(&layout, static_cast<const void*>(object), sizeof layout);
    const std::uint64_t key = layout * 31 + reinterpret_cast<std::uintptr_t>(cast);
    // The shift keeps the top 12 bits, an index from 0 to 4095. Colliding pairs overwrite each
    // other, so a hit must match both layout and cast.
    Entry& entry = cache[key * 0x9E3779B97F4A7C15 >> (64 - kIndexBits)];
    auto* bytes = reinterpret_cast<std::byte*>(object);
    if (entry.layout != layout || entry.cast != cast) {
        auto* result = static_cast<std::byte*>(cast(object));
        entry = {layout, cast, result ? result - bytes : kUnrelated};
    }
    return entry.offset == kUnrelated ? nullptr : bytes + entry.offset;
}

}  // namespace Foundation
