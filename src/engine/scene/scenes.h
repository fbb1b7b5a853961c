#pragma once

#include "engine/assets/fwd.h"
#include "engine/scene/world_object.h"

namespace Engine {

enum class SceneLoadMode : int { Single, Additive };

struct SceneInfo {
    std::string name;
    /// The place in the game's list of scenes; -1 for one that is not listed.
    int index = -1;
};

/// The game's scenes, and the objects of those that are open.
namespace Scenes {

/// Appends a scene to the game's list. Its file is read whenever it is loaded.
void Add(const std::string& name, const std::string& path);

namespace Detail {
/// A pointer to anything but a function, or a reference in a wrapper.
template <class T>
constexpr bool kRefersElsewhere = std::is_pointer_v<T> && !std::is_function_v<std::remove_pointer_t<T>>;
template <class T>
constexpr bool kRefersElsewhere<std::reference_wrapper<T>> = true;

void DefineBuilt(const std::string& name, std::function<void()> build);
}  // namespace Detail

/// Appends a scene made by code, or replaces the one of that name in its place. Each time the scene is loaded,
/// `build(values...)` makes its objects, which wake together when it has returned. The scene keeps its own copies of
/// `values`, and `build` is a plain function (a lambda given for it captures nothing), so that nothing the scene uses
/// can end before it does.
template <class... Values>
void Define(const std::string& name, std::type_identity_t<void (*)(const Values&...)> build, Values... values) {
    static_assert((!Detail::kRefersElsewhere<Values> && ...),
                  "a scene keeps copies of its values, not what they point to");
    Detail::DefineBuilt(name, [build, ... values = std::move(values)] { build(values...); });
}
/// An empty scene.
void Define(const std::string& name);
int Count();
/// Throws outside the list.
std::string NameOf(int index);
/// The file that the scene is read from; empty for one made by code. Throws outside the list.
std::string PathOf(int index);
bool Exists(const std::string& name);

/// The scene last loaded in single mode.
const SceneInfo& Active();

/// Loads the scene before the next frame begins. An unknown or malformed one logs an error and changes nothing.
void Load(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
void Load(int index, SceneLoadMode mode = SceneLoadMode::Single);
/// Reads the scene in one frame and opens it in the next.
Ref<LoadRequest> LoadAsync(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);
/// Loads before returning, and throws what `Load` would log.
void LoadNow(const std::string& name, SceneLoadMode mode = SceneLoadMode::Single);

/// Raised after the new components were enabled, and before their first frame.
Callback<void(const SceneInfo&, SceneLoadMode)>& Loaded();
/// Raised with true before a load in single mode destroys the objects of the open scenes, and with false once it has,
/// so that what those objects take along as they go can leave together.
Callback<void(bool)>& Closing();

/// The objects without a parent, inactive ones too.
List<Ref<WorldObject>> Roots();

// These searches see active objects only, in the order of the hierarchy.

/// By name, or by a path like "Hero/Hand"; a leading slash starts at the roots.
Ref<WorldObject> Find(const std::string& name);
Ref<WorldObject> FindWithTag(const std::string& tag);
List<Ref<WorldObject>> FindAllWithTag(const std::string& tag);
List<Ref<WorldObject>> AllObjects();

template <class T>
Ref<T> FindComponent() {
    return Engine::FindComponent<T>(nullptr, SearchScope::Scene);
}
template <class T>
List<Ref<T>> FindComponents() {
    return Engine::FindComponents<T>(nullptr, SearchScope::Scene);
}
Ref<Component> FindComponentOfClass(const ClassInfo& type);
List<Ref<Component>> FindComponentsOfClass(const ClassInfo& type);

/// Carries out the loads that were asked for; the frame loop calls it.
void AdvanceLoads();
/// Forgets the list of scenes and the listeners.
void Reset();

}  // namespace Scenes
}  // namespace Engine
