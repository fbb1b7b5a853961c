/*
 * Trading through an open shop screen is tested from end to end: a test shapes the shop, starts
 * the project, opens the screen, chooses entries and then compares held items, money and the
 * quantities left in the stock. Prices run through modifiers, exchange rate and rounding before
 * they meet the buyer's money, and a refused purchase or sale must leave stock, inventory and
 * money as they were. Further tests cover the stock kept between visits, the trace lines that
 * explain a refusal, the time that large stocks take and the shop as one side of an exchange. Each
 * opened screen is closed and stepped before the next one opens or the test ends.
 */
#include "engine/storage/input_limits.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_box_content.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/items/inventory/inventory_collection.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/trade/shop_screen_test.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/journal/factions/faction_setting.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

using ShopTradingTest = ShopTest;

/// Picks the choice of the item list that shows entry `index` of the list it was built from.
void Choose(Ref<ShopScreen> open, int index) {
    open->ChoiceSelected(index, open->ListBox());
}

TEST_F(ShopTradingTest, PricesPassThroughTheModifierTheExchangeRateAndTheRounding) {
    struct Case {
        float factor;
        bool ownRate;
        float rate;
        Rounding rounding;
        int price;
    };
    StartShop();
    auto setting = Qarn::Shops()->Get(0);
    // The order is modifier, rate, rounding. With the game's rates the amount loses its fraction
    // before the rounding: 50 * 0.75 = 37.5 is already 37 when Ceil sees it. The shop's own rate
    // keeps the 37.5, so Ceil gives 38, and without rounding it is cut to 37.
    for (auto [factor, ownRate, rate, rounding, price] :
         {Case{0.8f, false, 1, Rounding::None, 40}, Case{0.8f, true, 2, Rounding::None, 80},
          Case{0.75f, false, 1, Rounding::Ceil, 37}, Case{0.75f, true, 1, Rounding::Ceil, 38},
          Case{0.75f, true, 1, Rounding::None, 37}}) {
        setting->useBuyPriceModifier = true;
        setting->buyPriceModifier = Make<FloatValue>(factor);
        setting->setExchangeRate = ownRate;
        setting->exchangeRate = rate;
        setting->buyPriceRounding = rounding;
        auto open = Open();
        EXPECT_EQ(open->GetModifiedBuyPrice(leader, 50), price) << factor << " at rate " << rate;
        open->Close();
        Step(30);
    }
}

// An offer that splits into single units used to leave the units outside the shop, priced as if no shop sold them.
TEST_F(ShopTradingTest, UnitsSplitFromAnOfferAreOffersOfTheShopAtItsPrices) {
    StartShop();
    // AutoSplit makes three entries of one out of the offer of 3, and each has to keep its tie to
    // the shop, whose modifier raises the 30 to 60.
    Qarn::Items()->Get(0)->inventoryAddType = InventoryAddType::AutoSplit;
    auto setting = Qarn::Shops()->Get(0);
    setting->useInventoryAddType = true;
    setting->useBuyPriceModifier = true;
    setting->buyPriceModifier = Make<FloatValue>(2.0f);
    setting->item = {Offer(0, 3)};
    auto open = Open();
    ASSERT_EQ(Quantities(open), (List<int>{1, 1, 1}));
    for (auto entry : open->Stock()) {
        EXPECT_EQ(entry->BuyPrice(leader), 60);
    }
    open->Close();
    Step(30);
}

// Each offer put in the stock used to set the shop on every offer already there.
TEST_F(ShopTradingTest, AStockOfManyOffersIsFilledInTimeInProportionToTheirNumber) {
    StartShop();
    auto setting = Qarn::Shops()->Get(0);
    setting->useBuyPriceModifier = true;
    setting->buyPriceModifier = Make<FloatValue>(2.0f);
    Ref<ShopScreen> open;
    // The opening is compared at 1000 and at 8000 offers. Proportional work grows about 8-fold and
    // a walk over the stock for each offer about 64-fold, so the bound of 24 separates the two and
    // leaves room for noise.
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            if (open) {
                open->Close();
                Step(2);
            }
            setting->item = {};
            for (int i = 0; i < size; ++i) {
                setting->item.Add(Offer(i % 3, 1));
            }
        },
        [&] { open = Qarn::Access()->Inventory()->OpenShop(starter, 0, "", -1); });
    EXPECT_LT(growth, 24) << "8 times the offers";
    ASSERT_EQ(open->Stock().Count(), 8000);
    // Offer 7999 is item 7999 % 3 = 1, the ether, and twice its 80 is 160.
    EXPECT_EQ(open->Stock().Last()->BuyPrice(leader), 160) << "the last offer, an ether, is the shop's, at its prices";
    open->Close();
    Step(30);
}

