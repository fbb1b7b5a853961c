#pragma once

#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/actions/base_action.h"

namespace QarnFramework {

/// Plays one hit of a damage dealer and has the owning action calculate it. It takes no part in anybody's turn.
class DamageDealerAction : public BaseAction {
    QARN_DECLARE(DamageDealerAction);

public:
    /// Takes copies of the targets and of the hit's events (the reason is beside the constructor).
    DamageDealerAction(Ref<BaseAction> action, const List<Ref<Combatant>>& targets,
                       Ref<Engine::WorldObject> flyingTextTargetObject, const List<Ref<BattleEvent>>& hitEvents,
                       float zoneDamageFactor);

    bool IsType(ActionType) override { return false; }
    Ref<IShortcut> Shortcut() override;
    bool ConsumeDone() override;
    void SetConsumeDone(bool value) override;
    bool CanTarget(Ref<Combatant> combatant) override;
    void PerformAction() override;
    void EventEnded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;
    void AutoActivateUserDamageDealers(bool) override {}

protected:
    void ActionStartSetup() override {}
    void ActionEndSetup() override {}

private:
    Ref<BaseAction> baseAction;
    float zoneDamageFactor = 1.0f;
    bool finished = false;
    Ref<Engine::WorldObject> flyingTextTargetObject;
};

}  // namespace QarnFramework
