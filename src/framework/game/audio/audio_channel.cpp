/*
 * Gives a numbered sound channel its volume and keeps the sources under it at the right level. The
 * channel's own volume, from 0 to 1, is multiplied by the handler's sound volume, and UpdateVolume
 * hands the product to the channel's own source and to the scene sources registered with it.
 * SetVolume and a running fade call it after a change. Scene sources come and go through the
 * component, which registers its source when enabled and takes it out when disabled. One-shot
 * sounds work out their level at the moment they are played.
 */
#include "framework/game/audio/audio_channel.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/values/variables/float_fader.h"

namespace QarnFramework {

QARN_CLASS(AudioChannel, Managed) {
    QARN_HOLDS(fadeVolume);
}

QARN_CLASS(SoundChannel, AudioChannel) {
    QARN_HOLDS(worldObject, source, registeredSources);
}

QARN_CLASS(SoundChannelComponent, Component) {
    QARN_STORED(channel, audioSource);
    QARN_MEANS(channel,
               "The game's sound channel whose volume, times the game's sound volume, sets `audioSource`'s volume and "
               "that of the one-shot sounds played at the object.");
    QARN_MEANS(audioSource,
               "The sound source that follows `channel`'s volume and plays the object's one-shot sounds; none, they "
               "play on the channel's own source.");
}

namespace {

// The handler multiplies the global volume in, so a sound volume of 0.5 under a global volume of
// 0.8 gives 0.4; with no handler the factor is 1.
float SoundVolume() {
    auto audio = Qarn::Audio();
    return audio ? audio->SoundVolume() : 1;
}

}  // namespace

// Channels

void AudioChannel::SetVolume(float value) {
    volume = Math::Clamp01(value);
    UpdateVolume();
}

// Replaces a fade that still runs and sets out from the volume reached so far. The volume itself
// first changes in a later Tick.
void AudioChannel::FadeVolume(float toVolume, EaseType interpolation, float time) {
    fadeVolume = Make<FloatFader>(interpolation, time);
    fadeVolume->Start(volume, Math::Clamp01(toVolume));
}

void AudioChannel::Tick() {
    if (!fadeVolume) {
        return;
    }
    // The fader writes straight into volume, and the virtual UpdateVolume carries the new value to
    // the derived channel's sources. A fader that has ended is dropped without another update.
    if (fadeVolume->Fading()) {
        fadeVolume->Fade(volume, Qarn::Core()->GUITimeDelta());
        UpdateVolume();
    } else {
        fadeVolume = {};
    }
}

Ref<DataObject> AudioChannel::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("volume", volume);
    return data;
}

void AudioChannel::LoadGame(Ref<DataObject> data) {
    if (data) {
        data->Get("volume", volume);
    }
}

Ref<AudioSource> AudioChannel::AddAudioSource(Ref<WorldObject> object) {
    auto added = object->AddComponent<AudioSource>();
    // A blend of 0 and ignoring the listener's volume keep the listener's place and volume from
    // changing the level that the channel sets.
    added->spatialBlend = 0;
    added->ignoreListenerVolume = true;
    return added;
}

// Sound channels

SoundChannel::SoundChannel(Ref<WorldObject> parent, int index)
    : index(index), worldObject(Make<WorldObject>("Sound Channel " + std::to_string(index))) {
    worldObject->GetTransform()->SetParent(parent ? parent->GetTransform() : Ref<Transform>(), /*keepWorldPose=*/false);
    source = AddAudioSource(worldObject);
}

// The level is worked out once, now: a clip volume of 0.5 on a channel at 0.8 under a sound volume
// of 0.5 gives 0.2. A level of 0 is still played, and only noted when tracing is on. A null clip
// does nothing.
void SoundChannel::PlayOneShot(Ref<AudioClip> clip, float clipVolume) {
    if (clip && source) {
        const float level = clipVolume * volume * SoundVolume();
        if (level <= 0 && PlayTrace::Events()) {
            TraceUnheard(clip, "on sound channel " + ToString(index), clipVolume, volume);
        }
        source->PlayOneShot(clip, level);
    }
}

// Lists the sound volume and the global volume apart, although the level uses their product, so
// the trace shows which factor is 0.
void SoundChannel::TraceUnheard(Ref<AudioClip> clip, const std::string& where, float clipVolume, float channelVolume) {
    auto audio = Qarn::Audio();
    PlayTrace::Write("sound \"" + clip->Name() + "\" " + where +
                     ": is not heard, since it plays at volume 0 (its own volume " + ToString(clipVolume) +
                     ", the channel's " + ToString(channelVolume) + ", the sound volume " +
                     ToString(audio ? audio->RealSoundVolume() : 1.0f) + " and the global volume " +
                     ToString(audio ? audio->GlobalVolume() : 1.0f) + ")");
}

