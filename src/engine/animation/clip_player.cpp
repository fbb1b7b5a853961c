/*
 * Plays clips by name, giving each clip one ClipState that keeps its time, weight and fade. Play,
 * CrossFade and PlayQueued all pass through CrossFadeQueued, which either starts the clip now or
 * puts it in `waiting`. Each frame advances the playing states, blends them into a pose layer by
 * layer, stops those that have finished and then starts waiting clips whose way is clear. A
 * replaced clip is not removed but faded to 0 and stopped, and its state is reused when the clip
 * plays again.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/pose_blender.h"
#include "engine/scene/time.h"

namespace Engine {

QARN_CLASS(ClipState, Managed) {
    QARN_HOLDS(clip);
}

ClipState::ClipState(Ref<AnimationClip> clip) : clip(clip) {}

float ClipState::Length() const {
    return clip->Length();
}

// Not wrapped for a looping clip: 5 seconds into a clip of 2 seconds reads 2.5. A clip without
// length reads 0, which avoids a division by zero.
float ClipState::NormalizedTime() const {
    return Length() > 0 ? static_cast<float>(time / Length()) : 0;
}

void ClipState::SetNormalizedTime(float value) {
    time = value * Length();
}

// Marks the state as playing even when the target is 0, since a clip must keep advancing while it
// fades out. A duration of 0 or less takes effect within the call, and with `thenStop` the state
// is stopped and rewound at once. `time` is otherwise untouched, so a playing clip goes on where
// it is.
void ClipState::FadeTo(float target, float duration, bool thenStop) {
    playing = true;
    targetWeight = target;
    fadeTimeLeft = Math::Max(duration, 0.0f);
    stopAfterFade = thenStop;
    if (fadeTimeLeft == 0) {
        weight = target;
    }
    if (fadeTimeLeft == 0 && thenStop) {
        Stop();
    }
}

void ClipState::Advance(float deltaTime) {
    time += deltaTime * speed;
    // A held clip's time is wrapped every frame. For the other modes it runs on, which lets
    // TimeLeft see a `Once` clip pass its end.
    if (clip->wrap == ClipWrap::Hold) {
        time = clip->Wrapped(static_cast<float>(time));
    }
    if (fadeTimeLeft > 0) {
        // Taking the frame's share of the time left, not of the whole fade, gives a straight line
        // without storing the start. From 0 to 1 with 0.3 seconds left and frames of 0.1, the
        // weight goes 1/3, 2/3, 1. The time left must be reduced after this, not before.
        weight = Math::Lerp(weight, targetWeight, deltaTime / fadeTimeLeft);
        fadeTimeLeft = Math::Max(fadeTimeLeft - deltaTime, 0.0f);
    }
}

float ClipState::TimeLeft() const {
    if (clip->wrap != ClipWrap::Once || speed == 0) {
        return Math::kInfinity;
    }
    // Backwards, the end is at time 0: at time 1 with speed -2 this gives -1 / -2 = 0.5 seconds.
    // Past the end the result is negative.
    return static_cast<float>((speed > 0 ? Length() - time : -time) / speed);
}

bool ClipState::IsFinished() const {
    // A fade that has run out ends the clip only if it was asked to stop afterwards; a clip
    // blended to weight 0 goes on playing.
    return TimeLeft() <= 0 || (stopAfterFade && fadeTimeLeft == 0);
}

// Speed and layer survive, so a clip played again keeps the settings made on its state.
void ClipState::Stop() {
    playing = stopAfterFade = false;
    time = 0;
    weight = fadeTimeLeft = 0;
}

QARN_CLASS(ClipPlayer, Component) {
    QARN_STORED(defaultClip, clips, playAutomatically);
    QARN_HOLDS(states, waiting, blender, root);
    QARN_MEANS(defaultClip,
               "The clip played by `playAutomatically`, and the one that scripts asking for the player's default "
               "clip use; it can be played by name as the clips in `clips` can.");
    QARN_MEANS(clips, "The clips that the player can play, cross-fade and blend by their names.");
    QARN_MEANS(playAutomatically, "`defaultClip` starts in the object's first frame, unless a clip already plays.");
}

// Does not exclude the queued clip's own state; Start does that itself, while StartDueClips wants
// it included.
bool ClipPlayer::Queued::Replaces(const ClipState& other) const {
    return other.playing && (mode == ClipPlayMode::StopAll || other.layer == state->layer);
}

// Creates the state on first use, so even asking whether a clip plays may add one. Known states
// are searched first, then the default clip, then `clips`; among clips of one name the first found
// wins. Null entries are skipped.
Ref<ClipState> ClipPlayer::State(const std::string& clipName) {
    auto hasName = [&](const Ref<AnimationClip>& clip) { return clip && clip->Name() == clipName; };
    if (auto known = states.Find([&](const Ref<ClipState>& state) { return hasName(state->clip); })) {
        return known;
    }
    Ref<AnimationClip> clip = hasName(defaultClip) ? defaultClip : clips.Find(hasName);
    if (!clip) {
        return {};
    }
    states.Add(Make<ClipState>(clip));
    return states.Last();
}

std::string ClipPlayer::DefaultClipName() const {
    return defaultClip ? defaultClip->Name() : "";
}

bool ClipPlayer::IsPlaying() const {
    return states.Any([](const Ref<ClipState>& state) { return state->playing; });
}

bool ClipPlayer::IsPlaying(const std::string& clipName) {
    auto state = State(clipName);
    return state && state->playing;
}

void ClipPlayer::Play(const std::string& clipName, ClipPlayMode mode) {
    CrossFade(clipName, 0, mode);
}

void ClipPlayer::CrossFade(const std::string& clipName, float fadeTime, ClipPlayMode mode) {
    CrossFadeQueued(clipName, fadeTime, ClipQueueMode::PlayNow, mode);
}

void ClipPlayer::PlayQueued(const std::string& clipName, ClipQueueMode queue, ClipPlayMode mode) {
    CrossFadeQueued(clipName, 0, queue, mode);
}

void ClipPlayer::CrossFadeQueued(const std::string& clipName, float fadeTime, ClipQueueMode queue, ClipPlayMode mode) {
    const Queued start{State(clipName), fadeTime, mode};
    if (!start.state) {
        return;
    }
    if (queue == ClipQueueMode::CompleteOthers) {
        waiting.Add(start);
        // Starts the clip within this call if nothing is in its way, without waiting for the next
        // frame.
        StartDueClips();
        return;
    }
    // Starting now cancels waiting clips on the same layer, or all of them with StopAll; otherwise
    // they would follow the clip that overrode them.
    waiting.RemoveIf(
        [&](const Queued& other) { return mode == ClipPlayMode::StopAll || other.state->layer == start.state->layer; });
    Start(start);
}

void ClipPlayer::Blend(const std::string& clipName, float targetWeight, float fadeTime) {
    if (auto state = State(clipName)) {
        state->FadeTo(targetWeight, fadeTime, /*thenStop=*/false);
    }
}

