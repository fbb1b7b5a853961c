/*
 * Plays a clip on an audio source or a sound channel, either as a one-shot beside what is playing
 * or as the source's own clip. All ways in follow the same order: a missing target or clip ends
 * the call with 0, then advSet writes the settings to the source, then the sound starts. The
 * result is the clip's own length in seconds, whatever pitch or looping is set.
 */
#include "framework/game/audio/play_audio_settings.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"

namespace QarnFramework {

QARN_CLASS(PlayAudioSettings, BaseData) {
    QARN_STORED(oneShot, advSet, volume, minD, maxD, rolloff, pitch, loop, ignoreLV, setPan, panLevel, pan);
    QARN_MEANS(oneShot,
               "Plays the clip once beside what the audio source plays, at `volume`; off, the clip becomes the "
               "source's clip and replaces what it played.");
    QARN_MEANS(advSet,
               "Sets the audio source's volume, pitch, distances, fall-off, looping and (with `setPan`) panning from "
               "these keys before playing.");
    QARN_MEANS(volume,
               "The volume, 0 to 1, times the game's sound volume; a one-shot always plays at it, the source only "
               "with `advSet`.");
    QARN_MEANS(minD, "With `advSet`, the distance within which the sound is heard at full volume.");
    QARN_MEANS(maxD, "With `advSet`, the distance beyond which the sound grows no quieter.");
    QARN_MEANS(rolloff, "With `advSet`, how the volume falls off between `minD` and `maxD`.");
    QARN_MEANS(pitch, "With `advSet`, the pitch the source plays at; 1 is the clip's own.");
    QARN_MEANS(loop, "With `advSet`, the source plays its clip again and again until stopped.");
    QARN_MEANS(ignoreLV, "With `advSet`, the source ignores the listener's volume.");
    QARN_MEANS(setPan, "With `advSet`, also sets `panLevel` and `pan`.");
    QARN_MEANS(panLevel, "With `setPan`, how far the sound is placed in the scene: 0 flat, 1 wholly from its place.");
    QARN_MEANS(pan, "With `setPan`, the stereo pan from -1 (left) to 1 (right).");
}

void PlayAudioSettings::ApplyTo(AudioSource& source) {
    source.pitch = pitch;
    // The game's sound volume is multiplied in at this moment: 0.5 at a sound volume of 0.8 sets
    // 0.4, and a later change of either does not reach the source from here.
    source.volume = volume * Qarn::Audio()->SoundVolume();
    source.rolloff = rolloff;
    source.minDistance = minD;
    source.maxDistance = maxD;
    source.loop = loop;
    source.ignoreListenerVolume = ignoreLV;
    // Without setPan the source keeps the blend and pan it had, perhaps from an earlier sound.
    if (setPan) {
        source.spatialBlend = panLevel;
        source.stereoPan = pan;
    }
}

float PlayAudioSettings::PlayAudio(Ref<WorldObject> object, Ref<AudioClip> clip) {
    // A null source from the lookup needs no test here, since the overload called returns 0 for
    // it.
    return PlayAudio(ComponentHelper::Get<AudioSource>(object), clip);
}

float PlayAudioSettings::PlayAudio(Ref<AudioSource> source, Ref<AudioClip> clip) {
    if (!source || !clip) {
        return 0;
    }
    // This comes before the choice below, so a one-shot with advSet changes the source's settings
    // too, and they stay after the sound ends.
    if (advSet) {
        ApplyTo(*source);
    }
    if (oneShot) {
        ComponentHelper::PlayOneShot(source->Object(), clip, volume);
    } else {
        if (PlayTrace::Events()) {
            // Traced after ApplyTo, so that the distances looked at are the ones this sound plays
            // with.
            SoundChannel::TraceOutOfReach(clip, "at \"" + source->Object()->Name() + "\"", *source);
        }
        source->clip = clip;
        source->Play();
    }
    return clip->Length();
}

float PlayAudioSettings::PlayAudio(Ref<SoundChannel> channel, Ref<AudioClip> clip) {
    if (!channel || !clip) {
        return 0;
    }
    // The channel may have no source; a one-shot still goes through the channel then, while the
    // settings and the source's own clip are passed over.
    auto source = channel->Source();
    if (advSet && source) {
        ApplyTo(*source);
    }
    if (oneShot) {
        channel->PlayOneShot(clip, volume);
    } else if (source) {
        // The clip must be set before Play, which starts whatever clip the source holds.
        source->clip = clip;
        source->Play();
    }
    return clip->Length();
}

}  // namespace QarnFramework
