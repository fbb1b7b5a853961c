#include "desktop/window.h"

#include <SDL.h>

#include <map>

#include "engine/animation/clip_player.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/model/mesh_renderer.h"
#include "engine/model/model_asset.h"
#include "engine/model/model_test_file.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/image_file.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "support/engine_test.h"

namespace Desktop {
namespace {

using namespace Engine;

/// Draws for real, off screen. The camera looks along +z at a blue background, and shows one unit as ten pixels.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Screen::SetResolution(100, 100);
        window.emplace("Test");
        camera = AddCamera(Color::Blue());
    }

    static Ref<Camera> AddCamera(const Color& background) {
        const auto added = Make<WorldObject>("Camera")->AddComponent<Camera>();
        added->GetTransform()->SetPosition({0, 0, -10});
        added->orthographic = true;
        added->background = CameraBackground::Color;
        added->backgroundColor = background;
        return added;
    }

    static Ref<ShapeRenderer> AddCube(const Vector3& center, const Vector3& size, const Color& color,
                                      bool lit = false) {
        const auto cube = Make<WorldObject>("Cube")->AddComponent<ShapeRenderer>();
        cube->center = center;
        cube->size = size;
        cube->color = color;
        cube->SharedMaterial()->lit = lit;
        cube->SharedMaterial()->smoothness = 0;
        return cube;
    }

    /// Places a whole file of the model tests', with a clip player, drawn in an unlit white that shows from both sides.
    Ref<WorldObject> PlaceMadeModel(const std::string& name) const {
        WriteGameFile(name, MadeModelFile(name));
        const auto placed = NewObject(name);
        placed->AddComponent<ClipPlayer>();
        const auto renderer = Make<MeshRenderer>();
        renderer->model = As<ModelAsset>(Assets::Load(name));
        placed->Attach(renderer);
        const auto white = Make<Material>();
        white->lit = false;
        white->doubleSided = true;
        for (const auto& each : placed->GetComponentsInChildren<MeshRenderer>()) {
            each->materials = List<Ref<Material>>::Filled(8, white);
        }
        return placed;
    }

    void Draw(const std::function<void(DrawList&)>& overlay = [](DrawList&) {}) {
        Graphics::RenderCameras();
        overlay(Graphics::Overlay());
        Graphics::RenderOverlay();
        window->Present();
        picture = DecodeImage(window->Screenshot());
    }

    /// Draws, and with QARN_PICTURES set to a folder keeps the picture there as `name`.png to be looked at.
    void Draw(const std::string& name) {
        Draw();
        if (const char* folder = std::getenv("QARN_PICTURES")) {
            Files::Write(std::string(folder) + "/" + name + ".png", EncodePng(picture->Width(), picture->Pixels()));
        }
    }

    /// Places one of the files that the model tests read, turned so that the file's front faces the camera.
    Ref<WorldObject> PlaceModelFile(const std::string& name) {
        WriteGameFile(name, MadeModelFile(name));
        const Ref<WorldObject> placed = PlaceModel(As<ModelAsset>(Assets::Load(name)));
        placed->GetTransform()->SetEulerAngles({0, 180, 0});
        return placed;
    }

    static Ref<WorldObject> PlaceModel(Ref<ModelAsset> model) {
        const auto placed = NewObject(model->Name());
        placed->AddComponent<ClipPlayer>();
        const auto renderer = Make<MeshRenderer>();
        renderer->model = model;
        placed->Attach(renderer);
        return placed;
    }

    /// From the bottom left.
    testing::AssertionResult Shows(int x, int y, const Color& expected) const {
        const Color found = picture->PixelAt(x, y);
        const Color error = found - expected;
        return testing::AssertionResult(Vector3(error.r, error.g, error.b).Length() < 0.02f)
               << "the pixel is " << found.r << " " << found.g << " " << found.b;
    }

    /// How many pixels of two pictures differ by more than a tenth in their channels together.
    static int Differing(Ref<Texture> a, Ref<Texture> b) {
        int count = 0;
        for (int y = 0; y < a->Height(); ++y) {
            for (int x = 0; x < a->Width(); ++x) {
                const Color d = a->PixelAt(x, y) - b->PixelAt(x, y);
                count += std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 0.1f;
            }
        }
        return count;
    }

    std::optional<Window> window;
    Ref<Camera> camera;
    Ref<Texture> picture;
};

TEST_F(WindowTest, NearSurfacesHideFarOnesAndTranslucentOnesBlend) {
    AddCube({3, 3, -2}, {1, 1, 1}, Color::Black().WithAlpha(0.5f));
    AddCube({2, 2, 0}, {-1, 1, 1}, Color::Green());
    AddCube({2.5f, 2.5f, 3}, {5, 5, 1}, Color::Red());
    Draw();
    EXPECT_TRUE(Shows(70, 70, Color::Green()));
    EXPECT_TRUE(Shows(80, 80, {0.5f, 0, 0}));
    EXPECT_TRUE(Shows(95, 55, Color::Red()));
    EXPECT_TRUE(Shows(70, 30, Color::Blue()));
    EXPECT_TRUE(Shows(30, 70, Color::Blue()));
}

TEST_F(WindowTest, TheSunThrowsShadows) {
    AddCube({0, 0, 3.5f}, {10, 10, 1}, Color::Gray(), /*lit=*/true);
    AddCube({0, 0, 0}, {1, 1, 1}, Color::Gray(), /*lit=*/true);
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({1, 0, 1});
    Draw();
    EXPECT_LT(picture->PixelAt(80, 50).g, picture->PixelAt(20, 50).g - 0.1f);

    sun->shadows = false;
    Draw();
    EXPECT_TRUE(Shows(80, 50, picture->PixelAt(20, 50)));
}

