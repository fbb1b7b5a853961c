/*
 * Starts battles from where the player is, in two ways. RandomBattleArea measures distance and
 * movement time while the player is in its trigger; once a check succeeds it draws an enemy group,
 * finds or makes an arena and hands the group over to it, and the arena calls EventEnded on the
 * area afterwards. RealTimeBattleArea draws nothing: it adds one to the battle handler's shared
 * area count while it is active and takes the same one back later. Both test their variable
 * conditions as the player enters, and both run SetVariables when a stay that counted ends.
 */
#include "framework/battle/arena/battle_areas.h"

#include "engine/scene/transform.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/helpers/vector_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

QARN_CLASS(RandomBattleArea, BaseConditionComponent) {
    QARN_STORED(battleComponentObject, setBCPos, setBCRot, useNearestArena, arenaRange, battleType, battleChance,
                checkInterval, ignoreHeightDistance, minMoveCheckDistance, minBattleDistance, maxBattleDistance,
                combatant, chance);
    QARN_MEANS(battleComponentObject,
               "The object whose battle component a random battle takes place in; none, the nearest one with "
               "`useNearestArena`, else a new one where the player stands, removed after the battle.");
    QARN_MEANS(setBCPos, "The `battleComponentObject` is moved to where the player stands as the battle starts.");
    QARN_MEANS(setBCRot, "The `battleComponentObject` is turned the way the player faces as the battle starts.");
    QARN_MEANS(useNearestArena,
               "Without a usable `battleComponentObject`, the nearest battle component within `arenaRange` of the "
               "player is used.");
    QARN_MEANS(arenaRange, "With `useNearestArena`, how far the battle component may be from the player.");
    QARN_MEANS(battleType, "The battle system a random battle of this area is fought with.");
    QARN_MEANS(battleChance,
               "The chance in percent, at each check past `minBattleDistance`, that a battle starts; the game's "
               "random battle factor and chance scale it, and 0 starts none.");
    QARN_MEANS(checkInterval,
               "The seconds of movement time between two checks for a battle while the player is in the area.");
    QARN_MEANS(ignoreHeightDistance, "The distances the area measures leave out height.");
    QARN_MEANS(minMoveCheckDistance,
               "A check is made only once the player has moved this far since the last one; standing still starts "
               "no battle.");
    QARN_MEANS(minBattleDistance,
               "How far the player must have gone since the last battle (or since entering) before `battleChance` "
               "is tried.");
    QARN_MEANS(maxBattleDistance,
               "Once the player has gone this far since the last battle (or since entering), the next check starts "
               "one whatever `battleChance` says.");
    QARN_MEANS(combatant,
               "The groups a random battle may be against; one is drawn by `chance`, and the area's level zone "
               "rules apply as they are made.");
    QARN_MEANS(chance,
               "One weight in percent for each entry of `combatant`, drawn against a roll of the game's random "
               "range; a roll past their sum starts no battle.");
    QARN_HOLDS(battleComponent);
}

QARN_CLASS(RealTimeBattleArea, BaseConditionComponent) {
    QARN_HOLDS(colliderComponent, collider2DComponent);
}

// Random encounters.

bool RandomBattleArea::IsPlayer(Ref<Engine::WorldObject> object) {
    // Without a player nothing matches; unlike in RealTimeBattleArea, a child object of the player
    // does not match either.
    auto player = Qarn::Game()->GetPlayer();
    return player && object == player;
}

// The variable conditions are tested here and not again in Stayed, so a change while the player is
// inside takes effect at the next entry.
void RandomBattleArea::Entered(Ref<Engine::WorldObject> object) {
    if (IsPlayer(object) && CheckVariables()) {
        isInTrigger = true;
        InitInterval(object->GetTransform()->Position());
    }
}

void RandomBattleArea::Stayed(Ref<Engine::WorldObject> object) {
    // No check runs and no time builds up during a battle, and isInTrigger keeps out a stay whose
    // entry failed the conditions.
    if (isInTrigger && !Qarn::Control()->InBattle() && IsPlayer(object)) {
        auto transform = object->GetTransform();
        CheckInterval(transform->Position(), transform->EulerAngles());
    }
}

void RandomBattleArea::Left(Ref<Engine::WorldObject> object) {
    // Leaving counts only for a stay that Entered accepted, so SetVariables does not run for a
    // refused one.
    if (isInTrigger && IsPlayer(object)) {
        isInTrigger = false;
        SetVariables();
    }
}

void RandomBattleArea::OnTriggerEnter(Ref<Collider> other) {
    Entered(other->Object());
}

void RandomBattleArea::OnTriggerEnter2D(Ref<Collider2D> other) {
    Entered(other->Object());
}

void RandomBattleArea::OnTriggerStay(Ref<Collider> other) {
    Stayed(other->Object());
}

