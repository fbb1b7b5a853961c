#include "framework/game/audio/music_channel.h"

namespace QarnFramework {

QARN_CLASS(MusicAudioSource, Managed) {
    QARN_HOLDS(source1, source2);
}

QARN_CLASS(MusicChannel, AudioChannel) {
    QARN_HOLDS(worldObject, sourceA, sourceB, fadeTargetVolume, currentMusic, lastMusic, stored, loopWatch);
}

}  // namespace QarnFramework
