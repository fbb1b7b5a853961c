#include "engine/model/model_asset.h"

#include "engine/assets/asset_file.h"
#include "engine/model/model_reader.h"
#include "engine/render/texture.h"

namespace Engine {
namespace {

const AssetLoader kModelLoader({".gltf", ".glb"}, [](const AssetFile& file) -> Ref<EngineObject> {
    const std::string folder = file.Path().substr(0, file.Path().rfind('/') + 1);
    const ModelSources sources{
        .readFile = [&](const std::string& path) { return file.ReadFile(folder + path); },
        .loadTexture = [&](const std::string& path) -> Ref<Texture> {
            if (Ref<Texture> texture = As<Texture>(file.LoadAsset(folder + path))) {
                return texture;
            }
            throw Error(path + " is not an image");
        },
    };
    return ReadModel(file.Bytes(), sources, ModelLimits::Current());
});

}  // namespace

QARN_CLASS(ModelAsset, Asset) {
    QARN_HOLDS(contents);
}

ModelLimits& ModelLimits::Current() {
    static ModelLimits limits;
    return limits;
}

int ModelAsset::MeshIndex(const std::string& name) const {
    for (std::size_t i = 0; i < contents.meshes.size(); ++i) {
        if (contents.meshes[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::int64_t ModelAsset::VertexCount() const {
    std::int64_t count = 0;
    for (const ModelMesh& mesh : contents.meshes) {
        for (const ModelPrimitive& primitive : mesh.primitives) {
            count += primitive.VertexCount();
        }
    }
    return count;
}

}  // namespace Engine
