/*
 * Turns named decibel levels into amplitude factors, multiplying the master's gain by that of the
 * parameter.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/assets/asset_file.h"

namespace Engine {
namespace {

constexpr float kLoudestDecibels = 20;

const AssetLoader kLoader = AssetLoader::ForFields<AudioMixer>(".mixer");

float ToGain(float decibels) {
    // 20 dB is a factor of 10, and -20 dB one of 0.1; higher levels are held at 20 dB.
    return decibels > AudioMixer::kSilentDecibels ? Math::Pow(10, Math::Min(decibels, kLoudestDecibels) / 20) : 0;
}

}  // namespace

QARN_CLASS(AudioMixer, Asset) {
    QARN_STORED(masterParameter);
}

float AudioMixer::Decibels(const std::string& parameter) const {
    return levels.GetOr(parameter);
}

void AudioMixer::SetDecibels(const std::string& parameter, float value) {
    levels.Set(parameter, value);
}

float AudioMixer::Gain(const std::string& parameter) const {
    // Routing through the master itself applies it once, not twice.
    return ToGain(Decibels(masterParameter)) * (parameter == masterParameter ? 1 : ToGain(Decibels(parameter)));
}

}  // namespace Engine
