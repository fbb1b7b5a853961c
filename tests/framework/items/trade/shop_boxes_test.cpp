/*
 * Drives an open shop's boxes through key presses and direct calls, then checks the user's money,
 * goods and group, the shop's stock, and which boxes are open, active or focused. The tests set up
 * the layout and the shop's offers first, then call StartShop, and only then open the shop or
 * touch the leader. Settings changed after the start go through layout 0 of the registry. A test
 * ends with its shop closed, followed by a Step that lets the closing finish. The sums rest on a
 * starting 100 and on item 0 costing 30 and selling for 15.
 */
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/choices/add_buttons.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/contents/dialogue_content.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/trade/shop_layout_parts.h"
#include "framework/items/trade/shop_screen_test.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {
namespace {

class ShopBoxesTest : public ShopTest {
protected:
    // The second event comes 30 after the press, so consecutive calls act as separate key presses
    // instead of running into one another.
    void Press(const std::string& key) { PlayInput("0 press " + key + "\n+30 move 0 0"); }
    void Accept() { Press("Return"); }
    void Cancel() { Press("RightControl"); }
    void Down(int times) {
        for (int i = 0; i < times; ++i) {
            Press("Down");
        }
    }

    // One flag per choice in display order. Content without choices gives an empty list through
    // value_or, so a test can compare an empty box without a special case.
    static List<bool> Active(Ref<GUIBox> box) {
        auto content = As<DialogueContent>(box->Content());
        List<bool> active;
        for (auto choice : content->Choice().value_or(List<Ref<ChoiceContent>>())) {
            active.Add(choice->Active());
        }
        return active;
    }