// An offer that stacks used to walk the whole stock for one to stack onto: many offers of an item at as many prices
// stack onto none, and those at a price already there stack onto the first offer at it.
TEST_F(ShopTradingTest, AStockOfManyOffersThatStackIsFilledInTimeInProportionToTheirNumber) {
    StartShop();
    Qarn::Items()->Get(0)->inventoryAddType = InventoryAddType::AutoStack;
    auto setting = Qarn::Shops()->Get(0);
    setting->useInventoryAddType = true;
    Ref<ShopScreen> open;
    int count = 0;
    const double growth = Growth(
        1000, 8,
        [&](int size) {
            if (open) {
                open->Close();
                Step(2);
            }
            count = size;
            // The ether at the head shifts the potions by one, so the potion offered at price p
            // stands at index p. The indices 1 and 7 below rely on this.
            setting->item = {Offer(1, 2)};
            for (int i = 0; i < size; ++i) {
                setting->item.Add(Offer(0, 1, i + 1));
            }
            // These two meet prices that are already in the stock, so they raise quantities
            // without adding entries: 1 + 4 = 5 at price 7 and 1 + 3 = 4 at the last price. That
            // leaves the ether and one entry for each price.
            setting->item.Add(Offer(0, 4, 7));
            setting->item.Add(Offer(0, 3, size));
        },
        [&] { open = Qarn::Access()->Inventory()->OpenShop(starter, 0, "", -1); });
    EXPECT_LT(growth, 24) << "8 times the offers";
    ASSERT_EQ(open->Stock().Count(), count + 1);
    EXPECT_EQ(open->Stock()[7]->Quantity(), 5) << "the offer at 7 and the 4 at 7 after it";
    EXPECT_EQ(open->Stock().Last()->Quantity(), 4) << "the last offer and the 3 at its price";
    EXPECT_EQ(open->Stock()[1]->Quantity(), 1);
    open->Close();
    Step(30);
}

TEST_F(ShopTradingTest, TheShopsFactionPricesByItsSympathyTowardsTheGroup) {
    auto factions = Make<FactionsSettings>();
    factions->data = {Make<FactionSetting>("Village"), Make<FactionSetting>("Guild")};
    factions->data[1]->benefits = {true};
    SetData(SettingsKind::FactionsSettings, factions);
    auto benefits = Make<FactionBenefitsSettings>();
    auto friendly = Make<FactionBenefit>();
    friendly->min = 5;
    friendly->max = 100;
    friendly->buyMod = 0.8f;
    friendly->sellMod = 1.2f;
    benefits->data = {friendly};
    SetData(SettingsKind::FactionBenefitsSettings, benefits);
    StartShop();
    struct Case {
        float sympathy;
        int factionID;
        int buy, sell;
    };
    // A sympathy of 10 lies between 5 and 100, which gives 50 * 0.8 = 40 and 15 * 1.2 = 18. A
    // sympathy of 0 is below the range, -1 names no faction, and faction 0 has no benefit switched
    // on, so these keep 50 and 15.
    for (auto [sympathy, factionID, buy, sell] :
         {Case{10, 1, 40, 18}, Case{0, 1, 50, 15}, Case{10, -1, 50, 15}, Case{10, 0, 50, 15}}) {
        Qarn::Game()->Faction()->ChangeSympathy(1, 0, sympathy, SimpleOperator::Set);
        auto open = Qarn::Access()->Inventory()->OpenShop(starter, 0, "", factionID);
        Step(30);
        EXPECT_EQ(open->GetModifiedBuyPrice(leader, 50), buy) << sympathy << " towards faction " << factionID;
        EXPECT_EQ(open->GetModifiedSellPrice(leader, 15), sell) << sympathy << " towards faction " << factionID;
        open->Close();
        Step(30);
    }
}

