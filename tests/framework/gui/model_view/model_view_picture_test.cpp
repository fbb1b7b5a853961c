/*
 * Opens an image box and a model view on each of the two interfaces, takes one picture of the
 * window and checks the colour at three points. A green texture goes straight into the first box,
 * while a red cube is filmed by a camera into a render texture that the second box shows. The
 * shared settings are changed before the view and the boxes are made, because these are built from
 * them.
 */
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/contents/image_content.h"
#include "framework/gui/model_view/model_view_instance.h"
#include "framework/gui/model_view/model_view_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {

/// A view of a red cube, filmed by the project's default camera.
class ModelViewPictureView : public BaseModelViewInstance {
    QARN_DECLARE(ModelViewPictureView);

public:
    Setup setup;

protected:
    Setup GetSetup() override { return setup; }
};

QARN_CLASS(ModelViewPictureView, BaseModelViewInstance) {
    QARN_HOLDS(setup);
}

namespace {

/// An image box and a model view drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder,
/// the pictures are kept there to be looked at.
class ModelViewPictureTest : public PictureTest<FrameworkTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    ModelViewPictureTest() {
        DrawOn(GetParam());
        Start();
        OpenWindow("Model views");
        // Both boxes come from box setting 0, so this has to be set before ShowImage() creates the
        // first of them.
        Qarn::GUIBoxes()->Get(0)->heightAdjustment = BoxHeightAdjustment::Auto;
    }

    Ref<GUIBox> ShowImage(Ref<Texture> texture, float x) {
        auto image = Make<BaseImage>();
        image->useImage = true;
        image->image = Make<AssetSource<Texture>>();
        image->image->Set(texture);
        auto box = Qarn::GUIBoxes()->Create(0);
        box->SetContent(Make<ImageContent>(image));
        box->SetBasePosition(x, 200);
        box->InitIn();
        return box;
    }

    // Fills the shared camera defaults first and then hands that same settings object to the
    // view's setup. No background is given, so what surrounds the cube is the camera's own dark
    // blue.
    Ref<ModelViewPictureView> CubeView() {
        auto defaults = Qarn::MenuSettings()->modelView;
        auto camera = WorldObject::CreateModel("View Camera");
        auto lens = camera->AddComponent<Engine::Camera>();
        lens->background = Engine::CameraBackground::Color;
        lens->backgroundColor = Color(0.1f, 0.1f, 0.4f, 1);
        defaults->camera->model->Set(camera);
        defaults->camera->offset = Vector3(0, 0, 3);
        defaults->camera->renderTexture = Make<RenderTexture>(280, 180);
        auto cube = WorldObject::CreateModel("Cube");
        cube->AddComponent<Engine::ShapeRenderer>()->color = Color(0.9f, 0.1f, 0.1f);
        auto view = Make<ModelViewPictureView>();
        view->setup = {.model = cube, .rotation = Vector3(20, 30, 0), .camera = defaults->camera};
        return view;
    }

    /// The colour at a point of the interface, which the picture shows at a third of its size.
};

TEST_P(ModelViewPictureTest, AnImageBoxShowsItsTextureAndAModelViewItsFilmedModel) {
    const std::string path = GetParam() == GUISystemType::NewUI ? "retained" : "immediate";
    ShowImage(Make<Texture>(280, 180, Color(0.1f, 0.8f, 0.2f)), 200);
    auto view = CubeView();
    view->Init();
    // A view without users has no image, so Init() has to come before Image().
    ShowImage(view->Image(), 1000);
    Step(2);
    const auto picture = Picture(path + "-model-view");

    // The box starts at (200, 200) and its texture is 280 by 180, so this point, 150 right and 100
    // down from the corner, is near the middle.
    const Color image = At(picture, {350, 300});
    EXPECT_GT(image.g, image.r + 0.3f) << "the green texture fills the first box";
    const Color cube = At(picture, {1150, 300});
    // The cube is 0.9 red to 0.1 blue and the background 0.1 to 0.4, so comparing these two
    // channels tells them apart without fixing a brightness that shading would change.
    EXPECT_GT(cube.r, cube.b) << "the cube stands in the middle of the view";
    // This is 20 right and 25 down from the second box's corner, clear of the cube's outline.
    const Color backdrop = At(picture, {1020, 225});
    EXPECT_GT(backdrop.b, backdrop.r) << "the camera's background fills the corners";
    view->Clear();
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, ModelViewPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
