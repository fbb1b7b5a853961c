#pragma once

#include "framework/core/helpers/interpolate.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/events/values/event_values.h"
#include "framework/game/audio/play_audio_settings.h"
#include "framework/game/audio/play_music.h"

// Steps that play sounds and music and change their volumes.

namespace QarnFramework::Events::Steps {

/// Plays a sound on each object: the event's clip or a sound type of the object's combatant.
class PlaySoundStep : public ObjectWalkStep {
    QARN_DECLARE(PlaySoundStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool useSoundType = false;
    int soundTypeID = 0;
    int id = 0;
    bool wait = false;
    Ref<PlayAudioSettings> audio = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Audio"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void PrepareWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
    void FinishWalk(Ref<BaseEvent> event) override;

private:
    float longest = 0;
};

/// Stops, or pauses and resumes, the audio source of each object.
class StopSoundStep : public ObjectWalkStep {
    QARN_DECLARE(StopSoundStep);

public:
    Ref<EventObjectSetting> onObject = MakeDefault();
    bool pause = false;

    bool ExecuteOnStop() override { return true; }
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Audio"); }

protected:
    List<Ref<WorldObject>> ObjectsToWalk(Ref<BaseEvent> event) override;
    void Handle(Ref<BaseEvent> event, Ref<WorldObject> object) override;
};

class PlaySoundChannelStep : public BaseEventStep {
    QARN_DECLARE(PlaySoundChannelStep);

public:
    int id = 0;
    int channel = 0;
    bool wait = false;
    Ref<PlayAudioSettings> audio = MakeDefault();

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Audio"); }
};

class StopSoundChannelStep : public InstantStep {
    QARN_DECLARE(StopSoundChannelStep);

public:
    int channel = 0;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Audio"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// Sets a volume, or fades it over a time that the event may wait for.
class VolumeStep : public BaseEventStep {
    QARN_DECLARE(VolumeStep);

public:
    Ref<EventFloat> volume = MakeDefault();
    bool fade = false;
    EaseType easeType = EaseType::Linear;
    Ref<EventFloat> time;
    bool wait = false;

    void Execute(Ref<BaseEvent> event) final;

protected:
    virtual void SetVolume(float value) = 0;
    virtual void FadeVolume(float value, float seconds) = 0;
};

/// The volume of one sound channel, or of every sound.
class ChangeSoundVolumeStep : public VolumeStep {
    QARN_DECLARE(ChangeSoundVolumeStep);

public:
    bool useChannel = false;
    int channel = 0;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Audio"); }

protected:
    void SetVolume(float value) override;
    void FadeVolume(float value, float seconds) override;
};

/// The volume that scales music and sound alike.
class ChangeGlobalVolumeStep : public VolumeStep {
    QARN_DECLARE(ChangeGlobalVolumeStep);

public:
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Audio"); }

protected:
    void SetVolume(float value) override;
    void FadeVolume(float value, float seconds) override;
};

/// Plays, stops or fades music on a channel, and goes on at once.
class ChangeMusicStep : public InstantStep {
    QARN_DECLARE(ChangeMusicStep);

public:
    Ref<PlayMusic> music = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Music"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

/// The volume of one music channel, or of all music.
class ChangeMusicVolumeStep : public VolumeStep {
    QARN_DECLARE(ChangeMusicVolumeStep);

public:
    bool useChannel = false;
    int channel = 0;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Music"); }

protected:
    void SetVolume(float value) override;
    void FadeVolume(float value, float seconds) override;
};

/// Remembers the clip that a music channel plays, and where it is in it.
class StoreMusicStep : public InstantStep {
    QARN_DECLARE(StoreMusicStep);

public:
    int channel = 0;
    int storedID = 0;

    EventStepInfo Info() override { return InFamily(*this, "Animation + Audio/Music"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

}  // namespace QarnFramework::Events::Steps
