#include "framework/combatants/effects/combatant_effects.h"

#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/status/value_change.h"

namespace QarnFramework {

QARN_CLASS(CombatantEffects, Managed) {
    QARN_HOLDS(owner, effect, changedHandler, addedHandler, removedHandler);
}

bool CombatantEffects::CanChangeStatusValue(int statusID, int change) {
    for (auto instance : effect) {
        if (!instance->CanChangeStatusValue(statusID, change)) {
            return false;
        }
    }
    return true;
}

Ref<AbsorbStatusValue> CombatantEffects::GetAbsorb(int statusID, int change) {
    for (auto instance : effect) {
        if (auto absorb = instance->GetEffectAbsorb(statusID, change)) {
            return absorb;
        }
    }
    return {};
}

}  // namespace QarnFramework
