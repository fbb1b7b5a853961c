#include "framework/combatants/abilities/combatant_abilities.h"

namespace QarnFramework {

QARN_CLASS(CombatantAbilities, Managed) {
    QARN_HOLDS(owner, abilityList, attack, counter, equipAttack, equipCounter, classAbility, passive, both, field,
               battle, abilitiesChangedHandler, addedHandler, removedHandler, treeAddedHandler, treeRemovedHandler);
}

}  // namespace QarnFramework
