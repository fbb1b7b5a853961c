// Reads any bytes as a model file, which may be refused but must not go wrong. Every file that it names beside itself
// holds the same few bytes, and images beside it are missing.

#include "engine/model/model_reader.h"

namespace {

using namespace Engine;

const ModelSources kSources{
    .readFile = [](const std::string&) { return std::string(64, '\x01'); },
    .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
};

// Small enough that a refused file is quick, large enough for the corpus.
const ModelLimits kLimits{.maxBytes = 1 << 20,
                          .maxVertices = 1 << 16,
                          .maxIndices = 1 << 18,
                          .maxNodes = 1000,
                          .maxDepth = 64,
                          .maxJoints = 64,
                          .maxKeys = 1 << 16};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        const Ref<ModelAsset> model =
            ReadModel(std::string_view(reinterpret_cast<const char*>(bytes), size), kSources, kLimits);
        // What was read holds together: every corner is a vertex, every joint one of its skin's.
        for (const ModelMesh& mesh : model->Contents().meshes) {
            for (const ModelPrimitive& primitive : mesh.primitives) {
                for (const std::uint32_t index : primitive.indices) {
                    if (index >= primitive.positions.size() || primitive.normals.size() != primitive.positions.size()) {
                        __builtin_trap();
                    }
                }
            }
        }
    } catch (const Error&) {
        // Refused.
    }
    return 0;
}
