#pragma once

#include <map>

#include "engine/animation/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The states of animators that play a clip of their object's model file by a name that the file does not have, so
/// that they pose nothing, and the animation settings of combatants that take an animation's length from a clip that
/// their models' animators do not play, so that it lasts no time. Each finding names the file and line of the name, the
/// model files that lack the clip and the names it may have been meant to be.
class ClipNamesCheck {
public:
    /// Notes what the animator's states name, when its object places a whole model file; `file` is the scene or model
    /// file that holds the animator.
    void Gather(const Ref<Engine::Animator>& animator, const std::string& file);
    /// Notes the clips whose lengths the state machine animations of each combatant's field and battle settings look
    /// up, against each model that the combatant may wear.
    void GatherCombatants();
    /// Once everything has been gathered; a name that several models lack is told once.
    List<std::string> Findings() const;

private:
    /// Names in the order they are first given, each once.
    using Names = OrderedMap<std::string, bool>;

    struct Missing {
        Ref<Engine::AnimatorGraph> graph;
        /// Empty for a graph written inside a scene or model file; then `owner` says whose it is.
        std::string graphPath;
        std::string owner;
        int layer = 0;
        int state = 0;
        std::string clipName;
        Names models;
        Names clips;
    };

    /// A clip looked up for the length of a state machine animation, which some models' animators do not play.
    struct MissingLength {
        int setting = 0;
        int entry = 0;
        /// The key that names the clip: the state's `name`, or `durationClipName`.
        std::string key;
        std::string clipName;
        Names models;
        Names combatants;
        Names clips;
    };

    void GatherLengths(int setting, const std::string& combatant, const Ref<Engine::WorldObject>& model);
    List<std::string> LengthFindings() const;

    /// The places in the text of the graph files of the states in `missing` that name their clips, by their index.
    std::map<int, std::string> PlacesOfMissing() const;

    List<Missing> missing;
    /// Where each state of `missing` is in it, by its graph, layer and index.
    std::map<std::tuple<const Engine::AnimatorGraph*, int, int>, int> missingAt;
    List<MissingLength> lengths;
    /// Where each entry of `lengths` is in it, by its setting and entry.
    std::map<std::pair<int, int>, int> lengthAt;
};

}  // namespace QarnFramework
