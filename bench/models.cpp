#include <benchmark/benchmark.h>
#include <tiny_gltf.h>

#include "counting_device.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/model/mesh_renderer.h"
#include "engine/model/model_reader.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/temporary_folder.h"

namespace Benchmarks {

using namespace Engine;

/// Reads the skinned character of some 10 MB that `scripts/make_models.py --large` writes, from its bytes in memory.
void ModelLoad(benchmark::State& state) {
    const std::string bytes = Files::Read(QARN_LARGE_MODEL);
    const ModelSources none{
        .readFile = [](const std::string& path) -> std::string { throw Error("there is no " + path); },
        .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
    };
    std::int64_t vertices = 0;
    for (auto _ : state) {
        vertices = ReadModel(bytes, none, ModelLimits())->VertexCount();
        // The model is freed, as tinygltf's is, rather than left for the end of a frame that never comes: left, every
        // read wrote memory that the system had to give anew, and the run held a gigabyte.
        Heap::FreeUnreferenced();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

BENCHMARK(ModelLoad)->Unit(benchmark::kMillisecond);

namespace {

/// Reads the large model with tinygltf in each iteration and hands what it read to `use`, which is timed with it; ends
/// the run with tinygltf's error where it refuses the file.
template <class Use>
void ReadWithTinyGltf(benchmark::State& state, Use&& use) {
    const std::string bytes = Files::Read(QARN_LARGE_MODEL);
    tinygltf::TinyGLTF loader;
    for (auto _ : state) {
        tinygltf::Model model;
        std::string error, warning;
        if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                         static_cast<unsigned int>(bytes.size()))) {
            state.SkipWithError(error.c_str());
            break;
        }
        use(model);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

}  // namespace

/// The same file read by tinygltf, as the mark that ModelLoad is measured against: it parses the text into its own
/// lists and copies the binary chunk, and unpacks no vertex.
void ReadTinyGltf(benchmark::State& state) {
    std::size_t accessors = 0;
    ReadWithTinyGltf(state, [&](const tinygltf::Model& model) { accessors = model.accessors.size(); });
    state.counters["accessors"] = static_cast<double>(accessors);
}

BENCHMARK(ReadTinyGltf)->Unit(benchmark::kMillisecond);

namespace {

/// The elements of an accessor of tinygltf's model, copied to a list of `T` as a program that reads with it copies
/// them: all at once where they lie side by side as they are kept, else each element of `From` in turn, converted to
/// `T` by `convert`.
template <class From, class T, class Convert>
void UnpackAccessor(const tinygltf::Model& model, int index, std::vector<T>& list, Convert&& convert) {
    const tinygltf::Accessor& accessor = model.accessors.at(index);
    const tinygltf::BufferView& view = model.bufferViews.at(accessor.bufferView);
    const unsigned char* data = model.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset;
    const std::size_t stride = view.byteStride != 0 ? view.byteStride : sizeof(From);
    list.resize(accessor.count);
    if (std::is_same_v<From, T> && stride == sizeof(T)) {
        std::memcpy(list.data(), data, accessor.count * sizeof(T));
        return;
    }
    for (std::size_t i = 0; i < accessor.count; ++i) {
        From element;
        std::memcpy(&element, data + i * stride, sizeof element);
        list[i] = convert(element);
    }
}

template <class T>
void UnpackAccessor(const tinygltf::Model& model, int index, std::vector<T>& list) {
    UnpackAccessor<T>(model, index, list, [](const T& element) { return element; });
}

}  // namespace

/// tinygltf's read of the same file and then what a program that reads with it must do to have the lists that
/// ModelLoad makes: each primitive's attributes copied into lists of the engine's vectors, its joints widened to 16
/// bits and its indices to 32. Nothing is checked, mirrored, normalized or bounded, and nothing but the vertices is
/// made from the file's text, so that this does less than ModelLoad does; ReadTinyGltf does less again, and unpacks
/// nothing.
void ReadTinyGltfAndUnpack(benchmark::State& state) {
    std::int64_t vertices = 0;
    ReadWithTinyGltf(state, [&](const tinygltf::Model& model) {
        std::vector<ModelPrimitive> primitives;
        for (const tinygltf::Mesh& mesh : model.meshes) {
            for (const tinygltf::Primitive& primitive : mesh.primitives) {
                ModelPrimitive& to = primitives.emplace_back();
                const auto& attributes = primitive.attributes;
                UnpackAccessor(model, attributes.at("POSITION"), to.positions);
                UnpackAccessor(model, attributes.at("NORMAL"), to.normals);
                UnpackAccessor(model, attributes.at("TEXCOORD_0"), to.uvs);
                UnpackAccessor(model, attributes.at("COLOR_0"), to.colors);
                UnpackAccessor(model, attributes.at("WEIGHTS_0"), to.weights);
                UnpackAccessor<std::array<std::uint8_t, 4>>(
                    model, attributes.at("JOINTS_0"), to.joints, [](const std::array<std::uint8_t, 4>& four) {
                        return std::array<std::uint16_t, 4>{four[0], four[1], four[2], four[3]};
                    });
                UnpackAccessor<std::uint32_t>(model, primitive.indices, to.indices,
                                              [](std::uint32_t index) { return index; });
                vertices += to.VertexCount();
            }
        }
        benchmark::DoNotOptimize(primitives.data());
    });
    state.counters["vertices"] = static_cast<double>(vertices) / static_cast<double>(state.iterations());
}

BENCHMARK(ReadTinyGltfAndUnpack)->Unit(benchmark::kMillisecond);

/// One frame of N examples' heroes walking in rows, all in view, up to the device: their clips, the poses of their
/// joints, the culling, their joints' matrices and the surfaces in drawing order.
void SkinnedFrame(benchmark::State& state) {
    Runtime runtime;
    const TemporaryFolder user;
    runtime.OpenFolders(QARN_TOUR_FOLDER, user.Path());
    CountingDevice device;
    Graphics::SetDevice(&device);
    const auto camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
    // High above the rows and looking down, so that every hero is in view whatever their number.
    camera->GetTransform()->SetPosition({30, 100, 18});
    camera->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
    const auto hero = As<ModelAsset>(Assets::Load("models/hero.glb"));
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        const auto object = Make<WorldObject>("Hero");
        object->GetTransform()->SetPosition(
            Vector3(static_cast<float>(i % 40) * 1.5f, 0, static_cast<float>(i / 40) * 1.5f));
        object->AddComponent<ClipPlayer>();
        const auto renderer = Make<MeshRenderer>();
        renderer->model = hero;
        object->Attach(renderer);
    }
    runtime.Step();
    for (auto _ : state) {
        runtime.Step();
    }
    Graphics::SetDevice(nullptr);
    state.counters["surfaces"] = static_cast<double>(device.surfaces);
}

BENCHMARK(SkinnedFrame)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

namespace {

/// A file of N nodes below one top node, each drawing the same triangle, whose buffer is the file "triangle.bin".
std::string ManyNodes(int count) {
    std::string nodes = R"({"name": "Props", "children": [)";
    for (int i = 1; i <= count; ++i) {
        nodes += (i == 1 ? "" : ", ") + std::to_string(i);
    }
    nodes += "]}";
    for (int i = 1; i <= count; ++i) {
        nodes += R"(, {"name": "Prop )" + std::to_string(i) + R"(", "mesh": 0, "translation": [)" +
                 std::to_string(i % 100) + ", 0, " + std::to_string(i / 100) + "]}";
    }
    return R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 36, "uri": "triangle.bin"}],
"bufferViews": [{"buffer": 0, "byteLength": 36}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
  "min": [0, 0, 0], "max": [1, 1, 0]}],
"meshes": [{"name": "Triangle", "primitives": [{"attributes": {"POSITION": 0}}]}],
"nodes": [)" +
           nodes + R"(], "scenes": [{"nodes": [0]}]})";
}