    // Reads the info text of the choices, which for the shop's list is the price, as a string and
    // in display order.
    static List<std::string> Infos(Ref<GUIBox> box) {
        auto content = As<DialogueContent>(box->Content());
        List<std::string> infos;
        for (auto choice : content->Choice().value_or(List<Ref<ChoiceContent>>())) {
            infos.Add(choice->Info());
        }
        return infos;
    }
};

// The parameter is the layout's box display. The test body is the same for all values, so its
// expectations have to hold whether boxes replace one another or stay open together.
class ShopDisplayTest : public ShopBoxesTest, public testing::WithParamInterface<MenuBoxDisplay> {};

// By keys alone: the mode buttons lead to the lists, a potion is bought, and the way back leads out of the shop. With
// one list at a time, cancelling the types used to reopen the items, so that the shop could never be left.
TEST_P(ShopDisplayTest, KeysBuyFromTheListsAndCancelLeavesTheShop) {
    layout->display = GetParam();
    layout->showType = true;
    layout->typePart = Make<ShopTypePart>();
    // Without sorting, the list keeps the order of the offers, so the first Accept in it is sure
    // to hit item 0.
    layout->listPart->contentSorter->sorting = AdvancedContentSorter::Type::None;
    shop->item = {Offer(0, 3), Offer(2, -1)};
    shop->saveShop = true;
    StartShop();
    auto open = Open("market");
    ASSERT_TRUE(open->TypeBox());
    // Keys go to the focused box, so the run depends on the types having the focus as soon as the
    // shop opens.
    EXPECT_EQ(Qarn::GUI()->Focus(), open->TypeBox());
    Accept();
    ASSERT_TRUE(open->ListBox()) << "the first type's list";
    Accept();
    // One Accept takes the whole offer: three at 30 cost 90, which leaves 10 of the 100.
    EXPECT_EQ(Held(0), 3);
    EXPECT_EQ(Money(), 10);
    Cancel();
    ASSERT_TRUE(open->TypeBox()) << "back to the types";
    Cancel();
    Step(30);
    EXPECT_EQ(starter->ended, 1) << "the shop has closed";
    EXPECT_FALSE(open->TypeBox() || open->ListBox());
    auto again = Open("market");
    // Item 0 was bought out and its entry is gone; the unlimited offer, with its quantity of -1,
    // is all that remains.
    EXPECT_EQ(Quantities(again), (List<int>{-1})) << "the stock as it was left";
    again->Close();
    Step(30);
}

// A TEST_P runs only for the values listed here, so a new display mode has to be added to this
// list and to the one of the whole visit below.
INSTANTIATE_TEST_SUITE_P(Displays, ShopDisplayTest,
                         testing::Values(MenuBoxDisplay::Same, MenuBoxDisplay::One, MenuBoxDisplay::Multi,
                                         MenuBoxDisplay::Sequence));

/// Offers an ability at 10 and a combatant at 20, unlimited and once.
void OfferAbilityAndCombatant(Ref<ShopSetting> shop) {
    // No quantity limit is set here, which makes the ability unlimited. Both prices are
    // overridden, so the sums in the tests don't depend on the prices in the data.
    auto teach = Make<ShopAbility>();
    teach->overridePrice = true;
    teach->priceValue = Make<FloatValue>(10.0f);
    auto hire = Make<ShopCombatant>();
    hire->limitQuantity = true;
    hire->quantityValue = Make<FloatValue>(1.0f);
    hire->overridePrice = true;
    hire->priceValue = Make<FloatValue>(20.0f);
    // Both assignments replace the lists that were there, while the shop's items stay untouched.
    shop->ability = {teach};
    shop->combatant = {hire};
}

class ShopWholeVisitTest : public ShopBoxesTest, public testing::WithParamInterface<MenuBoxDisplay> {};

// By keys alone: the mode buttons, an item, an ability and a combatant bought, a potion sold back, and out.
TEST_P(ShopWholeVisitTest, KeysBuyOfEveryKindSellBackAndLeave) {
    layout->display = GetParam();
    layout->showBuySell = true;
    layout->buySellPart = Make<ShopBuySellPart>();
    layout->showType = true;
    layout->typePart = Make<ShopTypePart>();
    layout->listPart->contentSorter->sorting = AdvancedContentSorter::Type::None;
    // The lists have to stay open after a purchase, as three purchases follow one another in the
    // same list.
    layout->buyAutoClose = false;
    shop->item = {Offer(0, 3)};
    OfferAbilityAndCombatant(shop);
    shop->saveShop = true;
    shop->saveSold = true;
    StartShop();
    // Raises the 100 to 1000. The potions and the ability alone would use up the 100 (90 + 10),
    // leaving nothing for the combatant at 20.
    leader->Inventory()->AddMoney(0, 900, false, false);
    auto open = Open("market");
    ASSERT_TRUE(open->BuySellBox());
    Accept();  // Buy
    ASSERT_TRUE(open->TypeBox());
    Accept();  // the one type
    ASSERT_TRUE(open->ListBox());
    Accept();  // three potions
    Down(1);
    Accept();  // the ability
    Down(1);
    Accept();  // the combatant
    EXPECT_EQ(Held(0), 3);
    EXPECT_TRUE(leader->Abilities()->Has(0, 1));
    EXPECT_EQ(leader->Group()->GetGroup().Count(), 2);
    EXPECT_EQ(Money(), 1000 - 90 - 10 - 20);

    Cancel();  // to the types
    Cancel();  // to the mode buttons
    ASSERT_TRUE(open->BuySellBox()) << "back at the mode buttons";
    Down(1);
    Accept();  // Sell
    // The first Accept picks the type and opens the list of potions, the second sells.
    Accept();
    Accept();  // all three potions
    EXPECT_EQ(Held(0), 0);
    // 880 is what the purchases left of the 1000, and three potions sold at 15 bring 45, which
    // makes 925.
    EXPECT_EQ(Money(), 880 + 45);
    EXPECT_TRUE(open->BuySellBox()) << "nothing is left to sell, so the lists close";
    Cancel();
    Step(30);
    EXPECT_EQ(starter->ended, 1);

    auto again = Open("market");
    // The combatant was offered once and is gone. The sold potions come after the ability, as a
    // new entry with a quantity of 3.
    EXPECT_EQ(Quantities(again), (List<int>{-1, 3})) << "the ability stays, the potions came back";
    again->Close();
    Step(30);
}

INSTANTIATE_TEST_SUITE_P(Displays, ShopWholeVisitTest,
                         testing::Values(MenuBoxDisplay::Same, MenuBoxDisplay::One, MenuBoxDisplay::Multi,
                                         MenuBoxDisplay::Sequence));

TEST_F(ShopBoxesTest, TheModeButtonsAreActiveByWhatThereIsToBuyAndSell) {
    layout->showBuySell = true;
    layout->buySellPart = Make<ShopBuySellPart>();
    StartShop();
    auto open = Open();
    // The flags stand for buy, sell and a third button that is active either way. With no stock
    // and nothing to sell, only that one can be chosen.
    EXPECT_EQ(Active(open->BuySellBox()), (List<bool>{false, false, true}));
    open->Close();
    Step(30);

    // Two changes, one for each button: buying is allowed without stock, and the leader gets an
    // item to sell.
    Qarn::ShopLayouts()->Get(0)->buyWithoutItems = true;
    leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 1), false, false, false);
    open = Open();
    EXPECT_EQ(Active(open->BuySellBox()), (List<bool>{true, true, true}));
    open->ChoiceSelected(0, open->BuySellBox());
    Step(30);
    ASSERT_TRUE(open->ListBox()) << "the buy list opens empty";
    EXPECT_TRUE(Active(open->ListBox()).IsEmpty());
    open->Close();
    Step(30);
}

