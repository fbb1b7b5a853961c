/*
 * Trades between two inventories, or between an inventory and a shop, by choosing, dropping or
 * pressing keys in a part with two item boxes, and checks stacks, money, focus and boxes
 * afterwards. Exchange opens the part for two partners, OpenShop opens it with a shop behind item
 * box 2. What is chosen on one side goes to the other, and both sides follow the type selected in
 * the type box, a tab or by key. The numbers rest on what the fixture gives out: Ann has three
 * potions, a dagger and 100 money, Ben two ethers. Settle has to run after an action before
 * results and boxes are compared.
 */
#include "engine/storage/input_limits.h"
#include "framework/core/data/data_object.h"
#include "framework/game/control/input_key.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/menu/parts/inventory_exchange_test.h"
#include "framework/settings/registries/input_keys_settings.h"

namespace QarnFramework {
namespace {

using InventoryExchangeMenuPartTest = InventoryExchangeTest;

TEST_F(InventoryExchangeMenuPartTest, AChosenStackGoesToTheOtherInventory) {
    // Merged lists items of all types together and needs no type box, so the indices below count
    // straight through a side's items.
    part->typeDisplay = MenuTypeDisplay::Merged;
    Exchange(ann->Inventory(), ben->Inventory());
    ASSERT_EQ(Trade()->Status(), MenuStatus::Opened);
    EXPECT_EQ(Listed(part->itemBox), (List<std::string>{"Dagger 1", "Potion 3"}));
    EXPECT_EQ(Listed(part->itemBox2), (List<std::string>{"Ether 2"}));

    // Index 1 is the potion stack behind the dagger. It moves whole, three pieces, without asking
    // for a quantity.
    part->ChoiceSelected(1, part->itemBox->Box());
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 0);
    EXPECT_EQ(Items(ben, kPotion), 3);
    EXPECT_EQ(Listed(part->itemBox2), (List<std::string>{"Ether 2", "Potion 3"})) << "the side follows its partner";
    // The sides are numbered 1 and 2, and the number follows the side in which a choice was made.
    EXPECT_EQ(part->LastFocus(), 1);
    part->ChoiceSelected(0, part->itemBox2->Box());
    Settle();
    EXPECT_EQ(Items(ann, kEther), 2);
    EXPECT_EQ(part->LastFocus(), 2);
    CloseAll();
}

// A screen opened as usual shows its user's inventory on both sides, and the partners of the last exchange stay.
TEST_F(InventoryExchangeMenuPartTest, SidesWithoutAPartnerShowTheUsersInventory) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    // No partner has ever been set here, so both sides fall back to Ben, the user of the screen.
    Trade()->SetCombatant(ben);
    Trade()->Show(Ref<IEventStarter>(starter));
    Settle();
    EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Ether 2"});
    EXPECT_EQ(Listed(part->itemBox2), List<std::string>{"Ether 2"});
    CloseAll();

    Exchange(ann->Inventory(), ben->Inventory());
    CloseAll();
    // Ben is the user once more, but item box 1 still lists Ann's items: a partner that was set
    // goes before the user.
    Trade()->SetCombatant(ben);
    Trade()->Show(Ref<IEventStarter>(starter));
    Settle();
    EXPECT_EQ(Listed(part->itemBox), (List<std::string>{"Dagger 1", "Potion 3"}));
    CloseAll();
}

/// The price info of a side's entries.
List<std::string> Prices(Ref<Menu::Parts::InventoryExchangeItemBox> side) {
    // The price is the info text of an entry, so this reads what the player sees and not the price
    // data.
    return side->ItemChoice().Map([](Ref<ChoiceContent> choice) { return choice->Info(); });
}

