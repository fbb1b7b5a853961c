#pragma once

#include "engine/navigation/fwd.h"
#include "engine/scene/component.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// Sits on every combatant's model. It keeps the combatant registered, measures how the model moves, starts battles
/// when an enemy meets the player and passes on clicks and drops.
class CombatantComponent : public Component {
    QARN_DECLARE(CombatantComponent);

public:
    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    void SetCombatant(Ref<QarnFramework::Combatant> value);
    Ref<AddCombatant> AddCombatantComponent() const { return addCombatantComponent; }
    void SetAddCombatantComponent(Ref<AddCombatant> value) { addCombatantComponent = value; }
    /// Set before the model is replaced, so that losing this one does not count as leaving play.
    bool PreventDestroyReset() const { return preventDestroyReset; }
    void SetPreventDestroyReset(bool value) { preventDestroyReset = value; }

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    void OnFrame() override;
    void OnFrameEnd() override;

    virtual void UpdateMovementDelta();
    virtual void FindGround(Ref<FindGroundSettings> settings);
    virtual void SetVelocity(const Vector3& velocity);
    virtual bool InAir() { return inAir; }
    virtual void SetInAir(bool value) { inAir = value; }
    virtual float HorizontalSpeed() { return horizontalSpeed; }
    virtual float VerticalSpeed() { return verticalSpeed; }
    virtual float LastMoveTime() { return lastMoveTime; }
    virtual void SetLastMoveTime(float value) { lastMoveTime = value; }
    virtual Vector3 LastDirectionLocal() { return lastDirectionLocal; }

    /// Without a drag this is a click on the model.
    virtual bool DropInteract(Ref<DragInfo> drag);

private:
    /// Out of the frame while a frame would do nothing: none of them does anything while no battle is under way and
    /// there is no leader to meet, so they all come back at once when that changes.
    void RestInFrame();
    void StopRestingInFrame();
    static void WakeRestingOnceTheyMayMeet();
    /// Out of the frame end while a frame end would find the same still model, until its transform moves.
    void RestInFrameEndIfStill();
    /// The velocity comes from the position alone and nothing looks for the ground.
    bool OnlyPositionMeasured(Ref<MovementSettings> settings);
    /// A class made from this one may do more in its frame and frame end, or measure and look for the ground its own
    /// way, so only components of this very class leave those calls.
    bool MayRest() const;
    void Register();
    void RemoveIfLeftArena();
    /// Alive and in the scene.
    bool CanAct();
    /// The player's leader while a battle may start by meeting it.
    Ref<QarnFramework::Combatant> LeaderToMeetNow(bool mayReuse);
    void KeepLeaderMet(Ref<QarnFramework::Combatant> leader);
    /// Whether the check found the leader in reach, and so may have started a battle.
    bool CheckAutoStartBattle(Ref<QarnFramework::Combatant> leader);
    Ref<BattleComponent> BattleArena(const Vector3& position, const Vector3& rotation,
                                     Ref<AutoStartBattleSettings> autoStart);
    Vector3 MeasuredVelocity(bool usePositionChange, const Vector3& position);
    Vector3 ModelPosition();
    Ref<Transform> ModelTransform();

    // What every frame reads comes first.
    Ref<QarnFramework::Combatant> combatant;
    bool registered = false;
    bool inAir = false;
    /// The object's transform, which it keeps for life, so that a frame reads the position without the object.
    Ref<Transform> modelTransform;
    Vector3 lastPosition;
    float horizontalSpeed = 0.0f;
    float verticalSpeed = 0.0f;
    float lastMoveTime = 0.0f;
    Vector3 lastDirectionLocal;
    Ref<NavMeshAgent> navMeshAgent;
    Ref<CharacterController> controllerComp;
    Ref<Rigidbody> rigidbodyComp;
    Ref<Rigidbody2D> rigidbody2DComp;

    Ref<AddCombatant> addCombatantComponent;
    bool preventDestroyReset = false;
    /// The place among the components resting out of the frame, or -1.
    int restingIndex = -1;
};

}  // namespace QarnFramework
