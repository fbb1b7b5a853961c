/*
 * The stock that a shop offers is tested here without the shop screen: how prices are worked out,
 * how lists of offers and loot tables become wrapped shortcuts, and how such a stock is saved,
 * loaded and sorted. Many tests fill a ShopSetting, call GetItemList and compare the resulting
 * list. Where chance matters, Draws fixes the coming random values, and the difference in
 * DrawCount shows how many were used, which tells what was evaluated and in which order. Tests
 * that need items or the leader call StartShop first, and settings of their own are registered
 * before it.
 */
#include "framework/items/trade/shop_stock.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/currency.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/definitions/price_settings.h"
#include "framework/items/inventory/inventory_sorters.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/trade/shop_setting.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "support/drawn_values.h"

namespace QarnFramework {
namespace {

Ref<ItemGain> ShopDrop(ItemDropType type, int id, float quantity) {
    auto gain = Make<ItemGain>();
    gain->type = type;
    gain->id = id;
    gain->quantityValue = Make<FloatValue>(quantity);
    return gain;
}

Ref<Loot> ShopLoot(List<Ref<ItemGain>> drops, int money = 0) {
    auto table = Make<LootTable>();
    table->itemDrop = drops;
    table->money = {money};
    auto loot = Make<Loot>();
    loot->table = {table};
    return loot;
}

Ref<PriceSettings> Price(float buy, float sell, ValueSetter setter, Rounding rounding, bool sellable = true) {
    auto price = Make<PriceSettings>();
    price->buyPriceValue = Make<FloatValue>(buy);
    price->sellPriceValue = Make<FloatValue>(sell);
    price->sellSetter = setter;
    price->rounding = rounding;
    price->sellable = sellable;
    return price;
}

/// Three items (a potion that costs 30, an ether that costs 80, a stone of 30) and three loot tables that each drop
/// one of them, with money.
class ShopStockTest : public ItemsTest {
protected:
    Ref<LootSettings> loot = Make<LootSettings>();

    void StartShop() {
        // The potion and the stone cost the same, which the sorting test needs for its tie. At 50
        // percent they sell for 15 and the ether for 40.
        for (int cost : {30, 80, 30}) {
            AddItem(InventoryAddType::AutoStack)->price =
                Price(static_cast<float>(cost), 50, ValueSetter::Percent, Rounding::Round);
        }
        AddCurrency();
        // The first table also carries 5 coins, so a stock made from it would show an extra entry
        // if money were taken for an offer.
        loot->data = {ShopLoot({ShopDrop(ItemDropType::Item, 0, 1)}, 5), ShopLoot({ShopDrop(ItemDropType::Item, 1, 1)}),
                      ShopLoot({ShopDrop(ItemDropType::Item, 2, 1)})};
        SetData(SettingsKind::LootSettings, loot);
        StartItems();
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        TestLog::TakeWarnings();
    }

    static List<int> IDs(const List<Ref<ShopWrapperShortcut>>& stock) {
        return stock.Map([](Ref<ShopWrapperShortcut> entry) { return entry->ID(); });
    }

