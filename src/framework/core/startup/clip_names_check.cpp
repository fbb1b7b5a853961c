/*
 * Collects animator states and animation settings that name a clip which a model lacks, and words
 * them as warnings. Gather takes one animator at a time, while GatherCombatants goes over the
 * project's combatants. They merge what they find into `missing` and `lengths`, where one state or
 * one setting entry has a single record however many models lack its clip. Findings then words the
 * states, with their place in the graph file where it can be found, and adds the settings through
 * LengthFindings. It tells only what was gathered before the call.
 */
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
        // The separator goes in front of a name: with three names, i = 1 gets ", " and i = 2 gets
        // " and ". The test for 0 comes first, so a single name, which is also the last, gets
        // none.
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
    // An animator on the model's own object comes before one on its children.
    const auto own = model->GetComponent<Engine::Animator>();
    return own ? own : model->GetComponentInChildren<Engine::Animator>();
}

/// The names of the clips of a model file, each once.
OrderedMap<std::string, bool> ClipsOf(const Engine::ModelAsset& model) {
    // The map serves as a set: only its keys are read, and the bool means nothing.
    OrderedMap<std::string, bool> clips;
    for (const auto& clip : model.Contents().clips) {
        clips.TryAdd(clip->Name(), true);
    }
    return clips;
}

/// The names of the clips that the animator may look a length up by: its model file's, and those that its states hold
/// themselves.
OrderedMap<std::string, bool> KnownClips(const Engine::Animator& animator) {
    // The animator must have a graph, which GatherLengths checks before it calls this. Without a
    // placed model the set starts empty and holds only the clips of the states.
    const Ref<Engine::ModelAsset> model = PlacedModel(animator.Object());
    OrderedMap<std::string, bool> known = model ? ClipsOf(*model) : OrderedMap<std::string, bool>();
    for (const auto& layer : animator.graph->layers) {
        for (const auto& state : layer->states) {
            if (state->clip) {
                known.TryAdd(state->clip->Name(), true);
            }
        }
    }
    return known;
}

/// Where a state names its clip in its graph's file.
std::string StateLocation(int layer, int state) {
    // StateLocation(0, 2) gives "layers[0].states[2].clipName". The same text is used to search
    // the graph file and to word a finding whose line is not known, so it has to follow the file's
    // own structure.
    return "layers[" + ToString(layer) + "].states[" + ToString(state) + "].clipName";
}

/// Each of `names` that `into` does not hold yet goes at its end.
void AddNames(OrderedMap<std::string, bool>& into, const OrderedMap<std::string, bool>& names) {
    for (const auto& [name, held] : names) {
        into.TryAdd(name, held);
    }
}

