/*
 * Compares rendered pictures to check that a description box is drawn and that it changes when the
 * selection in the button list moves. The fixture's constructor puts all settings in place before
 * Start(), then opens a window and installs a box skin, so the test body only shows the screen,
 * sends input and takes pictures. The test runs once for each interface, and the picture names
 * begin with the interface to keep the two runs apart.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/content_button.h"
#include "framework/menu/core/manager_menu_part.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/description_menu_part.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// A screen with a manager's buttons and a description beside them, drawn for real, off screen, on either
/// interface. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class SteeringPartsPictureTest : public PictureTest<FrameworkTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    SteeringPartsPictureTest() {
        DrawOn(GetParam());
        auto boxes = Make<GUIBoxesSettings>();
        auto list = Make<GUIBoxSetting>("List");
        // The list spans x 200 to 800 and the description starts at 900, so the two do not overlap
        // and can be compared separately.
        list->boxBounds = Rect(200, 200, 600, 500);
        auto description = Make<GUIBoxSetting>("Description");
        description->boxBounds = Rect(900, 200, 700, 300);
        // The position in this list is the box id: the description is entry 1, which guiBoxID
        // refers to below.
        boxes->data = {list, description};
        SetData(SettingsKind::GUIBoxesSettings, boxes);

        auto manager = Make<Menu::Parts::ManagerMenuPart>();
        for (const char* name : {"Use", "Drop", "Close"}) {
            auto button = Make<ManagerMenuItem>();
            button->button = Make<ContentButton>(name);
            manager->item.Add(button);
        }
        manager->item[2]->type = ManagerMenuItemType::Close;
        auto text = Make<Menu::Parts::DescriptionMenuPart>();
        text->guiBoxID = 1;
        text->always = true;
        text->useCustomText = true;
        // %n stands for the selected button's name, so the box goes from "Chosen: Use" to "Chosen:
        // Drop" when the selection moves.
        text->text = {"Chosen: %n"};
        auto screens = Make<MenuScreensSettings>();
        auto screen = Make<MenuScreen>("Bag");
        screen->part = {manager, text};
        screens->data = {screen};
        SetData(SettingsKind::MenuScreensSettings, screens);
        Start();
        OpenWindow("Menu parts");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
    }

    /// How many sampled pixels of the right half differ, where the description stands.
    static int DiffersRight(Ref<Engine::Texture> a, Ref<Engine::Texture> b) {
        // With a step of 2 only part of the pixels is looked at, so the limits in the test count
        // samples and not pixels.
        return DifferingPixels(a, b, /*step=*/2, /*left=*/320);
    }
};

TEST_P(SteeringPartsPictureTest, TheDescriptionFollowsTheManagersSelection) {
    const std::string path = GetParam() == GUISystemType::NewUI ? "retained" : "immediate";
    const auto screen = Qarn::MenuScreens()->Get(0);
    // Taken before Show(), so it serves as the picture without any box.
    const auto empty = Picture(path + "-parts-empty");
    screen->Show();
    StepSeconds(1);
    const auto first = Picture(path + "-parts-first");
    EXPECT_GT(DiffersRight(first, empty), 50) << "the description box is drawn";
    auto manager = As<Menu::Parts::ManagerMenuPart>(screen->part[0]);
    PlayInput("0 press Down\n+0.3s move 0 0");
    EXPECT_EQ(manager->Selection(), 1);
    const auto second = Picture(path + "-parts-second");
    // Only the word after "Chosen:" changes, so a single differing sample is enough here, while
    // the whole box had to exceed 50.
    EXPECT_GT(DiffersRight(second, first), 0) << "the description shows the newly selected button";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, SteeringPartsPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
