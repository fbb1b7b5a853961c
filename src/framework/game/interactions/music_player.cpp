#include "framework/game/interactions/music_player.h"

namespace QarnFramework {

QARN_CLASS(MusicPlayer, BaseInteraction) {
    QARN_STORED(channel, musicID, targetVolume, fromCurrentTime, playType, fadeTime, interpolate);
}

}  // namespace QarnFramework
