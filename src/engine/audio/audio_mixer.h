#pragma once

#include "engine/assets/asset.h"

namespace Engine {

/// Named volumes in decibels, through which sources can be routed. One that was never set is at 0 dB.
class AudioMixer : public Asset {
    QARN_DECLARE(AudioMixer);

public:
    /// At and below this level nothing is heard.
    static constexpr float kSilentDecibels = -80;

    /// The parameter that applies to every source of this mixer, on top of the source's own.
    std::string masterParameter;

    float Decibels(const std::string& parameter) const;
    void SetDecibels(const std::string& parameter, float value);
    /// The factor on the amplitude of a source that is routed through `parameter`.
    float Gain(const std::string& parameter) const;

private:
    OrderedMap<std::string, float> levels;
};

}  // namespace Engine
