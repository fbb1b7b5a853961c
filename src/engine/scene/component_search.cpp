/*
 * Finds components by walking an object, its descendants, its ancestors or the trees under the
 * scene's roots, and offers each match to a callback. The callback decides when to stop:
 * FindComponent answers true at the first match, FindComponents answers false throughout. That
 * answer passes back up through the recursion and ends every loop on its way.
 */
#include "engine/scene/component_search.h"

#include "engine/scene/stage.h"
#include "engine/scene/world_object.h"

namespace Engine {
namespace {

/// Shows the matches to `found` until it returns true. So do the methods return true when the search is over.
class Search {
public:
    Search(const ComponentFilter& filter, FunctionRef<bool(const Ref<Component>&)> found)
        : filter(filter), found(found) {}

    bool Run(WorldObject* origin, SearchScope scope) const {
        switch (scope) {
            case SearchScope::Self:
                // Without an origin nothing is offered, so the callers return an empty reference
                // or an empty list.
                return origin && On(*origin);
            case SearchScope::Children:
                return origin && Below(*origin, /*withInactive=*/false);
            case SearchScope::ChildrenWithInactive:
                return origin && Below(*origin, /*withInactive=*/true);
            case SearchScope::Parents:
                return origin && Above(*origin);
            case SearchScope::Scene:
                return Stage::Roots().Items().Any(
                    [&](const Ref<Transform>& root) { return Below(*root->Object(), false); });
        }
        return false;
    }

private:
    /// A model is in no scene, but is searched as if it were.
    static bool IsSearchable(const WorldObject& object) {
        // For a model just its own flag counts. Below still skips all that lies under an inactive
        // one, because it turns back there.
        return object.IsModel() ? object.IsActiveSelf() : object.IsActiveInHierarchy();
    }

    bool On(const WorldObject& object) const {
        return std::ranges::any_of(object.Components().Span(), [&](const Ref<Component>& component) {
            return filter.Accepts(*component) && found(component);
        });
    }

    bool Below(const WorldObject& object, bool withInactive) const {
        if (!withInactive && !IsSearchable(object)) {
            return false;
        }
        const Ref<Transform> transform = object.GetTransform();
        bool over = On(object);
        // The loop ends as soon as one child's subtree has ended the search, so later siblings are
        // not visited.
        for (int i = 0; !over && i < transform->ChildCount(); ++i) {
            over = Below(*transform->Child(i)->Object(), withInactive);
        }
        return over;
    }

    bool Above(const WorldObject& object) const {
        for (auto transform = object.GetTransform(); !transform.IsNull(); transform = transform->Parent()) {
            // An inactive ancestor is passed over, but the climb goes on to its parents.
            if (IsSearchable(*transform->Object()) && On(*transform->Object())) {
                return true;
            }
        }
        return false;
    }

    // The filter is held by reference and the callable through a FunctionRef, so a Search must not
    // outlive either. Both callers run it in the expression that creates it.
    const ComponentFilter& filter;
    FunctionRef<bool(const Ref<Component>&)> found;
};

}  // namespace

bool ComponentFilter::Accepts(Managed& candidate) const {
    // The constructors set either the test or the type, so without a test the type is there to be
    // read.
    return test ? test(candidate) : candidate.GetClassInfo().IsA(*type);
}

Ref<Component> FindComponent(WorldObject* origin, SearchScope scope, const ComponentFilter& filter) {
    Ref<Component> first;
    Search(filter, [&](const Ref<Component>& match) {
        first = match;
        return true;
    }).Run(origin, scope);
    return first;
}

List<Ref<Component>> FindComponents(WorldObject* origin, SearchScope scope, const ComponentFilter& filter) {
    List<Ref<Component>> all;
    Search(filter, [&](const Ref<Component>& match) {
        all.Add(match);
        return false;
    }).Run(origin, scope);
    return all;
}

}  // namespace Engine
