// Reads any bytes as a model file, which may be refused but must not go wrong. Every file that it names beside itself
// holds the same few bytes, and images beside it are missing. A file that holds PNG images is read a second time with
// their chunks' check values made to match, so that a changed image reaches the decoder and the model's checks of it.

#include "checksums.h"
#include "engine/model/model_reader.h"
#include "refusal.h"

namespace {

using namespace Engine;

const ModelSources kSources{
    .readFile = [](const std::string&) { return std::string(64, '\x01'); },
    .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
    .warn = [](const std::string&) {},
};

// Small enough that a refused file is quick, large enough for the corpus, but for the files of a long text that
// scripts/make_test_models.py writes into it, as a `.glb` and as a `.gltf`, to be refused.
const ModelLimits kLimits{.maxBytes = 1 << 20,
                          .maxTextBytes = 1 << 16,
                          .maxVertices = 1 << 16,
                          .maxIndices = 1 << 18,
                          .maxNodes = 1000,
                          .maxDepth = 64,
                          .maxJoints = 256,
                          .maxKeys = 1 << 16,
                          .maxPixels = 1 << 20};

void ReadOne(std::string_view file) {
    try {
        const Ref<ModelAsset> model = ReadModel(file, kSources, kLimits);
        // What was read holds together: every corner is a vertex, tangents and second coordinates are there for each
        // vertex or none, every morph target changes each vertex or none and has a weight, and each mesh can be drawn
        // at those weights.
        for (int m = 0; m < static_cast<int>(model->Contents().meshes.size()); ++m) {
            const ModelMesh& mesh = model->Contents().meshes[m];
            for (int p = 0; p < static_cast<int>(mesh.primitives.size()); ++p) {
                const ModelPrimitive& primitive = mesh.primitives[p];
                for (const std::uint32_t index : primitive.indices) {
                    if (index >= primitive.positions.size() || primitive.normals.size() != primitive.positions.size()) {
                        __builtin_trap();
                    }
                }
                if (primitive.targets.size() != mesh.weights.size() ||
                    primitive.weights.size() != primitive.joints.size()) {
                    __builtin_trap();
                }
                for (const std::size_t count : {primitive.tangents.size(), primitive.uvs2.size()}) {
                    if (count != 0 && count != primitive.positions.size()) {
                        __builtin_trap();
                    }
                }
                for (const ModelMorphTarget& target : primitive.targets) {
                    for (const auto* changes : {&target.positions, &target.normals, &target.tangents}) {
                        if (!changes->empty() && changes->size() != primitive.positions.size()) {
                            __builtin_trap();
                        }
                    }
                }
                if (!primitive.targets.empty()) {
                    model->MorphedGeometryOf(m, p, List<float>::Filled(static_cast<int>(mesh.weights.size()), 1));
                }
            }
        }
    } catch (const Error& error) {
        FuzzRefusal::ExpectTold(error);
    }
    // A model, its meshes and its textures are freed between frames in the game; here, between inputs, so that a long
    // run does not keep every model that it read.
    Heap::FreeUnreferenced();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string file(reinterpret_cast<const char*>(bytes), size);
    ReadOne(file);
    if (const std::string summed = FuzzChecksums::WithPngChecksums(file); summed != file) {
        ReadOne(summed);
    }
    return 0;
}
