/*
 * Builds small glTF and GLB files in memory, reads them, and checks the contents, the error or the
 * list of warnings that comes back. Most tests start from one tiny text, swap pieces of it by
 * exact search and replace, and pass the result to ReadModel, either through a helper whose
 * sources refuse every outside file or with sources that collect warnings. Others go through the
 * game folder and Assets::Load, so that paths and shared textures take part as well. Larger inputs
 * are written out byte by byte with a JSON text describing them, which ties the offsets, strides
 * and counts in that text to the order in which the bytes are appended. Expected values are in the
 * engine's axes: x is negated, v runs up the picture, and the last two corners of a triangle trade
 * places.
 */
#include "engine/model/model_reader.h"

#include <random>

#include "engine/animation/animation_clip.h"
#include "engine/assets/assets.h"
#include "engine/model/model_tangents.h"
#include "engine/render/image_file.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "foundation/byte_order_mark.h"
#include "model_test_file.h"
#include "support/engine_test.h"
#include "support/growth.h"
#include "support/near.h"

namespace Engine {
namespace {

using ModelReaderTest = EngineTest;

// Both callbacks throw, so a test that reads through these sources also proves that its file needs
// nothing from beside it. The wording matters: the case of the buffer "lost.bin" expects this very
// message, with the reader's place "buffers[0].uri: " put before it.
const ModelSources kNoFiles{
    .readFile = [](const std::string& path) -> std::string { throw Error("there is no " + path); },
    .loadTexture = [](const std::string& path) -> Ref<Texture> { throw Error("there is no " + path); },
};

// Goes straight to the reader without the game folder, so errors seen through it start with a
// place inside the file or with the fault itself, not with a path. Tests that need warnings or
// textures call ReadModel with sources of their own.
Ref<ModelAsset> Read(const std::string& bytes, const ModelLimits& limits = {}) {
    return ReadModel(bytes, kNoFiles, limits);
}

// The one list of expectations for the unchanged test file, shared by the tests that wrap it in
// different ways. It returns void because the ASSERT macros leave the function with a plain
// return; a fatal failure therefore ends this helper, while the test that called it goes on.
void ExpectTheTestModel(const ModelContents& model) {
    ASSERT_EQ(model.meshes.size(), 1u);
    const ModelPrimitive& triangle = model.meshes[0].primitives.at(0);
    // The second corner lies at x = 1 in the file and at x = -1 here. Changing the sign of one
    // axis is what turns the file's axes into the engine's, and the positions, turns and matrices
    // below all have to follow it.
    EXPECT_EQ(triangle.positions, (std::vector<Vector3>{{0, 0, 0}, {-1, 0, 0}, {0, 1, 0}}));
    // The v coordinate becomes 1 - v, since the file counts it down the picture and the engine up
    // it: the first corner's (0, 0) is read as (0, 1).
    EXPECT_EQ(triangle.uvs, (std::vector<Vector2>{{0, 1}, {1, 1}, {0, 0}}));
    // Mirrored, the triangle keeps facing +z because two corners change places; the normal is made from them.
    EXPECT_EQ(triangle.indices, (std::vector<std::uint32_t>{0, 2, 1}));
    // Worked from the corners in their new order 0, 2, 1: the edges are (0, 1, 0) and (-1, 0, 0),
    // whose cross product is (0, 0, 0 * 0 - 1 * -1) = (0, 0, 1). With the corners left in the
    // file's order, it would point to -z.
    EXPECT_EQ(triangle.normals.at(0), Vector3(0, 0, 1));
    EXPECT_EQ(triangle.weights, (std::vector<Vector4>{{0.5f, 0.5f, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}));
    EXPECT_EQ(triangle.joints.at(0), (std::array<std::uint16_t, 4>{0, 1, 0, 0}));
    // The bounds are those of the mirrored positions, so x runs from -1 to 0 and not from 0 to 1.
    EXPECT_EQ(triangle.bounds, Bounds::FromMinMax({-1, 0, 0}, {0, 1, 0}));

    const Ref<Material> skin = model.materials[triangle.material];
    EXPECT_EQ(skin->Name(), "Skin");
    // The file's factors are linear; a material's colours are as shown.
    EXPECT_EQ(skin->color, Color(1, std::pow(0.5f, 1 / 2.2f), std::pow(0.25f, 1 / 2.2f), 1))
        << "an opaque or masked material does not blend";
    EXPECT_EQ(skin->alphaCutoff, 0.3f);
    EXPECT_TRUE(skin->doubleSided);
    // Smoothness is the opposite of the file's roughness: 1 - 0.75 = 0.25.
    EXPECT_EQ(skin->smoothness, 0.25f);

    ASSERT_EQ(model.nodes.size(), 4u);
    EXPECT_EQ(model.roots, std::vector<int>{0});
    EXPECT_EQ(model.nodes[0].children, (std::vector<int>{1, 2}));
    // The file moves this node by (1, 2, 3); as with positions, just x changes its sign.
    EXPECT_EQ(model.nodes[2].position, Vector3(-1, 2, 3));
    // The file's turn is (0, 0.6, 0, 0.8). Mirroring x keeps the x and w of a quaternion and
    // negates y and z, so a turn about the y axis runs the other way round.
    EXPECT_EQ(model.nodes[3].rotation, Quaternion(0, -0.6f, 0, 0.8f));
    EXPECT_EQ(model.nodes[1].skin, 0);

    ASSERT_EQ(model.skins.size(), 1u);
    EXPECT_EQ(model.skins[0].joints, (std::vector<int>{2, 3}));
    // The fourth column is the matrix's translation. It undoes the place (-1, 2, 3) that node 2
    // has after mirroring, hence (1, -2, -3); a matrix left in the file's axes would pull the skin
    // away from its joints.
    EXPECT_EQ(model.skins[0].inverseBindMatrices[1].columns[3], Vector4(1, -2, -3, 1));

    ASSERT_EQ(model.animations.size(), 1u);
    const ModelChannel& nod = model.animations[0].channels.at(0);
    EXPECT_EQ(model.animations[0].name, "Nod");
    EXPECT_EQ(nod.node, 3);
    EXPECT_EQ(nod.property, AnimatedProperty::Rotation);
    EXPECT_EQ(nod.interpolation, KeyInterpolation::Step);
    EXPECT_EQ(nod.times, (std::vector<float>{0, 1}));
    // A rotation key is mirrored by the same rule as a node's own rotation. If the two disagreed,
    // the node would jump as soon as the clip played.
    EXPECT_EQ(nod.values.at(1), Vector4(0, -0.6f, 0, 0.8f));
}

TEST_F(ModelReaderTest, AFileIsReadIntoTheEnginesAxesWhereverItsBufferLies) {
    const ModelTestFile file;
    WriteGameFile("embedded.gltf", file.Embedded());
    // The address in the text is percent-encoded while the file on disk has a plain space, so the
    // reader has to decode it. It also has to look in the model's own folder, since the buffer is
    // written to "models/" and is named without that folder.
    WriteGameFile("models/beside.gltf", file.Beside("hero%20data.bin"));
    WriteGameFile("models/hero data.bin", file.buffer);
    WriteGameFile("binary.glb", file.Binary());
    for (const std::string path : {"embedded.gltf", "models/beside.gltf", "binary.glb"}) {
        SCOPED_TRACE(path);
        ExpectTheTestModel(As<ModelAsset>(Assets::Load(path))->Contents());
    }
}

TEST_F(ModelReaderTest, ATextFileThatAnEditorBeganWithAMarkIsReadAsWithoutIt) {
    // The mark's bytes are put in front of the text as an editor would put them. A JSON parser
    // that was handed them would stop at the first one.
    ExpectTheTestModel(Read(std::string(kByteOrderMark) + ModelTestFile().Embedded())->Contents());
    // Comparing the two messages as a whole also holds the position in them: a parse error gives
    // its line and column, and the mark must not push the column along.
    EXPECT_EQ(ErrorOf([] { Read(std::string(kByteOrderMark) + "{\"asset\": x}"); }),
              ErrorOf([] { Read("{\"asset\": x}"); }));
}

TEST_F(ModelReaderTest, WhatAFileKeepsInItsExtrasAndItsExtensionsAddIsPassedOver) {
    // Each replacement puts its addition before or after the text that it searched for and writes
    // that text again, so the next replacement can find the same place. That is how "asset" is
    // matched twice here, and "Hips" twice.
    const ModelTestFile file = ModelTestFile()
                                   .With(R"("asset": {)", R"("extras": {"notes": ["a", {"b": 1}]}, "asset": {)")
                                   .With(R"("asset": {)", R"("extensions": {"X_notes": {"n": [1, 2]}}, "asset": {)")
                                   .With(R"({"name": "Hips", )", R"({"name": "Hips", "extensions": {"X_a": 5}, )")
                                   .With(R"({"name": "Hips", )", R"({"name": "Hips", "extras": [[], {}], )")
                                   .With(R"("name": "Nod", )", R"("name": "Nod", "extras": "nodding", )");
    ExpectTheTestModel(Read(file.Embedded())->Contents());
}

TEST_F(ModelReaderTest, OfSeveralScenesTheOneThatTheFileNamesIsPlacedOrElseTheFirst) {
    // The second and third case name no scene, so the first in the list counts: its roots are {0}
    // in one and none in the other. An empty first scene is taken as it is, without a search for a
    // later one that has nodes.
    const struct {
        const char* scenes;
        std::vector<int> roots;
    } cases[] = {
        {R"("scene": 1, "scenes": [{"nodes": []}, {"nodes": [0]}])", {0}},
        {R"("scenes": [{"nodes": [0]}, {"nodes": []}])", {0}},
        {R"("scenes": [{"nodes": []}, {"nodes": [0]}])", {}},
    };
    for (const auto& [scenes, roots] : cases) {
        // The searched text has to match the test file's to the letter, spaces included. The whole
        // scene list is replaced, so a case that leaves out "scene" really has no such member.
        const ModelTestFile file = ModelTestFile().With(R"("scene": 0, "scenes": [{"nodes": [0]}])", scenes);
        EXPECT_EQ(Read(file.Embedded())->Contents().roots, roots) << scenes;
    }
}

TEST_F(ModelReaderTest, AFileThatDoesNotHoldTogetherIsRefusedWithItsPlace) {
    struct Case {
        // Pairs of a text to search for and the text to put in its place, applied in order, each
        // to the outcome of the one before.
        std::vector<std::pair<std::string, std::string>> changes;
        std::string reason;
    };
    // The numbers follow from the layout of the 296-byte buffer. View 7 covers 264 + 32 = 296, its
    // very end, so from 270 it would reach 302. Accessor 7 holds two turns of 16 bytes, and a
    // third needs 48 of 32. There are eight accessors, so 8 is the first number past them. In the
    // loop case, node 0 lets go of node 2 and node 3 takes it, which leaves 2 and 3 each with one
    // parent, so counting parents alone would not find it.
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
        // The weights' bytes as corners: 0, 0, 0, 63, then 63 again and 64; the first that is past is blamed.
        {{{R"("bufferView": 4, "componentType": 5123, "count": 3)",
           R"("bufferView": 3, "componentType": 5121, "count": 48)"}},
         "meshes[0].primitives[0].indices: index 63 is past the 3 vertices"},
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
        // Neither a limit nor the count of a vertex's other attributes is blamed for an accessor of no elements.
        {{{R"("componentType": 5126, "count": 3, "type": "VEC3")",
           R"("componentType": 5126, "count": 0, "type": "VEC3")"}},
         "accessors[0].count: expected a count of at least 1"},
    };
    for (const auto& [changes, reason] : cases) {
        ModelTestFile file;
        for (const auto& [from, to] : changes) {
            file = file.With(from, to);
        }
        // The reason is looked for as a part of the message, because several cases give just its
        // start or its end. The reason is printed too, since all the cases run through this one
        // line.
        EXPECT_THAT(ErrorOf([&] { Read(file.Embedded()); }), testing::HasSubstr(reason)) << reason;
    }
}

TEST_F(ModelReaderTest, WhatAFileHoldsThatIsNotDrawnAsItSaysIsWarnedOfWithItsPlace) {
    // These four pieces of the test file's text are places where the cases below hook something
    // in. A replacement that should keep the member writes it again next to its addition.
    const std::string version = R"("asset": {"version": "2.0"})";
    const std::string material = R"("metallicFactor": 0,)";
    // Put in place of "scene": 0, which it repeats at its end. It gives the file one texture whose
    // picture lies in a file of its own, so it needs sources that can supply a texture.
    const std::string textures = R"("textures": [{"source": 0}], "images": [{"uri": "skin.png"}], "scene": 0,)";
    // The end of the test file's one primitive, closing brace included, so that what is added
    // after it becomes a further primitive of the same mesh.
    const std::string primitive = R"("indices": 4, "material": 0})";
    struct Case {
        std::vector<std::pair<std::string, std::string>> changes;
        std::vector<std::string> warnings;
    };
    // The first case is the file unchanged and must give no warning, or the others would prove
    // little. Many cases come in pairs, one that warns and a close one that must not. The slanted
    // matrix has the columns (1, 0, 0) and (1, 1, 0), whose dot product is 1; (0.56, 0, -1.92) and
    // (0.96, 0, 0.28) give 0.5376 - 0.5376 = 0, a plain turn with a scale of 2. The turns (1, 0,
    // 0, 0) and (0, 1, 0, 0) have the dot product 0, which is half a turn.
    const Case cases[] = {
        {{}, {}},
        {{{version, version + R"(, "extensionsUsed": ["KHR_materials_sheen", "KHR_mesh_quantization"])"}},
         {"extensionsUsed[0]: the extension KHR_materials_sheen is not read, so what it adds is not drawn"}},
        {{{material, R"("baseColorTexture": {"index": 0, "texCoord": 2}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures}},
         {"materials[0].pbrMetallicRoughness.baseColorTexture.texCoord: the texture is drawn with the texture "
          "coordinates TEXCOORD_0, not with TEXCOORD_2"}},
        {{{material, R"("baseColorTexture": {"index": 0, "texCoord": 0}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures}},
         {}},
        {{{material, R"("baseColorTexture": {"index": 0}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures},
          {R"("TEXCOORD_0": 1, )", ""}},
         {"meshes[0].primitives[0].material: the material's textures read the texture coordinates TEXCOORD_0, which "
          "the primitive does not have, so each shows one colour, its picture's at its corner"}},
        // A texture of the second set is told of where the primitive lacks that set, and not where it has it alone.
        {{{material, R"("baseColorTexture": {"index": 0, "texCoord": 1}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures}},
         {"meshes[0].primitives[0].material: the material's textures read the texture coordinates TEXCOORD_1, which "
          "the primitive does not have, so each shows one colour, its picture's at its corner"}},
        {{{material, R"("baseColorTexture": {"index": 0, "texCoord": 1}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures},
          {R"("TEXCOORD_0": 1, )", R"("TEXCOORD_1": 1, )"}},
         {}},
        {{{material, R"("baseColorTexture": {"index": 0, "texCoord": 0, "extensions": {"KHR_texture_transform": )"
                     R"({"texCoord": 2, "scale": [2, 2]}}}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures},
          {version, version + R"(, "extensionsRequired": ["KHR_texture_transform"], )"
                              R"("extensionsUsed": ["KHR_texture_transform"])"}},
         {"materials[0].pbrMetallicRoughness.baseColorTexture.extensions.KHR_texture_transform.texCoord: the texture "
          "is drawn with the texture coordinates TEXCOORD_0, not with TEXCOORD_2"}},
        {{{primitive, primitive + R"(, {"attributes": {"POSITION": 0}, "mode": 1})"}},
         {"meshes[0].primitives[1].mode: the primitive is drawn as lines in the file, and not at all here: only "
          "triangles are drawn"}},
        {{{primitive, primitive + R"(, {"attributes": {"POSITION": 0}, "mode": 99})"}},
         {"meshes[0].primitives[1].mode: there is no primitive mode 99, so the primitive is not drawn"}},
        {{{primitive, primitive + R"(, {"attributes": {"POSITION": 0}, "mode": 5}, {"attributes": {"POSITION": 0}, )"
                                  R"("mode": 4})"}},
         {}},
        {{{material, R"("metalicFactor": 0,)"}, {version, R"("asset": {"version": "2.0", "made by": "hand"})"}},
         {"asset.made by: \"made by\" is no property of an asset, so it is not read",
          "materials[0].pbrMetallicRoughness.metalicFactor: \"metalicFactor\" is no property of a material's metal "
          "and roughness, so it is not read; did you mean \"metallicFactor\"?"}},
        // What a modelling tool writes of shape keys that it leaves out, and of the weights of a node without a mesh.
        {{{R"({"node": 3, "path": "rotation"})", R"({"node": 1, "path": "weights"})"}},
         {"animations[0].channels[0].target: the channel moves the weights of morph targets, which node 1's mesh does "
          "not have, so it moves nothing"}},
        {{{R"({"node": 3, "path": "rotation"})", R"({"node": 3, "path": "weights"})"}},
         {"animations[0].channels[0].target: the channel moves the weights of morph targets, which node 3 has no mesh "
          "to have, so it moves nothing"}},
        {{{material, R"("metallicFactor": 2,)"},
          {R"("roughnessFactor": 0.75})", R"("roughnessFactor": -0.5}, "occlusionTexture": {"index": 0, )"
                                          R"("strength": 1.5})"},
          {R"("scene": 0,)", textures}},
         {"materials[0].pbrMetallicRoughness.metallicFactor: expected from 0 to 1, so it is drawn as 1",
          "materials[0].pbrMetallicRoughness.roughnessFactor: expected from 0 to 1, so it is drawn as 0",
          "materials[0].occlusionTexture.strength: expected from 0 to 1, so it is drawn as 1"}},
        {{{R"("translation": [1, 2, 3],)", R"("translation": [1, 2, 3], "matrix": [1, 0, 0, 0, 0, 1, 0, 0, )"
                                           R"(0, 0, 1, 0, 0, 0, 0, 1],)"},
          {R"("rotation": [0, 0.6, 0, 0.8])", R"("matrix": [1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1])"}},
         {"nodes[2].translation: the node is placed by its matrix, so its translation is not read",
          "nodes[3].matrix: the matrix slants its axes, which a node's move, turn and scale cannot, so the node is "
          "drawn without the slant"}},
        {{{R"(, "JOINTS_0": 2, "WEIGHTS_0": 3)", ""}},
         {"nodes[1].skin: the node's mesh has no joints and weights, so its skin moves nothing"}},
        {{{R"("path": "rotation"}}])",
           R"("path": "rotation"}}, {"sampler": 0, "target": {"node": 2, )"
           R"("path": "rotation"}}, {"sampler": 0, "target": {"node": 3, "path": "rotation"}}])"}},
         {"animations[0].channels[2].target: channel 0 moves node 3's rotation too, so the clip blends them evenly"}},
        // An extension written by hand without its name in extensionsUsed, and one that is only a name, or a key of
        // the file's own in extras.
        {{{R"("name": "Skin",)", R"("name": "Skin", "extensions": {"KHR_materials_unlit": {}},)"}},
         {"materials[0].extensions.KHR_materials_unlit: the file writes the extension KHR_materials_unlit without "
          "naming it in extensionsUsed, so what it adds is not drawn"}},
        {{{R"("name": "Skin",)", R"("name": "KHR_materials_unlit",)"}}, {}},
        {{{R"("name": "Skin",)", R"("name": "Skin", "extras": {"KHR_materials_unlit": {}},)"},
          {material, R"("baseColorTexture": {"index": 0, "extensions": {"KHR_texture_transform": )"
                     R"({"scale": [2, 2]}}}, "metallicFactor": 0,)"},
          {R"("scene": 0,)", textures}},
         {"materials[0].pbrMetallicRoughness.baseColorTexture.extensions.KHR_texture_transform: the file writes the "
          "extension KHR_texture_transform without naming it in extensionsUsed, so what it adds is not drawn"}},
        {{{R"("alphaCutoff": 0.3,)", R"("alphaCutoff": -0.5,)"}},
         {"materials[0].alphaCutoff: expected a cut-off of 0 or more, so nothing is cut"}},
        {{{R"("alphaMode": "MASK",)", R"("alphaMode": "BLEND",)"}},
         {"materials[0].alphaCutoff: the cut-off is read only where alphaMode is MASK, so it is not read"}},
        // Whole numbers of texture coordinates and colours, read from the joints' bytes.
        {{{R"("count": 2, "type": "VEC4"}])", R"("count": 2, "type": "VEC4"}, {"bufferView": 2, )"
                                              R"("componentType": 5121, "count": 3, "type": "VEC2"}])"},
          {R"("TEXCOORD_0": 1,)", R"("TEXCOORD_0": 8, "COLOR_0": 2,)"}},
         {"meshes[0].primitives[0].attributes.TEXCOORD_0: expected its whole numbers normalized, so they are read as "
          "they stand: 255 is 255, not 1",
          "meshes[0].primitives[0].attributes.COLOR_0: expected its whole numbers normalized, so they are read as "
          "they stand: 255 is 255, not 1"}},
        {{{R"("count": 2, "type": "VEC4"}])",
           R"("count": 2, "type": "VEC4"}, {"bufferView": 2, )"
           R"("componentType": 5121, "normalized": true, "count": 3, "type": "VEC2"}])"},
          {R"("TEXCOORD_0": 1,)", R"("TEXCOORD_0": 8,)"}},
         {}},
        // A file that stores its vertices as whole numbers may store its texture coordinates so too.
        {{{R"("count": 2, "type": "VEC4"}])", R"("count": 2, "type": "VEC4"}, {"bufferView": 2, )"
                                              R"("componentType": 5121, "count": 3, "type": "VEC2"}])"},
          {R"("TEXCOORD_0": 1,)", R"("TEXCOORD_0": 8,)"},
          {version, version + R"(, "extensionsUsed": ["KHR_mesh_quantization"], )"
                              R"("extensionsRequired": ["KHR_mesh_quantization"])"}},
         {}},
        // Keys from -3 seconds, the last two numbers of the second inverse bind matrix.
        {{{R"("count": 2, "type": "VEC4"}])", R"("count": 2, "type": "VEC4"}, {"bufferView": 5, "byteOffset": 120, )"
                                              R"("componentType": 5126, "count": 2, "type": "SCALAR"}])"},
          {R"("input": 6)", R"("input": 8)"}},
         {"animations[0].samplers[0].input: the keys start before 0 seconds, where the clip starts, so it starts "
          "partway through them"}},
        // Straight keys half a turn apart, (1, 0, 0, 0) and (0, 1, 0, 0) of the first inverse bind matrix; held keys
        // so apart, and straight keys that turn less, are not told.
        {{{R"("count": 2, "type": "VEC4"}])", R"("count": 2, "type": "VEC4"}, {"bufferView": 5, )"
                                              R"("componentType": 5126, "count": 2, "type": "VEC4"}])"},
          {R"("output": 7, "interpolation": "STEP")", R"("output": 8, "interpolation": "LINEAR")"}},
         {"animations[0].samplers[0].output: keys 0 and 1 are half a turn apart, so the file does not say which way "
          "round the node turns between them, and it may turn the other way than in the tool that wrote it; a key "
          "between them says which"}},
        {{{R"("count": 2, "type": "VEC4"}])", R"("count": 2, "type": "VEC4"}, {"bufferView": 5, )"
                                              R"("componentType": 5126, "count": 2, "type": "VEC4"}])"},
          {R"("output": 7, "interpolation": "STEP")", R"("output": 8, "interpolation": "STEP")"}},
         {}},
        {{{R"("output": 7, "interpolation": "STEP")", R"("output": 7, "interpolation": "LINEAR")"}}, {}},
        // Keys of no length, of an accessor without a view, are no turns half a turn apart.
        {{{R"("count": 2, "type": "VEC4"}])",
           R"("count": 2, "type": "VEC4"}, {"componentType": 5126, "count": 2, "type": "VEC4"}])"},
          {R"("output": 7, "interpolation": "STEP")", R"("output": 8, "interpolation": "LINEAR")"}},
         {}},
        // A turn and an uneven scale, in floats as a tool writes them.
        {{{R"("rotation": [0, 0.6, 0, 0.8])",
           R"("matrix": [0.56, 0, -1.92, 0, 0, 1, 0, 0, 0.96, 0, 0.28, 0, 1, 2, 3, 1])"}},
         {}},
        // A turn about a slanting axis and an uneven scale, written to three decimals.
        {{{R"("rotation": [0, 0.6, 0, 0.8])", R"("matrix": [0.782, 0.55, -0.294, 0, -0.966, 1.664, 0.546, 0, )"
                                              R"(0.197, -0.036, 0.458, 0, 1, 2, 3, 1])"}},
         {}},
        {{{version, R"("asset": {"version": "1.0", "version": "2.0"})"}},
         {"line 1, column 30: the key \"version\" is given again, first at line 1, column 12: only its last value is "
          "read"}},
    };
    for (const auto& [changes, expected] : cases) {
        ModelTestFile file;
        for (const auto& [from, to] : changes) {
            file = file.With(from, to);
        }
        std::vector<std::string> warnings;
        // Pictures are answered with an empty texture, so a case may name "skin.png" without such
        // a file. Reading any other file still throws, and each warning is kept in the order in
        // which it is given.
        const ModelSources sources{
            .readFile = kNoFiles.readFile,
            .loadTexture = [](const std::string&) { return Make<Texture>(); },
            .warn = [&](const std::string& message) { warnings.push_back(message); },
        };
        // A warning must not turn into a refusal: each of these files still has to be read through
        // to its end.
        EXPECT_EQ(ErrorOf([&] { ReadModel(file.Embedded(), sources, {}); }), "");
        // The whole list is compared, so a warning too many, one given twice or a changed order
        // fails as well as one that is not given.
        EXPECT_EQ(warnings, expected);
    }
}

// Each member that glTF does not give its object was found again by its key among all the object's members.
TEST_F(ModelReaderTest, AnObjectOfManyMembersThatGlTFDoesNotGiveItIsWarnedOfInTimeInProportionToThem) {
    // Kept outside the two functions below because the first one builds it and the second one
    // reads it.
    std::string text;
    std::size_t warned = 0;
    const ModelSources sources{
        .readFile = kNoFiles.readFile,
        .loadTexture = kNoFiles.loadTexture,
        .warn = [&](const std::string&) { ++warned; },
    };
    // The first function makes a file of the given size and the second is the work to be timed.
    // The sizes are 2000 and 8 times that, and the outcome is how many times longer the larger one
    // takes.
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            text = R"({"asset": {"version": "2.0"}, "nodes": [{)";
            for (int i = 0; i < size; ++i) {
                // The keys "k0", "k1" and so on are all different and none belongs to a node, so
                // each one asks for a warning of its own. The comma is left out before the first,
                // as JSON allows none there.
                text += std::string(i == 0 ? "" : ", ") + "\"k" + std::to_string(i) + "\": 0";
            }
            text += "}]}";
        },
        [&] {
            // The count starts again with each reading, so however often the work is repeated,
            // what is left at the end belongs to one reading of the last file.
            warned = 0;
            ReadModel(text, sources, {});
        });
    // 8 * 2000 members, each warned of once. Without this check, a reader that gave up early would
    // look fast.
    EXPECT_EQ(warned, 16000u);
    // Work in proportion to the members takes about 8 times as long, and a search through all of
    // them for each would take about 64 times. The bound of 24 lies between the two, with room for
    // an uneven clock.
    EXPECT_LT(growth, 24) << "8 times the members";
}

TEST_F(ModelReaderTest, AFileThatAsksForMoreThanTheLimitsIsRefusedBeforeItIsUnpacked) {
    const std::string bytes = ModelTestFile().Embedded();
    struct Case {
        ModelLimits limits;
        std::string reason;
    };
    // Apart from the limit of bytes, each limit is one below what the file has: 3 vertices, 3
    // corners, 4 nodes, 2 joints and 2 keys. The depth counts from 0 at a root: node 0 is at 0,
    // node 2 at 1 and node 3 at 2.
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
    // Node 3 at depth 2 is just within this limit, which shows that the limit itself is still
    // allowed.
    EXPECT_EQ(ErrorOf([&] { Read(bytes, {.maxDepth = 2}); }), "");
}

TEST_F(ModelReaderTest, TheTexturesThatAFilesImagesMakeAreHeldToTheLimitOfPixels) {
    // One image of 4 by 2 pixels in the buffer, which three images name. The first is read by two textures through
    // samplers of their own, so the second reads a copy of it: four textures of 8 pixels, made in the order of the
    // materials that show them.
    ModelTestFile file;
    // The colour is opaque and its four numbers are all different, so a picture that was read with
    // its channels mixed up would show in the comparison of pixels at the end.
    const std::string png = EncodePng(4, std::vector<Pixel>(8, Pixel{10, 20, 30, 255}));
    // The picture's bytes go behind all that the buffer already holds, so the present size is the
    // offset. It has to be taken before the bytes are appended below.
    const std::string view = R"({"buffer": 0, "byteOffset": )" + ToString(static_cast<int>(file.buffer.size())) +
                             R"(, "byteLength": )" + ToString(static_cast<int>(png.size())) + "}";
    file.buffer += png;
    // View 8 is the one made above; the test file's own views are 0 to 7.
    const std::string image = R"({"bufferView": 8, "mimeType": "image/png"})";
    // Left open after "index": each use adds a number and the three braces that close the texture,
    // the metal and roughness, and the material.
    const std::string shown = R"({"pbrMetallicRoughness": {"baseColorTexture": {"index": )";
    // The buffer's length is taken after the picture was appended, or the new view would run past
    // the end. The four materials are put before the file's own and so become materials 0 to 3,
    // each showing the texture of the same number.
    file = file.With(R"("byteLength": 296)", R"("byteLength": )" + ToString(static_cast<int>(file.buffer.size())))
               .With(R"("byteLength": 32}])", R"("byteLength": 32}, )" + view + "]")
               .With(R"("materials": [)",
                     "\"materials\": [" + shown + "0}}}, " + shown + "1}}}, " + shown + "2}}}, " + shown + "3}}}, ")
               .With(R"("meshes")", R"("textures": [{"source": 0, "sampler": 0}, {"source": 0, "sampler": 1},
                    {"source": 1}, {"source": 2}],
                  "samplers": [{"wrapS": 33071}, {"wrapS": 33648}], "images": [)" +
                                        image + ", " + image + ", " + image + R"(], "meshes")");
    struct Case {
        std::int64_t maxPixels;
        std::string error;
    };
    // Four textures of 8 pixels add up to 32, which passes. With 31 the fourth goes over, and it
    // is the one that reads images[2]. With 15 it is the second, the copy of an image already
    // read, and so blamed as textures[1]. With 7 even the first picture is too large.
    const Case cases[] = {
        {32, ""},
        {31, "images[2]: the textures of its images have more than the limit of 31 pixels"},
        {15, "textures[1]: the textures of its images have more than the limit of 15 pixels"},
        {7, "images[0]: the textures of its images have more than the limit of 7 pixels"},
    };
    for (const auto& [maxPixels, error] : cases) {
        EXPECT_EQ(ErrorOf([&] { Read(file.Embedded(), {.maxPixels = maxPixels}); }), error) << maxPixels;
    }
    // The same file in its binary form with the usual limits, so the picture comes from the binary
    // chunk and not from embedded text.
    const Ref<ModelAsset> model = Read(file.Binary());
    EXPECT_EQ(model->Contents().materials[0]->texture->Pixels()[0], (Pixel{10, 20, 30, 255}));
    // Two textures that read one image through different samplers must not be one object, or
    // setting the wrap of one would change the other.
    EXPECT_NE(model->Contents().materials[0]->texture, model->Contents().materials[1]->texture);
}

TEST_F(ModelReaderTest, AFileWhoseTextIsLongerThanTheLimitIsRefusedBeforeTheTextIsParsed) {
    const std::string text = ModelTestFile().Embedded();
    const std::string binary = ModelTestFile().Binary();
    // In a binary file, 12 bytes of header come first, then the first chunk's length in bytes 12
    // to 15, lowest byte first. Reading two of the four is enough for a text under 65536 bytes.
    // The casts keep a byte above 127 from becoming a negative number.
    const std::int64_t chunk = static_cast<unsigned char>(binary[12]) | static_cast<unsigned char>(binary[13]) << 8;
    // Bytes 16 to 19 name the kind of the chunk, and its content starts at byte 20. This makes
    // sure that the length read above and the replacement below aim at the text.
    ASSERT_EQ(binary.substr(16, 4), "JSON");
    // The same length of what is no text at all: refused by its length alone, it is never parsed.
    std::string garbled = binary;
    // The length in the header stays true while every byte of the text is overwritten, so the file
    // holds together until someone parses it.
    garbled.replace(20, static_cast<std::size_t>(chunk), static_cast<std::size_t>(chunk), '\x01');
    // A chunk that says it is four gigabytes, in a file of a few hundred bytes.
    std::string boasting = binary;
    // Lowest byte first, F0 FF FF FF is 0xFFFFFFF0, which is 4294967280. The reader has to compare
    // that number with the limit before it reserves memory or looks for the chunk's end.
    boasting.replace(12, 4, "\xF0\xFF\xFF\xFF");
    const auto count = [](std::int64_t bytes) { return ToString(bytes) + " bytes"; };
    const auto size = [](const std::string& bytes) { return static_cast<std::int64_t>(bytes.size()); };
    struct Case {
        std::string bytes;
        std::int64_t maxTextBytes;
        std::string error;
    };
    // A text exactly as long as the limit passes and one byte more does not, for both kinds of
    // file. The garbled file shows the order: with the limit one byte short its length is blamed,
    // and with the limit met the parser gets to see it and fails at column 1. The default limit of
    // 67108864 bytes is 64 * 1024 * 1024.
    const Case cases[] = {
        {text, size(text), ""},
        {text, size(text) - 1,
         "the file's text has " + count(size(text)) + ", more than the limit of " + count(size(text) - 1)},
        {binary, chunk, ""},
        {binary, chunk - 1,
         "the file says that its text has " + count(chunk) + ", more than the limit of " + count(chunk - 1)},
        {garbled, chunk - 1, "the file says that its text has " + count(chunk)},
        {garbled, chunk, "parse error at line 1, column 1"},
        {boasting, ModelLimits().maxTextBytes,
         "the file says that its text has 4294967280 bytes, more than the limit of 67108864 bytes"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error);
        const std::string error = ErrorOf([&] { Read(test.bytes, {.maxTextBytes = test.maxTextBytes}); });
        // The empty error needs a comparison of its own, since every message starts with an empty
        // text and StartsWith would then accept any failure.
        if (test.error.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_THAT(error, testing::StartsWith(test.error));
        }
    }
}

TEST_F(ModelReaderTest, AnExtensionThatTheFileNeedsIsReadOrRefusesTheFileByItsName) {
    const ModelPrimitive& quantized = Read(MadeModelFile("quantized.glb"))->Contents().meshes.at(0).primitives.at(0);
    // The sign of x is changed here too, so whole numbers go through the same mirroring as floats
    // do.
    EXPECT_EQ(quantized.positions, (std::vector<Vector3>{{0, 0, 0}, {-2, 0, 0}, {0, 3, 0}}))
        << "positions stored as whole numbers";

    WriteGameFile("compressed.glb", MadeModelFile("compressed.glb"));
    // Loaded through the game folder, so that the message has to carry both the file's name and
    // the place and name of the extension that stopped it.
    EXPECT_THAT(ErrorOf([] { Assets::Load("compressed.glb"); }),
                testing::AllOf(testing::HasSubstr("compressed.glb"),
                               testing::HasSubstr("extensionsRequired[0]: the file needs the extension "
                                                  "KHR_draco_mesh_compression, which is not read")));

    const ModelTestFile plain;
    // The extension stands in extensionsUsed alone. A file that does not list it as required may
    // be read without it.
    const std::string extensions = R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_variant"],)";
    EXPECT_EQ(ErrorOf([&] { Read(plain.With(R"("asset": {"version": "2.0"},)", extensions).Embedded()); }), "")
        << "an extension that is only used may be passed over";
    // The first accessor, which holds the positions, is given the number kind 5122 in place of the
    // floats' 5126, without declaring the extension that allows it. The kind is refused before the
    // bytes would be misread.
    const std::string undeclared = R"("componentType": 5122, "count": 3, "type": "VEC3"})";
    EXPECT_THAT(ErrorOf([&] {
                    Read(plain.With(R"("componentType": 5126, "count": 3, "type": "VEC3"})", undeclared).Embedded());
                }),
                testing::HasSubstr("accessors[0].componentType: this kind of number is not read here"))
        << "whole numbers as positions need the extension";

    // The modelling tool marks the lights that it exports as needed; the lights are not read, the rest of the file is.
    std::vector<std::string> warnings;
    const ModelSources sources{.readFile = kNoFiles.readFile,
                               .warn = [&](const std::string& message) { warnings.push_back(message); }};
    std::vector<std::string> nodes;
    // The names are collected to show that the node that carried the light is still in the tree.
    // Dropping it would shift the numbers of the nodes after it, by which children, skins and
    // channels name their nodes.
    for (const ModelNode& node : ReadModel(MadeModelFile("exported_lit.glb"), sources, {})->Contents().nodes) {
        nodes.push_back(node.name);
    }
    EXPECT_EQ(nodes, (std::vector<std::string>{"Box", "Sun", "View"}));
    EXPECT_EQ(warnings, std::vector<std::string>{"extensionsUsed[0]: the extension KHR_lights_punctual is not read, "
                                                 "so what it adds is not drawn"});
}

TEST_F(ModelReaderTest, AnEmissionIsScaledByTheStrengthThatItsExtensionGives) {
    // The modelling tool writes an emission brighter than white as a factor of 1 at most and a strength beyond 1.
    std::vector<std::string> warnings;
    const ModelSources sources{.readFile = kNoFiles.readFile,
                               .warn = [&](const std::string& message) { warnings.push_back(message); }};
    const ModelContents glow = ReadModel(MadeModelFile("exported_glow.glb"), sources, {})->Contents();
    EXPECT_EQ(warnings, std::vector<std::string>{});
    // The file holds a factor of at most 1 for each part and a strength that multiplies all three.
    const Color strong = glow.materials[0]->emission;
    // As shown, of the linear (2, 0.4, 0.2).
    EXPECT_NEAR(std::pow(strong.r, 2.2f), 2.0f, 1e-4f);
    // A material keeps its colours as shown, so the check raises each part to the power 2.2 to get
    // back to the linear value. The comparison is loose by 0.0001 because of the two powers.
    EXPECT_NEAR(std::pow(strong.g, 2.2f), 0.4f, 1e-4f);
    EXPECT_NEAR(std::pow(strong.b, 2.2f), 0.2f, 1e-4f);

    const ModelTestFile plain;
    const std::string skin = R"("name": "Skin",)";
    // The second extension is one that the reader does not know, so every case below gets one
    // warning for it at index 1. It also makes the reader handle a known and an unknown extension
    // in the same file.
    const std::string declared =
        R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_emissive_strength", "KHR_materials_sheen"],)";
    const std::string sheen =
        "extensionsUsed[1]: the extension KHR_materials_sheen is not read, so what it adds is not drawn";
    struct Case {
        std::string material;
        std::string warning;
        float red;
    };
    // The red part is the factor times the strength: 0.5 * 3 = 1.5. Without a strength, or with an
    // empty extension, the strength counts as 1 and 0.5 stays. A strength of -1 is not multiplied
    // in either and gives a warning. The text "nonsense" where a colour belongs must do no harm,
    // because that extension is not read.
    const Case cases[] = {
        {R"("emissiveFactor": [0.5, 0, 0], "extensions": {"KHR_materials_emissive_strength": {"emissiveStrength": 3}})",
         "", 1.5f},
        // Beside an extension that is not read, whose members are left out.
        {R"("emissiveFactor": [0.5, 0, 0], "extensions": {"KHR_materials_sheen": {"sheenColorFactor": "nonsense"},
            "KHR_materials_emissive_strength": {}})",
         "", 0.5f},
        {R"("emissiveFactor": [0.5, 0, 0])", "", 0.5f},
        // Below 0, the file is drawn as it was before the strength was read.
        {R"("emissiveFactor": [0.5, 0, 0], "extensions": {"KHR_materials_emissive_strength": {"emissiveStrength": -1}})",
         "materials[0].extensions.KHR_materials_emissive_strength.emissiveStrength: expected a strength of 0 or more, "
         "so the emission is drawn at its factor",
         0.5f},
    };
    for (const auto& [material, warning, red] : cases) {
        const std::string text =
            plain.With(R"("asset": {"version": "2.0"},)", declared).With(skin, skin + material + ",").Embedded();
        // The sources hold a reference to this one list for all the cases, so it has to be emptied
        // before each reading.
        warnings.clear();
        const Color emission = ReadModel(text, sources, {})->Contents().materials[0]->emission;
        EXPECT_NEAR(std::pow(emission.r, 2.2f), red, 1e-4f) << material;
        // The order is part of what is checked: the warning about the declared extensions comes
        // before those about the materials.
        std::vector<std::string> told = {sheen};
        if (!warning.empty()) {
            told.push_back(warning);
        }
        EXPECT_EQ(warnings, told) << material;
    }
}

TEST_F(ModelReaderTest, AColourFactorWrittenFrom0To255IsWarnedOfAtItsPlace) {
    std::vector<std::string> warnings;
    const ModelSources sources{.readFile = kNoFiles.readFile,
                               .warn = [&](const std::string& message) { warnings.push_back(message); }};
    const ModelTestFile plain;
    const std::string past =
        ": expected each part from 0 to 1, so the colour is drawn otherwise than meant: one "
        "written from 0 to 255 is far brighter than white";
    struct Case {
        std::string base;
        std::string emission;
        std::vector<std::string> told;
    };
    // Exactly 0 and exactly 1 are within the range and give no warning. A colour with several
    // parts out of range, below 0 as well as above 1, is told of once at the colour's own place
    // and not once for each part.
    const Case cases[] = {
        {"[1, 0.5, 0, 1]", "[0, 0, 1]", {}},
        {"[255, 128, 0, 255]", "[0, 0, 1]", {"materials[0].pbrMetallicRoughness.baseColorFactor" + past}},
        {"[1, 1, 1, 1]", "[255, 0, -1]", {"materials[0].emissiveFactor" + past}},
    };
    for (const auto& [base, emission, told] : cases) {
        warnings.clear();
        // The base colour is replaced where it stands, while the emission, which the test file
        // does not give, is added behind the material's name.
        const std::string text =
            plain.With("[1, 0.5, 0.25, 0.5]", base)
                .With(R"("name": "Skin",)", R"("name": "Skin", "emissiveFactor": )" + emission + ",")
                .Embedded();
        ReadModel(text, sources, {});
        EXPECT_EQ(warnings, told) << base << " " << emission;
    }
}

TEST_F(ModelReaderTest, AMaterialThatTheFileMarksUnlitShowsItsColourWhateverTheLight) {
    // The modelling tool writes its Background shader, a surface of a constant colour, as an unlit material.
    std::vector<std::string> warnings;
    const ModelSources sources{.readFile = kNoFiles.readFile,
                               .warn = [&](const std::string& message) { warnings.push_back(message); }};
    const ModelContents flat = ReadModel(MadeModelFile("exported_flat.glb"), sources, {})->Contents();
    EXPECT_EQ(warnings, std::vector<std::string>{});
    ASSERT_EQ(flat.materials.Count(), 2);
    EXPECT_EQ(flat.materials[0]->Name(), "Flat");
    EXPECT_FALSE(flat.materials[0]->lit);
    // Both materials have the same colour, so the flag alone tells them apart. A reader that
    // marked every material of a file with this extension as unlit would fail here.
    EXPECT_TRUE(flat.materials[1]->lit) << "the same colour on the tool's lit surface";

    // Beside the emission's strength, whose members are read, and an extension that is not read.
    const ModelTestFile plain;
    const std::string skin = R"("name": "Skin",)";
    const std::string declared = R"("asset": {"version": "2.0"}, "extensionsUsed": ["KHR_materials_emissive_strength",
        "KHR_materials_unlit", "KHR_materials_sheen"],)";
    // Declaring the extension for the file changes nothing by itself; what counts is whether the
    // material's own "extensions" has it. So the case with two other extensions and the one with
    // an empty object stay lit.
    const std::pair<std::string, bool> cases[] = {
        {R"("extensions": {"KHR_materials_unlit": {}})", false},
        {R"("extensions": {"KHR_materials_sheen": {}, "KHR_materials_emissive_strength": {"emissiveStrength": 2}})",
         true},
        {R"("extensions": {"KHR_materials_emissive_strength": {}, "KHR_materials_unlit": {}})", false},
        {R"("extensions": {})", true},
    };
    for (const auto& [material, lit] : cases) {
        const std::string text =
            plain.With(R"("asset": {"version": "2.0"},)", declared).With(skin, skin + material + ",").Embedded();
        EXPECT_EQ(ReadModel(text, sources, {})->Contents().materials[0]->lit, lit) << material;
    }
}

/// The test file, whose one material is given by its members after its name, with one picture that its textures read,
/// declaring that it needs texture transforms.
std::string WithTextureTransforms(const std::string& material) {
    // The second replacement takes away the rest of the test file's material together with its
    // closing brace. The text passed in therefore has to bring that brace itself, as both callers
    // do with their last one. The searched text spans two lines and has to match the test file's
    // line break and indentation.
    return ModelTestFile()
        .With(R"("asset": {"version": "2.0"},)",
              R"("asset": {"version": "2.0"}, "extensionsRequired": ["KHR_texture_transform"], )"
              R"("extensionsUsed": ["KHR_texture_transform"], "textures": [{"source": 0}], )"
              R"("images": [{"uri": "skin.png"}],)")
        .With(R"("name": "Skin", "alphaMode": "MASK", "alphaCutoff": 0.3, "doubleSided": true,
  "pbrMetallicRoughness": {"baseColorFactor": [1, 0.5, 0.25, 0.5], "metallicFactor": 0, "roughnessFactor": 0.75}})",
              R"("name": "Skin", )" + material)
        .Embedded();
}

TEST_F(ModelReaderTest, EachTextureOfAMaterialIsMovedTurnedAndScaledByItsOwnTransform) {
    // Each transform turns its texture a quarter, scales it by 2 and 3 and moves it by an offset of its own, (0.5 + k,
    // 0.25): in the file, where v runs down the picture, (u, v) reads at (3 v + 0.5 + k, 0.25 - 2 u), which is
    // (3.5 + k - 3 v, 0.75 + 2 u) where v runs up it. A texture without a transform reads the coordinates as they are.
    const auto transformed = [](const char* texture, int k) {
        // Writes one texture member with its transform. The number k goes into the offset alone,
        // so a transform that ended up on the wrong texture shows up in the row's third number.
        return "\"" + std::string(texture) + R"(": {"index": 0, "extensions": {"KHR_texture_transform": )" +
               R"({"rotation": 1.5707964, "scale": [2, 3], "offset": [)" + std::to_string(0.5 + k) + ", 0.25]}}}";
    };
    // The base colour and the metal and roughness texture belong inside pbrMetallicRoughness, and
    // the others beside it. The last brace closes the material itself.
    const std::string material = R"("pbrMetallicRoughness": {)" + transformed("baseColorTexture", 0) + ", " +
                                 transformed("metallicRoughnessTexture", 1) + "}, " + transformed("normalTexture", 2) +
                                 ", " + transformed("occlusionTexture", 3) + R"(, "emissiveTexture": {"index": 0}})";
    std::vector<std::string> warnings;
    const ModelSources sources{.readFile = kNoFiles.readFile,
                               .loadTexture = [](const std::string&) { return Make<Texture>(); },
                               .warn = [&](const std::string& message) { warnings.push_back(message); }};
    const Ref<Material> read = ReadModel(WithTextureTransforms(material), sources, {})->Contents().materials[0];
    using namespace MaterialProperty;
    // In the order of k above: row k has to hold the transform that was written with the offset
    // 0.5 + k.
    const std::pair<const std::string&, const std::string&> rows[] = {{kMainTextureUvU, kMainTextureUvV},
                                                                      {kMetallicMapUvU, kMetallicMapUvV},
                                                                      {kNormalMapUvU, kNormalMapUvV},
                                                                      {kOcclusionMapUvU, kOcclusionMapUvV}};
    for (int k = 0; k < 4; ++k) {
        const Color u = read->GetColor(rows[k].first), v = read->GetColor(rows[k].second);
        // Each row is a factor for u, a factor for v, a number to add, and a 1 that says the
        // transform is in use. For k = 1 the first row is 0 * u - 3 * v + 4.5, and the second is 2
        // * u + 0 * v + 0.75. The 3.5 comes from 3 * (1 - v) + 0.5, and the 0.75 from 1 - 0.25.
        const float expected[] = {0, -3, 3.5f + static_cast<float>(k), 1, 2, 0, 0.75f, 1};
        const float found[] = {u.r, u.g, u.b, u.a, v.r, v.g, v.b, v.a};
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(found[i], expected[i], 1e-5f) << rows[k].first << " " << i;
        }
    }
    // The emission's texture was given no transform, and the last number of its row stays 0, which
    // is how a texture without one is told from one whose transform happens to change nothing.
    EXPECT_EQ(read->GetColor(kEmissionMapUvU).a, 0) << "the emission reads its coordinates as they are";
    // The modelling tool's mapping node, which it marks as needed.
    ReadModel(MadeModelFile("exported_mapped.glb"), sources, {});
    EXPECT_EQ(warnings, std::vector<std::string>{});
}

TEST_F(ModelReaderTest, ATextureTransformThatNamesASetOfCoordinatesReadsItInPlaceOfTheTexturesOwn) {
    struct Case {
        const char* texture;
        int read;
    };
    // The set named inside the transform wins over the texture's own, whether it is the higher or
    // the lower one, so a rule that takes the larger would fail in the second case. A transform
    // that names no set leaves the texture's own in force.
    const Case cases[] = {
        {R"({"index": 0, "extensions": {"KHR_texture_transform": {"texCoord": 1}}})", 1},
        {R"({"index": 0, "texCoord": 1, "extensions": {"KHR_texture_transform": {"texCoord": 0}}})", 0},
        {R"({"index": 0, "texCoord": 1, "extensions": {"KHR_texture_transform": {"scale": [2, 2]}}})", 1},
    };
    const ModelSources sources{.readFile = kNoFiles.readFile,
                               .loadTexture = [](const std::string&) { return Make<Texture>(); }};
    for (const auto [texture, read] : cases) {
        // The same texture text is used for the normal map and for the base colour, so the rule is
        // checked for a texture inside pbrMetallicRoughness and for one beside it.
        const std::string material = R"("normalTexture": )" + std::string(texture) +
                                     R"(, "pbrMetallicRoughness": {"baseColorTexture": )" + texture + "}}";
        const Ref<Material> made = ReadModel(WithTextureTransforms(material), sources, {})->Contents().materials[0];
        EXPECT_EQ(made->GetInt(MaterialProperty::kMainTextureUv), read) << texture;
        EXPECT_EQ(made->GetInt(MaterialProperty::kNormalMapUv), read) << texture;
    }
}

// A file that declares the emission's strength is parsed again past the other extensions that it declares, and each
// key of the text was looked for among all of their names.
TEST_F(ModelReaderTest, AFileOfManyExtensionsAndKeysBesideTheEmissionsStrengthIsReadInTimeInProportionToThem) {
    std::string text;
    std::size_t warned = 0;
    const ModelSources sources{.readFile = kNoFiles.readFile, .warn = [&](const std::string&) { ++warned; }};
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            // The list begins with the extension that is read, which is what makes the reader go
            // through the text a second time. Without it the test would time the plain path.
            std::string used = R"("KHR_materials_emissive_strength")";
            std::string keys;
            for (int i = 0; i < size; ++i) {
                used += ", \"X_extension" + std::to_string(i) + "\"";
                // The many keys go into the asset, the first object of the text, and the many
                // names into the list of extensions. Both grow together, so comparing each key
                // with each name would cost the square of the size.
                keys += ", \"k" + std::to_string(i) + "\": 0";
            }
            text = R"({"asset": {"version": "2.0")" + keys + R"(}, "extensionsUsed": [)" + used + "]}";
        },
        [&] {
            warned = 0;
            ReadModel(text, sources, {});
        });
    // 16000 extensions and 16000 keys. The emission's strength is not among them, as it is read.
    EXPECT_EQ(warned, 32000u) << "each extension that is not read, and each member that glTF does not give the asset";
    EXPECT_LT(growth, 24) << "8 times the extensions and the keys";
}

