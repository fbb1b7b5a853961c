/*
 * Starts, stops and pauses sounds and music for an event and changes their volumes. Sounds on
 * objects are walked one object at a time, with the longest length kept in the step for the wait
 * at the end. Channel and music steps go through the handler given by Qarn::Audio() and look their
 * channel up by number. The volume steps share one Execute, which decides between setting and
 * fading and between waiting and going on, while the subclasses only choose which volume is
 * touched. Steps that can wait finish through either StartTime or StepFinished, never both.
 */
#include "framework/events/steps/media/audio_steps.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/audio/music_channel.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(PlaySoundStep, ObjectWalkStep) {
    QARN_STORED(onObject, useSoundType);
    QARN_STORED_WITH(soundTypeID, Id(QarnDataType::SoundType));
    // Plain, unlike `soundTypeID`: this is a position among the event's own sounds, not the ID of
    // a data type.
    QARN_STORED_WITH(id, Plain);
    QARN_STORED(wait, audio);
    QARN_MEANS(onObject, "The objects the sound plays on, each from its own audio source.");
    QARN_MEANS(useSoundType,
               "Each object's combatant plays its own sound of type `soundTypeID`; off, the event's sound `id`.");
    QARN_MEANS(soundTypeID, "With `useSoundType`, the sound type whose sound each combatant plays.");
    QARN_MEANS(id, "Without `useSoundType`, the index of the sound among the event's sounds.");
    QARN_MEANS(wait, "The event waits until the longest of the sounds has played before `next`.");
    QARN_MEANS(audio, "How the sound plays: its volume, whether it loops, and the like.");
}

QARN_CLASS(StopSoundStep, ObjectWalkStep) {
    QARN_STORED(onObject, pause);
    QARN_MEANS(onObject, "The objects whose audio source stops.");
    QARN_MEANS(pause, "Pauses a playing sound and plays a paused one on; off, stops it.");
}

QARN_CLASS(PlaySoundChannelStep, BaseEventStep) {
    QARN_STORED_WITH(id, Plain);
    QARN_STORED(channel, wait, audio);
    QARN_MEANS(id, "The index of the sound among the event's sounds.");
    QARN_MEANS(channel, "The game's sound channel that plays it.");
    QARN_MEANS(wait, "The event waits until the sound has played before `next`.");
    QARN_MEANS(audio, "How the sound plays: its volume, whether it loops, and the like.");
}

QARN_CLASS(StopSoundChannelStep, InstantStep) {
    QARN_STORED(channel);
    QARN_MEANS(channel, "The game's sound channel that stops.");
}

QARN_CLASS(VolumeStep, BaseEventStep) {
    QARN_STORED(volume, fade, easeType, time, wait);
    QARN_MEANS(volume, "The volume from now on, from 0 to 1.");
    QARN_MEANS(fade, "The volume moves there over `time` seconds; off, at once.");
    QARN_MEANS(easeType, "With `fade`, how the change eases between start and end.");
    QARN_MEANS(time, "With `fade`, the seconds the change takes.");
    QARN_MEANS(wait, "With `fade`, the event waits until the change has ended before `next`.");
}

QARN_CLASS(ChangeSoundVolumeStep, VolumeStep) {
    QARN_STORED(useChannel, channel);
    QARN_MEANS(useChannel, "Changes only the sound channel `channel`; off, the volume of all sounds.");
    QARN_MEANS(channel, "With `useChannel`, the sound channel whose volume changes.");
}

// Adds no fields of its own; the volume, fade and wait settings all belong to VolumeStep.
QARN_CLASS(ChangeGlobalVolumeStep, VolumeStep) {}

QARN_CLASS(ChangeMusicStep, InstantStep) {
    QARN_STORED(music);
    QARN_MEANS(music, "What the music channel does: play, stop or fade a music clip, and on which channel.");
}

QARN_CLASS(ChangeMusicVolumeStep, VolumeStep) {
    QARN_STORED(useChannel, channel);
    QARN_MEANS(useChannel, "Changes only the music channel `channel`; off, the volume of all music.");
    QARN_MEANS(channel, "With `useChannel`, the music channel whose volume changes.");
}

QARN_CLASS(StoreMusicStep, InstantStep) {
    QARN_STORED(channel);
    QARN_STORED_WITH(storedID, Plain);
    QARN_MEANS(channel, "The music channel whose playing clip and place in it are kept.");
    QARN_MEANS(storedID, "The number the music is kept under, which a music change can play on from again.");
}

// Sounds on objects

List<Ref<WorldObject>> PlaySoundStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void PlaySoundStep::PrepareWalk(Ref<BaseEvent> /*event*/) {
    // Handle only raises this value, so each walk has to start from 0 or it could wait for a sound
    // of an earlier one.
    longest = 0;
}

void PlaySoundStep::Handle(Ref<BaseEvent> event, Ref<WorldObject> object) {
    Ref<AudioClip> clip;
    if (useSoundType) {
        auto combatant = ComponentHelper::GetCombatant(object);
        // Ends up null when the object has no combatant or the combatant has no animations. The
        // event's own sound `id` is not used as a fallback.
        clip = combatant && combatant->Animations() ? combatant->Animations()->GetAudioClip(soundTypeID) : nullptr;
    } else {
        clip = event->GetAudioClip(id);
    }
    if (clip) {
        // PlayAudio both starts the sound and gives the seconds to count. Sounds of 1.5, 3 and 2
        // seconds leave 3, and an object without a clip leaves the value as it was.
        longest = std::max(longest, audio->PlayAudio(object, clip));
    }
}

