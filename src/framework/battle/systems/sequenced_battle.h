#pragma once

#include "framework/battle/systems/base_battle.h"

namespace QarnFramework {

/// The systems in which combatants take turns and actions follow each other, or overlap where combat is dynamic.
class SequencedBattle : public BaseBattle {
    QARN_DECLARE(SequencedBattle);

public:
    bool dynamicCombat = false;
    float minTimeBetween = 0.0f;
    bool autoCallBattleMenu = true;
    bool battleMenuCancelCloses = false;
    bool battleMenuKeyCloses = false;
    bool selectingControlMap = false;
    Ref<ActionTimeSettings> actionTime = MakeDefault();

    bool IsDynamicCombat() override { return dynamicCombat; }
    bool CanDecreaseActionTime(Ref<Combatant> combatant) override;
    bool UseControlMap() override;
    /// In dynamic combat the flow goes on `minTimeBetween` after an action has started.
    void PerformingAction(Ref<BaseAction> action) override;

private:
    Routine ActionFinished2(Ref<BaseAction> action);
};

/// The systems that give each combatant a number of action points for its turn.
class ActionPointBattle : public SequencedBattle {
    QARN_DECLARE(ActionPointBattle);

public:
    Ref<ActionsPerTurnSettings> actionsPerTurn = MakeDefault();

    bool CanChoose(Ref<Combatant> combatant) override;
    float GetDefendActionCost(Ref<Combatant> user) override;
    float GetEscapeActionCost(Ref<Combatant> user) override;
    float GetNoneActionCost(Ref<Combatant> user) override;
    float GetChangeMemberActionCost(Ref<Combatant> user) override;
    float GetGridMoveActionCost(Ref<Combatant> user) override;
    void EndBattle() override;
    Ref<Combatant> SelectingCombatant() override { return selectingCombatant; }
    void SetSelectingCombatant(Ref<Combatant> combatant) override { selectingCombatant = combatant; }

protected:
    /// With the battle menu called by key: the battle menu key opens the menu of the player combatant that chooses,
    /// and closes it again where the settings say, as does the menu's cancel key on its list. A close ends the menu
    /// as cancelled when `closeCancels` is set.
    void TickBattleMenuKeys(bool closeCancels);

    Ref<Combatant> selectingCombatant;
    List<Ref<Combatant>> performedOrder;  ///< Those whose turn the system still has to start or to end.
    bool performingActions = false;
};

}  // namespace QarnFramework
