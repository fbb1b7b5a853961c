#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// A sound, decoded. A position "in samples" counts moments in time, whatever the number of channels.
class AudioClip : public Asset {
    QARN_DECLARE(AudioClip);

public:
    AudioClip() = default;
    /// `samples` holds the one or two channels in turn.
    AudioClip(std::vector<std::int16_t> samples, int channels, int frequency);

    /// From the bytes of a WAV or Ogg Vorbis file; throws on anything else.
    static Ref<AudioClip> Decode(std::string_view bytes);
    static Ref<AudioClip> Silence(float seconds, int frequency = 8000);

    /// In seconds.
    float Length() const;
    int SampleCount() const { return static_cast<int>(samples.size()) / channels; }
    int Frequency() const { return frequency; }

    /// Left and right in -1..1, as x and y. The index must be in range.
    Vector2 At(int sample) const;

private:
    std::vector<std::int16_t> samples;
    int channels = 1;
    int frequency = 48000;
};

/// Throws when a sound of `samples`, counted in each of its channels, would be longer than the limit.
void CheckSoundLength(std::uint64_t samples);
/// A sample of -1..1 in 16 bits, rounded and held to their range.
std::int16_t SampleFromFloat(float value);

}  // namespace Engine