TEST_F(ModelReaderTest, ASparseAccessorChangesSomeElementsOfItsViewOrOfZeros) {
    const ModelMesh& mesh = Read(MadeModelFile("sparse.glb"))->Contents().meshes.at(0);
    // The corner at y = 5 is one that the sparse part changed; the two others come from the view
    // as they stand.
    EXPECT_EQ(mesh.primitives.at(0).positions, (std::vector<Vector3>{{0, 0, 0}, {-1, 0, 0}, {0, 5, 0}}));
    // This accessor has no view, so elements that are not changed are zeros. The changed x is
    // mirrored like any other: 7 in the file, -7 here.
    EXPECT_EQ(mesh.primitives.at(1).positions, (std::vector<Vector3>{{-7, 0, 0}, {0, 0, 0}, {0, 0, 9}}));

    // The times of the clip's keys, two of them, changed by indices from the triangle's and values from its weights.
    const std::string times = R"("bufferView": 6, "componentType": 5126, "count": 2, "type": "SCALAR")";
    // Puts the sparse part behind the accessor's members and closes the values, the sparse part
    // and the accessor with its three last braces.
    const auto sparse = [&](const std::string& count, const std::string& indices, const std::string& values) {
        return times + R"(, "sparse": {"count": )" + count + R"(, "indices": {)" + indices + R"(}, "values": {)" +
               values + "}}}";
    };
    const std::string indices = R"("bufferView": 4, "componentType": 5123)";
    const std::string values = R"("bufferView": 3)";
    struct Case {
        std::string accessor;
        std::string reason;
    };
    // The view of the indices holds 0, 1, 2 in two bytes each. From offset 0 the two changed
    // places are 0 and 1, which fit. From offset 2 they are 1 and 2, and 2 is past an accessor of
    // two elements. From offset 4 they would end at byte 8 of 6. Two float values from offset 4
    // end at byte 12 of 8.
    const Case cases[] = {
        {sparse("2", indices, values), ""},
        {sparse("3", indices, values), "accessors[6].sparse.count: expected from 1 to 2 changed elements"},
        {sparse("0", indices, values), "accessors[6].sparse.count: expected from 1 to 2 changed elements"},
        {sparse("2", indices + R"(, "byteOffset": 2)", values),
         "accessors[6].sparse.indices: the changed element 2 is past the accessor's 2 elements"},
        {sparse("2", indices + R"(, "byteOffset": 4)", values),
         "accessors[6].sparse.indices: they run past the end of their view of 6 bytes"},
        {sparse("2", R"("bufferView": 4, "componentType": 5126)", values),
         "accessors[6].sparse.indices.componentType: expected 5121, 5123 or 5125"},
        {sparse("2", indices, R"("bufferView": 6, "byteOffset": 4)"),
         "accessors[6].sparse.values: they run past the end of their view of 8 bytes"},
        {sparse("2", indices, R"("bufferView": 9)"),
         "accessors[6].sparse.values.bufferView: there is no buffer view 9"},
    };
    for (const auto& [accessor, reason] : cases) {
        const std::string error = ErrorOf([&] { Read(ModelTestFile().With(times + "}", accessor).Embedded()); });
        if (reason.empty()) {
            EXPECT_EQ(error, "") << accessor;
        } else {
            EXPECT_THAT(error, testing::HasSubstr(reason)) << accessor;
        }
    }

    // The copy of a sparse accessor of a million zeros counts against the limit of the buffers' bytes.
    const std::string zeros = R"("componentType": 5126, "count": 1000000, "type": "SCALAR", "sparse": {"count": 2, )"
                              R"("indices": {)" +
                              indices + R"(}, "values": {)" + values + "}}}";
    // A file of a few hundred bytes asks for 1000000 * 4 bytes, nearly four times the limit of 1
    // << 20. Nothing in the file is that long, so the limit has to be checked on what the accessor
    // would unpack to.
    EXPECT_THAT(ErrorOf([&] { Read(ModelTestFile().With(times + "}", zeros).Binary(), {.maxBytes = 1 << 20}); }),
                testing::HasSubstr("accessors[6].sparse: the buffers hold more than the limit of 1048576 bytes"));
}

