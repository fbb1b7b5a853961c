/*
 * Follows model views from their first user to their last: where the model's instance is placed,
 * what the camera films, and what is given back at the end. The views of a test share one settings
 * object, which supplies the camera, the backdrop and the parent. Init() adds a user and Clear()
 * takes one away, and the instance lives between the first Init() and the last Clear().
 */
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/model_view/model_view_instance.h"
#include "framework/gui/model_view/model_view_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {

/// A view whose portrait is given as it stands.
class ModelViewTestView : public BaseModelViewInstance {
    QARN_DECLARE(ModelViewTestView);

public:
    Setup setup;

protected:
    Setup GetSetup() override { return setup; }
};

QARN_CLASS(ModelViewTestView, BaseModelViewInstance) {
    QARN_HOLDS(setup);
}

namespace {

// Prepares a camera, a backdrop and a hero with a child named Head. The camera template gets a 64
// by 64 render texture, the size that the view's own image is later expected to have.
class ModelViewTest : public FrameworkTest {
protected:
    ModelViewTest() {
        Start();
        defaults = Qarn::MenuSettings()->modelView;
        auto camera = WorldObject::CreateModel("View Camera");
        camera->AddComponent<Engine::Camera>();
        defaults->camera->model->Set(camera);
        defaults->camera->renderTexture = Make<RenderTexture>(64, 64);
        defaults->background->model->Set(WorldObject::CreateModel("Backdrop"));
        defaults->background->offset = Vector3(0, 0, -3);
        model = WorldObject::CreateModel("Hero");
        model->AddComponent<Engine::ShapeRenderer>();
        auto head = WorldObject::CreateModel("Head");
        // The world pose is not kept and the local position is set after the parent, so the (0, 2,
        // 0) below is measured from the hero.
        head->GetTransform()->SetParent(model->GetTransform(), /*keepWorldPose=*/false);
        head->GetTransform()->SetLocalPosition(Vector3(0, 2, 0));
    }

    Ref<ModelViewTestView> NewView() {
        auto view = Make<ModelViewTestView>();
        // The setup refers to the same camera and background settings as the defaults, so a later
        // change inside defaults->camera reaches views made earlier too.
        view->setup = {.model = model, .camera = defaults->camera, .background = defaults->background};
        return view;
    }

    Ref<ModelViewSettings> defaults;
    Ref<WorldObject> model;
};

// Slot n lies at y = -1000 - 10 * n, so the first view gets -1000 and the second -1010. Clearing
// the first frees slot 0 while slot 1 is still in use, and the third view lands at -1000 again,
// not at -1020.
TEST_F(ModelViewTest, ViewsStandInSlotsTenUnitsApartAndAFreedSlotIsTakenAgain) {
    auto first = NewView();
    auto second = NewView();
    first->Init();
    second->Init();
    EXPECT_EQ(first->ModelInstance()->GetTransform()->Position(), Vector3(-1000, -1000, -1000));
    EXPECT_EQ(second->ModelInstance()->GetTransform()->Position(), Vector3(-1000, -1010, -1000));
    first->Clear();
    EXPECT_FALSE(first->ModelInstance());
    auto third = NewView();
    third->Init();
    EXPECT_EQ(third->ModelInstance()->GetTransform()->Position(), Vector3(-1000, -1000, -1000));
    EXPECT_EQ(third->ModelInstance()->GetTransform()->Parent(), defaults->Parent());
    EXPECT_EQ(defaults->Parent()->Object()->Name(), "_ModelView");
}

TEST_F(ModelViewTest, TheCameraFilmsTheNamedChildIntoTheViewsImage) {
    auto view = NewView();
    view->setup.ownChildObject = true;
    view->setup.childName = "Head";
    view->Init();
    auto image = As<RenderTexture>(view->Image());
    ASSERT_TRUE(image);
    EXPECT_TRUE(image->IsAllocated());
    EXPECT_EQ(image->Size(), Vector2(64, 64));
    // The template camera was given no target texture, so having one marks the camera that films
    // for the view.
    auto camera = Engine::Scenes::FindComponents<Engine::Camera>().Find(
        [](Ref<Engine::Camera> it) { return static_cast<bool>(it->targetTexture); });
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->targetTexture, image);
    // The hero stands in slot 0 at y -1000 and Head 2 above it, which gives -998. The camera is
    // expected 2 further along z and looking back at the head, and a dot product of 1 means that
    // the two directions agree.
    const Vector3 head(-1000, -998, -1000);
    EXPECT_EQ(camera->Object()->GetTransform()->Position(), head + Vector3(0, 0, 2));
    EXPECT_NEAR(Vector3::Dot(camera->Object()->GetTransform()->Forward(), Vector3(0, 0, -1)), 1, 1e-4f);
}