TEST_F(WindowTest, AGroundThatTheModellingToolExportedCastsShadowsButNotOnItself) {
    // The tool's plane casts shadows, as every mesh does unless told not to; close up, under a low sun and a high one,
    // it stays as lit as without shadows where the box's shadow does not fall, and the box's shadow falls on it.
    WriteGameFile("exported_ground.glb", MadeModelFile("exported_ground.glb"));
    const Ref<WorldObject> placed = PlaceModel(As<ModelAsset>(Assets::Load("exported_ground.glb")));
    const Ref<Transform> box = placed->GetTransform()->Find("Box");
    camera->orthographic = false;
    camera->GetTransform()->SetPosition({1.5f, 0.8f, -2.5f});
    camera->GetTransform()->LookAt(Vector3(0, 0.3f, 0));
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    for (const float elevation : {8.0f, 50.0f}) {
        sun->GetTransform()->SetEulerAngles({elevation, 60, 0});
        std::map<std::pair<bool, bool>, Ref<Texture>> shown;
        for (const bool withBox : {false, true}) {
            box->Object()->SetActive(withBox);
            for (const bool shadows : {false, true}) {
                sun->shadows = shadows;
                Draw("ground_" + ToString(ToInt(elevation)) + (withBox ? "_box" : "") + (shadows ? "_shadows" : ""));
                shown[{withBox, shadows}] = picture;
            }
        }
        EXPECT_EQ(Differing(shown[{false, false}], shown[{false, true}]), 0)
            << "the ground alone, sun at " << elevation;
        EXPECT_GT(Differing(shown[{true, false}], shown[{true, true}]), 100)
            << "the box's shadow, sun at " << elevation;
    }
}

TEST_F(WindowTest, ACutOutThrowsNoShadowThroughItsHoles) {
    AddCube({0, 0, 3.5f}, {10, 10, 1}, Color::Gray(), /*lit=*/true);
    const auto panel = AddCube({0, 0, 0}, {4, 4, 1}, Color::Gray(), /*lit=*/true);
    panel->shape = Shape::Quad;
    // The lower half of the picture is below the cut-off, the upper half above it.
    const auto holes = Make<Texture>(1, 2);
    holes->SetPixel(0, 0, Color::White().WithAlpha(0));
    holes->SetPixel(0, 1, Color::White());
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({1, 0, 1});
    const Ref<Material> material = panel->SharedMaterial();
    material->alphaCutoff = 0.5f;
    for (const bool asMask : {false, true}) {
        (asMask ? material->mask : material->texture) = holes;
        (asMask ? material->texture : material->mask) = {};
        Draw();
        // The sun throws the panel's shadow 3 units to the right, past its edge at 2.
        const Color lit = picture->PixelAt(10, 40);
        EXPECT_LT(picture->PixelAt(85, 60).g, lit.g - 0.1f) << "the upper half throws a shadow; mask " << asMask;
        EXPECT_TRUE(Shows(85, 35, lit)) << "the lower half throws none; mask " << asMask;
        EXPECT_TRUE(Shows(50, 35, lit)) << "and shows the wall behind it; mask " << asMask;
    }
}

TEST_F(WindowTest, QuadsAreTexturedTintedMaskedAndClipped) {
    const auto texture = Make<Texture>(1, 2);
    texture->filter = TextureFilter::Point;
    texture->SetPixel(0, 1, Color::Green());
    const auto masked = Make<Material>();
    masked->mask = Make<Texture>(1, 1, Color::White().WithAlpha(0.5f));
    const auto overlay = [&](DrawList& list) {
        list.PushClip({0, 0, 20, 30});
        list.AddRect({0, 0, 40, 40}, Color::Yellow(), texture);
        list.PopClip();
        DrawQuad quad;
        quad.corners = {Vector2(60, 60), {90, 60}, {90, 90}, {60, 90}};
        quad.material = masked;
        list.Add(quad);
    };
    Draw(overlay);
    EXPECT_TRUE(Shows(10, 90, Color::Green()));
    EXPECT_TRUE(Shows(10, 75, Color::Yellow()));
    EXPECT_TRUE(Shows(10, 65, Color::Blue()));
    EXPECT_TRUE(Shows(30, 90, Color::Blue()));
    EXPECT_TRUE(Shows(75, 25, {0.5f, 0.5f, 1}));

    texture->SetPixel(0, 1, Color::Red());
    Draw(overlay);
    EXPECT_TRUE(Shows(10, 90, Color::Red()));
}

TEST_F(WindowTest, CamerasDrawIntoTexturesAndOverEachOther) {
    AddCube({0, 2.5f, 0}, {10, 5, 1}, Color::Red())->Object()->SetLayer(1);
    camera->visibleLayers = 0;
    const auto portrait = AddCamera(Color::Clear());
    portrait->targetTexture = Make<RenderTexture>(16, 16);
    const auto inset = AddCamera(Color::Green());
    inset->background = CameraBackground::Keep;
    inset->viewport = Rect(0.5f, 0, 0.5f, 0.5f);
    inset->depth = 1;
    for (int round = 0; round < 2; ++round) {
        Draw([&](DrawList& list) { list.AddRect({0, 0, 40, 40}, Color::White(), portrait->targetTexture); });
        EXPECT_TRUE(Shows(20, 90, Color::Red()));
        EXPECT_TRUE(Shows(20, 70, Color::Blue()));
        EXPECT_TRUE(Shows(75, 40, Color::Red()));
        EXPECT_TRUE(Shows(75, 10, Color::Blue()));
        EXPECT_TRUE(Shows(75, 90, Color::Blue()));
        portrait->targetTexture->Release();
    }
}

/// A square of two units facing the camera, moved by the one joint "Bone" of its skin, with the given colour at its
/// corners.
Ref<ModelAsset> SkinnedSquare(const Color& corners) {
    ModelPrimitive square;
    square.positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    square.normals.assign(4, Vector3::Back());
    square.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    square.colors.assign(4, corners);
    square.joints.assign(4, {0, 0, 0, 0});
    square.weights.assign(4, {1, 0, 0, 0});
    square.indices = {0, 1, 2, 0, 2, 3};
    square.material = 0;
    ModelContents contents;
    contents.meshes.push_back({.name = "Square", .primitives = {square}, .bounds = Bounds({}, {2, 2, 0})});
    contents.nodes = {{.name = "Square", .mesh = 0, .skin = 0}, {.name = "Bone"}};
    contents.roots = {0, 1};
    contents.skins.push_back({.joints = {1}, .inverseBindMatrices = {Matrix4::Identity()}});
    const auto material = Make<Material>();
    material->lit = false;
    contents.materials.Add(material);
    return Make<ModelAsset>(std::move(contents));
}