TEST_F(ShopTradingTest, BuyingAllTakesWhatTheMoneyPaysAndUsesUpOnlyALimitedOffer) {
    shop->item = {Offer(0, 5), Offer(2, -1)};
    StartShop();
    auto open = Open();
    ASSERT_EQ(Quantities(open), (List<int>{5, -1}));
    Choose(open, 0);
    EXPECT_EQ(Held(0), 3) << "100 pays for three at 30";
    EXPECT_EQ(Money(), 10);
    EXPECT_EQ(Quantities(open), (List<int>{2, -1}));

    // The money is back at 100, and the two potions left cost 60, so 40 remain for the stones.
    leader->Inventory()->AddMoney(0, 90, false, false);
    Choose(open, 0);
    EXPECT_EQ(Held(0), 5);
    EXPECT_EQ(Quantities(open), (List<int>{-1})) << "the used-up offer goes";
    // Index 0 now means the stones, as the used-up potion offer has left the list.
    Choose(open, 0);
    EXPECT_EQ(Held(2), 4) << "40 pays for four stones";
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Quantities(open), (List<int>{-1})) << "an unlimited offer stays";
    EXPECT_TRUE(open->TransactionHappened());
    open->Close();
    Step(30);
    EXPECT_EQ(starter->ended, 1);
}

// A free unlimited offer bought "all" used to hand over as many units as an int holds.
TEST_F(ShopTradingTest, AFreeUnlimitedOfferBoughtAllGivesOneWhereNothingElseLimitsIt) {
    // Both offers carry a price of 0, so money cannot bound the amount. The unlimited one then
    // falls back to a single unit, while the limited one gives its whole 3, which makes 1 + 3 = 4.
    shop->item = {Offer(2, -1, 0), Offer(2, 3, 0)};
    StartShop();
    auto open = Open();
    Choose(open, 0);
    EXPECT_EQ(Held(2), 1);
    EXPECT_EQ(Money(), 100);
    Choose(open, 1);
    EXPECT_EQ(Held(2), 4) << "the stock's own limit still applies";
    open->Close();
    Step(30);
}

TEST_F(ShopTradingTest, APurchaseThatTheInventoryRefusesTakesNeitherStockNorMoney) {
    inventorySettings->limit = true;
    inventorySettings->blockAdd = true;
    inventorySettings->limitValue = Make<FloatValue>(2.0f);
    shop->item = {Offer(0, 5)};
    StartShop();
    // Two stones use up the limit of 2. The money would pay for three potions, so the refusal can
    // come only from the inventory, and it must leave the money and the offer untouched.
    leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 2), false, false, false);
    auto open = Open();
    Choose(open, 0);
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Quantities(open), (List<int>{5}));
    open->Close();
    Step(30);
}

// A chosen offer that is not bought says why in the play trace: the money, or an inventory that takes none of it.
TEST_F(ShopTradingTest, TheTraceSaysWhyAChosenOfferIsNotBought) {
    inventorySettings->limit = true;
    inventorySettings->blockAdd = true;
    inventorySettings->limitValue = Make<FloatValue>(2.0f);
    shop->item = {Offer(0, 5, 500), Offer(0, 5)};
    StartShop();
    auto open = Open();
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    Choose(open, 0);
    // The inventory is filled only after the first choice, so the first refusal has the price as
    // its single cause and the second, at an affordable 30, has the full inventory.
    leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 2), false, false, false);
    Choose(open, 1);
    PlayTrace::Set(false, false);
    const std::string of = "trace shop \"" + shop->GetName() + "\" for \"" + leader->GetName() + "\": \"" +
                           Make<ItemShortcut>(0, 1)->GetName() + "\" is not bought, since ";
    // The message names the price of one unit, 500, although five are offered.
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{of + "it costs 500, and the buyer has 100",
                                 of + "the buyer's inventory takes none of it (its space is full, or it may hold no "
                                      "more of it)"}));
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(Money(), 100);
    open->Close();
    Step(30);
}

