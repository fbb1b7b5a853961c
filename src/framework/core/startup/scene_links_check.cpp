/*
 * Gathers the doors and spawn points of one loaded scene at a time, then judges where the doors
 * lead once the scenes are known. Gather must run while its scene is loaded, since it reads live
 * components, transforms and colliders; it appends to `spots`, `links` and `tooNear`, so gathering
 * a scene twice would report its doors twice. Nearness to a trigger is settled there, while a
 * door's target waits for Findings, because the scene it names may be gathered later.
 */
#include "framework/core/startup/scene_links_check.h"

#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/physics/collider.h"
#include "engine/physics/volume.h"
#include "engine/scene/scenes.h"
#include "engine/storage/json.h"
#include "engine/storage/json_place.h"
#include "foundation/spelling.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/core/startup/scene_text.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/scenes/spawn_point.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {
namespace {

/// A door is walked into where its scene change starts on entering or standing in its object's trigger.
bool OpensOnEntering(const Ref<SceneChanger>& changer) {
    return changer->startType == EventStartType::TriggerEnter || changer->startType == EventStartType::TriggerStay;
}

/// How far a point lies outside a trigger: negative inside it.
float DistanceOutside(Engine::Volume volume, Vector3 point) {
    // The point is brought into the box's own axes, so that its coordinates compare directly with
    // the half extents. The radius rounds the box outward: with zero half extents the volume is a
    // sphere.
    const Vector3 local = volume.rotation.Inverse() * (point - volume.center);
    // Axes on which the point lies within the box count as zero. With half extents (1, 1, 1) and a
    // local point (1.5, 0, 0), beyond is (0.5, 0, 0) and the distance 0.5 before the radius is
    // taken off.
    const Vector3 beyond = Vector3::Max(Vector3::Abs(local) - volume.halfExtents, Vector3::Zero());
    const float outside = beyond.Length();
    // This can still give a negative result: 0.3 beyond the box with a radius of 0.5 is -0.2,
    // within the rounding.
    if (outside > 0) {
        return outside - volume.radius;
    }
    // Within the box the nearest face decides: half extents (2, 1, 2) and a local point (0, 0.4,
    // 0) leave 0.6 to the closest face, so the result is -0.6 less the radius.
    const Vector3 inside = volume.halfExtents - Vector3::Abs(local);
    return -std::min({inside.x, inside.y, inside.z}) - volume.radius;
}

}  // namespace

void SceneLinksCheck::Gather(int sceneIndex) {
    const std::string scene = Engine::Scenes::NameOf(sceneIndex);
    const SceneText file(Engine::Scenes::PathOf(sceneIndex));
    // Taken even where the scene has no spawn points, so that Findings can tell a gathered scene
    // without any from one that was not gathered.
    auto& sceneSpots = spots[scene];
    const auto points = Engine::Scenes::FindComponents<SpawnPoint>();
    for (const auto& point : points) {
        sceneSpots.Add({point->sceneID, file.Where(point, ""), point->Object()->Name()});
    }
    for (const auto& changer : Engine::Scenes::FindComponents<SceneChanger>()) {
        for (int index = 0; index < changer->target.Count(); ++index) {
            const auto& target = changer->target[index];
            // Skipped entries still use up their index, which keeps the field path below pointing
            // at the right target.
            if (!target || target->isVar) {
                continue;
            }
            const std::string field = ".target[" + ToString(index) + "]";
            // The places are turned into text now, as the scene's text is local to this call. A
            // negative spawn ID, or a target of another type, has its scene name checked but no
            // spawn point looked up.
            links.Add({scene, file.Where(changer, field + ".sceneName"), target->sceneName,
                       target->type == SceneTargetType::SpawnID && target->spawnID >= 0, target->spawnID,
                       file.Where(changer, field + ".spawnID")});
        }
        if (!OpensOnEntering(changer)) {
            continue;
        }
        for (const auto& trigger : changer->Object()->GetComponents<Engine::Collider>()) {
            if (!trigger->isTrigger) {
                continue;
            }
            // Every spawn point of this scene is held against each trigger on the door's object,
            // so one point near two triggers is told twice. Exactly kClearance away is far enough.
            for (const auto& point : points) {
                const float distance = DistanceOutside(trigger->WorldVolume(), point->GetTransform()->Position());
                if (distance < kClearance) {
                    tooNear.Add("[warning] " + file.Where(point, "") + ": a player who arrives here stands " +
                                (distance < 0 ? "inside" : FormatNumber(distance, "0.0") + " units from") +
                                " the trigger of the door \"" + changer->Object()->Name() +
                                "\", which opens on entering it, and is sent straight on; keep a spawn point " +
                                FormatNumber(kClearance, "0") + " unit or more outside a door's trigger");
                }
            }
        }
    }
}

List<std::string> SceneLinksCheck::Findings() const {
    List<std::string> findings;
    // With a custom scene loader a name unknown to the engine is no proof of a mistake, so it is
    // passed over below.
    const bool engineLoads = !Qarn::GameSettings()->engineWrapper->useCustomLoadScene;
    List<std::string> scenes;
    for (int index = 0; index < Engine::Scenes::Count(); ++index) {
        scenes.Add(Engine::Scenes::NameOf(index));
    }
    for (const Link& link : links) {
        if (link.sceneName.empty()) {
            findings.Add("[error] " + link.where + ": the door leads to no scene");
            continue;
        }
        if (!Engine::Scenes::Exists(link.sceneName)) {
            if (engineLoads) {
                const auto nearest = NearestSpelling(link.sceneName, scenes);
                findings.Add("[error] " + link.where + ": the game has no scene called \"" + link.sceneName + "\"" +
                             (nearest ? "; did you mean \"" + *nearest + "\"?" : "") +
                             " (its scenes: " + Text::Join(scenes, ", ") + ")");
            }
            continue;
        }
        // No entry means that the target scene exists but was not gathered; its spawn points are
        // unknown and nothing is said of them.
        const auto* targetSpots = spots.Find(link.sceneName);
        if (!link.checksSpawn || !targetSpots) {
            continue;
        }
        if (!targetSpots->Any([&](const SpawnSpot& spot) { return spot.id == link.spawnID; })) {
            findings.Add("[error] " + link.spawnWhere + ": the scene \"" + link.sceneName + "\" has no spawn point " +
                         ToString(link.spawnID) + " (" + SpawnPointsOf(*targetSpots) + ")");
        }
    }
    findings.AddRange(tooNear);
    return findings;
}

std::string SceneLinksCheck::SpawnPointsOf(const List<SpawnSpot>& spots) {
    return SpawnPoint::Listing(spots.Map([](const SpawnSpot& spot) { return std::pair{spot.id, spot.name}; }));
}

}  // namespace QarnFramework
