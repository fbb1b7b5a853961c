#pragma once

#include "engine/audio/fwd.h"
#include "engine/scene/fwd.h"

namespace Engine {

/// Where the mix goes. It is called on the main thread, once a frame.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// How many stereo frames it takes to fill the device's queue.
    virtual int FramesWanted() = 0;
    /// Left and right in turn, at `Audio::kSampleRate`.
    virtual void Play(std::span<const float> samples) = 0;
};

/// The mixing of all sources. It is not affected by the time scale.
namespace Audio {

inline constexpr int kSampleRate = 48000;

/// The seconds that have been mixed so far.
double SampleClock();
std::int64_t MixedFrames();

float ListenerVolume();
void SetListenerVolume(float volume);
/// Where the sources are heard from: the listener enabled last, else the main camera; none without either.
Ref<Transform> Ears();

/// Mixes the next frames: left and right in turn.
std::vector<float> Render(int frameCount);

/// The device sets the pace of the sample clock from then on; null gives it back to `Step`.
void SetDevice(AudioDevice* device);
/// Feeds the device. Without one, lets the sounds run on unheard for that time.
void Step(float realDeltaTime);
/// Forgets all sources and listeners, and restarts the clock.
void Reset();

// Sources and listeners enrol while they are enabled.
void AddSource(Ref<AudioSource> source);
void RemoveSource(Ref<AudioSource> source);
void AddListener(Ref<AudioListener> listener);
void RemoveListener(Ref<AudioListener> listener);

}  // namespace Audio
}  // namespace Engine