// A shop that opens with nothing to buy says why, in the play trace, as it opens: a first visit to a shop that keeps
// its stock rolls it anew like any other, and listed offers whose chance misses are not an empty list.
TEST_F(ShopTradingTest, TheTraceSaysWhyAShopOffersNothingToBuy) {
    struct Case {
        const char* name;
        List<Ref<ShopItem>> offers;
        bool saveShop;
        int visits;
        std::string why;
    };
    auto unlucky = Offer(0, 1);
    unlucky->chance = 0;
    StartShop();
    const std::string noOffers = "its lists of offers are empty and its loot tables (lootID) gave nothing";
    const List<Case> cases = {
        {"no offers", {}, false, 1, noOffers},
        {"an offer", {Offer(0, 1)}, false, 1, ""},
        {"an offer whose chance misses",
         {unlucky},
         false,
         1,
         "none of its 1 listed offers passed its chance and variableCondition, and its loot tables (lootID) gave no "
         "item or equipment"},
        {"a kept stock's first visit", {}, true, 1, noOffers},
        {"a kept stock's next visit", {}, true, 2, "the stock kept from an earlier visit (saveShop) is empty"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Qarn::Shops()->Get(0)->item = test.offers;
        Qarn::Shops()->Get(0)->saveShop = test.saveShop;
        // Drops what an earlier case kept for the scene, so that every case begins with a first
        // visit.
        Qarn::Game()->Scene()->ClearShop("", false);
        for (int visit = 1; visit <= test.visits; ++visit) {
            TestLog::TakeInfos();
            PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
            auto open = Open("market");
            PlayTrace::Set(false, false);
            const auto said = TestLog::TakeInfos().Filter(
                [](const std::string& line) { return line.find("offers nothing") != std::string::npos; });
            ASSERT_EQ(said.Count(), test.why.empty() ? 0 : 1);
            // The reason is compared at the last visit alone, since the first visit of a kept
            // stock gives the reason of a new roll, not the one about the kept stock. The number
            // of lines is checked at each visit.
            if (visit == test.visits && !test.why.empty()) {
                EXPECT_EQ(said[0], "trace shop \"" + shop->GetName() + "\" for \"" + leader->GetName() +
                                       "\": offers nothing to buy, since " + test.why);
            }
            open->Close();
            Step(30);
        }
    }
}

// An offer listed inactive takes no Return nor click, so the trace tells why as it is listed: its price against the
// buyer's money, or what else holds the buyer back; once for each cause, and again after it showed active.
TEST_F(ShopTradingTest, TheTraceSaysWhyAnOfferIsListedInactive) {
    inventorySettings->limit = true;
    inventorySettings->blockAdd = true;
    inventorySettings->limitValue = Make<FloatValue>(2.0f);
    // The first offer is beyond the leader's 100 coins from the start. The second costs 30 and
    // fits the empty inventory, so it is active until the two stones fill the space.
    shop->item = {Offer(0, 5, 500), Offer(0, 1)};
    StartShop();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    TestLog::TakeInfos();
    auto open = Open();
    const std::string of = "trace shop \"" + shop->GetName() + "\" for \"" + leader->GetName() + "\": \"" +
                           Make<ItemShortcut>(0, 1)->GetName() + "\" shows inactive, since ";
    const std::string costs = of + "it costs 2500, and the buyer has 100";  // all five, as listed
    EXPECT_EQ(TestLog::TakeInfos(), (List<std::string>{costs}));
    open->Refresh();
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>()) << "told once while the cause holds";
    leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 2), false, false, false);
    open->Refresh();
    EXPECT_EQ(TestLog::TakeInfos(),
              (List<std::string>{of + "the buyer's inventory takes none of it (its space is full, or it may hold no "
                                      "more of it)"}))
        << "the dear offer keeps its cause; the other is told";
    PlayTrace::Set(false, false);
    leader->Inventory()->AddMoney(0, 900, false, false);
    open->Refresh();
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>()) << "nothing with the trace off";
    open->Close();
    Step(30);
}

