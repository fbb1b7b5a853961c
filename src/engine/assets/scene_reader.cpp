#include "engine/assets/scene_reader.h"

#include "engine/assets/asset_library.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/json_values.h"
#include "engine/scene/model_copier.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"

namespace Engine {
namespace {

/// Builds the objects of a file first and sets their components' fields afterwards, since a field may refer to any of
/// them.
class ObjectReader {
public:
    explicit ObjectReader(AssetLibrary& library) : library(library) {}

    Ref<WorldObject> Build(const Json& json, const std::string& defaultName = "") {
        json.AllowOnly(
            {"name", "model", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"});
        const std::optional<Json> model = json.Find("model");
        const Ref<WorldObject> object = model ? CopyModel(*model) : WorldObject::CreateModel("Object");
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
        for (const auto& [component, json] : unread) {
            reader.ReadFields(json, component, {"class", "enabled"});
        }
    }

private:
    Ref<WorldObject> CopyModel(const Json& json) {
        const std::string path = json.Text();
        Ref<WorldObject> copy;
        json.Blame([&] {
            if (library.IsOpen(path)) {
                throw Error(Files::Shown(path) + ": the model includes itself");
            }
            const auto model = As<WorldObject>(library.Load(path));
            copy = model ? CopyAsModel(model) : throw Error(Files::Shown(path) + ": not a model");
        });
        return copy;
    }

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
        List<Ref<Component>> inherited = object.Components();
        for (const Json& json : entries.Items()) {
            const ClassInfo& type = FieldReader::ClassNamed(json.At("class"), Component::classInfo);
            auto component = inherited.Find([&](const Ref<Component>& own) { return &own->GetClassInfo() == &type; });
            if (!inherited.Remove(component)) {
                json.Blame([&] { component = object.AddComponentOfClass(type); });
            }
            if (const auto enabled = json.Find("enabled")) {
                component->SetEnabled(enabled->Bool());
            }
            unread.emplace_back(component, json);
        }
    }

    AssetLibrary& library;
    std::vector<std::pair<Ref<Component>, Json>> unread;
};

const AssetLoader kModelLoader({".model"}, [](const AssetFile& file) -> Ref<EngineObject> {
    ObjectReader reader(file.Library());
    const Ref<WorldObject> model = reader.Build(file.ReadJson(), file.Name());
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
    reader.ReadFields(roots);
    return roots;
}

}  // namespace Engine
