#pragma once

namespace QarnFramework {

/// Which sides of an icon have a fixed size.
enum class IconSizeType : int { OriginalSize, WidthScale, HeightScale, WidthAndHeight };

}  // namespace QarnFramework
