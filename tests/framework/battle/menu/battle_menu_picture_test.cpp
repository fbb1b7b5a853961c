/*
 * Draws the battle menu with both interface systems and compares pixels inside and outside its
 * box. The test opens the menu in a window with a coloured frame, walks through its levels with
 * key presses and takes a picture at each stage. The base list and the type list are checked by
 * pixel colours; the last picture has no check of its own.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/battle/menu/battle_menu_test.h"
#include "framework/core/assets/asset_source.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// Ann's menu drawn for real, off screen, on either interface. With QARN_PICTURES set to a folder, the pictures are
/// kept there to be looked at.
class BattleMenuPictureTest : public PictureTest<BattleMenuTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The interface is chosen in the constructor because it runs before SetUp, where the fixtures
    // do their preparation.
    BattleMenuPictureTest() { guiSystem = GetParam(); }

    Ref<Engine::Texture> Picture(const std::string& name) {
        // The prefix keeps the pictures of the two runs apart, as both use the same names.
        return PictureTest::Picture((GetParam() == GUISystemType::NewUI ? "retained-" : "immediate-") + name);
    }
};

TEST_P(BattleMenuPictureTest, TheMenuBoxShowsEachLevelInItsWindow) {
    StartMenuBattleWith([this] {
        OpenWindow("Battle menu");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.9f, 0.85f, 0.6f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        Qarn::GUIBoxes()->Get(0)->boxBounds = Rect(100, 100, 600, 500);
    });
    // The first point lies within the box bounds set above and the second far outside them, so
    // equal colours would mean a missing box or one that fills the screen.
    const auto base = Picture("base-list");
    EXPECT_TRUE(Differs(At(base, {400, 350}), At(base, {1400, 800}))) << "the box covers its window and no more";
    Press("Down Return");
    ASSERT_EQ(Shown(), "Magic, Back");
    const auto types = Picture("type-list");
    EXPECT_TRUE(Differs(At(types, {400, 350}), At(types, {1400, 800})));
    // Cancel leads from the type list back to the base list, where two steps down reach Defend.
    Press("RightControl");
    Press("Down Down Return");
    Picture("after-defend");
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, BattleMenuPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
