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
#include "framework/combatants/core/combatant_model.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/scene/animation_setting.h"
#include "framework/combatants/scene/state_machine_animation.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/unread_keys.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/settings/registries/combatant_registries.h"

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

/// The renderer on the object that places a whole model file, and so gives its clips to the object's animator.
Ref<Engine::ModelAsset> PlacedModel(const Ref<Engine::WorldObject>& object) {
    for (const auto& renderer : object->GetComponents<Engine::MeshRenderer>()) {
        if (renderer->model && renderer->PlacesFile()) {
            return renderer->model;
        }
    }
    return {};
}

/// The animator that a combatant's animations play on, found in its model as the combatant finds it.
Ref<Engine::Animator> AnimatorOf(const Ref<Engine::WorldObject>& model) {
    const auto own = model->GetComponent<Engine::Animator>();
    return own ? own : model->GetComponentInChildren<Engine::Animator>();
}

/// The names of the clips that the animator may look a length up by: its model file's, and those that its states hold
/// themselves.
List<std::string> KnownClips(const Engine::Animator& animator) {
    List<std::string> known;
    if (const Ref<Engine::ModelAsset> model = PlacedModel(animator.Object())) {
        for (const auto& clip : model->Contents().clips) {
            known.AddUnique(clip->Name());
        }
    }
    for (const auto& layer : animator.graph->layers) {
        for (const auto& state : layer->states) {
            if (state->clip) {
                known.AddUnique(state->clip->Name());
            }
        }
    }
    return known;
}

/// The model files that a combatant may wear, by the look-ups of the data file.
List<Ref<Engine::WorldObject>> ModelsOf(const CombatantSetting& combatant) {
    List<Ref<Engine::WorldObject>> models;
    const auto add = [&](const Ref<CombatantModel>& model) {
        if (model && model->model) {
            if (const auto object = model->model->Get(); object && !models.Contains(object)) {
                models.Add(object);
            }
        }
    };
    add(combatant.model);
    for (const auto& conditional : combatant.conditionalModel) {
        add(conditional->model);
    }
    return models;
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
        if (renderer->model && renderer->PlacesFile()) {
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

void ClipNamesCheck::GatherCombatants() {
    const auto combatants = Qarn::Combatants();
    const auto animations = Qarn::Animations();
    if (!combatants || !animations || animations->Count() == 0) {
        return;
    }
    for (int index = 0; index < combatants->Count(); ++index) {
        const auto combatant = combatants->Get(index);
        if (!combatant || combatant->animationSystem != AnimationSystem::StateMachine) {
            continue;
        }
        std::string named = "combatant " + ToString(index);
        try {
            named += " (" + combatants->GetName(index) + ")";
        } catch (const std::exception&) {
            // A name in the game's language needs the running game.
        }
        // The settings that the combatant's animations come from, as it picks them: the field's entry stands in
        // for one that is out of range.
        const auto entryOf = [&](int id) { return id >= 0 && id < animations->Count() ? id : 0; };
        List<int> settings;
        if (combatant->useBattleAnims) {
            settings.Add(entryOf(combatant->animationBattleID));
        }
        settings.AddUnique(entryOf(combatant->animationID));
        for (const auto& model : ModelsOf(*combatant)) {
            for (const int setting : settings) {
                GatherLengths(setting, named, model);
            }
        }
    }
}

void ClipNamesCheck::GatherLengths(int setting, const std::string& combatant, const Ref<Engine::WorldObject>& model) {
    const Ref<Engine::Animator> animator = AnimatorOf(model);
    if (!animator || !animator->graph) {
        return;
    }
    const List<std::string> clips = KnownClips(*animator);
    const auto& entries = Qarn::Animations()->Get(setting)->stateMachine;
    for (int entry = 0; entry < entries.Count(); ++entry) {
        const StateMachineAnimation& animation = *entries[entry];
        const std::string& clipName = animation.durationUseState ? animation.name : animation.durationClipName;
        if (animation.durationType != StateMachineDurationType::AnimationClip || clips.Contains(clipName)) {
            continue;
        }
        int known = lengths.FindIndex(
            [&](const MissingLength& other) { return other.setting == setting && other.entry == entry; });
        if (known < 0) {
            known = lengths.Count();
            lengths.Add(
                {setting, entry, animation.durationUseState ? "name" : "durationClipName", clipName, {}, {}, {}});
        }
        const Ref<Engine::ModelAsset> placed = PlacedModel(animator->Object());
        const std::string file =
            Engine::Assets::PathOf(placed ? Ref<Engine::EngineObject>(placed) : Ref<Engine::EngineObject>(model));
        lengths[known].models.AddUnique(file.empty() ? "the model" : file);
        lengths[known].combatants.AddUnique(combatant);
        for (const std::string& clip : clips) {
            lengths[known].clips.AddUnique(clip);
        }
    }
}

List<std::string> ClipNamesCheck::LengthFindings() const {
    List<std::string> findings;
    const auto data = Qarn::Data();
    const auto project = data ? data->ProjectAsset() : nullptr;
    const auto file = project ? project->GetData(Qarn::Animations()->FILENAME()) : nullptr;
    std::optional<DataFileKeyPlaces> places;
    if (file && !lengths.IsEmpty() && !file->PlainText().empty()) {
        places.emplace(*file);
    }
    for (MissingLength entry : lengths) {
        entry.models.Sort();
        std::string where = file ? file->Origin() : "";
        if (places) {
            where = places->Of({{"data", entry.setting}, {"stateMachine", entry.entry}}, entry.key);
        }
        std::string setting = "animation setting " + ToString(entry.setting);
        try {
            setting += " (" + Qarn::Animations()->GetName(entry.setting) + ")";
        } catch (const std::exception&) {
            // Told by its number alone.
        }
        const auto nearest = NearestSpelling(entry.clipName, entry.clips);
        const bool one = entry.models.Count() == 1;
        findings.Add("[warning] " + where + ": " + setting + ", stateMachine[" + ToString(entry.entry) + "]." +
                     entry.key + ": " + Listed(entry.models) + (one ? " has" : " have") + " no clip called \"" +
                     entry.clipName + "\", so the animation lasts no time for " + Listed(entry.combatants) +
                     (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + " (" + (one ? "its" : "their") +
                     " clips: " + (entry.clips.IsEmpty() ? "none" : Text::Join(entry.clips, ", ")) + ")");
    }
    return findings;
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
    findings.AddRange(LengthFindings());
    return findings;
}

}  // namespace QarnFramework