TEST_F(WindowTest, AModelIsDrawnInItsMaterialAndVertexColoursAndMovedByItsJoints) {
    const auto placed = NewObject("Placed");
    const auto renderer = Make<MeshRenderer>();
    renderer->model = SkinnedSquare(Color::Red());
    placed->Attach(renderer);
    const Ref<Material> material = renderer->model->Contents().materials[0];
    Draw();
    EXPECT_TRUE(Shows(50, 50, Color::Red()));
    EXPECT_TRUE(Shows(65, 50, Color::Blue()));

    placed->GetTransform()->Find("Bone")->SetPosition({3, 0, 0});
    Draw();
    EXPECT_TRUE(Shows(50, 50, Color::Blue())) << "the joint took the square away";
    EXPECT_TRUE(Shows(80, 50, Color::Red()));

    material->color = Color::Red().WithAlpha(0.2f);
    material->alphaCutoff = 0.5f;
    Draw();
    EXPECT_TRUE(Shows(80, 50, Color::Blue())) << "pixels below the cut-off are left out";
    material->alphaCutoff = 0.1f;
    Draw();
    EXPECT_TRUE(Shows(80, 50, Color::Red())) << "and those above it are opaque";

    placed->GetTransform()->Find("Bone")->SetLocalEulerAngles({0, 180, 0});
    Draw();
    EXPECT_TRUE(Shows(80, 50, Color::Blue())) << "the back of a one-sided square is not drawn";
    material->doubleSided = true;
    Draw();
    EXPECT_TRUE(Shows(80, 50, Color::Red()));
}

TEST_F(WindowTest, AMeshIsDrawnMovedByItsMorphTargetsAtTheWeightsThatItsClipPlays) {
    const Ref<WorldObject> cube = PlaceMadeModel("morphing_cube.glb");
    // The cube of two units at the middle, its top lifted by half a unit by the node's weights.
    Draw();
    EXPECT_TRUE(Shows(50, 50, Color::White()));
    EXPECT_TRUE(Shows(50, 63, Color::White())) << "the top is lifted";
    EXPECT_TRUE(Shows(50, 67, Color::Blue()));
    EXPECT_TRUE(Shows(25, 50, Color::Blue()));

    cube->GetComponent<ClipPlayer>()->Play("Morph");
    StepSeconds(1);
    Draw();
    EXPECT_TRUE(Shows(25, 50, Color::White())) << "the first target pulls the left side out by two units";
    EXPECT_TRUE(Shows(50, 63, Color::Blue())) << "and the second is let go";
    StepSeconds(1);
    Draw();
    EXPECT_TRUE(Shows(25, 50, Color::Blue()));
    EXPECT_TRUE(Shows(50, 67, Color::White())) << "the second target lifts the top by a unit";
}

TEST_F(WindowTest, EachOfTheJointsOfASkinOf200MovesWhatItBears) {
    const Ref<WorldObject> skinned = PlaceMadeModel("many_joints.glb");
    // Squares of a unit at -3, -1, 1 and 3 along x, borne by the joints 199, 64, 63 and 0.
    Draw();
    for (const int x : {20, 40, 60, 80}) {
        EXPECT_TRUE(Shows(x, 50, Color::White())) << x;
        EXPECT_TRUE(Shows(x + 10, 50, Color::Blue())) << x;
    }
    skinned->GetTransform()->Find("Shape/Joint199")->SetLocalPosition({0, 2, 0});
    skinned->GetTransform()->Find("Shape/Joint64")->SetLocalPosition({0, -2, 0});
    Draw();
    EXPECT_TRUE(Shows(20, 50, Color::Blue()));
    EXPECT_TRUE(Shows(20, 70, Color::White())) << "the last joint lifted its square";
    EXPECT_TRUE(Shows(40, 50, Color::Blue()));
    EXPECT_TRUE(Shows(40, 30, Color::White())) << "the 65th lowered its own";
    EXPECT_TRUE(Shows(60, 50, Color::White()));
    EXPECT_TRUE(Shows(80, 50, Color::White()));
}

/// The panels of looks.gltf stand ten units apart along x; the camera looks at one at a time.
class ModelLooksPictureTest : public WindowTest {
protected:
    ModelLooksPictureTest() {
        WriteGameFile("quarters.png", MadeModelFile("quarters.png"));
        PlacePanels("looks.gltf");
    }

    /// Places the panels of another file in place of those placed.
    void PlacePanels(const std::string& file) {
        if (placed) {
            DestroyNow(placed);
        }
        placed = PlaceModelFile(file);
        model = placed->GetComponent<MeshRenderer>()->model;
    }

    Ref<Material> MaterialOf(const std::string& name) const {
        return model->Contents().materials.Find([&](Ref<Material> m) { return m->Name() == name; });
    }

    /// Draws the panel of that name, which its own node of the file places, with the camera before its middle.
    void DrawPanel(const std::string& panel) {
        const Ref<Transform> node = placed->GetTransform()->Find(panel);
        ASSERT_TRUE(node) << panel;
        camera->GetTransform()->SetPosition(node->Position() + Vector3(0, 0, -10));
        Draw("model_" + panel);
    }

    /// A black background and no light from around, as the modelling tool's renders of panels are made.
    void InTheDark() const {
        camera->backgroundColor = Color::Black();
        const auto dark = NewObject("Dark")->AddComponent<Environment>();
        dark->skyColor = dark->horizonColor = dark->ambientAbove = dark->ambientBelow = Color::Black();
    }

    /// Draws each panel of the tool's file `file` in the dark against the tool's own render of it, named after the
    /// file and the panel: they may differ in the odd pixel between two colours, which the two filter a little
    /// otherwise.
    void ExpectPanelsAsTheToolRendersThem(const std::string& file, std::initializer_list<std::string> panels) {
        PlacePanels(file + ".glb");
        InTheDark();
        for (const std::string& panel : panels) {
            DrawPanel(panel);
            EXPECT_LT(Differing(DecodeImage(MadeModelFile(file + "_" + panel + ".png")), picture), 50) << panel;
        }
    }

