#pragma once

#include "framework/battle/arena/base_battle_component.h"
#include "framework/battle/arena/battle_combatant.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/enums.h"
#include "framework/game/interactions/interactions_enums.h"

namespace QarnFramework {

/// Fills an area or some points with groups, brings them back after they died and can remember them between visits.
class CombatantSpawner : public BaseBattleComponent {
    QARN_DECLARE(CombatantSpawner);

public:
    bool repeatCheckSpawn = false;
    float repeatCheckTime = 0.0f;
    bool useAppearingChance = false;
    float appearingChance = 100.0f;
    bool appearingChanceFailSetID = false;
    Engine::LayerMask layerMask = LayerMask(-1);
    bool spawnRandom = false;
    bool useChanceSelection = false;
    bool respawnRandom = false;
    Rounding roundSpawnPosition = Rounding::None;
    bool rememberCombatants = false;
    bool destroySpawned = false;
    std::string spawnerID;
    bool spawnAtPosition = false;
    List<Ref<WorldObject>> spawnPoint;
    Ref<WorldObject> battleComponentObject;
    bool setBCPos = false;
    bool setBCRot = false;
    bool useNearestArena = false;
    float arenaRange = 20.0f;
    BattleSystemType battleType = BattleSystemType::TurnBased;

    // One element of each list for every entry
    List<Ref<BattleCombatant>> combatant = {Make<BattleCombatant>()};
    List<float> combatantChance = {100.0f};
    List<int> quantity = {1};
    List<bool> randomRotation = {false};
    List<bool> setScale = {false};
    List<Vector3> scale = {Vector3(1.0f, 1.0f, 1.0f)};
    List<bool> spawnAll = {false};
    List<bool> respawn = {false};
    List<float> respawnTime = {60.0f};
    List<bool> despawn = {false};
    List<float> despawnTime = {60.0f};
    List<bool> blockMoveAI = {false};
    List<bool> ownMoveAI = {false};
    List<int> moveAIID = {0};

    bool randomWaypointOrder = false;
    List<Ref<WorldObject>> waypoints;

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    InteractionType Type() override;
    void StartEvent(Ref<WorldObject> startingObject) override;
    void StartFromEvent();

    /// -1 when the chances leave the draw uncovered.
    virtual int GetRandomSpawnIndex();
    void Despawn();
    void Despawn(int index, Ref<Group> group);
    void CheckRespawn(int index, Ref<Group> group);
    void StoreSpawned();
    bool HasCollider();

    Ref<BattleComponent> GetBattleComponent(const Vector3& position, const Vector3& rotation,
                                            Ref<AutoStartBattleSettings> autoStart);
    bool IsBlockMoveAI(int index);
    bool OwnMoveAI(int index);
    int GetMoveAI(int index);
    void SetWaypoints(Ref<Group> group);

    /// The arena that a battle started by a placed or spawned combatant takes, or a new one.
    static Ref<BattleComponent> FindBattleComponent(Ref<WorldObject> arenaObject, bool setPosition, bool setRotation,
                                                    bool useNearest, float range, const Vector3& position,
                                                    const Vector3& rotation, Ref<AutoStartBattleSettings> autoStart);

private:
    /// Where the tries of one spawn routine land.
    struct SpawnArea {
        bool inArea = false;
        Bounds bounds;
        Vector3 center;
    };
    /// How one try to spawn an entry came out.
    enum class SpawnTry { Spawned, NoGround, NoSpawnZone, NoGroup };
    /// The tries of an entry that failed since it last spawned, by why, for the play trace.
    struct SpawnMisses {
        int noGround = 0;
        int noSpawnZone = 0;
        int noGroup = 0;
    };

    void SetUp();
    void RemoveSelf();
    void FitEntryLists();
    void CheckAutoStart();
    Routine RepeatAutoStartCheck();
    float EntryDespawnTime(int index) const;
    bool Restore();
    bool EntryAvailable(int index);
    Routine SpawnEntry(int index);
    Routine SpawnEveryEntry();
    Routine SpawnSingle(int index);
    SpawnArea TakeSpawnArea();
    SpawnTry TrySpawn(int index, const SpawnArea& area);
    /// Tries once, and tells the play trace once of an entry whose tries keep failing.
    bool TrySpawnTraced(int index, const SpawnArea& area);
    Vector3 PointPosition();
    bool SpawnAt(int index, const Vector3& position);
    /// Tells the play trace, while it follows events, that the entry spawns nothing, since its requirement fails, or
    /// for an index of no entry, since the chance draw picked none.
    void TraceEntryRefused(int index);
    /// The same for an entry whose quantity is 0 or less.
    void TraceNoQuantity(int index);
    void TraceRemoved(const std::string& why);
    std::string TraceEntryName(int index);

    bool initialized = false;
    Ref<Collider> colliderComponent;
    Ref<Collider2D> collider2DComponent;
    List<Ref<SpawnerData>> spawned;
    bool isSpawned = false;
    bool dontRemember = false;
    int quantitiesGiven = 0;
    List<SpawnMisses> misses;
};

}  // namespace QarnFramework
