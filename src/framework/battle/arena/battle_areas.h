/*
 * Declares the two trigger volumes that lead the player into battles. RandomBattleArea is also an
 * event starter, so the arena it hands a group to can report back through EventEnded; its private
 * marks of place and time carry over from one trigger call to the next. RealTimeBattleArea keeps
 * flags instead, which its two routines read some frames after the trigger has set them.
 */
#pragma once

#include "engine/physics/fwd.h"
#include "engine/scene/fwd.h"
#include "framework/battle/arena/battle_combatant.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/interactions/base_condition_component.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

/// A volume in which the walking player runs into enemies by chance.
class RandomBattleArea : public BaseConditionComponent, public virtual IEventStarter {
    QARN_DECLARE(RandomBattleArea);

public:
    Ref<Engine::WorldObject> battleComponentObject;
    bool setBCPos = false;
    bool setBCRot = false;
    bool useNearestArena = false;
    float arenaRange = 20.0f;
    BattleSystemType battleType = BattleSystemType::TurnBased;
    float battleChance = 10.0f;
    float checkInterval = 0.5f;
    bool ignoreHeightDistance = true;
    float minMoveCheckDistance = 0.1f;
    float minBattleDistance = 5.0f;
    float maxBattleDistance = 15.0f;
    List<Ref<BattleCombatant>> combatant = {Make<BattleCombatant>()};
    // Paired with combatant by index; the one weight of 100 covers rolls from 0 to 100, so the
    // default entry is drawn for each of them.
    List<float> chance = {100.0f};

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerStay2D(Ref<Collider2D> other) override;
    void EventEnded() override;
    void DontDestroy() override;
    void OnSceneLoaded() override;
    Ref<Engine::WorldObject> WorldObject() override;

    void InitInterval(const Vector3& position);
    void CheckInterval(const Vector3& position, const Vector3& rotation);
    void StartBattle(int index, const Vector3& position, const Vector3& rotation);

private:
    bool IsPlayer(Ref<Engine::WorldObject> object);
    void Entered(Ref<Engine::WorldObject> object);
    void Stayed(Ref<Engine::WorldObject> object);
    void Left(Ref<Engine::WorldObject> object);
    Ref<BattleComponent> FindArena(const Vector3& position, const Vector3& rotation);

    // True from an entry that met the variable conditions until the player leaves.
    bool isInTrigger = false;
    // Where the last check was made; minMoveCheckDistance is measured from here.
    Vector3 lastPosition;
    // Where the last encounter came up, or the entry point before the first one.
    Vector3 lastBattlePosition;
    // Movement time since the last check, plus what that check left over.
    float timeout = 0.0f;
    Ref<BattleComponent> battleComponent;
    // Set while battleComponent is one that FindArena made and EventEnded has to destroy.
    bool destroyComponent = false;
};

/// A volume in which a real-time battle runs for as long as the player is inside. Without a collider it is the scene.
class RealTimeBattleArea : public BaseConditionComponent {
    QARN_DECLARE(RealTimeBattleArea);

public:
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

    bool IsSceneArea();

private:
    bool IsPlayer(Ref<Engine::WorldObject> object);
    void Entered(Ref<Engine::WorldObject> object);
    void Left(Ref<Engine::WorldObject> object);
    void Count(int add);
    Routine EnterBattle();
    Routine ExitBattle();

    // Whether this area holds one of the battle handler's area count, which it must give back
    // once.
    bool counted = false;
    // A pending entry; setting it clears doEnd, and the other way round.
    bool doStart = false;
    bool doEnd = false;
    Ref<Collider> colliderComponent;
    Ref<Collider2D> collider2DComponent;
};

}  // namespace QarnFramework
