#pragma once

#include "engine/audio/fwd.h"
#include "engine/audio/rolloff.h"
#include "engine/scene/component.h"
#include "engine/scene/leaving_list.h"

namespace Engine {

/// Plays its clip, and any number of one-shots over it. A disabled source is silent and cannot be started.
class AudioSource : public Component {
    QARN_DECLARE(AudioSource);

public:
    /// Replacing it stops the clip that plays.
    Ref<AudioClip> clip;
    /// Plays the clip whenever the source is enabled.
    bool playAutomatically = false;
    bool loop = false;
    float volume = 1;
    /// A factor on the speed; negative plays backwards.
    float pitch = 1;
    /// From -1, left, to 1, right.
    float stereoPan = 0;
    /// From 0, heard alike everywhere, to 1, heard from where the object is.
    float spatialBlend = 0;
    AudioRolloff rolloff = AudioRolloff::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    bool ignoreListenerVolume = false;
    Ref<AudioMixer> mixer;
    std::string mixerParameter;

    /// Starts the clip at the position that was set or paused at, else at its beginning.
    void Play();
    /// The times are on `Audio::SampleClock`. The source counts as playing while it waits.
    void PlayScheduled(double startTime);
    void SetScheduledEndTime(double endTime);
    /// At `volumeScale` times the source's volume.
    void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1);
    /// Holds the clip and the one-shots until the next `Play`.
    void Pause();
    /// Ends the clip and the one-shots, and rewinds.
    void Stop();
    /// Whether the clip or a one-shot plays.
    bool IsPlaying() const;

    /// The position in the clip, in seconds.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds);
    int SamplePosition() const;
    void SetSamplePosition(int sample);

    /// Adds the next `frameCount` frames to `output`, which may be empty to pass over them unheard.
    void Mix(std::span<Vector2> output, int frameCount, Ref<Transform> listener);
    /// How much of the sound is left at that distance from the source, by its rolloff: from 1 within `minDistance`
    /// down, in the Linear rolloff, to 0 from `maxDistance` on.
    float Attenuation(float distance) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    template <class T>
    friend class LeavingList;

    LeavingPlace& ListPlace() { return mixedPlace; }

    struct Voice {
        Ref<AudioClip> clip;
        /// In samples of the clip.
        double position = 0;
        float gain = 1;

        /// False when the clip has ended.
        bool Mix(std::span<Vector2> output, int frameCount, float pitch, bool loop, Vector2 gains);

        QARN_TRACED(clip);
    };

    void MixClip(std::span<Vector2> output, int frameCount, Vector2 gains);
    void EndClip();
    void Seek(double sample);
    Vector2 Gains(Ref<Transform> listener);

    /// Has a clip while that plays, waits or is paused.
    Voice voice;
    List<Voice> oneShots;
    /// In frames of the sample clock.
    std::int64_t startFrame = 0;
    std::optional<std::int64_t> endFrame;
    bool paused = false;
    /// Whether the position was set since the clip last advanced.
    bool positionSet = false;
    /// Where the source stands among those that are mixed while it is enabled.
    LeavingPlace mixedPlace;
};

}  // namespace Engine
