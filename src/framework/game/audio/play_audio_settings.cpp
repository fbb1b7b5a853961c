#include "framework/game/audio/play_audio_settings.h"

namespace QarnFramework {

QARN_CLASS(PlayAudioSettings, BaseData) {
    QARN_STORED(oneShot, advSet, volume, minD, maxD, rolloff, pitch, loop, ignoreLV, setPan, panLevel, pan);
}

}  // namespace QarnFramework
