#pragma once

#include "engine/audio/rolloff.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// How a sound is played.
class PlayAudioSettings : public BaseData {
    QARN_DECLARE(PlayAudioSettings);

public:
    bool oneShot = false;
    bool advSet = false;  ///< The source takes the settings below first.
    float volume = 1;
    float minD = 0;
    float maxD = 100;
    AudioRolloff rolloff = AudioRolloff::Linear;
    float pitch = 1;
    bool loop = false;
    bool ignoreLV = false;
    bool setPan = false;
    float panLevel = 0;
    float pan = 0;

    // Each gives the clip's length in seconds.
    float PlayAudio(Ref<WorldObject> object, Ref<AudioClip> clip);
    float PlayAudio(Ref<AudioSource> source, Ref<AudioClip> clip);
    float PlayAudio(Ref<SoundChannel> channel, Ref<AudioClip> clip);

private:
    void ApplyTo(AudioSource& source);
};

}  // namespace QarnFramework
