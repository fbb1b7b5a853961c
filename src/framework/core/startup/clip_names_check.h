#pragma once

#include "engine/animation/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The states of animators that play a clip of their object's model file by a name that the file does not have, so
/// that they pose nothing. Each finding names the animator's file, the line of the state, the model files that lack
/// the clip and the names it may have been meant to be.
class ClipNamesCheck {
public:
    /// Notes what the animator's states name, when its object places a whole model file; `file` is the scene or model
    /// file that holds the animator.
    void Gather(const Ref<Engine::Animator>& animator, const std::string& file);
    /// Once every animator has been gathered; a state that several models lack is told once.
    List<std::string> Findings() const;

private:
    struct Missing {
        Ref<Engine::AnimatorGraph> graph;
        /// Empty for a graph written inside a scene or model file; then `owner` says whose it is.
        std::string graphPath;
        std::string owner;
        int layer = 0;
        int state = 0;
        std::string clipName;
        List<std::string> models;
        List<std::string> clips;
    };

    List<Missing> missing;
};

}  // namespace QarnFramework
