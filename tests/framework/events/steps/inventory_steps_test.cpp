/*
 * Runs inventory steps in small graphs and checks both the exit taken and what the hero's
 * inventory holds afterwards. Items are given, tested and removed through gains, and money is set
 * and exchanged between currencies. Steps are linked by their index in the list handed to Run,
 * with counting probes at the ends to show which way the event went. The last test builds its
 * event by hand, because its selection has to be filled before the start.
 */
#include "framework/events/steps/inventory/inventory_steps.h"

#include "framework/core/qarn.h"
#include "framework/events/actors/event_object_setting.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_origins.h"
#include "framework/events/values/event_values.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using InventoryStepsTest = StepTest;

// The id stays at its default, so the gains made here all mean the same entry and differ only in
// quantity.
Ref<EventItemGain> InventoryStepsGain(ItemDropType type, int quantity) {
    auto gain = Make<EventItemGain>();
    gain->type = type;
    gain->quantityValue = Make<EventInteger>(quantity);
    return gain;
}

// Traced: 3 are added, the test for 3 goes on at step 2, and 2 are removed, leaving 1. The fork's
// first condition wants 2 and fails, its second wants 1 and leads to step 5. Step 4 catches a
// failure of either test.
TEST_F(InventoryStepsTest, AnEventAddsTestsAndRemovesAnItem) {
    StartGame();
    auto hero = Hero();
    auto add = Next<AddToInventoryStep>(1);
    add->item = {InventoryStepsGain(ItemDropType::Item, 3)};
    auto has = Make<HasInInventoryStep>();
    has->item = {InventoryStepsGain(ItemDropType::Item, 3)};
    has->next = 2;
    has->nextFail = 4;
    auto remove = Next<RemoveFromInventoryStep>(3);
    remove->item = {InventoryStepsGain(ItemDropType::Item, 2)};
    auto fork = Next<HasInInventoryForkStep>(4);
    fork->item = {InventoryStepsGain(ItemDropType::Item, 2), InventoryStepsGain(ItemDropType::Item, 1)};
    fork->item[1]->next = 5;
    auto missing = Next<ProbeCountStep>(-1);
    auto one = Next<ProbeCountStep>(-1);
    Run({add, has, remove, fork, missing, one});
    EXPECT_EQ(one->runs, 1);
    EXPECT_EQ(missing->runs, 0);
    // Having 1 but not 2 pins the rest to exactly one.
    EXPECT_TRUE(InventoryStepsGain(ItemDropType::Item, 1)->Has(nullptr, hero->Inventory()));
    EXPECT_FALSE(InventoryStepsGain(ItemDropType::Item, 2)->Has(nullptr, hero->Inventory()));
}

TEST_F(InventoryStepsTest, MoneyIsSetAndExchangedAtTheRatesAndAnEmptySelectionHasNothing) {
    StartGame();
    auto hero = Hero();
    auto rate = Next<SetExchangeRateStep>(1);
    rate->currencyID = 1;
    // At rate 2 the 30 available become 60. Without the limit to what is there, the requested 50
    // would have become 100.
    rate->exchangeRate = Make<EventFloat>(2.0F);
    auto set = Next<SetInventoryMoneyStep>(2);
    set->amount = 30;
    auto exchange = Next<ExchangeInventoryMoneyStep>(3);
    exchange->toCurrencyID = 1;
    exchange->amount = 50;  // more than there is: all of it
    auto empty = Make<IsInventoryFullStep>();
    // No second actor is set up, so there is no inventory to be full and the check must take its
    // failure exit.
    empty->useObject = Actor(1);
    empty->next = 4;
    empty->nextFail = 5;
    auto wrong = Next<ProbeCountStep>(-1);
    auto right = Next<ProbeCountStep>(-1);
    Run({rate, set, exchange, empty, wrong, right});
    EXPECT_EQ(hero->Inventory()->GetMoney(0), 0);
    EXPECT_EQ(hero->Inventory()->GetMoney(1), 60);
    EXPECT_EQ(right->runs, 1);
}

// A step that names a currency the project does not have exchanges at the rate 1, so the money taken arrives and the
// event goes on.
TEST_F(InventoryStepsTest, AnExchangeIntoACurrencyThatIsNotThereKeepsTheMoneyAndGoesOn) {
    StartGame();
    auto hero = Hero();
    auto set = Next<SetInventoryMoneyStep>(1);
    set->amount = 30;
    auto exchange = Next<ExchangeInventoryMoneyStep>(2);
    exchange->toCurrencyID = 7;
    exchange->all = true;
    auto after = Next<ProbeCountStep>(-1);
    Run({set, exchange, after});
    EXPECT_EQ(hero->Inventory()->GetMoney(0), 0);
    // The balance is kept under the number 7 although no such currency is defined, at rate 1, so
    // 30 stays 30.
    EXPECT_EQ(hero->Inventory()->GetMoney(7), 30);
    EXPECT_EQ(after->runs, 1);
}

TEST_F(InventoryStepsTest, TwoSelectedMembersOfOneGroupShareTheirInventoryAndGetAnEntryOnce) {
    StartGame();
    auto first = Hero();
    auto second = Hero();
    // The test rests on this: with separate inventories, one item in each would also pass the
    // checks below.
    ASSERT_EQ(first->Inventory(), second->Inventory());
    // The entry is left as the step makes it, which gives one item. Adding once per member would
    // make it two.
    auto add = Next<AddToInventoryStep>(-1);
    add->usedObject = Make<EventObjectSetting>();
    add->usedObject->type = EventObjectType::SelectedData;
    add->usedObject->selectedData = Make<EventSelectedData>();
    add->usedObject->selectedData->key = Make<EventString>("party");
    auto event = Graph({add});
    // The selection belongs to this event, so it has to be filled after the graph exists and
    // before the event starts.
    add->usedObject->selectedData->Change(event, List<Ref<Managed>>{first, second}, ListChangeType::Add);
    event->StartEvent(nullptr, nullptr);
    EXPECT_TRUE(InventoryStepsGain(ItemDropType::Item, 1)->Has(nullptr, first->Inventory()));
    EXPECT_FALSE(InventoryStepsGain(ItemDropType::Item, 2)->Has(nullptr, first->Inventory()));
}

}  // namespace
}  // namespace QarnFramework
