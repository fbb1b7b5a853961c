/*
 * Gives a hero a small research tree and checks the HUD parts that draw it: one that lists the
 * items in research, and a wrapper that shows a single item for one researcher. The fixture
 * prepares the tree, the hero and a box; the drawing tests let a part create labels or content in
 * that box and read back counts and positions. One test instead feeds an element data in an older
 * layout and checks where the values end up.
 */
#include "framework/hud/research/research_item_hud.h"

#include "framework/core/data/data_object.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/text/base_label.h"
#include "framework/hud/core/text_hud.h"
#include "framework/journal/research/research_item_display.h"
#include "framework/journal/research/research_test.h"
#include "framework/settings/registries/interface_registries.h"

namespace QarnFramework {
namespace {

class ResearchItemHUDTest : public ResearchTest {
protected:
    void SetUp() override {
        AddTree("Optics", kOptics, {Topic("Lenses", 9), Topic("Mirrors", 9), Topic("Prisms", 9), Topic("Glass")});
        auto tree = researchTrees->data[0];
        // The list test has three items of this tree in research at once, so the limit is off
        // before the project starts.
        tree->limitResearch = false;
        StartResearchProject();
        hero = Researcher({0});
        box = Qarn::GUIBoxes()->Create(0);
    }

    static Ref<ResearchItemDisplay> Names() {
        auto display = Make<ResearchItemDisplay>();
        display->informationText = Make<TextHUD>();
        display->informationText->text = {"%n"};
        return display;
    }

    /// The top of the highest label.
    static float Top(const List<Ref<BaseLabel>>& labels) {
        // An empty list gives this start value back, which a check against 0 cannot take for a
        // real top.
        float top = 1e9f;
        for (auto label : labels) {
            top = std::min(top, label->bounds.y);
        }
        return top;
    }

    Ref<Combatant> hero;
    Ref<GUIBox> box;
};

TEST_F(ResearchItemHUDTest, TheStatusPartListsTheItemsInResearchOneBelowTheOther) {
    auto part = Make<ResearchItemHUD>();
    part->display = Names();
    const Rect bounds(0, 0, 300, 20);
    List<Ref<BaseLabel>> labels;
    part->CreateLabels(box, labels, hero, /*isBestiary=*/false, bounds);
    EXPECT_TRUE(labels.IsEmpty()) << "nothing is in research";

    part->showNoResearch = true;
    part->noResearchText = Make<StatusTextHUD>();
    part->noResearchText->text = {"Idle"};
    part->CreateLabels(box, labels, hero, /*isBestiary=*/false, bounds);
    EXPECT_FALSE(labels.IsEmpty()) << "the text for no research";

    for (int item = 0; item < 3; item++) {
        ItemOf(hero, 0, item)->StartResearch();
    }
    // The same list goes into all three calls without being cleared here, so the count is only a
    // lower bound; the positions prove the layout.
    part->CreateLabels(box, labels, hero, /*isBestiary=*/false, bounds);
    ASSERT_GE(labels.Count(), 3);
    EXPECT_FLOAT_EQ(Top(labels), 0);
    float lowest = 0;
    for (auto label : labels) {
        lowest = std::max(lowest, label->bounds.y);
    }
    EXPECT_FLOAT_EQ(lowest, 2 * part->offset.y) << "the third item sits two offsets down";
}

TEST_F(ResearchItemHUDTest, AnOlderElementKeepsItsBarBoundsInItself) {
    auto data = Make<DataObject>();
    // Type and bar bounds lie side by side in one object. Reading has to hand the type to the
    // display and split the four numbers into position (10, 5) and size 200 by 12.
    data->Set("type", static_cast<int>(HUDResearchItemType::Progress));
    data->Set("barBounds", List<float>{10, 5, 200, 12});
    auto element = Make<HUDResearchItem>();
    element->SetData(data);
    EXPECT_EQ(element->display->type, HUDResearchItemType::Progress);
    EXPECT_EQ(element->bounds->position, Vector2(10, 5));
    EXPECT_FLOAT_EQ(element->bounds->width, 200);
    EXPECT_FLOAT_EQ(element->bounds->height, 12);
}

TEST_F(ResearchItemHUDTest, AWrapperShowsItsItemOnlyWithAResearcher) {
    auto element = Make<HUDResearchItem>();
    element->display = Names();
    auto item = ItemOf(hero, 0, 0);
    // The height starts at 0, so a larger one afterwards shows that the content's height is
    // written back through this argument.
    Rect bounds(0, 0, 300, 0);
    // Item and element are valid here; the missing researcher alone keeps the wrapper from making
    // content or answering the pointer.
    auto orphan = Make<ResearchItemHUDWrapper>(item, Ref<Combatant>(), List<Ref<HUDElement>>{element},
                                               /*showTooltip=*/false);
    orphan->CreateHUDContent(box, /*adjustWidth=*/false, /*adjustHeight=*/true, bounds);
    bool consumed = false;
    EXPECT_TRUE(orphan->hudContent.IsEmpty());
    EXPECT_FALSE(orphan->RegisterDisplayUpdate(Notify()));
    EXPECT_FALSE(orphan->CheckClick({1, 1}, 0, consumed));
    EXPECT_FALSE(orphan->GetTooltip({1, 1}));

    auto wrapper = Make<ResearchItemHUDWrapper>(item, hero, List<Ref<HUDElement>>{element}, /*showTooltip=*/true);
    wrapper->CreateHUDContent(box, /*adjustWidth=*/false, /*adjustHeight=*/true, bounds);
    EXPECT_EQ(wrapper->hudContent.Count(), 1);
    EXPECT_GT(bounds.height, 0);
    // The point lies far outside the 300 wide bounds and still counts: the wrapper does not
    // compare it with its own area.
    EXPECT_TRUE(wrapper->CheckClick({1000, 1000}, 0, consumed));
    EXPECT_TRUE(wrapper->GetTooltip({1000, 1000}) == Ref<IContentSimple>(item));
    auto copy = wrapper->GetCopy();
    EXPECT_TRUE(copy->User() == hero);
}

}  // namespace
}  // namespace QarnFramework
