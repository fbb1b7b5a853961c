#include "framework/combatants/scene/combatant_despawner.h"

#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"

namespace QarnFramework {

QARN_CLASS(CombatantDespawner, Component) {
    QARN_STORED(settings, serialize_settings);
    QARN_HOLDS(combatants, despawnedCombatants, time);
}

QARN_CLASS(CombatantDespawner::Settings, BaseData) {
    QARN_STORED(despawnAllies, despawnEnemies, checkDistance, range, respawn, useDestroyRange, destroyRange, afterTime,
                resetTime, time);
}

void CombatantDespawner::OnBeforeStore() {
    serialize_settings = settings->GetData()->GetDataFile("settings", /*encrypt=*/false);
}

void CombatantDespawner::OnLoaded() {
    if (serialize_settings) {
        settings = Make<Settings>();
        settings->SetData(serialize_settings->ToDataObject());
        serialize_settings = {};
    }
}

}  // namespace QarnFramework
