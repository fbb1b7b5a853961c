/*
 * Draws the research menu off screen, once for each of the two interfaces, and checks the result
 * by comparing pictures and single pixels. SetUp fixes the box places, a flat box background and
 * the bar colour, so that the test knows which pixels to probe. The test takes three pictures in
 * order, of the empty window, the listed items and the half finished research, and each later one
 * is compared with the one before. The fixed pixel positions depend on the box bounds and on the
 * offset of the bar.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/choices/content_button.h"
#include "framework/hud/core/value_bar.h"
#include "framework/hud/research/research_item_hud.h"
#include "framework/journal/research/research_item_display.h"
#include "framework/journal/research/research_test.h"
#include "framework/menu/core/menu_screen.h"
#include "framework/menu/parts/research_menu_part.h"
#include "framework/settings/registries/interface_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/variables/color_setting.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::ResearchMenuPart;

// Far from the box background: their channels differ by 0.7, 0.35 and 0.3, together 1.35, while
// the pixel check accepts less than 0.15.
const Color kBarColor(0.9f, 0.6f, 0.1f);

/// The research menu with a progress bar in each item entry and the details beside them, drawn for real off screen on
/// either interface. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class ResearchMenuPictureTest : public PictureTest<ResearchTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    void SetUp() override {
        DrawOn(GetParam());
        auto lenses = Topic("Lenses", /*seconds=*/4, /*cost=*/10);
        AddTree("Lens making", kOptics, {lenses, Topic("Mirrors", 8)});
        StartResearchProject();
        OpenWindow("Research");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        auto boxes = Qarn::GUIBoxes();
        // The first box spans x from 80 to 880 and the second begins at 940, so items and details
        // do not cover each other.
        boxes->Get(0)->boxBounds = Rect(80, 140, 800, 800);
        boxes->data.Add(Make<GUIBoxSetting>());
        boxes->Get(1)->boxBounds = Rect(940, 140, 900, 400);
        auto color = Make<ColorSetting>();
        color->color = kBarColor;
        // Must stay the last colour added, because ProgressBar finds it as the count minus one.
        Qarn::Colors()->data.Add(color);
        hero = Researcher({0});
    }

    // Prefixes the picture names, so that the two interfaces do not write over each other's files.
    std::string Path() const { return GetParam() == GUISystemType::NewUI ? "retained" : "immediate"; }

    /// A thin progress bar of the research colour along the bottom of an entry.
    static Ref<HUDResearchItem> ProgressBar() {
        auto element = Make<HUDResearchItem>();
        element->display->type = HUDResearchItemType::Progress;
        auto bar = Make<ValueBar>();
        auto image = Make<BarImage>();
        image->color = Qarn::Colors()->Count() - 1;
        bar->image[0]->image = image;
        element->display->bar = bar;
        // The bar covers 32 to 40 below the top of its element; the probed row 195 has to fall
        // into that strip of the first entry.
        element->bounds->position = Vector2(0, 32);
        element->bounds->height = 8;
        element->bounds->adjustHeight = false;
        element->bounds->adjustWidth = false;
        return element;
    }

    Ref<Combatant> hero;
};

TEST_P(ResearchMenuPictureTest, AnItemInResearchShowsItsProgressInItsEntryAndItsDetails) {
    // Taken before the part exists, as the background that the drawn menu must differ from.
    const auto empty = Picture(Path() + "-research-empty");
    auto part = Make<ResearchMenuPart>();
    part->typeDisplay = MenuTypeDisplay::None;
    // The items take over the box of the trees, which puts them into the first box setting, where
    // the pixels are probed.
    part->displayItems = MenuBoxDisplay::Same;
    part->detailsBoxMode = MenuDetailsBoxMode::Use;
    // Sends the details to the second box setting, to the right of the items.
    part->guiBoxID4 = 1;
    part->startResearchButton = Make<ContentButton>("Start");
    part->cancelResearchButton = Make<ContentButton>("Stop");
    part->detailsText = {"%n takes %pm s.\nDone: %p1 s. Costs: %"};
    part->itemExtendedDisplay = true;
    part->itemHUDPlacement = HUDWrapperPlacement::IgnoreContent;
    part->itemHUDElement = {ProgressBar()};
    auto screen = Make<MenuScreen>();
    screen->SetCombatant(hero);
    screen->part = {part};
    part->SetScreen(screen);
    part->Show(screen);
    // Accepts Lens making, so that the items replace the list of trees.
    part->ChoiceSelected(0, part->TreeBox());
    Step(30);
    const auto listed = Picture(Path() + "-research-items");
    EXPECT_GT(DifferingPixels(listed, empty), 100) << "the items and the details are drawn";

    ItemOf(hero, 0, 0)->StartResearch();
    // Two of the four seconds, so the bar should be filled to one half.
    hero->Research()->Tick(2);
    hero->Research()->FireChanged();
    Step(30);
    const auto halfway = Picture(Path() + "-research-halfway");
    EXPECT_GT(DifferingPixels(halfway, listed), 0) << "the bar and the details follow the progress";
    // Adds up the differences of the three channels, which leaves room for small drawing
    // differences between the interfaces.
    const auto nearBar = [](Color color) {
        return std::abs(color.r - kBarColor.r) + std::abs(color.g - kBarColor.g) + std::abs(color.b - kBarColor.b) <
               0.15f;
    };
    EXPECT_FALSE(nearBar(At(listed, {200, 195}))) << "no progress, no bar";
    // In a box 800 wide that starts at 80, x 200 lies 15 percent across and x 700 about 78
    // percent. A half filled bar therefore colours the first point and leaves the second alone.
    EXPECT_TRUE(nearBar(At(halfway, {200, 195}))) << "half of the duration fills the first half of the entry";
    EXPECT_FALSE(nearBar(At(halfway, {700, 195})));
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, ResearchMenuPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
