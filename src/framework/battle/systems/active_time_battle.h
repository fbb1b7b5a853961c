#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/systems/sequenced_battle.h"
#include "framework/battle/systems/systems_enums.h"
#include "framework/core/notify.h"

namespace QarnFramework {

/// Every combatant's timebar fills in fixed ticks, and it may choose when the bar reaches a border.
class ActiveTimeBattle : public SequencedBattle {
    QARN_DECLARE(ActiveTimeBattle);

public:
    int timeFormulaID = 0;
    float initialValueTime = 0.0f;
    bool timeSkip = false;
    int startFormulaID = 0;
    float initialValueStart = 0.0f;
    float menuBorder = 1000.0f;
    float actionBorder = 1000.0f;
    float maxTimebar = 1000.0f;
    float tickInterval = 0.05f;
    bool separateTicks = true;

    bool menuPause = true;
    bool menuPauseCastTime = false;
    bool choosingPause = false;
    bool choosingPauseCastTime = false;
    bool actionPause = false;
    bool actionPauseCastTime = false;

    bool multiChoice = false;
    bool useAllActions = false;
    UseTimebarAction useTimebarAction = UseTimebarAction::ActionBorder;
    bool battleMenuKeyEndsTurn = false;
    bool canAutoAttack = true;
    bool blockAutoAttackMenu = false;

    // A command that ends the turn costs `actionBorder`; any other, its own use.
    bool itemEndTurn = true;
    float itemTimebarUse = 1000.0f;
    bool defendEndTurn = true;
    float defendTimebarUse = 1000.0f;
    bool escapeEndTurn = true;
    float escapeTimebarUse = 1000.0f;
    bool noneEndTurn = true;
    float noneTimebarUse = 1000.0f;
    bool changeEndTurn = true;
    float changeTimebarUse = 1000.0f;
    bool gridMoveEndTurn = true;
    float gridMoveTimebarUse = 1000.0f;

    bool CanAutoAttack() override { return canAutoAttack; }
    bool MenuBlockAutoAttack() override { return blockAutoAttackMenu; }
    float GetDefendActionCost(Ref<Combatant> user) override;
    float GetEscapeActionCost(Ref<Combatant> user) override;
    float GetNoneActionCost(Ref<Combatant> user) override;
    float GetChangeMemberActionCost(Ref<Combatant> user) override;
    float GetGridMoveActionCost(Ref<Combatant> user) override;
    void StartBattle(bool changed) override;
    void Tick() override;
    void EndBattle() override;
    bool DoCombatantTick() override;
    bool IsCastTimeTick() override;
    bool CanChoose(Ref<Combatant> combatant) override;
    Ref<Combatant> SelectingCombatant() override;
    void SetSelectingCombatant(Ref<Combatant> combatant) override;
    void CombatantLeftBattleGroup(Ref<Combatant> combatant) override;
    void ActionFinished(Ref<BaseAction> action) override;
    void PerformNextAction3() override;

    bool CanTick();
    bool BlockTick() const { return blockTickCount > 0; }
    /// Counts up for true and down for false.
    void SetBlockTick(bool block);
    Notify& UpdateHUD() { return updateHUDHandler; }
    void FireHUDUpdate();

    // The ticks of battle time
    void TimeTick();
    void ActionTick();
    /// One pass over the group, repeated while time skips ahead.
    void TickGroup(const List<Ref<Combatant>>& group);
    /// Drops those who no longer wait for the player's choice.
    void SelectingCombatantCheck();

private:
    /// What a pass did to the bars: whether any changed, and whether any rose, so came nearer its border.
    struct BarsMoved {
        bool changed = false;
        bool rose = false;
    };
    bool TickPass(const List<Ref<Combatant>>& group, BarsMoved& moved);
    void CloseMenuByKey(Ref<Combatant> combatant);

    float time = 0.0f;
    int currentTick = 0;
    int blockTickCount = 0;
    bool timeRunning = false;
    bool performingActions = false;
    bool toldOfLongSkip = false;  ///< Whether a time skip that reached `timeSkipPasses` with no bar rising was told of.
    List<Ref<Combatant>>
        selectingCombatant;  ///< The player's combatants that wait to choose; the first one has the input.

    Notify updateHUDHandler;
};

}  // namespace QarnFramework
