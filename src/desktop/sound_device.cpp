#include "desktop/sound_device.h"

#include <SDL.h>

namespace Desktop {

using namespace Engine;

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 512;
constexpr int kMinLeadFrames = Audio::kSampleRate / 20;
constexpr int kMaxLeadFrames = Audio::kSampleRate / 6;

}  // namespace

SoundDevice::SoundDevice() : leadFrames(kMinLeadFrames) {
    SDL_AudioSpec format{};
    format.freq = Audio::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kBlockFrames;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        id = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
    }
    if (id == 0) {
        LogInfo(std::string("There is no sound device (") + SDL_GetError() + "); the game runs silently.");
        return;
    }
    SDL_PauseAudioDevice(id, 0);
    Audio::SetDevice(this);
}

SoundDevice::~SoundDevice() {
    if (id != 0) {
        Audio::SetDevice(nullptr);
        SDL_CloseAudioDevice(id);
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SoundDevice::FramesWanted() {
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(id) / (kChannels * sizeof(float)));
    if (queued == 0 && hasPlayed) {
        leadFrames = Math::Min(leadFrames + kBlockFrames, kMaxLeadFrames);
    }
    return Math::Max(leadFrames - queued, 0);
}

void SoundDevice::Play(std::span<const float> samples) {
    hasPlayed = true;
    SDL_QueueAudio(id, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace Desktop
