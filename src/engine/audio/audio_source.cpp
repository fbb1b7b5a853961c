/*
 * Plays a clip and any number of one-shots on top, adding them to a stereo block shared with other
 * sources. While enabled, the source is enrolled with `Audio`, which calls `Mix` block by block;
 * that works out the gains once, then moves the clip's voice and the one-shots on, even when the
 * output is empty. Start and end are kept as frames of the mixing clock, so they can fall in the
 * middle of a block.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

constexpr float kMaxPitch = 100;

std::int64_t FrameAt(double clockTime) {
    // A very late or infinite time is held at 1e12 seconds, whose 4.8e16 frames still fit in 64
    // bits.
    return std::llround(std::min(clockTime, 1e12) * Audio::kSampleRate);
}

/// The side that is turned away fades; the other keeps its level.
Vector2 Panned(float pan) {
    // A pan of 0.5 gives 0.5 on the left and 1 on the right.
    return {Math::Clamp01(1 - pan), Math::Clamp01(1 + pan)};
}

double Wrapped(double position, int length) {
    const double rest = std::fmod(position, length);
    // `fmod` keeps the sign, as when playing backwards: -3 in a length of 10 becomes 7.
    return rest < 0 ? rest + length : rest;
}

Vector2 Interpolate(const AudioClip& clip, double position, bool loop) {
    const int last = clip.SampleCount() - 1;
    // In `Wrapped`, a tiny negative rest plus the length can round to the length itself, one past
    // the last sample.
    const int index = Math::Min(static_cast<int>(position), last);
    const int next = index < last ? index + 1 : (loop ? 0 : last);
    return Vector2::Lerp(clip.At(index), clip.At(next), static_cast<float>(position - index));
}

}  // namespace

QARN_CLASS(AudioSource, Component) {
    QARN_STORED(clip, playAutomatically, loop, volume, pitch, stereoPan, spatialBlend, rolloff, minDistance,
                maxDistance, ignoreListenerVolume, mixer, mixerParameter);
    QARN_HOLDS(voice, oneShots);
    QARN_MEANS(clip, "The sound the source plays.");
    QARN_MEANS(playAutomatically, "The clip starts each time the source is switched on, as when its scene starts.");
    QARN_MEANS(loop, "The clip starts over when it ends; off, it plays once.");
    QARN_MEANS(volume, "How loud the source plays, from 0 to 1.");
    QARN_MEANS(pitch, "How fast the clip plays: 1 as recorded, 2 twice as fast and higher, below 0 backwards.");
    QARN_MEANS(stereoPan, "Where the sound stands between the speakers: -1 left, 0 both, 1 right.");
    QARN_MEANS(spatialBlend,
               "How much the sound comes from the object's place, from 0 (the same everywhere) to 1 "
               "(fading with distance and panned by where it stands from the listener).");
    QARN_MEANS(rolloff,
               "How a placed sound fades beyond `minDistance`: as the inverse of the distance, or in a "
               "straight line to silence at `maxDistance`.");
    QARN_MEANS(minDistance, "Within this distance of the listener a placed sound plays at full volume.");
    QARN_MEANS(maxDistance,
               "Where a placed sound stops fading: silent there with the linear `rolloff`, no quieter "
               "beyond it with the inverse one.");
    QARN_MEANS(ignoreListenerVolume, "The game's overall volume does not change this source.");
    QARN_MEANS(mixer, "The mixer whose master level, and level `mixerParameter`, scale this source's volume.");
    QARN_MEANS(mixerParameter, "With a `mixer`, the name of its level that this source follows besides the master.");
}

bool AudioSource::Voice::Mix(std::span<Vector2> output, int frameCount, float pitch, bool loop, Vector2 gains) {
    const int length = clip->SampleCount();
    // Neither an empty clip nor a pitch that is no number can be stepped through, so the voice
    // ends.
    if (length == 0 || std::isnan(pitch)) {
        return false;
    }
    // Clip samples per output frame: a 24000 Hz clip at pitch 1 moves by 0.5.
    const double step = double{Math::Clamp(pitch, -kMaxPitch, kMaxPitch)} * clip->Frequency() / Audio::kSampleRate;
    auto after = [&](double frames) {
        // Worked out from the block's start each time, so that rounding errors do not add up from
        // frame to frame.
        return loop ? Wrapped(position + step * frames, length) : position + step * frames;
    };
    auto isInClip = [&](double at) { return loop || (at >= 0 && at < length); };

    for (std::size_t i = 0; i < output.size(); ++i) {
        const double at = after(static_cast<double>(i));
        if (!isInClip(at)) {
            break;
        }
        output[i] += Vector2::Scale(Interpolate(*clip, at, loop), gains * gain);
    }
    // Moves by `frameCount`, not by the output's size, so an unheard voice keeps time.
    position = after(frameCount);
    return isInClip(position);
}

void AudioSource::Play() {
    // Resumes a paused sound where it was. The flag is cleared first because `IsPlaying` is false
    // while it is set. A source that was not paused starts its clip over.
    if (std::exchange(paused, false) && IsPlaying()) {
        return;
    }
    PlayScheduled(Audio::SampleClock());
}

void AudioSource::PlayScheduled(double startTime) {
    if (!clip || !IsActiveAndEnabled()) {
        return;
    }
    // A position set by `Seek` is kept; otherwise a clip that plays backwards starts at its last
    // sample.
    if (!positionSet) {
        voice.position = pitch < 0 ? clip->SampleCount() - 1 : 0;
    }
    voice.clip = clip;
    startFrame = FrameAt(startTime);
    endFrame.reset();
    paused = false;
}

void AudioSource::SetScheduledEndTime(double endTime) {
    // Has to follow `PlayScheduled`, which clears any earlier end.
    endFrame = FrameAt(endTime);
}

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale) {
    if (sound && IsActiveAndEnabled()) {
        // A one-shot has its own clip, position and volume, so a change of the source's clip does
        // not cut it off. It still follows the source's pitch and gains.
        oneShots.Add({sound, pitch < 0 ? sound->SampleCount() - 1.0 : 0.0, volumeScale});
    }
}

void AudioSource::Pause() {
    paused = paused || IsPlaying();
}

void AudioSource::Stop() {
    EndClip();
    oneShots.Clear();
    paused = false;
}

void AudioSource::EndClip() {
    voice = {};
    endFrame.reset();
    positionSet = false;
}

bool AudioSource::IsPlaying() const {
    // A voice whose clip has been swapped counts as ended at once, before the next `Mix` clears
    // it.
    return !paused && ((voice.clip && voice.clip == clip) || !oneShots.IsEmpty());
}

float AudioSource::PlaybackTime() const {
    return clip ? static_cast<float>(voice.position / clip->Frequency()) : 0;
}

void AudioSource::SetPlaybackTime(float seconds) {
    Seek(clip ? std::round(double{seconds} * clip->Frequency()) : 0);
}

int AudioSource::SamplePosition() const {
    return static_cast<int>(voice.position);
}

void AudioSource::SetSamplePosition(int sample) {
    Seek(sample);
}

void AudioSource::Seek(double sample) {
    // If the voice is not on the current clip, it is ended and only the position is stored, for
    // the next `PlayScheduled` to start from.
    if (voice.clip != clip) {
        EndClip();
    }
    voice.position = sample > 0 && clip ? std::min<double>(sample, clip->SampleCount()) : 0;
    positionSet = true;
}

void AudioSource::OnEnabled() {
    Audio::AddSource(this);
    if (playAutomatically) {
        Play();
    }
}

void AudioSource::OnDisabled() {
    Audio::RemoveSource(this);
    Stop();
}

void AudioSource::Mix(std::span<Vector2> output, int frameCount, Ref<Transform> listener) {
    if (voice.clip && voice.clip != clip) {
        EndClip();
    }
    if (!IsPlaying()) {
        return;
    }
    const Vector2 gains = output.empty() ? Vector2() : Gains(listener);
    if (voice.clip) {
        MixClip(output, frameCount, gains);
    }
    // Runs backwards, so that removing one does not shift those still to come.
    for (int i = oneShots.Count() - 1; i >= 0; --i) {
        if (!oneShots[i].Mix(output, frameCount, pitch, /*loop=*/false, gains)) {
            oneShots.RemoveAt(i);
        }
    }
}