TEST_F(ModelReaderTest, MorphTargetsAndTheirWeightsAreReadAndClipsKeyEachWeight) {
    const Ref<ModelAsset> cube = Read(MadeModelFile("morphing_cube.glb"));
    const ModelContents& contents = cube->Contents();
    const ModelPrimitive& primitive = contents.meshes.at(0).primitives.at(0);
    ASSERT_EQ(primitive.targets.size(), 2u);
    for (std::size_t i = 0; i < primitive.positions.size(); ++i) {
        // The file's +x is the engine's -x.
        EXPECT_EQ(primitive.targets[0].positions.at(i), primitive.positions[i].x < 0 ? Vector3(-2, 0, 0) : Vector3());
        // The second target lifts the upper corners by 1. Targets hold moves and not places, so a
        // corner that does not move has zeros.
        EXPECT_EQ(primitive.targets[1].positions.at(i), primitive.positions[i].y > 0 ? Vector3(0, 1, 0) : Vector3());
    }
    // The file gives its targets no normals, and none are made up for them; the list is empty and
    // not filled with zeros.
    EXPECT_TRUE(primitive.targets[0].normals.empty());
    EXPECT_EQ(contents.meshes[0].weights, (std::vector<float>{0.25f, 0.25f}));
    // The node's own weights are kept beside the mesh's and do not overwrite them, since several
    // nodes may show one mesh with different weights.
    EXPECT_EQ(contents.nodes.at(0).weights, (std::vector<float>{0, 0.5f}));

    ASSERT_EQ(contents.animations.size(), 2u);
    const std::vector<ModelChannel>& channels = contents.animations[0].channels;
    // The file moves all the weights of a node through one channel whose values lie side by side.
    // The reader makes one channel for each target, and both share the three times.
    ASSERT_EQ(channels.size(), 2u);
    for (int target = 0; target < 2; ++target) {
        EXPECT_EQ(channels[target].property, AnimatedProperty::MorphWeight);
        EXPECT_EQ(channels[target].morphTarget, target);
        EXPECT_EQ(channels[target].times, (std::vector<float>{0, 1, 2}));
    }
    // A weight is a single number and travels in x of the four that a key has room for; the others
    // stay 0.
    EXPECT_EQ(channels[0].values, (std::vector<Vector4>{{0, 0, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(channels[1].values, (std::vector<Vector4>{{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}}));
    const Ref<AnimationTrack> track = contents.clips[0]->tracks[1];
    EXPECT_EQ(track->morphTarget, 1);
    // At 1.5 seconds the clip is halfway between the keys at 1 and 2 seconds, where this weight
    // goes from 0 to 1.
    EXPECT_EQ(track->Sample(1.5f).x, 0.5f);
    // A cubic spline's keys give each weight its tangent in, its value and its tangent out, the weights side by side.
    const std::vector<ModelChannel>& swap = contents.animations[1].channels;
    ASSERT_EQ(swap.size(), 2u);
    EXPECT_EQ(swap[0].interpolation, KeyInterpolation::CubicSpline);
    // Two keys of three values make six: tangent in, value and tangent out for the first key, and
    // then for the second. The values themselves are at 1 and 4, so this weight goes from 0 to 1
    // while the other goes from 1 to 0.
    EXPECT_EQ(swap[0].values, (std::vector<Vector4>{{}, {}, {}, {}, {1, 0, 0, 0}, {}}));
    EXPECT_EQ(swap[1].values, (std::vector<Vector4>{{}, {1, 0, 0, 0}, {}, {}, {}, {}}));
    EXPECT_EQ(contents.clips[1]->tracks[0]->Sample(0.5f).x, 0.5f) << "eased from rest to rest";
    // With tangents of 0 the curve is 3t² - 2t³. At t = 0.25 that is 0.1875 - 0.03125 = 0.15625,
    // and this weight falls from 1 by that much. A straight line would give 0.75.
    EXPECT_EQ(contents.clips[1]->tracks[1]->Sample(0.25f).x, 1 - 0.15625f);

    // The triangle of the test file, given a target of its own positions and its weights as the test asks.
    const auto morphed = [](const std::string& target, const std::string& weights) {
        return ModelTestFile()
            .With(R"("indices": 4, "material": 0)", R"("indices": 4, "material": 0, "targets": [)" + target + "]")
            .With(R"("name": "Body", "primitives")", R"("name": "Body", )" + weights + R"( "primitives")");
    };
    // Turns the file's channel from node 3's rotation to the weights of node 1, and uses the two
    // key times as the output too. That makes two values for two keys: right for one target, and
    // too few for two, which need four.
    const auto weighed = [&](const std::string& targets) {
        return morphed(targets, "")
            .With(R"("node": 3, "path": "rotation")", R"("node": 1, "path": "weights")")
            .With(R"("input": 6, "output": 7)", R"("input": 6, "output": 6)");
    };
    struct Case {
        ModelTestFile file;
        std::string reason;
        ModelLimits limits;
    };
    // The triangle has 3 vertices and one target adds 3 more, so a limit of 5 is passed: the
    // vertices of targets count like the mesh's own. In the case with "NORMAL" the accessor exists
    // but holds elements of another shape, so it is the type that is blamed.
    const Case cases[] = {
        {morphed(R"({"POSITION": 0})", R"("weights": [0.5],)"), ""},
        {weighed(R"({"POSITION": 0})"), ""},
        {morphed(R"({"POSITION": 0})", R"("weights": [0.5, 1],)"),
         "meshes[0].weights: expected 1 weights, one for each morph target"},
        {morphed(R"({"POSITION": 9})", ""), "meshes[0].primitives[0].targets[0].POSITION: there is no accessor 9"},
        {morphed(R"({"NORMAL": 5})", ""), "accessors[5].type: expected VEC3"},
        {morphed(R"({"POSITION": 0})", ""), "the meshes have more than the limit of 5 vertices", {.maxVertices = 5}},
        {weighed(R"({"POSITION": 0}, {"POSITION": 0})"),
         "animations[0].samplers[0].output: expected 4 values for 2 keys of 2 weights"},
    };
    for (const auto& [file, reason, limits] : cases) {
        const std::string error = ErrorOf([&] { Read(file.Embedded(), limits); });
        if (reason.empty()) {
            EXPECT_EQ(error, "");
        } else {
            EXPECT_THAT(error, testing::HasSubstr(reason)) << reason;
        }
    }
}

TEST_F(ModelReaderTest, AVertexOfMoreThanFourWeightsKeepsTheFourLargestAndTheFileIsWarnedOf) {
    WriteGameFile("models/eight.glb", MadeModelFile("eight_weights.glb"));
    const ModelPrimitive& square =
        As<ModelAsset>(Assets::Load("models/eight.glb"))->Contents().meshes.at(0).primitives.at(0);
    // Taking a warning also removes it from the log, which lets the next check ask whether there
    // are others. All four corners have too many weights, yet the file is told of once.
    EXPECT_TRUE(TestLog::TakeWarning(
        "models/eight.glb: meshes[0].primitives[0].attributes.JOINTS_1: a vertex has 8 weights; each vertex is moved "
        "by its four largest"));
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>()) << "one warning for the primitive";
    for (int corner = 0; corner < 4; ++corner) {
        // The joints are kept with the heaviest first, so their order here comes from the weights
        // and not from the file's.
        EXPECT_EQ(square.joints.at(corner), (std::array<std::uint16_t, 4>{4, 6, 1, 7}));
        const Vector4 weights = square.weights.at(corner);
        // The four that are kept are 0.3, 0.26, 0.12 and 0.1, together 0.78. They are divided by
        // that sum so that they add up to 1 again; otherwise the corner would be drawn toward the
        // origin.
        EXPECT_NEAR(weights.x, 0.3f / 0.78f, 1e-6f);
        EXPECT_NEAR(weights.y, 0.26f / 0.78f, 1e-6f);
        EXPECT_NEAR(weights.z, 0.12f / 0.78f, 1e-6f);
        EXPECT_NEAR(weights.w, 0.1f / 0.78f, 1e-6f);
    }

    // Four weights in two sets, the others 0, lose nothing.
    const std::string spread = R"("JOINTS_0": 2, "WEIGHTS_0": 3, "JOINTS_1": 2, "WEIGHTS_1": 3)";
    // Both sets read the same accessors, so the first vertex has 0.5 four times, which fits
    // exactly. What matters is how many weights are above 0, and not how many sets the file has.
    ASSERT_EQ(ErrorOf([&] { Read(ModelTestFile().With(R"("JOINTS_0": 2, "WEIGHTS_0": 3)", spread).Embedded()); }), "");
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>()) << "the test file's weights are two and one";
}

TEST_F(ModelReaderTest, ASkinMayHave256Joints) {
    const std::string bytes = MadeModelFile("many_joints.glb");
    EXPECT_EQ(Read(bytes)->Contents().skins.at(0).joints.size(), 200u);
    // The file has 200 joints, so a limit of 199 is the nearest one that refuses it, and the
    // message gives the range that the limit leaves.
    EXPECT_THAT(ErrorOf([&] { Read(bytes, {.maxJoints = 199}); }),
                testing::HasSubstr("skins[0].joints: expected from 1 to 199 joints"));
    // Held here because the test's name promises it: the made file has just 200 joints and would
    // still pass with a lower default.
    EXPECT_EQ(ModelLimits().maxJoints, 256);
}

TEST_F(ModelReaderTest, APrimitivesBoundsAreThoseThatEncapsulatingEachOfItsPositionsInTurnMakes) {
    // Encapsulating a position works the bounds out anew from their corners, with its own rounding, so that one
    // within them may still move them: whatever the order, the scale or the sign of the positions, the bounds are as
    // encapsulating every one of them makes them, to the bit.
    std::mt19937 random(60);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    std::vector<std::vector<Vector3>> cases;
    std::vector<Vector3> grid;  // A box's surface, where many positions lie on the bounds.
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            for (const float side : {-0.35f, 0.7f}) {
                grid.insert(grid.end(),
                            {{side, i * 0.1f, j * 0.3f}, {i * 0.1f, side, j * 0.3f}, {i * 0.1f, j * 0.3f, side}});
            }
        }
    }
    cases.push_back(grid);
    std::vector<Vector3> scattered, rising, huge, tiny, zeros;
    // Each list strains the sums in its own way: parts of very different size, numbers that grow
    // by doubling, numbers so large that the distance between two corners overflows a float,
    // numbers below the smallest normal float, and zeros of both signs.
    for (int i = 0; i < 300; ++i) {
        scattered.emplace_back(uniform(-1e4f, 1e4f), uniform(-0.01f, 3), uniform(100, 100.5f));
        rising.emplace_back(i * 0.37f, -i * 1.1f, std::ldexp(1.0f, i % 40));
        huge.emplace_back(uniform(-1, 1) * 3.3e38f, uniform(1e38f, 3.4e38f), uniform(-3.4e38f, -1e38f));
        tiny.emplace_back(uniform(-1e-38f, 1e-38f), std::ldexp(uniform(-1, 1), -140), uniform(0, 1e-44f));
        zeros.emplace_back(i % 3 == 0 ? -0.0f : 0.0f, i % 2 == 0 ? 0.0f : -0.0f, i % 5 == 0 ? -0.0f : 1.0f);
    }
    // The last two lists are short, one position and nine, so that a reader that takes many
    // positions at once also meets inputs that hardly fill it.
    cases.insert(cases.end(), {scattered,
                               rising,
                               huge,
                               tiny,
                               zeros,
                               {{1, 2, 3}},
                               std::vector<Vector3>(scattered.begin(), scattered.begin() + 9)});

    // Side by side in the file, and each followed by another number; what the view holds past them is not read.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const bool apart : {false, true}) {
        for (std::size_t c = 0; c < cases.size(); ++c) {
            std::vector<Vector3>& positions = cases[c];
            // Without indices, each three positions make a triangle, so the count is cut down to a
            // multiple of 3 and is at least 3. The single position is repeated to fill a triangle.
            // The list is changed in place, and on the second pass it already fits.
            positions.resize(std::max<std::size_t>(positions.size() / 3 * 3, 3), positions.back());
            ModelTestFile file;
            file.buffer.clear();
            for (const Vector3& position : positions) {
                // With apart, each position of 12 bytes is followed by 4 bytes of another number,
                // which is the stride of 16 in the text below. The length is given to the string
                // because its first byte is zero, where a plain literal would end.
                file.buffer.append(reinterpret_cast<const char*>(&position), sizeof position);
                file.buffer.append(apart ? std::string("\0\0\x10\x41", 4) : "");
            }
            const Vector3 past(nan, nan, nan);
            // The view covers these bytes but the accessor's count stops before them. A reader
            // that took a whole group at the end would bring in a number that is not one, and the
            // position would be refused or spoil the bounds.
            file.buffer.append(reinterpret_cast<const char*>(&past), sizeof past);
            file.text = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": )" +
                        std::to_string(file.buffer.size()) +
                        R"(, "uri": "BUFFER"}], "bufferViews": [{"buffer": 0, "byteLength": )" +
                        std::to_string(file.buffer.size()) + (apart ? R"(, "byteStride": 16)" : "") +
                        R"(}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" +
                        std::to_string(positions.size()) +
                        R"(, "type": "VEC3"}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}]})";
            const ModelPrimitive& primitive = Read(file.Binary())->Contents().meshes.at(0).primitives.at(0);
            // Starts as a box of no size around the first position and takes in each one after
            // that, the first included, as the reader has to match it step by step.
            Bounds expected(primitive.positions.at(0), Vector3::Zero());
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const Vector3 mirrored(-positions[i].x, positions[i].y, positions[i].z);
                // Compared by their bytes, since == holds 0 and -0 to be equal: a position with x
                // = 0 has to come out as -0 here.
                ASSERT_EQ(std::memcmp(&primitive.positions[i], &mirrored, sizeof mirrored), 0)
                    << "case " << c << (apart ? " apart" : "") << ", position " << i;
                expected.Encapsulate(primitive.positions[i]);
            }
            // Bytes again, because bounds that overflow may hold numbers that do not equal
            // themselves, and because a difference in the last bit counts.
            EXPECT_EQ(std::memcmp(&primitive.bounds, &expected, sizeof expected), 0)
                << "case " << c << (apart ? " apart" : "") << ": " << testing::PrintToString(primitive.bounds.center)
                << " " << testing::PrintToString(primitive.bounds.extents) << " rather than "
                << testing::PrintToString(expected.center) << " " << testing::PrintToString(expected.extents);
        }
    }
}