// A buy is limited by the buyer's money, a sale pays the sell price of each.
TEST_F(InventoryExchangeMenuPartTest, TheShopSellsWhatTheMoneyPaysForAndBuysAtItsSellPrice) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    ann->Inventory()->Clear();
    // Clearing the inventory takes the money as well, so the 100 are given back before trading.
    ann->Inventory()->AddMoney(0, 100, false, false);
    Give(ann, Make<ItemShortcut>(kPotion, 3));
    // The arguments are the item, the stock and, if given, a price that replaces the item's own.
    shop->item = {ShopOffer(kPotion, 3), ShopOffer(kEther, 1, 150)};
    auto open = OpenShop();
    ASSERT_EQ(Trade()->Status(), MenuStatus::Opened);
    EXPECT_TRUE(part->IsShop());
    EXPECT_EQ(Shown(part->itemBox2->Box()), (List<std::string>{"(Ether)", "Potion"})) << "150 is more than Ann has";
    // Three potions at 30 cost 90, which 100 pays for, while the single ether at 150 stays
    // inactive.
    EXPECT_EQ(Prices(part->itemBox2), (List<std::string>{"150", "90"})) << "buying all prices the whole stock";
    // Three potions sell for 45, so one brings 15, half of what it costs to buy.
    EXPECT_EQ(Prices(part->itemBox), List<std::string>{"45"});

    part->ChoiceSelected(1, part->itemBox2->Box());
    Settle();
    // Three of her own and three bought make six, and 100 less 90 leaves 10.
    EXPECT_EQ(Items(ann, kPotion), 6);
    EXPECT_EQ(ann->Inventory()->GetMoney(0), 10);
    // The sale takes the merged stack of six: 6 times 15 is 90, which with the remaining 10 makes
    // 100 again.
    part->ChoiceSelected(0, part->itemBox->Box());
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 0);
    EXPECT_EQ(ann->Inventory()->GetMoney(0), 100);
    open->Close();
    Settle();
}

// The shop's own buy hands a free offer without a stock limit over once; so does the exchange, where taking all of
// it would otherwise give as many as an int holds.
TEST_F(InventoryExchangeMenuPartTest, AFreeOfferWithoutAStockLimitIsBoughtOnce) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    // A stock of -1 means no limit. With a price of 0 the money sets no limit either, so nothing
    // but the rule for free offers bounds the quantity.
    shop->item = {ShopOffer(kEther, -1, 0)};
    auto open = OpenShop();
    part->ChoiceSelected(0, part->itemBox2->Box());
    Settle();
    EXPECT_EQ(Items(ann, kEther), 1);
    EXPECT_EQ(ann->Inventory()->GetMoney(0), 100);
    open->Close();
    Settle();
}

// Taking all from a shop takes one of an unlimited stock, and only when the money pays for it.
TEST_F(InventoryExchangeMenuPartTest, TransferAllFromTheShopKeepsToTheMoneyForUnlimitedStocks) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    auto hire = Make<ShopCombatant>();
    // Without the override the price would come from somewhere other than priceValue, and the 200
    // would not count.
    hire->overridePrice = true;
    hire->priceValue = Make<FloatValue>(200.0f);
    shop->combatant = {hire};
    shop->item = {ShopOffer(kPotion, -1), ShopOffer(kEther, -1, 150)};
    auto open = OpenShop();
    // The combatant and the two items must all be listed, or the refusals below would prove
    // nothing.
    ASSERT_EQ(part->itemBox2->Items().Count(), 3);
    part->TransferAll(part->itemBox2, List<Ref<IInventoryShortcut>>(part->itemBox2->Items()));
    Settle();
    // One potion at 30 joins the three she had and leaves 70. Neither the ether at 150 nor the
    // combatant at 200 can be paid for, and an offer that is too dear does not stop the others
    // from being handled.
    EXPECT_EQ(Items(ann, kPotion), 4) << "one of the unlimited potions";
    EXPECT_EQ(Items(ann, kEther), 0) << "150 is more than Ann has";
    // The size of 2 is Ann and Ben, so nobody was hired.
    EXPECT_EQ(Qarn::Game()->ActiveGroup()->Size(), 2) << "200 is more than Ann has";
    EXPECT_EQ(ann->Inventory()->GetMoney(0), 70);
    open->Close();
    Settle();
}

