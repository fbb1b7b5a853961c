/*
 * Checks what a camera computes and what a frame hands to the render device: projection,
 * visibility, drawing order, image effects, detail levels, and the limits on cameras and
 * reflection probes. A shared fixture supplies one camera whose numbers can be worked out by hand.
 * No test needs a display: results are read from renderers and views, from effects that note their
 * images, or from a recording device set for the length of a test. Limits and the device are
 * global state, so the fixture restores the former and the tests that set the latter clear it.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/renderers.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/world_object.h"
#include "engine/storage/input_limits.h"
#include "support/engine_test.h"
#include "support/test_log.h"

namespace Engine {
namespace {

/// A camera at (0, 0, -10) that looks along +z, with a field of view of 90 degrees, on a screen of 200 by 100.
class CameraTest : public EngineTest {
protected:
    CameraTest() {
        Screen::SetResolution(200, 100);
        camera = Make<WorldObject>("Camera")->AddComponent<Camera>();
        // The detail level and camera limit tests below rely on this camera being the main one.
        camera->Object()->SetTag("MainCamera");
        camera->fieldOfView = 90;
        camera->GetTransform()->SetPosition({0, 0, -10});
    }
    // Limits() returns a reference to shared settings, so a limit lowered by one test would
    // otherwise carry over into the next.
    ~CameraTest() override { Limits() = kept; }

    Ref<Camera> camera;
    // Copied while the members are initialised, before a test body can change a limit.
    const InputLimits kept = Limits();
};

TEST_F(CameraTest, ScreenPointsStartAtTheBottomLeftAndCarryTheDistance) {
    // At distance 10 a field of view of 90 degrees reaches 10 units up and, at 200 by 100, 20
    // units sideways. So x = 10 gives (10 / 20 + 1) / 2 = 0.75 of 200, which is 150, and y = 5
    // gives 0.75 of 100, which is 75.
    EXPECT_LT(Vector3::Distance(camera->WorldToScreen({10, 5, 0}), {150, 75, 10}), 1e-3f);
    // The point lies 2 units behind the camera, which shows as a negative distance rather than as
    // a mirrored point in front.
    EXPECT_LT(camera->WorldToViewport({0, 0, -12}).z, 0);

    camera->orthographic = true;
    camera->viewport = Rect(0.5f, 0, 0.5f, 1);
    // The viewport is the right half of the screen, a square of 100 pixels that starts at x = 100.
    // The point lands on its top left corner, and its distance is 30 - (-10) = 40.
    EXPECT_LT(Vector3::Distance(camera->WorldToScreen({-5, 5, 30}), {100, 100, 40}), 1e-3f);
}

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
    camera->GetTransform()->SetEulerAngles({20, 35, 10});
    // The uneven scale must not leak into the projection: the distances checked below are in world
    // units.
    camera->GetTransform()->SetLocalScale({2, 3, 4});
    camera->viewport = Rect(0.25f, 0.1f, 0.5f, 0.8f);
    const Vector3 point(6, -2, -1);
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        const Vector3 onScreen = camera->WorldToScreen(point);
        EXPECT_LT(Vector3::Distance(camera->ScreenToWorld(onScreen), point), 1e-3f);

        const Ray ray = camera->ScreenToRay(onScreen);
        // Holds only if the ray's direction has length one and its origin lies on the line through
        // the point.
        EXPECT_LT(Vector3::Distance(ray.PointAt(Vector3::Distance(ray.origin, point)), point), 1e-3f);
        // Rays start on the near plane, not at the camera's own position, in both projections.
        EXPECT_NEAR(camera->WorldToScreen(ray.origin).z, camera->nearClip, 1e-4f);

        // Clip space runs from -1 to 1 and the viewport from 0 to 1, hence the shift by one and
        // the halving.
        const Vector2 clip = camera->WorldToClip().MultiplyPoint(point).XY();
        EXPECT_LT(Vector2::Distance((clip + Vector2::One()) / 2, camera->WorldToViewport(point).XY()), 1e-4f);
    }
}

TEST_F(CameraTest, RenderersAreVisibleWithoutADisplay) {
    camera->farClip = 50;
    camera->visibleLayers = LayerMask::Of(0);
    const auto cube = Make<WorldObject>("Cube")->AddComponent<ShapeRenderer>();
    // Visibility is the outcome of a rendered frame, so a renderer is not visible before the first
    // one.
    EXPECT_FALSE(cube->IsVisible());

    struct Case {
        Vector3 position;
        int layer;
        bool visible;
    };
    // At z = 0 the view is 20 units wide to each side. At x = 21 the centre is outside, but the
    // shape still reaches in; at 22 it does not. The far plane stands at -10 + 50 = 40, so a
    // centre at 40 still shows and one at 41 does not. The last case must stay a visible one, or
    // the check after the loop would prove nothing.
    for (const auto& [position, layer, visible] :
         {Case{{0, 0, 0}, 0, true}, Case{{0, 0, 0}, 3, false}, Case{{21, 0, 0}, 0, true}, Case{{22, 0, 0}, 0, false},
          Case{{0, -12, 0}, 0, false}, Case{{0, 0, -11}, 0, false}, Case{{0, 0, 41}, 0, false},
          Case{{0, 0, 40}, 0, true}}) {
        cube->GetTransform()->SetPosition(position);
        cube->Object()->SetLayer(layer);
        Graphics::RenderCameras();
        EXPECT_EQ(cube->IsVisible(), visible) << position.x << " " << position.y << " " << position.z;
    }
    // Disabling takes effect at once, without another frame.
    cube->SetEnabled(false);
    EXPECT_FALSE(cube->IsVisible());
}

TEST_F(CameraTest, AViewDrawsSolidSurfacesNearToFarThenBlendedOnesByTheirOrderFarToNear) {
    const auto material = [](float alpha, float cutoff) {
        const auto made = Make<Material>();
        made->color = Color::White().WithAlpha(alpha);
        // A cutoff above zero makes a material with alpha 0.5 count as solid: the cut-out takes
        // its place among the solid surfaces by distance.
        made->alphaCutoff = cutoff;
        return made;
    };
    const Ref<Material> solid = material(1, 0), blended = material(0.5f, 0), cutOut = material(0.5f, 0.3f);
    struct Case {
        int id;
        Ref<Material> material;
        float z;
        int sortingOrder;
    };
    const List<Case> cases = {{0, solid, 5, 0},    {1, solid, 1, 7},  {2, blended, 2, 0}, {3, blended, 8, 0},
                              {4, blended, 0, -1}, {5, solid, 1, -3}, {6, cutOut, 3, 0},  {7, blended, 2, 0}};
    // Solid surfaces come by z, 1, 1, 3 and 5, whatever their sorting order. Then follow the
    // blended ones: id 4 for its order of -1, id 3 at z = 8, and ids 2 and 7, which tie at z = 2.
    const List<int> drawingOrder = {1, 5, 6, 0, 4, 3, 2, 7};
    // The surfaces as they come, and in their drawing order already, which they keep.
    for (const auto& [what, given] :
         {std::pair("as they come", List<int>{0, 1, 2, 3, 4, 5, 6, 7}), std::pair("in order", drawingOrder)}) {
        View view(camera, /*wantsSurfaces=*/true);
        for (const int id : given) {
            const Case& entry = cases[id];
            view.surfaces.Add({.material = &*entry.material,
                               .objectToWorld = view.Keep(Matrix4::Translate({0, 0, entry.z})),
                               .texCoords = Rect(static_cast<float>(entry.id), 0, 1, 1),
                               .sortingOrder = entry.sortingOrder,
                               .castsShadow = true});
        }
        view.Finish();
        // Ties keep the order in which the surfaces came; the solid ones' own order does not count.
        EXPECT_EQ(view.surfaces.Map([](const Surface& surface) { return ToInt(surface.texCoords.x); }), drawingOrder)
            << what;
        // Each surface was added with castsShadow set, so the four false values come from Finish,
        // which clears it for blended surfaces.
        EXPECT_EQ(view.surfaces.Map([](const Surface& surface) { return surface.castsShadow; }),
                  (List<bool>{true, true, true, true, false, false, false, false}))
            << "a cut-out throws a shadow as a solid surface does; " << what;
    }
}

