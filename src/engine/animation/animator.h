#pragma once

#include "engine/animation/fwd.h"
#include "engine/scene/component.h"

namespace Engine {

/// A parameter's name, or that name's `Animator::Hash`.
struct ParameterKey {
    int hash;

    ParameterKey(int hash) : hash(hash) {}
    ParameterKey(const std::string& name);
    ParameterKey(const char* name) : ParameterKey(std::string(name)) {}
};

/// Poses its object's hierarchy with the state machines of a graph.
/// Parameters, states and layers that the graph does not have are ignored, and read as 0 or empty.
class Animator : public Component {
    QARN_DECLARE(Animator);

public:
    /// Stands for the layer that has the state.
    static constexpr int kAnyLayer = -1;

    Ref<AnimatorGraph> graph;
    float speed = 1;

    static int Hash(const std::string& text);

    bool GetBool(ParameterKey key);
    int GetInt(ParameterKey key);
    float GetFloat(ParameterKey key);
    void SetBool(ParameterKey key, bool value);
    void SetInt(ParameterKey key, int value);
    void SetFloat(ParameterKey key, float value);
    void SetTrigger(ParameterKey key);
    /// Whether the graph lacks the parameter, asked for the first time since the graph was set: so that a name that
    /// sets nothing is told of once.
    bool FirstAskOfMissing(ParameterKey key);
    /// The same of a state that no layer has (or not the one given), so that a name that plays nothing is told of once.
    bool FirstAskOfMissingState(const std::string& stateName, int layer = kAnyLayer);

    /// Without a time, a state that is playing already goes on where it is.
    void Play(const std::string& stateName, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
    /// The duration is a share of the length of the state that is left.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = kAnyLayer,
                   std::optional<float> normalizedTime = {});

    std::string LayerName(int layer);
    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);
    /// During a transition the current state is the one being left.
    std::string CurrentStateName(int layer);
    /// The hash of the layer's name, a dot and the current state's name.
    int CurrentStateHash(int layer);
    bool IsInTransition(int layer);

    /// The first clip that one of the graph's states plays and that has the name.
    Ref<AnimationClip> FindClip(const std::string& clipName) const;
    /// Lets states name the clip by its name, as a placed model file's clips are named; one of a name that is here
    /// already is left out.
    void AddClip(Ref<AnimationClip> clip);
    /// The state's own clip, else the one that it names; empty when it has neither.
    Ref<AnimationClip> ClipOf(const AnimatorState& state) const;
    /// In seconds at the speed of 1: the clip's, a round of it where it loops or swings, so that an exit time counts
    /// its rounds, or a second for a state without one.
    float LengthOf(const AnimatorState& state) const;

    void OnFrame() override;

private:
    struct Playhead {
        Ref<AnimatorState> state;
        /// A double, as a clip player's time is, so that a state played for hours keeps its pace.
        double normalizedTime = 0;

        QARN_TRACED(state);
    };

    struct Machine {
        Ref<AnimatorLayer> layer;
        float weight = 1;
        Playhead current;
        /// Has a state during a transition only.
        Playhead next;
        float fadeTime = 0;
        float fadeDuration = 0;

        void Enter(Playhead target, float duration);
        void Advance(float deltaTime, const Animator& animator);

        QARN_TRACED(layer, current, next);
    };

    /// Starts over when `graph` was replaced.
    void FollowGraph();
    Machine* MachineAt(int layer);
    Machine* MachineWith(const std::string& stateName, int layer);
    double Get(ParameterKey key);
    void Set(ParameterKey key, double value);
    bool CanTake(const AnimatorTransition& transition, const Playhead& from);
    void TakeTransition(Machine& machine);
    void ClearTriggers(const AnimatorTransition& transition);
    void AddPose(const Playhead& playhead, float weight);

    Ref<AnimatorGraph> runningGraph;
    List<Machine> machines;
    OrderedMap<int, double> values;
    List<int> askedMissing;
    List<std::pair<int, std::string>> askedMissingStates;
    List<Ref<AnimationClip>> namedClips;
    Ref<PoseBlender> blender = MakeDefault();
};

}  // namespace Engine
