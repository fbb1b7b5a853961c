#include "framework/game/audio/music_clip.h"

#include "framework/core/data/data_object.h"
#include "framework/core/helpers/interpolate.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"
#include "framework/settings/registries/world_registries.h"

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

void MusicClipSetting::SetData(Ref<DataObject> data) {
    BaseIndexData::SetData(data);
    clip->Upgrade(data, "clip");
}

MusicClip::MusicClip(int index, float targetVolume)
    : settings(Qarn::MusicClips()->Get(index)), targetVolume(targetVolume) {}

Ref<AudioClip> MusicClip::GetClip() {
    return settings ? AssetOf(settings->clip) : Ref<AudioClip>();
}

float MusicClip::Volume() {
    return (settings ? settings->maxVolume : 1) * targetVolume;
}

bool MusicClip::HasLoops() {
    return settings && !settings->clipLoop.IsEmpty();
}

Ref<MusicClipLoop> MusicClip::GetCurrentLoop() {
    return HasLoops() && settings->clipLoop.HasIndex(currentLoop) ? settings->clipLoop[currentLoop] : nullptr;
}

void MusicClip::NextLoop() {
    if (currentLoop < 0 || !HasLoops()) {
        return;
    }
    const int count = settings->clipLoop.Count();
    if (currentLoop >= count || settings->clipLoop[currentLoop]->keepLooping) {
        return;
    }
    currentLoop = currentLoop + 1 < count ? currentLoop + 1 : 0;
}

void MusicClip::DoFadeIn(float seconds, EaseType type) {
    fadeOut = false;
    StartFade(seconds, type);
    fadeIn = true;
}

void MusicClip::DoFadeOut(float seconds, EaseType type) {
    fadeIn = false;
    StartFade(seconds, type);
    fadeOut = true;
}

void MusicClip::StartFade(float seconds, EaseType type) {
    fadeElapsed = 0;
    fadeDuration = seconds;
    easeType = type;
}

void MusicClip::DoFade(float delta, Ref<MusicAudioSource> source, float channelVolume) {
    if (!fadeIn && !fadeOut) {
        return;
    }
    const float maxVolume = settings ? settings->maxVolume : 1;
    fadeElapsed += delta;
    const float from = fadeIn ? 0 : maxVolume;
    const float eased = Interpolate::Ease(Interpolate::Ease(easeType), from, (fadeIn ? maxVolume : 0) - from,
                                          fadeElapsed, fadeDuration);
    source->SetVolume(eased * channelVolume * Qarn::Audio()->MusicVolume() * targetVolume);
    if (fadeElapsed >= fadeDuration) {
        if (fadeOut) {
            source->Stop();
        }
        fadeIn = fadeOut = false;
    }
}

}  // namespace QarnFramework
