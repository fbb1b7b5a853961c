#include "framework/combatants/scene/combatant_sounds.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(Sound, BaseData) {
    QARN_STORED_WITH(typeID, Id(QarnDataType::SoundType));
    QARN_STORED(audioClip);
}

QARN_CLASS(PlayAudioCombatant, BaseData) {
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    QARN_STORED(useSoundType, audioClip, volume);
}

QARN_CLASS(PlayAudioCombatantForComponent, BaseData) {
    QARN_STORED_WITH(soundTypeID, Plain);
    QARN_STORED(useSoundType, audioClip, volume);
}

QARN_CLASS(SoundType, BaseIndexData) {
    QARN_STORED(name);
}

}  // namespace QarnFramework
