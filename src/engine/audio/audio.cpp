#include "engine/audio/audio.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/storage/input_limits.h"

namespace Engine::Audio {
namespace {

struct Desk {
    /// The enabled sources, mixed in the order they came; many of them leave together as a scene closes.
    LeavingList<AudioSource> sources;
    List<Ref<AudioListener>> listeners;
    float listenerVolume = 1;
    std::int64_t mixedFrames = 0;
    /// Whether more sources played at once than are mixed, which is told once.
    bool toldUnheard = false;
    /// The fraction of a frame that `Step` has not passed yet.
    double owedFrames = 0;
};

AudioDevice* device = nullptr;

// Never destroyed: it holds references, which must not be released after the heap has gone.
Desk& TheDesk() {
    static auto* desk = new Desk;
    return *desk;
}

void TellUnheard(int playing) {
    if (!std::exchange(TheDesk().toldUnheard, true)) {
        LogWarning(ToString(playing) + " sounds play at once, and only the first " + ToString(Limits().mixedSounds) +
                   " of them are heard, the most that are mixed at once (mixedSounds); the others play on unheard.");
    }
}

void Mix(std::span<Vector2> output, int frameCount) {
    const Ref<Transform> ears = output.empty() ? nullptr : Ears();
    int playing = 0;
    for (const auto& source : TheDesk().sources.Items()) {
        if (!source) {
            // It left while the others were mixed.
            continue;
        }
        // A source past the limit goes on in time without being mixed, as all of them do without a device.
        const bool heard = output.empty() || !source->IsPlaying() || ++playing <= Limits().mixedSounds;
        source->Mix(heard ? output : std::span<Vector2>(), frameCount, ears);
    }
    if (playing > Limits().mixedSounds) {
        TellUnheard(playing);
    }
    TheDesk().mixedFrames += frameCount;
}

}  // namespace

std::int64_t MixedFrames() {
    return TheDesk().mixedFrames;
}
double SampleClock() {
    return static_cast<double>(MixedFrames()) / kSampleRate;
}

Ref<Transform> Ears() {
    if (!TheDesk().listeners.IsEmpty()) {
        return TheDesk().listeners.Last()->GetTransform();
    }
    Ref<Camera> camera = Camera::Main();
    return camera ? camera->GetTransform() : nullptr;
}

float ListenerVolume() {
    return TheDesk().listenerVolume;
}
void SetListenerVolume(float volume) {
    TheDesk().listenerVolume = Math::Clamp01(volume);
}

std::vector<float> Render(int frameCount) {
    std::vector<Vector2> frames(Math::Max(frameCount, 0));
    Mix(frames, static_cast<int>(frames.size()));
    std::vector<float> samples;
    samples.reserve(2 * frames.size());
    for (Vector2 frame : frames) {
        samples.push_back(Math::Clamp(frame.x, -1.0f, 1.0f));
        samples.push_back(Math::Clamp(frame.y, -1.0f, 1.0f));
    }
    return samples;
}

void SetDevice(AudioDevice* value) {
    device = value;
}

void Step(float realDeltaTime) {
    if (device) {
        device->Play(Render(device->FramesWanted()));
        return;
    }
    double& owed = TheDesk().owedFrames;
    owed += double{realDeltaTime} * kSampleRate;
    const int frameCount = Math::Max(RoundToInt(static_cast<float>(owed)), 0);
    owed -= frameCount;
    Mix({}, frameCount);
}

void Reset() {
    TheDesk() = {};
}

void AddSource(Ref<AudioSource> source) {
    TheDesk().sources.Add(source);
}
void RemoveSource(Ref<AudioSource> source) {
    TheDesk().sources.Remove(source);
}
void AddListener(Ref<AudioListener> listener) {
    TheDesk().listeners.Add(listener);
}
void RemoveListener(Ref<AudioListener> listener) {
    TheDesk().listeners.Remove(listener);
}

}  // namespace Engine::Audio
