#pragma once

#include "engine/audio/audio.h"

namespace Desktop {

/// Plays the engine's mix for as long as it exists. Where there is nothing to play it on, the game runs silently.
class SoundDevice final : public Engine::AudioDevice {
public:
    SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice() override;

    int FramesWanted() override;
    void Play(std::span<const float> samples) override;

private:
    /// 0 without a device.
    std::uint32_t id = 0;
    /// How far the mix runs ahead of the ear; it grows when frames are too slow for it.
    int leadFrames;
    bool hasPlayed = false;
};

}  // namespace Desktop
