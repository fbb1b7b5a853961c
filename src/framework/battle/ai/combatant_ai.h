#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/notify.h"
#include "framework/core/save_data.h"
#include "framework/values/requirements/status_changed.h"

namespace QarnFramework {

/// Chooses a combatant's actions when the player does not: by its rulesets, then its behaviours, then its own graphs.
class CombatantAI : public Managed, public virtual ISaveData, public virtual IStatusChanged {
    QARN_DECLARE(CombatantAI);

public:
    explicit CombatantAI(Ref<Combatant> owner);

    /// Builds the slots that the combatant's settings list.
    void Init();
    void Clear();
    void Tick(float battleTime);
    void TickDecisionTime(float battleTime, bool checkConditions);

    bool AIControlled() const { return aiControlled; }
    void SetAIControlled(bool value) { aiControlled = value; }
    bool Blocked() const { return blocked; }
    void SetBlocked(bool value) { blocked = value; }
    float DecisionTime() const { return decisionTime; }
    void SetDecisionTime(float value) { decisionTime = value; }
    float RealTimeTimeout() const { return realTimeTimeout; }
    void SetRealTimeTimeout(float value) { realTimeTimeout = value; }
    Ref<Combatant> RealTimeCounterTarget() const { return realTimeCounterTarget; }
    void SetRealTimeCounterTarget(Ref<Combatant> value) { realTimeCounterTarget = value; }

    // Deciding
    /// Falls back to the base attack or to doing nothing. Empty only when it has ended the turn instead.
    /// `inBattleRange` says that a search has already kept only the combatants within the battle range of the owner.
    Ref<BaseAction> GetAction(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies, bool checkTime,
                              bool checkUseCosts, bool inBattleRange = false);
    Ref<BaseAction> GetBattleAIOutcome(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies,
                                       bool checkTime, bool checkUseCosts);
    bool SetActionTargets(Ref<BaseAction> action, const List<Ref<Combatant>>& preferredTargets,
                          const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies);
    bool ChangeMoveAI();

    // What the rulesets allow
    bool CanUseAction(Ref<BaseAction> action);
    bool CanUseAbility(int abilityID);
    bool CanUseAttack();
    bool CanUseCounterAttack();
    bool CanUseItem(int itemID);

    // Behaviours. Slot index -1 means the last slot for removing, the first free one for equipping and the first
    // filled one for unequipping.
    List<Ref<QarnFramework::AIBehaviourSlot>>& AIBehaviourSlot() { return aiBehaviourSlot; }
    void AddAIBehaviourSlots(const List<Ref<AIBehaviourSlotSetting>>& settings);
    void RemoveAIBehaviourSlot(int slotIndex, bool toInventory);
    void RemoveAllAIBehaviourSlots(bool toInventory);
    bool IsAIBehaviourEquipped(int id);
    void EquipAIBehaviourAccess(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange);
    void EquipAIBehaviour(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange);
    void UnequipAIBehaviourAccess(int slotIndex, bool toInventory, bool notifyChange);
    void UnequipAIBehaviour(int slotIndex, bool toInventory, bool notifyChange);
    void UnequipAIBehaviourID(int id, bool toInventory, bool notifyChange);

    // Rulesets, likewise
    List<Ref<QarnFramework::AIRulesetSlot>>& AIRulesetSlot() { return aiRulesetSlot; }
    void AddAIRulesetSlots(const List<Ref<AIRulesetSlotSetting>>& settings);
    void RemoveAIRulesetSlot(int slotIndex, bool toInventory);
    void RemoveAllAIRulesetSlots(bool toInventory);
    bool IsAIRulesetEquipped(int id);
    void EquipAIRulesetAccess(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange);
    void EquipAIRuleset(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange);
    void UnequipAIRulesetAccess(int slotIndex, bool toInventory, bool notifyChange);
    void UnequipAIRuleset(int slotIndex, bool toInventory, bool notifyChange);
    void UnequipAIRulesetID(int id, bool toInventory, bool notifyChange);

    bool IsAITypeEquipped(int aiTypeID, bool checkParent);
    /// Unequips whatever comes off by itself when its requirement fails.
    void CheckSlots(bool notifyChange = true);
    void OnStatusChanged(Ref<Combatant> /*combatant*/) override { CheckSlots(); }

    NotifyCombatant& Changed() { return changed; }
    Notify& SimpleChanged() { return simpleChanged; }
    void FireChanged();

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

private:
    Ref<BaseAction> DecideByAI(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies, bool checkTime,
                               bool checkUseCosts, bool inBattleRange);
    Ref<BaseAction> CheckActionRange(Ref<BaseAction> action);
    /// What the battle system cannot pay for becomes doing nothing.
    Ref<BaseAction> CheckActionCost(Ref<BaseAction> action);
    /// The action of doing nothing, which the play trace's AI lines name with why, once until the cause changes.
    Ref<BaseAction> Idle(const char* why);
    void TraceIdle(const char* why);
    bool RulesetsAllow(FunctionRef<bool(Ref<AIRuleset>)> allows);
    bool CanTick();
    void UnequipSlot(Ref<Managed> slot, bool toInventory);
    /// Follows or stops following what the requirements of the slots' entries check.
    void WatchSlots(bool behaviours, bool watch);

    Ref<Combatant> owner;
    List<Ref<QarnFramework::AIBehaviourSlot>> aiBehaviourSlot;
    List<Ref<QarnFramework::AIRulesetSlot>> aiRulesetSlot;
    bool aiControlled = false;
    bool blocked = false;
    float decisionTime = 0;
    Ref<Combatant> realTimeCounterTarget;
    float realTimeTimeout = 0;
    const char* tracedIdle = nullptr;  ///< Why the combatant last did nothing, as told; none once it acts.
    NotifyCombatant changed;
    Notify simpleChanged;
};

}  // namespace QarnFramework