TEST_F(ModelViewTest, UsersShareOneViewAndTheLastToLeaveReturnsItsImageForTheNext) {
    int cleared = 0;
    auto view = NewView();
    view->clearCall = Bind(view, [&cleared] { cleared++; });
    view->Init();
    // Two users meet three Clear() calls below: the count goes 2, 1, 0, and the surplus call must
    // not run clearCall a second time.
    view->Init();
    // Kept in a local because the view lets go of its image at the last Clear(), while the checks
    // below still need the object.
    const auto image = view->Image();
    view->Clear();
    EXPECT_TRUE(view->ModelInstance()) << "one user is left";
    EXPECT_EQ(cleared, 0);
    view->Clear();
    view->Clear();
    EXPECT_FALSE(view->ModelInstance());
    EXPECT_FALSE(view->Image());
    EXPECT_EQ(cleared, 1) << "once, at the last user";
    EXPECT_FALSE(As<RenderTexture>(image)->IsAllocated()) << "released into the pool";

    auto next = NewView();
    next->Init();
    EXPECT_EQ(next->Image(), image);
}

TEST_F(ModelViewTest, ANewModelKeepsTheSlotOfAViewInUseAndWaitsForTheFirstUserOtherwise) {
    auto other = WorldObject::CreateModel("Villain");
    auto idle = NewView();
    // Without a user the view just remembers the model; the instance is made in Init().
    idle->SetModel(other);
    EXPECT_FALSE(idle->ModelInstance());
    idle->Init();
    EXPECT_EQ(idle->ModelInstance()->Name(), "Villain");

    auto busy = NewView();
    busy->Init();
    // The idle view still occupies the first slot, so this is the second one. The position is read
    // before the swap, since SetModel() puts another instance in place of this one.
    const Vector3 slot = busy->ModelInstance()->GetTransform()->Position();
    busy->SetModel(other);
    EXPECT_EQ(busy->ModelInstance()->Name(), "Villain");
    EXPECT_EQ(busy->ModelInstance()->GetTransform()->Position(), slot);
}

TEST_F(ModelViewTest, AHundredReopeningsGrowNeitherTheObjectsNorTheImages) {
    auto view = NewView();
    auto reopen = [&] {
        view->Init();
        Step();
        view->Clear();
        Step();
    };
    // One full round runs before counting, so that whatever the first opening creates and keeps,
    // such as the pooled image, belongs to the baseline.
    reopen();
    const int objects = LiveCount<WorldObject>();
    const int images = LiveCount<RenderTexture>();
    for (int i = 0; i < 100; ++i) {
        reopen();
    }
    EXPECT_EQ(LiveCount<WorldObject>(), objects);
    EXPECT_EQ(LiveCount<RenderTexture>(), images);
}

TEST_F(ModelViewTest, WithoutAModelOrATemplateTheViewCountsItsUserAndShowsNothing) {
    auto view = NewView();
    view->setup.model = {};
    view->Init();
    EXPECT_FALSE(view->ModelInstance());
    EXPECT_FALSE(view->Image());

    // The model is still placed without a template texture; it is the image alone that depends on
    // it.
    defaults->camera->renderTexture = {};
    auto untextured = NewView();
    untextured->Init();
    EXPECT_TRUE(untextured->ModelInstance());
    EXPECT_FALSE(untextured->Image());
    untextured->Clear();
    EXPECT_FALSE(untextured->ModelInstance());
}

}  // namespace
}  // namespace QarnFramework
