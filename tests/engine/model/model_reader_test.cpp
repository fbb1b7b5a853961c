#include "engine/model/model_reader.h"

#include "engine/assets/assets.h"
#include "engine/render/material.h"
#include "model_test_file.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using ModelReaderTest = EngineTest;

const ModelSources kNoFiles{
    .readFile = [](const std::string& path) -> std::string { throw Error("there is no " + path); },
    .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
};

Ref<ModelAsset> Read(const std::string& bytes, const ModelLimits& limits = {}) {
    return ReadModel(bytes, kNoFiles, limits);
}

void ExpectTheTestModel(const ModelContents& model) {
    ASSERT_EQ(model.meshes.size(), 1u);
    const ModelPrimitive& triangle = model.meshes[0].primitives.at(0);
    EXPECT_EQ(triangle.positions, (std::vector<Vector3>{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}));
    EXPECT_EQ(triangle.uvs, (std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}}));
    // Mirrored, the triangle keeps facing +z because two corners change places; the normal is made from them.
    EXPECT_EQ(triangle.indices, (std::vector<std::uint32_t>{0, 2, 1}));
    EXPECT_EQ(triangle.normals.at(0), Vector3(0, 0, 1));
    EXPECT_EQ(triangle.weights, (std::vector<Vector4>{{0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(triangle.joints.at(0), (std::array<std::uint16_t, 4>{0, 1, 0, 0}));
    EXPECT_EQ(triangle.bounds, Bounds::FromMinMax({-1, 0, 0}, {0, 1, 0}));

    const Ref<Material> skin = model.materials[triangle.material];
    EXPECT_EQ(skin->Name(), "Skin");
    EXPECT_EQ(skin->color, Color(1, 0.5f, 0.25f, 1)) << "an opaque or masked material does not blend";
    EXPECT_EQ(skin->alphaCutoff, 0.3f);
    EXPECT_TRUE(skin->doubleSided);
    EXPECT_EQ(skin->smoothness, 0.25f);

    ASSERT_EQ(model.nodes.size(), 4u);
    EXPECT_EQ(model.roots, std::vector<int>{0});
    EXPECT_EQ(model.nodes[0].children, (std::vector<int>{1, 2}));
    EXPECT_EQ(model.nodes[2].position, Vector3(-1, 2, 3));
    EXPECT_EQ(model.nodes[3].rotation, Quaternion(0, -0.6f, 0, 0.8f));
    EXPECT_EQ(model.nodes[1].skin, 0);

    ASSERT_EQ(model.skins.size(), 1u);
    EXPECT_EQ(model.skins[0].joints, (std::vector<int>{2, 3}));
    EXPECT_EQ(model.skins[0].inverseBindMatrices[1].columns[3], Vector4(1, -2, -3, 1));

    ASSERT_EQ(model.animations.size(), 1u);
    const ModelChannel& nod = model.animations[0].channels.at(0);
    EXPECT_EQ(model.animations[0].name, "Nod");
    EXPECT_EQ(nod.node, 3);
    EXPECT_EQ(nod.property, AnimatedProperty::Rotation);
    EXPECT_EQ(nod.interpolation, KeyInterpolation::Step);
    EXPECT_EQ(nod.times, (std::vector<float>{0, 1}));
    EXPECT_EQ(nod.values.at(1), Vector4(0, -0.6f, 0, 0.8f));
}

TEST_F(ModelReaderTest, AFileIsReadIntoTheEnginesAxesWhereverItsBufferLies) {
    const ModelTestFile file;
    WriteGameFile("embedded.gltf", file.Embedded());
    WriteGameFile("models/beside.gltf", file.Beside("hero%20data.bin"));
    WriteGameFile("models/hero data.bin", file.buffer);
    WriteGameFile("binary.glb", file.Binary());
    for (const std::string path : {"embedded.gltf", "models/beside.gltf", "binary.glb"}) {
        SCOPED_TRACE(path);
        ExpectTheTestModel(As<ModelAsset>(Assets::Load(path))->Contents());
    }
}

TEST_F(ModelReaderTest, AFileThatDoesNotHoldTogetherIsRefusedWithItsPlace) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> changes;
        std::string reason;
    };
    const Case cases[] = {
        {{{R"("version": "2.0")", R"("version": "1.0")"}}, "asset.version: only version 2 is read"},
        {{{R"("byteLength": 296)", R"("byteLength": 300)"}},
         "buffers[0]: the buffer says it has 300 bytes but has 296"},
        {{{R"("byteOffset": 264, "byteLength": 32)", R"("byteOffset": 270, "byteLength": 32)"}},
         "bufferViews[7]: the view runs past the end of its buffer"},
        {{{R"("bufferView": 7, "componentType": 5126, "count": 2)",
           R"("bufferView": 7, "componentType": 5126, "count": 3)"}},
         "accessors[7]: the accessor runs past the end of its view"},
        {{{R"("count": 3, "type": "VEC3")", R"("count": 3, "type": "VEC3", "byteOffset": 4)"}},
         "accessors[0]: the accessor runs past"},
        {{{R"("TEXCOORD_0": 1)", R"("TEXCOORD_0": 0)"}}, "accessors[0].type: expected VEC2"},
        {{{R"("indices": 4)", R"("indices": 8)"}}, "meshes[0].primitives[0].indices: there is no accessor 8"},
        {{{R"("children": [1, 2])", R"("children": [1])"}, {R"(0.8]})", R"(0.8], "children": [2]})"}},
         "nodes: node 2 lies on a loop of nodes"},
        {{{R"("children": [3])", R"("children": [1])"}}, "nodes[2].children: node 1 has two parents"},
        {{{R"("joints": [2, 3])", R"("joints": [2])"}},
         "nodes[1]: its mesh names joints past the 1 joints of its skin"},
        {{{R"("count": 2, "type": "SCALAR")", R"("count": 1, "type": "SCALAR")"}},
         "animations[0].samplers[0].output: expected 1 values for 1 keys"},
        {{{R"("interpolation": "STEP")", R"("interpolation": "SMOOTH")"}}, "expected LINEAR, STEP or CUBICSPLINE"},
        {{{R"("alphaMode": "MASK")", R"("alphaMode": "CUT")"}},
         "materials[0].alphaMode: expected OPAQUE, MASK or BLEND"},
        {{{R"("uri": "BUFFER")", R"("uri": "data:text/plain,abc")"}}, "buffers[0].uri: embedded data must be base64"},
        {{{R"("uri": "BUFFER")", R"("uri": "lost.bin")"}}, "buffers[0].uri: there is no lost.bin"},
        {{{R"("scenes": [{"nodes": [0]}])", R"("scenes": [{"nodes": [0, 3]}])"}}, "node 3 is already in the tree"},
    };
    for (const auto& [changes, reason] : cases) {
        ModelTestFile file;
        for (const auto& [from, to] : changes) {
            file = file.With(from, to);
        }
        EXPECT_THAT(ErrorOf([&] { Read(file.Embedded()); }), testing::HasSubstr(reason)) << reason;
    }
}

TEST_F(ModelReaderTest, AFileThatAsksForMoreThanTheLimitsIsRefusedBeforeItIsUnpacked) {
    const std::string bytes = ModelTestFile().Embedded();
    struct Case {
        ModelLimits limits;
        std::string reason;
    };
    const Case cases[] = {
        {{.maxBytes = 100}, "the file has"},
        {{.maxVertices = 2}, "more than the limit of 2"},
        {{.maxIndices = 2}, "more than the limit of 2"},
        {{.maxNodes = 3}, "the file has 4 nodes, more than the limit of 3"},
        {{.maxDepth = 1}, "node 3 lies deeper than the limit of 1"},
        {{.maxJoints = 1}, "skins[0].joints: expected from 1 to 1 joints"},
        {{.maxKeys = 1}, "more than the limit of 1"},
    };
    for (const auto& [limits, reason] : cases) {
        EXPECT_THAT(ErrorOf([&] { Read(bytes, limits); }), testing::HasSubstr(reason)) << reason;
    }
    EXPECT_EQ(ErrorOf([&] { Read(bytes, {.maxDepth = 2}); }), "");
}

TEST_F(ModelReaderTest, EveryCutOfABinaryFileIsRefused) {
    const std::string bytes = ModelTestFile().Binary();
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_NE(ErrorOf([&] { Read(bytes.substr(0, length)); }), "") << length;
    }
    std::string lying = bytes;
    lying[8] = '\xFF';  // The length of the whole file.
    EXPECT_THAT(ErrorOf([&] { Read(lying); }), testing::HasSubstr("the file says it has"));
}

TEST_F(ModelReaderTest, TheGameFolderNamesAModelFileThatIsDamagedOrLacksItsBuffer) {
    WriteGameFile("hero.gltf", ModelTestFile().Beside("hero.bin"));
    EXPECT_THAT(ErrorOf([] { Assets::Load("hero.gltf"); }),
                testing::AllOf(testing::HasSubstr("hero.gltf"), testing::HasSubstr("hero.bin")));
    WriteGameFile("broken.glb", "glTF\x02");
    EXPECT_THAT(ErrorOf([] { Assets::Load("broken.glb"); }), testing::HasSubstr("broken.glb"));
}

}  // namespace
}  // namespace Engine
