/*
 * Renders a shortcut HUD and compares sampled pixels with expected colours, once for each of two
 * interface systems. The setup registers three colours, fills one slot of the hero and installs a
 * HUD whose slot images use those colours. The test then moves the pointer and changes a slot,
 * running three steps before each new picture so that the change can reach the screen. State
 * carries over from one picture to the next, so the order of the checks matters.
 */
#include "engine/render/texture.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/contents/base_image.h"
#include "framework/hud/combatant/combatant_hud_setting.h"
#include "framework/hud/core/hud_setting.h"
#include "framework/hud/elements/hud_status.h"
#include "framework/hud/shortcuts/shortcut_hud.h"
#include "framework/hud/shortcuts/shortcut_slot_layout.h"
#include "framework/items/slots/slots_test.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

const Color kRed(0.9f, 0.1f, 0.1f), kGreen(0.1f, 0.8f, 0.2f), kBlue(0.1f, 0.1f, 0.9f);

/// The hero's first three slots in a combatant HUD box, drawn for real, off screen, on either interface: a slot with a
/// shortcut is red, an empty one green, the highlighted one blue.
class ShortcutHUDPictureTest : public PictureTest<SlotsTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The colours have to be registered before SlotsHUD() runs, because Plain() reads firstColor
    // while the images are built. The hero and its slots are ready before the HUDs are recreated.
    void SetUp() override {
        DrawOn(GetParam());
        auto boxes = Make<GUIBoxesSettings>();
        auto box = Make<GUIBoxSetting>();
        box->boxBounds = Rect(100, 100, 400, 100);
        boxes->data = {box};
        SetData(SettingsKind::GUIBoxesSettings, boxes);
        StartSlots();
        OpenWindow("Shortcut HUD");
        // The project's own colours come first.
        firstColor = Qarn::Colors()->Count();
        // With n colours in the project, red, green and blue get the indices n, n + 1 and n + 2.
        // This order has to match the 0, 1 and 2 given to Display() and Plain().
        for (auto color : {kRed, kGreen, kBlue}) {
            auto setting = Make<ColorSetting>();
            setting->color = color;
            Qarn::Colors()->data.Add(setting);
        }
        hero = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        hero->Init();
        Give(hero, Make<ItemShortcut>(kPotion, 3));
        Slots(hero)->Set(0, Make<ItemShortcut>(kPotion, 1));
        Qarn::HUDs()->data = {SlotsHUD()};
        Qarn::Game()->SetRunning(true);
        Qarn::GUI()->RecreateHUDs();
        Step(3);
    }

    /// A slot background of a project colour.
    static inline int firstColor = 0;

    // Both highlighted images are blue, so a highlighted cell looks the same whether its shortcut
    // is useable or not.
    static Ref<ShortcutSlotDisplay> Display(int color) {
        auto display = Make<ShortcutSlotDisplay>();
        display->useImage = true;
        display->image = Plain(color);
        display->useHighlightedImage = true;
        display->highlightedImage = Plain(2);
        // Whether the potion can be used here or not, it shows its own colour.
        display->inactiveColor = Color::White();
        display->useInactiveHighlightedImage = true;
        display->inactiveHighlightedImage = Plain(2);
        return display;
    }

    static Ref<BaseImage> Plain(int color) {
        auto image = Make<BaseImage>();
        image->color = firstColor + color;
        return image;
    }

    static Ref<HUDSetting> SlotsHUD() {
        auto slots = Make<ShortcutHUD>();
        slots->columns = 3;
        slots->setCellSize = true;
        slots->cellSize = Vector2(100, 50);
        slots->ownSlotLayouts = true;
        slots->slotLayout = Make<ShortcutSlotLayout>();
        slots->slotLayout->assigned = Display(0);
        slots->slotLayout->empty = Display(1);
        auto element = Make<HUDStatus>();
        element->type = HUDStatusType::Shortcut;
        element->shortcut = slots;
        auto kind = Make<UI::CombatantHUDSetting>();
        kind->player = true;
        kind->playerBattleGroup = false;
        kind->gameState = Make<GameState>();
        kind->element = {element};
        auto hud = Make<HUDSetting>("Slots");
        hud->type = HUDType::Combatant;
        hud->settings = kind;
        return hud;
    }

    // The interface is part of the name, so the two runs of a test do not share one. The call
    // needs its qualifier: without it this method would call itself.
    Ref<Engine::Texture> Picture(const std::string& name) {
        return PictureTest::Picture((GetParam() == GUISystemType::NewUI ? "retained-slots-" : "immediate-slots-") +
                                    name);
    }

    // Adds up the differences of the three channels and ignores alpha. The closest two of the test
    // colours, green and blue, are 0 + 0.7 + 0.7 = 1.4 apart, far more than the tolerance.
    static bool Near(Color a, Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.15f;
    }

    /// The colours at the middle of the first three cells.
    static List<Color> Cells(Ref<Engine::Texture> picture) {
        List<Color> colors;
        for (int cell = 0; cell < 3; cell++) {
            // Cells are 100 wide and 5 apart, so the centres lie at x 160, 265 and 370. Half a
            // cell back from (160, 135) is (110, 110), 10 inside the corner of the box; a change
            // to the box bounds or the cell size has to be followed here.
            colors.Add(At(picture, Vector2(160 + 105 * static_cast<float>(cell), 135)));
        }
        return colors;
    }

    // Needs an expected colour for each of the three cells, as the loop runs over the sampled
    // ones.
    void Check(const std::string& name, const List<Color>& want) {
        const auto colors = Cells(Picture(name));
        for (int i = 0; i < colors.Count(); i++) {
            EXPECT_TRUE(Near(colors[i], want[i]))
                << name << ", cell " << i << ": " << colors[i].r << " " << colors[i].g << " " << colors[i].b;
        }
    }

    Ref<Combatant> hero;
};

TEST_P(ShortcutHUDPictureTest, TheSlotsShowTheirContentAndTheHighlight) {
    Check("plain", {kRed, kGreen, kGreen});
    // The pointer over the middle of the second cell, in pixels from the top left.
    PlayInput("0 move 88 45");
    // The pointer's pixels are a third of the units that Cells() samples in: 3 * 88 = 264 and 3 *
    // 45 = 135, next to the second centre at (265, 135).
    Step(3);
    Check("highlighted", {kRed, kBlue, kGreen});
    // The slots follow the list through the change it announces.
    Slots(hero)->Set(2, Make<ItemShortcut>(kPotion, 1));
    Step(3);
    // The pointer has not moved, so the second cell stays blue while the third turns from green to
    // red.
    Check("assigned", {kRed, kBlue, kRed});
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, ShortcutHUDPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