// Hired copies of one offer used to share the offer's GUID, so that only the first was ever registered.
TEST_F(ShopTradingTest, EveryHiredCombatantIsAMemberWithAGUIDOfItsOwnThatASaveKeeps) {
    auto hire = Make<ShopCombatant>();
    hire->limitQuantity = true;
    hire->quantityValue = Make<FloatValue>(2.0f);
    hire->overridePrice = true;
    hire->priceValue = Make<FloatValue>(40.0f);
    shop->combatant = {hire};
    StartShop();
    auto open = Open();
    Choose(open, 0);
    auto members = leader->Group()->GetGroup();
    ASSERT_EQ(members.Count(), 3) << "100 pays for both";
    EXPECT_EQ(Money(), 20);
    EXPECT_TRUE(open->Stock().IsEmpty());
    auto handler = Qarn::Game()->Combatants();
    List<std::string> guids;
    for (auto member : members) {
        EXPECT_FALSE(guids.Contains(member->GUID()));
        guids.Add(member->GUID());
        handler->Add(member, /*isJoiningBattle=*/false);
    }
    // The lookups run after all members were added, so a member that lost its place to a later one
    // with the same GUID would show up here.
    for (auto member : members) {
        EXPECT_EQ(handler->Get(member->GUID()), member);
    }
    open->Close();
    Step(30);

    auto saved = members[2]->SaveGame();
    auto loaded = Make<Combatant>(saved, /*loadPosition=*/false, Make<Group>());
    EXPECT_EQ(loaded->GUID(), guids[2]) << "loading keeps the saved GUID";
}

// A stock or money of a few bytes could pay for a thousand million combatants, each made at once: a purchase offers no
// more than the limit, and pays for those alone.
TEST_F(ShopTradingTest, APurchaseOfACombatantOfferHiresNoMoreThanTheLimitAndPaysForThem) {
    // The limits are shared by everything in the process, so the old value is kept here and put
    // back as the last step.
    const int before = Engine::Limits().hiredCombatants;
    Engine::Limits().hiredCombatants = 3;
    auto hire = Make<ShopCombatant>();
    hire->limitQuantity = true;
    hire->quantityValue = Make<FloatValue>(5.0f);
    hire->overridePrice = true;
    hire->priceValue = Make<FloatValue>(1.0f);
    shop->combatant = {hire};
    StartShop();
    auto open = Open();
    Choose(open, 0);
    // The money would pay for all 5 at one coin each, so the limit of 3 is what stops the
    // purchase. It takes 3 coins, 100 - 3 = 97, and leaves 5 - 3 = 2 in the offer.
    EXPECT_EQ(leader->Group()->GetGroup().Count(), 4) << "the leader and three hired";
    EXPECT_EQ(Money(), 97);
    EXPECT_EQ(Quantities(open), (List<int>{2}));
    // Open has already emptied the log, so this one warning comes from the purchase, not from the
    // opening.
    const auto warnings = TestLog::TakeWarnings();
    ASSERT_EQ(warnings.Count(), 1);
    EXPECT_TRUE(warnings[0].starts_with("Only 3 of 5 combatants of \"")) << warnings[0];
    EXPECT_TRUE(warnings[0].ends_with("\" are offered at once: a purchase hires no more than 3 (hiredCombatants)."))
        << warnings[0];
    Choose(open, 0);
    EXPECT_EQ(leader->Group()->GetGroup().Count(), 6) << "the rest, within the limit, as before";
    EXPECT_EQ(Money(), 95);
    EXPECT_EQ(TestLog::TakeWarnings(), List<std::string>{});
    open->Close();
    Step(30);
    Engine::Limits().hiredCombatants = before;
}

TEST_F(ShopTradingTest, SellingGivesTheMoneyAndOnlyAShopThatKeepsSoldThingsGrows) {
    struct Case {
        bool saveSold, useAddType;
        List<int> stock;
    };
    layout->useSellMode = true;
    layout->sellAutoClose = false;
    StartShop();
    auto setting = Qarn::Shops()->Get(0);
    auto sellQuantity = Qarn::ShopLayouts()->Get(0)->sellQuantity;
    // The three potions are sold as one and then two. A shop that does not keep sold things stays
    // empty, one that does gets entries of 1 and 2, and with the inventory's add type in use the
    // second sale stacks onto the first, giving one entry of 3.
    for (auto [saveSold, useAddType, stock] :
         {Case{false, false, {}}, Case{true, false, {1, 2}}, Case{true, true, {3}}}) {
        setting->saveSold = saveSold;
        setting->useInventoryAddType = useAddType;
        leader->Inventory()->SetMoney(0, 0, false, false);
        leader->Inventory()->AddAccess(Make<ItemShortcut>(0, 3), false, false, false);
        auto open = Open();
        ASSERT_EQ(open->Mode(), ShopMode::Sell);
        // The handler captures nothing and gets its counter as a bound argument, so the counter is
        // a shared list whose length is the number of changes. One change is expected for each of
        // the two sales.
        auto changes = Make<SharedList<int>>();
        open->Changed() += Bind(
            open, [](Ref<SharedList<int>> counted) { counted->Add(1); }, changes);
        sellQuantity->type = QuantityType::One;
        Choose(open, 0);
        sellQuantity->type = QuantityType::All;
        Choose(open, 0);
        EXPECT_EQ(Held(0), 0);
        EXPECT_EQ(Money(), 45) << "three sold at 15";
        EXPECT_EQ(changes->Count(), 2);
        EXPECT_EQ(Quantities(open), stock) << saveSold << useAddType;
        open->Close();
        Step(30);
    }
}