// Without a start-focused side or a type box the first focus goes to item box 1, also beside a shop.
TEST_F(InventoryExchangeMenuPartTest, TheFirstFocusGoesToAStartFocusedSideElseToItemBoxOne) {
    struct Case {
        bool withShop, secondStartFocused;
        std::string boxes;
        int lastFocus;
    };
    part->typeDisplay = MenuTypeDisplay::Merged;
    // Merged leaves out the type box, so one of the two sides has to take the focus. The third
    // case shows that the flag of item box 2 is enough to win it from item box 1.
    for (auto [withShop, secondStartFocused, boxes, lastFocus] :
         {Case{false, false, "box1* box2", 1}, Case{true, false, "box1* box2", 1}, Case{true, true, "box1 box2*", 2}}) {
        part->itemBox2->startFocused = secondStartFocused;
        if (withShop) {
            auto open = OpenShop();
            EXPECT_EQ(Boxes(), boxes) << withShop << secondStartFocused;
            EXPECT_EQ(part->LastFocus(), lastFocus) << withShop << secondStartFocused;
            // A shop is closed through the handle from OpenShop, a plain exchange through
            // CloseAll; both then need time before the next case opens.
            open->Close();
        } else {
            Exchange(ann->Inventory(), ben->Inventory());
            EXPECT_EQ(Boxes(), boxes) << withShop << secondStartFocused;
            EXPECT_EQ(part->LastFocus(), lastFocus) << withShop << secondStartFocused;
            CloseAll();
        }
        Settle();
    }
}

// Hired combatants join the buyer's group, as many as the money pays for, each a combatant of its own.
TEST_F(InventoryExchangeMenuPartTest, HiredCombatantsJoinTheBuyersGroup) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    auto hire = Make<ShopCombatant>();
    // The limited stock of five is more than the money can pay for, so money is the bound that
    // shows: 100 divided by 40 gives two.
    hire->limitQuantity = true;
    hire->quantityValue = Make<FloatValue>(5.0f);
    hire->overridePrice = true;
    hire->priceValue = Make<FloatValue>(40.0f);
    shop->combatant = {hire};
    // With Select the choice opens a quantity box first, and the purchase waits for it to be
    // confirmed.
    part->buyQuantity->type = QuantityType::Select;
    part->buyQuantity->selection = Make<QuantityDefault>();
    auto open = OpenShop();
    ASSERT_EQ(part->itemBox2->Items().Count(), 1);
    // The focus is put on the shop's side first, so that its return after the quantity box can be
    // checked.
    part->itemBox2->Box()->SetFocus();
    part->ChoiceSelected(0, part->itemBox2->Box());
    Settle();
    auto selection = Qarn::QuantitySelections()->Get(0);
    ASSERT_TRUE(selection->Box()) << "a quantity is chosen";
    // Going up by five without looping stops at the highest quantity allowed, two. With looping it
    // could start again from the low end.
    selection->ChangeQuantity(5, /*loop=*/false);
    selection->ChoiceSelected(0, selection->Box());
    Settle();
    // Ann and Ben plus two hired make four, and 100 less 80 leaves 20.
    EXPECT_EQ(Qarn::Game()->ActiveGroup()->Size(), 4) << "100 pays for two of five";
    EXPECT_EQ(ann->Inventory()->GetMoney(0), 20);
    EXPECT_EQ(Boxes(), "box1 box2*") << "the focus comes back to the shop's side";

    // The quantity stops at what one purchase hires, and only that is paid for.
    const int before = Engine::Limits().hiredCombatants;
    Engine::Limits().hiredCombatants = 1;
    // The 20 left and these 80 make 100, enough for two more, and three are still in stock. Only
    // the limit of one can therefore hold the purchase down.
    ann->Inventory()->AddMoney(0, 80, false, false);
    part->ChoiceSelected(0, part->itemBox2->Box());
    Settle();
    ASSERT_TRUE(selection->Box());
    selection->ChangeQuantity(5, /*loop=*/false);
    selection->ChoiceSelected(0, selection->Box());
    Settle();
    EXPECT_EQ(Qarn::Game()->ActiveGroup()->Size(), 5) << "one of the two that 100 pays for";
    // One hire at 40 is paid for, not the two that the money would allow.
    EXPECT_EQ(ann->Inventory()->GetMoney(0), 60);
    // The limit is shared engine-wide, so it goes back to its old value for later tests.
    Engine::Limits().hiredCombatants = before;
    open->Close();
    Settle();
}

