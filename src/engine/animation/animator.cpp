/*
 * Runs one state machine for each layer of a graph and blends the clips of their states into a
 * pose each frame. Parameters are numbers stored under the hash of their name; setting one has no
 * effect on a state until `OnFrame` tests the transitions. Then each layer may start a transition,
 * its playheads move on, and their clips go to the blender with weights that follow the fade.
 * Whatever reads the machines or the values calls `FollowGraph` first, which rebuilds both when
 * the graph was replaced, so a pointer to a machine must not be kept across calls.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/pose_blender.h"
#include "engine/scene/time.h"

namespace Engine {

ParameterKey::ParameterKey(const std::string& name) : hash(Animator::Hash(name)) {}

// FNV-1a.
QARN_CLASS(Animator, Component) {
    QARN_STORED(graph, speed);
    QARN_HOLDS(runningGraph, machines, namedClips, blender);
    QARN_MEANS(graph,
               "The states, transitions, layers and parameters that pose the object each frame, each layer starting "
               "in its first state; a new graph starts afresh with its parameters' first values.");
    QARN_MEANS(speed, "How fast all the graph's states play and its transitions fade: 1 as made, 0 stands still.");
}

int Animator::Hash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // The bytes must be unsigned: a signed one above 127 would set the upper bits as well and give
    // another hash. The product wraps at 32 bits by design of the hash.
    for (unsigned char byte : text) {
        hash = (hash ^ byte) * 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Machine::Enter(Playhead target, float duration) {
    // A fade of 1 second broken off at 0.6 goes on from the state that was coming in; at 0.4, from
    // the one going out.
    if (next.state && fadeTime * 2 > fadeDuration) {
        current = next;  // An interrupted transition goes on from the state that shows more.
    }
    // With no duration the target becomes current at once and `next` stays empty. So `next` has a
    // state only while `fadeDuration` is above 0, which `OnFrame` relies on when it divides.
    next = {};
    (duration > 0 ? next : current) = target;
    fadeTime = 0;
    fadeDuration = duration;
}

void Animator::Machine::Advance(float deltaTime, const Animator& animator) {
    for (Playhead* playhead : {&current, &next}) {
        if (playhead->state) {
            // Counts in lengths of the state: half a second at a speed of 1 adds 0.25 to a state
            // of 2 seconds. `LengthOf` never returns 0, so the division holds.
            playhead->normalizedTime += deltaTime * playhead->state->speed / animator.LengthOf(*playhead->state);
        }
    }
    // A fade goes forward even when the animator's speed is negative and its states run backwards.
    fadeTime += Math::Abs(deltaTime);
    if (next.state && fadeTime >= fadeDuration) {
        current = std::exchange(next, {});
    }
}

void Animator::FollowGraph() {
    if (runningGraph == graph) {
        return;
    }
    // What was asked for is forgotten too, as the new graph may lack other names. `namedClips`
    // stays, since those clips were given to the animator and not by the graph.
    runningGraph = graph;
    machines.Clear();
    values.Clear();
    askedMissing.Clear();
    askedMissingStates.Clear();
    if (!graph) {
        return;
    }
    for (auto parameter : graph->parameters) {
        // The animator keeps numbers of its own, so setting a parameter leaves the graph's first
        // values as they were.
        values.Set(Hash(parameter->name), parameter->value);
    }
    for (auto layer : graph->layers) {
        machines.Add({layer, layer->weight, {layer->states.GetOr(0)}, {}});
    }
}

Animator::Machine* Animator::MachineAt(int layer) {
    FollowGraph();
    return machines.HasIndex(layer) ? &machines[layer] : nullptr;
}

Animator::Machine* Animator::MachineWith(const std::string& stateName, int layer) {
    // The loop ends when `MachineAt` finds no layer at the index. With `kAnyLayer`, the first
    // layer that has the state wins.
    for (int i = 0; Machine* machine = MachineAt(i); ++i) {
        if ((layer == kAnyLayer || layer == i) && machine->layer->FindState(stateName)) {
            return machine;
        }
    }
    return nullptr;
}

double Animator::Get(ParameterKey key) {
    FollowGraph();
    return values.GetOr(key.hash);
}

void Animator::Set(ParameterKey key, double value) {
    FollowGraph();
    // Writes only to parameters that the graph has; an unknown key is not added, so
    // `FirstAskOfMissing` can still tell that it is missing.
    if (double* stored = values.Find(key.hash)) {
        *stored = value;
    }
}

bool Animator::FirstAskOfMissing(ParameterKey key) {
    FollowGraph();
    if (values.Find(key.hash) || askedMissing.Contains(key.hash)) {
        return false;
    }
    askedMissing.Add(key.hash);
    return true;
}

bool Animator::FirstAskOfMissingState(const std::string& stateName, int layer) {
    std::pair<int, std::string> asked{layer, stateName};
    // `MachineWith` has to run first: it follows a replaced graph, which empties the list that is
    // searched next.
    if (MachineWith(stateName, layer) || askedMissingStates.Contains(asked)) {
        return false;
    }
    askedMissingStates.Add(std::move(asked));
    return true;
}

bool Animator::GetBool(ParameterKey key) {
    return Get(key) != 0;
}
float Animator::GetFloat(ParameterKey key) {
    return static_cast<float>(Get(key));
}

int Animator::GetInt(ParameterKey key) {
    const double value = Get(key);
    // A double holds each int exactly, so what `SetInt` stored comes back unchanged, where a float
    // would round 16777217. Casting a double beyond the range of int is undefined, so such values
    // go through `ToInt`.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value)
                                                              : ToInt(static_cast<float>(value));
}

void Animator::SetBool(ParameterKey key, bool value) {
    Set(key, value ? 1 : 0);
}
void Animator::SetInt(ParameterKey key, int value) {
    Set(key, value);
}
void Animator::SetFloat(ParameterKey key, float value) {
    Set(key, value);
}
void Animator::SetTrigger(ParameterKey key) {
    // Stays 1 until a transition that tests it is taken, even if that is many frames later.
    Set(key, 1);
}

void Animator::Play(const std::string& stateName, int layer, std::optional<float> normalizedTime) {
    CrossFade(stateName, 0, layer, normalizedTime);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer,
                         std::optional<float> normalizedTime) {
    Machine* machine = MachineWith(stateName, layer);
    if (!machine) {
        return;
    }
    const Ref<AnimatorState> state = machine->layer->FindState(stateName);
    // During a transition the state coming in counts as the one that plays, so asking for it again
    // does not restart it.
    const Playhead latest = machine->next.state ? machine->next : machine->current;
    if (normalizedTime || latest.state != state) {
        // A duration of 0.25 from a state of 2 seconds makes a fade of half a second. The length
        // is taken before `Enter` may change the current state.
        machine->Enter({state, normalizedTime.value_or(0)}, normalizedDuration * LengthOf(*machine->current.state));
    } else if (normalizedDuration <= 0) {
        // The state is already coming in but is wanted at once: this ends the fade and keeps the
        // state's time.
        machine->Enter(latest, 0);
    }
}

std::string Animator::LayerName(int layer) {
    Machine* machine = MachineAt(layer);
    return machine ? machine->layer->name : "";
}

float Animator::LayerWeight(int layer) {
    Machine* machine = MachineAt(layer);
    return machine ? machine->weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Machine* machine = MachineAt(layer)) {
        machine->weight = Math::Clamp01(weight);
    }
}

std::string Animator::CurrentStateName(int layer) {
    Machine* machine = MachineAt(layer);
    return machine && machine->current.state ? machine->current.state->name : "";
}

int Animator::CurrentStateHash(int layer) {
    Machine* machine = MachineAt(layer);
    return machine && machine->current.state ? Hash(machine->layer->PathOf(*machine->current.state)) : 0;
}

bool Animator::IsInTransition(int layer) {
    Machine* machine = MachineAt(layer);
    return machine && machine->next.state;
}

Ref<AnimationClip> Animator::FindClip(const std::string& clipName) const {
    // Reads `graph` itself and not the machines, so a graph just set is searched before any frame
    // has run.
    if (!graph) {
        return {};
    }
    for (auto layer : graph->layers) {
        for (auto state : layer->states) {
            if (const Ref<AnimationClip> clip = ClipOf(*state); clip && clip->Name() == clipName) {
                return clip;
            }
        }
    }
    return {};
}

void Animator::AddClip(Ref<AnimationClip> clip) {
    if (!namedClips.Any([&](const Ref<AnimationClip>& known) { return known->Name() == clip->Name(); })) {
        namedClips.Add(clip);
    }
}

Ref<AnimationClip> Animator::ClipOf(const AnimatorState& state) const {
    if (state.clip || state.clipName.empty()) {
        return state.clip;
    }
    return namedClips.Find([&](const Ref<AnimationClip>& clip) { return clip->Name() == state.clipName; });
}

float Animator::LengthOf(const AnimatorState& state) const {
    const Ref<AnimationClip> clip = ClipOf(state);
    const float length = clip ? static_cast<float>(clip->RoundLength()) : 0;
    // A state without a clip, or with one of no length, counts as lasting a second, so its time
    // still runs and exit times can be reached.
    return length > 0 ? length : 1;
}

bool Animator::CanTake(const AnimatorTransition& transition, const Playhead& from) {
    // A transition without a source leaves any state but its own target; otherwise it would start
    // that state again for as long as its conditions hold.
    const bool leavesState =
        transition.from.empty() ? transition.to != from.state->name : transition.from == from.state->name;
    // The time is in lengths of the state, so an exit time of 1.5 waits for one and a half rounds.
    // A state that runs backwards counts below 0, hence the absolute value.
    return leavesState && std::abs(from.normalizedTime) >= transition.exitTime &&
           transition.conditions.All([this](const Ref<AnimatorCondition>& condition) {
               return condition->Accepts(Get(condition->parameter));
           });
}

void Animator::TakeTransition(Machine& machine) {
    // While a fade runs no other transition is taken; only `Play` and `CrossFade` interrupt one.
    if (!machine.current.state || machine.next.state) {
        return;
    }
    for (auto transition : machine.layer->transitions) {
        // The order in the layer is the priority: the first that can be taken and whose target
        // exists wins.
        if (auto target = CanTake(*transition, machine.current) ? machine.layer->FindState(transition->to) : nullptr) {
            // Only a transition that is taken uses up its triggers. Layers handled later in the
            // same frame then read them as 0.
            ClearTriggers(*transition);
            // This duration is in seconds, unlike the one given to `CrossFade`, and the target
            // starts at its beginning.
            machine.Enter({target}, transition->duration);
            return;
        }
    }
}

void Animator::ClearTriggers(const AnimatorTransition& transition) {
    for (auto parameter : graph->parameters) {
        auto testsIt = [&](const Ref<AnimatorCondition>& condition) { return condition->parameter == parameter->name; };
        if (parameter->kind == AnimatorParameterKind::Trigger && transition.conditions.Any(testsIt)) {
            Set(parameter->name, 0);
        }
    }
}

void Animator::AddPose(const Playhead& playhead, float weight) {
    const Ref<AnimatorState> state = playhead.state;
    if (const Ref<AnimationClip> clip = state ? ClipOf(*state) : Ref<AnimationClip>()) {
        // A state that runs backwards starts at the end of its clip.
        const double progress = playhead.normalizedTime + (state->speed < 0 ? 1.0 : 0.0);
        // A time of -0.25 in a state of 2 seconds that runs backwards gives a progress of 0.75, or
        // 1.5 seconds. Whole rounds come off while the number is still a double.
        blender->Add(GetTransform(), clip, clip->WithinRounds(progress * LengthOf(*state)), weight);
    }
}

void Animator::OnFrame() {
    FollowGraph();
    for (Machine& machine : machines.Span()) {
        // Transitions come before the advance, so a state just entered already moves and shows in
        // this frame.
        TakeTransition(machine);
        machine.Advance(Time::Delta() * speed, *this);
        // 0.1 seconds into a fade of 0.4, the weights are 0.75 for the state being left and 0.25
        // for the one coming in.
        const float fade = machine.next.state ? machine.fadeTime / machine.fadeDuration : 0;
        AddPose(machine.current, 1 - fade);
        AddPose(machine.next, fade);
        // Closes the layer, so both poses have to be added before it.
        blender->EndLayer(machine.weight);
    }
    // A state leaves nothing of the one before it: what its clip does not move stands as it stood before any did, as
    // a walk's legs do when the walk gives way to an idle clip that moves the arms alone, however short the fade.
    blender->Apply(/*restoreLeft=*/true);
}

}  // namespace Engine