void RandomBattleArea::OnTriggerStay2D(Ref<Collider2D> other) {
    Stayed(other->Object());
}

void RandomBattleArea::OnTriggerExit(Ref<Collider> other) {
    Left(other->Object());
}

void RandomBattleArea::OnTriggerExit2D(Ref<Collider2D> other) {
    Left(other->Object());
}

// Both marks start at the entry point, so the player has to get minBattleDistance away from it
// before battleChance is tried.
void RandomBattleArea::InitInterval(const Vector3& position) {
    timeout = 0.0f;
    lastPosition = position;
    lastBattlePosition = position;
}

void RandomBattleArea::CheckInterval(const Vector3& position, const Vector3& rotation) {
    auto game = Qarn::Game();
    // Time adds up even while the player stands still, but the movement test below holds the check
    // back until lastPosition is far enough away.
    timeout += game->DeltaMovementTime();
    if (VectorHelper::Distance(lastPosition, position, ignoreHeightDistance) < minMoveCheckDistance ||
        timeout < checkInterval) {
        return;
    }
    // Taking off one interval in place of zeroing keeps the rest: with an interval of 0.5 and a
    // timeout of 0.6, the next check is 0.1 nearer. The early return above leaves lastPosition
    // alone, so short steps away from it add up.
    timeout -= checkInterval;
    lastPosition = position;
    // The distance is taken straight from the last encounter's place, so walking in circles near
    // it does not add up.
    const float distance = VectorHelper::Distance(lastBattlePosition, position, ignoreHeightDistance);
    // The product is in percent: a battleChance of 10 with a factor of 1 and a game chance of 50
    // gives 10 * 1 * 50 / 100 = 5.
    const float encounterChance = battleChance * game->RandomBattleFactor() * game->RandomBattleChance() / 100.0f;
    auto settings = Qarn::GameSettings();
    // With the default distances of 5 and 15, a distance of 4 starts nothing, 8 leaves it to
    // CheckRandom and 15 starts a battle without a roll. A chance of 0 or less wins over all of
    // these, even past maxBattleDistance.
    if (encounterChance <= 0.0f ||
        !(distance >= maxBattleDistance || (distance >= minBattleDistance && settings->CheckRandom(encounterChance)))) {
        return;
    }
    // Set before the group is drawn, so the distance starts anew even when the draw below ends
    // without a battle.
    lastBattlePosition = position;
    const float roll = settings->GetRandom();
    float sum = 0.0f;
    // Each weight covers a stretch of the roll, both ends included. With weights of 30 and 50, a
    // roll of 30 takes entry 0, 60 takes entry 1 (30 to 80) and 90 takes none. A weight without a
    // combatant entry ends the draw with no battle.
    for (int index = 0; index < chance.Count(); index++) {
        if (sum <= roll && roll <= sum + chance[index]) {
            if (index < combatant.Count()) {
                StartBattle(index, position, rotation);
            }
            return;
        }
        sum += chance[index];
    }
}

// Tries the set object, then the nearest arena, then makes one. A set object without a
// BattleComponent is neither moved nor turned and falls through to the next choice.
Ref<BattleComponent> RandomBattleArea::FindArena(const Vector3& position, const Vector3& rotation) {
    if (battleComponentObject) {
        if (auto arena = battleComponentObject->GetComponent<BattleComponent>()) {
            auto transform = arena->GetTransform();
            if (setBCPos) {
                transform->SetPosition(position);
            }
            if (setBCRot) {
                transform->SetEulerAngles(rotation);
            }
            return arena;
        }
    }
    // An arena found this way keeps its place, since setBCPos and setBCRot apply to the set
    // object.
    if (useNearestArena) {
        if (auto arena = ComponentHelper::GetNearest<BattleComponent>(position, arenaRange)) {
            return arena;
        }
    }
    auto object = Make<Engine::WorldObject>("_RandomBattle");
    object->GetTransform()->SetPositionAndRotation(position, Quaternion::Euler(rotation));
    // Marks the arena as the area's own, so that EventEnded destroys this one and leaves arenas of
    // the scene alone.
    destroyComponent = true;
    return object->AddComponent<BattleComponent>();
}

// The index must lie within combatant, which CheckInterval tests before the call.
void RandomBattleArea::StartBattle(int index, const Vector3& position, const Vector3& rotation) {
    // Tested before FindArena, so that no arena is made or moved where groups may not be created.
    if (!Qarn::Access()->Combatant()->HasSpawnCreationAuthority()) {
        return;
    }
    battleComponent = FindArena(position, rotation);
    // Without the scene ID the fight is neither refused as fought already nor recorded under the
    // arena's own ID, so random battles can repeat.
    battleComponent->useSceneID = false;
    battleComponent->battleType = battleType;
    battleComponent->startType = EventStartType::None;
    auto group = combatant[index]->GetGroup(/*allowLevelZone=*/true, battleComponent->GetTransform()->Position());
    if (group) {
        // Passing this makes the area the starter: the arena calls EventEnded when the sequence is
        // over, and also when it refuses the start.
        battleComponent->StartGroup(group, this);
    } else {
        // No arena will report back here, so the clean-up is called directly; it removes an arena
        // made for this battle.
        EventEnded();
    }
}