// Unsellable content is listed inactive only with `addUnsellable`, and transfer-all skips it either way.
TEST_F(InventoryExchangeMenuPartTest, TransferAllToTheShopSellsEachSellableStackWhole) {
    Qarn::Items()->Get(kEther)->price->sellable = false;
    // The dagger has to go as well, since it would be sold along with the potions and change the
    // sum.
    ann->Inventory()->Clear();
    ann->Inventory()->AddMoney(0, 100, false, false);
    Give(ann, Make<ItemShortcut>(kPotion, 3));
    Give(ann, Make<ItemShortcut>(kEther, 1));
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->itemBox->showTransferAll = true;
    part->itemBox->transferAllButton = Make<ContentButton>("Sell all");
    // The first pass only looks at the list and sells nothing, so the second one starts with the
    // same potions and money.
    for (bool unsellable : {false, true}) {
        part->itemBox->addUnsellable = unsellable;
        auto open = OpenShop();
        const List<std::string> shown =
            unsellable ? List<std::string>{"(Ether)", "Potion", "Sell all"} : List<std::string>{"Potion", "Sell all"};
        EXPECT_EQ(Shown(part->itemBox->Box()), shown) << "unsellable " << unsellable;
        if (unsellable) {
            // The button stands behind the ether and the potions, at index 2. Three potions at 15
            // add 45 to the 100, and the ether is passed over.
            part->ChoiceSelected(2, part->itemBox->Box());
            Settle();
            EXPECT_EQ(Items(ann, kPotion), 0);
            EXPECT_EQ(Items(ann, kEther), 1);
            EXPECT_EQ(ann->Inventory()->GetMoney(0), 145);
            // The ether alone keeps the button active: it depends on entries being listed, not on
            // whether one of them can be sold.
            EXPECT_EQ(Shown(part->itemBox->Box()), (List<std::string>{"(Ether)", "Sell all"}))
                << "what is listed can be sold all at once, if nothing of it sells";
        }
        open->Close();
        Settle();
    }
}

// The transfer-all entry of a side is found beside the back entry, whichever end each takes.
TEST_F(InventoryExchangeMenuPartTest, ASidesTransferAllEntryGivesEverythingItLists) {
    struct Case {
        AddButtonType back;
        bool transferAllFirst;
        List<std::string> shown;
        int transferAll;
    };
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->itemBox->showTransferAll = true;
    part->itemBox->transferAllButton = Make<ContentButton>("Give all");
    // The last number is where the button lands. A back entry in front moves it by one, from 0 to
    // 1, and behind the two items it stands at 2, or at 3 with the back entry in front.
    for (auto [back, transferAllFirst, shown, transferAll] :
         {Case{AddButtonType::First, true, {"Back", "Give all", "Dagger", "Potion"}, 1},
          Case{AddButtonType::First, false, {"Back", "Dagger", "Potion", "Give all"}, 3},
          Case{AddButtonType::Last, true, {"Give all", "Dagger", "Potion", "Back"}, 0},
          Case{AddButtonType::Last, false, {"Dagger", "Potion", "Give all", "Back"}, 2}}) {
        // Ben starts empty in each case, so item box 2 afterwards holds exactly what the button
        // moved.
        ben->Inventory()->Clear();
        part->itemBox->backButton->type = back;
        part->itemBox->transferAllFirst = transferAllFirst;
        Exchange(ann->Inventory(), ben->Inventory());
        EXPECT_EQ(Shown(part->itemBox->Box()), shown);
        part->ChoiceSelected(transferAll, part->itemBox->Box());
        Settle();
        EXPECT_EQ(Listed(part->itemBox2), (List<std::string>{"Dagger 1", "Potion 3"})) << shown[transferAll];
        CloseAll();
        // Ann gave everything away, so her items are restored for the next case. The potions come
        // first here and are still listed after the dagger, so the listing does not follow the
        // order of receipt.
        Give(ann, Make<ItemShortcut>(kPotion, 3));
        Give(ann, Arm(kDagger));
    }
}

