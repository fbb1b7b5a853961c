#include "framework/game/audio/play_audio_settings.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"

namespace QarnFramework {

QARN_CLASS(PlayAudioSettings, BaseData) {
    QARN_STORED(oneShot, advSet, volume, minD, maxD, rolloff, pitch, loop, ignoreLV, setPan, panLevel, pan);
}

void PlayAudioSettings::ApplyTo(AudioSource& source) {
    source.pitch = pitch;
    source.volume = volume * Qarn::Audio()->SoundVolume();
    source.rolloff = rolloff;
    source.minDistance = minD;
    source.maxDistance = maxD;
    source.loop = loop;
    source.ignoreListenerVolume = ignoreLV;
    if (setPan) {
        source.spatialBlend = panLevel;
        source.stereoPan = pan;
    }
}

float PlayAudioSettings::PlayAudio(Ref<WorldObject> object, Ref<AudioClip> clip) {
    return PlayAudio(ComponentHelper::Get<AudioSource>(object), clip);
}

float PlayAudioSettings::PlayAudio(Ref<AudioSource> source, Ref<AudioClip> clip) {
    if (!source || !clip) {
        return 0;
    }
    if (advSet) {
        ApplyTo(*source);
    }
    if (oneShot) {
        ComponentHelper::PlayOneShot(source->Object(), clip, volume);
    } else {
        source->clip = clip;
        source->Play();
    }
    return clip->Length();
}

float PlayAudioSettings::PlayAudio(Ref<SoundChannel> channel, Ref<AudioClip> clip) {
    if (!channel || !clip) {
        return 0;
    }
    auto source = channel->Source();
    if (advSet && source) {
        ApplyTo(*source);
    }
    if (oneShot) {
        channel->PlayOneShot(clip, volume);
    } else if (source) {
        source->clip = clip;
        source->Play();
    }
    return clip->Length();
}

}  // namespace QarnFramework
