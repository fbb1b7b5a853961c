// Where the combatants of an arena's battle stand, and arenas made on the spot for a fight.

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/add_combatant.h"
#include "framework/combatants/scene/combatant_component.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/raycast_helper.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/random_values.h"

namespace QarnFramework {

// The spot's index comes from how many spots the list already holds, not from the joiner's place
// in the group, so members take their places in the order of these calls. The joiner must not be
// null.
void BattleComponent::SetNextPlayerSpot(Ref<Combatant> joiner, GroupAdvantageType advantage) {
    SetNextSpot(joiner, advantage, playerSpotList, playerSpot, playerSpotPA, playerSpotEA, "_PlayerSpot",
                &BattleSpotsSettings::SetPlayerSpot);
}

// Allies are counted in a list of their own, so the first ally gets index 0 however many members
// of the player's group already have spots.
void BattleComponent::SetNextAllySpot(Ref<Combatant> joiner, GroupAdvantageType advantage) {
    SetNextSpot(joiner, advantage, allySpotList, allySpot, allySpotPA, allySpotEA, "_AllySpot",
                &BattleSpotsSettings::SetAllySpot);
}

void BattleComponent::SetNextEnemySpot(Ref<Combatant> joiner, GroupAdvantageType advantage) {
    SetNextSpot(joiner, advantage, enemySpotList, enemySpot, enemySpotPA, enemySpotEA, "_EnemySpot",
                &BattleSpotsSettings::SetEnemySpot);
}

// Tries its sources in turn: the joiner's own position, a freed spot of `list`, the arena's scene
// spots, and last a new object, placed by the combatant's custom spot or else by `placeByDefault`.
// Each path ends by giving the spot to the joiner's object, and all but the first also record it
// in `list`.
void BattleComponent::SetNextSpot(Ref<Combatant> joiner, GroupAdvantageType advantage, SpotList& list,
                                  const List<Ref<Engine::WorldObject>>& normal,
                                  const List<Ref<Engine::WorldObject>>& playerAdvantage,
                                  const List<Ref<Engine::WorldObject>>& enemyAdvantage, const std::string& prefix,
                                  SpotPlacer placeByDefault) {
    auto object = joiner->Object();
    auto model = object->WorldObject();
    // A spot on the joiner's own position stays out of `list`, so it doesn't raise the index of
    // later joiners, and SetSpot and PlaceSpotsOnGround don't reach it. Without a model there is
    // no position to copy, and the joiner goes on to the ordinary spots.
    if ((useCombatantPositionSpots || object->OwnPositionSpot()) && model) {
        auto own = MakeSpot(prefix + " " + joiner->GetName());
        own->GetTransform()->SetPositionAndRotation(model->GetTransform()->Position(),
                                                    model->GetTransform()->Rotation());
        SpotOnGround(own);
        own->GetTransform()->SetParent(GetTransform());
        object->SetBattleSpot(own);
        return;
    }

    Ref<Engine::WorldObject> spot;
    // SetSpot leaves a freed spot in the list with a null user. It is reused as it stands,
    // whatever the advantage is now.
    for (const auto& [candidate, user] : list) {
        if (!user) {
            spot = candidate;
        }
    }
    // Freed spots still count, so an index isn't handed out again while its spot is listed. With
    // two spots listed, three in `normal` and one in `playerAdvantage`, `n` is 2: too high for the
    // advantage list, so `normal[2]` is taken. The joiner after that gets 3 and a made spot.
    const int n = list.Count();
    if (!spot && ownSpots && n < normal.Count()) {
        if (advantage == GroupAdvantageType::Enemy && n < enemyAdvantage.Count()) {
            spot = enemyAdvantage[n];
        } else if (advantage == GroupAdvantageType::Player && n < playerAdvantage.Count()) {
            spot = playerAdvantage[n];
        }
        // A null entry in an advantage list falls back to the normal spot of the same index, and a
        // null normal entry leads on to a made spot.
        if (!spot) {
            spot = normal[n];
        }
    }
    if (!spot) {
        spot = MakeSpot(prefix + std::to_string(n));
        if (auto custom = object->CustomBattleSpot()) {
            custom->SetSpot(advantage, GetTransform(), spot->GetTransform());
        } else {
            (Qarn::BattleSpots().Get()->*placeByDefault)(n, advantage, GetTransform(), spot->GetTransform());
        }
        // This has to follow the placing, because the ray starts from the spot's present position.
        SpotOnGround(spot);
        spot->GetTransform()->SetParent(GetTransform());
    }
    object->SetBattleSpot(spot);
    list.Set(spot, joiner);
}

// A spot made for one battle is of no use to the next, which makes its own: the last battle's go when a new one starts.
Ref<Engine::WorldObject> BattleComponent::MakeSpot(const std::string& name) {
    auto spot = Make<Engine::WorldObject>(name);
    madeSpots.Add(spot);
    return spot;
}

// Scene spots are not in `madeSpots`, so they stay. The three spot lists are not emptied here.
void BattleComponent::DestroyMadeSpots() {
    for (auto spot : madeSpots) {
        if (spot) {
            EngineWrapper::Destroy(spot);
        }
    }
    madeSpots.Clear();
}

// Looks through all three lists and hands over the first spot that `oldUser` holds. The entry
// itself stays, so the list's count and later indexes don't change.
void BattleComponent::SetSpot(Ref<Combatant> oldUser, Ref<Combatant> newUser) {
    for (auto* list : {&playerSpotList, &allySpotList, &enemySpotList}) {
        for (const auto& [spot, user] : *list) {
            if (user == oldUser) {
                // This writes to the list being walked, so the loop must end here.
                list->Set(spot, newUser);
                return;
            }
        }
    }
}

void BattleComponent::PlaceSpotsOnGround() {
    for (auto* list : {&playerSpotList, &allySpotList, &enemySpotList}) {
        SpotListOnGround(*list);
    }
}

void BattleComponent::SpotListOnGround(SpotList& list) {
    const bool onGround = Qarn::BattleSpots()->onGround;
    const float arenaHeight = GetTransform()->Position().y;
    for (const auto& [spot, user] : list) {
        if (!spot) {
            continue;
        }
        auto position = spot->GetTransform()->Position();
        // The ray only looks down, so the spot is first put one unit above the arena: with the
        // arena at height 4 it starts from 5, whatever height it had. If no ground is found, it
        // stays there.
        position.y = onGround ? arenaHeight + 1.0f : position.y;
        spot->GetTransform()->SetPosition(position);
        SpotOnGround(spot);
    }
}

void BattleComponent::SpotOnGround(Ref<Engine::WorldObject> spot) {
    auto spots = Qarn::BattleSpots();
    if (!spots->onGround) {
        return;
    }
    RaycastOutput hit;
    if (RaycastHelper::Raycast(spot->GetTransform()->Position(), -Vector3::Up(), hit, spots->distance,
                               spots->layerMask)) {
        spot->GetTransform()->SetPosition(hit.point + (spots->rayOffset ? spots->rayOffset->GetValue() : Vector3()));
    }
}

// Arenas made for a fight.

Ref<BattleComponent> BattleComponent::CreateBattle(const List<Ref<Combatant>>& enemies) {
    auto playerGroup = Qarn::Game()->ActiveGroup();
    auto leader = playerGroup ? playerGroup->Leader() : Ref<Combatant>();
    // The leader's model supplies the arena's rotation and part of its centre. Without it, or
    // without enemies, the result is null, which callers must expect.
    if (enemies.IsEmpty() || !leader || !leader->WorldObject()) {
        return {};
    }
    List<Ref<Group>> groups;
    // Enemies of the same group add it once, or its members would weigh more than once in the
    // centre.
    for (auto enemy : enemies) {
        if (!groups.Contains(enemy->Group())) {
            groups.Add(enemy->Group());
        }
    }
    // The centre counts each battle member of the enemies' groups who has a model, even one not in
    // `enemies`, but only the leader from the player's side.
    List<Ref<Transform>> transforms;
    for (auto group : groups) {
        for (auto member : group->GetBattle()) {
            if (auto model = member->WorldObject()) {
                transforms.Add(model->GetTransform());
            }
        }
    }
    auto leaderTransform = leader->WorldObject()->GetTransform();
    transforms.Add(leaderTransform);
    const auto centre = TransformHelper::GetCenterPosition(transforms);
    const auto rotation = leaderTransform->EulerAngles();

    Ref<BattleComponent> arena;
    // The first arena that an enemy's spawner or component supplies is taken. An enemy with a
    // spawner isn't asked for its component, even if the spawner yields nothing; the search moves
    // on to the next enemy.
    for (auto enemy : enemies) {
        auto origin = enemy->Group()->SpawnOrigin();
        if (origin && origin->Spawner()) {
            arena = origin->Spawner()->GetBattleComponent(centre, rotation, {});
        } else if (auto component = enemy->Object()->Component(); component && component->AddCombatantComponent()) {
            arena = component->AddCombatantComponent()->GetBattleComponent(centre, rotation, {});
        }
        if (arena) {
            break;
        }
    }
    if (!arena) {
        auto object = Make<Engine::WorldObject>("_Battle");
        object->GetTransform()->SetPositionAndRotation(centre, leaderTransform->Rotation());
        arena = object->AddComponent<BattleComponent>();
        // The first enemy's group alone decides the battle type, even when several groups take
        // part.
        arena->battleType = enemies[0]->Group()->BattleType();
        arena->useSceneID = false;
        arena->DontDestroy();
    }
    // A new shared list replaces whatever start groups a supplied arena already had.
    arena->startGroup = Make<SharedList<Ref<Group>>>(groups);
    return arena;
}

}  // namespace QarnFramework
