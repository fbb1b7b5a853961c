#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// What the doors of a game's scenes lead to: a scene that the game does not have, a spawn point that the scene does
/// not have, and a spawn point so near a door that opens on entering it that the player arrives inside it and is sent
/// back. Each finding names the scene file, the line and the object.
class SceneLinksCheck {
public:
    /// Notes the doors and spawn points of the scene that was loaded last, as they stand before the first frame.
    void Gather(int sceneIndex);
    /// Once every scene has been gathered.
    List<std::string> Findings() const;

    /// How far outside a door's trigger a spawn point must stand, in units: a player is about a unit across.
    static constexpr float kClearance = 1;

private:
    struct SpawnSpot {
        int id = 0;
        std::string where;
        std::string name;
    };
    struct Link {
        std::string scene;
        std::string where;
        std::string sceneName;
        bool checksSpawn = false;
        int spawnID = 0;
        std::string spawnWhere;
    };

    static std::string SpawnPointsOf(const List<SpawnSpot>& spots);

    OrderedMap<std::string, List<SpawnSpot>> spots;
    List<Link> links;
    List<std::string> tooNear;
};

}  // namespace QarnFramework