void AudioSource::MixClip(std::span<Vector2> output, int frameCount, Vector2 gains) {
    // The block's first frame, as `Audio` moves its count on only after all sources are mixed. For
    // a block of 500 at 1000, a start at 1200 and an end at 1300 give `first` 200 and `count` 100,
    // and the clip ends.
    const std::int64_t now = Audio::MixedFrames();
    auto inBlock = [&](std::int64_t frame) { return static_cast<int>(std::clamp(frame, now, now + frameCount) - now); };
    const int first = inBlock(startFrame);
    const int count = inBlock(endFrame.value_or(now + frameCount)) - first;
    bool goesOn = !endFrame || *endFrame > now + frameCount;
    // A start beyond this block gives a count of 0, and the voice waits without moving.
    if (count > 0) {
        goesOn &= voice.Mix(output.empty() ? output : output.subspan(first, count), count, pitch, loop, gains);
        // The sought position has now been used, so a later `Play` starts over.
        positionSet = false;
    }
    if (!goesOn) {
        EndClip();
    }
}

Vector2 AudioSource::Gains(Ref<Transform> listener) {
    Vector2 gains = Panned(stereoPan);
    if (listener && spatialBlend > 0) {
        const Vector3 offset = listener->InverseTransformDirection(GetTransform()->Position() - listener->Position());
        // Even from straight beside, a sound reaches the far ear.
        constexpr float kWidestPan = 0.8f;
        // A source straight to the right pans by 0.8, which leaves 0.2 on the left and 1 on the
        // right before distance is applied.
        gains = Vector2::Lerp(gains, Panned(offset.Normalized().x * kWidestPan) * Attenuation(offset.Length()),
                              spatialBlend);
    }
    const float routing = mixer ? mixer->Gain(mixerParameter) : 1;
    return gains * (Math::Clamp01(volume) * routing * (ignoreListenerVolume ? 1 : Audio::ListenerVolume()));
}

float AudioSource::Attenuation(float distance) const {
    if (distance <= minDistance) {
        return 1;
    }
    if (rolloff == AudioRolloff::Linear) {
        // From 1 to 11, a distance of 6 gives 0.5.
        return distance >= maxDistance ? 0 : 1 - Math::InverseLerp(minDistance, maxDistance, distance);
    }
    // With `minDistance` 1, a distance of 4 gives 0.25. The floor of 1e-3 prevents a division by
    // zero; with `minDistance` 0 the result is silence.
    return Math::Max(minDistance, 0.0f) / Math::Max(Math::Min(distance, maxDistance), Math::Max(minDistance, 1e-3f));
}

}  // namespace Engine
