#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/combatants/core/timed_work.h"
#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"

namespace QarnFramework {

/// The part that holds a combatant's state in battle: its turn, its bars and timers, its attackers and its menu.
class CombatantBattle : public Managed, public virtual ISaveData {
    QARN_DECLARE(CombatantBattle);

public:
    explicit CombatantBattle(Ref<Combatant> owner);

    /// True when a reuse block ended.
    bool Tick(float battleTime);
    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

    // Taking part
    bool InBattle() const { return inBattle; }
    void StartBattle();
    void EndBattle();
    void ClearBattle(bool start);
    void Escape();
    void Death();
    NotifyCombatant& BattleStateChanged() { return battleStateChangedHandler; }
    void FireBattleStateChanged();
    bool Defending() const { return isDefending; }
    void SetDefending(bool value) { isDefending = value; }
    bool EnableAutoAttack() const { return enableAutoAttack; }
    void SetEnableAutoAttack(bool value) { enableAutoAttack = value; }
    bool ItemStolen() const { return itemStolen; }
    void SetItemStolen(bool value) { itemStolen = value; }
    bool MoneyStolen() const { return moneyStolen; }
    void SetMoneyStolen(bool value) { moneyStolen = value; }
    Ref<BattleStatistic> Statistic() const { return battleStatistic; }
    Ref<QarnFramework::CombatantLinks> CombatantLinks();
    bool HasCombatantLinks();

    // Turns. The callbacks come once the turn's events have run, which may be at once.
    void StartTurn(bool canPerform, const Notify& callback);
    void EndTurn(const Notify& callback);
    void StartEndTurn(const Notify& callback);
    /// The start of a turn without its events. False when the combatant dies of it.
    bool InitNewTurn(bool canPerform);
    void EndTurnCommand(bool isSilent);
    void InitTurnEnd(bool stopActionTime);
    bool CanEndTurn();
    int Turn() const { return currentTurn; }
    CombatantTurnState TurnState() const { return turnState; }
    void SetTurnState(CombatantTurnState value);
    NotifyCombatant& TurnStateChanged() { return turnStateChangeHandler; }
    float TurnValue() const { return turnValue; }
    void SetTurnValue(float value);
    Notify& TurnValueChanged() { return turnValueChangeHandler; }
    /// Scratch space for forecasts of the turn order.
    float TurnValueDummy() const { return turnValueDummy; }
    void SetTurnValueDummy(float value) { turnValueDummy = value; }
    int LastTurnIndex() const { return lastTurnIndex; }
    void SetLastTurnIndex(int value) { lastTurnIndex = value; }
    AllowTurnControl TurnControlAllowed() const { return turnControlAllowed; }
    void SetTurnControlAllowed(AllowTurnControl value) { turnControlAllowed = value; }
    AllowTurnControl TurnCameraControlAllowed() const { return turnCameraControlAllowed; }
    void SetTurnCameraControlAllowed(AllowTurnControl value) { turnCameraControlAllowed = value; }

    // The action bar: the action points of the turn, or the timebar of an active-time battle
    float ActionBar() const { return actionBar; }
    void SetActionBar(float value);
    float UsedActionBar() const { return usedActionBar; }
    void SetUsedActionBar(float value);
    float MaxActionBar() const { return maxActionBar; }
    void SetMaxActionBar(float value);
    bool CanUse(float actionCost);
    bool ReceiveActionsPerTurn() const { return receiveActionsPerTurn; }
    void SetReceiveActionsPerTurn(bool value) { receiveActionsPerTurn = value; }
    bool TimeBarRunning() const { return timeBarRunning; }
    void SetTimeBarRunning(bool value) { timeBarRunning = value; }
    NotifyCombatant& ActionBarChanged() { return actionBarChangeHandler; }
    Notify& SimpleActionBarChanged() { return simpleActionBarChangeHandler; }

    // The time limit of the turn, which runs in real time
    void InitActionTime(float time, bool keepUnusedTime);
    void TickActionTime();
    float ActionTime() const { return actionTime->left; }
    void SetActionTime(float value);
    float ActionTimeMax() const { return actionTimeMax; }
    bool ActionTimeRunning() const { return actionTime->running; }
    void SetActionTimeRunning(bool value);
    Notify& ActionTimeChanged() { return actionTimeChangeHandler; }

    // The delay after a use
    float DelayTime() const { return delayTime; }
    void SetDelayTime(float value);
    float DelayTimeMax() const { return delayTimeMax; }
    Notify& DelayTimeChanged() { return delayTimeChangeHandler; }

    // The battle menu, which only the player's combatants have
    Ref<ActiveBattleMenu> BattleMenu();
    int BattleMenuID();
    void ShowBattleMenu();
    void EndBattleMenu(bool cancel);

