/*
 * Checks crafting from the inventory, from a given list and through the crafting list's search:
 * what is needed, what is used up, what is handed out, when the callback hears and what the trace
 * says. StartCrafting builds a project with one recipe and one crafter; a test then adjusts brew,
 * gives the crafter items with Hold and calls Craft or CreateItem. Draws fixes the random numbers
 * in the order in which crafting consumes them, so chances come out as planned. The last test
 * builds a larger project of its own to measure how the time grows.
 */
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/event_asset.h"
#include "framework/core/data/xml_writer.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/event_probes.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/crafting_recipe_layout.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/inventory/crafting_inventory.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/requirements/simple_combatant_requirement.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "support/drawn_values.h"
#include "support/growth.h"
#include "support/test_log.h"

namespace QarnFramework {
namespace {

// These IDs are the positions at which StartCrafting adds the items, so its list of names has to
// stay in this order.
constexpr int kHerb = 0;
constexpr int kPotion = 1;
constexpr int kElixir = 2;

// Builds an entry with a fixed quantity, used for ingredients and outcomes alike. The type stays
// at its default, which these tests use for items; a test that wants currency or a weapon sets the
// type afterwards.
Ref<ItemGain> Needs(int id, float quantity) {
    auto gain = Make<ItemGain>();
    gain->id = id;
    gain->quantityValue = Make<FloatValue>(quantity);
    return gain;
}

/// A potion from three herbs, or an elixir on a critical success; the recipe itself may be used up.
class CraftingTest : public ItemsTest {
protected:
    // May be called repeatedly within a test: each call stores a new recipe and creates a new
    // crafter, so changes that an earlier case made to brew do not carry over.
    void StartCrafting(bool consume = false) {
        for (const char* name : {"Herb", "Potion", "Elixir"}) {
            AddItem(InventoryAddType::AutoStack)->languageInfo[0]->name = name;
        }
        AddCurrency();
        auto recipes = Make<CraftingRecipesSettings>();
        auto recipe = Make<CraftingRecipe>();
        recipe->languageInfo[0]->name = "Brew";
        recipe->consume = consume;
        // The herbs come as two entries to test summing (2 + 1 = 3), and the potion with quantity
        // 0 is an entry that asks for nothing. It still counts as an ingredient for the chance
        // rolls, hence three rolls for each craft.
        recipe->ingredient = {Needs(kHerb, 2), Needs(kHerb, 1), Needs(kPotion, 0)};
        recipe->outcome = {Needs(kPotion, 1)};
        recipe->critOutcome = {Needs(kElixir, 1)};
        recipes->data = {recipe};
        SetData(SettingsKind::CraftingRecipesSettings, recipes);
        StartItems();
        // A repeated call finds the handler of the call before and keeps it.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        crafter = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        // Fetched from the started project, so that the tests change the recipe that crafting
        // uses.
        brew = Qarn::CraftingRecipes()->Get(0);
        // Empties the log of warnings from the setup, so that they do not count against the test.
        TestLog::TakeWarnings();
    }

    void Hold(int id, int quantity) {
        crafter->Inventory()->AddAccess(Make<ItemShortcut>(id, quantity), false, false, false);
    }

    int Held(int id) { return crafter->Inventory()->Items()->GetCount(id); }

    /// Crafts from the inventory and tells what the one call of the callback said.
    std::optional<bool> Craft() {
        // An empty result means that the callback has not come yet, which is different from false,
        // a craft that failed. Clearing first keeps answers of an earlier craft out of the count.
        results.Clear();
        brew->CreateItem(crafter, Bind(crafter, [this](bool created) { results.Add(created); }));
        EXPECT_LE(results.Count(), 1) << "the callback hears once";
        return results.IsEmpty() ? std::nullopt : std::optional<bool>(results[0]);
    }

