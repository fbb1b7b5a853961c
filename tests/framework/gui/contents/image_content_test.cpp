/*
 * Opens background images as boxes on both interfaces and checks the height they get, how they
 * treat input and pauses, and that closing them frees everything. The fixture sets up template 0,
 * whose bounds, padding and height rule yield the expected sizes. Tests pass an image to one
 * helper, which opens the box and steps until it is laid out.
 */
#include "framework/gui/contents/image_content.h"

#include "engine/render/texture.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/base_image.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/gui/retained/new_ui_pool.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

class ImageContentTest : public FrameworkTest, public testing::WithParamInterface<GUISystemType> {
protected:
    ImageContentTest() {
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GetParam();
        SetData(SettingsKind::MenuSettings, settings);
        Start();
        setting = Qarn::GUIBoxes()->Get(0);
        setting->boxBounds = Rect(100, 100, 300, 200);
        // Top and bottom padding add up to 20 + 5 = 25, which every height taken from a texture
        // includes.
        setting->boxPadding = Vector4(10, 20, 10, 5);
        setting->heightAdjustment = BoxHeightAdjustment::Auto;
    }

    static Ref<BaseImage> TextureImage(Ref<Texture> texture) {
        auto image = Make<BaseImage>();
        image->useImage = true;
        image->image = Make<AssetSource<Texture>>();
        image->image->Set(texture);
        return image;
    }

    // Returns the only handle that the test side keeps, so the box can go once the caller lets go
    // of it.
    Ref<GUIBox> Show(Ref<BaseImage> image) {
        auto background = Make<BackgroundImage>();
        background->image = image;
        auto box = background->Init();
        Step(2);
        return box;
    }

    Ref<GUIBoxSetting> setting;
};

// A texture 50 high gives 50 + 25 = 75. With the automatic minimum the template's 200 is the lower
// limit, so 75 becomes 200 while 400 + 25 = 425 stands. An image without a texture keeps 200.
TEST_P(ImageContentTest, ATextureSetsTheBoxHeightAndAColourKeepsTheTemplates) {
    struct Case {
        Ref<BaseImage> image;
        bool autoMinimum;
        float height;
    };
    for (auto [image, autoMinimum, height] :
         {Case{TextureImage(Make<Texture>(40, 50)), false, 75}, Case{TextureImage(Make<Texture>(40, 50)), true, 200},
          Case{TextureImage(Make<Texture>(40, 400)), true, 425}, Case{Make<BaseImage>(), false, 200}}) {
        setting->useAutoMinHeight = autoMinimum;
        auto box = Show(image);
        EXPECT_EQ(box->bounds.height, height) << autoMinimum;
        box->InitOut();
        Step(2);
    }
}

TEST_P(ImageContentTest, ABackgroundIsAnUncontrolledBoxThatGoesOnInAPauseAndTakesEveryDrop) {
    auto box = Show(TextureImage(Make<Texture>(40, 50)));
    EXPECT_FALSE(box->controlable);
    EXPECT_TRUE(box->inPause);
    ASSERT_TRUE(Is<ImageContent>(box->Content()));
    GUIBoxAudioType sound = GUIBoxAudioType::Accept;
    auto drag = Make<DragInfo>(Make<ChoiceContent>(), Ref<GUIBox>(), 0);
    EXPECT_TRUE(box->Content()->CheckDrop(drag, box->windowRect.Center(), sound));
    // The point (5, 5) lies outside the box, which starts at (100, 100), so even a background
    // refuses this drop.
    EXPECT_FALSE(box->Content()->CheckDrop(drag, Vector2(5, 5), sound));
    EXPECT_TRUE(BackgroundImage::Init(List<Ref<BackgroundImage>>()).IsEmpty());
}

// The image asks for a texture but has no source. The height then falls back to the template's
// 200.
TEST_P(ImageContentTest, AMissingTextureShowsNothingButTheBoxStillOpens) {
    auto image = Make<BaseImage>();
    image->useImage = true;
    auto box = Show(image);
    EXPECT_TRUE(box->IsOpened());
    EXPECT_EQ(box->bounds.height, 200);
}

TEST_P(ImageContentTest, AHundredReopeningsGrowNeitherThePoolNorTheLiveObjects) {
    auto image = TextureImage(Make<Texture>(40, 50));
    auto reopen = [&] {
        auto box = Show(image);
        box->InitOut();
        Step(3);
    };
    // One round fills the pool before the baseline is read.
    reopen();
    auto pool = Qarn::GUI()->NewUIPool();
    // Where there is no pool both counts are 0, and only the live objects are compared.
    const int pooled = pool ? pool->WorldObject()->GetTransform()->ChildCount() : 0;
    const int objects = LiveCount<WorldObject>();
    for (int i = 0; i < 100; ++i) {
        reopen();
    }
    EXPECT_EQ(pool ? pool->WorldObject()->GetTransform()->ChildCount() : 0, pooled);
    EXPECT_EQ(LiveCount<WorldObject>(), objects);
    EXPECT_EQ(LiveCount<GUIBox>(), 0);
    EXPECT_EQ(LiveCount<ImageContent>(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, ImageContentTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
