#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// How long to wait for an animation; 0 when there is no such clip.
class AnimationHelper {
public:
    static float GetLength(Ref<ClipPlayer> player, const std::string& clipName);
    /// The length times the animator's speed, not divided by it: projects have tuned their waits to that.
    static float GetClipLength(Ref<Animator> animator, const std::string& clipName);
};

}  // namespace QarnFramework