TEST_F(ModelReaderTest, AMeshWithoutNormalsFacesEachTriangleItsWayCopyingOnlyTheVerticesWhereTheFacesTurn) {
    // The modelling tool's smooth ball, once with its normals and once without them, as "Bare".
    const std::string file = MadeModelFile("exported_faceted.glb");
    const Ref<ModelAsset> read = Read(file);
    // Looks a mesh up by its name, so the test does not rest on the order in which the tool wrote
    // them. The name has to be in the file, since the outcome of the search is used without a
    // check.
    const auto primitiveOf = [&](const std::string& name) -> const ModelPrimitive& {
        return std::ranges::find(read->Contents().meshes, name, &ModelMesh::name)->primitives.at(0);
    };
    const ModelPrimitive& bare = primitiveOf("Bare");
    const ModelPrimitive& smooth = primitiveOf("Smooth");
    // The two meshes may differ in their vertices, as one has copies, but not in their corners. So
    // everything below is compared corner by corner through the indices and never vertex by
    // vertex.
    ASSERT_EQ(bare.indices.size(), smooth.indices.size());
    for (std::size_t i = 0; i < bare.indices.size(); i += 3) {
        const auto corner = [&](const ModelPrimitive& p, std::size_t k) { return p.positions[p.indices[i + k]]; };
        // The corners are in the engine's order already, so this cross product points out of the
        // side that is seen.
        const Vector3 face = Vector3::Cross(corner(bare, 1) - corner(bare, 0), corner(bare, 2) - corner(bare, 0));
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_EQ(corner(bare, k), corner(smooth, k)) << i + k;
            // A copied vertex has to bring its other attributes along. A copy with just the
            // position and the new normal would tear the texture.
            EXPECT_EQ(bare.uvs[bare.indices[i + k]], smooth.uvs[smooth.indices[i + k]]) << i + k;
            // A dot product of 0.9999 allows less than one degree between the normal of the corner
            // and the way its triangle faces.
            EXPECT_GT(Vector3::Dot(bare.normals[bare.indices[i + k]], face.Normalized()), 0.9999f) << i + k;
        }
    }
    // The tool's flat ball parts its vertices where the faces turn, and each quad's two triangles share theirs.
    EXPECT_EQ(bare.VertexCount(), primitiveOf("Faceted").VertexCount());

    // The copies count as vertices of the file.
    ModelLimits limits;
    // The limit is set to the sum of the vertices after copying, which has to pass exactly, and
    // then lowered by one. A reader that counted just the file's vertices would let the second
    // reading through.
    limits.maxVertices = 0;
    for (const ModelMesh& mesh : read->Contents().meshes) {
        limits.maxVertices += mesh.primitives.at(0).VertexCount();
    }
    EXPECT_EQ(ErrorOf([&] { Read(file, limits); }), "");
    --limits.maxVertices;
    EXPECT_THAT(ErrorOf([&] { Read(file, limits); }),
                testing::HasSubstr("more than the limit of " + std::to_string(limits.maxVertices) +
                                   " vertices, with the copies of those that a mesh without normals is lit flat by"));
}