// The boxes that exist after opening, choosing Arms and cancelling in item box 1; a star marks the focus.
TEST_F(InventoryExchangeMenuPartTest, TheBoxDisplaysHandOverBetweenTheTypesAndBothSides) {
    struct Case {
        MenuBoxDisplay display;
        std::string opened, chosen, canceled;
    };
    // Same turns the type box into item box 1 and back, which is why box 2 survives the cancel
    // there. One and Sequence close both sides on cancelling and differ in whether the types stay
    // open beside them. Multi moves only the focus.
    for (auto [display, opened, chosen, canceled] :
         {Case{MenuBoxDisplay::Same, "types*", "box1* box2", "types* box2"},
          Case{MenuBoxDisplay::One, "types*", "box1* box2", "types*"},
          Case{MenuBoxDisplay::Multi, "types* box1 box2", "types box1* box2", "types* box1 box2"},
          Case{MenuBoxDisplay::Sequence, "types*", "types box1* box2", "types*"}}) {
        part->display = display;
        Exchange(ann->Inventory(), ben->Inventory());
        EXPECT_EQ(Boxes(), opened) << static_cast<int>(display);
        EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Potions", "Arms"}));
        // Arms is at index 1, so item box 1 must show the dagger and no potions, whichever way the
        // boxes were opened.
        part->ChoiceSelected(1, part->TypeBox());
        Settle();
        EXPECT_EQ(Boxes(), chosen) << static_cast<int>(display);
        EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Dagger 1"}) << static_cast<int>(display);
        part->Canceled(part->itemBox->Box());
        Settle();
        EXPECT_EQ(Boxes(), canceled) << static_cast<int>(display);
        // Cancelling returns to the types without forgetting the one chosen, even where the type
        // box had to be opened again.
        EXPECT_EQ(part->SelectedIndex(), 1);
        CloseAll();
    }
}

// With a type box, a start-focused side takes the focus from the types when the screen opens, item box 1 first.
TEST_F(InventoryExchangeMenuPartTest, AStartFocusedSideTakesTheFocusFromTheTypes) {
    struct Case {
        bool first, second;
        std::string boxes;
        int lastFocus;
    };
    // In the first case the types hold the focus and the last side is still reported as 1: the
    // type box does not count as a side, and 1 is the starting value.
    for (auto [first, second, boxes, lastFocus] :
         {Case{false, false, "types* box1 box2", 1}, Case{false, true, "types box1 box2*", 2},
          Case{true, true, "types box1* box2", 1}}) {
        part->itemBox->startFocused = first;
        part->itemBox2->startFocused = second;
        Exchange(ann->Inventory(), ben->Inventory());
        EXPECT_EQ(Boxes(), boxes) << first << second;
        EXPECT_EQ(part->LastFocus(), lastFocus) << first << second;
        CloseAll();
    }
}

TEST_F(InventoryExchangeMenuPartTest, ATabOfEitherSideSwitchesTheTypeOfBoth) {
    part->typeDisplay = MenuTypeDisplay::Tabs;
    // Ben's ether is of another type than Arms, so without the sword his side would be empty after
    // the tab change.
    Give(ben, Arm(kSword));
    Exchange(ann->Inventory(), ben->Inventory());
    // Tabs sit on the item boxes themselves, so there is no type box and its list reads as empty.
    EXPECT_EQ(Shown(part->TypeBox()), List<std::string>{});
    EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Potion 3"});
    // The tab is changed on item box 2, and item box 1 must follow although nothing happened
    // there.
    part->TabChanged(1, part->itemBox2->Box());
    EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Dagger 1"});
    EXPECT_EQ(Listed(part->itemBox2), List<std::string>{"Sword 1"});
    part->Canceled(part->itemBox->Box());
    Settle();
    EXPECT_EQ(Trade()->Status(), MenuStatus::Closed) << "without a type box, cancelling leaves the screen";
}