// Does nothing for an arena of the scene. Clearing destroyComponent at the end makes a second call
// return at once.
void RandomBattleArea::EventEnded() {
    if (!destroyComponent) {
        return;
    }
    if (battleComponent) {
        EngineWrapper::Destroy(battleComponent->Object());
    }
    battleComponent = {};
    destroyComponent = false;
}

void RandomBattleArea::DontDestroy() {}

void RandomBattleArea::OnSceneLoaded() {}

Ref<Engine::WorldObject> RandomBattleArea::WorldObject() {
    return Object();
}

// Real-time battle areas.

bool RealTimeBattleArea::IsSceneArea() {
    // Has its meaning only once OnFirstFrame has looked for the colliders; before that both are
    // empty and any area would pass.
    return !colliderComponent && !collider2DComponent;
}

void RealTimeBattleArea::OnFirstFrame() {
    colliderComponent = Object()->GetComponent<Collider>();
    collider2DComponent = Object()->GetComponent<Collider2D>();
    if (CheckAutoDestroy()) {
        return;
    }
    // A scene area has no trigger to enter, so it counts from the first frame until it is
    // disabled.
    if (IsSceneArea()) {
        counted = true;
        Count(1);
    }
}

void RealTimeBattleArea::OnDisabled() {
    if (!Qarn::Instantiated() || !Qarn::Game()) {
        return;  // The game is being torn down.
    }
    // An EnterBattle or ExitBattle that still waits for its frames finds its flag cleared and
    // stops without touching the count.
    doStart = false;
    doEnd = false;
    // Only an area that was counted takes itself out of the count: another one's would end a battle that the player
    // is still inside.
    if (counted) {
        counted = false;
        Count(-1);
        SetVariables();
    }
}

// The count is shared by the real-time areas, so overlapping ones add up: leaving one of two takes
// it from 2 to 1.
void RealTimeBattleArea::Count(int add) {
    auto battle = Qarn::Battle();
    battle->SetRealTimeAreaCount(battle->RealTimeAreaCount() + add);
}

bool RealTimeBattleArea::IsPlayer(Ref<Engine::WorldObject> object) {
    auto player = Qarn::Game()->GetPlayer();
    if (!player) {
        return false;
    }
    // Comparing the roots lets a collider on a child object of the player count as the player.
    return object == player || object->GetTransform()->Root() == player->GetTransform()->Root();
}

// A new entry cancels a pending exit, and Left does the reverse, so whichever came last wins.
void RealTimeBattleArea::Entered(Ref<Engine::WorldObject> object) {
    if (IsPlayer(object) && CheckVariables()) {
        doStart = true;
        doEnd = false;
        StartRoutine(EnterBattle());
    }
}

void RealTimeBattleArea::Left(Ref<Engine::WorldObject> object) {
    if (IsPlayer(object)) {
        doStart = false;
        doEnd = true;
        StartRoutine(ExitBattle());
    }
}

void RealTimeBattleArea::OnTriggerEnter(Ref<Collider> other) {
    Entered(other->Object());
}

void RealTimeBattleArea::OnTriggerEnter2D(Ref<Collider2D> other) {
    Entered(other->Object());
}

void RealTimeBattleArea::OnTriggerExit(Ref<Collider> other) {
    Left(other->Object());
}

void RealTimeBattleArea::OnTriggerExit2D(Ref<Collider2D> other) {
    Left(other->Object());
}

// Waits two frames so that an exit right after the entry can cancel it. With an entry in frame 10
// and an exit in frame 11, this resumes in frame 12, finds doStart false and stops.
Routine RealTimeBattleArea::EnterBattle() {
    co_await NextFrame();
    co_await NextFrame();
    if (!doStart) {
        co_return;
    }
    doStart = false;
    doEnd = false;
    // Several colliders of the player can each call Entered; this test keeps the area at one in
    // the count.
    if (!counted) {
        counted = true;
        Count(1);
    }
}

// Waits like EnterBattle: leaving in frame 20 and coming back in 21 clears doEnd before this
// resumes in 22, so the count stays as it was and the battle is not broken off.
Routine RealTimeBattleArea::ExitBattle() {
    co_await NextFrame();
    co_await NextFrame();
    if (!doEnd) {
        co_return;
    }
    doStart = false;
    doEnd = false;
    // An exit without a counted stay, as after failed conditions, changes neither the count nor
    // the variables.
    if (counted) {
        counted = false;
        Count(-1);
        SetVariables();
    }
}

}  // namespace QarnFramework
