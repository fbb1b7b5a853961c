/*
 * Checks an item definition from its data to its effects: where it can be used, how older data
 * reads, how quantities are formatted, what a use costs and whom it reaches, which conditional
 * model is picked and how a stack's variables come through a save. Tests that need registered
 * items fill the list first, call StartItems and then refer to items by id, which is their
 * position in the list. Tests with combatants also make sure that the game has a combatant handler
 * before they build one.
 */
#include "framework/items/definitions/item.h"

#include "framework/battle/actions/action_results.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/shortcut_variable_changes.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/adding_setter.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

TEST(ItemTest, UseableInTakesBothAsEitherPlaceAndNoneAsNowhere) {
    struct Case {
        UseableIn item, asked;
        bool useable;
    };
    // None is a value of its own here: it matches an asked None, but it does not match Both in
    // either direction. An asked Both is met by an item for the field alone.
    for (auto [in, asked, useable] : List<Case>{{UseableIn::Both, UseableIn::Field, true},
                                                {UseableIn::Both, UseableIn::Battle, true},
                                                {UseableIn::Field, UseableIn::Battle, false},
                                                {UseableIn::Field, UseableIn::Both, true},
                                                {UseableIn::None, UseableIn::Field, false},
                                                {UseableIn::None, UseableIn::Both, false},
                                                {UseableIn::None, UseableIn::None, true},
                                                {UseableIn::Both, UseableIn::None, false}}) {
        auto item = Make<Item>();
        item->useableIn = in;
        EXPECT_EQ(item->IsUseable(asked), useable) << static_cast<int>(in) << " asked " << static_cast<int>(asked);
    }
}

// Adds nothing to ItemsTest; it gives the tests below their own suite name.
class ItemDefinitionTest : public ItemsTest {};

TEST_F(ItemDefinitionTest, OlderDataAndTexts) {
    auto older = Make<DataObject>();
    // Two older flags become one override flag and one add type: "autoStack" set to true reads as
    // InventoryAddType::AutoStack.
    older->Set("overrideAutoStack", true);
    older->Set("autoStack", true);
    auto item = Make<Item>();
    item->SetData(older);
    EXPECT_TRUE(item->overrideInventoryAddType);
    EXPECT_EQ(item->inventoryAddType, InventoryAddType::AutoStack);

    items->data.Add(Make<Item>());
    StartItems();
    auto potion = Qarn::Items()->Get(0);
    // The 0 in the text code is the item's id.
    EXPECT_EQ(potion->GetIconTextCode(), "#item.icon0#");
    // The project's format applies until the item turns on its own: 7 reads "007" with three
    // forced digits, then "7" with the item's "0".
    Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat = "000";
    EXPECT_EQ(potion->FormatQuantity(7), "007");
    potion->ownNumberFormat = true;
    potion->quantityFormat = "0";
    EXPECT_EQ(potion->FormatQuantity(7), "7");
}

TEST_F(ItemDefinitionTest, UsingAnItemPaysItsItemCostsAndTheItemItself) {
    auto tonic = Make<Item>();
    auto herb = Make<ItemCost>();
    herb->id = 1;
    herb->quantityValue = Make<FloatValue>(2.9f);  // whole units only
    tonic->itemConsume = {herb};
    // The order gives the ids: the tonic is 0 and the plain item is 1, the id that the herb cost
    // names.
    items->data = {tonic, Make<Item>()};
    StartItems();
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
    }
    auto user = Make<Combatant>();
    user->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                   /*showConsole=*/false, /*loadGame=*/true);
    user->Status()->Init(1);
    auto item = Qarn::Items()->Get(0);
    auto stack = Make<ItemShortcut>(0, 1);
    user->Inventory()->Items()->Add(stack, false, false, false);

    EXPECT_TRUE(item->CanUse(user, false, /*checkUseCosts=*/false, stack, {}, {}));
    // The same call as before except for the cost check, which fails because the user holds no
    // herbs yet.
    EXPECT_FALSE(item->CanUse(user, false, /*checkUseCosts=*/true, stack, {}, {}));
    user->Inventory()->Items()->Add(Make<ItemShortcut>(1, 3), false, false, false);
    EXPECT_TRUE(item->CanUse(user, false, /*checkUseCosts=*/true, stack, {}, {}));

    // Pays both costs: 2.9 herbs count as 2, so 3 - 2 leaves 1, and the single tonic goes too,
    // leaving 0.
    item->UseCosts(user, stack, {}, {});
    EXPECT_EQ(user->Inventory()->Items()->GetCount(0), 0);
    EXPECT_EQ(user->Inventory()->Items()->GetCount(1), 1);

    item->useableIn = UseableIn::Battle;
    // The one herb left would not cover the cost of 2, so the cost check is off and the place
    // alone decides.
    EXPECT_FALSE(item->CanUse(user, false, false, {}, {}, {}));  // not in a battle
}