// Types with sub types are entered and left one level at a time; the all-types entry belongs to the start level,
// and the type box's transfer-all entry moves what item box 2 lists.
TEST_F(InventoryExchangeMenuPartTest, TheTypeBoxDescendsIntoSubTypesAndTransfersAll) {
    part->addAllTypeChoice = true;
    part->allTypeButton = Make<ContentButton>("All");
    part->showTransferAll = true;
    part->transferAllButton = Make<ContentButton>("Take all");
    part->typeBackButton->type = AddButtonType::Last;
    Exchange(ann->Inventory(), ben->Inventory());
    // The all-types entry shifts the types by one, so Potions is at index 1. It is also the first
    // selected, which is why the ether is listed before a type is chosen.
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"All", "Potions", "Arms", "Take all", "Back"}));
    EXPECT_EQ(Listed(part->itemBox2), List<std::string>{"Ether 2"}) << "all types";

    part->ChoiceSelected(1, part->TypeBox());
    // Choosing a type that has sub types descends into it: the list now begins with the parent
    // itself, followed by its sub types.
    EXPECT_EQ(part->CurrentParentType(), kPotions);
    EXPECT_EQ(Shown(part->TypeBox()), (List<std::string>{"Potions", "Herbs", "Take all", "Back"}));
    // Herbs is the sub type of Ben's ethers; Ann has none, so her side empties at the same time.
    part->SelectionChanged(1, part->TypeBox());
    EXPECT_EQ(Listed(part->itemBox2), List<std::string>{"Ether 2"});
    EXPECT_TRUE(Listed(part->itemBox).IsEmpty());
    // Without the all-types entry the transfer button is at index 2 on this level. It takes from
    // item box 2, so the ethers go from Ben to Ann.
    part->ChoiceSelected(2, part->TypeBox());
    Settle();
    EXPECT_EQ(Items(ann, kEther), 2);
    EXPECT_EQ(Items(ben, kEther), 0);

    // Inside a parent type a cancel only climbs one level, and -1 stands for the start level. The
    // screen closes with the second cancel, made there.
    part->Canceled(part->TypeBox());
    EXPECT_EQ(part->CurrentParentType(), -1);
    EXPECT_EQ(part->SelectedIndex(), 1) << "the entry last chosen on the start level";
    part->Canceled(part->TypeBox());
    Settle();
    EXPECT_EQ(Trade()->Status(), MenuStatus::Closed);
}

// Without a type box the keys step the shown type round the list; the switch key moves the focus and leaves the
// input to the box.
TEST_F(InventoryExchangeMenuPartTest, TypeKeysAndTheSwitchKeyWorkWithoutATypeBox) {
    Qarn::InputKeys()->data.Add(Make<InputKey>("Next type", KeyCode::E, KeyCode::None, InputHandling::Down));
    Qarn::InputKeys()->data.Add(Make<InputKey>("Switch", KeyCode::Tab, KeyCode::None, InputHandling::Down));
    part->typeDisplay = MenuTypeDisplay::None;
    part->useTypeKeys = true;
    // IDs are positions in the key list: the type key was added next to last, the switch key last.
    // Next and previous share one key here, and the steps below show that next wins.
    part->nextTypeKey = part->prevTypeKey = Qarn::InputKeys()->data.Count() - 2;
    part->useBoxSwitchKey = true;
    part->boxSwitchKeyID = Qarn::InputKeys()->data.Count() - 1;
    Exchange(ann->Inventory(), ben->Inventory());
    EXPECT_EQ(Boxes(), "box1* box2");
    // The types that the keys step through include the sub type Herbs, so the round has three
    // stops and not the two of the start level.
    EXPECT_EQ(part->ItemTypes(), (List<int>{kPotions, kArms, kHerbs}));
    EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Potion 3"});
    PlayInput("0 press E\n+3 move 0 0");
    EXPECT_EQ(part->FallbackItemTypeID(), kArms);
    EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Dagger 1"});
    PlayInput("0 press Tab\n+3 move 0 0");
    EXPECT_EQ(Boxes(), "box1 box2*");
    EXPECT_EQ(part->LastFocus(), 2);
    // The switch key left the type at Arms, so these two presses go to Herbs and then round to
    // Potions.
    PlayInput("0 press E\n+3 move 0 0");
    PlayInput("0 press E\n+3 move 0 0");
    EXPECT_EQ(part->FallbackItemTypeID(), kPotions) << "past the last type comes the first";
    CloseAll();
}

