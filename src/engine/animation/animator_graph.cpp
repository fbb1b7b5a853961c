#include "engine/animation/animator_graph.h"

#include "engine/animation/animation_clip.h"
#include "engine/assets/asset_file.h"

namespace Engine {
namespace {

void CheckNames(const AnimatorTransition& transition, const AnimatorLayer& layer, const AnimatorGraph& graph) {
    for (const std::string& name : {transition.to, transition.from.empty() ? transition.to : transition.from}) {
        if (!layer.FindState(name)) {
            throw Error("The layer \"" + layer.name + "\" has no state \"" + name + "\".");
        }
    }
    for (auto condition : transition.conditions) {
        if (!graph.parameters.Any(
                [&](const Ref<AnimatorParameter>& known) { return known->name == condition->parameter; })) {
            throw Error("There is no parameter \"" + condition->parameter + "\".");
        }
    }
}

const AssetLoader kLoader({".animator"}, [](const AssetFile& file) -> Ref<EngineObject> {
    auto graph = Make<AnimatorGraph>();
    file.ReadFields(graph);
    for (auto layer : graph->layers) {
        for (auto transition : layer->transitions) {
            CheckNames(*transition, *layer, *graph);
        }
    }
    return graph;
});

}  // namespace

QARN_CLASS(AnimatorCondition, Managed) {
    QARN_STORED(parameter, test, value);
}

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
    return false;
}

QARN_CLASS(AnimatorState, Managed) {
    QARN_STORED(name, clip, clipName, speed);
}

QARN_CLASS(AnimatorLayer, Managed) {
    QARN_STORED(name, weight, states, transitions);
}

Ref<AnimatorState> AnimatorLayer::FindState(const std::string& stateName) const {
    return states.Find(
        [&](const Ref<AnimatorState>& state) { return state->name == stateName || PathOf(*state) == stateName; });
}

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