TEST_F(ItemDefinitionTest, AUseReachesTheLivingOrRevivableTargetsAndReportsOnce) {
    items->data = {Make<Item>()};
    StartItems();
    if (!Qarn::Game()->Combatants()) {
        Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
    }
    // User and target are built alike, each in a group of its own and at level 1.
    auto spawn = [] {
        auto combatant = Make<Combatant>();
        combatant->BaseInit(Qarn::Combatants()->Get(0), 0, Make<Group>(0), /*showNotification=*/false,
                            /*showConsole=*/false, /*loadGame=*/true);
        combatant->Status()->Init(1);
        return combatant;
    };
    auto user = spawn();
    auto fallen = spawn();
    fallen->Status()->SetDeathState(CombatantDeathState::Dead);
    auto item = Qarn::Items()->Get(0);
    // Two pieces, one for each of the two uses below.
    auto stack = Make<ItemShortcut>(0, 2);
    user->Inventory()->Items()->Add(stack, false, false, false);

    int reports = 0;
    // Reads the item afresh on each call, so setting revive between the calls changes what the
    // second one does. The fallen combatant is the one target both times.
    auto use = [&] {
        item->Use(stack, user, {fallen}, {}, /*fromAction=*/false, /*animate=*/false, /*doUseCosts=*/true, 1, 1, {}, {},
                  Bind(user, [&](Ref<ActionResults>) { ++reports; }), {});
    };
    use();
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(fallen->Status()->IsDead());  // an item that does not revive passes the fallen by
    // The piece is spent although its target was passed by: 2 - 1 leaves 1.
    EXPECT_EQ(user->Inventory()->Items()->GetCount(0), 1);

    item->revive = true;
    use();
    // The second use adds one report, just as the first did, so the count does not depend on
    // whether a target was reached.
    EXPECT_EQ(reports, 2);
    EXPECT_FALSE(fallen->Status()->IsDead());
    EXPECT_EQ(user->Inventory()->Items()->GetCount(0), 0);
}

TEST_F(ItemDefinitionTest, TheFirstConditionalModelThatHoldsIsChosen) {
    StartItems();
    auto models = Make<ItemModelSettings>();
    auto lit = Make<ItemConditionalModel>();
    auto check = Make<CheckGameVariable>();
    check->key = Make<StringValue>("lit");
    check->variable->type = GameVariableType::Bool;
    check->variable->isValid = true;
    lit->condition->gameVariable = {check};
    // Makes the condition read the stack's own variables, which is why "lit" is set on the torch
    // below and not on the game.
    lit->useItemVariable = true;
    models->conditionalModel = {lit};
    EXPECT_TRUE(models->HasConditions());

    auto torch = Make<ItemShortcut>(0, 1);
    // The torch has no "lit" set yet, so the condition fails; -1 stands for no conditional model,
    // and 0 is the first entry.
    EXPECT_EQ(models->GetModelIndex(torch), -1);
    EXPECT_EQ(models->GetModelIndex({}), -1);  // no variables to test
    torch->Variables()->Set("lit", true);
    EXPECT_EQ(models->GetModelIndex(torch), 0);
}

// A loaded stack keeps its saved variables, runs its item's set-up changes on them unless the item says not to, and
// listens for its update changes; a stack of an item that sets nothing up stays without variables.
TEST_F(ItemDefinitionTest, ALoadedStackSetsItsVariablesUpOnlyAsItsItemSays) {
    // The order of these calls gives the ids used below: plain 0, charged 1, kept 2, counting 3.
    auto plain = AddItem(InventoryAddType::Add);
    auto charged = AddItem(InventoryAddType::Add);
    charged->variableSettings->variableChanges = AddOne("charges");
    auto kept = AddItem(InventoryAddType::Add);
    kept->variableSettings->variableChanges = AddOne("charges");
    // Switches off the set-up changes for a loaded stack; a newly made one still runs them, as its
    // first count of 1 shows.
    kept->variableSettings->variableUseWhenLoading = false;
    auto counting = AddItem(InventoryAddType::Add);
    counting->variableSettings->useUpdateVariables = true;
    counting->variableSettings->updateVariableChanges = AddOne("updates");
    StartItems();

    // Saves a stack and loads the data into an empty shortcut, so whatever comes back was either
    // in the saved data or set up by loading.
    auto reload = [](Ref<ItemShortcut> stack) {
        auto back = Make<ItemShortcut>();
        back->LoadGame(stack->SaveGame());
        return back;
    };
    EXPECT_FALSE(reload(Make<ItemShortcut>(0, 1))->HasVariables());

    struct Case {
        int id;
        float loadedCharges;
    };
    // A new stack starts with one charge and is then set to 5. Loading item 1 adds one again, 5 +
    // 1 = 6, while item 2 keeps its saved 5.
    for (auto [id, loadedCharges] : List<Case>{{1, 6.0f}, {2, 5.0f}}) {
        auto stack = Make<ItemShortcut>(id, 1);
        EXPECT_EQ(stack->Variables()->GetFloat("charges"), 1.0f) << id;
        stack->Variables()->Set("charges", 5.0f);
        EXPECT_EQ(reload(stack)->Variables()->GetFloat("charges"), loadedCharges) << id;
    }

    auto stack = Make<ItemShortcut>(3, 1);
    // Read from the stack instead of assumed, so the checks below count just the updates that
    // follow.
    const float before = stack->Variables()->GetFloat("updates");
    auto back = reload(stack);
    // Loading counts as one update in itself.
    EXPECT_EQ(back->Variables()->GetFloat("updates"), before + 1.0f);
    back->Variables()->Set("other", 1.0f);
    // Setting a different variable runs the update changes once more. The exact + 2 also shows
    // that raising "updates" does not set off a further update.
    EXPECT_EQ(back->Variables()->GetFloat("updates"), before + 2.0f);
}

}  // namespace
}  // namespace QarnFramework