    Color Middle(const std::string& panel) {
        DrawPanel(panel);
        return picture->PixelAt(50, 50);
    }

    /// A texture of a black texel beside a green one, read between them, shows within 7 % the green of a factor of
    /// half the green in light, as a base colour and as an emission. `shown` gives the colour of the middle of a part
    /// of the picture, named after its material.
    template <typename Shown>
    static void ExpectTheBlendInTheGreenOfItsFactor(Shown shown, const char* factor, const char* emissionFactor) {
        for (const auto& [textured, expectedOf] :
             {std::pair("GreenBlend", factor), std::pair("GreenBlendEmission", emissionFactor)}) {
            const Color expected = shown(expectedOf);
            EXPECT_GT(expected.g, 0.3f) << expectedOf;
            const Color blended = shown(textured);
            EXPECT_NEAR(blended.g, expected.g, 0.07f * expected.g) << textured;
            EXPECT_NEAR(blended.r, expected.r, 0.02f) << textured;
        }
    }

    Ref<WorldObject> placed;
    Ref<ModelAsset> model;
};

TEST_F(ModelLooksPictureTest, AModelsMaterialsShowTheirFactorsAndTexturesAsTheFileMeansThem) {
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    const Color greyFactor = Middle("GreyFactor");
    EXPECT_TRUE(Shows(50, 50, greyFactor));
    EXPECT_GT(greyFactor.r, 0.05f) << "the panel is lit";
    EXPECT_TRUE(Shows(50, 50, greyFactor)) << "a factor is linear, as the texture's colour becomes";
    Middle("GreyTexture");
    EXPECT_TRUE(Shows(50, 50, greyFactor)) << "the texture whose linear grey is the factor's";
    Middle("GreyVertices");
    EXPECT_TRUE(Shows(50, 50, greyFactor)) << "the vertices' colour, linear as the factor is";
    Middle("BlackEmission");
    EXPECT_TRUE(Shows(50, 50, greyFactor)) << "an emission of 1 times a black texture adds nothing";
    const Color red = Middle("RedEmission");
    EXPECT_GT(red.r, greyFactor.r + 0.3f) << "a red texture's emission";
    EXPECT_TRUE(Shows(50, 50, {red.r, greyFactor.g, greyFactor.b})) << "adds red alone";
    const Color matt = Middle("MattFactors");
    Middle("MattTexture");
    EXPECT_TRUE(Shows(50, 50, matt)) << "a texture of roughness 1 and metalness 0 times factors of 1";
    // The normal map tilts every normal up the picture, towards the sun, which shines down and away.
    const Color flat = Middle("Flat");
    const Color tilted = Middle("TiltedWithTangents");
    EXPECT_GT(tilted.g, flat.g + 0.05f) << "a normal map bends the light";
    Middle("TiltedWithout");
    EXPECT_TRUE(Shows(50, 50, tilted)) << "and bends it as well by tangents made for a mesh without them";
}

TEST_F(ModelLooksPictureTest, EachTextureOfAModelIsReadAsItsSamplerAndItsCoordinatesSay) {
    for (auto material : model->Contents().materials) {
        material->lit = false;
    }
    // The picture of red and green above blue and yellow, over coordinates from -1 to 2 across a panel of 30 pixels
    // from the middle, so that a pixel's middle at 35 + 10 (u + 1) reads u, and at 65 - 10 (v + 1) reads v, the
    // file's v running down the picture.
    const Color quarters[2][2] = {{Color::Red(), Color::Green()}, {Color::Blue(), Color::Yellow()}};
    const auto column = [](float u) { return ToInt(35 + 10 * (u + 1)); };
    const auto row = [](float v) { return ToInt(65 - 10 * (v + 1)); };
    // Which half of the picture a coordinate reads, just before the picture and half a picture before it.
    using Halves = std::array<int, 2>;
    const Halves repeat = {0, 1}, clamp = {0, 0}, mirror = {1, 0};
    struct Case {
        std::string panel;
        Halves across, up;
    };
    const Case cases[] = {
        {"RepeatClamp", repeat, clamp},
        {"MirrorRepeat", mirror, repeat},
        {"ClampMirror", clamp, mirror},
        {"FileClampMirror", clamp, mirror},
    };
    for (const auto& [panel, across, up] : cases) {
        DrawPanel(panel);
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                const float u = -0.75f + 0.5f * i, v = -0.75f + 0.5f * j;
                EXPECT_TRUE(Shows(column(u), row(v), quarters[up[j]][across[i]])) << panel << " at " << u << ", " << v;
            }
        }
        EXPECT_TRUE(Shows(column(0.25f), row(0.75f), Color::Blue())) << panel << " within the picture";
    }
    // Over the panel's own coordinates, read smoothly, and through a second set where the first stands still.
    DrawPanel("Smooth");
    // Near half of each in light, which shows at about 0.73 of each.
    const Color between = picture->PixelAt(50, 57);
    EXPECT_TRUE(between.r > 0.55f && between.r < 0.85f && between.g > 0.55f && between.g < 0.85f)
        << "between red and green: " << between.r << " " << between.g;
    DrawPanel("SecondUvs");
    EXPECT_TRUE(Shows(40, 60, Color::Red()));
    EXPECT_TRUE(Shows(60, 60, Color::Green()));
    EXPECT_TRUE(Shows(40, 40, Color::Blue()));
    EXPECT_TRUE(Shows(60, 40, Color::Yellow()));
    // Eight texels across four pixels, shrunk to the nearest texel however they are magnified, or smoothly.
    const auto grey = [](Color c) { return c.r > 0.25f && c.r < 0.75f; };
    EXPECT_FALSE(grey(Middle("ShrunkNearest"))) << picture->PixelAt(50, 50).r;
    EXPECT_TRUE(grey(Middle("ShrunkSmooth"))) << picture->PixelAt(50, 50).r;
}

