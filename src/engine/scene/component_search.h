#pragma once

#include "engine/scene/fwd.h"

namespace Engine {

/// Where components are looked for. All but `Self` and `ChildrenWithInactive` pass over inactive objects; disabled
/// components are always found. Parents come before their children, and components in the order they were added.
enum class SearchScope : int { Self, Children, ChildrenWithInactive, Parents, Scene };

/// The kind of component that a search is after: a C++ class or interface, or a class known only at run time.
class ComponentFilter {
public:
    ComponentFilter(const ClassInfo& type) : type(&type) {}

    template <class T>
    static ComponentFilter Of() {
        return ComponentFilter([](Managed& candidate) { return Is<T>(&candidate); });
    }

    bool Accepts(Managed& candidate) const;

private:
    explicit ComponentFilter(bool (*test)(Managed&)) : test(test) {}

    const ClassInfo* type = nullptr;
    bool (*test)(Managed&) = nullptr;
};

/// `origin` does not matter to a search of the scene.
Ref<Component> FindComponent(WorldObject* origin, SearchScope scope, const ComponentFilter& filter);
List<Ref<Component>> FindComponents(WorldObject* origin, SearchScope scope, const ComponentFilter& filter);

template <class T>
Ref<T> FindComponent(WorldObject* origin, SearchScope scope) {
    return As<T>(FindComponent(origin, scope, ComponentFilter::Of<T>()));
}

template <class T>
List<Ref<T>> FindComponents(WorldObject* origin, SearchScope scope) {
    List<Ref<T>> found;
    for (auto component : FindComponents(origin, scope, ComponentFilter::Of<T>())) {
        found.Add(As<T>(component));
    }
    return found;
}

/// The searches that objects and components both offer, from the object that `Owner::SearchOrigin()` gives: an object
/// searches from itself, a component from its object. "Children" and "parents" include the object itself.
template <class Owner>
class ComponentQueries {
public:
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>(Origin(), SearchScope::Self);
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return FindComponents<T>(Origin(), SearchScope::Self);
    }

    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return FindComponent<T>(Origin(), Children(includeInactive));
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return FindComponents<T>(Origin(), Children(includeInactive));
    }

    template <class T>
    Ref<T> GetComponentInParent() const {
        return FindComponent<T>(Origin(), SearchScope::Parents);
    }
    template <class T>
    List<Ref<T>> GetComponentsInParent() const {
        return FindComponents<T>(Origin(), SearchScope::Parents);
    }

    Ref<Component> FindComponentOfClass(const ClassInfo& type, SearchScope scope = SearchScope::Self) const {
        return FindComponent(Origin(), scope, type);
    }
    List<Ref<Component>> FindComponentsOfClass(const ClassInfo& type, SearchScope scope = SearchScope::Self) const {
        return FindComponents(Origin(), scope, type);
    }

private:
    static SearchScope Children(bool includeInactive) {
        return includeInactive ? SearchScope::ChildrenWithInactive : SearchScope::Children;
    }

    WorldObject* Origin() const { return static_cast<const Owner*>(this)->SearchOrigin(); }
};

}  // namespace Engine
