/*
 * Draws the exchange screen off screen on either interface and compares the results by counting
 * differing pixels. The exchange fixture supplies the data and the part; this one adds a window, a
 * visible frame and a place for each of the three boxes. The test takes one picture before the
 * exchange opens, one on the first type and one after the type changes.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/gui_box_setting.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/parts/inventory_exchange_test.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

/// The type box and the two sides of an exchange, drawn for real off screen on either interface. With QARN_PICTURES
/// set to a folder, the pictures are kept there to be looked at.
class InventoryExchangePictureTest : public PictureTest<InventoryExchangeTest>,
                                     public testing::WithParamInterface<GUISystemType> {
protected:
    InventoryExchangePictureTest() { DrawOn(GetParam()); }

    void SetUp() override {
        // The base fixture has to run first, since it fills part, which the lines below change.
        InventoryExchangeTest::SetUp();
        OpenWindow("Inventory exchange");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        auto boxes = Qarn::GUIBoxes();
        // Three columns with gaps of 40: the boxes span 40 to 460, 500 to 1160 and 1200 to 1860.
        boxes->Get(0)->boxBounds = Rect(40, 140, 420, 800);
        for (float x : {500.0f, 1200.0f}) {
            boxes->data.Add(Make<GUIBoxSetting>());
            boxes->data.Last()->boxBounds = Rect(x, 140, 660, 800);
        }
        part->itemBox->guiBoxID = 1;
        part->itemBox2->guiBoxID = 2;
        for (auto side : {part->itemBox, part->itemBox2}) {
            side->useTitle = true;
            side->title = {"%n: %itn"};
        }
    }

    std::string Path() const { return GetParam() == GUISystemType::NewUI ? "retained" : "immediate"; }
};

TEST_P(InventoryExchangePictureTest, BothSidesShowTheChosenTypeBesideTheTypes) {
    Give(ben, Make<ItemShortcut>(kPotion, 1));
    const auto empty = Picture(Path() + "-exchange-empty");
    Exchange(ann->Inventory(), ben->Inventory());
    const auto potions = Picture(Path() + "-exchange");
    // Entry 1 is Arms, of which Ann has a dagger and Ben was given nothing. Settle() refreshes the
    // part before the picture is taken.
    part->SelectionChanged(1, part->TypeBox());
    Settle();
    const auto arms = Picture(Path() + "-exchange-arms");
    EXPECT_GT(DifferingPixels(potions, empty), 100) << "the three boxes and their entries are drawn";
    EXPECT_GT(DifferingPixels(arms, potions), 0) << "both sides follow the type";
    CloseAll();
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, InventoryExchangePictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