TEST_F(ModelReaderTest, AMeshWithoutNormalsIsLitFlatInTimeInProportionToItsCornersWhereOneVertexHasThemAll) {
    // A fan of triangles around its first vertex, which turn a little from each to the next, so that the vertex is
    // copied wherever they have turned from its copy made last; with tangents, which go with normals it does not give.
    ModelTestFile file;
    int vertices = 0;
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            // The tip of the fan lies above the circle, so every triangle slants another way. With
            // the tip in the circle's plane they would all face alike, and nothing would have to
            // be copied.
            std::vector<Vector3> positions{{0, 1, 0}};
            for (int i = 0; i <= size; ++i) {
                // The points run through 6 radians, a little less than the full circle of about
                // 6.28, so the fan stays open. There are size + 1 of them, which makes size
                // triangles.
                const float turn = 6.0f * static_cast<float>(i) / static_cast<float>(size);
                positions.emplace_back(std::cos(turn), 0, std::sin(turn));
            }
            // The tip and size + 1 points. The last file that was built leaves its number here for
            // the comparison after the timing.
            vertices = static_cast<int>(positions.size());
            const std::vector<Vector4> tangents(positions.size(), Vector4(1, 0, 0, 1));
            file.buffer.assign(reinterpret_cast<const char*>(positions.data()), positions.size() * sizeof(Vector3));
            const std::string positionBytes = std::to_string(file.buffer.size());
            file.buffer.append(reinterpret_cast<const char*>(tangents.data()), tangents.size() * sizeof(Vector4));
            const std::string count = std::to_string(vertices);
            // Two views one after the other, the positions and then the tangents. No indices are
            // given; the mode makes a fan of the vertices in their order.
            file.text = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": )" +
                        std::to_string(file.buffer.size()) +
                        R"(, "uri": "BUFFER"}], "bufferViews": [{"buffer": 0, "byteLength": )" + positionBytes +
                        R"(}, {"buffer": 0, "byteOffset": )" + positionBytes + R"(, "byteLength": )" +
                        std::to_string(tangents.size() * sizeof(Vector4)) +
                        R"(}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" + count +
                        R"(, "type": "VEC3"}, {"bufferView": 1, "componentType": 5126, "count": )" + count +
                        R"(, "type": "VEC4"}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0, )"
                        R"("TANGENT": 1}, "mode": 6}]}]})";
        },
        [&] { Read(file.Binary()); });
    const ModelPrimitive& fan = Read(file.Binary())->Contents().meshes.at(0).primitives.at(0);
    EXPECT_GT(fan.VertexCount(), vertices) << "the first vertex is copied where the fan has turned";
    // Tangents belong to the normals they were made for. With normals that the reader made itself
    // the file's tangents no longer fit, so they are left out and not copied along.
    EXPECT_TRUE(fan.tangents.empty());
    for (std::size_t i = 0; i < fan.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return fan.positions[fan.indices[i + k]]; };
        const Vector3 face = Vector3::Cross(corner(1) - corner(0), corner(2) - corner(0)).Normalized();
        for (std::size_t k = 0; k < 3; ++k) {
            ASSERT_GT(Vector3::Dot(fan.normals[fan.indices[i + k]], face), 0.9999f) << i + k;
        }
    }
    // If each corner were compared with all the copies of the tip made so far, the time would grow
    // by about 64. Near 8 is expected, so 24 leaves room on both sides.
    EXPECT_LT(growth, 24) << "8 times the corners";
}

