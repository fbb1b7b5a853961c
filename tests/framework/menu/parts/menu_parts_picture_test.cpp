/*
 * Draws the inventory and equipment parts off screen and compares pictures by the number of pixels
 * that differ. The constructor sets up the interface, the project, the window and two boxes side
 * by side. Each test first takes a picture without boxes, then opens a part and looks for a
 * difference, so no stored reference pictures are needed.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/parts/equipment_menu_part.h"
#include "framework/menu/parts/inventory_menu_part.h"
#include "framework/menu/parts/menu_parts_test.h"
#include "framework/settings/registries/interface_registries.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::EquipmentMenuPart;
using Menu::Parts::InventoryMenuPart;

/// The two boxes of the inventory and equipment parts, drawn for real off screen on either interface. With
/// QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
class MenuPartsPictureTest : public PictureTest<MenuPartsTest>, public testing::WithParamInterface<GUISystemType> {
protected:
    // The test parameter is already available in the constructor, and the interface is picked
    // before anything is started or drawn.
    MenuPartsPictureTest() {
        DrawOn(GetParam());
        StartParts();
        OpenWindow("Menu parts");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        auto boxes = Qarn::GUIBoxes();
        // The boxes run from 80 to 780 and from 840 to 1840 across, so they leave a gap of 60. The
        // added setting must get the id 1, which the tests use as guiBoxID2.
        boxes->Get(0)->boxBounds = Rect(80, 140, 700, 800);
        boxes->data.Add(Make<GUIBoxSetting>());
        boxes->Get(1)->boxBounds = Rect(840, 140, 1000, 800);
        ann = Member("Ann");
    }

    // Starts the picture names, so the runs on the two interfaces do not overwrite each other's
    // files.
    std::string Path() const { return GetParam() == GUISystemType::NewUI ? "retained" : "immediate"; }

    Ref<Combatant> ann;
};

TEST_P(MenuPartsPictureTest, TheInventoryShowsItsTypesBesideTheirItems) {
    Give(ann, Make<ItemShortcut>(kPotion, 3));
    Give(ann, Make<ItemShortcut>(kEther, 2));
    Give(ann, Arm(kDagger));
    const auto empty = Picture(Path() + "-inventory-empty");
    auto part = Make<InventoryMenuPart>();
    part->guiBoxID2 = 1;
    Open(part, ann);
    const auto potions = Picture(Path() + "-inventory");
    // Entry 1 is the arms: herbs are a sub type of potions and take no place beside them.
    part->SelectionChanged(1, part->TypeBox());
    Settle();
    const auto arms = Picture(Path() + "-inventory-arms");
    // Against the empty window a whole box must appear, so a few stray pixels are not enough;
    // between two types any change will do.
    EXPECT_GT(DifferingPixels(potions, empty), 100) << "both boxes and their entries are drawn";
    EXPECT_GT(DifferingPixels(arms, potions), 0) << "the item box follows the type";
}

TEST_P(MenuPartsPictureTest, TheEquipmentShowsWhatEachPartWears) {
    Give(ann, Arm(kDagger));
    Wear(ann, kSword, 0);
    const auto empty = Picture(Path() + "-equipment-empty");
    auto part = Make<EquipmentMenuPart>();
    part->guiBoxID2 = 1;
    // The sword leaves the head without equipment, so there is a part for this text to stand for.
    part->emptyButton = Make<ContentButton>("(empty)");
    part->unequipButton->type = AddButtonType::Last;
    Open(part, ann);
    const auto shown = Picture(Path() + "-equipment");
    EXPECT_GT(DifferingPixels(shown, empty), 100) << "the parts and the equipment that fits are drawn";
}

// Each test above runs twice, once on each interface.
INSTANTIATE_TEST_SUITE_P(BothInterfaces, MenuPartsPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