void SoundChannel::TraceOutOfReach(Ref<AudioClip> clip, const std::string& where, const AudioSource& source) {
    const auto ears = Engine::Audio::Ears();
    // Below a blend of 1 a part of the sound does not depend on distance, so being out of reach
    // does not silence it.
    if (!ears || source.spatialBlend < 1) {
        return;
    }
    const float distance = Vector3::Distance(source.GetTransform()->Position(), ears->Position());
    if (source.Attenuation(distance) > 0) {
        return;
    }
    // Nothing is left beyond minDistance under the Logarithmic rolloff only where it is 0 or less; under the Linear,
    // beyond the farther of the two.
    const bool linear = source.rolloff == AudioRolloff::Linear;
    // Linear with minDistance 5 and maxDistance 20 names maxDistance 20; with 30 and 20 it names
    // minDistance 30.
    const bool byMinimum = !linear || source.minDistance > source.maxDistance;
    const std::string reach =
        byMinimum ? "minDistance " + ToString(source.minDistance) : "maxDistance " + ToString(source.maxDistance);
    // The source or the listener may come nearer while it plays, as a looping clip goes on.
    PlayTrace::Write("sound \"" + clip->Name() + "\" " + where + ": is not heard as it starts, since it plays " +
                     ToString(distance) + " units from where it is heard (\"" + ears->Object()->Name() +
                     "\"), and its audio source's " + (linear ? "Linear" : "Logarithmic") +
                     " rolloff reaches no farther than its " + reach);
}

void SoundChannel::Register(Ref<AudioSource> sceneSource) {
    if (sceneSource) {
        // Set at once, since the next UpdateVolume may not come until some volume changes.
        sceneSource->volume = volume * SoundVolume();
        registeredSources.Add(sceneSource);
    }
}

void SoundChannel::Unregister(Ref<AudioSource> sceneSource) {
    if (sceneSource) {
        registeredSources.Remove(sceneSource);
    }
}

// Register takes in no null handle, so one that tests false belongs to a source that has gone
// since. The loops over the list use its handles unchecked, so this has to run before them.
void SoundChannel::DropGoneSources() {
    registeredSources.RemoveIf([](const Ref<AudioSource>& registered) { return !registered; });
}

void SoundChannel::UpdateVolume() {
    const float level = volume * SoundVolume();
    if (source) {
        source->volume = level;
    }
    DropGoneSources();
    for (auto registered : registeredSources) {
        registered->volume = level;
    }
}

void SoundChannel::SetPCM(int pcm) {
    if (source) {
        source->SetSamplePosition(Math::Max(pcm, 0));
    }
}

// Seeks the channel's own source and leaves the registered ones where they are. A negative time,
// or one that is not a number, becomes 0.
void SoundChannel::SetTime(float time) {
    if (source) {
        source->SetPlaybackTime(time > 0 ? time : 0);
    }
}

// Unlike a seek, this reaches the registered scene sources too.
void SoundChannel::Stop() {
    if (source) {
        source->Stop();
    }
    DropGoneSources();
    for (auto registered : registeredSources) {
        registered->Stop();
    }
}

// The component

void SoundChannelComponent::Register() {
    // Tried when the component is enabled and again on its first frame, as the framework may not
    // be initialized the first time. The flag keeps the source from being added twice.
    if (!isRegistered && Qarn::Initialized() && audioSource) {
        isRegistered = true;
        Qarn::Audio()->GetSoundChannel(channel)->Register(audioSource);
    }
}

// Finds the channel and the source by the present values of the fields, so both must stay
// unchanged while registered. The handler may be gone by now, and then there is no list to leave.
void SoundChannelComponent::OnDisabled() {
    if (isRegistered) {
        isRegistered = false;
        if (auto audio = Qarn::Audio()) {
            audio->GetSoundChannel(channel)->Unregister(audioSource);
        }
    }
}

// The result tells whether there was a clip to play, not whether it can be heard: a level of 0
// gives true as well.
bool SoundChannelComponent::PlayOneShot(Ref<AudioClip> clip, float volume) {
    if (!clip) {
        return false;
    }
    auto soundChannel = Qarn::Audio()->GetSoundChannel(channel);
    if (audioSource) {
        const float level = soundChannel->Volume() * volume * SoundVolume();
        if (PlayTrace::Events()) {
            const std::string where = "at \"" + Object()->Name() + "\" on sound channel " + ToString(channel);
            if (level <= 0) {
                SoundChannel::TraceUnheard(clip, where, volume, soundChannel->Volume());
            } else {
                SoundChannel::TraceOutOfReach(clip, where, *audioSource);
            }
        }
        audioSource->PlayOneShot(clip, level);
    } else {
        // The channel multiplies its own volume in and does its own tracing, so the bare volume is
        // passed on; multiplying here as well would count the channel's volume twice.
        soundChannel->PlayOneShot(clip, volume);
    }
    return true;
}

}  // namespace QarnFramework