TEST_F(ShopTradingTest, AFullShopRefusesASaleAndThePlayerKeepsTheThingAndGetsNoMoney) {
    shop->saveSold = true;
    shop->useSpaceLimit = true;
    shop->spaceLimit = Make<FloatValue>(2.0f);
    // Two potions fill the space of 2, so there is no room for the one stone that the leader tries
    // to sell.
    shop->item = {Offer(0, 2)};
    layout->useSellMode = true;
    StartShop();
    leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 1), false, false, false);
    auto open = Open();
    EXPECT_EQ(open->GetAllowedQuantity(Make<ItemShortcut>(2, 1), -1), 0);
    Choose(open, 0);
    EXPECT_EQ(Held(2), 1);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(Quantities(open), (List<int>{2}));
    open->Close();
    Step(30);
}

TEST_F(ShopTradingTest, AStoredShopReopensAsItWasLeftAndAnUnstoredOneRollsAnew) {
    // The chance of 50 makes the ether depend on its roll: 0.1 passes and 0.9 misses. The potion
    // passes with both, so a new roll changes the ether alone.
    auto lucky = Offer(1, 1);
    lucky->chance = 50;
    shop->item = {Offer(0, 4), lucky};
    shop->saveSold = true;
    StartShop();
    for (bool stored : {true, false}) {
        Qarn::Shops()->Get(0)->saveShop = stored;
        leader->Inventory()->SetMoney(0, 100, false, false);
        Draws({0.1f, 0.1f});
        auto open = Open("market");
        ASSERT_EQ(Quantities(open), (List<int>{4, 1})) << "the lucky roll brings the ether";
        Choose(open, 0);
        leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 1), false, false, false);
        open->ShowMode(ShopMode::Sell);
        // Choice 1 of the sell list is the stone, behind the three potions just bought. Once sold
        // it joins the stock, which is then one potion, one ether and one stone.
        open->ChoiceSelected(1, open->ListBox());
        open->Close();
        Step(30);
        const int draws = Engine::Random::DrawCount();
        if (!stored) {
            // New values are set only for the shop that rolls anew. A stored one must reopen
            // without a single draw, where the other takes one for each of its two offers.
            Draws({0.9f, 0.9f});
        }
        auto again = Open("market");
        EXPECT_EQ(Engine::Random::DrawCount() - draws, stored ? 0 : 2) << "a stored stock rolls no chances";
        EXPECT_EQ(Quantities(again), stored ? (List<int>{1, 1, 1}) : (List<int>{4}))
            << (stored ? "the stock as it was left, with what was sold" : "a new roll without the ether");
        again->Close();
        Step(30);
        // The second pass needs a shop with nothing stored and a leader with an empty inventory,
        // or its first opening and the choice by index would go differently.
        Qarn::Game()->Scene()->ClearShop("", false);
        leader->Inventory()->Items()->Clear();
    }
}