    Ref<Combatant> leader;
};

TEST_F(ShopStockTest, APercentSellPriceIsRoundedThenTruncatedAndNeverNegative) {
    struct Case {
        Ref<PriceSettings> price;
        int buy, sell;
    };
    // Half of 15 is 7.5, which Round makes 8 and Floor 7, while without rounding the fraction is
    // cut to 7. A fixed sell price of -4 and a buy price of -3 both come out as 0.
    for (auto [price, buy, sell] :
         {Case{Price(15, 50, ValueSetter::Percent, Rounding::Round), 15, 8},
          Case{Price(15, 50, ValueSetter::Percent, Rounding::Floor), 15, 7},
          Case{Price(15, 50, ValueSetter::Percent, Rounding::None), 15, 7},
          Case{Price(15, -4, ValueSetter::Value, Rounding::Round), 15, 0},
          Case{Price(-3, 50, ValueSetter::Percent, Rounding::Round, /*sellable=*/false), 0, 0},
          Case{Price(50, 50, ValueSetter::Percent, Rounding::Round), 50, 25}}) {
        EXPECT_EQ(price->GetBuyPrice({}, {}, {}), buy);
        EXPECT_EQ(price->GetSellPrice({}, {}, {}), sell) << price->buyPriceValue->value;
    }

    auto older = Make<DataObject>();
    older->Set("buyPrice", 40);
    older->Set("sellable", true);
    auto read = Make<PriceSettings>();
    read->SetData(older);
    EXPECT_EQ(read->GetBuyPrice({}, {}, {}), 40);
    EXPECT_EQ(read->GetSellPrice({}, {}, {}), 20) << "an older sell price without its key is half";
}

// A percent sell price works out the buy price first and the percentage after it, so drawn values take their draws
// in that order; a fixed sell price draws only its own.
TEST_F(ShopStockTest, APercentSellPriceDrawsTheBuyPriceBeforeThePercentage) {
    auto price = Price(0, 0, ValueSetter::Percent, Rounding::None);
    price->buyPriceValue = DrawnValues::Between(10, 110);
    price->sellPriceValue = DrawnValues::Between(0, 100);
    struct Case {
        ValueSetter setter;
        float first, second;
        int sell, draws;
    };
    // A first draw of 1 gives a buy price of 110 and a second of 0.5 gives 50 percent, so 55;
    // drawn the other way round it would be 100 percent of 60. The fixed price turns 0.25 into 25
    // and leaves the second value unused.
    for (auto [setter, first, second, sell, draws] :
         {Case{ValueSetter::Percent, 0, 1, 10, 2}, Case{ValueSetter::Percent, 1, 0.5f, 55, 2},
          Case{ValueSetter::Value, 0.25f, 0, 25, 1}}) {
        SCOPED_TRACE(testing::Message() << EnumName(setter) << " " << first << " " << second);
        price->sellSetter = setter;
        Engine::Random::Seed(1);
        Draws({first, second});
        const auto before = EngineWrapper::DrawCount();
        EXPECT_EQ(price->GetSellPrice({}, {}, {}), sell);
        EXPECT_EQ(EngineWrapper::DrawCount() - before, draws);
    }
}

TEST_F(ShopStockTest, LootItemsComeFirstThenTheEntriesKindByKindWithTheirQuantitiesAndPrices) {
    StartShop();
    auto shop = Make<ShopSetting>();
    shop->lootID = {0};
    auto limited = Make<ShopItem>();
    limited->itemID = 1;
    limited->limitQuantity = true;
    // Both fractions are cut, not rounded: 2.9 becomes a quantity of 2 and 12.7 a price of 12.
    limited->quantityValue = Make<FloatValue>(2.9f);
    limited->overridePrice = true;
    limited->priceValue = Make<FloatValue>(12.7f);
    auto never = Make<ShopItem>();
    // A chance of 0 cannot pass, since even a roll of 0 fails, so this offer leaves no entry and
    // no gap between the ether and the stone.
    never->chance = 0;
    auto sword = Make<ShopWeapon>();
    auto stone = Make<ShopItem>();
    stone->itemID = 2;
    shop->item = {limited, never, stone};
    // The weapon's ID is left at its default 0, so the last 0 in the expected IDs is the sword
    // while the first is the potion from the loot. This is why the kinds are checked as well.
    shop->weapon = {sword};

    List<Ref<ShopWrapperShortcut>> stock;
    shop->GetItemList(stock);
    ASSERT_EQ(IDs(stock), (List<int>{0, 1, 2, 0})) << "the loot's money is no offer";
    EXPECT_TRUE(stock[0]->IsItem());
    EXPECT_TRUE(stock[3]->IsWeapon());
    EXPECT_EQ(stock[1]->Quantity(), 2);
    EXPECT_EQ(stock[2]->Quantity(), -1) << "unlimited";
    EXPECT_EQ(stock[1]->BuyPrice(leader), 12);
    EXPECT_EQ(stock[0]->BuyPrice(leader), 30) << "the content's own price";
}

// Each offer rolls its chance once when the stock is made: a roll at the chance passes, one above it fails; the
// variable condition is asked only after the roll passed.
TEST_F(ShopStockTest, AnOfferIsInTheStockByItsChanceRollAndThenItsCondition) {
    StartShop();
    auto offer = Make<ShopItem>();
    offer->chance = 50;
    offer->variableCondition = Make<VariableCondition>();
    // The condition draws a number when it is asked, which makes the asking itself visible in the
    // draw count.
    offer->variableCondition->gameVariable = {DrawnValues::NumberIsDrawn("coins")};
    auto shop = Make<ShopSetting>();
    shop->item = {offer};
    Qarn::Game()->Variables()->Set("coins", 9.0f);  // the condition fails, after a draw of its own
    struct Case {
        float roll;
        bool condition;
        int offers, draws;
    };
    // At a chance of 50 the roll 0.5 is exactly on the limit, and 33/64 is 51.5625 percent, just
    // above it. A roll of 0 fails as well. Two draws mean that the condition was asked after the
    // roll, and the last case, with one draw, shows that a failed roll skips it.
    for (auto [roll, condition, offers, draws] :
         {Case{0.5f, false, 1, 1}, Case{33.0f / 64, false, 0, 1}, Case{0, false, 0, 1}, Case{0.5f, true, 0, 2},
          Case{33.0f / 64, true, 0, 1}}) {
        SCOPED_TRACE(testing::Message() << roll << " " << condition);
        offer->useVariableConditions = condition;
        List<Ref<ShopWrapperShortcut>> stock;
        Draws({roll});
        const auto before = EngineWrapper::DrawCount();
        shop->GetItemList(stock);
        EXPECT_EQ(stock.Count(), offers);
        EXPECT_EQ(EngineWrapper::DrawCount() - before, draws);
    }
}

// A shop's own rate multiplies the amount in the first currency; otherwise the game's rates convert it into the
// shop's currency, dropping the fraction, and a currency that the project does not have takes the rate 1.
TEST_F(ShopStockTest, PricesAreConvertedByTheShopsOwnRateOrTheGamesRates) {
    // Together with the one that StartShop adds this makes two currencies, 0 and 1, so 1 is a
    // known currency and 7 is not.
    AddCurrency();
    StartShop();
    Qarn::Game()->SetExchangeRate(1, 2.5f);
    auto shop = Make<ShopSetting>();
    struct Case {
        bool ownRate;
        float rate;
        int currencyID;
        float money, converted;
    };
    // The shop's own rate keeps the fraction, 25 * 0.3 = 7.5, and ignores the game's 2.5 for
    // currency 1. The game's rate gives 25 * 2.5 = 62.5, cut to 62. The 9 in the last three cases
    // must have no effect, as the own rate is off there.
    for (auto [ownRate, rate, currencyID, money, converted] :
         {Case{true, 0.3f, 0, 25, 7.5f}, Case{true, 1.5f, 1, 30, 45}, Case{false, 9, 1, 25, 62},
          Case{false, 9, 0, 25, 25}, Case{false, 9, 7, 25, 25}}) {
        shop->setExchangeRate = ownRate;
        shop->exchangeRate = rate;
        shop->currencyID = currencyID;
        EXPECT_FLOAT_EQ(shop->ExchangeCurrency(money), converted) << ownRate << " " << currencyID << " " << money;
    }
}

// Older data gave an offer's quantity and price as plain numbers, read only where the offer limits or prices itself,
// and named the shop's buying of every item type differently.
TEST_F(ShopStockTest, OlderOffersKeepTheirPlainQuantityAndPrice) {
    StartShop();
    struct Case {
        bool limited, priced;
        int quantity, price;
    };
    // The older data holds 4 and 9 in every case, and the flags decide whether they count. An
    // offer without a limit gives -1 although 4 is stored, and one without its own price falls
    // back to the potion's 30, which -1 stands for here.
    for (auto [limited, priced, quantity, price] :
         {Case{true, true, 4, 9}, Case{false, true, -1, 9}, Case{true, false, 4, -1}}) {
        auto older = Make<DataObject>();
        older->Set("limitQuantity", limited);
        older->Set("overridePrice", priced);
        older->Set("quantity", 4);
        older->Set("price", 9);
        auto offer = Make<ShopItem>();
        offer->SetData(older);
        auto shop = Make<ShopSetting>();
        shop->item = {offer};
        List<Ref<ShopWrapperShortcut>> stock;
        // This is the highest roll, so the offer passes only if data without a chance leaves it at
        // 100 percent.
        Draws({1});
        shop->GetItemList(stock);
        ASSERT_EQ(stock.Count(), 1);
        EXPECT_EQ(stock[0]->Quantity(), quantity);
        EXPECT_EQ(stock[0]->BuyPrice(leader), price == -1 ? 30 : price);
    }
    auto older = Make<DataObject>();
    older->Set("sellAllTypes", false);
    auto shop = Make<ShopSetting>();
    shop->SetData(older);
    EXPECT_FALSE(shop->sellAllItemTypes);
}

TEST_F(ShopStockTest, AnUnlimitedOfferOfACountedAIBehaviourStaysUnlimited) {
    auto behaviours = Make<AIBehavioursSettings>();
    for (bool counted : {true, false}) {
        auto behaviour = Make<AIBehaviour>();
        behaviour->useQuantity = counted;
        behaviours->data.Add(behaviour);
    }
    SetData(SettingsKind::AIBehavioursSettings, behaviours);
    StartShop();
    struct Case {
        int behaviourID;
        bool limited;
        int offered;
    };
    // Behaviour 0 is counted, so it can be offered without limit as -1 or limited to the 2 of its
    // quantity value. Behaviour 1 is not counted, and its unlimited offer shows a quantity of 1.
    for (auto [behaviourID, limited, offered] : {Case{0, false, -1}, Case{0, true, 2}, Case{1, false, 1}}) {
        auto shop = Make<ShopSetting>();
        auto entry = Make<ShopAIBehaviour>();
        entry->aiBehaviourID = behaviourID;
        entry->limitQuantity = limited;
        entry->quantityValue = Make<FloatValue>(2.0f);
        shop->aiBehaviour = {entry};
        List<Ref<ShopWrapperShortcut>> stock;
        shop->GetItemList(stock);
        ASSERT_EQ(stock.Count(), 1);
        EXPECT_TRUE(stock[0]->IsAIBehaviour());
        EXPECT_EQ(stock[0]->Quantity(), offered) << "behaviour " << behaviourID << (limited ? " limited" : "");
    }
}

TEST_F(ShopStockTest, ARandomLootChoiceUsesExactlyOneTable) {
    StartShop();
    auto shop = Make<ShopSetting>();
    shop->lootID = {0, 1, 2};
    shop->lootRandom = true;
    // The draw is spread evenly over three tables: 0.5 * 3 = 1.5 picks index 1 and 0.99 * 3 = 2.97
    // picks index 2. Table n drops item n, so the single ID in the stock names the table.
    for (auto [draw, id] : {std::pair{0.0f, 0}, std::pair{0.5f, 1}, std::pair{0.99f, 2}}) {
        Draws({draw});
        List<Ref<ShopWrapperShortcut>> stock;
        shop->GetItemList(stock);
        EXPECT_EQ(IDs(stock), (List<int>{id})) << draw;
    }
}

TEST_F(ShopStockTest, OffersStackOnlyAtTheSamePriceAndSplitKeepTheirPrice) {
    StartShop();
    // Equality looks at the content and the price but not at the quantity, so 10 at 50 equals 1 at
    // 50. A bare item shortcut is not equal to a wrapped one, even with the same item and
    // quantity.
    auto at50 = Make<ShopWrapperShortcut>(Make<ItemShortcut>(0, 10), 50);
    EXPECT_TRUE(at50->IsEqual(Make<ShopWrapperShortcut>(Make<ItemShortcut>(0, 1), 50)));
    EXPECT_FALSE(at50->IsEqual(Make<ShopWrapperShortcut>(Make<ItemShortcut>(0, 1), 60)));
    EXPECT_FALSE(at50->IsEqual(Make<ItemShortcut>(0, 10)));

    // Split takes the units out of the original, 10 - 3 = 7, and hands back a wrapper, not the
    // bare content, so the price of 50 goes along.
    auto split = As<ShopWrapperShortcut>(at50->Split(3));
    ASSERT_TRUE(split);
    EXPECT_EQ(at50->Quantity(), 7);
    EXPECT_EQ(split->Quantity(), 3);
    EXPECT_EQ(split->BuyPrice(leader), 50);
    EXPECT_EQ(at50->GetInfo(leader), "50") << "without a shop the first currency's format";
}

TEST_F(ShopStockTest, AStoredStockWrapsPlainContentAndSkipsWhatNoLongerLoads) {
    StartShop();
    auto data = Make<DataObject>();
    data->Set("spaceLimit", 12.5f);
    auto broken = Make<DataObject>();
    broken->Set("_type", std::string("NoSuchShortcut"));
    // An offer whose content no longer loads is dropped, not kept as an empty entry.
    auto lostOffer = Make<DataObject>();
    lostOffer->Set("price", 40);
    lostOffer->Set("_type", std::string("ShopWrapperShortcut"));
    lostOffer->Set("shortcut", broken);
    // Four stored entries go in: an offer at 70, an offer whose content has an unknown type, a
    // bare item and a bare unknown type. The first and the third survive, in their order.
    data->Set("items", List<Ref<DataObject>>{Make<ShopWrapperShortcut>(Make<ItemShortcut>(1, 4), 70)->SaveGame(),
                                             lostOffer, Make<ItemShortcut>(2, 1)->SaveGame(), broken});
    auto stored = Make<ShopData>();
    stored->LoadGame(data);
    TestLog::TakeWarnings();
    EXPECT_EQ(stored->SpaceLimit(), 12.5f);
    ASSERT_EQ(IDs(stored->Items()), (List<int>{1, 2}));
    EXPECT_EQ(stored->Items()[0]->BuyPrice(leader), 70);
    EXPECT_EQ(stored->Items()[0]->Quantity(), 4);
    EXPECT_EQ(stored->Items()[1]->BuyPrice(leader), 30) << "plain content is offered at its own price";

    auto saved = stored->SaveGame();
    auto again = Make<ShopData>();
    again->LoadGame(saved);
    EXPECT_EQ(IDs(again->Items()), (List<int>{1, 2}));

    auto empty = Make<ShopWrapperShortcut>();
    empty->LoadGame(broken);
    TestLog::TakeWarnings();
    EXPECT_FALSE(empty->IsItem() || empty->IsWeapon() || empty->IsCombatant() || empty->IsQuest());
}

TEST_F(ShopStockTest, PricesSortEitherWayAndTiesGoByNameRising) {
    StartShop();
    Qarn::Items()->Get(0)->languageInfo[0]->name = "Potion";
    Qarn::Items()->Get(1)->languageInfo[0]->name = "Ether";
    Qarn::Items()->Get(2)->languageInfo[0]->name = "Stone";
    Ref<IShortcut> potion = Make<ItemShortcut>(0, 1);
    Ref<IShortcut> ether = Make<ItemShortcut>(1, 1);
    Ref<IShortcut> stone = Make<ItemShortcut>(2, 1);
    // Potion and stone both cost 30, so Potion comes before Stone in both directions, as inverting
    // turns the price order around but not the names. The ether at 80 follows the potion when
    // rising and precedes it when inverted.
    for (bool invert : {false, true}) {
        const BuyPriceSorter sorter{leader, invert};
        EXPECT_LT(sorter(potion, stone), 0) << "same price, by name";
        EXPECT_EQ(sorter(potion, ether) < 0, !invert);
    }
}

TEST_F(ShopStockTest, PricesDrawnAtRandomAreDrawnFirstForTheFirstShortcut) {
    StartShop();
    for (int id : {0, 1}) {
        auto drawn = Make<FloatValue>();
        drawn->type = NumberValueType::Random;
        drawn->value = 0;
        drawn->value2 = 1000;
        Qarn::Items()->Get(id)->price->buyPriceValue = drawn;
    }
    Ref<IShortcut> first = Make<ItemShortcut>(0, 1);
    Ref<IShortcut> second = Make<ItemShortcut>(1, 1);
    int checked = 0;
    for (int seed = 1; seed <= 6; ++seed) {
        Engine::Random::Seed(seed);
        // The same seed is used twice: first to learn the two values that will be drawn, then to
        // let the sorter draw them itself. If it drew the second shortcut's price first, a and b
        // would be swapped and the comparison would turn around.
        const int a = ToInt(EngineWrapper::Range(0.0f, 1000.0f));
        const int b = ToInt(EngineWrapper::Range(0.0f, 1000.0f));
        // At equal prices the names decide, which says nothing about the order of the draws.
        if (a == b) {
            continue;
        }
        Engine::Random::Seed(seed);
        const BuyPriceSorter sorter{leader, false};
        EXPECT_EQ(sorter(first, second) < 0, a < b) << "seed " << seed;
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(ShopStockTest, ACurrencyLimitsOnlyWhomItNamesAndFormatsByItsPattern) {
    StartShop();
    auto gold = Make<Currency>();
    gold->limitQuantity = true;
    gold->limitQuantityOnlyPlayer = true;
    gold->quantityLimit = Make<FloatValue>(999.0f);
    // A result of -1 means no limit. The limit holds for player-controlled combatants alone, so
    // neither a missing combatant nor the one from group 1 is held to 999.
    EXPECT_EQ(gold->GetQuantityLimit({}), -1);
    EXPECT_EQ(gold->FormatQuantity(1500), "1500");
    auto enemy = Qarn::Combatants()->Create(0, Make<Group>(1), false, false);
    EXPECT_EQ(gold->GetQuantityLimit(enemy), -1);
    // The next expectation rests on this, since a leader that the player does not control would
    // get -1 as well.
    ASSERT_TRUE(leader->IsPlayerControlled());
    gold->quantityLimit = Make<FloatValue>(999.7f);
    EXPECT_EQ(gold->GetQuantityLimit(leader), 999) << "truncated";
    gold->limitQuantity = false;
    EXPECT_EQ(gold->GetQuantityLimit(leader), -1);
    gold->ownNumberFormat = true;
    gold->quantityFormat = "0000";
    EXPECT_EQ(gold->FormatQuantity(15), "0015") << "its own pattern";
    EXPECT_EQ(Qarn::Currencies()->Get(0)->GetIconTextCode(), "#currency.icon0#");
}

}  // namespace
}  // namespace QarnFramework
