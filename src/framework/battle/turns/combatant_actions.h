#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/core/timed_work.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// A cast counts its time down; the other states wait on what the battle does.
inline bool HoldsWork(CombatantActionState state) {
    return state == CombatantActionState::Casting;
}

/// The part through which a combatant's battle actions are chosen, booked, cast and handed to the battle.
class CombatantActions : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantActions);

public:
    explicit CombatantActions(Ref<Combatant> owner) : owner(owner) {}

    void Tick(float battleTime);
    /// Resets the part at the start of a battle, at its end and on death.
    void Clear(bool start);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    CombatantActionState ActionState() const { return actionState; }
    void SetActionState(CombatantActionState value);
    NotifyCombatant& ActionStateChanged() { return actionStateChangedHandler; }
    void FireActionStateChanged();
    bool BlockActionUse() const { return blockActionUse; }
    void SetBlockActionUse(bool value);
    bool IsWaiting() const { return waitForAction; }
    void SetIsWaiting(bool value) { waitForAction = value; }
    bool AutoAttacking() const { return autoAttacking; }

    // Choosing
    bool CanChoose();
    /// Like `CanChoose`, whatever the combatant is doing meanwhile.
    bool CanContinueChoosing();
    void Choose(bool newTurn, bool autoCallMenu);
    void ChooseAccess(bool newTurn, bool autoCallMenu);
    void ChooseAuto(bool newTurn);
    void ChooseAutoAccess(bool newTurn);
    bool IsChoosing() const { return isChoosingAction; }
    void SetIsChoosing(bool value);
    bool IsPreChoosing() const { return isPreChoosing; }
    bool FinishedChoosing() const { return finishedChoosing; }
    void SetFinishedChoosing(bool value) { finishedChoosing = value; }
    bool FirstAction() const { return firstAction; }
    void SetFirstAction(bool value) { firstAction = value; }
    void SelectingGridHighlight(bool doHighlight);
    bool IsSelectingCellHighlight() const { return selectingCellHighlight; }
    NotifyCombatant& ChoosingStateChanged() { return choosingStateChangedHandler; }
    void FireChoosingStateChanged();

    // Handing actions on. An empty action tells the battle that nothing was chosen.
    void Add(Ref<BaseAction> action, bool newTurn);
    void AddAccess(Ref<BaseAction> action, bool newTurn);
    int Count() const { return actionQueue.Count(); }
    bool DequeueAction();
    bool Fired() const { return actionFired; }
    bool FinishAttackQueue() const { return finishAttackQueue; }
    void SetFinishAttackQueue(bool value) { finishAttackQueue = value; }
    bool AllowPerformingAction(bool isAutoAttack);
    /// The battle has dropped the combatant's queued actions.
    void Removed();

    // Actions that are used in place of the next choices
    void AddNextAction(Ref<BaseAction> action, NextBattleActionChange actionChange);
    Ref<BaseAction> GetNextAction();
    void ClearNextActions();
    NotifyCombatant& NextActionChanged() { return nextActionChangedHandler; }
    void FireNextActionChanged();

    // Casting. The times are -1 while there is no cast.
    void CastAction(Ref<BaseAction> action);
    void CancelCast();
    bool IsCasting();
    bool CanCastMove();
    bool CanCancelCast();
    Ref<BaseAction> GetCastingAction();
    float CastTime();
    float CastTimeMax();
    NotifyCombatant& CastingStateChanged() { return castingStateChangedHandler; }
    Notify& CastingTimeChanged() { return castingTimeChangedHandler; }
    void FireCastingStateChanged();

    // Combos
    void InitActionCombos();
    void ResetActionCombos();
    void AddActionCombo(int comboID);
    void RemoveActionCombo(int comboID);
    bool HasActionCombo(int comboID);
    void CheckActionCombos(Ref<BaseAction> performedAction);

private:
    /// Ends the turn of a combatant that died or left the battle meanwhile.
    bool CannotChooseNow();
    bool StartAutoGridMove(bool autoCallMenu);
    void ForcedAttack(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies);
    /// Books the action's cost on the bar. False when `Add` is done: the action was refused or waits in the queue.
    bool Book(Ref<BaseAction> action);
    void TickCast(float battleTime);
    /// Whether a combo's time runs. A combo's time starts only through `CheckActionCombos` and `LoadGame`, which
    /// count the combos again, as each tick does.
    void CountRunningCombos();
    void TickAutoAttack(float battleTime);

    // What every frame reads comes first.
    Ref<Combatant> owner;
    List<Ref<ActionCombo>> actionCombos;
    TimedWork<TickPart::Battle, CombatantActionState> actionState;
    TimedWork<TickPart::Battle, bool> combosRun;
    List<Ref<BaseAction>> actionQueue;
    List<Ref<BaseAction>> nextAction;
    Ref<BaseAction> castingAction;
    List<int> knownActionCombos;
    float autoAttackTime = 0.0f;

    NotifyCombatant actionStateChangedHandler;
    bool blockActionUse = false;
    bool waitForAction = false;
    bool autoAttacking = false;
    bool isChoosingAction = false;
    bool isPreChoosing = false;
    bool finishedChoosing = false;
    bool firstAction = false;
    bool selectingCellHighlight = false;
    NotifyCombatant choosingStateChangedHandler;
    bool actionFired = false;
    bool finishAttackQueue = false;
    NotifyCombatant nextActionChangedHandler;
    NotifyCombatant castingStateChangedHandler;
    Notify castingTimeChangedHandler;
};

}  // namespace QarnFramework