/// Draws nothing and keeps the materials that it is given to draw with, and where, in the order given.
struct MaterialRecorder : RenderDevice {
    void Clear(Ref<RenderTexture>, const Color&) override {}
    void DrawView(const View& view, Ref<RenderTexture>) override {
        // Each view replaces what the one before left. The Refs keep the materials alive after the
        // frame, so a test that counts live objects has to clear this list first.
        drawnWith = view.surfaces.Map([](const Surface& surface) { return Ref<Material>(surface.material); });
        // Column 3 of the matrix is the translation, so this is the z at which the renderer
        // stands.
        drawnAt = view.surfaces.Map([](const Surface& surface) { return surface.ToWorld().columns[3].z; });
    }
    void DrawImage(Ref<Texture>, Ref<RenderTexture>, Ref<Material>) override {}
    void DrawQuads(const DrawList&, Ref<RenderTexture>) override {}
    bool CanCompile(Ref<Shader>) override { return true; }
    void Forget(std::uint64_t) override {}

    List<Ref<Material>> drawnWith;
    List<float> drawnAt;
};

TEST_F(CameraTest, AFramesRenderersAreDrawnSolidNearToFarThenBlendedByTheirOrderFarToNear) {
    MaterialRecorder device;
    Graphics::SetDevice(&device);
    const auto solid = Make<Material>();
    const auto blended = Make<Material>();
    blended->color = Color::White().WithAlpha(0.5f);
    struct Case {
        float z;
        Ref<Material> material;
        int sortingOrder;
    };
    // Each drawing order comes apart from the order of the renderers, and a blended surface's place depends on its
    // renderer's sorting order as much as on its distance.
    const List<Case> cases = {{6, blended, 0}, {3, solid, 0},   {2, blended, -1}, {8, solid, 5},
                              {1, solid, -2},  {4, blended, 0}, {7, blended, 1}};
    for (const Case& entry : cases) {
        const auto renderer = Make<WorldObject>("Shape")->AddComponent<ShapeRenderer>();
        renderer->GetTransform()->SetPosition({0, 0, entry.z});
        renderer->materials = {entry.material};
        renderer->sortingOrder = entry.sortingOrder;
    }
    Graphics::RenderCameras();
    // Solid shapes at 1, 3 and 8, then the blended ones: order -1 at 2, order 0 at 6 before 4, and
    // order 1 at 7, last although it is the farthest.
    EXPECT_EQ(device.drawnAt, (List<float>{1, 3, 8, 2, 6, 4, 7}));
    // The device is a local variable, so it has to be detached before it goes out of scope.
    Graphics::SetDevice(nullptr);
}