/// The model files that a combatant may wear, by the look-ups of the data file.
List<Ref<Engine::WorldObject>> ModelsOf(const CombatantSetting& combatant) {
    List<Ref<Engine::WorldObject>> models;
    const auto add = [&](const Ref<CombatantModel>& model) {
        if (model && model->model) {
            // Several conditions may lead to the same object, which is then listed once. A model
            // that yields no object is left out.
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

// Notes the states whose clip name is not in the model placed on the animator's object. An
// animator without a graph, or without such a model, adds nothing. `file` goes into the text that
// stands in for the graph's path when it has none.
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
    const OrderedMap<std::string, bool> clips = ClipsOf(*model);
    const std::string graphPath = Engine::Assets::PathOf(graph);
    const std::string modelFile = Engine::Assets::PathOf(model);
    const std::string modelPath = modelFile.empty() ? "the model" : modelFile;
    for (int layer = 0; layer < graph->layers.Count(); ++layer) {
        const auto& states = graph->layers[layer]->states;
        for (int index = 0; index < states.Count(); ++index) {
            const Engine::AnimatorState& state = *states[index];
            // A state that holds its clip does not depend on the name, and an empty name asks for
            // no clip.
            if (state.clip || state.clipName.empty() || clips.Contains(state.clipName)) {
                continue;
            }
            const std::string owner = file + ": \"" + animator->Object()->Name() + "\", Animator.graph";
            // The count is the index that a new record will get. With two records present, a new
            // state is stored under 2 and added as missing[2]; when another model with the same
            // graph lacks the clip, try_emplace returns that 2 and the model joins the record. The
            // owner stays that of the first animator.
            const auto [at, isNew] = missingAt.try_emplace({&*graph, layer, index}, missing.Count());
            if (isNew) {
                missing.Add({graph, graphPath, owner, layer, index, state.clipName, {}, {}});
            }
            Missing& known = missing[at->second];
            known.models.TryAdd(modelPath, true);
            AddNames(known.clips, clips);
        }
    }
}

void ClipNamesCheck::GatherCombatants() {
    const auto combatants = Qarn::Combatants();
    const auto animations = Qarn::Animations();
    // There must be at least one animation setting, because `entryOf` falls back to entry 0.
    if (!combatants || !animations || animations->Count() == 0) {
        return;
    }
    for (int index = 0; index < combatants->Count(); ++index) {
        const auto combatant = combatants->Get(index);
        if (!combatant || combatant->animationSystem != AnimationSystem::StateMachine) {
            continue;
        }
        std::string named = "combatant " + ToString(index);
        // If GetName throws, nothing has been appended yet, so the text remains usable as
        // "combatant 3".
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
        // AddUnique keeps one setting from being gathered twice. With 5 settings, a battle ID of 7
        // and an ID of 9 both become 0, and the list holds a single 0.
        settings.AddUnique(entryOf(combatant->animationID));
        for (const auto& model : ModelsOf(*combatant)) {
            for (const int setting : settings) {
                GatherLengths(setting, named, model);
            }
        }
    }
}

// Checks the entries of one animation setting against the clips that one model knows. `setting`
// must be a valid index into `Qarn::Animations()`, as `entryOf` makes it. A model without an
// animator or a graph is passed over.
void ClipNamesCheck::GatherLengths(int setting, const std::string& combatant, const Ref<Engine::WorldObject>& model) {
    const Ref<Engine::Animator> animator = AnimatorOf(model);
    if (!animator || !animator->graph) {
        return;
    }
    const OrderedMap<std::string, bool> clips = KnownClips(*animator);
    const auto& entries = Qarn::Animations()->Get(setting)->stateMachine;
    for (int entry = 0; entry < entries.Count(); ++entry) {
        const StateMachineAnimation& animation = *entries[entry];
        // The clip is named by one of two fields. The record below keeps the same choice as its
        // key, so that the finding points to the field that holds the name.
        const std::string& clipName = animation.durationUseState ? animation.name : animation.durationClipName;
        if (animation.durationType != StateMachineDurationType::AnimationClip || clips.Contains(clipName)) {
            continue;
        }
        // A setting shared by several combatants gets one record for each failing entry:
        // combatants 2 and 5 that both fail at entry 3 of setting 1 meet under {1, 3}, and both
        // are listed there.
        const auto [at, isNew] = lengthAt.try_emplace({setting, entry}, lengths.Count());
        if (isNew) {
            lengths.Add(
                {setting, entry, animation.durationUseState ? "name" : "durationClipName", clipName, {}, {}, {}});
        }
        MissingLength& known = lengths[at->second];
        const Ref<Engine::ModelAsset> placed = PlacedModel(animator->Object());
        // The placed model file is named where there is one, otherwise the object itself. The
        // casts give both branches the common type that the conditional operator needs.
        const std::string file =
            Engine::Assets::PathOf(placed ? Ref<Engine::EngineObject>(placed) : Ref<Engine::EngineObject>(model));
        known.models.TryAdd(file.empty() ? "the model" : file, true);
        known.combatants.TryAdd(combatant, true);
        AddNames(known.clips, clips);
    }
}

List<std::string> ClipNamesCheck::LengthFindings() const {
    List<std::string> findings;
    const auto data = Qarn::Data();
    const auto project = data ? data->ProjectAsset() : nullptr;
    const auto file = project ? project->GetData(Qarn::Animations()->FILENAME()) : nullptr;
    std::optional<DataFileKeyPlaces> places;
    // The places are worked out once for all records, and only when there is something to report
    // and text to search. Otherwise `where` stays the file's origin, or empty without a file.
    if (file && !lengths.IsEmpty() && !file->PlainText().empty()) {
        places.emplace(*file);
    }
    for (const MissingLength& entry : lengths) {
        List<std::string> models = entry.models.Keys();
        // Sorted so that the order in which models were gathered does not change the text.
        models.Sort();
        const List<std::string> clips = entry.clips.Keys();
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
        const auto nearest = NearestSpelling(entry.clipName, clips);
        const bool one = models.Count() == 1;
        // For one model, a setting whose name cannot be had and no near spelling, this reads after
        // the place: animation setting 1, stateMachine[3].name: models/a.glb has no clip called
        // "Run", so the animation lasts no time for combatant 2 (its clips: Idle).
        findings.Add("[warning] " + where + ": " + setting + ", stateMachine[" + ToString(entry.entry) + "]." +
                     entry.key + ": " + Listed(models) + (one ? " has" : " have") + " no clip called \"" +
                     entry.clipName + "\", so the animation lasts no time for " + Listed(entry.combatants.Keys()) +
                     (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + " (" + (one ? "its" : "their") +
                     " clips: " + (clips.IsEmpty() ? "none" : Text::Join(clips, ", ")) + ")");
    }
    return findings;
}

// Maps an index in `missing` to the text of its line and column. A record that could not be placed
// has no key, and Findings then words it another way.
std::map<int, std::string> ClipNamesCheck::PlacesOfMissing() const {
    // Each graph file is read once for all of its states.
    OrderedMap<std::string, List<int>> byFile;
    for (int index = 0; index < missing.Count(); ++index) {
        const std::string& path = missing[index].graphPath;
        // A graph without a path has no file of its own to open.
        if (!path.empty()) {
            if (!byFile.Contains(path)) {
                byFile.Add(path, {});
            }
            byFile.Find(path)->Add(index);
        }
    }
    std::map<int, std::string> places;
    for (const auto& [path, entries] : byFile) {
        std::vector<std::string> locations;
        for (const int index : entries) {
            // Pushed in the order of `entries`, so that position i means the same record in
            // `entries`, `locations` and `found`. For records 0 and 4 in one file, found[1]
            // belongs to places[4].
            locations.push_back(StateLocation(missing[index].layer, missing[index].state));
        }
        // The try stands inside the loop, so a file that cannot be opened or searched costs only
        // its own records their lines.
        try {
            Engine::Assets::Library()->Open(path, [&](const Engine::AssetFile& file) {
                const auto found = Engine::JsonPlace::FindAll(file.Bytes(), locations);
                for (int i = 0; i < entries.Count(); ++i) {
                    if (const auto& place = found[static_cast<std::size_t>(i)]) {
                        places[entries[i]] =
                            path + ":" + ToString(place->line) + ":" + ToString(place->column) + ": " + place->shown;
                    }
                }
            });
        } catch (const std::exception&) {
            // Told without their lines.
        }
    }
    return places;
}

List<std::string> ClipNamesCheck::Findings() const {
    List<std::string> findings;
    // Fetched once before the loop, since it opens the graph files.
    const auto places = PlacesOfMissing();
    for (int index = 0; index < missing.Count(); ++index) {
        const Missing& entry = missing[index];
        List<std::string> models = entry.models.Keys();
        models.Sort();
        const List<std::string> clips = entry.clips.Keys();
        const std::string location = StateLocation(entry.layer, entry.state);
        const auto place = places.find(index);
        // The most exact place wins: the line in the graph file, then the graph's path with the
        // location. A graph without a path is told by its owner, which gives a text ending in
        // "Hero", Animator.graph.layers[0].states[2].clipName.
        const std::string where = place != places.end()     ? place->second
                                  : entry.graphPath.empty() ? entry.owner + "." + location
                                                            : entry.graphPath + ": " + location;
        // The suggestion comes from the clips of all models in the record, and is left out when no
        // spelling is near.
        const auto nearest = NearestSpelling(entry.clipName, clips);
        const bool one = models.Count() == 1;
        findings.Add("[warning] " + where + ": " + Listed(models) + (one ? " has" : " have") + " no clip called \"" +
                     entry.clipName + "\", so the state poses nothing" +
                     (nearest ? "; did you mean \"" + *nearest + "\"?" : "") + " (" + (one ? "its" : "their") +
                     " clips: " + (clips.IsEmpty() ? "none" : Text::Join(clips, ", ")) + ")");
    }
    findings.AddRange(LengthFindings());
    return findings;
}

}  // namespace QarnFramework
