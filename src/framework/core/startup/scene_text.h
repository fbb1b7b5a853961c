#pragma once

#include "engine/scene/fwd.h"
#include "engine/storage/json.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Finds where the components of a scene's objects stand in its file, by the names of the objects on the way.
class SceneText {
public:
    explicit SceneText(const std::string& path);

    /// "scenes/house.scene:12:40: \"Door\", SceneChanger.target[0].sceneName", or as much of that as the file shows.
    std::string Where(const Ref<Engine::Component>& component, const std::string& field) const;
    /// "scenes/house.scene:3:20: \"House/Door\", tag" for a key of the object itself.
    std::string Where(const Ref<Engine::WorldObject>& object, const std::string& key) const;
    /// Whether the file writes the field of the component, as ".item[1]".
    bool Holds(const Ref<Engine::Component>& component, const std::string& field) const;

private:
    static std::string PathOf(const Ref<Engine::WorldObject>& object);
    /// "objects[3].children[0]" for the object's entry, found by its name and the names of the objects above it, and
    /// the entry.
    std::optional<std::pair<std::string, Engine::Json>> ObjectLocation(const Ref<Engine::WorldObject>& object) const;
    /// "objects[3].children[0].components[1]" for the component's entry, found by the names of its object and of the
    /// objects above it, and by its place among those of its class on that object.
    std::optional<std::string> ComponentLocation(const Ref<Engine::Component>& component) const;
    static std::optional<std::pair<int, Engine::Json>> NamedItem(const Engine::Json& holder, const std::string& list,
                                                                 const std::string& name);
    static bool ModelNamed(const std::string& path, const std::string& name);

    std::string shownPath;
    std::string text;
    std::optional<Engine::Json> document;
};

}  // namespace QarnFramework
