#pragma once

namespace QarnFramework {

/// Where a portrait is drawn relative to its box.
enum class PortraitBoxPosition : int { Behind, Within, InFront };

/// Which side of a portrait is corrected when the interface is stretched.
enum class PortraitScaleType : int { None, Horizontal, Vertical };

enum class MarkNewContentType : int { None, FirstAdd, EachAdd, EachChange };

enum class UnmarkNewContentType : int { None, View, Selection };

}  // namespace QarnFramework
