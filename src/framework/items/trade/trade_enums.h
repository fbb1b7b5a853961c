#pragma once

namespace QarnFramework {

/// Whether a collector gives its first entry, a random one, or is a box.
enum class CollectionType : int { Single, Random, Box };

enum class ShopMode : int { Buy, Sell, Exit };

}  // namespace QarnFramework