    Ref<Combatant> crafter;
    Ref<CraftingRecipe> brew;
    // A member and not a local of Craft, because a recipe with a waiting event answers after Craft
    // has returned.
    List<bool> results;
};

TEST_F(CraftingTest, EqualIngredientsAreSummedAndOnesOfNoQuantityAreNotNeeded) {
    StartCrafting();
    auto summed = brew->GetSummedUpIngredients(crafter);
    ASSERT_EQ(summed.Count(), 1);
    EXPECT_EQ(summed[0]->id, kHerb);
    EXPECT_EQ(summed[0]->quantity, 3);

    Hold(kHerb, 2);
    EXPECT_FALSE(brew->CanCreate(crafter));
    EXPECT_EQ(Craft(), false);
    EXPECT_EQ(Held(kHerb), 2) << "nothing is consumed";
    Hold(kHerb, 1);
    // The crafter holds no potion, so this also shows that the entry of quantity 0 is not asked
    // for.
    EXPECT_TRUE(brew->CanCreate(crafter));
}

TEST_F(CraftingTest, ACraftUsesTheIngredientsAndHandsOutTheOutcomeOrOnACriticalSuccessTheOtherOne) {
    StartCrafting();
    brew->useCriticalChance = true;
    brew->criticalChance = Make<FloatValue>(50.0f);
    struct Case {
        float criticalDraw;
        int potions, elixirs;
    };
    for (auto [criticalDraw, potions, elixirs] : {Case{0.9f, 1, 0}, Case{0.2f, 0, 1}}) {
        // Removes the leftover herb and the product of the round before, so that each round's
        // counts stand alone.
        crafter->Inventory()->Clear();
        Hold(kHerb, 4);
        // The fourth draw decides the critical success at a chance of 50: 0.9 misses and gives the
        // potion, 0.2 hits and gives the elixir in its place. Of 4 herbs, 1 is left either way.
        Draws({1, 1, 1, criticalDraw});  // Each of the three ingredients rolls its chance first.
        EXPECT_EQ(Craft(), true);
        EXPECT_EQ(Held(kHerb), 1) << criticalDraw;
        EXPECT_EQ(Held(kPotion), potions) << criticalDraw;
        EXPECT_EQ(Held(kElixir), elixirs) << criticalDraw;
    }
}

TEST_F(CraftingTest, AChanceOfAHundredFailsOnlyOnTheLowestDrawAndAFailureStillUsesUpIngredientsAndRecipe) {
    StartCrafting(/*consume=*/true);
    brew->useChance = true;
    brew->chance = Make<FloatValue>(100.0f);
    // Two recipes for two rounds. The inventory is not cleared in between, so the count runs on:
    // the failed round leaves 1, the successful one 0.
    crafter->Inventory()->AddAccess(Make<CraftingRecipeShortcut>(0, 2), false, false, false);
    struct Case {
        float draw;
        bool created;
        int recipesLeft, potions;
    };
    for (auto [draw, created, recipesLeft, potions] : {Case{0.0f, false, 1, 0}, Case{0.01f, true, 0, 1}}) {
        Hold(kHerb, 3);
        // The three leading draws go to the ingredients, so the fourth is the one that meets the
        // recipe's chance.
        Draws({1, 1, 1, draw});
        EXPECT_EQ(Craft(), created) << draw;
        EXPECT_EQ(Held(kHerb), 0) << draw;
        EXPECT_EQ(crafter->Inventory()->Crafting()->GetCount(0), recipesLeft) << draw;
        EXPECT_EQ(Held(kPotion), potions) << draw;
    }
}

TEST_F(CraftingTest, AnExactCraftingListAllowsLeftoverMoneyButNoLeftoverItem) {
    StartCrafting();
    struct Case {
        List<Ref<IShortcut>> list;
        bool exact, other;
    };
    // The first two lists pass both ways, as leftover money does not count. The extra potion
    // spoils the exact craft alone, even though the recipe has a potion entry, since that entry
    // asks for 0. Two herbs are too few for either.
    List<Case> cases = {
        Case{{Make<ItemShortcut>(kHerb, 3)}, true, true},
        Case{{Make<ItemShortcut>(kHerb, 3), Make<MoneyShortcut>(0, 10)}, true, true},
        Case{{Make<ItemShortcut>(kHerb, 3), Make<ItemShortcut>(kPotion, 1)}, false, true},
        Case{{Make<ItemShortcut>(kHerb, 2)}, false, false},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        auto [list, exact, other] = cases[i];
        EXPECT_EQ(brew->CanCreate(crafter, list, CraftingListCreationType::Exact), exact) << i;
        EXPECT_EQ(brew->CanCreate(crafter, list, CraftingListCreationType::One), other) << i;
        // The fourth case started with 2 herbs and the others with 3. The same list goes through
        // both calls, so a check that took items would also distort the second answer.
        EXPECT_EQ(list[0]->Quantity(), i == 3 ? 2 : 3) << "the list is only tried";
    }
}

TEST_F(CraftingTest, ACraftFromAListTakesTheIngredientsFromTheListAlone) {
    StartCrafting();
    Hold(kHerb, 5);
    // Shared, so that the test sees what the craft takes out of it: 4 - 3 leaves 1 herb in the
    // entry.
    auto list = Make<SharedList<Ref<IShortcut>>>(List<Ref<IShortcut>>{Make<ItemShortcut>(kHerb, 4)});
    bool told = false;
    brew->CreateItem(crafter, list, CraftingListCreationType::One,
                     Bind(crafter, [&told](bool created) { told = created; }));
    EXPECT_TRUE(told);
    EXPECT_EQ(list->Items()[0]->Quantity(), 1);
    // The inventory could have paid for the craft as well, and its untouched 5 herbs show that it
    // was not asked. The product goes there all the same.
    EXPECT_EQ(Held(kHerb), 5);
    EXPECT_EQ(Held(kPotion), 1);
}

TEST_F(CraftingTest, TheDefaultLayoutListsIngredientsAndOutcomesLineByLine) {
    StartCrafting();
    brew->languageInfo[0]->description = "Heals";
    Hold(kHerb, 7);
    auto layout = Make<CraftingRecipeLayout>();
    std::string title = "unchanged";
    std::string text;
    layout->GetContent(crafter, brew, title, text);
    EXPECT_EQ(title, "unchanged");
    // The layout lists the entries as the recipe states them, so the herbs are not summed here and
    // the potion of quantity 0 still has its line.
    EXPECT_EQ(text, "Brew\nHeals\n\nIngredient\nHerb (2)\nHerb (1)\nPotion (0)\n\nOutcome\nPotion (1)");

    // Each entry is set against everything held, not against what earlier entries leave over: both
    // herb lines show 7. The potion entry is the one skipped.
    auto list = CraftingRecipeLayout::GetItemListText(crafter, brew->ingredient, {"%n %a/%"}, false, {}, true,
                                                      /*sepLine=*/false, ", ");
    EXPECT_EQ(list, "Herb 7/2, Herb 7/1") << "a skipped entry leaves no separator";
}

/// An event that lasts about half a second.
Ref<AssetSource<QarnGameEvent>> HalfASecond() {
    // The event is written out as XML and wrapped in an asset, the form in which a recipe refers
    // to its events. The probe step ends through its timeout after 0.5 seconds.
    auto wait = Make<Events::Steps::ProbePollStep>();
    wait->timeout = 0.5f;
    auto event = Make<GameEvent>();
    event->step = {wait};
    event->startIndex = 0;
    auto file = Make<QarnDataFile>("event", /*encrypted=*/false);
    file->SetXML(XMLWriter::Write(*event->GetData(), "event", file->LookUp().Get()));
    auto asset = Make<QarnGameEvent>();
    asset->SetData(file);
    return Make<AssetSource<QarnGameEvent>>(asset);
}

TEST_F(CraftingTest, AnOutcomeEventHandsOutTheOutcomeWhenItEndsAndOnlyAWaitingOneHoldsBackTheAnswer) {
    StartCrafting();
    brew->outcomeGameEvent = HalfASecond();
    for (bool wait : {false, true}) {
        crafter->Inventory()->Clear();
        brew->outcomeEventWait = wait;
        Hold(kHerb, 3);
        // With no waiting the craft answers true at once, although the potion is still to come.
        // With waiting there is no answer yet, so Craft returns an empty optional.
        EXPECT_EQ(Craft(), wait ? std::nullopt : std::optional<bool>(true)) << wait;
        EXPECT_EQ(Held(kPotion), 0) << "the potion waits for the event";
        // One second is well past the half second of the event, so both the outcome and any
        // held-back answer have arrived.
        StepSeconds(1);
        EXPECT_EQ(Held(kPotion), 1) << wait;
        // Exactly one answer in both cases: the end of the event must not make the callback of the
        // craft that did not wait hear a second time.
        EXPECT_EQ(results, List<bool>{true}) << wait;
    }
}

/// A condition on the crafter's own variable "open", which it does not have, so that it fails.
Ref<SimpleCombatantRequirement> Failing() {
    auto requirement = Make<SimpleCombatantRequirement>();
    requirement->useObjectVariable = true;
    auto entry = Make<CheckGameVariable>();
    entry->key = Make<StringValue>("open");
    entry->variable->type = GameVariableType::Bool;
    entry->variable->isValid = true;
    requirement->condition->gameVariable = {entry};
    return requirement;
}

/// Working out why a craft makes nothing tests its ingredients again, whose quantities may be drawn; the trace gives
/// those draws back, so that the game draws on as it does untraced.
TEST_F(CraftingTest, TheTraceOfARefusedCraftLeavesTheRandomNumbersAsTheyWere) {
    struct Case {
        const char* what;
        std::function<void()> craft;
    };
    const List<Case> cases = {
        {"from the inventory", [this] { Craft(); }},
        {"from a crafting list",
         [this] {
             brew->CreateItem(crafter,
                              Make<SharedList<Ref<IShortcut>>>(List<Ref<IShortcut>>{Make<ItemShortcut>(kHerb, 2)}),
                              CraftingListCreationType::One, {});
         }},
        {"by the crafting list's search",
         [this] {
             crafter->Inventory()->Crafting()->AddToCraftingList(Make<ItemShortcut>(kHerb, 2), false);
             crafter->Inventory()->Crafting()->CreateFromCraftingList(crafter, CraftingListCreationType::One, false,
                                                                      /*onlyKnownRecipes=*/false, {});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Filled by the untraced run, which comes first, and then compared with the traced one.
        std::optional<std::pair<std::int64_t, float>> untraced;
        for (const bool traced : {false, true}) {
            StartCrafting();
            brew->ingredient = {Make<ItemGain>()};
            brew->ingredient[0]->id = kHerb;
            // The least that can be drawn is 3, and each case offers 2 herbs, so the craft is
            // refused whatever the draw.
            brew->ingredient[0]->quantityValue = DrawnValues::Between(3, 5);
            Hold(kHerb, 2);
            // Seeded after the setup and right before the craft, so that both runs start from the
            // same number and draws made by the setup do not matter.
            Engine::Random::Seed(11);
            PlayTrace::Set(traced, /*tracesAI=*/false);
            c.craft();
            PlayTrace::Set(false, false);
            // Drops the lines that the traced run wrote, so that they do not stay in the log for a
            // later check.
            TestLog::TakeInfos();
            EXPECT_EQ(Held(kPotion), 0);
            // Compares the number of draws together with the number that comes next, so a trace
            // that left the generator at another place would show.
            const auto after = DrawnValues::CountAndNext();
            if (!untraced) {
                // Without a draw the comparison would hold trivially.
                EXPECT_GE(after.first, 1) << "the quantity is drawn";
                untraced = after;
            } else {
                EXPECT_EQ(after, *untraced);
            }
        }
    }
}

/// Traced, a craft that makes nothing, from the inventory or a crafting list, says why, with the ingredient short.
TEST_F(CraftingTest, TheTraceSaysWhyACraftMakesNothing) {
    StartCrafting();
    // Makes sure that the requirement really fails; otherwise the cases built on it would craft,
    // and their missing trace line would be misleading.
    ASSERT_FALSE(Failing()->Check(crafter));
    // Built once from the first crafter. Each case creates its crafter anew from the same
    // combatant entry, so the name in the prefix still fits.
    const std::string of = "trace recipe \"Brew\" for \"" + crafter->GetName() + "\": makes nothing, since ";
    auto fromList = [this](List<Ref<IShortcut>> items, CraftingListCreationType creationType) {
        brew->CreateItem(crafter, Make<SharedList<Ref<IShortcut>>>(items), creationType, {});
    };
    struct Case {
        std::function<void()> craft;
        std::string reason;
    };
    // The cases are functions because StartCrafting replaces brew and crafter before each of them;
    // through the fixture they reach the new ones at the time they run.
    List<Case> cases = {
        {[&] {
             brew->useRequirements = true;
             brew->requirement = Failing();
             Hold(kHerb, 3);
             Craft();
         },
         "its requirement fails for the crafter"},
        {[&] {
             Hold(kHerb, 2);
             Craft();
         },
         "it needs 3 \"Herb\", and the crafter holds 2"},
        {[&] { fromList({Make<ItemShortcut>(kHerb, 2)}, CraftingListCreationType::One); },
         "it needs 3 \"Herb\", and the crafting list holds 2 beyond its other ingredients"},
        {[&] {
             // The 3 herbs cover the recipe, so the potion left over is the sole reason for the
             // refusal.
             fromList({Make<ItemShortcut>(kHerb, 3), Make<ItemShortcut>(kPotion, 1)}, CraftingListCreationType::Exact);
         },
         "the crafting list holds \"Potion\" beyond its ingredients, and only an exact list is crafted from"},
        {[&] {
             // At a chance of 0 the fourth draw of 0.5 misses. The ingredients have been taken by
             // then, which is what the bracket in the reason tells.
             brew->useChance = true;
             brew->chance = Make<FloatValue>(0.0f);
             Hold(kHerb, 3);
             Draws({1, 1, 1, 0.5f});
             Craft();
         },
         "its chance missed (its ingredients are used up all the same)"},
        {[&] {
             // The requirement is tested after the event, half a second later. The stepping is
             // part of the case so that tracing is still on when the reason is written.
             brew->preGameEvent = HalfASecond();
             brew->preEventRequirement = Failing();
             Hold(kHerb, 3);
             Craft();
             StepSeconds(1);
         },
         "its preEventRequirement fails after its preGameEvent"},
        {[&] {
             // Here the search picks the recipe instead of being given one. The crafter has
             // learned none, so onlyKnownRecipes has to be false for the recipe to be tried at
             // all.
             crafter->Inventory()->Crafting()->AddToCraftingList(Make<ItemShortcut>(kHerb, 1), false);
             crafter->Inventory()->Crafting()->CreateFromCraftingList(crafter, CraftingListCreationType::One, false,
                                                                      /*onlyKnownRecipes=*/false, {});
         },
         "it needs 3 \"Herb\", and the crafting list holds 1 beyond its other ingredients"},
    };
    for (int i = 0; i < cases.Count(); ++i) {
        StartCrafting();
        PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
        cases[i].craft();
        PlayTrace::Set(false, false);
        EXPECT_EQ(Held(kPotion), 0) << i;
        List<std::string> told =
            TestLog::TakeInfosStartingWith("trace recipe");  // The pre-event's own lines are left out.
        // Compares the whole list, so a reason written twice fails as well as a wrong one.
        EXPECT_EQ(told, List<std::string>{of + cases[i].reason}) << i;
    }

    // The same list once more, but restricted to known recipes. As the crafter knows none, no
    // recipe is tried, and the single line names the crafting list instead of a recipe.
    StartCrafting();
    crafter->Inventory()->Crafting()->AddToCraftingList(Make<ItemShortcut>(kHerb, 1), false);
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    crafter->Inventory()->Crafting()->CreateFromCraftingList(crafter, CraftingListCreationType::One, false,
                                                             /*onlyKnownRecipes=*/true, {});
    PlayTrace::Set(false, false);
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"trace crafting list of \"" + crafter->GetName() +
                                                      "\": crafts nothing, since the crafter knows no recipe"});
}

TEST_F(CraftingTest, ARecipeTriedOnAListWithItsIDsGivenIsCraftableJustWhenItIsWithout) {
    StartCrafting();
    auto ingredient = [](ItemDropType type, int id, float quantity) {
        auto gain = Needs(id, quantity);
        gain->type = type;
        return gain;
    };
    // Items, currency, recipes and weapons each count their IDs from 0, so several of these
    // ingredients share ID 0 while meaning different things. The elixir of quantity 0 has an ID
    // that no list contains, and that must not rule its recipe out.
    const List<List<Ref<ItemGain>>> recipes = {
        {Needs(kHerb, 2)},
        {Needs(kHerb, 1), Needs(kPotion, 1)},
        {Needs(kElixir, 0), Needs(kHerb, 1)},
        {ingredient(ItemDropType::Currency, 0, 5)},
        {ingredient(ItemDropType::Currency, 0, 5), Needs(kPotion, 1)},
        {ingredient(ItemDropType::CraftingRecipe, 0, 1)},
        {ingredient(ItemDropType::Weapon, kHerb, 1)},
    };
    // Covers the empty list, too few, too many, mixed kinds, and in the last one two herbs spread
    // over separate entries.
    const List<List<Ref<IShortcut>>> lists = {
        {},
        {Make<ItemShortcut>(kHerb, 1)},
        {Make<ItemShortcut>(kHerb, 3)},
        {Make<ItemShortcut>(kHerb, 1), Make<ItemShortcut>(kPotion, 1)},
        {Make<MoneyShortcut>(0, 9)},
        {Make<MoneyShortcut>(0, 9), Make<ItemShortcut>(kPotion, 2)},
        {Make<CraftingRecipeShortcut>(0, 1)},
        {Make<ItemShortcut>(kPotion, 1), Make<ItemShortcut>(kHerb, 1), Make<ItemShortcut>(kHerb, 1)},
    };
    int craftable = 0;
    for (int r = 0; r < recipes.Count(); ++r) {
        brew->ingredient = recipes[r];
        for (int l = 0; l < lists.Count(); ++l) {
            // Holds bare IDs without the kind of entry. A money entry with ID 0 therefore also
            // lists the herb's ID, so the set can rule a recipe out early but cannot prove that it
            // is craftable.
            std::unordered_set<int> listed;
            for (auto entry : lists[l]) {
                listed.insert(entry->ID());
            }
            for (auto type : {CraftingListCreationType::Exact, CraftingListCreationType::One}) {
                const bool without = brew->CanCreate(crafter, lists[l], type);
                EXPECT_EQ(brew->CanCreate(crafter, lists[l], type, &listed), without) << r << " " << l;
                craftable += without ? 1 : 0;
            }
        }
    }
    // If each pair were refused, the two answers would agree without showing anything.
    EXPECT_GT(craftable, 10) << "the cases craft as well as refuse";
}

// Each recipe of the first that the list may craft is tried on the list, so one craft looks at each recipe once.
TEST_F(CraftingTest, FreeCraftingFromALongListOverManyKnownRecipesTakesTimeInProportionToThem) {
    constexpr int kMost = 1000;
    const int lacking = kMost;  // An item that no list holds.
    // One more item than there are recipes: IDs 0 to 999 can go on the list, and 1000 is the
    // lacking one.
    for (int i = 0; i <= kMost; ++i) {
        AddItem(InventoryAddType::AutoStack);
    }
    AddCurrency();
    auto recipes = Make<CraftingRecipesSettings>();
    for (int i = 0; i < kMost; ++i) {
        auto recipe = Make<CraftingRecipe>();
        // The product is the lacking item. It goes to the inventory and not to the list, so a
        // finished craft does not make the other recipes craftable.
        recipe->outcome = {Needs(lacking, 1)};
        recipes->data.Add(recipe);
    }
    SetData(SettingsKind::CraftingRecipesSettings, recipes);
    StartItems();
    Qarn::Game()->SetCombatants(Make<CombatantHandler>());
    crafter = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
    auto crafting = crafter->Inventory()->Crafting();
    // Measures 125 recipes against 1000. Time in proportion gives a growth near 8 and a quadratic
    // search near 64, so the limit of 24 leaves room for uneven timing and still tells the two
    // apart.
    const double growth = Growth(
        kMost / 8, 8,
        [&](int size) {
            // Forgets the recipes and products of the run before, so that the count checked at the
            // end belongs to one craft.
            crafter->Inventory()->Clear();
            for (int i = 0; i < size; ++i) {
                // Just the last recipe of the run can be made, from item 0, so the search has to
                // get past all the others first. At size 125 that is recipe 124; at size 1000 the
                // loop gives that one the lacking item again and recipe 999 takes its place.
                Qarn::CraftingRecipes()->Get(i)->ingredient = {Needs(i == size - 1 ? 0 : lacking, 1)};
                crafter->Inventory()->AddAccess(Make<CraftingRecipeShortcut>(i, 1), false, false, false);
                crafting->AddToCraftingList(Make<ItemShortcut>(i, 1), /*removeFromInventory=*/false);
            }
        },
        [&] {
            // Takes the unused entries away along with the ingredient, so the list is empty
            // afterwards and the next run fills it from nothing.
            crafting->CreateFromCraftingList(crafter, CraftingListCreationType::One, /*consumeUnused=*/true,
                                             /*onlyKnownRecipes=*/true, {});
        });
    EXPECT_LT(growth, 24) << "8 times the recipes and the list";
    EXPECT_EQ(Held(lacking), 1) << "the last recipe crafted once";
    EXPECT_TRUE(crafting->GetCraftingItemList().IsEmpty());
}

}  // namespace
}  // namespace QarnFramework
