/*
 * Draws the main menu off screen, once for each of the two GUI systems, and counts the pixels that
 * differ before, during and after it is open. The measure is a picture of the empty window from
 * the same run, so no stored picture is compared. Drawing system and settings are chosen before
 * the framework starts; the box model and bounds are set afterwards, on the registries of the
 * running framework.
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
#include "framework/menu/dialogues/main_menu_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// The main menu drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder, the pictures
/// are kept there to be looked at.
class MainMenuPictureTest : public PictureTest<FrameworkTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    MainMenuPictureTest() {
        DrawOn(GetParam());
        auto mainMenu = Make<MainMenuSettings>();
        mainMenu->menu->message = {"Welcome back"};
        mainMenu->menu->showContinue = true;
        mainMenu->menu->showOptions = true;
        SetData(SettingsKind::MainMenuSettings, mainMenu);
        Start();
        OpenWindow("Main menu");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        // Gives the content box a plain coloured frame, so that the box itself shows up against
        // the empty window.
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        auto box = Qarn::GUIBoxes()->Get(0);
        box->boxBounds = Rect(660, 240, 600, 600);
    }
};

TEST_P(MainMenuPictureTest, TheMainMenuShowsItsTextAndEntriesAndGoesWhenClosed) {
    // Keeps the two runs from giving their pictures the same names.
    const std::string path = GetParam() == GUISystemType::NewUI ? "retained" : "immediate";
    const auto empty = Picture(path + "-main-menu-empty");
    const auto menu = Qarn::MainMenu()->menu;
    menu->Show();
    // Gives the box time to open fully before the picture is taken.
    StepSeconds(1);
    const auto shown = Picture(path + "-main-menu");
    EXPECT_GT(DifferingPixels(shown, empty), 100) << "the box, its text and its entries are drawn";
    menu->CloseMainMenu();
    StepSeconds(1);
    // Up to nine stray pixels are accepted as equal to the empty window.
    EXPECT_LT(DifferingPixels(Picture(path + "-main-menu-closed"), empty), 10);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, MainMenuPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
