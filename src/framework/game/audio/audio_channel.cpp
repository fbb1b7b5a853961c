#include "framework/game/audio/audio_channel.h"

namespace QarnFramework {

QARN_CLASS(AudioChannel, Managed) {
    QARN_HOLDS(fadeVolume);
}

QARN_CLASS(SoundChannel, AudioChannel) {
    QARN_HOLDS(worldObject, source, registeredSources);
}

QARN_CLASS(SoundChannelComponent, Component) {
    QARN_STORED(channel, audioSource);
}

}  // namespace QarnFramework
