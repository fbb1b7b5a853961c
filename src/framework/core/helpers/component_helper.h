#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/fwd.h"
#include "framework/game/fwd.h"

namespace QarnFramework {

/// Accepts or rejects a candidate in a search for the nearest component.
template <class T>
using NearestCheck = Callback<bool(Ref<T>)>;

/// Finds and switches the components of scene objects. A missing object yields nothing and is left alone.
class ComponentHelper {
public:
    using Objects = List<Ref<WorldObject>>;

    static Ref<Component> Get(Ref<WorldObject> object, const std::string& componentName);
    static Ref<Component> GetInChildren(Ref<WorldObject> object, const std::string& componentName);
    static List<Ref<Component>> GetAllInChildren(Ref<WorldObject> object, const std::string& componentName);
    static Ref<Component> GetInParent(Ref<WorldObject> object, const std::string& componentName);
    static Ref<Component> Add(Ref<WorldObject> object, const std::string& componentName);

    /// Adds the component when the object has none.
    template <class T>
    static Ref<T> Get(Ref<WorldObject> object) {
        return object ? object->GetOrAddComponent<T>() : nullptr;
    }

    template <class T>
    static Ref<T> GetInChildren(Ref<WorldObject> object) {
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }

    template <class T>
    static Ref<T> Get(const Objects& objects) {
        return GetAll<T>(objects).GetOr(0);
    }

    template <class T>
    static Ref<T> GetInChildren(const Objects& objects) {
        return GetAllInChildren<T>(objects).GetOr(0);
    }

    template <class T>
    static List<Ref<T>> GetAll(const Objects& objects) {
        return Collect<T>(objects, SearchScope::Self);
    }

    template <class T>
    static List<Ref<T>> GetAllInChildren(const Objects& objects) {
        return Collect<T>(objects, SearchScope::Children);
    }

    /// Of the enabled ones in the scene; the first wins a tie.
    template <class T>
    static Ref<T> GetNearest(Vector3 position, float maxDistance = Math::kInfinity) {
        return As<T>(GetNearest(ComponentFilter::Of<T>(), position, maxDistance));
    }

    /// The combatant that the object is part of, or that stands on it when it is a grid cell.
    static Ref<Combatant> GetCombatant(Ref<WorldObject> object);
    static List<Ref<Combatant>> GetCombatants(const Objects& objects);
    static Ref<Combatant> GetFirstCombatant(const Objects& objects);

    /// What an object is shown as: a combatant, a scene object, the item lying there or the occupant of a cell.
    static Ref<IContent> GetContent(Ref<WorldObject> object, bool inChildren = true);
    static Ref<IContent> GetContent(Ref<Combatant> combatant);
    static Ref<IContent> GetFirstContent(const Objects& objects);
    static Ref<ICustomTextCodes> GetTextCodes(Ref<WorldObject> object, bool inChildren = true);
    static Ref<ICustomTextCodes> GetFirstTextCodes(const Objects& objects);
    /// `source` is such a component, a combatant or a scene object.
    static Ref<SceneObjectComponent> GetSceneObjectComponent(Ref<Managed> source);

    /// False for none or a destroyed engine object; any other object is alive.
    static bool IsAlive(Ref<Managed> object) { return static_cast<bool>(object); }

    /// False when the object has nothing to play it with.
    static bool PlayOneShot(Ref<WorldObject> object, Ref<AudioClip> clip, float volume);

    static void EmitParticles(Ref<WorldObject> object, bool emit);
    /// Also destroys the object, at once unless `destroyTime` is positive.
    static void EmitParticles(Ref<WorldObject> object, bool emit, float destroyTime);
    static void EmitParticlesAfter(Ref<WorldObject> object, bool emit, float time);

    /// Reaches inactive children too.
    static void SetVisible(Ref<WorldObject> object, bool isVisible);
    static void EnableCollidersInChildren(Ref<WorldObject> object, bool enable);
    static void EnableComponent(Ref<Component> component, bool enable);

    template <class T>
    static void EnableComponentsInChildren(Ref<WorldObject> object, bool enable) {
        for (auto component : GetAllInChildren<T>({object})) {
            component->SetEnabled(enable);
        }
    }

private:
    static Ref<Component> GetNearest(const ComponentFilter& filter, Vector3 position, float maxDistance);
    /// Waits as long as the game's clock says, and ends early with the object.
    static Routine EmitParticlesLater(WorldObject& object, bool emit, float time);

    template <class T>
    static List<Ref<T>> Collect(const Objects& objects, SearchScope scope) {
        List<Ref<T>> found;
        for (auto object : objects) {
            if (object) {
                found.AddRange(FindComponents<T>(object.Get(), scope));
            }
        }
        return found;
    }
};

}  // namespace QarnFramework
