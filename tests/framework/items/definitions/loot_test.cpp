/*
 * Checks how loot is worked out and what becomes of it: which tables apply, what they draw, how
 * drops stack and are counted, how a drop is saved and placed in the scene, and what the play
 * trace says when nothing drops. Loot goes through its tables in order; a table adds shortcuts to
 * the caller's list and returns whether it applied, which can be true with nothing dropped.
 * StartLoot sets up the items, a currency and the enemy, and has to run before they are used.
 * Where chance matters, Draws supplies the random numbers in the order in which the code takes
 * them.
 */
#include "framework/items/definitions/loot.h"

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/items/definitions/drop_info.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/trade/item_collector.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"
#include "support/drawn_values.h"

namespace QarnFramework {
namespace {

// The gain names an item unless a test changes its type. Its chance stays at the default, and the
// quantity is a float that is cut to whole units when read.
Ref<ItemGain> Drops(int id, float quantity) {
    auto gain = Make<ItemGain>();
    gain->id = id;
    gain->quantityValue = Make<FloatValue>(quantity);
    return gain;
}

// Money, conditions and random choice stay at their defaults; tests that need them set them on the
// returned table.
Ref<LootTable> Table(int minLevel, int maxLevel, List<Ref<ItemGain>> drops) {
    auto table = Make<LootTable>();
    table->minLevel = minLevel;
    table->maxLevel = maxLevel;
    table->itemDrop = drops;
    return table;
}

class LootTest : public ItemsTest {
protected:
    void StartLoot() {
        // The order fixes the ids and how they stack: item 0 stacks by itself, item 1 is added as
        // separate entries. Several expected lists below depend on this.
        AddItem(InventoryAddType::AutoStack);
        AddItem(InventoryAddType::Add);
        AddCurrency();
        StartItems();
        // The handler has to exist before the enemy is created through the combatants of the
        // project.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        enemy = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        // Takes the warnings logged during set-up out of the log before the test's own steps
        // begin.
        TestLog::TakeWarnings();
    }

    // Reduces a list to its quantities in order, so one comparison checks the number of entries,
    // their order and their amounts. Money counts as an entry like any other.
    static List<int> Quantities(const List<Ref<IShortcut>>& list) {
        return list.Map([](Ref<IShortcut> entry) { return entry->Quantity(); });
    }