TEST_F(ModelReaderTest, EachNormalIsMadeAsNormalizingItsVectorMirroredMakesIt) {
    // Lengths of every kind in every place of a run of vectors: nothing, under the tolerance and just over it, numbers
    // too small to square, squares too large for a float, infinite and not a number; and a count that leaves a tail.
    constexpr float kInfinite = std::numeric_limits<float>::infinity(), kNaN = std::numeric_limits<float>::quiet_NaN();
    const float awkward[] = {0.0f,      -0.0f, 1e-45f, -1e-38f, 5e-6f, 1e-5f, 5.8e-6f,     1e20f, -3e38f,
                             kInfinite, kNaN,  1.0f,   -1.0f,   0.6f,  0.8f,  0.57735026f, 3.0f,  -0.25f};
    // First eight of length 1 exactly, which are as they were but mirrored, and then three of them and one not.
    std::vector<Vector3> normals = {{1, 0, 0},     {0, -1, -0.0f}, {-0.0f, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1},
                                    {0, -0.0f, 1}, {1, 0, -0.0f},  {0, 1, 0},     {-1, 0, 0}, {0, 0, 3}, {0, 0, 1}};
    std::mt19937 random(11);
    // 207 vectors: a multiple of 3, as the primitive has no indices, and 7 more than a multiple of
    // 8, or 3 more than a multiple of 4, so groups of either size leave some over.
    while (normals.size() < 3 * 69) {
        const auto pick = [&] { return awkward[random() % std::size(awkward)]; };
        normals.emplace_back(pick(), pick(), pick());
    }
    // Three in the tail that have just the tolerance, or one number under it, for their length.
    normals.back() = {1e-5f, 0, 0};
    // The length 1e-5 is compared with the same tolerance as in Normalized, and the numbers lie
    // right at it and just under it. A reader that used < where the other uses <= would differ
    // here and nowhere else.
    normals.end()[-2] = {0, -1e-5f, 0};
    normals.end()[-3] = {0, 0, 9.999999e-6f};
    std::vector<Vector3> lists = normals;
    // The positions may all be zero, since just the normals are looked at. They lie behind the
    // normals in the buffer, so the primitive names accessor 1 for them and accessor 0 for the
    // normals.
    lists.insert(lists.end(), normals.size(), Vector3::Zero());  // the positions, after the normals
    ModelTestFile file;
    file.buffer.assign(reinterpret_cast<const char*>(lists.data()), lists.size() * sizeof(Vector3));
    const std::string count = std::to_string(normals.size()), half = std::to_string(normals.size() * sizeof(Vector3));
    file.text = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": )" + std::to_string(file.buffer.size()) +
                R"(, "uri": "BUFFER"}], "bufferViews": [{"buffer": 0, "byteLength": )" + half +
                R"(}, {"buffer": 0, "byteOffset": )" + half + R"(, "byteLength": )" + half +
                R"(}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" + count +
                R"(, "type": "VEC3"}, {"bufferView": 1, "componentType": 5126, "count": )" + count +
                R"(, "type": "VEC3"}], "meshes": [{"primitives": [{"attributes": {"POSITION": 1, "NORMAL": 0}}]}]})";
    const ModelPrimitive& primitive = Read(file.Binary())->Contents().meshes.at(0).primitives.at(0);
    ASSERT_EQ(primitive.normals.size(), normals.size());
    for (std::size_t i = 0; i < normals.size(); ++i) {
        // Mirrored first and normalized after, in that order, with the engine's own function as
        // the measure. The reader may use a faster way as long as each bit agrees.
        const Vector3 expected = Vector3(-normals[i].x, normals[i].y, normals[i].z).Normalized();
        // Comparing bytes tells -0 from 0, and lets a number that is not one match the same bits,
        // which == would never do.
        EXPECT_EQ(std::memcmp(&primitive.normals[i], &expected, sizeof expected), 0)
            << "vector " << i << ", " << testing::PrintToString(normals[i]) << ": "
            << testing::PrintToString(primitive.normals[i]) << " rather than " << testing::PrintToString(expected);
    }
}

