#pragma once

#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

/// A battle system: it decides who may act when, and performs the chosen actions. Each is at once its settings and,
/// while it is current, the state of the fight.
class BaseBattle : public BaseData {
    QARN_DECLARE(BaseBattle);

public:
    BattleControlBlock playerControl = BattleControlBlock::None;
    AllowTurnControl playerControlAllowTurn = AllowTurnControl::None;
    bool playerBattleMenu = false;
    bool transferPlayerControl = false;
    BattleControlBlock cameraControl = BattleControlBlock::None;
    AllowTurnControl cameraControlAllowTurn = AllowTurnControl::None;
    bool cameraBattleMenu = false;

    Ref<AIDecisionTime> aiDecisionTime = MakeDefault();
    bool allowMoveAI = false;
    bool blockInBattleMoveAI = false;
    bool allowInTurnMoveAI = false;
    bool useMoveAIRange = true;
    Ref<Range> moveAIRange = Make<Range>(50.0f);

    Ref<AssetSource<QarnBattleStartEvent>> startEvent = MakeDefault();
    Ref<AssetSource<QarnBattleEndEvent>> victoryEvent = MakeDefault();
    Ref<AssetSource<QarnBattleEndEvent>> escapeEvent = MakeDefault();
    Ref<AssetSource<QarnBattleEndEvent>> defeatEvent = MakeDefault();
    Ref<AssetSource<QarnBattleEndEvent>> leaveArenaEvent = MakeDefault();

    bool useLeaveArena = false;
    Ref<Range> leaveArenaRange = Make<Range>(20.0f);
    bool useLeaveArenaNonPlayer = false;
    bool leaveArenaDestroyNonPlayer = false;
    bool leaveArenaDistanceToPlayer = false;
    Ref<Range> leaveArenaRangeNonPlayer = Make<Range>(20.0f);

    bool gainsUseInventoryAddType = true;
    bool gainsCollectImmediately = false;
    Ref<CollectBattleGainsSettings> collectGains;
    bool gainsDropItems = false;
    bool gainsDropAI = false;
    bool gainsDropRecipes = false;
    bool gainsDropMoney = false;

    AutoGridMoveType playerAutoGridMove = AutoGridMoveType::None;
    bool canCancelAutoGridMove = true;
    bool gridTurnEndOrientation = false;
    Ref<BattleBonuses> bonuses = MakeDefault();

    bool canCounter = true;
    bool defeatPlayerDead = false;
    bool deathImmediately = false;
    bool endImmediately = false;
    bool defendFirst = false;
    bool escapeFirst = false;
    bool changeMemberFirst = false;
    int battleMenuKey = 0;

    void SetData(Ref<DataObject> data) override;

    // Rules
    bool CanCounter() const { return canCounter; }
    bool DefeatOnPlayerDeath() const { return defeatPlayerDead; }
    bool DeathImmediately() const { return deathImmediately; }
    bool EndImmediately() const { return endImmediately; }
    bool DefendFirst() const { return defendFirst; }
    bool EscapeFirst() const { return escapeFirst; }
    bool ChangeMemberFirst() const { return changeMemberFirst; }
    virtual bool IsDynamicCombat() { return true; }
    virtual bool MenuBlockAutoAttack() { return true; }
    virtual bool IsMenuBackAllowed() { return false; }
    virtual bool CanAutoAttack() { return false; }
    virtual float GetDefendActionCost(Ref<Combatant> user) { return 0.0f; }
    virtual float GetEscapeActionCost(Ref<Combatant> user) { return 0.0f; }
    virtual float GetNoneActionCost(Ref<Combatant> user) { return 0.0f; }
    virtual float GetChangeMemberActionCost(Ref<Combatant> user) { return 0.0f; }
    virtual float GetGridMoveActionCost(Ref<Combatant> user) { return 0.0f; }

    // The course of the battle
    /// `changed` says that the system takes over a battle that is already running.
    virtual void StartBattle(bool changed);
    virtual void Tick() {}
    /// Also lets go of the fighters of the battle that ended, so that none outlives it in the system.
    virtual void EndBattle();
    virtual bool DoCombatantTick() { return true; }
    virtual bool IsCastTimeTick() { return true; }

    // Choosing
    virtual bool CanChoose(Ref<Combatant>) { return true; }
    virtual bool CanDecreaseActionTime(Ref<Combatant>) { return false; }
    virtual bool CombatantClicked(Ref<Combatant>) { return false; }
    virtual Ref<Combatant> SelectingCombatant() { return {}; }
    virtual void SetSelectingCombatant(Ref<Combatant>) {}
    virtual void BattleMenuCanceled(Ref<Combatant>) {}
    virtual void SetDecisionTime(Ref<Combatant> combatant);
    /// True when the system ticks a control map itself, in place of the player's.
    virtual bool UseControlMap() { return false; }
    /// Lets the rest of the combatant's battle group choose automatically, once each: a copy of its battle members.
    void SetGroupAuto(Ref<Combatant> combatant);
    bool IsGroupAuto(Ref<Combatant> combatant);

    // The order of combatants
    virtual void RemoveFromOrder(Ref<Combatant>) {}
    virtual void CombatantJoinTurnOrder(Ref<Combatant>) {}
    virtual void OrderChange(Ref<Combatant>, float /*change*/) {}
    virtual void CombatantChanged(Ref<Combatant> /*oldCombatant*/, Ref<Combatant> /*newCombatant*/) {}
    virtual void CombatantLeftBattleGroup(Ref<Combatant> combatant);

    // Actions. An empty one means that nothing was chosen, or performed, and that the flow goes on.
    virtual void ActionAdded(Ref<BaseAction>) {}
    virtual void ActionUnshifted(Ref<BaseAction>) {}
    virtual void PerformingAction(Ref<BaseAction>) {}
    virtual void ActionFinished(Ref<BaseAction>) {}
    void PerformAction(Ref<BaseAction> action);
    /// Calls `PerformNextAction3` on the next frame.
    void PerformNextAction();
    virtual void PerformNextAction3() = 0;

protected:
    List<Ref<Combatant>> groupAuto;

private:
    Routine PerformNextAction2();
};

}  // namespace QarnFramework
