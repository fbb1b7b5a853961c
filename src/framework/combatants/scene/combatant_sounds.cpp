#include "framework/combatants/scene/combatant_sounds.h"

namespace QarnFramework {

QARN_CLASS(Sound, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::SoundType));
}

QARN_CLASS(PlayAudioCombatant, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
}

QARN_CLASS(PlayAudioCombatantForComponent, BaseData) {
    QARN_STORED_WITH(soundTypeID, Plain);
}

}  // namespace QarnFramework
