#pragma once

#include "framework/core/enums.h"
#include "framework/game/audio/audio_channel.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// Two sources that take turns on the sample clock, so that a loop point leaves no gap.
class MusicAudioSource : public Managed {
    QARN_DECLARE(MusicAudioSource);

public:
    MusicAudioSource(Ref<AudioSource> source1, Ref<AudioSource> source2) : source1(source1), source2(source2) {}

    bool IsInitialized() const { return source1 && source2; }
    bool IsPlaying();
    void SetVolume(float value);
    // Of the source that plays; 0 when none does.
    float Time();
    int TimeSamples();
    /// A seek moves the next loop point with it.
    void SetTime(float value);
    void SetTimeSamples(int value);

    void Play(Ref<MusicClip> music);
    void Stop();
    void ScheduleLoop(Ref<MusicClip> music);
    void CheckNextLoop(Ref<MusicClip> music);

private:
    Ref<AudioSource> Current();
    Ref<AudioSource> Next();
    void SwitchSources(Ref<MusicClip> music);
    void Seek(FunctionRef<void(AudioSource&)> seek);

    Ref<AudioSource> source1;
    Ref<AudioSource> source2;
    /// What the pair plays, so that a seek can schedule its loop point again.
    Ref<MusicClip> music;
    int playing = 0;  ///< 1 or 2 for that source, 0 for none.
    double nextLoopCheck = Math::kInfinity;
};

/// What a channel was playing, and how far it had got; no clip stands for silence.
struct MusicClipStored {
    Ref<MusicClip> clip;
    float time = 0;

    QARN_TRACED(clip);
};

/// Plays one piece of music at a time, cross-fades to the next, and can return to one that it has stored.
class MusicChannel : public AudioChannel {
    QARN_DECLARE(MusicChannel);

public:
    MusicChannel(Ref<WorldObject> parent, int index);

    Ref<MusicClip> Current() const { return currentMusic; }
    bool IsPlaying();
    bool IsPlaying(int clipID);
    // Each is -1 when there is no music.
    int GetCurrentID();
    float GetCurrentTime();
    float GetCurrentTargetVolume();

    /// Whether it would start anew; the clip that is playing already only changes its volume.
    bool CheckPlay(Ref<MusicClip> clip);
    void Play(int index, float targetVolume, bool fromCurrentTime);
    void PlayFromTime(int index, float targetVolume, float time);
    void Play(Ref<MusicClip> clip);
    void FadeIn(int index, float targetVolume, bool fromCurrentTime, float fadeTime, EaseType type);
    void FadeIn(Ref<MusicClip> clip, float fadeTime, EaseType type);
    void FadeOut(float time, EaseType type);
    void FadeTo(int index, float targetVolume, bool fromCurrentTime, float fadeTime, EaseType type);
    void FadeTo(Ref<MusicClip> clip, float fadeTime, EaseType type);

    void StoreCurrent(int id);
    void PlayStored(int id);
    void FadeInStored(int id, float time, EaseType type);
    void FadeToStored(int id, float time, EaseType type);

    void Tick() override;
    void UpdateVolume() override;
    void SetPCM(int pcm) override;
    void SetTime(float time) override;
    void Stop() override;

    Ref<DataObject> SaveGame() override;
    void LoadGame(Ref<DataObject> data) override;

protected:
    /// Starts the watch over the loop points, unless it runs.
    virtual void DoTick();

private:
    enum class Playing { Nothing, A, B, FadeAToB, FadeBToA };

    int index = 0;
    Ref<WorldObject> worldObject;
    Ref<MusicAudioSource> sourceA;
    Ref<MusicAudioSource> sourceB;
    Ref<FloatFader> fadeTargetVolume;
    Playing currentPlaying = Playing::Nothing;
    Ref<MusicClip> currentMusic;
    Ref<MusicClip> lastMusic;
    OrderedMap<int, MusicClipStored> stored;
    bool ticking = false;
    Routine loopWatch;

    Routine WatchLoops();
    void WatchLoopsOf(Ref<MusicClip> clip);
    /// The pair that plays the current music.
    Ref<MusicAudioSource> CurrentPair();
    void StartOn(Ref<MusicAudioSource> pair, Ref<MusicClip> clip, float pairVolume);
    template <class Start>
    void StartNew(int index, float targetVolume, std::optional<float> time, bool fromCurrentTime, Start start);
    void FadeTargetVolume(Ref<MusicClip> clip, float fadeTime, EaseType type, bool fade);
    void TickTargetVolume();
    void FadeBoth(Ref<MusicAudioSource> previousPair, Ref<MusicAudioSource> currentPair);
    void FollowSources();
    /// Tells the play trace of music asked to play at a volume that comes to 0, naming each volume.
    void TraceUnheard(Ref<MusicClip> clip);
};

}  // namespace QarnFramework
