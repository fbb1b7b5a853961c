#pragma once

#include "engine/animation/animator.h"
#include "framework/core/fwd.h"
#include "framework/core/play_trace.h"

namespace QarnFramework {

/// How long to wait for an animation; 0 when there is no such clip.
class AnimationHelper {
public:
    static float GetLength(Ref<ClipPlayer> player, const std::string& clipName);
    /// The length times the animator's speed, not divided by it: projects have tuned their waits to that.
    static float GetClipLength(Ref<Animator> animator, const std::string& clipName);
    /// With the trace of events on, tells that setting the parameter does nothing when the animator's graph has no
    /// parameter of that name: once for each animator and name, until its graph is replaced.
    static void TraceSetParameter(const Ref<Animator>& animator, const std::string& name) {
        if (PlayTrace::Events()) {
            TellOfMissingParameter(animator, name, name);
        }
    }
    /// The same, for a parameter set by the hash of its name.
    static void TraceSetParameter(const Ref<Animator>& animator, const Engine::ParameterKey& key,
                                  const std::string& name) {
        if (PlayTrace::Events()) {
            TellOfMissingParameter(animator, key, name);
        }
    }

    /// With the trace of events on, tells that playing the state does nothing when the animator's graph has no state
    /// of that name (on that layer): once for each animator, state and layer, until its graph is replaced.
    static void TracePlayState(const Ref<Animator>& animator, const std::string& stateName, int layer) {
        if (PlayTrace::Events()) {
            TellOfMissingState(animator, stateName, layer);
        }
    }

private:
    static void TellOfMissingState(const Ref<Animator>& animator, const std::string& stateName, int layer);
    static void TellOfMissingParameter(const Ref<Animator>& animator, const Engine::ParameterKey& key,
                                       const std::string& name);
};

}  // namespace QarnFramework
