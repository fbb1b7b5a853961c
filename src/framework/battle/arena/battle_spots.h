#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/settings/base_settings.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Where a combatant stands, relative to the arena.
class BattleSpot : public BaseData {
    QARN_DECLARE(BattleSpot);

public:
    Vector3 spot;
    bool addRandom = false;
    Ref<RandomVector3> random;
    bool setRotation = false;
    bool rotateToCenter = false;
    bool rotateToCenterIgnoreHeight = true;
    Vector3 rotation;
    bool setScale = false;
    Vector3 scale = Vector3::One();

    void SetSpot(Ref<Transform> arenaTransform, Ref<Transform> spotTransform);
};

/// A spot, with variants for player advantage and enemy advantage.
class GroupSpots : public BaseData {
    QARN_DECLARE(GroupSpots);

public:
    Ref<BattleSpot> spot = MakeDefault();
    bool usePA = false;
    Ref<BattleSpot> paSpot;
    bool useEA = false;
    Ref<BattleSpot> eaSpot;

    void SetSpot(GroupAdvantageType advantage, Ref<Transform> arenaTransform, Ref<Transform> spotTransform);
};

/// The spots of the arenas that have none of their own. Whoever finds no spot in a list takes the extra one.
class BattleSpotsSettings : public BaseSettings {
    QARN_DECLARE(BattleSpotsSettings);

public:
    bool useYRotation = true;
    bool useScale = false;
    bool onGround = false;
    float distance = 100.0f;
    LayerMask layerMask = -1;
    Ref<RandomVector3> rayOffset;
    List<Ref<GroupSpots>> playerSpot;
    Ref<BattleSpot> playerExtra = MakeDefault();
    List<Ref<GroupSpots>> allySpot;
    Ref<BattleSpot> allyExtra = MakeDefault();
    List<Ref<GroupSpots>> enemySpot;
    Ref<BattleSpot> enemyExtra = MakeDefault();

    BattleSpotsSettings();

    std::string FILENAME() override { return "battleSpots"; }

    void SetPlayerSpot(int index, GroupAdvantageType advantage, Ref<Transform> arenaTransform,
                       Ref<Transform> spotTransform);
    void SetAllySpot(int index, GroupAdvantageType advantage, Ref<Transform> arenaTransform,
                     Ref<Transform> spotTransform);
    void SetEnemySpot(int index, GroupAdvantageType advantage, Ref<Transform> arenaTransform,
                      Ref<Transform> spotTransform);
};

}  // namespace QarnFramework
