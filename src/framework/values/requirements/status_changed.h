/*
 * Gives listeners one method per kind of combatant change, each of which forwards to a single
 * catch-all by default. The requirement types bind the specific method that fits the event they
 * subscribe to, so a listener that implements only OnStatusChanged still hears of everything
 * bound. The forwarding drops the ids and amounts and keeps just the combatant.
 */
#pragma once

#include "framework/core/fwd.h"

namespace QarnFramework {

/// Hears of the changes to a combatant that can alter the outcome of a status requirement. Most listeners do not care
/// which one it was, and implement `OnStatusChanged` alone.
class IStatusChanged {
public:
    virtual ~IStatusChanged() = default;

    // The one method a listener must implement. It may be called for changes that leave the
    // outcome as it was, so a listener has to test its requirement again rather than assume that
    // it flipped.
    virtual void OnStatusChanged(Ref<Combatant> combatant) = 0;

    // An override replaces the forwarding: a listener that overrides this and still wants
    // OnStatusChanged has to call it itself. The same goes for the methods below.
    virtual void AttackAttributeChanged(Ref<Combatant> combatant, int /*id*/, int /*subID*/, float /*change*/) {
        OnStatusChanged(combatant);
    }
    virtual void DefenceAttributeChanged(Ref<Combatant> combatant, int /*id*/, int /*subID*/, float /*change*/) {
        OnStatusChanged(combatant);
    }
    virtual void DefenceAttributeIDChanged(Ref<Combatant> combatant, int /*id*/, int /*newID*/) {
        OnStatusChanged(combatant);
    }
    virtual void StatusValueChanged(Ref<Combatant> combatant, int /*id*/, int /*change*/) {
        OnStatusChanged(combatant);
    }
    // The effect is not passed on, so a listener that needs to know which one came or went must
    // override this method.
    virtual void StatusEffectChanged(Ref<Combatant> combatant, Ref<StatusEffect>) { OnStatusChanged(combatant); }
    virtual void LevelChanged(Ref<Combatant> combatant, int) { OnStatusChanged(combatant); }
    virtual void ClassLevelChanged(Ref<Combatant> combatant, int) { OnStatusChanged(combatant); }
    virtual void ClassChanged(Ref<Combatant> combatant, int) { OnStatusChanged(combatant); }
    virtual void AbilitiesChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void EquipmentChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantGroupChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantInventoryChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantBattleStateChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantActionStateChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantCastingStateChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantChoosingStateChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantTurnStateChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantGridMoveRangeChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantResearchChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantAIChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantActionBarChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
    virtual void CombatantDeathStateChanged(Ref<Combatant> combatant) { OnStatusChanged(combatant); }
};

}  // namespace QarnFramework
