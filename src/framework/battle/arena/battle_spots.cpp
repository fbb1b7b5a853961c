/*
 * Works out where a battle spot lies in the world, and how it is turned and scaled, from settings
 * measured against the arena. A call comes in with an index and an advantage: the settings pick
 * the entry for that index or the extra spot, the entry picks its variant for the advantage, and
 * the chosen spot writes to the transform it was handed. Nothing is remembered between calls, so
 * the caller must keep count of the indexes. Moving spots onto the ground is only configured here,
 * not carried out.
 */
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
    QARN_MEANS(spot, "Where the spot lies, measured from the arena and turning with it.");
    QARN_MEANS(addRandom, "Adds a random offset by `random` to the spot.");
    QARN_MEANS(random, "The random offset, with `addRandom`.");
    QARN_MEANS(setRotation, "The spot is turned: towards the arena's centre with `rotateToCenter`, or by `rotation`.");
    QARN_MEANS(rotateToCenter, "With `setRotation`, the spot faces the arena's centre.");
    QARN_MEANS(rotateToCenterIgnoreHeight, "With `rotateToCenter`, the spot turns sideways only.");
    QARN_MEANS(rotation, "The spot's turn, with `setRotation` and without `rotateToCenter`.");
    QARN_MEANS(setScale, "The spot takes the scale `scale`.");
    QARN_MEANS(scale, "The spot's scale, with `setScale`.");
}

// Each variant is a whole spot with its own random offset, rotation and scale, so an advantage can
// change more than the position.
QARN_CLASS(GroupSpots, BaseData) {
    QARN_STORED(spot, usePA, paSpot, useEA, eaSpot);
    QARN_MEANS(spot, "The spot, unless a side has the advantage and its own spot is set.");
    QARN_MEANS(usePA, "Uses `paSpot` when the player's side has the advantage.");
    QARN_MEANS(paSpot, "The spot when the player's side has the advantage, with `usePA`.");
    QARN_MEANS(useEA, "Uses `eaSpot` when the enemies have the advantage.");
    QARN_MEANS(eaSpot, "The spot when the enemies have the advantage, with `useEA`.");
}

QARN_CLASS(BattleSpotsSettings, BaseSettings) {
    QARN_STORED(useYRotation, useScale, onGround, distance, layerMask, rayOffset, playerSpot, playerExtra, allySpot,
                allyExtra, enemySpot, enemyExtra);
    QARN_MEANS(useYRotation, "Combatants placed at their battle spots turn the way the spot faces.");
    QARN_MEANS(useScale, "Combatants placed at their battle spots take the spot's scale.");
    QARN_MEANS(onGround, "Battle spots are moved down onto the ground below them.");
    QARN_MEANS(distance, "How far below a spot `onGround` looks for the ground.");
    QARN_MEANS(layerMask, "The layers that count as ground for `onGround`.");
    QARN_MEANS(rayOffset, "Added to the ground's point that `onGround` finds.");
    QARN_MEANS(playerSpot, "The battle spots of the player's group, one for each member in order, around the arena.");
    QARN_MEANS(playerExtra, "The spot of a member of the player's group beyond those of `playerSpot`.");
    QARN_MEANS(allySpot, "The battle spots of allies outside the player's group, in the order they join.");
    QARN_MEANS(allyExtra, "The spot of an ally beyond those of `allySpot`.");
    QARN_MEANS(enemySpot, "The battle spots of the enemies, in the order they join.");
    QARN_MEANS(enemyExtra, "The spot of an enemy beyond those of `enemySpot`.");
}

// Writes only what is switched on: without `setRotation` or `setScale` the transform keeps the
// rotation or scale it came with. The position is set in every case.
void BattleSpot::SetSpot(Ref<Transform> arenaTransform, Ref<Transform> spotTransform) {
    auto local = spot;
    // The offset is added before the conversion to world space, so it follows the arena's turn
    // just as `spot` does. It is read anew on each call, so placing the same spot twice may give
    // two positions.
    if (addRandom && random) {
        local = local + random->GetValue();
    }
    const auto world = arenaTransform->TransformPoint(local);
    if (!setRotation) {
        spotTransform->SetPosition(world);
    } else if (rotateToCenter) {
        spotTransform->SetPosition(world);
        auto centre = arenaTransform->Position();
        // Giving the centre the spot's own height keeps the view level. On the XZ plane, a spot at
        // (3, 5, 0) with the arena at (0, 1, 0) looks towards (0, 5, 0) instead of down at the
        // arena. On the other plane z is the height. Only the local copy changes; the arena stays
        // where it is.
        if (rotateToCenterIgnoreHeight) {
            if (Qarn::GameSettings()->horizontalPlane == HorizontalPlaneType::XZ) {
                centre.y = world.y;
            } else {
                centre.z = world.z;
            }
        }
        spotTransform->SetRotation(VectorHelper::LookAt(world, centre));
    } else {
        // The angles are used as they stand, without adding the arena's turn: with `rotation` at
        // (0, 30, 0), the spot is turned by 30 degrees even if the arena is turned by 90.
        spotTransform->SetPositionAndRotation(world, Quaternion::Euler(rotation));
    }
    if (setScale) {
        spotTransform->SetLocalScale(scale);
    }
}

// An advantage spot needs both its switch and an object; if either is missing, or no side has the
// advantage, `spot` is used. That one is not checked for null, so it must be set.
void GroupSpots::SetSpot(GroupAdvantageType advantage, Ref<Transform> arenaTransform, Ref<Transform> spotTransform) {
    if (advantage == GroupAdvantageType::Player && usePA && paSpot) {
        paSpot->SetSpot(arenaTransform, spotTransform);
    } else if (advantage == GroupAdvantageType::Enemy && useEA && eaSpot) {
        eaSpot->SetSpot(arenaTransform, spotTransform);
    } else {
        spot->SetSpot(arenaTransform, spotTransform);
    }
}

// Gives the player's group one entry for each member that may be in battle: with a
// `maxBattleGroup` of 4, indexes 0 to 3 have entries and index 4 goes to `playerExtra`. The game
// settings and their player group must exist before this object is made. Ally and enemy spots are
// not filled here.
BattleSpotsSettings::BattleSpotsSettings() {
    const int members = Qarn::GameSettings()->playerGroup->maxBattleGroup;
    for (int index = 0; index < members; index++) {
        playerSpot.Add(Make<GroupSpots>());
    }
}

namespace {

// Shared by the three sides. With three entries, index 2 uses the third, while 3 and 7 both use
// `extra`, and so land on the same point unless it adds a random offset.
void PlaceSpot(const List<Ref<GroupSpots>>& spots, Ref<BattleSpot> extra, int index, GroupAdvantageType advantage,
               Ref<Transform> arenaTransform, Ref<Transform> spotTransform) {
    if (index >= 0 && index < spots.Count()) {
        spots[index]->SetSpot(advantage, arenaTransform, spotTransform);
    } else {
        // The extra spot has no variants, so the advantage plays no part here. It must be set,
        // since a side with an empty list uses it from the first index on.
        extra->SetSpot(arenaTransform, spotTransform);
    }
}

}  // namespace

// The three setters share one signature, so that BattleComponent can pass any of them as a member
// pointer to its common spot routine. A change to one signature must be made to all, and to that
// pointer type.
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
