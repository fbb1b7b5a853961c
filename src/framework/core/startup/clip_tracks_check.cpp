/*
 * Warns of tracks whose path finds no object below the object of the clip player. Gather collects
 * a player's distinct clips, looks up each track's path from the player's transform and turns each
 * miss into one warning, made of the track's place, the object's name and the nearest path that
 * exists. The places and warnings are kept from call to call, so repeats are dropped among all
 * players given to the same instance.
 */
#include "framework/core/startup/clip_tracks_check.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "foundation/spelling.h"

namespace QarnFramework {
namespace {

/// The path of each object under `root`, as a track names it: "Hinge", "Hinge/Panel".
void AddPathsUnder(const Engine::Transform& root, const std::string& above, List<std::string>& paths) {
    // Goes depth first, a parent before its children. `root` itself is left out since paths start
    // below it, so an object without children adds nothing.
    for (const auto& child : root.Children()) {
        const std::string path = above.empty() ? child->Name() : above + "/" + child->Name();
        paths.Add(path);
        AddPathsUnder(*child, path, paths);
    }
}

/// "clips/door.clip:1:23: tracks[0].path", or the clip's name where it was not read from a file.
std::string PlaceOfTrackPath(const Ref<Engine::AnimationClip>& clip, int track) {
    const std::string location = "tracks[" + ToString(track) + "].path";
    const std::string file = Engine::Assets::PathOf(clip);
    if (file.empty()) {
        return "the clip \"" + clip->Name() + "\", " + location;
    }
    // This plainer place stands if the library does not call back with the opened file.
    std::string place = file + ": " + location;
    Engine::Assets::Library()->Open(file, [&](const Engine::AssetFile& opened) { place = opened.PlaceOf(location); });
    return place;
}

}  // namespace

const std::string& ClipTracksCheck::PlaceOf(const Ref<Engine::AnimationClip>& clip, int track) {
    // The entry goes in empty and is filled only when new, so each clip and track is looked up in
    // its file once. The returned reference outlasts later additions, as a std::map does not move
    // its entries.
    const auto [at, added] = places.try_emplace({clip.Get(), track});
    if (added) {
        at->second = PlaceOfTrackPath(clip, track);
    }
    return at->second;
}

void ClipTracksCheck::Gather(const Ref<Engine::ClipPlayer>& player, const std::string& file) {
    List<Ref<Engine::AnimationClip>> clips;
    for (const auto& clip : player->clips) {
        if (clip && !clips.Contains(clip)) {
            clips.Add(clip);
        }
    }
    // The default clip may be missing from the player's list; it is then checked first.
    if (player->defaultClip && !clips.Contains(player->defaultClip)) {
        clips.Insert(0, player->defaultClip);
    }
    const Ref<Engine::Transform> root = player->GetTransform();
    std::optional<List<std::string>> paths;
    for (const auto& clip : clips) {
        for (int track = 0; track < clip->tracks.Count(); ++track) {
            const std::string& path = clip->tracks[track]->path;
            if (root->Find(path)) {
                continue;
            }
            // The hierarchy is walked at the first miss only, and the list serves the player's
            // later misses.
            if (!paths) {
                paths.emplace();
                AddPathsUnder(*root, "", *paths);
            }
            const auto nearest = NearestSpelling(path, *paths);
            const std::string finding =
                "[warning] " + PlaceOf(clip, track) + ": \"" + path + "\" names no object under \"" +
                player->Object()->Name() + "\", which plays the clip, so the track moves nothing" +
                (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + " (by way of " + file + ")";
            // The whole text is compared: two players on objects named "Door" in one file give one
            // finding, but the same miss in another file gives a second, as the text ends with
            // `file`.
            if (told.insert(finding).second) {
                found.Add(finding);
            }
        }
    }
}

}  // namespace QarnFramework