TEST_F(ModelLooksPictureTest, AColourTextureBlendsItsTexelsAsLightAddsUp) {
    // Black beside green, magnified smoothly: the middle pixel is half of each in light, as the factor of half the
    // green is. Blended as the bytes stand, the middle would be far darker than the factor.
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    ExpectTheBlendInTheGreenOfItsFactor([&](const std::string& panel) { return Middle(panel); }, "HalfGreenFactor",
                                        "HalfGreenEmission");
}

TEST_F(ModelLooksPictureTest, ANormalMapBendsByItsScaleAndAnOcclusionMapDarkensTheLightFromAroundByItsStrength) {
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    EXPECT_EQ(MaterialOf("TiltedByNone")->normalScale, 0.0f);
    const Color flat = Middle("Flat");
    const Color tilted = Middle("TiltedWithTangents");
    Middle("TiltedByNone");
    EXPECT_TRUE(Shows(50, 50, flat)) << "a scale of 0 leaves the surface flat";
    const Color half = Middle("TiltedByHalf");
    EXPECT_GT(half.g, flat.g + 0.02f) << "half the scale bends it";
    EXPECT_LT(half.g, tilted.g - 0.02f) << "and bends it less than the whole";

    // The occlusion map keeps a quarter of the light from around; the sun's is left whole.
    const Color occluded = Middle("Occluded");
    const Color halfOccluded = Middle("HalfOccluded");
    EXPECT_LT(occluded.b, halfOccluded.b - 0.03f) << "the whole strength darkens more than half";
    EXPECT_LT(halfOccluded.b, flat.b - 0.03f) << "and half darkens too";
    DestroyNow(sun->Object());
    const Color shade = Middle("Occluded");
    const Color open = Middle("Flat");
    // Only the light from around is left: a quarter of it, in light.
    EXPECT_NEAR(std::pow(shade.b, 2.2f), 0.25f * std::pow(open.b, 2.2f), 0.02f);
}

