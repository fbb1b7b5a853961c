/*
 * Finds the line and column at which a live object or component is written in its scene file. The
 * constructor keeps both the raw text and the parsed document: the document is walked by object
 * names to build a path such as "objects[3].children[0]", and the text is searched with that path
 * for the position. A step that finds no match gives nullopt, on which Where falls back to naming
 * the object and field without a position. The text and document stay as the constructor left
 * them.
 */
#include "framework/core/startup/scene_text.h"

#include "engine/assets/asset_file.h"
#include "engine/assets/asset_library.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/json_place.h"

namespace QarnFramework {

SceneText::SceneText(const std::string& path) : shownPath(path) {
    if (path.empty()) {
        return;
    }
    try {
        Engine::Assets::Library()->Open(path, [&](const Engine::AssetFile& file) { text = file.Bytes(); });
        document = Engine::Json::Parse(text);
    } catch (const Error&) {
        document.reset();  // Its loading has told of it already.
    }
}

std::string SceneText::Where(const Ref<Engine::Component>& component, const std::string& field) const {
    const auto location = ComponentLocation(component);
    // The field is appended as it is, so it must bring its own leading dot, as in
    // ".target[0].sceneName", or be empty to mean the component itself.
    const auto place = location ? Engine::JsonPlace::Find(text, *location + field) : std::nullopt;
    if (place) {
        return shownPath + ":" + ToString(place->line) + ":" + ToString(place->column) + ": " + place->shown;
    }
    return shownPath + ": \"" + PathOf(component->Object()) + "\", " + component->GetClassInfo().SimpleName() + field;
}

std::string SceneText::Where(const Ref<Engine::WorldObject>& object, const std::string& key) const {
    const auto location = ObjectLocation(object);
    // Unlike a component's field, the key comes without a dot, which is added here.
    const auto place = location ? Engine::JsonPlace::Find(text, location->first + "." + key) : std::nullopt;
    if (place) {
        return shownPath + ":" + ToString(place->line) + ":" + ToString(place->column) + ": " + place->shown;
    }
    return shownPath + ": \"" + PathOf(object) + "\", " + key;
}

bool SceneText::Holds(const Ref<Engine::Component>& component, const std::string& field) const {
    const auto location = ComponentLocation(component);
    // False also covers a component that could not be located in the file, not just a field left
    // unwritten.
    return location && Engine::JsonPlace::Find(text, *location + field);
}

std::string SceneText::PathOf(const Ref<Engine::WorldObject>& object) {
    const auto parent = object->GetTransform()->Parent();
    return parent ? PathOf(parent->Object()) + "/" + object->Name() : object->Name();
}

std::optional<std::pair<std::string, Engine::Json>> SceneText::ObjectLocation(
    const Ref<Engine::WorldObject>& object) const {
    // The document is tested rather than the text, because a file that opened but did not parse
    // leaves text behind with no document.
    if (!document) {
        return std::nullopt;
    }
    List<Ref<Engine::WorldObject>> chain;
    // Parents are put in front, so the chain runs from the root down, the order in which the file
    // nests its entries.
    for (auto transform = object->GetTransform(); transform; transform = transform->Parent()) {
        chain.Insert(0, transform->Object());
    }
    std::string location;
    Engine::Json entry = *document;
    std::string list = "objects";
    for (const auto& link : chain) {
        const auto found = NamedItem(entry, list, link->Name());
        if (!found) {
            return std::nullopt;
        }
        // For "Door" in "House" this grows from "objects[3]" to "objects[3].children[0]". Only the
        // topmost link is sought in "objects"; the rest are in "children".
        location += (location.empty() ? "" : ".") + list + "[" + ToString(found->first) + "]";
        entry = found->second;
        list = "children";
    }
    return std::pair(location, entry);
}

std::optional<std::string> SceneText::ComponentLocation(const Ref<Engine::Component>& component) const {
    const auto object = ObjectLocation(component->Object());
    if (!object) {
        return std::nullopt;
    }
    const auto& [location, entry] = *object;
    const std::string type = component->GetClassInfo().SimpleName();
    // Counts the components of the same class before this one on the live object. Matching relies
    // on the file listing those of one class in the same order.
    int ofClass = 0;
    for (const auto& other : component->Object()->Components()) {
        if (other == component) {
            break;
        }
        ofClass += other->GetClassInfo().SimpleName() == type ? 1 : 0;
    }
    const auto components = entry.IsObject() ? entry.Find("components") : std::nullopt;
    if (!components || !components->IsArray()) {
        return std::nullopt;
    }
    const auto items = components->Items();
    for (int index = 0; index < static_cast<int>(items.size()); ++index) {
        const auto named = items[static_cast<std::size_t>(index)].IsObject()
                               ? items[static_cast<std::size_t>(index)].Find("class")
                               : std::nullopt;
        const bool sameClass = named && named->IsText() &&
                               (named->Text() == type || named->Text() == component->GetClassInfo().FullName());
        // The count drops only on entries of the class, thanks to the short circuit. For the
        // second of its class it starts at 1: the first match lowers it to 0 and the second is
        // returned.
        if (sameClass && ofClass-- == 0) {
            return location + ".components[" + ToString(index) + "]";
        }
    }
    // Reached where the entry lists fewer components of the class than the object has, as when a
    // model brings them.
    return std::nullopt;
}

std::optional<std::pair<int, Engine::Json>> SceneText::NamedItem(const Engine::Json& holder, const std::string& list,
                                                                 const std::string& name) {
    const auto items = holder.IsObject() ? holder.Find(list) : std::nullopt;
    if (!items || !items->IsArray()) {
        return std::nullopt;
    }
    // Written names are tried over the whole list first, so they win over model names and no model
    // is loaded when one matches. The index counts the unnamed items too, since it becomes the
    // position in the file's array.
    int index = 0;
    for (const auto& item : items->Items()) {
        const auto itemName = item.IsObject() ? item.Find("name") : std::nullopt;
        if (itemName && itemName->IsText() && itemName->Text() == name) {
            return std::pair(index, item);
        }
        ++index;
    }
    // An object placed from a model without a name of its own has the model's.
    index = 0;
    for (const auto& item : items->Items()) {
        // An item that has a "name" key is not matched by its model, whatever the key holds.
        const auto model = item.IsObject() && !item.Find("name") ? item.Find("model") : std::nullopt;
        if (model && model->IsText() && ModelNamed(model->Text(), name)) {
            return std::pair(index, item);
        }
        ++index;
    }
    return std::nullopt;
}

bool SceneText::ModelNamed(const std::string& path, const std::string& name) {
    try {
        // An asset that is no world object gives null here and counts as no match.
        const auto model = As<Engine::WorldObject>(Engine::Assets::Load(path));
        return model && model->Name() == name;
    } catch (const Error&) {
        return false;  // Its loading has told of it already.
    }
}

}  // namespace QarnFramework