TEST_F(CameraTest, AFrameHoldsWhatItsSurfacesDrawWithNoLongerThanItselfThoughTheNextFrameTakesTheirRoom) {
    MaterialRecorder device;
    Graphics::SetDevice(&device);
    const auto cube = Make<WorldObject>("Cube")->AddComponent<ShapeRenderer>();
    const auto other = Make<WorldObject>("Other")->AddComponent<ShapeRenderer>();
    other->GetTransform()->SetPosition({1, 0, 0});
    const Ref<Material> kept = Make<Material>();
    other->materials = {kept};
    // Apart from frames and the recorder, this list is the sole holder of the material, which lets
    // the test watch it go.
    cube->materials = {Make<Material>()};
    // The first frame makes the screen's picture.
    Graphics::RenderCameras();
    device.drawnWith.Clear();
    // Counted after the first frame, so that what is made only once is already included.
    const int live = Heap::LiveCount();
    for (int frame = 0; frame < 2; ++frame) {
        Graphics::RenderCameras();
        ASSERT_EQ(device.drawnWith.Count(), 2);
        EXPECT_TRUE(device.drawnWith.Contains(kept));
        EXPECT_TRUE(device.drawnWith.Contains(cube->materials[0]));
        device.drawnWith.Clear();
    }
    cube->materials.Clear();
    // The cube's material is gone once nothing but frames that have ended drew with it.
    Heap::Tidy();
    // Just the cube's material may be missing: an object leaked by either frame, or a material
    // still held by an ended one, would change the count.
    EXPECT_EQ(Heap::LiveCount(), live - 1);

    // The next frames draw as before.
    Graphics::RenderCameras();
    // A renderer whose material list is empty still draws a surface.
    EXPECT_EQ(device.drawnWith.Count(), 2);
    Graphics::SetDevice(nullptr);
}

