/*
 * Answers how long a clip plays and, for the play trace, says why a call on an animator had no
 * effect. The lengths fall back to 0 when the player, animator or clip is not there. Both tellers
 * pass a null test and the animator's own first-ask test, gather the names that the graph does
 * have, and hand them to `TellOfLack`, which words the line and writes it.
 */
#include "framework/core/helpers/animation_helper.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/animation/clip_player.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/helpers/component_helper.h"

namespace QarnFramework {

float AnimationHelper::GetLength(Ref<ClipPlayer> player, const std::string& clipName) {
    if (!player || clipName.empty()) {
        return 0;
    }
    // A state played faster ends sooner: a length of 2 at speed 4 gives 0.5.
    auto state = player->State(clipName);
    return state ? state->Length() / state->Speed() : 0;
}

float AnimationHelper::GetClipLength(Ref<Animator> animator, const std::string& clipName) {
    if (!animator || !animator->graph) {
        return 0;
    }
    auto clip = animator->FindClip(clipName);
    return clip ? clip->Length() * animator->speed : 0;
}

namespace {

/// "of "COMBATANT"", or "on "OBJECT"" for an animator of no combatant.
std::string Whose(const Ref<Animator>& animator) {
    // The animator is used here without a test, so callers must rule out null first, as both
    // tellers do.
    const auto object = animator->Object();
    const auto combatant = ComponentHelper::GetCombatant(object);
    return combatant ? "of \"" + combatant->GetName() + "\"" : "on \"" + object->Name() + "\"";
}

/// Tells that the deed does nothing, since the animator's graph has no such thing, with the names of those it has.
void TellOfLack(const Ref<Animator>& animator, const std::string& deed, const std::string& lacking,
                const List<std::string>& names) {
    std::string reason = "the animator has no graph";
    if (const auto& graph = animator->graph) {
        const std::string named = graph->Name().empty() ? "" : " \"" + graph->Name() + "\"";
        List<std::string> quoted;
        for (const auto& name : names) {
            quoted.Add("\"" + name + "\"");
        }
        // For an unnamed graph with the parameters Idle and Run this reads: its graph has no
        // parameter of that name (it has "Idle", "Run").
        reason = "its graph" + named + " has no " + lacking + " (" +
                 (quoted.IsEmpty() ? std::string("it has none") : "it has " + Text::Join(quoted, ", ")) + ")";
    }
    PlayTrace::Write("animation " + Whose(animator) + ": " + deed + " does nothing, since " + reason);
}

}  // namespace

void AnimationHelper::TellOfMissingState(const Ref<Animator>& animator, const std::string& stateName, int layer) {
    if (!animator || !animator->FirstAskOfMissingState(stateName, layer)) {
        return;
    }
    const std::string deed = "playing the animator's state \"" + stateName + "\"";
    const auto& graph = animator->graph;
    List<std::string> names;
    // A layer outside the graph has no states to list, so the layers' own names are given instead.
    // `kAnyLayer` stands for no single layer and must skip this test.
    if (graph && layer != Animator::kAnyLayer && !graph->layers.HasIndex(layer)) {
        for (const auto& present : graph->layers) {
            names.Add(present->name);
        }
        TellOfLack(animator, deed, "layer " + ToString(layer), names);
        return;
    }
    if (graph) {
        for (int i = 0; i < graph->layers.Count(); ++i) {
            // With `kAnyLayer`, a state name found on two layers is listed twice.
            if (layer == Animator::kAnyLayer || layer == i) {
                for (const auto& state : graph->layers[i]->states) {
                    names.Add(state->name);
                }
            }
        }
    }
    TellOfLack(animator, deed,
               "state of that name" + (layer == Animator::kAnyLayer ? "" : " on its layer " + ToString(layer)), names);
}

// The key serves only the first-ask test and the name only the text, so a caller must pass both
// for the same parameter.
void AnimationHelper::TellOfMissingParameter(const Ref<Animator>& animator, const Engine::ParameterKey& key,
                                             const std::string& name) {
    if (!animator || !animator->FirstAskOfMissing(key)) {
        return;
    }
    List<std::string> names;
    if (const auto& graph = animator->graph) {
        for (const auto& parameter : graph->parameters) {
            names.Add(parameter->name);
        }
    }
    TellOfLack(animator, "setting the animator's parameter \"" + name + "\"", "parameter of that name", names);
}

}  // namespace QarnFramework
