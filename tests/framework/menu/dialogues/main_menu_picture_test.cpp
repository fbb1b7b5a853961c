#include <SDL.h>

#include "desktop/window.h"
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/graphics.h"
#include "engine/render/image_file.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "engine/storage/files.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/dialogues/main_menu_choice.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

/// The main menu drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder, the pictures
/// are kept there to be looked at.
class MainMenuPictureTest : public FrameworkTest, public testing::WithParamInterface<GUISystemType> {
protected:
    MainMenuPictureTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Engine::Screen::SetResolution(640, 360);
        auto settings = Make<MenuSettings>();
        settings->guiSystemType = GetParam();
        SetData(SettingsKind::MenuSettings, settings);
        auto mainMenu = Make<MainMenuSettings>();
        mainMenu->menu->message = {"Welcome back"};
        mainMenu->menu->showContinue = true;
        mainMenu->menu->showOptions = true;
        SetData(SettingsKind::MainMenuSettings, mainMenu);
        Start();
        window.emplace("Main menu");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        auto box = Qarn::GUIBoxes()->Get(0);
        box->boxBounds = Rect(660, 240, 600, 600);
    }

    Ref<Engine::Texture> Picture(const std::string& name) {
        Step();
        Engine::Graphics::Redraw();
        const std::string bytes = window->Screenshot();
        if (const char* folder = std::getenv("QARN_PICTURES")) {
            Engine::Files::Write(std::string(folder) + "/" + name + ".png", bytes);
        }
        return Engine::DecodeImage(bytes);
    }

    static int Differs(Ref<Engine::Texture> a, Ref<Engine::Texture> b) {
        int count = 0;
        for (int y = 0; y < 360; y += 4) {
            for (int x = 0; x < 640; x += 4) {
                const Color p = a->PixelAt(x, y);
                const Color q = b->PixelAt(x, y);
                count += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.05f ? 1 : 0;
            }
        }
        return count;
    }

    std::optional<Desktop::Window> window;
};

TEST_P(MainMenuPictureTest, TheMainMenuShowsItsTextAndEntriesAndGoesWhenClosed) {
    const std::string path = GetParam() == GUISystemType::NewUI ? "retained" : "immediate";
    const auto empty = Picture(path + "-main-menu-empty");
    const auto menu = Qarn::MainMenu()->menu;
    menu->Show();
    StepSeconds(1);
    const auto shown = Picture(path + "-main-menu");
    EXPECT_GT(Differs(shown, empty), 100) << "the box, its text and its entries are drawn";
    menu->CloseMainMenu();
    StepSeconds(1);
    EXPECT_LT(Differs(Picture(path + "-main-menu-closed"), empty), 10);
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, MainMenuPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