/// A runtime that draws to a counting device, with a camera above the `count` props of `ManyNodes` that sees them all,
/// each of whose files is the one triangle.
class PropsInView {
public:
    explicit PropsInView(int count) {
        Graphics::SetDevice(&device);
        camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
        // The file's x is mirrored, so the props stand at x from -99 to 0, in rows of 100 from z = 0. Looking down, the
        // camera sees 0.58 of its height to either side of its z (half of its 60 degrees): above the middle row, and
        // high enough for the first and the last, though never lower than for 8,000.
        const float rows = static_cast<float>(count) / 100;
        camera->GetTransform()->SetPosition({-50, std::max(200.0f, 0.9f * rows + 40), std::max(40.0f, rows / 2)});
        camera->GetTransform()->SetRotation(Quaternion::Euler(90, 0, 0));
    }
    PropsInView(const PropsInView&) = delete;
    PropsInView& operator=(const PropsInView&) = delete;
    ~PropsInView() { Graphics::SetDevice(nullptr); }

    Ref<ModelAsset> Read(const std::string& file, const ModelLimits& limits) const {
        return ReadModel(file, sources, limits);
    }

    Runtime runtime;
    CountingDevice device;

private:
    static constexpr float kTriangle[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    Ref<Camera> camera;
    ModelSources sources{
        .readFile = [](const std::string&) { return std::string(reinterpret_cast<const char*>(kTriangle), 36); },
        .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
    };
};

}  // namespace