TEST_F(ModelReaderTest, EachVertexsWeightsAreTheUsableOnesScaledToAddUpTo1) {
    // Weights of every kind in every place: not numbers, infinite either way, below 0, negative zero, too small to
    // add, and vertices whose weights are all unusable; then a block's worth whose weights add up to 1, and a tail.
    constexpr float kInfinite = std::numeric_limits<float>::infinity(), kNaN = std::numeric_limits<float>::quiet_NaN();
    const float awkward[] = {0.0f, -0.0f, 1e-45f, -1e-45f, 3e38f, -3e38f, kInfinite, -kInfinite,
                             kNaN, 1.0f,  -1.0f,  0.25f,   0.5f,  0.125f, 0.3f,      0.1f};
    // The first vertex has nothing usable, the second adds up to 0, and the third adds up to 9e38,
    // which is more than a float can hold. After these come random mixtures up to 300 vertices.
    std::vector<Vector4> weights = {{kNaN, kInfinite, -1, -0.0f}, {-0.0f, 0, 0, 0}, {3e38f, 3e38f, 3e38f, 0}};
    std::mt19937 random(5);
    while (weights.size() < 300) {
        const auto pick = [&] { return awkward[random() % std::size(awkward)]; };
        weights.emplace_back(pick(), pick(), pick(), pick());
    }
    // 256 vertices whose weights already add up to 1 and 3 more behind them: enough for a whole
    // block that needs no scaling, whatever came before it, and a rest.
    while (weights.size() < 300 + 256 + 3) {
        // Both add up to exactly 1, the second as 0.25 + 0.5 + 0.125 + 0.125, all of which a float
        // holds without rounding.
        weights.push_back(weights.size() % 2 == 0 ? Vector4(1, 0, 0, 0) : Vector4(0.25f, 0.5f, 0.125f, 0.125f));
    }
    const std::string count = std::to_string(weights.size());
    ModelTestFile file;
    file.buffer.assign(reinterpret_cast<const char*>(weights.data()), weights.size() * sizeof(Vector4));
    // Zeros for the positions. The joints read the start of the same bytes, 4 for each vertex
    // where a position has 12, so each names joint 0 and the view is long enough.
    file.buffer.append(weights.size() * sizeof(Vector3), '\0');  // the positions, whose view the joints read too
    const std::string weightBytes = std::to_string(weights.size() * sizeof(Vector4)),
                      positionBytes = std::to_string(weights.size() * sizeof(Vector3));
    file.text = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": )" + std::to_string(file.buffer.size()) +
                R"(, "uri": "BUFFER"}], "bufferViews": [{"buffer": 0, "byteLength": )" + weightBytes +
                R"(}, {"buffer": 0, "byteOffset": )" + weightBytes + R"(, "byteLength": )" + positionBytes +
                R"(}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": )" + count +
                R"(, "type": "VEC4"}, {"bufferView": 1, "componentType": 5126, "count": )" + count +
                R"(, "type": "VEC3"}, {"bufferView": 1, "componentType": 5121, "count": )" + count +
                R"(, "type": "VEC4"}], "meshes": [{"primitives": [{"attributes": {"POSITION": 1, "JOINTS_0": 2, )"
                R"("WEIGHTS_0": 0}}]}]})";
    // A weight that is not a number fails the comparison with 0, so this also refuses those.
    const auto addsUpTo1 = [](const Vector4& w) {
        return w.x >= 0 && w.y >= 0 && w.z >= 0 && w.w >= 0 && std::abs(w.x + w.y + w.z + w.w - 1) < 1e-6f;
    };
    const ModelPrimitive& primitive = Read(file.Binary())->Contents().meshes.at(0).primitives.at(0);
    ASSERT_EQ(primitive.weights.size(), weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // What is infinite, not a number or below 0 counts as 0. For a negative zero std::max
        // gives back its first argument, so the sign stays, and the comparison of bytes below
        // holds the reader to that as well.
        const auto usable = [](float w) { return std::isfinite(w) ? std::max(w, 0.0f) : 0.0f; };
        Vector4 kept(usable(weights[i].x), usable(weights[i].y), usable(weights[i].z), usable(weights[i].w));
        float sum = kept.x + kept.y + kept.z + kept.w;
        // For 3e38 three times, a quarter of each is 7.5e37, and these add up to 2.25e38, which
        // fits. The quarter cancels out in the division, so the shares are the same: a third each.
        if (std::isinf(sum)) {
            // Too heavy for a float's sum: a quarter of each adds up within it.
            kept = kept * 0.25f;
            sum = kept.x + kept.y + kept.z + kept.w;
        }
        // A vertex without any usable weight follows its first joint wholly. Dividing by the sum
        // of 0 would give numbers that are not numbers, and the vertex would vanish.
        const Vector4 expected = sum > 0 ? kept / sum : Vector4(1, 0, 0, 0);
        EXPECT_EQ(std::memcmp(&primitive.weights[i], &expected, sizeof expected), 0)
            << "vertex " << i << ", " << testing::PrintToString(weights[i]) << ": "
            << testing::PrintToString(primitive.weights[i]) << " rather than " << testing::PrintToString(expected);
        EXPECT_TRUE(addsUpTo1(primitive.weights[i]))
            << "vertex " << i << ": " << testing::PrintToString(primitive.weights[i]);
    }
    // Read as two sets of the same weights, each vertex keeps its four heaviest, which add up to 1 as well.
    const auto twice = file.With(R"("WEIGHTS_0": 0)", R"("WEIGHTS_0": 0, "JOINTS_1": 2, "WEIGHTS_1": 0)");
    const ModelPrimitive& eight = Read(twice.Binary())->Contents().meshes.at(0).primitives.at(0);
    ASSERT_EQ(eight.weights.size(), weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i) {
        EXPECT_TRUE(addsUpTo1(eight.weights[i])) << "vertex " << i << ": " << testing::PrintToString(eight.weights[i]);
    }
}

/// A primitive of 600 vertices, more than two of the blocks in which the reader fills its lists: positions and normals
/// side by side in one view, six positions on either side of the blocks' edges changed by a sparse accessor, every
/// other attribute in a kind of number of its own, and one triangle past the last four of the corners' last block.
struct ManyVertices {
    static constexpr int kVertices = 600, kCorners = 903;
    // The first and the last vertex, and both sides of the edges at 256 and 512. They have to stay
    // in rising order, since the test that reads them back steps through the changed positions
    // with a counter. Their number is also written as 6 in the accessor's text.
    static constexpr int kChanged[] = {0, 255, 256, 511, 512, 599};
    // These lists are the file's contents before they become bytes. They are open so that a test
    // can spoil a single number and then ask for the file.
    std::vector<float> positionsAndNormals, tangents;
    std::vector<std::uint16_t> uvs, changedPlaces;
    std::vector<std::uint8_t> colors, joints, weights;
    std::vector<std::uint32_t> corners;
    std::vector<float> changedPositions;

    ManyVertices() {
        for (int i = 0; i < kVertices; ++i) {
            const auto f = static_cast<float>(i);
            // Six floats for each vertex: the position and then the normal. Each position is
            // another one, so a vertex read from the wrong place cannot pass.
            positionsAndNormals.insert(positionsAndNormals.end(), {f * 0.5f, -f, 3 - f, 1, f, -2});
            // Every third vertex has its bitangent on the other side, so the sign has to be read
            // for each vertex and not once for all.
            tangents.insert(tangents.end(), {f, 1, -f, i % 3 == 0 ? -1.0f : 1.0f});
            uvs.insert(uvs.end(), {static_cast<std::uint16_t>(i * 100), static_cast<std::uint16_t>(65535 - i)});
            // The first part starts again from 0 after 255, as the cast keeps the lowest byte:
            // vertex 256 has 0 again. The second part changes every third vertex and tells those
            // two apart.
            colors.insert(colors.end(), {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 3), 7, 255});
            joints.insert(joints.end(), {static_cast<std::uint8_t>(i % 7), static_cast<std::uint8_t>(i % 5), 3, 200});
            // The first weight is at least 1 and the second is 50, so the sum is never 0 and the
            // rule for vertices without weights stays out of play.
            weights.insert(weights.end(),
                           {static_cast<std::uint8_t>(i % 200 + 1), 50, 0, static_cast<std::uint8_t>(i % 2)});
        }
        for (int k = 0; k < kCorners; ++k) {
            // Steps of 7 scatter the corners over all the vertices, and the remainder keeps them
            // below 600. The order is uneven, so two corners that traded places show up.
            corners.push_back(static_cast<std::uint32_t>(k * 7 % kVertices));
        }
        for (const int place : kChanged) {
            changedPlaces.push_back(static_cast<std::uint16_t>(place));
            // Far from what the view holds at the same vertex, so a change that was passed over,
            // or applied to a neighbour, is seen at once.
            changedPositions.insert(changedPositions.end(), {-100.0f - place, 50, static_cast<float>(place)});
        }
        changedPlaces.insert(changedPlaces.end(), {0, 0});  // which keeps the views that follow on whole floats
    }

    // Builds the bytes and the text anew from the lists at each call, so a change made to a list
    // beforehand ends up in the file with offsets and lengths that still agree.
    ModelTestFile File() const {
        ModelTestFile file;
        file.buffer.clear();
        std::string views;
        // Appends a list to the buffer and writes the view that covers it. Views are numbered by
        // the order of these calls, from 0 to 8, and the accessors below name them by number, so a
        // call moved or added between them changes what they read. A stride of 0 leaves the member
        // out.
        const auto view = [&](const auto& list, int stride = 0) {
            const std::size_t bytes = list.size() * sizeof list[0];
            views += std::string(views.empty() ? "" : ", ") + R"({"buffer": 0, "byteOffset": )" +
                     std::to_string(file.buffer.size()) + R"(, "byteLength": )" + std::to_string(bytes) +
                     (stride ? R"(, "byteStride": )" + std::to_string(stride) : "") + "}";
            file.buffer.append(reinterpret_cast<const char*>(list.data()), bytes);
        };
        // 24 bytes from one vertex to the next: six floats for a position and a normal together.
        view(positionsAndNormals, 24);
        view(tangents);
        view(uvs);
        view(colors);
        view(joints);
        view(weights);
        view(corners);
        view(changedPlaces);
        view(changedPositions);
        std::string accessors;
        // Accessors are numbered by the order of the calls too, and the primitive's attributes at
        // the end name them from 0 to 7. The last argument takes further members and has to start
        // with a comma or be empty.
        const auto accessor = [&](int view, int componentType, int count, const char* type, const std::string& more) {
            accessors += std::string(accessors.empty() ? "" : ", ") + R"({"bufferView": )" + std::to_string(view) +
                         R"(, "componentType": )" + std::to_string(componentType) + R"(, "count": )" +
                         std::to_string(count) + R"(, "type": ")" + type + "\"" + more + "}";
        };
        accessor(0, 5126, kVertices, "VEC3",
                 R"(, "sparse": {"count": 6, "indices": {"bufferView": 7, "componentType": 5123}, )"
                 R"("values": {"bufferView": 8}})");
        // The same view as the positions, starting 12 bytes later, behind the three floats of the
        // first position.
        accessor(0, 5126, kVertices, "VEC3", R"(, "byteOffset": 12)");
        accessor(1, 5126, kVertices, "VEC4", "");
        accessor(2, 5123, kVertices, "VEC2", R"(, "normalized": true)");
        accessor(3, 5121, kVertices, "VEC4", R"(, "normalized": true)");
        accessor(4, 5121, kVertices, "VEC4", "");
        accessor(5, 5121, kVertices, "VEC4", R"(, "normalized": true)");
        accessor(6, 5125, kCorners, "SCALAR", "");
        file.text = R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": )" +
                    std::to_string(file.buffer.size()) + R"(, "uri": "BUFFER"}], "bufferViews": [)" + views +
                    R"(], "accessors": [)" + accessors +
                    R"(], "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "NORMAL": 1, "TANGENT": 2, )"
                    R"("TEXCOORD_0": 3, "COLOR_0": 4, "JOINTS_0": 5, "WEIGHTS_0": 6}, "indices": 7}]}]})";
        return file;
    }
};

TEST_F(ModelReaderTest, EveryVertexOfALargePrimitiveIsReadInItsPlace) {
    const ManyVertices made;
    const ModelPrimitive& primitive = Read(made.File().Binary())->Contents().meshes.at(0).primitives.at(0);
    ASSERT_EQ(primitive.positions.size(), std::size_t{ManyVertices::kVertices});
    for (const auto& list : {primitive.normals.size(), primitive.tangents.size(), primitive.uvs.size(),
                             primitive.colors.size(), primitive.joints.size(), primitive.weights.size()}) {
        ASSERT_EQ(list, primitive.positions.size());
    }
    // Divided in double and rounded to a float once at the end. Multiplying by a rounded 1 / 255
    // could differ in the last bit, and the comparisons below are exact.
    const auto normalized = [](std::uint32_t raw, double most) { return static_cast<float>(raw / most); };
    int changed = 0;
    for (int i = 0; i < ManyVertices::kVertices; ++i) {
        SCOPED_TRACE("vertex " + std::to_string(i));
        const float* p = &made.positionsAndNormals[i * 6];
        // The changed positions are taken one after the other as their vertices come up, which
        // works because both lists run in the same order. The normal of such a vertex still comes
        // from the view.
        if (std::ranges::find(ManyVertices::kChanged, i) != std::end(ManyVertices::kChanged)) {
            p = &made.changedPositions[changed++ * 3];
        }
        EXPECT_EQ(primitive.positions[i], Vector3(-p[0], p[1], p[2]));
        const float* n = &made.positionsAndNormals[i * 6 + 3];
        EXPECT_EQ(primitive.normals[i], Vector3(-n[0], n[1], n[2]).Normalized());
        const float* t = &made.tangents[i * 4];
        // Mirroring negates x of the tangent, and it also puts the bitangent on the other side, so
        // w changes its sign: the file's -1 is read as 1. The length is left as the file gives it.
        EXPECT_EQ(primitive.tangents[i], Vector4(-t[0], t[1], t[2], t[3] < 0 ? 1 : -1));
        // The file's v is 65535 - i, so vertex 0 has v = 1 in the file and 0 here.
        EXPECT_EQ(primitive.uvs[i],
                  Vector2(normalized(made.uvs[i * 2], 65535), 1 - normalized(made.uvs[i * 2 + 1], 65535)));
        const std::uint8_t* c = &made.colors[i * 4];
        EXPECT_EQ(primitive.colors[i],
                  Color(normalized(c[0], 255), normalized(c[1], 255), normalized(c[2], 255), normalized(c[3], 255)));
        const std::uint8_t* j = &made.joints[i * 4];
        EXPECT_EQ(primitive.joints[i], (std::array<std::uint16_t, 4>{j[0], j[1], j[2], j[3]}));
        const std::uint8_t* w = &made.weights[i * 4];
        const Vector4 weight(normalized(w[0], 255), normalized(w[1], 255), normalized(w[2], 255),
                             normalized(w[3], 255));
        // Divided by their sum, as the raw ones seldom add up to 1: vertex 0 has 1 and 50, which
        // become 1/51 and 50/51.
        EXPECT_EQ(primitive.weights[i], weight / (weight.x + weight.y + weight.z + weight.w));
    }
    ASSERT_EQ(primitive.indices.size(), made.corners.size());
    for (std::size_t k = 0; k < made.corners.size(); k += 3) {
        // Mirrored, each triangle's last two corners change places.
        EXPECT_EQ(primitive.indices[k], made.corners[k]) << k;
        EXPECT_EQ(primitive.indices[k + 1], made.corners[k + 2]) << k;
        EXPECT_EQ(primitive.indices[k + 2], made.corners[k + 1]) << k;
    }
}

