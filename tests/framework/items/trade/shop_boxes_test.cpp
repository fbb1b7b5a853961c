#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/trade/shop_layout_parts.h"
#include "framework/items/trade/shop_screen_test.h"
#include "framework/menu/core/content_sorters.h"

namespace QarnFramework {
namespace {

class ShopBoxesTest : public ShopTest {
protected:
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n+30 move 0 0"); }
    void Accept() { Press("Return"); }
    void Cancel() { Press("RightControl"); }
    void Down(int times) {
        for (int i = 0; i < times; ++i) {
            Press("Down");
        }
    }

    static List<bool> Active(Ref<GUIBox> box) {
        auto content = As<DialogueContent>(box->Content());
        List<bool> active;
        for (auto choice : content->Choice().value_or(List<Ref<ChoiceContent>>())) {
            active.Add(choice->Active());
        }
        return active;
    }

    static List<std::string> Infos(Ref<GUIBox> box) {
        auto content = As<DialogueContent>(box->Content());
        List<std::string> infos;
        for (auto choice : content->Choice().value_or(List<Ref<ChoiceContent>>())) {
            infos.Add(choice->Info());
        }
        return infos;
    }
};

class ShopDisplayTest : public ShopBoxesTest, public testing::WithParamInterface<MenuBoxDisplay> {};

// By keys alone: the mode buttons lead to the lists, a potion is bought, and the way back leads out of the shop. With
// one list at a time, cancelling the types used to reopen the items, so that the shop could never be left.
TEST_P(ShopDisplayTest, KeysBuyFromTheListsAndCancelLeavesTheShop) {
    layout->display = GetParam();
    layout->showType = true;
    layout->typePart = Make<ShopTypePart>();
    layout->listPart->contentSorter->sorting = AdvancedContentSorter::Type::None;
    shop->item = {Offer(0, 3), Offer(2, -1)};
    shop->saveShop = true;
    StartShop();
    auto open = Open("market");
    ASSERT_TRUE(open->TypeBox());
    EXPECT_EQ(Qarn::GUI()->Focus(), open->TypeBox());
    Accept();
    ASSERT_TRUE(open->ListBox()) << "the first type's list";
    Accept();
    EXPECT_EQ(Held(0), 3);
    EXPECT_EQ(Money(), 10);
    Cancel();
    ASSERT_TRUE(open->TypeBox()) << "back to the types";
    Cancel();
    Step(30);
    EXPECT_EQ(starter->ended, 1) << "the shop has closed";
    EXPECT_FALSE(open->TypeBox() || open->ListBox());
    auto again = Open("market");
    EXPECT_EQ(Quantities(again), (List<int>{-1})) << "the stock as it was left";
    again->Close();
    Step(30);
}

INSTANTIATE_TEST_SUITE_P(Displays, ShopDisplayTest,
                         testing::Values(MenuBoxDisplay::Same, MenuBoxDisplay::One, MenuBoxDisplay::Multi,
                                         MenuBoxDisplay::Sequence));

}  // namespace
}  // namespace QarnFramework
