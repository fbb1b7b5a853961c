/*
 * Queues the engine's mix on an SDL audio device. The engine asks how many frames are wanted and
 * then hands over samples, and the lead kept in the queue grows whenever it has run dry.
 */
#include "desktop/sound_device.h"

#include "desktop/internal/sdl.h"

namespace Desktop {

using namespace Engine;

namespace {

constexpr int kChannels = 2;
constexpr int kBlockFrames = 512;
// A twentieth of a second at the least and a sixth at the most.
constexpr int kMinLeadFrames = Audio::kSampleRate / 20;
constexpr int kMaxLeadFrames = Audio::kSampleRate / 6;

}  // namespace

SoundDevice::SoundDevice() : leadFrames(kMinLeadFrames) {
    SDL_AudioSpec format{};
    format.freq = Audio::kSampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = kChannels;
    format.samples = kBlockFrames;
    std::string reason;
    try {
        if (Sdl().InitSubSystem(SDL_INIT_AUDIO) == 0) {
            id = Sdl().OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
        }
        if (id == 0) {
            reason = Sdl().GetError();
            Sdl().QuitSubSystem(SDL_INIT_AUDIO);
        }
    } catch (const Error& error) {
        reason = error.what();
    }
    if (id == 0) {
        LogInfo("There is no sound device (" + reason + "); the game runs silently.");
        return;
    }
    Sdl().PauseAudioDevice(id, 0);
    Audio::SetDevice(this);
}

// The engine lets go of the device before it closes, so that nothing is queued on a closed one.
SoundDevice::~SoundDevice() {
    if (id != 0) {
        Audio::SetDevice(nullptr);
        Sdl().CloseAudioDevice(id);
        Sdl().QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int SoundDevice::FramesWanted() {
    // A frame is 8 bytes, so 4096 queued bytes are 512 frames.
    const int queued = static_cast<int>(Sdl().GetQueuedAudioSize(id) / (kChannels * sizeof(float)));
    // Before the first `Play` an empty queue is normal and says nothing about slow frames.
    if (queued == 0 && hasPlayed) {
        leadFrames = Math::Min(leadFrames + kBlockFrames, kMaxLeadFrames);
    }
    return Math::Max(leadFrames - queued, 0);
}

void SoundDevice::Play(std::span<const float> samples) {
    hasPlayed = true;
    Sdl().QueueAudio(id, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace Desktop