TEST_F(CameraTest, TheDetailLevelFollowsTheMainCamerasDistance) {
    const auto group = Make<WorldObject>("Tree")->AddComponent<LodGroup>();
    group->distances = {5, 20};
    const List<Ref<WorldObject>> levels = {Make<WorldObject>("Near"), Make<WorldObject>("Far")};
    for (auto level : levels) {
        level->GetTransform()->SetParent(group->GetTransform());
    }
    // The camera stands at z = -10, so the distances are 3, 10 and 40: within 5 shows the first
    // level, within 20 the second, and beyond that neither.
    for (const auto& [z, shown] : {std::pair(-7.0f, 0), {0.0f, 1}, {30.0f, -1}}) {
        group->GetTransform()->SetPosition({0, 0, z});
        group->OnFrameEnd();
        EXPECT_EQ(levels[0]->IsActiveSelf(), shown == 0);
        EXPECT_EQ(levels[1]->IsActiveSelf(), shown == 1);
    }
}

// Draws nothing and keeps the images it was handed. A source that is still null therefore means
// that the effect never ran, which is how the tests below tell whether a camera drew.
class NotingEffect : public ImageEffect {
public:
    void OnCameraImage(Ref<RenderTexture> from, Ref<RenderTexture> to) override {
        source = from;
        destination = to;
    }

    Ref<RenderTexture> source;
    Ref<RenderTexture> destination;
};

TEST_F(CameraTest, EnabledEffectsAreChainedAtTheScreensSize) {
    const auto first = camera->Object()->AddComponent<NotingEffect>();
    const auto disabled = camera->Object()->AddComponent<NotingEffect>();
    const auto second = camera->Object()->AddComponent<NotingEffect>();
    disabled->SetEnabled(false);
    // The second width shows that the images between effects follow a change of resolution instead
    // of keeping their first size.
    for (const int width : {200, 320}) {
        Screen::SetResolution(width, 100);
        Graphics::RenderCameras();
        EXPECT_TRUE(first->source != first->destination);
        // The disabled effect sits between these two, yet the first one's output goes straight
        // into the second.
        EXPECT_TRUE(second->source == first->destination);
        EXPECT_TRUE(second->destination == Graphics::ScreenImage());
        EXPECT_EQ(second->source->Width(), width);
        EXPECT_FALSE(disabled->source);
    }
}

