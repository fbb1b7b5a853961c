#include "framework/battle/arena/battle_spots.h"

#include "engine/scene/transform.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/settings/game_settings.h"
#include "framework/values/variables/random_values.h"

namespace QarnFramework {

QARN_CLASS(BattleSpot, BaseData) {
    QARN_STORED(spot, addRandom, random, setRotation, rotateToCenter, rotateToCenterIgnoreHeight, rotation, setScale,
                scale);
}

QARN_CLASS(GroupSpots, BaseData) {
    QARN_STORED(spot, usePA, paSpot, useEA, eaSpot);
}

QARN_CLASS(BattleSpotsSettings, BaseSettings) {
    QARN_STORED(useYRotation, useScale, onGround, distance, layerMask, rayOffset, playerSpot, playerExtra, allySpot,
                allyExtra, enemySpot, enemyExtra);
}

void BattleSpot::SetSpot(Ref<Transform> arenaTransform, Ref<Transform> spotTransform) {
    auto local = spot;
    if (addRandom && random) {
        local = local + random->GetValue();
    }
    const auto world = arenaTransform->TransformPoint(local);
    if (!setRotation) {
        spotTransform->SetPosition(world);
    } else if (rotateToCenter) {
        spotTransform->SetPosition(world);
        auto centre = arenaTransform->Position();
        if (rotateToCenterIgnoreHeight) {
            if (Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XZ) {
                centre.y = world.y;
            } else {
                centre.z = world.z;
            }
        }
        spotTransform->SetRotation(VectorHelper::LookAt(world, centre));
    } else {
        spotTransform->SetPositionAndRotation(world, Quaternion::Euler(rotation));
    }
    if (setScale) {
        spotTransform->SetLocalScale(scale);
    }
}

void GroupSpots::SetSpot(GroupAdvantageType advantage, Ref<Transform> arenaTransform, Ref<Transform> spotTransform) {
    if (advantage == GroupAdvantageType::Player && usePA && paSpot) {
        paSpot->SetSpot(arenaTransform, spotTransform);
    } else if (advantage == GroupAdvantageType::Enemy && useEA && eaSpot) {
        eaSpot->SetSpot(arenaTransform, spotTransform);
    } else {
        spot->SetSpot(arenaTransform, spotTransform);
    }
}

BattleSpotsSettings::BattleSpotsSettings() {
    const int members = Qarn::GameSettings()->playerGroup->maxBattleGroup;
    for (int index = 0; index < members; index++) {
        playerSpot.Add(Make<GroupSpots>());
    }
}

namespace {

void PlaceSpot(const List<Ref<GroupSpots>>& spots, Ref<BattleSpot> extra, int index, GroupAdvantageType advantage,
               Ref<Transform> arenaTransform, Ref<Transform> spotTransform) {
    if (index >= 0 && index < spots.Count()) {
        spots[index]->SetSpot(advantage, arenaTransform, spotTransform);
    } else {
        extra->SetSpot(arenaTransform, spotTransform);
    }
}

}  // namespace

void BattleSpotsSettings::SetPlayerSpot(int index, GroupAdvantageType advantage, Ref<Transform> arenaTransform,
                                        Ref<Transform> spotTransform) {
    PlaceSpot(playerSpot, playerExtra, index, advantage, arenaTransform, spotTransform);
}

void BattleSpotsSettings::SetAllySpot(int index, GroupAdvantageType advantage, Ref<Transform> arenaTransform,
                                      Ref<Transform> spotTransform) {
    PlaceSpot(allySpot, allyExtra, index, advantage, arenaTransform, spotTransform);
}

void BattleSpotsSettings::SetEnemySpot(int index, GroupAdvantageType advantage, Ref<Transform> arenaTransform,
                                       Ref<Transform> spotTransform) {
    PlaceSpot(enemySpot, enemyExtra, index, advantage, arenaTransform, spotTransform);
}

}  // namespace QarnFramework
