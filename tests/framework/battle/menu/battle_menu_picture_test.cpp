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
#include "framework/battle/menu/battle_menu_test.h"
#include "framework/core/assets/asset_source.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {
namespace {

/// Ann's menu drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder, the pictures are
/// kept there to be looked at.
class BattleMenuPictureTest : public BattleMenuTest, public testing::WithParamInterface<GUISystemType> {
protected:
    BattleMenuPictureTest() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        Engine::Screen::SetResolution(640, 360);
        guiSystem = GetParam();
    }

    Ref<Engine::Texture> Picture(const std::string& name) {
        Step();
        Engine::Graphics::Redraw();
        const std::string bytes = window->Screenshot();
        const std::string prefix = GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-";
        if (const char* folder = std::getenv("QARN_PICTURES")) {
            Engine::Files::Write(std::string(folder) + "/" + prefix + name + ".png", bytes);
        }
        return Engine::DecodeImage(bytes);
    }

    /// The colour at a point of the interface.
    static Color At(Ref<Engine::Texture> picture, Vector2 point) {
        const float scale = 640.0f / 1920;
        return picture->PixelAt(ToInt(point.x * scale), ToInt(360 - point.y * scale));
    }

    static bool Differs(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.05f;
    }

    std::optional<Desktop::Window> window;
};

TEST_P(BattleMenuPictureTest, TheMenuBoxShowsEachLevelInItsWindow) {
    StartMenuBattleWith([this] {
        window.emplace("Battle menu");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.9f, 0.85f, 0.6f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        Qarn::GUIBoxes()->Get(0)->boxBounds = Rect(100, 100, 600, 500);
    });
    const auto base = Picture("base-list");
    EXPECT_TRUE(Differs(At(base, {400, 350}), At(base, {1400, 800}))) << "the box covers its window and no more";
    Press("Down Return");
    ASSERT_EQ(Shown(), "Magic, Back");
    const auto types = Picture("type-list");
    EXPECT_TRUE(Differs(At(types, {400, 350}), At(types, {1400, 800})));
    Press("RightControl");
    Press("Down Down Return");
    Picture("after-defend");
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, BattleMenuPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