TEST_F(CameraTest, CamerasPastTheMostThatAFrameDrawsAreTheFirstToDrawAndAreLeftOutWithAWarningOnce) {
    Limits().drawnCameras = 2;
    auto cameraWith = [](float depth, Ref<RenderTexture> texture) {
        const auto other = Make<WorldObject>("Camera")->AddComponent<Camera>();
        other->depth = depth;
        other->targetTexture = texture;
        return other->Object()->AddComponent<NotingEffect>();
    };
    const auto onTop = cameraWith(5, {});
    // The highest depth does not help this camera: those that draw into a texture come before
    // those of the screen.
    const auto onTexture = cameraWith(9, Make<RenderTexture>(16, 16));
    const auto main = camera->Object()->AddComponent<NotingEffect>();
    // Two frames go over the limit, while a single warning is expected below.
    for (int frame = 0; frame < 2; ++frame) {
        Graphics::RenderCameras();
    }
    EXPECT_TRUE(main->source == Graphics::ScreenImage());
    EXPECT_TRUE(onTop->source == Graphics::ScreenImage());
    EXPECT_FALSE(onTexture->source) << "a texture's camera draws first, so it is the one left out";
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings[0],
              "3 cameras draw at once, and only 2 of them are drawn, the main camera and those that draw last, the "
              "most that one frame draws (drawnCameras).");
    Limits().drawnCameras = 3;
    Graphics::RenderCameras();
    EXPECT_TRUE(onTexture->source);

    // The main camera draws first of those of the screen, and is still drawn.
    Limits().drawnCameras = 1;
    // Forgets the earlier frames' images, so that a source found below can only come from the next
    // frame.
    for (const auto& effect : {main, onTop, onTexture}) {
        effect->source = {};
    }
    Graphics::RenderCameras();
    EXPECT_TRUE(main->source == Graphics::ScreenImage());
    EXPECT_FALSE(onTop->source) << "one that draws after the main camera is left out in its place";
    EXPECT_FALSE(onTexture->source);
}

TEST_F(CameraTest, ReflectionProbesPastTheMostThatAreUsedAreNeitherRecordedNorMirroredWithAWarning) {
    Limits().reflectionProbes = 2;
    Make<WorldObject>("Sun")->AddComponent<Light>();
    const auto shape = Make<WorldObject>("Box")->AddComponent<ShapeRenderer>();
    List<Ref<ReflectionProbe>> probes;
    // Only the last reaches the box.
    for (float x : {50.0f, 60.0f, 0.0f}) {
        probes.Add(Make<WorldObject>("Probe")->AddComponent<ReflectionProbe>());
        probes.Last()->GetTransform()->SetPosition({x, 0, 0});
        probes.Last()->range = 3;
    }
    Step();
    // What a probe reports until it has been recorded.
    const Color unrecorded(0, 0, 0, 1);
    EXPECT_FALSE(probes[0]->Reflection() == unrecorded);
    EXPECT_FALSE(probes[1]->Reflection() == unrecorded);
    EXPECT_EQ(probes[2]->Reflection(), unrecorded) << "the third is not recorded";
    // Submits the box to a view of its own, outside a frame, and reads the reflection that its
    // first surface was given.
    const auto reflectionOfTheBox = [&] {
        View view(camera, /*wantsSurfaces=*/true);
        shape->Submit(view);
        view.Finish();
        return view.surfaces.Span().front().reflection;
    };
    // The only probe in reach is past the limit, so the box falls back to the colour of the
    // surroundings.
    EXPECT_EQ(reflectionOfTheBox(), Environment::Current().horizonColor) << "nor mirrored";
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_EQ(warnings[0],
              "3 reflection probes are on, and only the first 2 of them are recorded and mirrored, the most that are "
              "used (reflectionProbes).");
    // Disabled probes do not count towards the limit, so the third becomes the second of those in
    // use. No step runs before the next call, so the recording has to happen during the submit
    // itself.
    probes[0]->SetEnabled(false);
    const Color mirrored = reflectionOfTheBox();
    EXPECT_FALSE(mirrored == unrecorded) << "one that comes within the most is recorded as it is first mirrored";
    EXPECT_EQ(mirrored, probes[2]->Reflection());
}

}  // namespace
}  // namespace Engine