/// The first frame of a model file of N nodes, each with a mesh, placed whole and in view: the nodes are placed, and in
/// the frame each node's renderer is bounded and drawn, and the heap collects where its objects have doubled.
/// Each frame starts from the same heap, as the first frame after the runtime starts does. The stage has seen the
/// classes of the nodes' components in the frames before, as in a game's later scenes, so that those with nothing to
/// do in their first frame start as they are enabled. Reading the file is not timed, nor is taking the nodes away.
void PlacedNodesFirstFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PropsInView scene(count);
    const std::string file = ManyNodes(count);
    ModelLimits limits;
    limits.maxNodes = std::max(limits.maxNodes, count + 1);
    int surfaces = 0;
    int collections = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            // Read anew, since a model keeps what its first frame works out, such as its meshes' geometry.
            const Ref<ModelAsset> model = scene.Read(file, limits);
            const auto object = Make<WorldObject>("Props");
            const auto renderer = Make<MeshRenderer>();
            renderer->model = model;
            const int collectionsBefore = Heap::CollectionCount();
            state.ResumeTiming();
            object->Attach(renderer);
            scene.runtime.Step();
            state.PauseTiming();
            collections += Heap::CollectionCount() - collectionsBefore;
            surfaces = scene.device.surfaces;
            DestroyNow(object);
            scene.runtime.Step();
        }
        // A placed tree's objects hold each other, so the last one waits for a collection. Left, it doubled the heap
        // of every other frame, whose collection then freed it, and that frame's time was more than its own.
        Heap::CollectCycles();
        state.ResumeTiming();
    }
    if (surfaces != count) {
        state.SkipWithError("the camera does not see every prop");
    }
    state.counters["surfaces"] = static_cast<double>(surfaces);
    // The heap's collections of cycles in each first frame, which it makes once its objects have doubled.
    state.counters["collections"] = static_cast<double>(collections) / static_cast<double>(state.iterations());
}

BENCHMARK(PlacedNodesFirstFrame)->Arg(80)->Arg(800)->Arg(8000)->Arg(80000)->Unit(benchmark::kMillisecond);

/// One collection of cycles over the heap that a placed model of N nodes leaves after its first frame: every node's
/// world object, transform and renderer, the model's own objects and the runtime's, all of them held, so that each
/// collection finds what the one before it found and frees nothing.
void HeapCollection(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    PropsInView scene(count);
    ModelLimits limits;
    limits.maxNodes = std::max(limits.maxNodes, count + 1);
    const auto object = Make<WorldObject>("Props");
    const auto renderer = Make<MeshRenderer>();
    renderer->model = scene.Read(ManyNodes(count), limits);
    object->Attach(renderer);
    scene.runtime.Step();
    Heap::CollectCycles();
    int found = 0;
    for (auto _ : state) {
        found = Heap::CollectCycles();
    }
    state.counters["objects"] = Heap::LiveCount();
    state.counters["found"] = found;
    DestroyNow(object);
    scene.runtime.Step();
    Heap::CollectCycles();
}

BENCHMARK(HeapCollection)->Arg(800)->Arg(8000)->Arg(80000)->Unit(benchmark::kMicrosecond);

}  // namespace Benchmarks