TEST_F(ShopTradingTest, AStoredStockLosesWhatNoLongerFitsARecalculatedLimitInStockOrder) {
    shop->saveShop = true;
    shop->useSpaceLimit = true;
    shop->recalculateLimit = true;
    shop->spaceLimit = Make<FloatValue>(3.0f);
    StartShop();
    // The stock is put in place by hand and holds more than the limit of 3. Two potions fit, two
    // ethers would make 4 and are dropped as a whole, and the one stone after them still fits: 2 +
    // 1 = 3. An entry that is too large therefore does not end the check.
    Qarn::Game()->Scene()->SetShop(
        "market", Make<ShopData>(0, Make<SharedList<Ref<ShopWrapperShortcut>>>(List<Ref<ShopWrapperShortcut>>{
                                        Make<ShopWrapperShortcut>(Make<ItemShortcut>(0, 2), -1),
                                        Make<ShopWrapperShortcut>(Make<ItemShortcut>(1, 2), -1),
                                        Make<ShopWrapperShortcut>(Make<ItemShortcut>(2, 1), -1)})));
    auto open = Open("market");
    EXPECT_EQ(open->Stock().Map([](Ref<ShopWrapperShortcut> entry) { return entry->ID(); }), (List<int>{0, 2}));
    EXPECT_EQ(open->Space(), 3);
    open->Close();
    Step(30);
}

TEST_F(ShopTradingTest, AStoredStockIsTheListItWasGivenAndOnClosingTheShopsOwnStock) {
    shop->saveShop = true;
    StartShop();
    auto given = Make<SharedList<Ref<ShopWrapperShortcut>>>();
    auto stored = Make<ShopData>(0, given);
    // Adding to the list after it was handed over shows that the stock refers to the same list, as
    // a copy would stay empty.
    given->Add(Make<ShopWrapperShortcut>(Make<ItemShortcut>(0, 2), -1));
    EXPECT_EQ(stored->Items().Count(), 1) << "a stock made from a list takes that list";
    auto later = Make<SharedList<Ref<ShopWrapperShortcut>>>();
    stored->SetItems(later);
    later->Add(Make<ShopWrapperShortcut>(Make<ItemShortcut>(1, 1), -1));
    ASSERT_EQ(stored->Items().Count(), 1) << "and so does one given a list later";
    EXPECT_EQ(stored->Items()[0]->ID(), 1);

    Qarn::Game()->Scene()->SetShop("market", stored);
    auto open = Open("market");
    ASSERT_EQ(open->Stock().Count(), 1);
    open->Close();
    Step(30);
    // The addresses are compared, since equal contents could also come from a copy.
    EXPECT_EQ(&Qarn::Game()->Scene()->GetShop("market")->Items(), &open->Stock())
        << "the closed shop's stock becomes the stored list itself";
}

TEST_F(ShopTradingTest, AShopOpenedByAnEventGoesOnByWhetherAnythingWasBoughtOrSold) {
    shop->item = {Offer(0, 5)};
    StartShop();
    for (bool buy : {true, false}) {
        auto waiting = Make<Events::Steps::ProbePollStep>();
        auto bought = Make<Events::Steps::ProbeCountStep>();
        auto nothing = Make<Events::Steps::ProbeCountStep>();
        // Ends the event after either counting step, so that the first does not run on into the
        // second.
        bought->next = nothing->next = -1;
        auto event = Make<GameEvent>();
        // Step 0 waits and keeps the event running while the shop is open. Closing the shop leads
        // to step 1 after a purchase and to step 2 without one, by the indices given to OpenShop.
        event->step = {waiting, bought, nothing};
        event->startIndex = 0;
        event->StartEvent(starter, Ref<Managed>());
        event->OpenShop(0, "", -1, /*next=*/1, /*nextFail=*/2);
        Step(30);
        auto open = As<ShopScreen>(Qarn::GUI()->Focus()->Content()->ControlInterface());
        ASSERT_TRUE(open);
        if (buy) {
            Choose(open, 0);
        }
        open->Close();
        Step(30);
        EXPECT_EQ(bought->runs, buy ? 1 : 0);
        EXPECT_EQ(nothing->runs, buy ? 0 : 1);
        EXPECT_FALSE(event->Executing());
    }
}

TEST_F(ShopTradingTest, EntriesOfOneOpeningGetRisingTimestamps) {
    shop->item = {Offer(0, 5), Offer(1, 1), Offer(2, -1)};
    shop->saveSold = true;
    StartShop();
    leader->Inventory()->AddAccess(Make<ItemShortcut>(2, 1), false, false, false);
    auto open = Open();
    open->ShowMode(ShopMode::Sell);
    // The sold stone becomes a fourth entry of its own beside the unlimited stones, and it must be
    // stamped later than the three from the opening.
    Choose(open, 0);
    auto stamps = open->Stock().Map([](Ref<ShopWrapperShortcut> entry) { return entry->Timestamp(); });
    ASSERT_EQ(stamps.Count(), 4);
    for (int i = 1; i < stamps.Count(); ++i) {
        EXPECT_GT(stamps[i], stamps[i - 1]) << i;
    }
    open->Close();
    Step(30);
}

