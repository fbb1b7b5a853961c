#include "framework/game/audio/music_clip.h"

namespace QarnFramework {

QARN_CLASS(MusicClipLoop, BaseData) {
    QARN_STORED(endLoop, keepLooping, usePCM, checkPCM, setPCM, checkTime, setTime);
}

QARN_CLASS(MusicClipSetting, BaseIndexData) {
    QARN_STORED(name, clip, maxVolume, doLoop, useStartPCM, startPCM, startTime, clipLoop);
}

QARN_CLASS(MusicClip, Managed) {
    QARN_HOLDS(settings);
}

}  // namespace QarnFramework