void ClipPlayer::Stop(const std::string& clipName) {
    if (auto state = State(clipName)) {
        state->Stop();
        // The clip must also leave the queue, or it would start again once its layer is free.
        waiting.RemoveIf([&](const Queued& queued) { return queued.state == state; });
    }
}

void ClipPlayer::StopAll() {
    for (auto state : states) {
        state->Stop();
    }
    waiting.Clear();
}

void ClipPlayer::OnFirstFrame() {
    if (playAutomatically && defaultClip && !IsPlaying()) {
        Play(DefaultClipName());
    }
}

void ClipPlayer::OnFrame() {
    for (auto state : states) {
        if (state->playing) {
            state->Advance(Time::Delta());
        }
    }
    // Posing comes before stopping because Stop rewinds and clears the weight, and the clip's last
    // moment would never be shown. Clips started below are first posed in the next frame.
    ApplyPose();
    for (auto state : states) {
        if (state->playing && state->IsFinished()) {
            state->Stop();
        }
    }
    StartDueClips();
}

void ClipPlayer::Start(const Queued& start) {
    for (auto other : states) {
        // A clip that is on its way out keeps its pace, or fading to the same clip every frame would never end it.
        const bool leavesSooner = other->stopAfterFade && other->fadeTimeLeft < start.fadeTime;
        if (other != start.state && start.Replaces(*other) && !leavesSooner) {
            other->FadeTo(0, start.fadeTime, /*thenStop=*/true);
        }
    }
    ClipState& state = *start.state;
    // Keeps a quicker fade-in already under way: cross-fading to the same clip every frame with
    // 0.3 seconds would otherwise restart the fade each time. A clip on its way out has a target
    // of 0, so it is turned back.
    const bool arrivesSooner = state.playing && state.targetWeight == 1 && state.fadeTimeLeft < start.fadeTime;
    if (!arrivesSooner) {
        state.FadeTo(1, start.fadeTime, /*thenStop=*/false);
    }
}

void ClipPlayer::StartDueClips() {
    List<int> busyLayers;
    // The queue is emptied first and clips that are not due are added back in order, so nothing is
    // removed from a list being walked.
    for (const Queued& queued : std::exchange(waiting, {})) {
        auto isInTheWay = [&](const Ref<ClipState>& other) {
            // Another clip gives way once it has no more than the fade time left: for a fade of
            // 0.3 seconds, 0.5 left blocks and 0.25 does not. The queued clip's own state blocks
            // for as long as it plays. A looping clip has infinite time left and blocks until
            // stopped.
            return queued.Replaces(*other) && (other == queued.state || other->TimeLeft() > queued.fadeTime);
        };
        // Only the first waiting clip of each layer is considered per call, even if it turns out
        // to be blocked, which keeps the queue's order within a layer.
        if (!busyLayers.AddUnique(queued.state->layer) || states.Any(isInTheWay)) {
            waiting.Add(queued);
        } else {
            Start(queued);
        }
    }
}

void ClipPlayer::ApplyPose() {
    // The playing clips by layer, in their order within a layer; a list kept from frame to frame, so that a frame
    // allocates nothing.
    active.clear();
    for (const Ref<ClipState>& state : states) {
        if (state->playing) {
            auto place = active.end();
            // Moves back only past strictly higher layers, so equal layers keep the order of
            // `states`: layers 1, 0, 1 become 0, 1, 1 with the two 1s in their old order.
            while (place != active.begin() && (*(place - 1))->layer > state->layer) {
                --place;
            }
            active.insert(place, state.Get());
        }
    }
    if (root.IsNull()) {
        root = GetTransform();
    }
    for (int i = 0; i < static_cast<int>(active.size()); ++i) {
        const ClipState& state = *active[i];
        blender->Add(root, state.clip, state.clip->WithinRounds(state.time), state.weight);
        // Closes the layer after its last clip; the sorting above guarantees that each layer
        // number forms one unbroken run.
        if (i + 1 == static_cast<int>(active.size()) || active[i + 1]->layer != state.layer) {
            blender->EndLayer();
        }
    }
    blender->Apply();
}

}  // namespace Engine
