#pragma once

#include <map>
#include <unordered_set>

#include "engine/animation/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The tracks of the clips that clip players play whose path names no object under the player's, so that they move
/// nothing: a path is looked up by the names of the objects on the way, as written, and one that finds nothing is
/// passed over in play. Each finding names the place of the path in the clip's file and the nearest path there is.
class ClipTracksCheck {
public:
    /// Notes the tracks of the clips that the player plays; `file` is the scene or model file that holds it.
    void Gather(const Ref<Engine::ClipPlayer>& player, const std::string& file);
    /// Each told once, however many players play the clip on objects alike.
    const List<std::string>& Findings() const { return found; }

private:
    /// The place of a track's path in its clip's file, read once for each track however many players play the clip.
    const std::string& PlaceOf(const Ref<Engine::AnimationClip>& clip, int track);

    List<std::string> found;
    /// The findings of `found`, to tell each once in time in proportion to them.
    std::unordered_set<std::string> told;
    std::map<std::pair<const Engine::AnimationClip*, int>, std::string> places;
};

}  // namespace QarnFramework