    // Targets and attackers
    List<Ref<Combatant>>& LastTargets() { return lastTargets; }
    /// Copies the members of the list; none leaves the targets empty.
    void SetLastTargets(const List<Ref<Combatant>>& targets) { lastTargets = targets; }
    /// The part's own list of attackers.
    List<Ref<Combatant>>& AttackedBy() { return attackedByCombatant; }
    void SetAttackedBy(Ref<Combatant> attacker, bool addFaction);
    void RemoveAttackedBy(Ref<Combatant> attacker, bool removeFaction);
    void ClearAttackedBy();
    bool CheckAttackedByFaction(int factionID);
    Ref<Combatant> KilledBy() const { return killedByCombatant; }
    void SetKilledBy(Ref<Combatant> value) { killedByCombatant = value; }

    // The grid
    QarnFramework::GridMoveState GridMoveState() const { return gridMoveState; }
    void SetGridMoveState(QarnFramework::GridMoveState value) { gridMoveState = value; }
    void InitGridMoveRange();
    float GridMoveRange() const { return gridMoveRange; }
    void SetGridMoveRange(float value);
    float GridMoveRangeMax() const { return gridMoveRangeMax; }
    void SetGridMoveRangeMax(float value);
    NotifyCombatant& GridMoveRangeChanged() { return gridMoveRangeChangeHandler; }
    Notify& SimpleGridMoveRangeChanged() { return simpleGridMoveRangeChangeHandler; }
    void ChooseGridOrientation(const Notify& callback, bool canCancel);

    // Reuse blocks and temporary abilities
    void AddUseBlock(Ref<UseBlock> block);
    void RemoveUseBlock(UseBlockType type, int id);
    void ClearUseBlock();
    void ClearUseBlock(UseBlockType type);
    bool IsReuseBlocked(UseBlockType type, int id);
    float GetReuseTime(UseBlockType type, int id);
    std::string GetReuseTimeText(UseBlockType type, int id, int decimals);
    void AddAutoRemoveTemporaryAbility(Ref<RemoveTemporaryAbility> remove);
    void ClearAutoRemoveTemporaryAbility();

private:
    /// What battle start and end and death set back: turn value, bars, delay and grid move.
    void ResetBattleValues();
    void RunTurnStartEvents(bool canPerform, Notify callback);
    void FinishTurnEnd(Notify callback);
    void ChangeBar(float& field, float value);
    Ref<Combatant> GridOrientationTarget();
    void RemoveUseBlockWhere(FunctionRef<bool(Ref<UseBlock>)> leaves);
    Ref<UseBlock> FindUseBlock(UseBlockType type, int id);

    /// The time limit of the turn, which counts down while it runs and has time left.
    struct ActionTimeLeft {
        float left = 0.0f;
        bool running = false;

        friend bool HoldsWork(const ActionTimeLeft& time) { return time.running && time.left > 0; }
    };
    void SetActionTimeLeft(float value) { actionTime.Set(owner, {value, actionTime->running}); }

    // What every frame reads comes first: what the tick counts down or looks at.
    Ref<Combatant> owner;
    TimedWork<TickPart::Battle, bool> inBattle;
    TimedWork<TickPart::Battle, float> delayTime;
    TimedWork<TickPart::Battle, ActionTimeLeft> actionTime;
    TimedWork<TickPart::Battle, Ref<ActiveBattleMenu>> battleMenu;
    TimedWork<TickPart::Battle, List<Ref<UseBlock>>> reuseBlock;
    TimedWork<TickPart::Battle, List<Ref<RemoveTemporaryAbility>>> removeTemporaryAbility;

    Ref<QarnFramework::CombatantLinks> combatantLinks;
    List<int> attackedByFaction;
    NotifyCombatant battleStateChangedHandler;
    bool isDefending = false;
    bool enableAutoAttack = true;
    bool itemStolen = false;
    bool moneyStolen = false;
    Ref<BattleStatistic> battleStatistic;
    int currentTurn = 0;
    CombatantTurnState turnState = CombatantTurnState::BeforeTurn;
    NotifyCombatant turnStateChangeHandler;
    float turnValue = 0.0f;
    Notify turnValueChangeHandler;
    float turnValueDummy = 0.0f;
    int lastTurnIndex = -1;
    AllowTurnControl turnControlAllowed = AllowTurnControl::None;
    AllowTurnControl turnCameraControlAllowed = AllowTurnControl::None;
    float actionBar = 0.0f;
    float usedActionBar = 0.0f;
    float maxActionBar = 0.0f;
    bool receiveActionsPerTurn = false;
    bool timeBarRunning = true;
    NotifyCombatant actionBarChangeHandler;
    Notify simpleActionBarChangeHandler;
    float actionTimeMax = 0.0f;
    Notify actionTimeChangeHandler;
    float delayTimeMax = 0.0f;
    Notify delayTimeChangeHandler;
    List<Ref<Combatant>> lastTargets;
    List<Ref<Combatant>> attackedByCombatant;
    Ref<Combatant> killedByCombatant;
    QarnFramework::GridMoveState gridMoveState = QarnFramework::GridMoveState::Available;
    float gridMoveRange = 0.0f;
    float gridMoveRangeMax = 0.0f;
    NotifyCombatant gridMoveRangeChangeHandler;
    Notify simpleGridMoveRangeChangeHandler;
};

}  // namespace QarnFramework