// As one side of an exchange the shop answers for its stock: abilities count under every content kind, a sub-type
// matches its parent only when asked, and a sale must fit the space and the item types that the shop buys.
TEST_F(ShopTradingTest, AsAnExchangeTheShopAnswersForItsStockByKindTypeAndSpace) {
    shop->item = {Offer(0, 2), Offer(2, 1)};
    shop->ability = {Make<ShopAbility>()};
    shop->useSpaceLimit = true;
    shop->spaceLimit = Make<FloatValue>(5.0f);
    shop->sellAllItemTypes = false;
    shop->sellItemTypeID = {0};
    StartShop();
    auto stoneType = Qarn::ItemTypes()->Get(1);
    // From here on the stone's type 1 is a sub-type of type 0, so a search for type 0 finds the
    // stone when parents are checked.
    stoneType->isSubType = true;
    stoneType->parentTypeID = 0;
    auto open = Open();
    ASSERT_EQ(open->Stock().Count(), 3);
    EXPECT_EQ(open->Space(), 3) << "two potions and a stone; the ability takes no room";

    ContentKinds items;
    items.items = true;
    ContentKinds weapons;
    weapons.weapons = true;
    struct Case {
        ContentKinds kinds;
        int typeID;
        bool checkParent;
        int found;
    };
    // The stock is two potions of type 0, a stone of type 1 and an ability that counts as type 0.
    // So type 0 gives potions and ability, 2 entries, and 3 with the stone as sub-type. Under
    // weapons the ability is the only entry left, found for type 0 and not for type 1.
    for (auto [kinds, typeID, checkParent, found] :
         {Case{items, -1, false, 3}, Case{items, 0, false, 2}, Case{items, 0, true, 3}, Case{items, 1, false, 1},
          Case{weapons, 1, true, 0}, Case{weapons, 0, false, 1}}) {
        List<Ref<IInventoryShortcut>> list;
        open->GetAll(kinds, typeID, checkParent, list);
        EXPECT_EQ(list.Count(), found) << "type " << typeID << (checkParent ? " with sub-types" : "");
        EXPECT_EQ(open->HasItemType(checkParent, typeID, false, kinds, /*checkNewContent=*/false), found > 0)
            << "type " << typeID;
    }
    List<int> types;
    open->GetItemTypes(TypeTreeData::kAnyLevel, types, false, items);
    EXPECT_EQ(types, (List<int>{0, 1}));

    struct Sale {
        int id, quantity, asked;
        bool collects;
        int allowed;
    };
    // The space of 5 has 2 left. Three potions are refused as a whole, yet 2 of them are allowed.
    // The stone shows that the two questions differ: it would fit, so 1 is allowed, but CanCollect
    // says no, because the shop buys type 0 and a sub-type of it does not count.
    for (auto [id, quantity, asked, collects, allowed] :
         {Sale{0, 2, 2, true, 2}, Sale{0, 2, -1, true, 2}, Sale{0, 3, 3, false, 2}, Sale{2, 1, 1, false, 1}}) {
        auto offered = Make<ItemShortcut>(id, quantity);
        EXPECT_EQ(open->CanCollect(offered, asked), collects) << quantity << " of item " << id;
        EXPECT_EQ(open->GetAllowedQuantity(offered, asked), allowed) << quantity << " of item " << id;
    }
    EXPECT_FALSE(open->CanCollect(Ref<IShortcut>(), 1));

    // Taking both potions uses up their entry, so it leaves the stock and the space in use falls
    // from 3 to 1.
    open->RemoveAccess(open->Stock()[0], 2, false, false);
    EXPECT_EQ(open->Space(), 1) << "what is bought frees its room";
    EXPECT_EQ(open->Stock().Count(), 2);
    open->Close();
    Step(30);
}

}  // namespace
}  // namespace QarnFramework
