#pragma once

#include "framework/battle/actions/base_battle_event.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// An event that the battle itself plays, holding the event block from start to end.
class BattleFlowEvent : public BaseBattleEvent {
    QARN_DECLARE(BattleFlowEvent);

public:
    bool blockPlayer = false;
    bool blockCamera = false;

    void StartEvent(Ref<IEventStarter> starter, Ref<Managed> startingObject) override;
    void EndEvent() override;
    void ExecuteNextStep() override;
    /// Loads another scene, then goes on with step `next`.
    void ChangeScene(Ref<SceneChanger> changer, int next);

    List<Ref<Combatant>> GetActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;
};

class BattleStartEvent : public BattleFlowEvent {
    QARN_DECLARE(BattleStartEvent);

public:
    void StartEvent(Ref<IEventStarter> starter, Ref<Managed> startingObject) override;
    void EndEvent() override;
    void LockCombatants(int index);
    void UnlockCombatants(int index);
};

class BattleEndEvent : public BattleFlowEvent {
    QARN_DECLARE(BattleEndEvent);

public:
    void SetInitialCameraPosition(Ref<Transform> parent, const Vector3& position, const Quaternion& rotation,
                                  float fieldOfView);
};

class PhaseChangeEvent : public BattleFlowEvent {
    QARN_DECLARE(PhaseChangeEvent);

public:
    void SetMembers(const List<Ref<Combatant>>& members) { factionMembers = members; }

    List<Ref<Combatant>> GetActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;

private:
    List<Ref<Combatant>> factionMembers;
};

}  // namespace QarnFramework
