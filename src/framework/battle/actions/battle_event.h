#pragma once

#include "framework/battle/actions/base_battle_event.h"
#include "framework/battle/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Plays one battle action: an attack, a spell, the use of an item or a death.
class BattleEvent : public BaseBattleEvent {
    QARN_DECLARE(BattleEvent);

public:
    bool clearFoundObjects = false;
    bool resetCam = false;
    bool resetLook = false;
    bool calcNeeded = false;  ///< The action's outcome has yet to be calculated in this event.
    bool autoDamageDealers = true;
    bool allowDeadUser = false;
    bool ignoreCamBlock = false;
    float noBlockChance = 100.0f;

    Ref<BaseAction> Action() const { return battleAction; }
    /// Each slot takes the asset of the given slot with the same index.
    void SetModels(const List<Ref<EventModel>>& models);
    void SetAudioClips(const List<Ref<EventAudio>>& clips);

    void StartEvent(Ref<IEventStarter> starter, Ref<Managed> startingObject) override;
    void EndEvent() override;
    void StopEvent(bool clearStarter) override;
    void ExecuteNextStep() override;
    bool PerformCamera() override;

    Objects GetActorObject(int index) override;
    List<Ref<Combatant>> GetActorCombatant(int index) override;
    Objects GetWaypoint(int index) override;
    int DeclaredActors() const override { return 8; }
    int DeclaredWaypoints() const override { return 5; }
    std::string_view FixedRoles(std::string_view role) const override;

protected:
    int CameraActor() override { return 2; }
    std::string WhyNoCamera() override;

private:
    Ref<Combatant> User();
    bool IsDeathAction();
    void DecideCamera();
    static List<Ref<Combatant>> InBattleAround(Ref<Combatant> user, Consider isEnemy);
    /// The ray target first, made when only a point was chosen, then each target's object once.
    Objects TargetObjects();

    bool camBlocked = false;
    bool resetBlock = false;

    Ref<BaseAction> battleAction;
};

}  // namespace QarnFramework