    Ref<Combatant> enemy;
};

TEST_F(LootTest, TablesApplyByLevelAndTheFirstFoundOneCanEndTheSearch) {
    StartLoot();
    ASSERT_EQ(enemy->Status()->Level(), 1);
    struct Case {
        bool firstFound;
        List<int> dropped;
    };
    for (auto [firstFound, dropped] : {Case{true, {2}}, Case{false, {2, 3}}}) {
        auto loot = Make<Loot>();
        loot->useFirstFoundTable = firstFound;
        // At level 1 the first table (2 to 99) is passed over, the second gives 2 and the third
        // gives 3. The search ends after the 2 with the flag, and otherwise gives {2, 3}, which
        // stay apart because item 1 does not stack by itself.
        loot->table = {Table(2, 99, {Drops(1, 1)}), Table(1, 1, {Drops(1, 2)}), Table(1, 99, {Drops(1, 3)})};
        List<Ref<IShortcut>> list;
        loot->Get(list, enemy, enemy, /*useAddType=*/true);
        EXPECT_EQ(Quantities(list), dropped) << firstFound;
    }
    List<Ref<IShortcut>> none;
    // Loot without tables, asked for a null combatant, leaves the list empty.
    Make<Loot>()->Get(none, Ref<Combatant>(), enemy, true);
    EXPECT_TRUE(none.IsEmpty());
}

// Both ends of a table's level range count; the class level stands in with its flag.
TEST_F(LootTest, ATableCountsBothEndsOfItsLevelRange) {
    StartLoot();
    struct Case {
        int level;
        bool applies;
    };
    // Tests each end of 3 to 5 together with its neighbour outside: 2 and 6 fail, 3 and 5 apply.
    for (auto [level, applies] : {Case{2, false}, Case{3, true}, Case{5, true}, Case{6, false}}) {
        enemy->Status()->Init(level);
        List<Ref<IShortcut>> list;
        EXPECT_EQ(Table(3, 5, {Drops(1, 1)})->Get(list, enemy, enemy, true, {}), applies) << level;
        EXPECT_EQ(list.Count(), applies ? 1 : 0) << level;
    }
    // The base level of 4 lies inside 3 to 5, so a refusal can come only from the class level.
    enemy->Status()->Init(4);
    auto byClass = Table(3, 5, {Drops(1, 1)});
    byClass->isClassLevel = true;
    List<Ref<IShortcut>> list;
    EXPECT_FALSE(byClass->Get(list, enemy, enemy, true, {})) << "the class level is 1";
}

// A table drawing one entry draws its index first, then rolls only that entry's chance; without entries it draws
// nothing and gives its money alone. Money of 0 or less gives nothing; what drops is counted as gained.
TEST_F(LootTest, ARandomTableDrawsOneEntryAndThenItsChance) {
    StartLoot();
    // The count of gained items checked below is taken with this logging on.
    Qarn::Statistic()->logTotalBattleGains = true;
    auto table = Table(1, 99, {Drops(1, 1), Drops(1, 2), Drops(1, 3)});
    table->getRandom = true;
    // A negative amount adds no entry, so the quantities compared below are those of the items
    // alone.
    table->money = {-4};
    struct Case {
        float index, chance;
        List<int> dropped;
    };
    // An index draw of 0 picks the first entry and 1 the last, which is why quantities 1 and 3
    // appear and 2 does not. A chance draw of 0 misses, while 0.5 and 1 hit.
    for (auto [index, chance, dropped] : {Case{0, 1, {1}}, Case{1, 1, {3}}, Case{1, 0, {}}, Case{0, 0.5f, {1}}}) {
        SCOPED_TRACE(testing::Message() << index << " " << chance);
        List<Ref<IShortcut>> list;
        Draws({index, chance});
        const auto before = EngineWrapper::DrawCount();
        // True in the missed case as well: the result says that the table applied, not that
        // something dropped.
        EXPECT_TRUE(table->Get(list, enemy, enemy, true, {}));
        // One draw for the index and one for the chance, even on a miss; rolling the other entries
        // too would raise the count.
        EXPECT_EQ(EngineWrapper::DrawCount() - before, 2);
        EXPECT_EQ(Quantities(list), dropped);
    }
    // The sum over the four cases: 1 + 3 + 0 + 1 = 5.
    EXPECT_EQ(Qarn::Statistic()->GetGainedItems(), 5);

    // The table is still set to choose at random, but with no entries there is no index to draw.
    table->itemDrop = {};
    table->money = {6};
    List<Ref<IShortcut>> list;
    const auto before = EngineWrapper::DrawCount();
    EXPECT_TRUE(table->Get(list, enemy, enemy, true, {}));
    EXPECT_EQ(EngineWrapper::DrawCount() - before, 0);
    EXPECT_EQ(Quantities(list), List<int>{6});
    EXPECT_EQ(Qarn::Statistic()->GetGainedItems(), 5) << "money is not counted";
}

// A condition is asked of the variables that its origin names; without a spawner the spawner's condition holds.
TEST_F(LootTest, ATablesConditionIsAskedOfTheVariablesOfItsOrigin) {
    StartLoot();
    auto wanted = Make<CheckGameVariable>();
    wanted->key = Make<StringValue>("marked");
    wanted->variable->type = GameVariableType::Bool;
    auto table = Table(1, 99, {Drops(1, 1)});
    table->useVarCon = true;
    table->variableCondition->gameVariable = {wanted};
    struct Case {
        LootVariableOrigin origin;
        bool game, own, applies;
    };
    // The Global and Combatant cases give the two stores opposite values, so reading the wrong one
    // would flip the result. The Spawner case has both false and still applies.
    for (auto [origin, game, own, applies] :
         {Case{LootVariableOrigin::Global, true, false, true}, Case{LootVariableOrigin::Global, false, true, false},
          Case{LootVariableOrigin::Combatant, false, true, true},
          Case{LootVariableOrigin::Combatant, true, false, false},
          Case{LootVariableOrigin::Spawner, false, false, true}}) {
        SCOPED_TRACE(testing::Message() << EnumName(origin) << " " << game << " " << own);
        table->varConOrigin = origin;
        // Both variables are written in each round, so no value carries over from the case before.
        Qarn::Game()->Variables()->Set("marked", game);
        enemy->Variables()->Set("marked", own);
        List<Ref<IShortcut>> list;
        EXPECT_EQ(table->Get(list, enemy, enemy, true, {}), applies);
    }
}

TEST_F(LootTest, MoneyAndEqualDropsStackOnlyByTheAddType) {
    StartLoot();
    // Two drops of item 0, which stacks by itself, and one of item 1, which does not.
    auto table = Table(1, 99, {Drops(0, 2), Drops(0, 3), Drops(1, 1)});
    table->money = {0};
    for (bool useAddType : {true, false}) {
        List<Ref<IShortcut>> list;
        table->money = {useAddType ? 7 : 0};
        table->Get(list, enemy, enemy, useAddType, {});
        // With the add type the money comes first and the drops of item 0 merge: 7, then 2 + 3 =
        // 5, then 1. Without it the drops stay apart as 2, 3, 1, and money of 0 adds no entry.
        const List<int> expected = useAddType ? List<int>{7, 5, 1} : List<int>{2, 3, 1};
        EXPECT_EQ(Quantities(list), expected) << useAddType;
    }
}

TEST_F(LootTest, AGainsQuantityIsTruncatedAndNeverNegativeAndNothingNeededIsAlwaysHeld) {
    StartLoot();
    auto inventory = enemy->Inventory();
    // Negative quantities are raised to 0 and fractions are cut, not rounded: 2.9 gives 2.
    for (auto [value, quantity] : {std::pair{-3.0f, 0}, std::pair{2.9f, 2}}) {
        auto gain = Drops(0, value);
        EXPECT_EQ(gain->GetQuantity(enemy, enemy), quantity) << value;
    }
    // The inventory holds no items at this point, so a need of 0 is met and a need of 1 is not.
    EXPECT_TRUE(Drops(0, 0)->Has(inventory));
    EXPECT_FALSE(Drops(0, 1)->Has(inventory));

    inventory->AddMoneyAccess(0, 120, false, false);
    auto money = Drops(0, 500);
    // From here on the gain's id 0 means the currency, not item 0.
    money->type = ItemDropType::Currency;
    List<Ref<IShortcut>> found;
    // Asks for 500 where 120 are held, so what is found is capped at 120.
    money->GetFromInventory(inventory, /*useChance=*/false, found);
    ASSERT_EQ(found.Count(), 1);
    EXPECT_EQ(found[0]->Quantity(), 120);
    EXPECT_EQ(inventory->GetMoney(0), 120) << "nothing is taken out";
}

TEST_F(LootTest, ADroppedStackMustBeTheSameContentAndBigEnough) {
    StartLoot();
    auto gain = Make<ItemGainSimple>();
    // The id stays at its default, which the matching case below shows to fit item 0.
    gain->quantity = 3;
    struct Case {
        Ref<IShortcut> dropped;
        bool fits;
    };
    // One match among three near misses: too few (2 of 3), another item with enough pieces, and
    // money with the same id and quantity but of another kind.
    for (auto [dropped, fits] : {Case{Make<ItemShortcut>(0, 2), false}, Case{Make<ItemShortcut>(0, 5), true},
                                 Case{Make<ItemShortcut>(1, 5), false}, Case{Make<MoneyShortcut>(0, 5), false}}) {
        EXPECT_EQ(gain->CheckDropInteract(dropped), fits) << dropped->ID() << " " << dropped->Quantity();
    }
}

TEST_F(LootTest, ADropThatNeverDespawnsSavesNoDespawnTime) {
    StartLoot();
    for (float despawn : {0.0f, 30.0f}) {
        auto info = Make<DropInfo>(Make<ItemShortcut>(0, 2), Vector3(1, 2, 3), Vector3(0, 90, 0), despawn);
        auto data = info->SaveGame();
        // A time of 0 writes no key at all, and loading data without the key gives -1; a time of
        // 30 comes back unchanged.
        EXPECT_EQ(data->Contains(DataKind::Float, "despawnTime"), despawn > 0) << despawn;
        auto loaded = Make<DropInfo>(data);
        EXPECT_EQ(loaded->DespawnTime(), despawn > 0 ? despawn : -1) << despawn;
        EXPECT_EQ(loaded->Rotation(), Vector3(0, 90, 0));
        ASSERT_TRUE(loaded->Item());
        EXPECT_EQ(loaded->Item()->Quantity(), 2);
    }
    EXPECT_FALSE(Make<DropInfo>()->SaveGame()) << "nothing to save without content";
}

// A new drop lies where it was dropped plus the inventory's offset, drawn x, y, z; dropped, it becomes a scene object
// named after its content that collects it. A stored position of fewer than three numbers reads as the origin.
TEST_F(LootTest, ADropLiesAtItsOffsetPlaceAndBecomesAnObjectThatCollectsIt) {
    // The offset ranges are set before StartLoot, so they are in place when the project starts.
    inventorySettings->dropOffsetX = Vector2(0, 4);
    inventorySettings->dropOffsetY = Vector2(1, 1);
    inventorySettings->dropOffsetZ = Vector2(-2, 0);
    StartLoot();
    Qarn::Items()->Get(0)->languageInfo[0]->name = "Potion";
    // Each number picks a point in its range: 0.25 of 0 to 4 is 1, y is fixed at 1, and 1 takes
    // the upper end of -2 to 0, which is 0. Added to (10, 0, 10) this gives (11, 1, 10).
    Draws({0.25f, 0.5f, 1});
    const auto before = EngineWrapper::DrawCount();
    auto info = Make<DropInfo>(Make<ItemShortcut>(0, 2), Vector3(10, 0, 10), Vector3(0, 90, 0), 5);
    // All three numbers are drawn while the drop is constructed, even for y, whose range has a
    // single value.
    EXPECT_EQ(EngineWrapper::DrawCount() - before, 3);
    EXPECT_EQ(info->Position(), Vector3(11, 1, 10));
    // The object stands at the position fixed at construction; dropping does not move it by
    // another offset.
    auto object = info->Drop();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Name(), "_ItemDrop:Potion");
    EXPECT_EQ(object->GetTransform()->Position(), Vector3(11, 1, 10));
    EXPECT_TRUE(object->GetComponent<ItemCollector>());
    EXPECT_FALSE(Make<DropInfo>()->Drop()) << "nothing to drop";

