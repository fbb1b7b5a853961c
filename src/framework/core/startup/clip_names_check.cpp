#include "framework/core/startup/clip_names_check.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_graph.h"
#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/model/mesh_renderer.h"
#include "engine/model/model_asset.h"
#include "engine/scene/world_object.h"
#include "engine/storage/json_place.h"
#include "foundation/spelling.h"

namespace QarnFramework {
namespace {

/// "models/a.glb", "models/a.glb and models/b.glb", "models/a.glb, models/b.glb and models/c.glb".
std::string Listed(const List<std::string>& names) {
    std::string listed;
    for (int i = 0; i < names.Count(); ++i) {
        listed += (i == 0 ? "" : i + 1 == names.Count() ? " and " : ", ") + names[i];
    }
    return listed;
}

}  // namespace

void ClipNamesCheck::Gather(const Ref<Engine::Animator>& animator, const std::string& file) {
    const Ref<Engine::AnimatorGraph> graph = animator->graph;
    if (!graph) {
        return;
    }
    // Only a renderer that places the whole file gives its clips to the animator of its object.
    Ref<Engine::ModelAsset> model;
    for (const auto& renderer : animator->Object()->GetComponents<Engine::MeshRenderer>()) {
        if (renderer->model && renderer->mesh.empty()) {
            model = renderer->model;
            break;
        }
    }
    if (!model) {
        return;
    }
    List<std::string> clips;
    for (const auto& clip : model->Contents().clips) {
        clips.AddUnique(clip->Name());
    }
    const std::string graphPath = Engine::Assets::PathOf(graph);
    const std::string modelFile = Engine::Assets::PathOf(model);
    const std::string modelPath = modelFile.empty() ? "the model" : modelFile;
    for (int layer = 0; layer < graph->layers.Count(); ++layer) {
        const auto& states = graph->layers[layer]->states;
        for (int index = 0; index < states.Count(); ++index) {
            const Engine::AnimatorState& state = *states[index];
            if (state.clip || state.clipName.empty() || clips.Contains(state.clipName)) {
                continue;
            }
            const std::string owner = file + ": \"" + animator->Object()->Name() + "\", Animator.graph";
            int known = missing.FindIndex([&](const Missing& entry) {
                return entry.graph == graph && entry.layer == layer && entry.state == index;
            });
            if (known < 0) {
                known = missing.Count();
                missing.Add({graph, graphPath, owner, layer, index, state.clipName, {}, {}});
            }
            missing[known].models.AddUnique(modelPath);
            for (const std::string& clip : clips) {
                missing[known].clips.AddUnique(clip);
            }
        }
    }
}

List<std::string> ClipNamesCheck::Findings() const {
    List<std::string> findings;
    for (Missing entry : missing) {
        entry.models.Sort();
        const std::string location =
            "layers[" + ToString(entry.layer) + "].states[" + ToString(entry.state) + "].clipName";
        std::string where = entry.graphPath.empty() ? entry.owner + "." + location : entry.graphPath + ": " + location;
        try {
            if (!entry.graphPath.empty()) {
                Engine::Assets::Library()->Open(entry.graphPath, [&](const Engine::AssetFile& file) {
                    if (const auto place = Engine::JsonPlace::Find(file.Bytes(), location)) {
                        where = entry.graphPath + ":" + ToString(place->line) + ":" + ToString(place->column) + ": " +
                                place->shown;
                    }
                });
            }
        } catch (const std::exception&) {
            // Told without its line.
        }
        const auto nearest = NearestSpelling(entry.clipName, entry.clips);
        const bool one = entry.models.Count() == 1;
        findings.Add("[warning] " + where + ": " + Listed(entry.models) + (one ? " has" : " have") +
                     " no clip called \"" + entry.clipName + "\", so the state poses nothing" +
                     (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + " (" + (one ? "its" : "their") +
                     " clips: " + (entry.clips.IsEmpty() ? "none" : Text::Join(entry.clips, ", ")) + ")");
    }
    return findings;
}

}  // namespace QarnFramework