TEST_F(ModelReaderTest, TheFirstFaultInALargePrimitiveIsBlamedWhereverItLies) {
    struct Case {
        // Spoils one or more numbers of a freshly made primitive before its file is built.
        std::function<void(ManyVertices&)> change;
        std::string reason;
    };
    // Vertex 300 is read from the view itself, while the sixth changed position belongs to vertex
    // 599 and comes in through the sparse part, so both ways are checked for numbers that are not
    // finite. Index 600 is the smallest that is past 600 vertices. Those of 3000000000 and more do
    // not fit a signed 32-bit number, where they would turn negative and look small.
    const Case cases[] = {
        {[](ManyVertices& m) { m.positionsAndNormals[300 * 6 + 1] = std::numeric_limits<float>::infinity(); },
         "meshes[0].primitives[0].attributes.POSITION: a position is not a finite number"},
        {[](ManyVertices& m) { m.changedPositions[5 * 3] = std::numeric_limits<float>::quiet_NaN(); },
         "meshes[0].primitives[0].attributes.POSITION: a position is not a finite number"},
        // Past the first block of corners, the first past the vertices is blamed, not the largest.
        {[](ManyVertices& m) {
             // Three faults in one list: the first in the file's order has to be named, though a
             // later one is larger and another is closer to the limit.
             m.corners[700] = 650;
             m.corners[800] = 9000;
             m.corners[899] = 600;
         },
         "meshes[0].primitives[0].indices: index 650 is past the 600 vertices"},
        // Wherever it lies among the corners read at once, however large, and among those left over.
        {[](ManyVertices& m) { m.corners[792] = 600; },
         "meshes[0].primitives[0].indices: index 600 is past the 600 vertices"},
        {[](ManyVertices& m) { m.corners[795] = 3000000000; },
         "meshes[0].primitives[0].indices: index 3000000000 is past the 600 vertices"},
        {[](ManyVertices& m) { m.corners[899] = 601; },
         "meshes[0].primitives[0].indices: index 601 is past the 600 vertices"},
        {[](ManyVertices& m) { m.corners[901] = 4000000000; },
         "meshes[0].primitives[0].indices: index 4000000000 is past the 600 vertices"},
        // A triangle's second and third corners, which change places as they are read, are blamed in the file's order.
        {[](ManyVertices& m) {
             // Corners 700 and 701 are the second and third of triangle 233, as 3 * 233 = 699.
             // After the swap 650 lies first in memory, but the message has to name 9000, which
             // comes first in the file.
             m.corners[700] = 9000;
             m.corners[701] = 650;
         },
         "meshes[0].primitives[0].indices: index 9000 is past the 600 vertices"},
    };
    for (const auto& [change, reason] : cases) {
        // Made anew for each case, so that one fault does not carry over into the next.
        ManyVertices made;
        change(made);
        EXPECT_THAT(ErrorOf([&] { Read(made.File().Binary()); }), testing::HasSubstr(reason)) << reason;
    }
}
TEST_F(ModelReaderTest, EveryCutOfABinaryFileIsRefused) {
    const std::string bytes = ModelTestFile().Binary();
    // Every length from nothing up to one byte short, which covers cuts inside the header, inside
    // a chunk's length, in the text and in the buffer. Which message comes is left open; it just
    // has to be one.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        EXPECT_NE(ErrorOf([&] { Read(bytes.substr(0, length)); }), "") << length;
    }
    std::string lying = bytes;
    // The header holds the file's length in bytes 8 to 11, lowest byte first. The length of a
    // binary file is a multiple of 4, so a lowest byte of 255 can never be the true one.
    lying[8] = '\xFF';  // The length of the whole file.
    EXPECT_THAT(ErrorOf([&] { Read(lying); }), testing::HasSubstr("the file says it has"));
}

TEST_F(ModelReaderTest, TheGameFolderNamesAModelFileThatIsDamagedOrLacksItsBuffer) {
    // The buffer's file is left unwritten on purpose. The message has to name both files, as the
    // one that is to blame is not the one that was asked for.
    WriteGameFile("hero.gltf", ModelTestFile().Beside("hero.bin"));
    EXPECT_THAT(ErrorOf([] { Assets::Load("hero.gltf"); }),
                testing::AllOf(testing::HasSubstr("hero.gltf"), testing::HasSubstr("hero.bin")));
    // Begins like a binary model and stops after five bytes, before the header is complete.
    WriteGameFile("broken.glb", "glTF\x02");
    EXPECT_THAT(ErrorOf([] { Assets::Load("broken.glb"); }), testing::HasSubstr("broken.glb"));
}

TEST_F(ModelReaderTest, EachTextureReadsItsImageThroughItsOwnSamplerAndCoordinates) {
    WriteGameFile("looks.gltf", MadeModelFile("looks.gltf"));
    WriteGameFile("quarters.png", MadeModelFile("quarters.png"));
    const Ref<ModelAsset> model = As<ModelAsset>(Assets::Load("looks.gltf"));
    ASSERT_TRUE(model);
    // Throws for a name that is not in the file, so a mistake in the table below is told by its
    // name and does not go on with an empty reference.
    const auto material = [&](const std::string& name) {
        const Ref<Material> found =
            model->Contents().materials.Find([&](Ref<Material> m) { return m->Name() == name; });
        if (!found) {
            throw std::logic_error("the file has no material " + name);
        }
        return found;
    };
    using enum TextureWrap;
    constexpr TextureFilter kPoint = TextureFilter::Point, kSmooth = TextureFilter::Bilinear;
    struct Case {
        std::string material;
        TextureSampling sampling;
        bool mipmaps = false;
    };
    // The two wraps come first, along u and along v, and the pairs with them exchanged would show
    // a mix-up of the two. Of the filters, the second is the one used where the picture is shrunk,
    // as the two cases named for it differ there. The last case names no sampling and expects the
    // defaults.
    const Case cases[] = {
        {"RepeatClamp", {Repeat, Clamp, kPoint, kPoint, kSmooth}},
        {"MirrorRepeat", {Mirror, Repeat, kPoint, kPoint, kSmooth}},
        {"ClampMirror", {Clamp, Mirror, kPoint, kPoint, kSmooth}},
        {"Smooth", {Clamp, Clamp, kSmooth, kSmooth, kSmooth}},
        {"ShrunkNearest", {Repeat, Repeat, kSmooth, kPoint, kSmooth}},
        {"ShrunkSmooth", {Repeat, Repeat, kPoint, kSmooth, kSmooth}},
        {"FileClampMirror", {Clamp, Mirror, kPoint, kPoint, kPoint}, /*mipmaps=*/true},
        {"GreyTexture", {}},
    };
    List<Ref<Texture>> seen;
    for (const auto& [name, sampling, mipmaps] : cases) {
        const Ref<Texture> texture = material(name)->texture;
        ASSERT_TRUE(texture) << name;
        EXPECT_EQ(texture->Sampling(), sampling) << name;
        EXPECT_EQ(texture->mipmaps, mipmaps) << name;
        // A sampling belongs to the texture object, so two materials that need different ones
        // cannot share it, even when their pixels are the same.
        EXPECT_FALSE(seen.Contains(texture)) << name << " reads a texture of its own";
        seen.Add(texture);
    }
    // The first three read one image, each through its sampler, and the panel of the second set another of those.
    const Ref<Texture> quarters = material("RepeatClamp")->texture;
    EXPECT_TRUE(std::ranges::equal(material("ClampMirror")->texture->Pixels(), quarters->Pixels()));
    EXPECT_EQ(material("SecondUvs")->texture->Sampling(), (TextureSampling{Clamp, Clamp, kPoint, kPoint, kSmooth}));
    EXPECT_EQ(material("SecondUvs")->GetInt(MaterialProperty::kMainTextureUv), 1);
    EXPECT_EQ(material("RepeatClamp")->GetInt(MaterialProperty::kMainTextureUv), 0);
    // The image of a file of its own is shared with whatever else shows that file, and stays as its file says.
    const Ref<Texture> shared = As<Texture>(Assets::Load("quarters.png"));
    // The model shows this picture with clamped and mirrored edges and with mipmaps. Those
    // settings must sit on a copy: on the shared texture they would change how everything else
    // that uses the file looks.
    EXPECT_EQ(shared->Sampling(), TextureSampling());
    EXPECT_FALSE(shared->mipmaps);
    EXPECT_TRUE(std::ranges::equal(material("FileClampMirror")->texture->Pixels(), shared->Pixels()));

    EXPECT_TRUE(material("RedEmission")->GetTexture(MaterialProperty::kEmissionMap));
    EXPECT_TRUE(material("MattTexture")->GetTexture(MaterialProperty::kMetallicMap));
    EXPECT_EQ(material("MattTexture")->metallic, 1) << "the texture multiplies the factor";
    // Factors are linear, and a material's colours are as shown.
    EXPECT_NEAR(material("GreyFactor")->color.r, std::pow(0.2f, 1 / 2.2f), 1e-6f);
    // The factor that the file gives for the emission, beside its map; white leaves the picture's
    // colours as they are.
    EXPECT_EQ(material("RedEmission")->emission, Color::White());
}

TEST_F(ModelReaderTest, MadeTangentsRunAsTheTextureDoesAndAtRightAnglesToTheNormalWhereItGivesNoWay) {
    // A square facing the camera, its corners clockwise, the texture's u along x and v up the square; a fifth vertex
    // that no triangle uses, and a sixth whose normal has no length.
    const std::vector<Vector3> positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {5, 5, 5}, {6, 6, 6}};
    // The normals point to the side from which the corners run clockwise: the cross product of the
    // edges (0, 2, 0) and (2, 2, 0) is (0, 0, -4).
    std::vector<Vector3> normals(6, Vector3::Back());
    normals[5] = Vector3::Zero();
    const std::vector<std::uint32_t> square = {0, 1, 2, 0, 2, 3};
    const std::vector<Vector2> spread = {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {}, {}};
    // The same square with u running from right to left, as in a mesh that uses one half of a
    // picture for both of its sides.
    const std::vector<Vector2> flipped = {{1, 0}, {1, 1}, {0, 1}, {0, 0}, {}, {}};
    // All corners read one point of the picture, so there is no direction in which u grows, and
    // the tangent has to be chosen from the normal alone.
    const std::vector<Vector2> together(6, Vector2(0.5f, 0.5f));
    // What holds for every tangent, whether the texture gives a direction or not: length 1, at
    // right angles to the normal, and a w of 1 or -1. At the sixth vertex the normal is zero, so
    // the right angle holds by itself and the length is what counts.
    const auto check = [&](const std::vector<Vector4>& tangents, const std::string& label) {
        ASSERT_EQ(tangents.size(), 6u) << label;
        for (std::size_t i = 0; i < tangents.size(); ++i) {
            const Vector3 tangent = tangents[i].XYZ();
            EXPECT_NEAR(tangent.Length(), 1, 1e-5f) << label << ", vertex " << i;
            EXPECT_NEAR(Vector3::Dot(tangent, normals[i]), 0, 1e-5f) << label << ", vertex " << i;
            EXPECT_EQ(std::abs(tangents[i].w), 1) << label << ", vertex " << i;
        }
    };
    const std::vector<Vector4> made = MakeTangents(positions, normals, spread, square);
    check(made, "spread");
    for (int i = 0; i < 4; ++i) {
        // Along u, which grows with x on this square. With the normal (0, 0, -1), the cross
        // product of normal and tangent is (0, -1, 0), so w has to be -1 for the bitangent to
        // point up.
        EXPECT_TRUE(IsNear(made[i].XYZ(), Vector3::Right(), 1e-5f)) << i;
        // As the shader takes them: the bitangent, cross(normal, tangent) times w, runs up the picture.
        EXPECT_TRUE(IsNear(Vector3::Cross(normals[i], made[i].XYZ()) * made[i].w, Vector3::Up(), 1e-5f)) << i;
    }
    const std::vector<Vector4> mirrored = MakeTangents(positions, normals, flipped, square);
    check(mirrored, "flipped");
    for (int i = 0; i < 4; ++i) {
        // The tangent turns round with u while v still runs up, so the cross product already
        // points up and w changes its sign.
        EXPECT_TRUE(IsNear(mirrored[i].XYZ(), Vector3::Left(), 1e-5f)) << i;
        EXPECT_EQ(mirrored[i].w, -made[i].w) << "a picture turned over is on the other side; " << i;
    }
    check(MakeTangents(positions, normals, together, square), "together");
}

TEST_F(ModelReaderTest, TangentsMadeForAMeshWithANormalMapAgreeWithThoseTheModellingToolWrites) {
    // The same character exported twice by the tool, without tangents as it does by default and with its own.
    const Ref<ModelAsset> made = Read(MadeModelFile("walker.glb"));
    const Ref<ModelAsset> written = Read(MadeModelFile("walker_tangents.glb"));
    // Mesh 0 has a normal map and is compared in full. Mesh 1 has none, and there the point is
    // that no tangents are made, even though the tool could write them.
    for (int mesh = 0; mesh < 2; ++mesh) {
        const ModelPrimitive& ours = made->Contents().meshes.at(mesh).primitives.at(0);
        const ModelPrimitive& tools = written->Contents().meshes.at(mesh).primitives.at(0);
        const bool mapped = static_cast<bool>(made->Contents().materials[ours.material]->normalMap);
        EXPECT_EQ(mapped, mesh == 0) << "the body has a normal map, the hat none";
        if (!mapped) {
            EXPECT_TRUE(ours.tangents.empty()) << "a mesh without a normal map needs no tangents";
            continue;
        }
        // The tangents are compared vertex by vertex, which means something only where both files
        // list the same vertices in the same order.
        ASSERT_EQ(ours.positions, tools.positions);
        ASSERT_EQ(ours.tangents.size(), tools.tangents.size());
        int apart = 0, sides = 0;
        for (std::size_t i = 0; i < ours.tangents.size(); ++i) {
            const Vector4 a = ours.tangents[i], b = tools.tangents[i];
            EXPECT_NEAR(Vector3::Dot(a.XYZ(), ours.normals[i]), 0, 1e-4f) << i;
            EXPECT_NEAR(a.XYZ().Length(), 1, 1e-4f) << i;
            // Adds 1 where the two directions are too far apart. Counting them gives one failure
            // with the number of bad vertices, in place of one line for each vertex of the
            // character.
            apart += Vector3::Dot(a.XYZ(), b.XYZ()) < 0.99f;
            // The side has to agree exactly: with w the wrong way round, bumps of the normal map
            // would look like dents along one axis.
            sides += a.w != b.w;
        }
        EXPECT_EQ(apart, 0) << "of " << ours.tangents.size() << " tangents, more than 8 degrees from the tool's";
        EXPECT_EQ(sides, 0) << "of " << ours.tangents.size() << " tangents, on the other side from the tool's";
    }
}

}  // namespace
}  // namespace Engine