    auto stored = Make<DataObject>();
    stored->Set("position", List<float>{3, 4});
    // Reuses the saved content of the first drop, so the loaded one differs in its position and
    // not in having nothing to hold.
    stored->Set("shortcut", info->SaveGame()->GetFile("shortcut"));
    stored->Set("despawnTime", 5.0f);
    auto loaded = Make<DropInfo>(stored);
    // Also shows that loading adds no offset, since the fixed y offset of 1 would otherwise appear
    // here.
    EXPECT_EQ(loaded->Position(), Vector3());
    EXPECT_EQ(loaded->DespawnTime(), 5);
}

TEST_F(LootTest, AVariableSetOnlyOnADropWaitsForAnItemEvenWhenMoneyWasGiven) {
    StartLoot();
    auto change = Make<ChangeGameVariable>();
    change->key = Make<StringValue>("looted");
    change->type = GameVariableType::Bool;
    change->boolValue = true;
    struct Case {
        float chance;
        bool onlyOnDrop, set;
    };
    // With a chance of 0 the table gives just its money. That leaves the variable unset when it
    // waits for a drop and sets it when it does not; a chance of 100 gives the item and sets it
    // either way.
    for (auto [chance, onlyOnDrop, set] : {Case{0, true, false}, Case{0, false, true}, Case{100, true, true}}) {
        // Reset in each round, because an earlier case may have set it to true.
        Qarn::Game()->Variables()->Set("looted", false);
        auto drop = Drops(0, 1);
        drop->chanceValue = Make<FloatValue>(chance);
        auto table = Table(1, 99, {drop});
        table->money = {5};
        table->useVarSet = true;
        table->varSetOnlyOnDrop = onlyOnDrop;
        table->variableSetter->gameVariable = {change};
        List<Ref<IShortcut>> list;
        // One number for the drop's chance roll.
        Draws({1});
        table->Get(list, enemy, enemy, true, {});
        EXPECT_EQ(Qarn::Game()->Variables()->GetBool("looted"), set) << chance << " " << onlyOnDrop;
        // Money is placed ahead of the items, so the list has a first entry even when the drop
        // misses.
        EXPECT_EQ(list[0]->Quantity(), 5) << "the money comes without a roll";
    }
}

TEST_F(LootTest, CustomLootIsListedByItsQuantityVariable) {
    StartLoot();
    auto settings = Make<CustomLootSettings>();
    settings->useQuantity = true;
    settings->quantityKey = Make<StringValue>("trophies");
    EXPECT_FALSE(settings->Check()) << "a missing variable reads as 0";
    // Above 0 is enough to be listed, and the created shortcut cuts the fraction: 3.7 becomes 3.
    Qarn::Game()->Variables()->Set("trophies", 3.7f);
    EXPECT_TRUE(settings->Check());
    EXPECT_EQ(settings->Create()->Quantity(), 3);
    settings->useQuantity = false;
    // Without the quantity variable in use, -1 stands in for a quantity.
    EXPECT_EQ(settings->Create()->Quantity(), -1);
}

// Custom loot without a required quantity is listed at any quantity; a variable condition, when used, decides.
TEST_F(LootTest, CustomLootIsListedByItsConditionWhereTheQuantityIsNotRequired) {
    StartLoot();
    auto wanted = Make<CheckGameVariable>();
    wanted->key = Make<StringValue>("unlocked");
    wanted->variable->type = GameVariableType::Bool;
    struct Case {
        bool useQuantity, requireQuantity, useCondition, unlocked, listed;
    };
    // "trophies" is not set in this test and reads as 0. That blocks the listing only where the
    // quantity is both used and required; the last case shows that a condition that holds does not
    // make up for it.
    for (auto [useQuantity, requireQuantity, useCondition, unlocked, listed] :
         {Case{true, false, false, false, true}, Case{true, true, false, false, false},
          Case{false, true, false, false, true}, Case{false, false, true, false, false},
          Case{false, false, true, true, true}, Case{true, true, true, true, false}}) {
        auto settings = Make<CustomLootSettings>();
        settings->useQuantity = useQuantity;
        settings->requireQuantity = requireQuantity;
        settings->quantityKey = Make<StringValue>("trophies");
        settings->useVariableCondition = useCondition;
        settings->variableCondition->gameVariable = {wanted};
        Qarn::Game()->Variables()->Set("unlocked", unlocked);
        EXPECT_EQ(settings->Check(), listed)
            << useQuantity << " " << requireQuantity << " " << useCondition << " " << unlocked;
    }
}

/// A variable condition that fails is tested again to say why, and its number drawn again; the trace gives that draw
/// back, so that the loot's draws, and the game's after them, are the same traced or not.
TEST_F(LootTest, TheTraceOfAFailedVariableConditionLeavesTheRandomNumbersAsTheyWere) {
    // Filled by the first pass, which runs without the trace, and compared with the second.
    std::optional<std::pair<std::int64_t, float>> untraced;
    for (const bool traced : {false, true}) {
        SCOPED_TRACE(traced);
        // Runs in both passes, so that each begins from a fresh set-up.
        StartLoot();
        auto table = Table(1, 99, {Drops(1, 1)});
        table->useVarCon = true;
        table->variableCondition->gameVariable = {DrawnValues::NumberIsDrawn("coins")};
        auto loot = Make<Loot>("Spoils");
        loot->table = {table};
        Qarn::Game()->Variables()->Set("coins", 9.0f);
        // Seeded after the set-up, so draws made while starting cannot shift the sequence; both
        // passes reach the loot with the same random state.
        Engine::Random::Seed(11);
        List<Ref<IShortcut>> list;
        // The trace is on just around the call under test and is switched off before the checks.
        PlayTrace::Set(traced, /*tracesAI=*/false);
        loot->Get(list, enemy, enemy, /*useAddType=*/true);
        PlayTrace::Set(false, false);
        EXPECT_TRUE(list.IsEmpty());
        // One line when traced and none otherwise; taking the lines also empties them out of the
        // log for the next pass.
        EXPECT_EQ(TestLog::TakeInfos().Count(), traced ? 1 : 0);
        // Compares the number of draws and the number that comes next, so both an extra draw and a
        // shifted sequence would show.
        const auto after = DrawnValues::CountAndNext();
        if (!untraced) {
            // Without at least one draw the comparison of the two passes would prove nothing.
            EXPECT_GE(after.first, 1) << "the condition's number is drawn";
            untraced = after;
        } else {
            EXPECT_EQ(after, *untraced);
        }
    }
}

// What does not drop says why in the play trace: a table outside the combatant's level or whose variable condition
// fails, and a drop of a table or of the combatant's own itemDrop whose chance missed.
TEST_F(LootTest, TheTraceSaysWhyNothingDrops) {
    StartLoot();
    // Builds a drop with a chance of 0, which misses with the 0.5 drawn below.
    const auto never = [] {
        auto drop = Drops(0, 1);
        drop->chanceValue = Make<FloatValue>(0.0f);
        return drop;
    };
    // The names are read from the objects, so the expected lines do not depend on what the set-up
    // calls them.
    const std::string of = "trace loot \"Spoils\" of \"" + enemy->GetName() + "\", table 0";
    const std::string item = "\"" + never()->GetName() + "\"";
    struct Case {
        const char* what;
        // A function instead of a finished table, so each table is built when its case runs.
        std::function<Ref<LootTable>()> table;
        std::string says;
    };
    const List<Case> cases{
        {"a level outside", [] { return Table(2, 99, {Drops(1, 1)}); },
         of + " drops nothing, since the combatant's level 1 is outside its minLevel to maxLevel, 2 to 99"},
        {"a variable condition",
         [] {
             auto check = Make<CheckGameVariable>();
             check->key = Make<StringValue>("opened");
             check->variable->type = GameVariableType::Bool;
             check->variable->isValid = true;
             auto table = Table(1, 99, {Drops(1, 1)});
             // "opened" is not set anywhere in this test, so the check fails, and the line names
             // both what was asked and what was found.
             table->useVarCon = true;
             table->variableCondition->gameVariable = {check};
             return table;
         },
         of + " drops nothing, since its variable condition fails: gameVariable 0 asks that the bool \"opened\" is "
              "true, and the bool \"opened\" is not set"},
        {"a missed chance", [&] { return Table(1, 99, {never()}); },
         of + ": " + item + " does not drop, since its chance missed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto loot = Make<Loot>("Spoils");
        loot->table = {c.table()};
        List<Ref<IShortcut>> list;
        Draws({0.5f});
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        loot->Get(list, enemy, enemy, /*useAddType=*/true);
        PlayTrace::Set(false, false);
        EXPECT_TRUE(list.IsEmpty());
        // Compares the whole list, so a case passes only with exactly one line and this wording.
        EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{c.says});
    }

    // The combatant's own drops come through GetLoot without a loot table, so the expected line
    // names the itemDrop instead of a loot and a table number.
    enemy->Setting()->itemDrop = {never()};
    List<Ref<IShortcut>> list;
    Draws({0.5f});
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    enemy->GetLoot(enemy, list, /*useAddType=*/true);
    PlayTrace::Set(false, false);
    // Takes the test's drop off the enemy's setting again before the results are checked.
    enemy->Setting()->itemDrop.Clear();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"trace loot of \"" + enemy->GetName() + "\": " + item +
                                                      " of its itemDrop does not drop, since its chance missed"});
}

}  // namespace
}  // namespace QarnFramework
