/*
 * Keeps the state of one playing of a piece of music: its volume, its fade and its place in the
 * list of jumps, read against settings looked up by index. DoFadeIn or DoFadeOut only arms a fade;
 * the volume moves when DoFade is called with the time that has passed, and a finished fade-out
 * stops the pair of sources. GetCurrentLoop gives the jump that is due and NextLoop moves on from
 * it. Without settings there is no sound and no jump, and the maximum volume counts as 1.
 */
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
    QARN_MEANS(
        endLoop,
        "The jump is from the end of the music back to its beginning, seamlessly; the positions below are not used.");
    QARN_MEANS(keepLooping,
               "The music keeps taking this jump; off, the next jump in `clipLoop` comes after it, and after the last "
               "the first.");
    QARN_MEANS(usePCM,
               "The jump's positions are counted in samples, `checkPCM` and `setPCM`; off, in seconds, `checkTime` and "
               "`setTime`.");
    QARN_MEANS(checkPCM, "The sample at which the music jumps, with `usePCM`.");
    QARN_MEANS(setPCM, "The sample the music jumps to, with `usePCM`.");
    QARN_MEANS(checkTime, "The second at which the music jumps, without `usePCM`.");
    QARN_MEANS(setTime, "The second the music jumps to, without `usePCM`.");
}

QARN_CLASS(MusicClipSetting, BaseIndexData) {
    QARN_STORED(name, clip, maxVolume, doLoop, useStartPCM, startPCM, startTime, clipLoop);
    QARN_MEANS(name, "The music's name in lists.");
    QARN_MEANS(clip, "The sound file played.");
    QARN_MEANS(maxVolume, "The music's loudest volume, multiplying the volume it is played and faded at.");
    QARN_MEANS(doLoop, "The music starts again from the beginning when it ends.");
    QARN_MEANS(useStartPCM, "The music starts at the sample `startPCM`; off, at the second `startTime`.");
    QARN_MEANS(startPCM, "The sample the music starts at, with `useStartPCM`.");
    QARN_MEANS(startTime, "The second the music starts at, without `useStartPCM`.");
    QARN_MEANS(clipLoop, "Jumps from one position of the music to another, taken in turn while it plays.");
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
    // With a maxVolume of 0.8 and a target of 0.5 this gives 0.4; the channel's volume and the
    // game's music volume are not yet in it.
    return (settings ? settings->maxVolume : 1) * targetVolume;
}

bool MusicClip::HasLoops() {
    return settings && !settings->clipLoop.IsEmpty();
}

Ref<MusicClipLoop> MusicClip::GetCurrentLoop() {
    // Null means no jump is due, so callers must test for it: there are no settings, the list is
    // empty, or the index lies outside it.
    return HasLoops() && settings->clipLoop.HasIndex(currentLoop) ? settings->clipLoop[currentLoop] : nullptr;
}

void MusicClip::NextLoop() {
    // HasLoops also proves that settings is there, which the lines below rely on.
    if (currentLoop < 0 || !HasLoops()) {
        return;
    }
    const int count = settings->clipLoop.Count();
    if (currentLoop >= count || settings->clipLoop[currentLoop]->keepLooping) {
        return;
    }
    // Wraps round: with three jumps the index goes 0, 1, 2 and back to 0, and a single jump
    // follows itself.
    currentLoop = currentLoop + 1 < count ? currentLoop + 1 : 0;
}

void MusicClip::DoFadeIn(float seconds, EaseType type) {
    // At most one of the two flags is set, so a new fade replaces one still under way in the other
    // direction.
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
    // Elapsed time restarts from zero, or a second fade would begin partway through.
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
    // Ease takes the change, not the end value: with a maxVolume of 0.8 a fade-in goes from 0 by
    // +0.8, a fade-out from 0.8 by -0.8.
    const float eased = Interpolate::Ease(Interpolate::Ease(easeType), from, (fadeIn ? maxVolume : 0) - from,
                                          fadeElapsed, fadeDuration);
    // The target volume is multiplied in here, so a fade-in ends at Volume() times the channel's
    // and the game's music volume.
    source->SetVolume(eased * channelVolume * Qarn::Audio()->MusicVolume() * targetVolume);
    if (fadeElapsed >= fadeDuration) {
        if (fadeOut) {
            source->Stop();
        }
        // With both flags down, later calls return at the top and leave the source's volume alone.
        fadeIn = fadeOut = false;
    }
}

}  // namespace QarnFramework