TEST_F(ShopBoxesTest, TheListShowsWhatTakingAllWouldCost) {
    shop->item = {Offer(2, 5), Offer(2, -1), Offer(0, 4)};
    StartShop();
    leader->Inventory()->AddAccess(Make<ItemShortcut>(0, 4), false, false, false);
    auto open = Open();
    // A limited offer shows its price times its quantity, 5 x 10 = 50 and 4 x 30 = 120, while an
    // unlimited one shows the price of a single item, 10.
    EXPECT_EQ(Infos(open->ListBox()), (List<std::string>{"50", "10", "120"}));
    EXPECT_EQ(Active(open->ListBox()), (List<bool>{true, true, false})) << "120 is more than the user has";
    open->ShowMode(ShopMode::Sell);
    EXPECT_EQ(Infos(open->ListBox()), (List<std::string>{"60"})) << "four potions at 15";
    open->Close();
    Step(30);
}

TEST_F(ShopBoxesTest, TheSortKeyReordersTheStockItself) {
    auto byPrice = Make<SortOption>();
    byPrice->isDefault = false;
    byPrice->sorter = Make<AdvancedContentSorter>();
    byPrice->sorter->sorting = AdvancedContentSorter::Type::BuyPrice;
    byPrice->sorter->invert = true;
    // The plain option comes first and leaves the order of the offers alone; the key then moves on
    // to the one by price.
    layout->sorting->sortOption = {Make<SortOption>(), byPrice};
    layout->listPart->contentSorter->sorting = AdvancedContentSorter::Type::None;
    shop->item = {Offer(2, 1), Offer(0, 1), Offer(1, 1)};
    StartShop();
    auto open = Open();
    // Reads the stock anew on every call, so the same lambda serves before and after the sorting.
    auto ids = [&] { return open->Stock().Map([](Ref<ShopWrapperShortcut> entry) { return entry->ID(); }); };
    EXPECT_EQ(ids(), (List<int>{2, 0, 1}));
    // The key is set by hand and handled by the direct Tick below, without an input script. It has
    // to be reset by hand as well, before Step runs.
    Qarn::InputKeys()->Get(layout->sorting->changeSortingKey)->SetReceived(true);
    EXPECT_TRUE(open->Tick(open->ListBox()));
    EXPECT_EQ(ids(), (List<int>{1, 0, 2})) << "the dearest first";
    open->ShowItems();
    EXPECT_EQ(ids(), (List<int>{1, 0, 2})) << "a sorted list stays as it is";
    Qarn::InputKeys()->Get(layout->sorting->changeSortingKey)->SetReceived(false);
    open->Close();
    Step(30);
}

TEST_F(ShopBoxesTest, TypeChoicesShowATooltipOfTheirTypeForTheUserWhenAsked) {
    layout->showType = true;
    layout->typePart = Make<ShopTypePart>();
    shop->item = {Offer(0, 1), Offer(2, 1)};
    StartShop();
    for (bool enabled : {false, true}) {
        Qarn::ShopLayouts()->Get(0)->typePart->enableTooltip = enabled;
        auto open = Open();
        ASSERT_TRUE(open->TypeBox());
        auto choices = As<DialogueContent>(open->TypeBox()->Content())->Choice().value();
        // One choice per type and nothing else, so the index in the loop below is also the ID of
        // the item type.
        ASSERT_EQ(choices.Count(), 2);
        for (int i = 0; i < choices.Count(); ++i) {
            auto choice = choices[i];
            EXPECT_EQ(choice->isTooltip, enabled) << i;
            if (!enabled) {
                EXPECT_FALSE(choice->Data()) << i;
                // Without a tooltip there is no data, and the checks below would go through an
                // empty reference.
                continue;
            }
            ASSERT_TRUE(choice->Data()) << "the tooltip's content";
            EXPECT_EQ(choice->Data()->GetTooltip({}), Ref<IContentSimple>(Qarn::ItemTypes()->Get(i))) << i;
            EXPECT_EQ(choice->Data()->User(), leader);
        }
        open->Close();
        Step(30);
    }
}

