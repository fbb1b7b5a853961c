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
    /// Loads another scene, then goes on with step `next`.
    void ChangeScene(Ref<SceneChanger> changer, int next);

    List<Ref<Combatant>> GetActorCombatant(int index) override;
    /// Actor 0 is the active player group's battle group itself (`Group::SharedBattle`): whoever joins or leaves it
    /// during the event joins or leaves the actor, and what a step removes from the actor leaves the group.
    Ref<SharedList<Ref<Combatant>>> SharedActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;
    int DeclaredActors() const override { return 4; }
    int DeclaredWaypoints() const override { return 4; }
    std::string_view FixedRoles(std::string_view role) const override;

protected:
    int CameraActor() override { return 3; }
    /// Locks the actors' combatants for the run (true) and unlocks them at its end (false).
    virtual void LockActors(bool /*lock*/) {}

private:
    void ChangeFlowBlocks(int add);
};

/// Plays the opening of a battle. Its actors stay registered through scene loads while it runs.
class BattleStartEvent : public BattleFlowEvent {
    QARN_DECLARE(BattleStartEvent);

public:
    void LockCombatants(int index);
    void UnlockCombatants(int index);

protected:
    void LockActors(bool lock) override;
};

/// Plays the outcome of a battle.
class BattleEndEvent : public BattleFlowEvent {
    QARN_DECLARE(BattleEndEvent);

public:
    /// Where a camera reset returns to: the placement from before the battle, which the arena saved.
    void SetInitialCameraPosition(Ref<Transform> parent, const Vector3& position, const Quaternion& rotation,
                                  float fieldOfView);
};

/// Plays the start or the end of a faction's phase. Its one group of actors is the faction's members of the phase.
class PhaseChangeEvent : public BattleFlowEvent {
    QARN_DECLARE(PhaseChangeEvent);

public:
    /// The event holds the phase battle's own list: whoever leaves or joins the phase there leaves or joins actor 0.
    void SetMembers(Ref<SharedList<Ref<Combatant>>> members) { factionMembers = members; }

    List<Ref<Combatant>> GetActorCombatant(int index) override;
    Ref<SharedList<Ref<Combatant>>> SharedActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;
    int DeclaredActors() const override { return 2; }
    int DeclaredWaypoints() const override { return 2; }
    std::string_view FixedRoles(std::string_view role) const override;

protected:
    int CameraActor() override { return 1; }

private:
    Ref<SharedList<Ref<Combatant>>> factionMembers;  ///< None until set.
};

}  // namespace QarnFramework
