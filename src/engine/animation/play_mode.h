#pragma once

namespace Engine {

/// Which other clips end when a clip starts.
enum class ClipPlayMode : int { StopSameLayer, StopAll };

/// When a queued clip starts.
enum class ClipQueueMode : int { CompleteOthers, PlayNow };

/// What follows the end of a clip. `Once` stops and rewinds, leaving the last pose; `Hold` goes on playing that pose.
enum class ClipWrap : int { Once, Loop, PingPong, Hold };

}  // namespace Engine
