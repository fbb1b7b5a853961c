/*
 * Draws the crafting and the AI behaviour part off screen and compares pictures taken before and
 * after they open. One fixture template wraps either parts fixture, adding the choice of
 * interface, a window, a coloured frame and three box positions. Each test prepares Ann first,
 * takes the empty picture, then opens its part by key and takes the next one, so the order of
 * these steps decides what a difference means.
 */
#include "engine/gui/retained/image_widget.h"
#include "engine/gui/retained/rectangle_transform.h"
#include "engine/render/texture.h"
#include "engine/scene/world_object.h"
#include "framework/gui/boxes/gui_box_skins.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/menu/parts/ai_menu_parts.h"
#include "framework/menu/parts/crafting_menu_part.h"
#include "framework/menu/parts/menu_screen_parts_test.h"
#include "support/picture_test.h"

namespace QarnFramework {
namespace {

using Menu::Parts::AIBehaviourMenuPart;
using Menu::Parts::CraftingMenuPart;

/// The three boxes of the crafting and AI behaviour parts, drawn for real off screen on either interface, side by
/// side. With QARN_PICTURES set to a folder, the pictures are kept there to be looked at.
template <class Base>
class KnowledgePictureTest : public PictureTest<Base>, public testing::WithParamInterface<GUISystemType> {
protected:
    void SetUp() override {
        // The interface is chosen before the base fixture sets up its menu. The members are
        // reached through `this->` because the base classes depend on the template parameter, and
        // plain names would not be looked up in them.
        this->DrawOn(this->GetParam());
        Base::SetUp();
        this->OpenWindow("Knowledge parts");
        auto frame = WorldObject::CreateModel("Frame");
        frame->AddComponent<RectangleTransform>()->Stretch();
        frame->AddComponent<ImageWidget>()->color = Color(0.2f, 0.25f, 0.4f);
        Qarn::MenuSettings()->skins->contentBoxModel->Set(frame);
        for (int box : {0, 1, 2}) {
            // Boxes of 560 start 620 apart, so they span 60 to 620, 680 to 1240 and 1300 to 1860
            // without overlapping.
            Qarn::GUIBoxes()->Get(box)->boxBounds = Rect(60.0f + 620 * box, 140, 560, 800);
        }
    }

    std::string Path() const { return this->GetParam() == GUISystemType::NewUI ? "retained" : "immediate"; }
};

using CraftingPictureTest = KnowledgePictureTest<CraftingPartsTest>;
using AIPictureTest = KnowledgePictureTest<AIPartsTest>;

TEST_P(CraftingPictureTest, TheCraftingPartShowsTypesRecipesAndTheChosenRecipe) {
    for (int recipe : {kMix, kTonic, kHammer}) {
        Learn(ann, recipe);
    }
    Give(ann, Make<ItemShortcut>(kPotion, 2));
    // Taken after Ann has her recipes and potions, so that the difference to the next picture
    // comes from opening the part.
    const auto empty = Picture(Path() + "-crafting-empty");
    auto part = Make<CraftingMenuPart>();
    part->guiBoxID2 = 1;
    part->guiBoxID3 = 2;
    OpenByKey(part);
    const auto shown = Picture(Path() + "-crafting");
    // Reports the second type as selected straight to the part instead of playing keys; the boxes
    // must settle before the next picture.
    part->SelectionChanged(1, part->TypeBox());
    Settle();
    const auto smithing = Picture(Path() + "-crafting-smithing");
    EXPECT_GT(DifferingPixels(shown, empty), 100) << "the three boxes and their texts are drawn";
    // One differing pixel is enough here, because the boxes stay open and just their contents
    // change with the type.
    EXPECT_GT(DifferingPixels(smithing, shown), 0) << "recipes and details follow the type";
}

TEST_P(AIPictureTest, TheAIBehaviourPartShowsSlotsTypesAndBehaviours) {
    // Equipped before the empty picture, so slot 0 is already filled when the part opens.
    ann->AI()->EquipAIBehaviour(kBrave, 0, /*toInventory=*/true, /*fromInventory=*/true, /*notifyChange=*/true);
    const auto empty = Picture(Path() + "-ai-empty");
    auto part = Make<AIBehaviourMenuPart>();
    part->typeBoxID = 1;
    part->behaviourBoxID = 2;
    part->unequipButton->type = AddButtonType::Last;
    OpenByKey(part);
    const auto shown = Picture(Path() + "-ai");
    EXPECT_GT(DifferingPixels(shown, empty), 100) << "the slots, the types and the behaviours are drawn";
}

INSTANTIATE_TEST_SUITE_P(BothInterfaces, CraftingPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));
INSTANTIATE_TEST_SUITE_P(BothInterfaces, AIPictureTest,
                         testing::Values(GUISystemType::LegacyGUI, GUISystemType::NewUI));

}  // namespace
}  // namespace QarnFramework
