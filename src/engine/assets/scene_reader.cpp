/*
 * Builds trees of world objects from the JSON of model and scene files. `Build` creates an object,
 * its components and, by recursion, its children, and queues each component entry; `ReadFields`
 * then works through that queue, so it must come after the last `Build`. An object may start as a
 * copy of another model, which the library loads, through a reader of its own if it is a model
 * file. One `ObjectReader` serves one file, so its queue and its count of parts span all the
 * roots.
 */
#include "engine/assets/scene_reader.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/json_values.h"
#include "engine/scene/model_copier.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/json.h"

namespace Engine {
namespace {

/// The objects of a model's tree and their components.
std::int64_t PartsOf(WorldObject& model) {
    std::int64_t parts = 0;
    for (auto object : model.Subtree()) {
        parts += 1 + object->Components().Count();
    }
    return parts;
}

/// Builds the objects of a file first and sets their components' fields afterwards, since a field may refer to any of
/// them.
class ObjectReader {
public:
    explicit ObjectReader(AssetLibrary& library) : library(library) {}

    Ref<WorldObject> Build(const Json& json, const std::string& defaultName = "") {
        json.AllowOnly(
            {"name", "model", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        const std::optional<Json> model = json.Find("model");
        const Ref<WorldObject> object = model ? CopyModel(*model) : NewObject(json);
        // Set before `ReadIdentity`, so that a "name" in the file wins over the default.
        if (!defaultName.empty()) {
            object->SetName(defaultName);
        }
        ReadIdentity(json, *object);
        ReadPose(json, *object->GetTransform());
        if (const auto components = json.Find("components")) {
            AddComponents(*components, *object);
        }
        if (const auto children = json.Find("children")) {
            for (const Json& child : children->Items()) {
                // A child's pose is read as local to its parent, so it must not be converted on
                // attaching. At position [1, 0, 0] under an unturned, unscaled parent at [5, 0, 0]
                // it belongs at 6, not at 1.
                Build(child)->GetTransform()->SetParent(object->GetTransform(), /*keepWorldPose=*/false);
            }
        }
        return object;
    }

    void ReadFields(const List<Ref<WorldObject>>& roots) {
        List<Ref<WorldObject>> objects;
        for (auto root : roots) {
            objects.AddRange(root->Subtree());
        }
        FieldReader reader(library, objects);
        // `AddComponents` has already dealt with "class" and "enabled", so they are named here as
        // keys that are not fields.
        for (const auto& [component, json] : unread) {
            reader.ReadFields(json, component, {"class", "enabled"});
        }
    }

private:
    Ref<WorldObject> NewObject(const Json& json) {
        Ref<WorldObject> object = WorldObject::CreateModel("Object");
        Count(1 + object->Components().Count(), json);
        return object;
    }

    /// What the file builds is counted before it is built, so that a chain of models that each copy the next many
    /// times is refused at the copy that would take it past the limit rather than made.
    void Count(std::int64_t parts, const Json& json) {
        // The total runs on across the file. With a limit of 100 and 90 parts built, a copy of 10
        // passes and one of 11 fails.
        built += parts;
        if (const int most = Limits().sceneObjects; built > most) {
            json.Fail("the file would build more than " + ToString(most) +
                      " objects and components, with those of the models that it copies (sceneObjects)");
        }
    }

    Ref<WorldObject> CopyModel(const Json& json) {
        const std::string path = json.Text();
        Ref<WorldObject> copy;
        json.Blame([&] {
            // A model that copies itself while it is still being built would recurse without end.
            if (library.IsOpen(path)) {
                throw Error(Files::Shown(path) + ": the model includes itself");
            }
            // The path may lead to another kind of asset, such as a sound, for which the cast
            // gives null.
            const auto model = As<WorldObject>(library.Load(path));
            if (!model) {
                throw Error(Files::Shown(path) + ": not a model");
            }
            Count(PartsOf(*model), json);
            copy = CopyAsModel(model);
        });
        return copy;
    }

    // Keys that are absent leave the object as it is, so a copied model keeps its own tag, layer
    // and active state. `ReadPose` does the same for the pose.
    static void ReadIdentity(const Json& json, WorldObject& object) {
        if (const auto name = json.Find("name")) {
            object.SetName(name->Text());
        }
        if (const auto tag = json.Find("tag")) {
            object.SetTag(tag->Text());
        }
        if (const auto layer = json.Find("layer")) {
            if (layer->Int() < 0 || layer->Int() >= WorldObject::kLayerCount) {
                layer->Fail("expected a layer from 0 to 31");
            }
            object.SetLayer(layer->Int());
        }
        if (const auto active = json.Find("active")) {
            object.SetActive(active->Bool());
        }
    }

    static void ReadPose(const Json& json, Transform& transform) {
        if (const auto position = json.Find("position")) {
            transform.SetLocalPosition(ReadMathValue<Vector3>(*position));
        }
        if (const auto rotation = json.Find("rotation")) {
            transform.SetLocalRotation(ReadMathValue<Quaternion>(*rotation));
        }
        if (const auto scale = json.Find("scale")) {
            transform.SetLocalScale(ReadMathValue<Vector3>(*scale));
        }
    }

    /// An entry changes the next component of its class that came with the object's model, or else adds one.
    void AddComponents(const Json& entries, WorldObject& object) {
        // Components are struck off this list as entries claim them. If the model brought two of a
        // class and the file has three entries for it, the first two change those and the third
        // adds a new one.
        List<Ref<Component>> inherited = object.Components();
        for (const Json& json : entries.Items()) {
            const ClassInfo& type = FieldReader::ClassNamed(json.At("class"), Component::classInfo);
            // The class must be the very same; a component of a derived class does not match.
            auto component = inherited.Find([&](const Ref<Component>& own) { return &own->GetClassInfo() == &type; });
            // When no component of the class is left, there is nothing to remove, and that failure
            // is the sign to add one.
            if (!inherited.Remove(component)) {
                Count(1, json);
                json.Blame([&] { component = object.AddComponentOfClass(type); });
            }
            if (const auto enabled = json.Find("enabled")) {
                component->SetEnabled(enabled->Bool());
            }
            unread.emplace_back(component, json);
        }
    }

    AssetLibrary& library;
    // Entries wait here in the order they were met: an object's own before those of its children.
    std::vector<std::pair<Ref<Component>, Json>> unread;
    std::int64_t built = 0;
};

const AssetLoader kModelLoader({".model"}, [](const AssetFile& file) -> Ref<EngineObject> {
    ObjectReader reader(file.Library());
    const Ref<WorldObject> model = reader.Build(file.ReadJson(), file.Name());
    // The model is handed to the library once its tree stands but before its fields are read,
    // since reading those may load assets that refer back to it.
    file.Library().Announce(file, model);
    reader.ReadFields({model});
    return model;
});

}  // namespace

List<Ref<WorldObject>> ReadScene(const AssetFile& file) {
    const Json json = file.ReadJson();
    json.AllowOnly({"objects"});
    ObjectReader reader(file.Library());
    List<Ref<WorldObject>> roots;
    for (const Json& object : json.At("objects").Items()) {
        roots.Add(reader.Build(object));
    }
    // Fields wait for the last root, so that one in the first tree may refer to an object in the
    // last.
    reader.ReadFields(roots);
    return roots;
}

}  // namespace Engine
