#include "framework/battle/actions/action_registries.h"

namespace QarnFramework {

QARN_CLASS(ActionCombosSettings, Registry<ActionComboSettings>) {}

QARN_CLASS(DamageTypesSettings, Registry<DamageType>) {}

void DamageTypesSettings::AddDefaultEntries() {
    // The animation types of a new project: 7 is "Damage", 8 is "Evade".
    auto damage = Make<DamageType>("Default");
    damage->damageAnimationTypeID = 7;
    damage->criticalDamageAnimationTypeID = 7;
    damage->evadeAnimationTypeID = 8;
    data.Add(damage);
}

}  // namespace QarnFramework