void PlaySoundStep::FinishWalk(Ref<BaseEvent> event) {
    // Copied out first so that the field is already cleared when the event is told to go on. A
    // length of 0, as when no object had a clip, goes on at once even with `wait` set.
    const float length = longest;
    longest = 0;
    if (wait && length > 0) {
        event->StartTime(length, next);
    } else {
        event->StepFinished(next);
    }
}

List<Ref<WorldObject>> StopSoundStep::ObjectsToWalk(Ref<BaseEvent> event) {
    return SelectedObjects(event, onObject);
}

void StopSoundStep::Handle(Ref<BaseEvent> /*event*/, Ref<WorldObject> object) {
    // Only a source on the object itself is looked for, not one on its children.
    auto source = object->GetComponent<AudioSource>();
    if (!source) {
        return;
    }
    if (!pause) {
        // With `pause` set the step works as a toggle: it looks at whether the source is playing
        // now, so running the same step twice pauses the sound and then plays it on. Each object
        // is judged by itself, so one walk can pause some and resume others.
        source->Stop();
    } else if (source->IsPlaying()) {
        source->Pause();
    } else {
        source->Play();
    }
}

// Sound channels

void PlaySoundChannelStep::Execute(Ref<BaseEvent> event) {
    float length = 0;
    // Without a clip the channel is not touched, the length stays 0 and the event goes straight
    // on.
    if (auto clip = event->GetAudioClip(id)) {
        length = audio->PlayAudio(Qarn::Audio()->GetSoundChannel(channel), clip);
    }
    if (wait && length > 0) {
        event->StartTime(length, next);
    } else {
        event->StepFinished(next);
    }
}

void StopSoundChannelStep::Apply(Ref<BaseEvent> /*event*/) {
    // A channel number that gives no channel is passed over without an error.
    if (auto sound = Qarn::Audio()->GetSoundChannel(channel)) {
        sound->Stop();
    }
}

// Volumes

void VolumeStep::Execute(Ref<BaseEvent> event) {
    const float value = volume->GetValue(event);
    // Without `fade` the `wait` flag has no effect, because the change is already complete when
    // the step finishes.
    if (!fade) {
        SetVolume(value);
        event->StepFinished(next);
        return;
    }
    // A fade without a time record is over at once.
    const float seconds = time ? time->GetValue(event) : 0.0F;
    // The time is read once and used for both the fade and the wait, so the two cannot differ. A
    // volume of 0.3 with a time of 2 calls FadeVolume(0.3, 2) and, with `wait`, StartTime(2,
    // next); without `wait` the event goes on as soon as the fade has been started.
    FadeVolume(value, seconds);
    if (wait) {
        event->StartTime(seconds, next);
    } else {
        event->StepFinished(next);
    }
}

void ChangeSoundVolumeStep::SetVolume(float value) {
    // The channel is looked up only when `useChannel` is set, so a number left in `channel` does
    // no harm without it. If the lookup gives nothing, no volume changes, and Execute still moves
    // the event on.
    if (!useChannel) {
        Qarn::Audio()->SetSoundVolume(value);
    } else if (auto sound = Qarn::Audio()->GetSoundChannel(channel)) {
        sound->SetVolume(value);
    }
}

void ChangeSoundVolumeStep::FadeVolume(float value, float seconds) {
    // Must choose its target in the same way as SetVolume, or switching `fade` on would change a
    // different volume.
    if (!useChannel) {
        Qarn::Audio()->FadeSoundVolume(value, easeType, seconds);
    } else if (auto sound = Qarn::Audio()->GetSoundChannel(channel)) {
        sound->FadeVolume(value, easeType, seconds);
    }
}

void ChangeGlobalVolumeStep::SetVolume(float value) {
    Qarn::Audio()->SetGlobalVolume(value);
}

void ChangeGlobalVolumeStep::FadeVolume(float value, float seconds) {
    Qarn::Audio()->FadeGlobalVolume(value, easeType, seconds);
}

void ChangeMusicVolumeStep::SetVolume(float value) {
    if (!useChannel) {
        // This and the channel branch below work on music channels, which are looked up apart from
        // sound channels; the same number can stand for one of each.
        Qarn::Audio()->SetMusicVolume(value);
    } else if (auto channelMusic = Qarn::Audio()->GetMusicChannel(channel)) {
        channelMusic->SetVolume(value);
    }
}

void ChangeMusicVolumeStep::FadeVolume(float value, float seconds) {
    if (!useChannel) {
        // `easeType` is read from the step here because Execute passes on only the value and the
        // seconds.
        Qarn::Audio()->FadeMusicVolume(value, easeType, seconds);
    } else if (auto channelMusic = Qarn::Audio()->GetMusicChannel(channel)) {
        channelMusic->FadeVolume(value, easeType, seconds);
    }
}

// Music

void ChangeMusicStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    // Older steps held the music's settings themselves.
    if (data->Contains<int>("id")) {
        // The same record is read a second time, now by a fresh PlayMusic that replaces whatever
        // the parent's SetData put in `music`. The replacement therefore has to come after that
        // call. Data without an integer `id` keeps the music loaded the usual way.
        music = Make<PlayMusic>();
        music->SetData(data);
    }
}

void ChangeMusicStep::Apply(Ref<BaseEvent> /*event*/) {
    // What happens depends wholly on the settings in `music`; the step adds no wait of its own.
    music->Play();
}

void StoreMusicStep::Apply(Ref<BaseEvent> /*event*/) {
    if (auto channelMusic = Qarn::Audio()->GetMusicChannel(channel)) {
        // Storing under a number lets several pieces of music be kept side by side, as long as
        // their `storedID` values differ. Nothing is stored when the channel is not found.
        channelMusic->StoreCurrent(storedID);
    }
}

}  // namespace QarnFramework::Events::Steps
