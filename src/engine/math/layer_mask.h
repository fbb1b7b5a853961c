#pragma once

namespace Engine {

/// A set of the layers 0 to 31, stored as the bits of an int.
struct LayerMask {
    /// Casts pass through objects on this layer unless their mask names it.
    static constexpr int kIgnoreCastsLayer = 2;

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int bits) : value(bits) {}

    static constexpr LayerMask All() { return -1; }
    static constexpr LayerMask Of(int layer) { return layer >= 0 && layer < 32 ? 1 << layer : 0; }
    static constexpr LayerMask DefaultCasts() { return ~Of(kIgnoreCastsLayer).value; }

    constexpr bool Contains(int layer) const { return (value & Of(layer).value) != 0; }

    bool operator==(const LayerMask&) const = default;
};

}  // namespace Engine