// A drop from the other side transfers with that side's sound; an inactive entry only sounds the failure.
TEST_F(InventoryExchangeMenuPartTest, DroppingFromTheOtherSideTransfers) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    // The sound is set on item box 1, the side that receives the drop, and not on the one the drag
    // comes from.
    part->itemBox->dragTransferAudio = GUIBoxAudioType::Cursor;
    part->itemBox2->enableDrag = true;
    Exchange(ann->Inventory(), ben->Inventory());
    auto dragOf = [&](Ref<Menu::Parts::InventoryExchangeItemBox> side, int index) {
        // The entry is taken from the side at the time of the call, so the drag carries the active
        // state set just before.
        return Make<DragInfo>(Ref<IDragOrigin>(part), side->ItemChoice()[index], side->Box(), index);
    };
    auto audio = GUIBoxAudioType::None;
    part->itemBox2->ItemChoice()[0]->SetActive(false);
    part->ChoiceDropped(0, part->itemBox->Box(), dragOf(part->itemBox2, 0), audio);
    EXPECT_EQ(audio, GUIBoxAudioType::Fail);
    EXPECT_EQ(Items(ann, kEther), 0);

    part->itemBox2->ItemChoice()[0]->SetActive(true);
    // The sound is passed by reference and still holds Fail, so it is reset; otherwise a drop that
    // does nothing could not be recognised by its silence.
    audio = GUIBoxAudioType::None;
    part->ChoiceDropped(0, part->itemBox2->Box(), dragOf(part->itemBox2, 0), audio);
    EXPECT_EQ(audio, GUIBoxAudioType::None) << "a drop on its own side does nothing";
    // The same entry dropped on the other side moves both ethers, so the target box alone made the
    // difference to the drop before.
    part->ChoiceDropped(0, part->itemBox->Box(), dragOf(part->itemBox2, 0), audio);
    Settle();
    EXPECT_EQ(audio, GUIBoxAudioType::Cursor);
    EXPECT_EQ(Items(ann, kEther), 2);
    CloseAll();
}

TEST_F(InventoryExchangeMenuPartTest, ContentDroppedIntoTheWorldIsRemovedWithDropRemove) {
    part->typeDisplay = MenuTypeDisplay::Merged;
    part->itemBox->enableDrag = true;
    // Both flags are set together: the first lets a drop reach the world, the second makes the
    // content vanish from the inventory.
    part->dropToWorld = true;
    part->dropRemove = true;
    part->dropQuantity = Make<QuantityCall>();
    // With All the three potions go at once, and no quantity box has to be answered.
    part->dropQuantity->type = QuantityType::All;
    Qarn::Items()->Get(kPotion)->dropable = true;
    Exchange(ann->Inventory(), ben->Inventory());
    // Index 1 is the potion stack, the item that was made dropable above.
    auto drag = Make<DragInfo>(Ref<IDragOrigin>(part), part->itemBox->ItemChoice()[1], part->itemBox->Box(), 1);
    EXPECT_TRUE(part->DroppedToWorld(Vector3(), drag));
    Settle();
    EXPECT_EQ(Items(ann, kPotion), 0);
    // Dropping on a combatant is not covered by the world flags, so it is refused and reported as
    // not handled.
    EXPECT_FALSE(part->DroppedOnCombatant(ben, drag));
    CloseAll();
}

