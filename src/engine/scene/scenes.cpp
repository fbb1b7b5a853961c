/*
 * Keeps the game's list of scenes and carries a load from request to opened scene. `Load` and
 * `LoadAsync` only queue an index; `AdvanceLoads` takes entries from the front and hands them to
 * `Continue`, which reads the file and then opens the scene, while `LoadNow` does both at once.
 * `Open` closes the old scenes in single mode, places and wakes the new objects and tells the
 * listeners. List, queue and listeners share one `state`; the searches keep nothing and walk the
 * stage's current roots.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/assets/load_request.h"
#include "engine/assets/scene_reader.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/stage.h"
#include "engine/scene/time.h"

namespace Engine::Scenes {
namespace {

/// A scene has a file, or is built by code.
struct Definition {
    std::string name;
    std::string path;
    std::function<void()> build;
};

struct PendingLoad {
    int index = 0;
    SceneLoadMode mode = SceneLoadMode::Single;
    /// Only for a load over frames.
    Ref<LoadRequest> request;
    // Set once the scene has been read, even if it came out without objects; none means not read
    // yet, or that reading failed.
    std::optional<List<Ref<WorldObject>>> objects;
};

struct State {
    List<Definition> definitions;
    /// The index of each name's first definition, so that a scene is found without walking the list.
    OrderedMap<std::string, int> indices;
    SceneInfo active;
    List<PendingLoad> pending;
    Callback<void(const SceneInfo&, SceneLoadMode)> loaded;
    Callback<void(bool)> closing;
};

State state;

int IndexOf(const std::string& name) {
    const int* index = state.indices.Find(name);
    return index ? *index : -1;
}

void AddDefinition(Definition definition) {
    // The count before the append is the index that the definition is about to get. A name already
    // there keeps its entry: with "Cave" added at 0 and again at 3, the name leads to 0, and 3 is
    // reached only by number.
    state.indices.TryAdd(definition.name, state.definitions.Count());
    state.definitions.Add(std::move(definition));
}

std::string NoSuchScene(const std::string& name) {
    return "The game has no scene \"" + name + "\"";
}

List<Ref<WorldObject>> Read(int index) {
    List<Ref<WorldObject>> objects;
    if (const std::string path = state.definitions[index].path; !path.empty()) {
        Assets::Library()->Open(path, [&](const AssetFile& file) { objects = ReadScene(file); });
    }
    return objects;
}

void CloseOpenScenes() {
    // Nothing is freed before the frame is over, so the roots as they are now can be listed without holding them, and
    // each is reached only when its turn comes.
    std::vector<Transform*> roots;
    for (const auto& root : Stage::Roots().Items().Span()) {
        roots.push_back(root.Get());
    }
    Guarded(nullptr, [] { state.closing(true); });
    for (Transform* root : roots) {
        const Ref<WorldObject> object = root->Object();
        // Callbacks of an earlier destruction may have given this root a parent; it then shares
        // that parent's fate.
        if (!object->IsKeptAcrossLoads() && root->Parent().IsNull()) {
            DestroyNow(object);
        }
    }
    Guarded(nullptr, [] { state.closing(false); });
    Heap::RequestCollection();
}

void Open(int index, SceneLoadMode mode, const List<Ref<WorldObject>>& objects) {
    // A copy, since build code and listeners run below and may add or replace definitions while
    // this one is in use.
    const Definition definition = state.definitions[index];
    const SceneInfo scene{definition.name, index};
    if (mode == SceneLoadMode::Single) {
        // Comes before `PlaceInScene`, so that the objects placed there are not among the roots
        // listed for destruction. The active scene is set before the build runs, which thus
        // already sees the new one.
        CloseOpenScenes();
        state.active = scene;
        Time::MarkSceneLoad();
    }
    Navigation::Reset();
    PlaceInScene(objects);
    if (definition.build) {
        Stage::WakeTogether(definition.build);
    }
    Guarded(nullptr, [&] { state.loaded(scene, mode); });
}

/// False when the load needs another frame.
bool Continue(PendingLoad& load) {
    // A load without a request reads and opens in one call. One with a request stops after
    // reading, and its next call finds `objects` set and goes straight to opening. If reading
    // throws, `objects` stays unset: nothing is closed or opened, but the request still finishes
    // and the load counts as done.
    if (!load.objects && Guarded(nullptr, [&] { load.objects = Read(load.index); }) && load.request) {
        load.request->SetProgress(0.9f);
        return false;
    }
    if (load.objects) {
        Open(load.index, load.mode, *load.objects);
    }
    if (load.request) {
        load.request->Finish();
    }
    return true;
}

}  // namespace

void Add(const std::string& name, const std::string& path) {
    AddDefinition({name, path, {}});
}
void Detail::DefineBuilt(const std::string& name, std::function<void()> build) {
    Definition definition{name, "", std::move(build)};
    if (const int index = IndexOf(name); index >= 0) {
        state.definitions[index] = std::move(definition);
    } else {
        AddDefinition(std::move(definition));
    }
}
void Define(const std::string& name) {
    Detail::DefineBuilt(name, {});
}
int Count() {
    return state.definitions.Count();
}
std::string NameOf(int index) {
    return state.definitions[index].name;
}
std::string PathOf(int index) {
    return state.definitions[index].path;
}
bool Exists(const std::string& name) {
    return IndexOf(name) >= 0;
}
const SceneInfo& Active() {
    return state.active;
}

void Load(const std::string& name, SceneLoadMode mode) {
    if (Exists(name)) {
        Load(IndexOf(name), mode);
    } else {
        LogError(NoSuchScene(name));
    }
}

void Load(int index, SceneLoadMode mode) {
    if (state.definitions.HasIndex(index)) {
        state.pending.Add({index, mode, nullptr, std::nullopt});
    } else {
        LogError("The game has no scene number " + ToString(index));
    }
}

Ref<LoadRequest> LoadAsync(const std::string& name, SceneLoadMode mode) {
    const auto request = Make<LoadRequest>();
    if (Exists(name)) {
        state.pending.Add({IndexOf(name), mode, request, std::nullopt});
    } else {
        LogError(NoSuchScene(name));
        request->Finish();
    }
    return request;
}

void LoadNow(const std::string& name, SceneLoadMode mode) {
    if (!Exists(name)) {
        throw Error(NoSuchScene(name));
    }
    // The file is read before `Open` runs, so a read that throws leaves the open scenes untouched.
    Open(IndexOf(name), mode, Read(IndexOf(name)));
}

void AdvanceLoads() {
    // A load that one of these scenes asks for waits for the next frame.
    for (int left = state.pending.Count(); left > 0; --left) {
        PendingLoad load = state.pending.TakeFirst();
        if (!Continue(load)) {
            // Back to the front, and nothing behind it runs, so scenes open in the order asked
            // for. With an async A and a plain B queued, the first frame reads A, and the second
            // opens A and then B.
            state.pending.Insert(0, load);
            return;
        }
    }
}

Callback<void(const SceneInfo&, SceneLoadMode)>& Loaded() {
    return state.loaded;
}

Callback<void(bool)>& Closing() {
    return state.closing;
}

List<Ref<WorldObject>> Roots() {
    return Stage::Roots().Items().Map([](const Ref<Transform>& root) { return root->Object(); });
}

Ref<WorldObject> Find(const std::string& name) {
    const bool fromRoots = name.starts_with('/');
    const std::string path = name.substr(fromRoots ? 1 : 0);
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    // "/Hero/Hand/Ring" gives "Hero" as the first part, compared with the roots alone, and
    // "Hand/Ring" as the rest, looked up below the match.
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    for (auto object : fromRoots ? Roots() : AllObjects()) {
        const Ref<Transform> found = object->Name() == first ? object->GetTransform()->Find(rest) : nullptr;
        // An inactive match does not end the search, since a later object of the same name may be
        // active.
        if (found && found->Object()->IsActiveInHierarchy()) {
            return found->Object();
        }
    }
    return nullptr;
}

Ref<WorldObject> FindWithTag(const std::string& tag) {
    return FindAllWithTag(tag).GetOr(0);
}

List<Ref<WorldObject>> FindAllWithTag(const std::string& tag) {
    return AllObjects().Filter([&](const Ref<WorldObject>& object) { return object->HasTag(tag); });
}

List<Ref<WorldObject>> AllObjects() {
    List<Ref<WorldObject>> objects;
    for (auto root : Roots()) {
        objects.AddRange(root->Subtree());
    }
    objects.RemoveIf([](const Ref<WorldObject>& object) { return !object->IsActiveInHierarchy(); });
    return objects;
}

Ref<Component> FindComponentOfClass(const ClassInfo& type) {
    return Engine::FindComponent(nullptr, SearchScope::Scene, type);
}

List<Ref<Component>> FindComponentsOfClass(const ClassInfo& type) {
    return Engine::FindComponents(nullptr, SearchScope::Scene, type);
}

void Reset() {
    // Queued loads go too, so no index among them outlives the list that it points into.
    state = {};
}

}  // namespace Engine::Scenes
