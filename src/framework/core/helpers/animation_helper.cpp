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

std::string AnimationHelper::Whose(const Ref<Animator>& animator) {
    const auto object = animator->Object();
    const auto combatant = ComponentHelper::GetCombatant(object);
    return combatant ? "of \"" + combatant->GetName() + "\"" : "on \"" + object->Name() + "\"";
}

void AnimationHelper::TellOfMissingState(const Ref<Animator>& animator, const std::string& stateName, int layer) {
    if (!animator || !animator->FirstAskOfMissingState(stateName, layer)) {
        return;
    }
    std::string reason = "the animator has no graph";
    if (const auto graph = animator->graph) {
        List<std::string> names;
        for (int i = 0; i < graph->layers.Count(); ++i) {
            if (layer == Animator::kAnyLayer || layer == i) {
                for (const auto& state : graph->layers[i]->states) {
                    names.Add("\"" + state->name + "\"");
                }
            }
        }
        const std::string named = graph->Name().empty() ? "" : " \"" + graph->Name() + "\"";
        const std::string where = layer == Animator::kAnyLayer ? "" : " on its layer " + ToString(layer);
        reason = "its graph" + named + " has no state of that name" + where + " (" +
                 (names.IsEmpty() ? std::string("it has none") : "it has " + Text::Join(names, ", ")) + ")";
    }
    PlayTrace::Write("animation " + Whose(animator) + ": playing the animator's state \"" + stateName +
                     "\" does nothing, since " + reason);
}

void AnimationHelper::TellOfMissingParameter(const Ref<Animator>& animator, const Engine::ParameterKey& key,
                                             const std::string& name) {
    if (!animator || !animator->FirstAskOfMissing(key)) {
        return;
    }
    std::string reason = "the animator has no graph";
    if (const auto graph = animator->graph) {
        List<std::string> names;
        for (const auto& parameter : graph->parameters) {
            names.Add("\"" + parameter->name + "\"");
        }
        const std::string named = graph->Name().empty() ? "" : " \"" + graph->Name() + "\"";
        reason = "its graph" + named + " has no parameter of that name (" +
                 (names.IsEmpty() ? std::string("it has none") : "it has " + Text::Join(names, ", ")) + ")";
    }
    PlayTrace::Write("animation " + Whose(animator) + ": setting the animator's parameter \"" + name +
                     "\" does nothing, since " + reason);
}

}  // namespace QarnFramework
