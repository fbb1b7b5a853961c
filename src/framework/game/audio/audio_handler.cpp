#include "framework/game/audio/audio_handler.h"

namespace QarnFramework {

QARN_CLASS(AudioHandler, Managed) {
    QARN_HOLDS(fadeGlobalVolume, fadeMusicVolume, fadeSoundVolume, soundObject, soundChannel, musicObject,
               musicChannel);
}

}  // namespace QarnFramework