TEST_F(ModelLooksPictureTest, TheModellingToolsNormalMapStrengthAndOcclusionMapShowAsTheToolSetsThem) {
    // Panels exported by the tool with its default settings: ridges that slope left and right by a Normal Map node of
    // strength 1 and of 0, and bands that keep a fifth of the light from around in an occlusion map.
    PlacePanels("exported_maps.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({1, 0, 1});
    std::map<std::string, Ref<Texture>> shown;
    for (const std::string panel : {"Bumped", "Unbumped", "Plain"}) {
        DrawPanel(panel);
        shown[panel] = picture;
    }
    DestroyNow(sun->Object());
    for (const std::string panel : {"Occluded", "Open"}) {
        DrawPanel(panel);
        shown[panel] = picture;
    }
    EXPECT_GT(Differing(shown["Bumped"], shown["Unbumped"]), 1000) << "the strength bends the light";
    EXPECT_EQ(Differing(shown["Unbumped"], shown["Plain"]), 0) << "and a strength of 0 leaves the panel flat";
    EXPECT_GT(Differing(shown["Occluded"], shown["Open"]), 1000) << "the occlusion map darkens the light from around";
}

TEST_F(ModelLooksPictureTest, ANormalMapOnAPanelThatTheFileMirrorsBendsTheLightAsOnThePanelAsMade) {
    // The tool's export of one normal map, whose slopes tilt up and down in bands up the panel, on a panel as made and
    // on one scaled by -1 across. The tool shows both alike: the map's "up" stays up the picture, however the panel's
    // left and right are turned over, and the sun straight above and before them lights both halves alike.
    PlacePanels("exported_mirrored.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    DrawPanel("Stepped");
    const Ref<Texture> made = picture;
    // A band that tilts towards the sun beside one that tilts away.
    EXPECT_GT(std::abs(made->PixelAt(50, 45).g - made->PixelAt(50, 55).g), 0.1f) << "the map bends the light";
    DrawPanel("SteppedMirrored");
    EXPECT_LT(Differing(made, picture), 100) << "the mirrored panel's bands are lit as the first's";
}

TEST_F(ModelLooksPictureTest, TheModellingToolsSpheresOfABlendedTextureAndOfItsFactorShowOneGreen) {
    // The format's sample of linear interpolation as the tool exports it, in one picture: a sphere textured between a
    // black and a green texel beside one of half the green in light, as base colours and as emissions.
    PlacePanels("exported_blend.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    Draw("exported_blend");
    // The pixel whose middle is the sphere's.
    const auto middle = [&](const std::string& sphere) {
        const Ref<Transform> node = placed->GetTransform()->Find(sphere);
        return picture->PixelAt(static_cast<int>(std::floor(50 + 10 * node->Position().x)), 50);
    };
    ExpectTheBlendInTheGreenOfItsFactor(middle, "HalfGreen", "HalfGreenEmission");
}

TEST_F(ModelLooksPictureTest, AnEmissionThatTheModellingToolMadeBrighterThanWhiteShowsItsWholeStrength) {
    // "Strong" is half as red, a tenth as green and a twentieth as blue at a strength of 4, which the tool writes as a
    // factor of 1 at most and a strength of 2: its green and blue are as "Matched"'s, and its red is brighter.
    PlacePanels("exported_glow.glb");
    const Color strong = Middle("Strong");
    const Color matched = Middle("Matched");
    EXPECT_GT(matched.g, 0.5f) << "the factor of 0.4 in light";
    EXPECT_NEAR(strong.g, matched.g, 0.02f);
    EXPECT_NEAR(strong.b, matched.b, 0.02f);
    EXPECT_GT(strong.r, matched.r + 0.01f) << "twice the red of the factor of 1, rolled off";
}

TEST_F(ModelLooksPictureTest, ASurfaceThatTheModellingToolMadeOfAConstantColourShowsItWhateverTheLight) {
    // "Flat" is the tool's Background shader of (0.1, 0.6, 0.2), which the tool shows as that colour; "Shaded" is
    // the same colour on a lit surface, which the light changes.
    PlacePanels("exported_flat.glb");
    const Color shown(std::pow(0.1f, 1 / 2.2f), std::pow(0.6f, 1 / 2.2f), std::pow(0.2f, 1 / 2.2f));
    Middle("Flat");
    EXPECT_TRUE(Shows(50, 50, shown)) << "without a light";
    const Color shadedInTheDark = Middle("Shaded");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    Middle("Shaded");
    EXPECT_FALSE(Shows(50, 50, shadedInTheDark)) << "the sun lights the shaded panel";
    Middle("Flat");
    EXPECT_TRUE(Shows(50, 50, shown)) << "and leaves the flat one as it was";
}

TEST_F(ModelLooksPictureTest, ATextureThatTheModellingToolMapsShowsMovedTurnedAndScaledAsTheToolShowsIt) {
    // Four coloured quarters that the tool's Mapping node moves, turns a twelfth and scales unevenly, which it writes
    // as a transform of the texture that the file needs: as an unlit surface's colour and as a black surface's
    // emission, in the dark. Both show as the tool's own render of the first, but for the odd pixel between two
    // colours that the two filter a little otherwise; the picture as it stands in the file differs in most pixels.
    PlacePanels("exported_mapped.glb");
    InTheDark();
    const Ref<Texture> tool = DecodeImage(MadeModelFile("exported_mapped.png"));
    for (const std::string panel : {"Mapped", "MappedGlow"}) {
        DrawPanel(panel);
        EXPECT_LT(Differing(tool, picture), 50) << panel;
    }
    // A shader of the material's own reads them so moved too.
    MaterialOf("Mapped")->shader =
        Make<Shader>("vec4 Shade(vec2 uv) { return uShown(texture(_MainTex, uv), uSrgb_MainTex) * _Color; }");
    DrawPanel("Mapped");
    EXPECT_LT(Differing(tool, picture), 50) << "with a shader of its own";
}

TEST_F(ModelLooksPictureTest, AMeshThatItsBoneStretchesOrMirrorsIsLitAsTheSameMeshSoScaledByItsObject) {
    // The tool's export of pairs that it lights alike: balls stretched to two and a half times their width, "Plain"
    // by its node's scale and "Posed" by the scale keys of the bone of "Stretch"; and panels of a normal map whose
    // slopes tilt up and down in bands up them, scaled by -1 across, "Mirrored" by its node and "Flipped" by the bone
    // of "Flip". A sun from the side and above lights a stretched ball's normals where they turn across its length,
    // not along it, and a mirrored panel's bands as the panel's own up and down, on the side that faces it.
    PlacePanels("exported_stretched.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({1, -1, 1});
    for (const auto& [byObject, byBone] : {std::pair("Plain", "Stretch"), std::pair("Mirrored", "Flip")}) {
        placed->GetComponent<ClipPlayer>()->Play(byBone);
        StepSeconds(0.02f);
        DrawPanel(byObject);
        const Ref<Texture> scaled = picture;
        DrawPanel(byBone);
        EXPECT_EQ(Differing(scaled, picture), 0) << byBone;
    }
}

TEST_F(ModelLooksPictureTest, ManyMeshesTwoSetsOfCoordinatesAndPaintedVerticesShowAsTheModellingToolsRender) {
    // Panels that the tool exported, each against its own render in the dark: 36 meshes each of a material of its own
    // colour; an alpha clipped at 0.8 through one set of coordinates beside an emission through a second, turned; and
    // a texture times the colours painted on the vertices.
    ExpectPanelsAsTheToolRendersThem("exported_sets", {"Tiles", "TwoSets", "Painted"});
}

TEST_F(ModelLooksPictureTest, TexturesThatTheModellingToolExportedShowAsItsRender) {
    // Panels that the tool exported, each against its own render in the dark: an emission of a picture at a strength
    // of 2.5; one mesh that two objects share, turned otherwise; and a picture of 16 bits a sample, which the file
    // keeps as the tool loaded it.
    ExpectPanelsAsTheToolRendersThem("exported_textured", {"GlowMap", "Linked", "Deep"});
}

TEST_F(ModelLooksPictureTest, AMetalnessAndRoughnessThatTheModellingToolReadsFromAPictureShowAsTheSameFactors) {
    // The tool's export of a metal of a roughness of 0.3, read from the blue and the green of a picture, beside the
    // same of factors: lit by a sun, the two show alike, and the factors the other way round otherwise.
    PlacePanels("exported_textured.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    DrawPanel("Polished");
    const Ref<Texture> factors = picture;
    DrawPanel("MetalMap");
    EXPECT_LT(Differing(factors, picture), 50);
    const Ref<Material> swapped = MaterialOf("Polished");
    swapped->metallic = 0.3f;
    swapped->smoothness = 0;
    DrawPanel("Polished");
    EXPECT_GT(Differing(factors, picture), 1000) << "a metalness and a roughness the other way round show otherwise";
}

TEST_F(ModelLooksPictureTest, AMeshWithoutNormalsIsLitFlatAsTheModellingToolShadesItsFaces) {
    // The tool's export of a ball shaded flat, and of the same ball smooth, whose mesh the file holds a second time
    // without its normals, as "Bare": lit by a sun from the side and above, the bare ball shows the flat one's faces.
    PlacePanels("exported_faceted.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({1, -1, 1});
    DrawPanel("Faceted");
    const Ref<Texture> faceted = picture;
    DrawPanel("Smooth");
    EXPECT_GT(Differing(faceted, picture), 1000) << "the smooth ball shows otherwise";
    DrawPanel("Bare");
    EXPECT_LT(Differing(faceted, picture), 50);
}

/// Places the character that the modelling tool exported, seen from its left, lit by a sun from the front.
class WalkerPictureTest : public WindowTest {
protected:
    WalkerPictureTest() {
        camera->GetTransform()->SetPosition({-10, 0.95f, 0});
        camera->GetTransform()->SetForward({1, 0, 0});
        camera->orthographicSize = 1.2f;
        const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
        sun->GetTransform()->SetForward({0.5f, -0.5f, -1});
    }

    /// Where the end of each limb stands, against where the tool itself put it: a leg's bone is 0.9 long and an arm's
    /// 0.55, along the bone's y. The tool's x runs the other way. The engine steps in whole frames of its own, so
    /// a frame of the tool's is drawn up to half of one early or late, by which a limb moves a centimetre at most.
    static void ExpectLimbsWhereTheToolPutsThem(Ref<WorldObject> placed, const Json& ends, const std::string& when) {
        for (const auto& [limb, end] : ends.Members()) {
            const Ref<Transform> joint = placed->GetComponentsInChildren<Transform>().Find(
                [&](Ref<Transform> t) { return t->Object()->Name() == limb; });
            ASSERT_TRUE(joint) << limb;
            const Vector3 shown = joint->TransformPoint(Vector3(0, limb.starts_with("Leg") ? 0.9f : 0.55f, 0));
            const std::vector<Json> axes = end.Items();
            const Vector3 tool(-axes[0].Float(), axes[1].Float(), axes[2].Float());
            EXPECT_LT(Vector3::Distance(shown, tool), 0.02f) << limb << ", " << when;
        }
    }

    /// The lowest row of the picture, counted from its bottom, that shows more than the background.
    int LowestDrawnRow() const {
        for (int y = 0; y < picture->Height(); ++y) {
            for (int x = 0; x < picture->Width(); ++x) {
                if (!Shows(x, y, Color::Blue())) {
                    return y;
                }
            }
        }
        return picture->Height();
    }
};

TEST_F(WalkerPictureTest, ACharacterThatTheModellingToolExportedWalksAsItDoesWithoutItsScaleKeys) {
    // The tool writes scale keys of 1 for every joint; the same file without them must walk the same.
    WriteGameFile("walker.glb", MadeModelFile("walker.glb"));
    const Ref<ModelAsset> walker = As<ModelAsset>(Assets::Load("walker.glb"));
    ModelContents unscaled = walker->Contents();
    unscaled.clips.Clear();
    for (ModelAnimation& animation : unscaled.animations) {
        std::erase_if(animation.channels, [](const ModelChannel& c) { return c.property == AnimatedProperty::Scale; });
    }
    const auto withoutScales = Make<ModelAsset>(std::move(unscaled));
    std::vector<Ref<Texture>> pictures[2];
    for (const int twin : {0, 1}) {
        const Ref<WorldObject> placed = PlaceModel(twin == 0 ? walker : withoutScales);
        const std::string name = twin == 0 ? "walker" : "walker_without_scales";
        Draw(name + "_rest");
        pictures[twin].push_back(picture);
        placed->GetComponent<ClipPlayer>()->Play("Walk");
        for (int step = 1; step <= 4; ++step) {
            StepSeconds(0.25f);
            Draw(name + "_" + ToString(step));
            pictures[twin].push_back(picture);
        }
        DestroyNow(placed);
    }
    const std::vector<Ref<Texture>>& shown = pictures[0];
    picture = shown[0];
    EXPECT_FALSE(Shows(50, 50, Color::Blue())) << "the body, whose mesh has no name, is drawn";
    EXPECT_FALSE(Shows(50, 88, Color::Blue())) << "and the hat that the head carries";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(Differing(shown[i], pictures[1][i]), 0) << "picture " << i;
    }
    // A quarter into the clip one leg swings forward and the other back, and three quarters in the other way round.
    EXPECT_GT(Differing(shown[1], shown[0]), 100);
    EXPECT_GT(Differing(shown[1], shown[3]), 100);
}

TEST_F(WalkerPictureTest, AWalkThatTheModellingToolExportedOnCubicSplinesStepsAsItsContinuousTwin) {
    // The tool writes the legs' keys on opposite hemispheres; between them, taken as they stand, a leg would swing
    // up through the body. Both clips put the limbs where the tool itself poses them.
    WriteGameFile("exported_walk.glb", MadeModelFile("exported_walk.glb"));
    const Ref<ModelAsset> walker = As<ModelAsset>(Assets::Load("exported_walk.glb"));
    const Json pose = Json::Parse(MadeModelFile("exported_walk_pose.json"));
    std::map<int, Ref<Texture>> pictures[2];
    for (const int twin : {0, 1}) {
        const Ref<WorldObject> placed = PlaceModel(walker);
        const std::string clip = twin == 0 ? "Walk" : "WalkContinuous";
        placed->GetComponent<ClipPlayer>()->Play(clip);
        int at = 0;
        for (const int frame : {16, 31, 47}) {
            StepSeconds((frame - at) / 24.0f);
            at = frame;
            Draw("exported_" + clip + "_" + ToString(frame));
            pictures[twin][frame] = picture;
            // The hips stand a unit, some 40 rows, above the ground, and a swinging foot leaves it by a fifth of that
            // at most; a leg that folded would lift its foot to the hips.
            EXPECT_LT(LowestDrawnRow(), 25) << clip << " at frame " << frame;
            ExpectLimbsWhereTheToolPutsThem(placed, pose.At(ToString(frame)), clip + " at frame " + ToString(frame));
        }
        DestroyNow(placed);
    }
    for (const auto& [frame, exported] : pictures[0]) {
        EXPECT_LE(Differing(exported, pictures[1][frame]), 500) << "frame " << frame;
    }
}

TEST_F(WindowTest, AnArmTurnsTheShortWayBetweenKeysOfOppositeSigns) {
    // The arm turns from 170 to 190 degrees, with its last key written as its negative, as a tool may write it. The
    // hand three units out stands at 180 degrees halfway, right of the middle as the camera sees it, and the clip
    // draws as its twin whose keys were written as they turn; the long way round would bring it left, by 0 degrees.
    const Ref<WorldObject> placed = PlaceMadeModel("turns.gltf");
    const auto player = placed->GetComponent<ClipPlayer>();
    for (const std::string clip : {"Linear", "Cubic"}) {
        std::vector<Ref<Texture>> pictures[2];
        for (const int twin : {0, 1}) {
            player->Play(twin == 0 ? clip : clip + "Continuous");
            for (int step = 1; step <= 3; ++step) {
                StepSeconds(0.25f);
                Draw("turns_" + clip + "_" + ToString(twin) + "_" + ToString(step));
                pictures[twin].push_back(picture);
            }
            player->StopAll();
        }
        for (std::size_t i = 0; i < pictures[0].size(); ++i) {
            EXPECT_EQ(Differing(pictures[0][i], pictures[1][i]), 0) << clip << " at " << i;
        }
        picture = pictures[0][1];
        EXPECT_TRUE(Shows(80, 50, Color::White())) << clip;
        EXPECT_TRUE(Shows(20, 50, Color::Blue())) << clip;
    }
}

class ShaderEffect : public ImageEffect {
public:
    explicit ShaderEffect(const std::string& source) : shader(Make<Shader>(source)) {}

    void OnCameraImage(Ref<RenderTexture> source, Ref<RenderTexture> destination) override {
        CheckSupport();
        const Ref<Material> material = MaterialFor(shader, {});
        if (IsSupported()) {
            material->SetFloat("_Amount", 0.5f);
            material->SetInt("_Channel", 1);
        } else {
            DisableAsUnsupported();
        }
        Graphics::DrawImage(source, destination, material);
    }

private:
    Ref<Shader> shader;
};

TEST_F(WindowTest, AnEffectDrawsThroughItsShaderAndABrokenOneIsPassedBy) {
    const auto broken = camera->Object()->AddComponent<ShaderEffect>("vec4 Shade(vec2 uv) { return nonsense; }");
    camera->Object()->AddComponent<ShaderEffect>(R"(
        uniform float _Amount;
        uniform int _Channel;
        vec4 Shade(vec2 uv) { vec4 c = texture(_MainTex, uv); c[_Channel] += _Amount; return c; })");
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        EXPECT_TRUE(Shows(50, 50, {0, 0.5f, 1}));
        EXPECT_FALSE(broken->IsEnabled());
    }
}

// Its macros are taken back after its text, so that the player's code after it compiles as it is written.
TEST_F(WindowTest, AnEffectWhoseMacrosNameThePlayersCodeDraws) {
    const auto effect = camera->Object()->AddComponent<ShaderEffect>(R"(
        uniform float _Amount;
        uniform int _Channel;
        vec4 Shade(vec2 uv) { vec4 c = texture(_MainTex, uv); c[_Channel] += _Amount; return c; }
        #define main broken
        #define outColor nonsense)");
    Draw();
    EXPECT_TRUE(Shows(50, 50, {0, 0.5f, 1}));
    EXPECT_TRUE(effect->IsEnabled());
}

TEST_F(WindowTest, SystemEventsBecomeInput) {
    for (const auto& [symbol, key] : {std::pair<SDL_Keycode, int>(SDLK_UP, 273),
                                      {SDLK_a, 97},
                                      {SDLK_F12, 293},
                                      {SDLK_KP_7, 263},
                                      {SDLK_LSHIFT, 304}}) {
        SDL_Event event{.key = {}};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = symbol;
        SDL_PushEvent(&event);
        window->PollEvents();
        Input::Step(0);
        EXPECT_TRUE(Input::KeyPressed(KeyCode{key})) << key;
    }

    SDL_Event event{.motion = {}};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = 10;
    event.motion.y = 30;
    SDL_PushEvent(&event);
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    window->PollEvents();
    Input::Step(0);
    EXPECT_EQ(Input::MousePosition(), Vector3(10, 70, 0));
    EXPECT_TRUE(Platform::QuitRequested());
}

TEST_F(ModelLooksPictureTest, TheModellingToolsClippedBlendedOneSidedAndSecondCoordinatesShowAsTheToolShowsThem) {
    // The tool's export of a red picture whose opacity is 0 over the left half of each panel, 0.3 over the next
    // quarter and 1 over the last, as an alpha clip, an alpha blend and opaque; a panel whose back the tool culls; and
    // red beside blue read through a second set of coordinates that runs the other way across.
    PlacePanels("exported_alpha.glb");
    const auto sun = Make<WorldObject>("Sun")->AddComponent<Light>();
    sun->GetTransform()->SetForward({0, -1, 1});
    const Color background = Color::Blue();
    const int clear = 30, faint = 60, solid = 80;
    const auto red = [&](int x) { return picture->PixelAt(x, 50).r > 0.5f && picture->PixelAt(x, 50).b < 0.4f; };

    DrawPanel("Clipped");
    EXPECT_TRUE(Shows(clear, 50, background)) << "an opacity below the cut-off is cut";
    EXPECT_TRUE(Shows(faint, 50, background)) << "0.3 is below the tool's 0.5";
    EXPECT_TRUE(red(solid));
    const Color opaqueRed = picture->PixelAt(solid, 50);

    DrawPanel("Blended");
    EXPECT_TRUE(Shows(clear, 50, background));
    const Color faintRed = picture->PixelAt(faint, 50);
    EXPECT_GT(faintRed.r, background.r + 0.2f) << "0.3 of the red over the background";
    EXPECT_LT(faintRed.b, background.b - 0.1f);
    EXPECT_LT(faintRed.r, opaqueRed.r - 0.1f);
    EXPECT_TRUE(red(solid));

    DrawPanel("Opaque");
    for (const int x : {clear, faint}) {
        EXPECT_TRUE(Shows(x, 50, opaqueRed)) << "an opaque surface shows its colour whatever the opacity, at " << x;
    }

    DrawPanel("OneSided");
    EXPECT_TRUE(red(50)) << "its front is drawn";
    camera->GetTransform()->SetPosition(camera->GetTransform()->Position() + Vector3(0, 0, 20));
    camera->GetTransform()->SetEulerAngles({0, 180, 0});
    Draw("model_OneSided_behind");
    for (const int x : {clear, faint, solid}) {
        EXPECT_TRUE(Shows(x, 50, background)) << "its back is culled, at " << x;
    }
    camera->GetTransform()->SetEulerAngles({0, 0, 0});

    DrawPanel("SecondUvs");
    EXPECT_TRUE(red(70)) << "the second set reads the picture's left on the panel's right";
    const Color left = picture->PixelAt(30, 50);
    EXPECT_GT(left.b, left.r + 0.2f) << "and its right on the panel's left";
}

}  // namespace
}  // namespace Desktop