// The automatic selection of a list that opens steps off a back button, wherever it stands, when there is more.
TEST_F(ShopBoxesTest, AnAutomaticSelectionNeverOpensOnTheBackButtonOfAList) {
    layout->display = MenuBoxDisplay::One;
    layout->showType = true;
    layout->typePart = Make<ShopTypePart>();
    // Both items are of one type, so the list holds three choices: the back button at 0 with the
    // items at 1 and 2, or the items at 0 and 1 with the back button at 2.
    shop->item = {Offer(0, 1), Offer(1, 1)};
    StartShop();
    struct Case {
        AddButtonType place;
        bool autoSelect;
        int selected;
    };
    for (auto [place, autoSelect, selected] :
         {Case{AddButtonType::First, false, 0}, Case{AddButtonType::First, true, 1},
          Case{AddButtonType::Last, false, 2}, Case{AddButtonType::Last, true, 0}}) {
        auto part = Qarn::ShopLayouts()->Get(0)->listPart;
        part->backButton->type = place;
        part->autoSelectItem = autoSelect;
        auto open = Open();
        Accept();  // the one type
        ASSERT_TRUE(open->ListBox());
        // A back button at the end isn't where a list first opens, so it is selected once and the
        // list left and reopened. The selection of 2 is remembered, and the automatic selection
        // moves it on to 0.
        if (place == AddButtonType::Last) {
            Down(2);  // onto the back button, and back to the types from there
            Cancel();
            ASSERT_TRUE(open->TypeBox());
            Accept();
            ASSERT_TRUE(open->ListBox());
        }
        EXPECT_EQ(open->ListBox()->Content()->Selection(), selected) << autoSelect;
        open->Close();
        Step(30);
    }
}

// A combatant on offer is first shown in a dialogue: its cancel goes back to the list, its OK hires, and a hire closes
// it.
TEST_F(ShopBoxesTest, ACombatantShownAsADialogueIsHiredOnlyByItsOK) {
    layout->showBuyCombatantInfo = true;
    layout->buyCombatantInfo = Make<ShopBuyCombatantInfo>();
    layout->buyCombatantInfo->asDialogue = true;
    layout->buyAutoClose = false;
    OfferAbilityAndCombatant(shop);
    shop->ability = {};
    StartShop();
    auto open = Open();
    auto members = [&] { return leader->Group()->GetGroup().Count(); };
    // Cancelling has to come first: the combatant is offered only once, so after a hire there
    // would be nobody left to show.
    for (bool accept : {false, true}) {
        open->ChoiceSelected(0, open->ListBox());
        Step(30);
        auto dialogue = open->BuyCombatantInfoBox();
        ASSERT_TRUE(dialogue) << "the choice shows the combatant first";
        EXPECT_EQ(members(), 1) << "and hires nobody yet";
        EXPECT_TRUE(open->ShowOKButton(dialogue) && open->ShowCancelButton(dialogue));
        EXPECT_FALSE(open->ShowOKButton(open->ListBox()));
        if (accept) {
            // The list and the dialogue share the same call, and the box passed with it decides:
            // index 0 shows the combatant from the list, but hires from the dialogue.
            open->ChoiceSelected(0, dialogue);
        } else {
            open->Canceled(dialogue);
        }
        Step(30);
        EXPECT_FALSE(open->BuyCombatantInfoBox()) << (accept ? "a hire closes the dialogue" : "cancelled");
        EXPECT_EQ(members(), accept ? 2 : 1);
        // Cancelling costs nothing; the hire takes 20 of the 100.
        EXPECT_EQ(Money(), accept ? 80 : 100);
        ASSERT_TRUE(open->ListBox());
        EXPECT_EQ(Qarn::GUI()->Focus(), open->ListBox());
    }
    open->Close();
    Step(30);
}

}  // namespace
}  // namespace QarnFramework
