#include "framework/gui/boxes/gui_box_fade.h"

#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"

namespace QarnFramework {

QARN_CLASS(GUIBoxFade, BaseData) {
    QARN_STORED(audioClip, channel, audioVolume, useFade, fadeDelay, fade, useMove, moveRelative, moveDelay,
                useMoveCurve, moveCurveX, moveCurveY, moveTime, movePosition, moveInterpolation, useScale, scaleAnchor,
                scaleDelay, useScaleCurve, scaleCurveX, scaleCurveY, scaleTime, scale, scaleInterpolation);
}

void GUIBoxFade::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    audioClip->Upgrade(data, "audioClip");
}

void GUIBoxFade::PlayAudioClip() {
    auto audio = Qarn::Audio();
    if (!audio) {
        return;
    }
    if (auto clip = audioClip->Get()) {
        audio->GetSoundChannel(channel)->PlayOneShot(clip, audioVolume);
    }
}

}  // namespace QarnFramework
