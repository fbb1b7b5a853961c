#pragma once

#include "engine/animation/fwd.h"
#include "engine/animation/play_mode.h"
#include "engine/scene/component.h"

namespace Engine {

/// How one clip of a `ClipPlayer` is being played.
class ClipState : public Managed {
    QARN_DECLARE(ClipState);

public:
    explicit ClipState(Ref<AnimationClip> clip);

    Ref<AnimationClip> Clip() const { return clip; }
    /// The clip's, whatever the speed.
    float Length() const;
    bool IsPlaying() const { return playing; }
    float Weight() const { return weight; }

    /// Higher layers cover lower ones.
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }
    /// Negative plays backwards.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    /// 0 at the start of the clip and 1 at its end.
    float NormalizedTime() const;
    void SetNormalizedTime(float value);

private:
    friend class ClipPlayer;

    void FadeTo(float target, float duration, bool thenStop);
    void Advance(float deltaTime);
    /// In seconds; infinite for a clip that does not end.
    float TimeLeft() const;
    bool IsFinished() const;
    void Stop();

    Ref<AnimationClip> clip;
    int layer = 0;
    float speed = 1;
    /// In seconds. A double, so that a clip played for hours keeps its pace: a float adding a sixtieth of a second a
    /// frame runs a tenth of a second behind after ten minutes, and stands still after six days.
    double time = 0;
    float weight = 0;
    float targetWeight = 0;
    float fadeTimeLeft = 0;
    bool stopAfterFade = false;
    bool playing = false;
};

/// Plays key-framed clips by name on its object's hierarchy. A name that it does not have is ignored.
class ClipPlayer : public Component {
    QARN_DECLARE(ClipPlayer);

public:
    Ref<AnimationClip> defaultClip;
    List<Ref<AnimationClip>> clips;
    /// Starts the default clip with the first frame, unless something plays by then.
    bool playAutomatically = true;

    /// Empty when there is no such clip.
    Ref<ClipState> State(const std::string& clipName);
    /// Empty without a default clip.
    std::string DefaultClipName() const;
    bool IsPlaying() const;
    bool IsPlaying(const std::string& clipName);

    /// A clip that is playing already goes on where it is.
    void Play(const std::string& clipName, ClipPlayMode mode = ClipPlayMode::StopSameLayer);
    void CrossFade(const std::string& clipName, float fadeTime, ClipPlayMode mode = ClipPlayMode::StopSameLayer);
    void PlayQueued(const std::string& clipName, ClipQueueMode queue = ClipQueueMode::CompleteOthers,
                    ClipPlayMode mode = ClipPlayMode::StopSameLayer);
    void CrossFadeQueued(const std::string& clipName, float fadeTime,
                         ClipQueueMode queue = ClipQueueMode::CompleteOthers,
                         ClipPlayMode mode = ClipPlayMode::StopSameLayer);
    /// Fades the clip's weight and leaves the others alone.
    void Blend(const std::string& clipName, float targetWeight, float fadeTime);
    /// Stops and rewinds.
    void Stop(const std::string& clipName);
    void StopAll();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    struct Queued {
        Ref<ClipState> state;
        float fadeTime = 0;
        ClipPlayMode mode{};

        bool Replaces(const ClipState& other) const;

        QARN_TRACED(state);
    };

    void Start(const Queued& start);
    void StartDueClips();
    void ApplyPose();

    List<Ref<ClipState>> states;
    List<Queued> waiting;
    Ref<PoseBlender> blender = MakeDefault();
    /// The object's transform, which the clips pose, kept so that a frame does not look it up through the object.
    Ref<Transform> root;
    /// Filled afresh by each frame's pose from `states`, which hold them.
    std::vector<ClipState*> active;
};

}  // namespace Engine
