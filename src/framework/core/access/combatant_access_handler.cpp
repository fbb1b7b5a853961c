/*
 * Creates combatants and forwards changes to the part of a combatant that owns the data: status,
 * abilities, equipment, AI, battle state or scene object. Creation runs in two steps, a
 * bounds-checked Create followed by Init, and the finished combatant is returned. The other
 * methods check the object they act on and then delegate, so a null one leaves everything
 * unchanged, or gives false where a result is returned. Further arguments, such as an attacker or
 * a target inventory, are passed on without a check.
 */
#include "framework/core/access/combatant_access_handler.h"

#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/group_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/qarn.h"
#include "framework/journal/research/research_item.h"
#include "framework/settings/registries/combatant_registries.h"

namespace QarnFramework {

QARN_CLASS(CombatantAccessHandler, Managed) {}

namespace {

// Shared first step of both CreateInstance overloads. The combatant it returns has not had Init
// called by this code yet, so callers must do that before handing it out.
Ref<Combatant> CreateCombatant(int index, Ref<Group> group, bool showNotification, bool showConsole) {
    const auto combatants = Qarn::Combatants();
    // Valid indexes run from 0 to Count() - 1. With a count of 5, index 4 is created, while 5 and
    // -1 return an empty Ref before Create is reached.
    if (index < 0 || index >= combatants->Count()) {
        return {};
    }
    return combatants->Create(index, group, showNotification, showConsole);
}

// Lets the four status value methods test one result for two cases: a null user, and a lookup that
// gives back nothing. The ID is not range-checked here; it goes to Get as it is.
Ref<StatusValue> StatusValueOf(Ref<Combatant> user, int valueID) {
    return user ? user->Status()->Get(valueID) : Ref<StatusValue>();
}

}  // namespace

// Runs Init without arguments, leaving level, class and starting equipment to its defaults.
// Callers that need to set these use the longer overload.
Ref<Combatant> CombatantAccessHandler::CreateInstance(int index, Ref<Group> group, bool showNotification,
                                                      bool showConsole) {
    auto combatant = CreateCombatant(index, group, showNotification, showConsole);
    // Covers both an index out of range and a Create that returned nothing; in either case the
    // empty Ref goes back to the caller and Init is skipped.
    if (combatant) {
        combatant->Init();
    }
    return combatant;
}

// Same creation path as the short overload, but Init receives explicit levels, a class and
// switches for what is set up. The index check comes first, so for a bad index none of these
// values are used.
Ref<Combatant> CombatantAccessHandler::CreateInstance(int index, Ref<Group> group, bool showNotification,
                                                      bool showConsole, int level, int classLevel, int classID,
                                                      bool loadGame, bool learnAbilities, bool useStartInventory,
                                                      bool useStartEquipment, bool useInitEvent,
                                                      bool useStatusEffects) {
    auto combatant = CreateCombatant(index, group, showNotification, showConsole);
    if (combatant) {
        combatant->Init(level, classLevel, classID, loadGame, learnAbilities, useStartInventory, useStartEquipment,
                        useInitEvent, useStatusEffects);
    }
    return combatant;
}

// Acts on the scene object reached through Object(); the Combatant itself is not released here,
// and the caller's Ref stays usable.
void CombatantAccessHandler::DestroyModel(Ref<Combatant> combatant) {
    if (combatant) {
        combatant->Object()->DestroyModel();
    }
}

void CombatantAccessHandler::SpawnAtLastPosition(Ref<Combatant> combatant) {
    if (combatant) {
        combatant->Object()->SpawnAtLastPosition();
    }
}

void CombatantAccessHandler::Spawn(Ref<Combatant> combatant, Vector3 position, bool setRotation, float yRotation,
                                   bool setScale, Vector3 scale) {
    if (combatant) {
        combatant->Object()->Spawn(position, setRotation, yRotation, setScale, scale);
    }
}

// Takes the same arguments as Spawn and differs only in calling PlaceAt on the scene object, so
// the choice between the two rests with the caller.
void CombatantAccessHandler::PlaceAt(Ref<Combatant> combatant, Vector3 position, bool setRotation, float yRotation,
                                     bool setScale, Vector3 scale) {
    if (combatant) {
        combatant->Object()->PlaceAt(position, setRotation, yRotation, setScale, scale);
    }
}

void CombatantAccessHandler::SetStatusValue(Ref<Combatant> user, int valueID, int newValue, bool isCritical,
                                            bool ignoreBarrier, bool showFlyingText, bool showConsole,
                                            Ref<StatusValueChangeSource> source) {
    // The value is declared inside the condition, so it exists only where it is known to be
    // non-null. An unresolved ID therefore ends the call without any change or message from here.
    if (auto value = StatusValueOf(user, valueID)) {
        value->SetValue(newValue, isCritical, ignoreBarrier, showFlyingText, showConsole, source);
    }
}

// Passes a difference, where SetStatusValue passes the new value: to move a value from 80 to 50,
// add -30 here or set 50 there. It also takes checkDeath and checkLevelUp, which SetStatusValue
// has no parameters for.
void CombatantAccessHandler::AddStatusValue(Ref<Combatant> user, int valueID, int addValue, bool isCritical,
                                            bool checkDeath, bool checkLevelUp, bool ignoreBarrier, bool showFlyingText,
                                            bool showConsole, Ref<StatusValueChangeSource> source) {
    if (auto value = StatusValueOf(user, valueID)) {
        value->AddValue(addValue, isCritical, checkDeath, checkLevelUp, ignoreBarrier, showFlyingText, showConsole,
                        source);
    }
}

// Goes to SetBaseValue, which takes no critical, barrier, display or source arguments, so a caller
// cannot control those for a base change.
void CombatantAccessHandler::SetBaseStatusValue(Ref<Combatant> user, int valueID, int newValue) {
    if (auto value = StatusValueOf(user, valueID)) {
        value->SetBaseValue(newValue);
    }
}

void CombatantAccessHandler::AddBaseStatusValue(Ref<Combatant> user, int valueID, int addValue) {
    if (auto value = StatusValueOf(user, valueID)) {
        value->AddBaseValue(addValue);
    }
}

void CombatantAccessHandler::Regenerate(Ref<Combatant> user, bool revive) {
    if (user) {
        user->Status()->Regenerate(revive);
    }
}

bool CombatantAccessHandler::LearnAbility(Ref<Combatant> user, bool isGroupAbility, int id, int level,
                                          bool showNotification, bool showConsole) {
    if (!user) {
        return false;
    }
    // Only the chosen branch is evaluated. With isGroupAbility set, the ability goes to the
    // abilities of the user's group, so the user must have a group; otherwise Group() is not
    // touched at all.
    return isGroupAbility ? user->Group()->Abilities()->Learn(id, level, showNotification, showConsole)
                          : user->Abilities()->Learn(id, level, showNotification, showConsole);
}

// Hands over a ready ability shortcut instead of an ID and level. The shortcut is not checked
// here, so Learn receives a null one as it is.
bool CombatantAccessHandler::LearnAbility(Ref<Combatant> user, bool isGroupAbility, Ref<AbilityShortcut> ability,
                                          bool showNotification, bool showConsole) {
    if (!user) {
        return false;
    }
    return isGroupAbility ? user->Group()->Abilities()->Learn(ability, showNotification, showConsole)
                          : user->Abilities()->Learn(ability, showNotification, showConsole);
}

bool CombatantAccessHandler::ForgetAbility(Ref<Combatant> user, bool isGroupAbility, int id, bool showNotification,
                                           bool showConsole) {
    if (!user) {
        return false;
    }
    // The flag must match the one used for learning: an ability learned with isGroupAbility true
    // is held by the group, and a call with false looks in the user's own abilities instead.
    return isGroupAbility ? user->Group()->Abilities()->Forget(id, showNotification, showConsole)
                          : user->Abilities()->Forget(id, showNotification, showConsole);
}

// Trees go to the user's own abilities; there is no group variant as there is for single
// abilities.
bool CombatantAccessHandler::LearnAbilityTree(Ref<Combatant> user, int abilityTreeID, bool showConsole) {
    return user ? user->Abilities()->LearnTree(abilityTreeID, showConsole) : false;
}

void CombatantAccessHandler::ForgetAbilityTree(Ref<Combatant> user, int abilityTreeID, bool showConsole) {
    if (user) {
        user->Abilities()->ForgetTree(abilityTreeID, showConsole);
    }
}

// Three combatants can be involved: user wears the equipment, while fromInventory and
// unequipToInventory are passed on as its source and the destination of what is replaced. Only
// user is checked.
bool CombatantAccessHandler::Equip(Ref<Combatant> user, int partID, Ref<EquipShortcut> equip,
                                   Ref<Combatant> fromInventory, Ref<Combatant> unequipToInventory, bool reset) {
    return user ? user->Equipment()->Equip(partID, equip, fromInventory, unequipToInventory, reset) : false;
}

void CombatantAccessHandler::UnequipAll(Ref<Combatant> user, Ref<Combatant> toInventory) {
    if (user) {
        user->Equipment()->UnequipAll(toInventory);
    }
}

// Names the equipment itself; the overload below names the part by ID and adds reset and force.
void CombatantAccessHandler::Unequip(Ref<Combatant> user, Ref<EquipShortcut> equip, Ref<Combatant> toInventory) {
    if (user) {
        user->Equipment()->Unequip(equip, toInventory);
    }
}

void CombatantAccessHandler::Unequip(Ref<Combatant> user, int partID, Ref<Combatant> toInventory, bool reset,
                                     bool force) {
    if (user) {
        user->Equipment()->Unequip(partID, toInventory, reset, force);
    }
}

// Here toInventory and fromInventory are bools, whereas the equipment methods use combatants for
// them.
void CombatantAccessHandler::EquipAIBehaviour(Ref<Combatant> user, int aiBehaviourID, int slotIndex, bool toInventory,
                                              bool fromInventory, bool notifyChange) {
    if (user) {
        user->AI()->EquipAIBehaviour(aiBehaviourID, slotIndex, toInventory, fromInventory, notifyChange);
    }
}

void CombatantAccessHandler::UnequipAIBehaviour(Ref<Combatant> user, int slotIndex, bool toInventory,
                                                bool notifyChange) {
    if (user) {
        user->AI()->UnequipAIBehaviour(slotIndex, toInventory, notifyChange);
    }
}

void CombatantAccessHandler::EquipAIRuleset(Ref<Combatant> user, int aiRulesetID, int slotIndex, bool toInventory,
                                            bool fromInventory, bool notifyChange) {
    if (user) {
        user->AI()->EquipAIRuleset(aiRulesetID, slotIndex, toInventory, fromInventory, notifyChange);
    }
}

void CombatantAccessHandler::UnequipAIRuleset(Ref<Combatant> user, int slotIndex, bool toInventory, bool notifyChange) {
    if (user) {
        user->AI()->UnequipAIRuleset(slotIndex, toInventory, notifyChange);
    }
}

// No combatant is passed, because the research item is the receiver and runs the change itself.
void CombatantAccessHandler::StartResearch(Ref<ResearchItem> researchItem) {
    if (researchItem) {
        researchItem->StartResearch();
    }
}

void CombatantAccessHandler::CancelResearch(Ref<ResearchItem> researchItem) {
    if (researchItem) {
        researchItem->CancelResearch();
    }
}

void CombatantAccessHandler::CheckAggressive(Ref<Combatant> combatant, AggressionType aggressionType,
                                             Ref<Combatant> origin) {
    if (combatant) {
        combatant->CheckAggressive(aggressionType, origin);
    }
}

// The first combatant is the one attacked, and the record is kept in its battle state. If A
// attacks B, pass B first and A second; nothing is recorded for A by this call.
void CombatantAccessHandler::SetAttackedBy(Ref<Combatant> combatant, Ref<Combatant> attacker, bool addFaction) {
    if (combatant) {
        combatant->Battle()->SetAttackedBy(attacker, addFaction);
    }
}

void CombatantAccessHandler::RemoveAttackedBy(Ref<Combatant> combatant, Ref<Combatant> attacker, bool removeFaction) {
    if (combatant) {
        combatant->Battle()->RemoveAttackedBy(attacker, removeFaction);
    }
}

void CombatantAccessHandler::ClearAttackedBy(Ref<Combatant> combatant) {
    if (combatant) {
        combatant->Battle()->ClearAttackedBy();
    }
}

// Follows the same order as SetAttackedBy, with the defeated combatant first. It only records the
// attacker; no status value is changed here.
void CombatantAccessHandler::SetKilledBy(Ref<Combatant> combatant, Ref<Combatant> attacker) {
    if (combatant) {
        combatant->Battle()->SetKilledBy(attacker);
    }
}

}  // namespace QarnFramework
