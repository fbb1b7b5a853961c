#include "framework/game/audio/play_music.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(PlayMusic, BaseData) {
    QARN_STORED_WITH(storedID, Plain);
    QARN_STORED_WITH(id, Id(QarnDataType::MusicClip));
    QARN_STORED(channel, type, stored, targetVolume, fromCurrentTime, fade, interpolation);
}

QARN_CLASS(PlayMusicStored, BaseData) {
    QARN_STORED_WITH(storedID, Plain);
    QARN_STORED(channel, type, fade, interpolation);
}

}  // namespace QarnFramework
