#pragma once

namespace Engine {

/// How a sound fades between its source's minimum and maximum distance.
enum class AudioRolloff : int { Logarithmic, Linear };

}  // namespace Engine
