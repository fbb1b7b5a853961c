/*
 * Declares the virtual interface for creating combatants, placing them in the scene and changing
 * their status, abilities, equipment, AI, research and battle records. It also holds four
 * authority questions, which say whether the local game decides on status, battle AI, move AI and
 * spawning. The base class answers yes to all four and keeps no flag, so a derived handler has to
 * supply any other answer. The changing methods do not ask these questions themselves, so code
 * that must respect an authority asks before calling.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/core/combatant_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/core/notify.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Creating combatants and changing what they are and have.
class CombatantAccessHandler : public Managed {
    // Goes with the QARN_CLASS line in the .cpp, which names the same class and its base Managed.
    QARN_DECLARE(CombatantAccessHandler);

public:
    // Without an authority, another party decides these things and the local game leaves them alone.
    virtual bool HasStatusAuthority() { return true; }
    // The base setter drops its argument: after SetHasStatusAuthority(false), HasStatusAuthority()
    // still returns true. A derived class that wants to switch authority must override the getter
    // and the setter together. The same holds for the three pairs below.
    virtual void SetHasStatusAuthority(bool) {}
    virtual bool HasBattleAIAuthority() { return true; }
    virtual void SetHasBattleAIAuthority(bool) {}
    virtual bool HasMoveAIAuthority() { return true; }
    virtual void SetHasMoveAIAuthority(bool) {}
    virtual bool HasSpawnCreationAuthority() { return true; }
    virtual void SetHasSpawnCreationAuthority(bool) {}

    /// None for an index out of range.
    virtual Ref<Combatant> CreateInstance(int index, Ref<Group> group, bool showNotification, bool showConsole);
    // Four arguments pick the short overload and thirteen pick this one; there are no default
    // arguments, so a call cannot give just some of the extra values.
    virtual Ref<Combatant> CreateInstance(int index, Ref<Group> group, bool showNotification, bool showConsole,
                                          int level, int classLevel, int classID, bool loadGame, bool learnAbilities,
                                          bool useStartInventory, bool useStartEquipment, bool useInitEvent,
                                          bool useStatusEffects);
    // Leaves the combatant itself in place, so it can be given to a spawn method afterwards.
    virtual void DestroyModel(Ref<Combatant> combatant);
    virtual void SpawnAtLastPosition(Ref<Combatant> combatant);
    virtual void Spawn(Ref<Combatant> combatant, Vector3 position, bool setRotation, float yRotation, bool setScale,
                       Vector3 scale);
    virtual void PlaceAt(Ref<Combatant> combatant, Vector3 position, bool setRotation, float yRotation, bool setScale,
                         Vector3 scale);

    // newValue replaces the value, while addValue in the next method is a difference and may be
    // negative.
    virtual void SetStatusValue(Ref<Combatant> user, int valueID, int newValue, bool isCritical, bool ignoreBarrier,
                                bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source);
    virtual void AddStatusValue(Ref<Combatant> user, int valueID, int addValue, bool isCritical, bool checkDeath,
                                bool checkLevelUp, bool ignoreBarrier, bool showFlyingText, bool showConsole,
                                Ref<StatusValueChangeSource> source);
    virtual void SetBaseStatusValue(Ref<Combatant> user, int valueID, int newValue);
    virtual void AddBaseStatusValue(Ref<Combatant> user, int valueID, int addValue);
    virtual void Regenerate(Ref<Combatant> user, bool revive);

    // The two overloads differ in the fourth parameter: an ID with a level, or an ability
    // shortcut. Both return false for a null user.
    virtual bool LearnAbility(Ref<Combatant> user, bool isGroupAbility, int id, int level, bool showNotification,
                              bool showConsole);
    virtual bool LearnAbility(Ref<Combatant> user, bool isGroupAbility, Ref<AbilityShortcut> ability,
                              bool showNotification, bool showConsole);
    virtual bool ForgetAbility(Ref<Combatant> user, bool isGroupAbility, int id, bool showNotification,
                               bool showConsole);
    virtual bool LearnAbilityTree(Ref<Combatant> user, int abilityTreeID, bool showConsole);
    virtual void ForgetAbilityTree(Ref<Combatant> user, int abilityTreeID, bool showConsole);

    // Returns the result of the equipment's own Equip, or false for a null user. The unequip
    // methods return nothing.
    virtual bool Equip(Ref<Combatant> user, int partID, Ref<EquipShortcut> equip, Ref<Combatant> fromInventory,
                       Ref<Combatant> unequipToInventory, bool reset);
    virtual void UnequipAll(Ref<Combatant> user, Ref<Combatant> toInventory);
    virtual void Unequip(Ref<Combatant> user, Ref<EquipShortcut> equip, Ref<Combatant> toInventory);
    virtual void Unequip(Ref<Combatant> user, int partID, Ref<Combatant> toInventory, bool reset, bool force);

    // Behaviours and rulesets have matching methods with the same parameter types, so an ID of the
    // wrong kind still compiles.
    virtual void EquipAIBehaviour(Ref<Combatant> user, int aiBehaviourID, int slotIndex, bool toInventory,
                                  bool fromInventory, bool notifyChange);
    virtual void UnequipAIBehaviour(Ref<Combatant> user, int slotIndex, bool toInventory, bool notifyChange);
    virtual void EquipAIRuleset(Ref<Combatant> user, int aiRulesetID, int slotIndex, bool toInventory,
                                bool fromInventory, bool notifyChange);
    virtual void UnequipAIRuleset(Ref<Combatant> user, int slotIndex, bool toInventory, bool notifyChange);

    // Void, so a null research item and a refused start look the same to the caller.
    virtual void StartResearch(Ref<ResearchItem> researchItem);
    virtual void CancelResearch(Ref<ResearchItem> researchItem);

    // origin is passed along unchecked; combatant is the one whose aggression is tested.
    virtual void CheckAggressive(Ref<Combatant> combatant, AggressionType aggressionType, Ref<Combatant> origin);
    virtual void SetAttackedBy(Ref<Combatant> combatant, Ref<Combatant> attacker, bool addFaction);
    // Takes away one attacker; ClearAttackedBy needs no attacker and covers the whole record.
    virtual void RemoveAttackedBy(Ref<Combatant> combatant, Ref<Combatant> attacker, bool removeFaction);
    virtual void ClearAttackedBy(Ref<Combatant> combatant);
    virtual void SetKilledBy(Ref<Combatant> combatant, Ref<Combatant> attacker);
};

}  // namespace QarnFramework
