// The operations that a game may intercept, as the models offer them: each hands itself, or its owner, to the access
// handler of the game settings, whose default passes the call on to the operation of the same name.

#include "framework/battle/actions/ability_action.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/item.h"

namespace QarnFramework {

// The combatant's model

void CombatantObject::SpawnAccess(const Vector3& position, bool setRotation, float yRotation, bool setScale,
                                  const Vector3& scale) {
    // The gate works on combatants, so `owner` goes in place of this object. Each flag travels
    // right beside the value it belongs to, `setRotation` with `yRotation` and `setScale` with
    // `scale`.
    Qarn::Access()->Combatant()->Spawn(owner, position, setRotation, yRotation, setScale, scale);
}

void CombatantObject::PlaceAtAccess(const Vector3& position, bool setRotation, float yRotation, bool setScale,
                                    const Vector3& scale) {
    Qarn::Access()->Combatant()->PlaceAt(owner, position, setRotation, yRotation, setScale, scale);
}

void CombatantObject::SpawnAtLastPositionAccess() {
    // No position is passed, so finding the last one is left to the operation behind the gate.
    Qarn::Access()->Combatant()->SpawnAtLastPosition(owner);
}

void CombatantObject::DestroyModelAccess() {
    Qarn::Access()->Combatant()->DestroyModel(owner);
}

// Equipment

bool CombatantEquipment::EquipAccess(int partID, Ref<EquipShortcut> equip, Ref<Combatant> fromInventory,
                                     Ref<Combatant> unequipToInventory, bool reset) {
    // The answer is the gate's own, so a derived handler that refuses the change can report that
    // to the caller by false.
    return Qarn::Access()->Combatant()->Equip(owner, partID, equip, fromInventory, unequipToInventory, reset);
}

// Names what to take off by the equipment itself; the overload below names it by the part, and
// only that one takes `reset` and `force`.
void CombatantEquipment::UnequipAccess(Ref<EquipShortcut> equip, Ref<Combatant> toInventory) {
    Qarn::Access()->Combatant()->Unequip(owner, equip, toInventory);
}

void CombatantEquipment::UnequipAccess(int partID, Ref<Combatant> toInventory, bool reset, bool force) {
    // `reset` and `force` are neighbouring bools, so swapping them would still compile; keep the
    // order the same on both sides.
    Qarn::Access()->Combatant()->Unequip(owner, partID, toInventory, reset, force);
}

void CombatantEquipment::UnequipAllAccess(Ref<Combatant> toInventory) {
    Qarn::Access()->Combatant()->UnequipAll(owner, toInventory);
}

// AI slots

void CombatantAI::EquipAIBehaviourAccess(int id, int slotIndex, bool toInventory, bool fromInventory,
                                         bool notifyChange) {
    // In this row of bools `toInventory` stands before `fromInventory`, the other way round from
    // the two combatants in EquipAccess. A mix-up would compile without a word.
    Qarn::Access()->Combatant()->EquipAIBehaviour(owner, id, slotIndex, toInventory, fromInventory, notifyChange);
}

void CombatantAI::UnequipAIBehaviourAccess(int slotIndex, bool toInventory, bool notifyChange) {
    Qarn::Access()->Combatant()->UnequipAIBehaviour(owner, slotIndex, toInventory, notifyChange);
}

void CombatantAI::EquipAIRulesetAccess(int id, int slotIndex, bool toInventory, bool fromInventory, bool notifyChange) {
    // Takes the same argument types as the call for behaviours, so only the method name keeps a
    // ruleset id from being used as a behaviour id.
    Qarn::Access()->Combatant()->EquipAIRuleset(owner, id, slotIndex, toInventory, fromInventory, notifyChange);
}

void CombatantAI::UnequipAIRulesetAccess(int slotIndex, bool toInventory, bool notifyChange) {
    Qarn::Access()->Combatant()->UnequipAIRuleset(owner, slotIndex, toInventory, notifyChange);
}

// Ability trees

bool CombatantAbilities::LearnTreeAccess(int abilityTreeID, bool showConsole) {
    // Learning reports whether it worked, while forgetting below returns nothing.
    return Qarn::Access()->Combatant()->LearnAbilityTree(owner, abilityTreeID, showConsole);
}

void CombatantAbilities::ForgetTreeAccess(int abilityTreeID, bool showConsole) {
    Qarn::Access()->Combatant()->ForgetAbilityTree(owner, abilityTreeID, showConsole);
}

// Actions

void CombatantActions::AddAccess(Ref<BaseAction> action, bool newTurn) {
    // From here on the calls go to the gate's action handler instead of its combatant handler. The
    // owner is put first, as the action alone is not taken to say whose list it joins.
    Qarn::Access()->Action()->AddActionToCombatant(owner, action, newTurn);
}

void CombatantActions::ChooseAccess(bool newTurn, bool autoCallMenu) {
    // The second flag exists only for this choice; ChooseAutoAccess passes on just `newTurn`.
    Qarn::Access()->Action()->Choose(owner, newTurn, autoCallMenu);
}

void CombatantActions::ChooseAutoAccess(bool newTurn) {
    Qarn::Access()->Action()->ChooseAuto(owner, newTurn);
}

void BattleActionHandler::AddAccess(Ref<BaseAction> action) {
    // The battle's list belongs to no single combatant, so the action goes in without an owner,
    // unlike in CombatantActions::AddAccess.
    Qarn::Access()->Action()->AddActionToBattle(action);
}

void BattleActionHandler::UnshiftAccess(Ref<BaseAction> action) {
    // A separate operation from AddAccess, so a derived handler that intercepts added actions has
    // to override both.
    Qarn::Access()->Action()->UnshiftActionToBattle(action);
}

void Item::UseAccess(Ref<ItemShortcut> item, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                     Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doUseCosts,
                     float damageFactor, float damageMultiplier, Ref<VariableHandler> localVariables,
                     Ref<SelectedDataHandler> selectedData, ActionCalculationFinished notify, Ref<ItemAction> action) {
    // The item is passed as its shortcut and this object is not handed over, so whatever the gate
    // needs to know about the item has to come from `item`. The three flags go on in the order
    // fromAction, animate, doUseCosts.
    Qarn::Access()->Action()->UseItem(item, user, targets, flyingTextTargetObject, fromAction, animate, doUseCosts,
                                      damageFactor, damageMultiplier, localVariables, selectedData, notify, action);
}

// Unlike for items, `targets` is a reference that is not const, so the operation behind the gate
// is able to change the caller's own list.
void ActiveAbility::UseAccess(Ref<AbilityShortcut> ability, Ref<Combatant> user, List<Ref<Combatant>>& targets,
                              Ref<WorldObject> flyingTextTargetObject, bool fromAction, bool animate, bool doCounter,
                              bool doUseCosts, float damageFactor, float damageMultiplier,
                              Ref<VariableHandler> localVariables, Ref<SelectedDataHandler> selectedData,
                              const ActionCalculationFinished& notify, Ref<BaseAction> action) {
    // Has one flag more than the item call: `doCounter` sits between `animate` and `doUseCosts`,
    // so arguments copied from there would shift. The action arrives as a BaseAction and is handed
    // on as an AbilityAction, so callers should pass one of that type.
    Qarn::Access()->Action()->UseAbility(ability, user, targets, flyingTextTargetObject, fromAction, animate, doCounter,
                                         doUseCosts, damageFactor, damageMultiplier, localVariables, selectedData,
                                         notify, As<AbilityAction>(action));
}

}  // namespace QarnFramework