// A change of user rebinds the side that showed the old user; closing stops every subscription, also the second one
// of a partner shown on both sides.
TEST_F(InventoryExchangeMenuPartTest, ItFollowsItsPartnersUntilItCloses) {
    auto change = [](Ref<Combatant> member) {
        // The change is marked first and then fired, so that those listening to the inventory are
        // told right away.
        member->Inventory()->MarkFireChanged();
        member->Inventory()->FireChanged();
    };
    part->typeDisplay = MenuTypeDisplay::Merged;
    // With no partners Ann is shown on both sides, so her inventory is being followed twice.
    Trade()->SetCombatant(ann);
    Trade()->Show(Ref<IEventStarter>(starter));
    Settle();
    change(ann);
    EXPECT_TRUE(part->ShouldRefresh());
    // Refreshing clears the request, so the next check can only be answered by a new change.
    part->Refresh();

    Trade()->SetCombatant(ben);
    Settle();
    // Only side 1 goes over to the new user. Side 2 keeps Ann, so from here on two different
    // inventories are followed.
    EXPECT_EQ(Listed(part->itemBox), List<std::string>{"Ether 2"});
    EXPECT_EQ(Listed(part->itemBox2), (List<std::string>{"Dagger 1", "Potion 3"}));
    change(ann);
    EXPECT_TRUE(part->ShouldRefresh()) << "side 2 still shows Ann";
    part->Refresh();

    part->Close(/*closeImmediately=*/true);
    EXPECT_TRUE(part->IsClosed());
    // Changes of both members have to go unnoticed. A subscription left over for either of them
    // would ask for a refresh of a closed part.
    for (auto member : {ann, ben}) {
        change(member);
    }
    EXPECT_FALSE(part->ShouldRefresh());
    CloseAll();
}

// A normal close lets the boxes fade as an exit, after which they are only forgotten, even where one box at a time
// would bring the other level back.
TEST_F(InventoryExchangeMenuPartTest, ClosingForgetsTheBoxesWithoutReopeningAny) {
    part->display = MenuBoxDisplay::One;
    // The two passes close from the two states of this display: from the types alone, and from the
    // two sides that replaced them.
    for (bool chosen : {false, true}) {
        Exchange(ann->Inventory(), ben->Inventory());
        if (chosen) {
            part->ChoiceSelected(1, part->TypeBox());
            Settle();
        }
        ASSERT_EQ(Boxes(), chosen ? "box1* box2" : "types*");
        part->Close(/*closeImmediately=*/false);
        // The boxes are still fading, so the part does not count as closed until Settle has let
        // them finish.
        EXPECT_FALSE(part->IsClosed());
        Settle();
        EXPECT_TRUE(part->IsClosed()) << "chosen " << chosen;
        // Closing a box normally hands over to the other level with this display; an empty result
        // shows that it did not happen on the way out.
        EXPECT_EQ(Boxes(), "") << "chosen " << chosen;
        // The part was closed by itself, so its screen is still to be closed before the next pass.
        CloseAll();
    }
}

TEST_F(InventoryExchangeMenuPartTest, TheTextsOfASideFillInItsTypeAndSpace) {
    // With Multi both sides exist while Potions is only selected and not yet chosen, so their
    // texts can be read at once.
    part->display = MenuBoxDisplay::Multi;
    part->itemBox->useTitle = true;
    part->itemBox->title = {"%itn of %n"};
    part->itemBox->message = {"%os of %ts: %ps"};
    // Ben's ethers are of the type Herbs and not listed under Potions, so his side counts as empty
    // although he owns something.
    part->itemBox2->useEmptyMessage = true;
    part->itemBox2->emptyMessage = {"Nothing"};
    Exchange(ann->Inventory(), ben->Inventory());
    auto content = As<DialogueContent>(part->itemBox->Box()->Content());
    EXPECT_EQ(content->Name(), "Potions of Ann");
    // The 4 counts the dagger too, though the side lists only potions, so the space is that of the
    // whole inventory. Without a limit the total is 0 and the share is 0.0.
    EXPECT_EQ(content->Message(), "4 of 0: 0.0") << "three potions and a dagger, without a limit";
    EXPECT_EQ(As<DialogueContent>(part->itemBox2->Box()->Content())->Message(), "Nothing");
    CloseAll();
}

TEST_F(InventoryExchangeMenuPartTest, TheListingFlagsOfOlderItemBoxDataAreRead) {
    auto data = Make<DataObject>();
    // The flags lie directly in the side's data here, and reading must carry them over into the
    // side's inventoryAccess. One is true and the other false, so a single fixed value could not
    // satisfy both checks.
    data->Set("addMoney", true);
    data->Set("addItems", false);
    auto side = Make<Menu::Parts::InventoryExchangeItemBox>();
    side->SetData(data);
    EXPECT_TRUE(side->inventoryAccess->addMoney);
    EXPECT_FALSE(side->inventoryAccess->addItems);
}

}  // namespace
}  // namespace QarnFramework
