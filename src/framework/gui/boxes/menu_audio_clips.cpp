#include "framework/gui/boxes/menu_audio_clips.h"

namespace QarnFramework {

QARN_CLASS(MenuAudioClips, BaseData) {
    QARN_STORED(channel, cursorMoveAudio, cursorMoveVolume, acceptAudio, acceptVolume, cancelAudio, cancelVolume,
                failAudio, failVolume, abilityLevelAudio, abilityLevelVolume, userChangeAudio, useChangeVolume,
                valueInputAudio, valueInputVolume, valueInputInterval);
}

}  // namespace QarnFramework
