#pragma once

namespace Engine {

/// What places a surface in the drawing order, compared as a tuple: whether it is blended, its sorting order, and its
/// distance along the view, negated for a blended surface, which is drawn from far to near.
using DrawingKey = std::tuple<bool, int, float>;

/// The places of `keys` in ascending order, ties in the order that they come.
std::vector<int> DrawingOrder(std::span<const DrawingKey> keys);

}  // namespace Engine
