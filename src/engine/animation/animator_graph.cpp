/*
 * Loads an animator graph from its asset file and checks the names inside it before handing it
 * out. The fields are read first; then, layer by layer, the loader logs a warning for repeated
 * state names and for times below 0, and throws when a transition names a state or parameter that
 * the graph lacks. Each message carries a place in the file, built from the layer and list indices
 * that the helpers are given. The checks look states up through the layer's public FindState, so a
 * name that loads is resolved by the same rule later.
 */
#include "engine/animation/animator_graph.h"

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_file.h"
#include "engine/storage/json.h"
#include "foundation/spelling.h"

namespace Engine {
namespace {

/// "layers[0].transitions[1]": where a state or a transition of a layer stands in the graph's file.
std::string LocationIn(int layer, const char* list, int index) {
    return "layers[" + ToString(layer) + "]." + list + "[" + ToString(index) + "]";
}

/// "; did you mean \"Walk\"?" where one of `known` is spelt nearly as `name`, then what there is to choose from.
std::string Suggestion(const std::string& name, const List<std::string>& known, const std::string& kinds) {
    // A near spelling is optional, the list of choices is not: with "Idle" and "Run" known and
    // nothing near, the result is " (its states: Idle, Run)", and with nothing known it is " (it
    // has no states)".
    const auto nearest = NearestSpelling(name, known);
    return (nearest ? "; did you mean \"" + *nearest + "\"?" : "") +
           (known.IsEmpty() ? " (it has no " + kinds + ")" : " (its " + kinds + ": " + Text::Join(known, ", ") + ")");
}

/// A transition leads to the first state of a name, so a later one of the same name is reached by none.
void WarnOfStatesNamedAgain(const AssetFile& file, const AnimatorLayer& layer, int layerIndex) {
    // Starts at 1 because the state at index 0 is the first one FindState tests, so a lookup of
    // its own name returns that state itself.
    for (int index = 1; index < layer.states.Count(); ++index) {
        const std::string& name = layer.states[index]->name;
        // The lookup matches the path as well as the name. In a layer "Base", a state "Walk"
        // followed by one named "Base.Walk" also draws the warning, since "Base.Walk" already
        // finds the first.
        const auto first = layer.FindState(name);
        if (first && first != layer.states[index]) {
            LogWarning(file.PlaceOf(LocationIn(layerIndex, "states", index) + ".name") + ": the state \"" + name +
                       "\" is named as states[" + ToString(layer.states.IndexOf(first)) +
                       "] is, and a transition to that name leads to the first of them, so this one is never entered");
        }
    }
}

/// Below 0 a transition's times mean what 0 does: it fades at once, or it does not wait.
void WarnOfTimesBelowZero(const AssetFile& file, const AnimatorTransition& transition, const std::string& location) {
    // The value stays in the graph as it was read and loading goes on; exactly 0 draws no warning.
    if (transition.duration < 0) {
        LogWarning(file.PlaceOf(location + ".duration") + ": the fade lasts " + ToString(transition.duration) +
                   " seconds, below 0, so the transition switches at once, as with 0");
    }
    if (transition.exitTime < 0) {
        LogWarning(file.PlaceOf(location + ".exitTime") + ": the exit time is " + ToString(transition.exitTime) +
                   ", below 0, so the transition waits for no time of its state, as with 0");
    }
}

// Throws at the first name that cannot be resolved, in the order `to`, `from`, conditions, so one
// load reports at most one bad name. The error's location extends that of the transition with the
// offending key.
void CheckNames(const AnimatorTransition& transition, const AnimatorLayer& layer, const AnimatorGraph& graph,
                const std::string& location) {
    // Gathered only for the suggestion in the error text. The test itself goes through FindState,
    // which also accepts a path such as "Base Layer.Walk" that this list does not contain.
    List<std::string> states;
    for (const auto& state : layer.states) {
        states.Add(state->name);
    }
    const auto findState = [&](const char* key, const std::string& name) {
        if (!layer.FindState(name)) {
            throw JsonError(location + "." + key, "the layer \"" + layer.name + "\" has no state \"" + name + "\"" +
                                                      Suggestion(name, states, "states"));
        }
    };
    findState("to", transition.to);
    // An empty `from` is valid and stands for every state but the target, so it is not looked up.
    // `to` has no such exception.
    if (!transition.from.empty()) {
        findState("from", transition.from);
    }
    List<std::string> parameters;
    for (const auto& parameter : graph.parameters) {
        parameters.Add(parameter->name);
    }
    for (int index = 0; index < transition.conditions.Count(); ++index) {
        const std::string& name = transition.conditions[index]->parameter;
        // Parameters belong to the whole graph, not to a layer, and must match exactly; they have
        // no path form.
        if (!parameters.Contains(name)) {
            throw JsonError(location + ".conditions[" + ToString(index) + "].parameter",
                            "there is no parameter \"" + name + "\"" + Suggestion(name, parameters, "parameters"));
        }
    }
}

// The fields must be read before the checks, which walk the filled lists. A JsonError from
// CheckNames leaves the function before the graph is returned, so a graph with an unresolved name
// is never handed out.
const AssetLoader kLoader({".animator"}, [](const AssetFile& file) -> Ref<EngineObject> {
    auto graph = Make<AnimatorGraph>();
    file.ReadFields(graph);
    for (int layerIndex = 0; layerIndex < graph->layers.Count(); ++layerIndex) {
        const auto& layer = graph->layers[layerIndex];
        // The warnings for a layer or transition come ahead of its name check, so they are logged
        // even when that check then throws.
        WarnOfStatesNamedAgain(file, *layer, layerIndex);
        for (int index = 0; index < layer->transitions.Count(); ++index) {
            const std::string location = LocationIn(layerIndex, "transitions", index);
            WarnOfTimesBelowZero(file, *layer->transitions[index], location);
            CheckNames(*layer->transitions[index], *layer, *graph, location);
        }
    }
    return graph;
});

}  // namespace

QARN_CLASS(AnimatorCondition, Managed) {
    QARN_STORED(parameter, test, value);
}

// IsSet and IsNotSet ignore `value` and compare with 0 only. The others compare exactly and
// strictly, after widening `value` to double: with a value of 2, Greater refuses 2 and accepts
// 2.5.
bool AnimatorCondition::Accepts(double actual) const {
    switch (test) {
        case AnimatorTest::IsSet:
            return actual != 0;
        case AnimatorTest::IsNotSet:
            return actual == 0;
        case AnimatorTest::Greater:
            return actual > value;
        case AnimatorTest::Less:
            return actual < value;
        case AnimatorTest::Equal:
            return actual == value;
        case AnimatorTest::NotEqual:
            return actual != value;
    }
    // Reached only when `test` holds a number outside the enum; such a condition never holds.
    return false;
}

QARN_CLASS(AnimatorState, Managed) {
    QARN_STORED(name, clip, clipName, speed);
}

QARN_CLASS(AnimatorLayer, Managed) {
    QARN_STORED(name, weight, states, transitions);
}

// Searches in list order and gives the first state that matches by name or by path, so the order
// of `states` decides between duplicates. The result is empty when none matches, which CheckNames
// relies on.
Ref<AnimatorState> AnimatorLayer::FindState(const std::string& stateName) const {
    return states.Find(
        [&](const Ref<AnimatorState>& state) { return state->name == stateName || PathOf(*state) == stateName; });
}

// Built afresh from the layer's present name, so renaming the layer changes the paths by which its
// states are found.
std::string AnimatorLayer::PathOf(const AnimatorState& state) const {
    return name + "." + state.name;
}

QARN_CLASS(AnimatorParameter, Managed) {
    QARN_STORED(name, kind, value);
}

QARN_CLASS(AnimatorTransition, Managed) {
    QARN_STORED(from, to, duration, exitTime, conditions);
}

QARN_CLASS(AnimatorGraph, Asset) {
    QARN_STORED(parameters, layers);
}

}  // namespace Engine
