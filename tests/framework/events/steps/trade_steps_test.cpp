/*
 * Builds small events out of trade steps, runs them, and judges each by what it leaves in the
 * scene handler or by the exit it takes. Setup registers a single crafting recipe and then starts
 * the game. Each test fills in a step, hands it to Run, and looks up the box or shop under the
 * same text that the step was given. The results of a check step come back through Passes, which
 * turns the branch it took into a bool by way of a counting probe.
 */
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/steps/trade/crafting_steps.h"
#include "framework/events/steps/trade/item_box_steps.h"
#include "framework/events/steps/trade/shop_steps.h"
#include "framework/events/values/event_item_gain.h"
#include "framework/events/values/event_values.h"
#include "framework/game/saves/file_save_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/shortcuts/shop_wrapper_shortcut.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/shop_stock.h"
#include "framework/settings/registries/item_registries.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;

// Adds a recipe to the step fixture, along with shorthand for the scene handler and for a gain
// with a known quantity.
class TradeStepsTest : public StepTest {
protected:
    // The recipe has to be in the settings before StartGame, as the started game is what the shop
    // and recipe steps work on.
    void SetUp() override {
        auto recipes = Make<CraftingRecipesSettings>();
        recipes->data = {Make<CraftingRecipe>()};
        SetData(SettingsKind::CraftingRecipesSettings, recipes);
        StartGame();
    }

    /// Runs a check and says whether it took its success exit.
    static bool Passes(Ref<BaseEventCheckStep> step, int actors = 2) {
        // The check is step 0 and the probe step 1, so success leads to the probe while -1 ends
        // the event. Both exits of the given step are overwritten and the probe is new on each
        // call, so one step can be passed in repeatedly.
        auto passed = Next<ProbeCountStep>(-1);
        step->next = 1;
        step->nextFail = -1;
        Run({step, passed}, actors);
        return passed->runs == 1;
    }

    static Ref<SceneHandler> Scenes() { return Qarn::Game()->Scene(); }

    /// Three of item 0.
    static Ref<EventItemGain> Three() {
        auto gain = Make<EventItemGain>();
        gain->quantityValue = Make<EventInteger>(3);
        return gain;
    }
};

TEST_F(TradeStepsTest, AddingToEveryBoxAddsNothingWhileNoneIsKeptAndANamedBoxIsMade) {
    auto add = Make<AddToItemBoxStep>();
    add->all = true;
    add->item = {Three()};
    Run({add});
    // With all set, the step goes over the boxes that exist. There are none, so the gain goes
    // nowhere and no box is made for it.
    EXPECT_FALSE(Scenes()->GetItemBox("chest"));
    add->all = false;
    add->name = Make<EventString>("chest");
    Run({add});
    ASSERT_TRUE(Scenes()->GetItemBox("chest"));
    // Three pieces of one item make a single entry, and this quantity counts entries rather than
    // pieces.
    EXPECT_EQ(Scenes()->GetItemBoxQuantity("chest"), 1);
}

TEST_F(TradeStepsTest, AStoredBoxLoadsIntoAnotherWithTheSameEntriesAndItsOwnLimit) {
    auto add = Make<AddToItemBoxStep>();
    add->name = Make<EventString>("chest");
    add->item = {Three()};
    Run({add});
    // Only the source box gets a limit. If limits travelled with the stored text, the crate would
    // show 7 instead of 0.
    Scenes()->GetItemBox("chest")->SetSpaceLimit(7);
    auto store = Make<StoreItemBoxStep>();
    store->boxID = Make<EventString>("chest");
    store->fileName = Make<EventString>("chest.box");
    store->fileSettings->type = SaveGameType::PreferenceStore;
    Run({store});
    auto load = Make<LoadItemBoxStep>();
    load->boxID = Make<EventString>("crate");
    load->fileName = Make<EventString>("chest.box");
    // Both steps use the same settings object, so the load looks where the store wrote.
    load->fileSettings = store->fileSettings;
    Run({load});
    auto crate = Scenes()->GetItemBox("crate");
    ASSERT_TRUE(crate);
    ASSERT_EQ(crate->Items()->Items().Count(), 1);
    EXPECT_EQ(crate->Items()->Items()[0]->Quantity(), 3);
    EXPECT_EQ(crate->SpaceLimit(), 0) << "the limit is not part of the text";
}

TEST_F(TradeStepsTest, NewShopOffersAreStampedApartAndCountedByKind) {
    // A time other than 0 shows that the stamps start from the game time: 5, 5.01 and 5.02 for the
    // three offers.
    Qarn::Game()->SetGameTime(5);
    auto add = Make<AddToShopStep>();
    add->sceneID = Make<EventString>("stall");
    add->item = {Make<ShopItem>(), Make<ShopItem>()};
    add->craftingRecipe = {Make<ShopCraftingRecipe>()};
    Run({add});
    auto shop = Scenes()->GetShop("stall");
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->Items().Count(), 3);
    for (int index = 0; index < 3; ++index) {
        // The tolerance is far below the 0.01 between neighbours, so two offers with the same
        // stamp would fail here.
        EXPECT_NEAR(shop->Items()[index]->Timestamp(), Qarn::Game()->GameTime() + 0.01F * index, 1e-4F);
        EXPECT_TRUE(shop->Items()[index]->IsNewContent());
    }
    auto count = Make<CheckShopStockStep>();
    count->sceneID = Make<EventString>("stall");
    // Leaves the two items out, so 1 of the 3 offers is counted and meets the value 1.
    count->useItems = false;
    count->check->value = Make<EventFloat>(1.0F);
    EXPECT_TRUE(Passes(count)) << "only the recipe counts";
}

TEST_F(TradeStepsTest, KnowingAnyRecipeNeedsALearnedOneAndSomebodyToKnowIt) {
    Hero();
    auto knows = Make<KnowsRecipeStep>();
    knows->all = true;
    knows->usedObject = Actor(0);
    // The hero is there but has learned nothing yet.
    EXPECT_FALSE(Passes(knows));
    auto learn = Make<LearnRecipeStep>();
    learn->usedObject = Actor(0);
    learn->showNotification = false;
    Run({learn});
    EXPECT_TRUE(Passes(knows));
    // The hero still knows the recipe, but an event without actors gives Actor(0) nobody to ask,
    // and that counts as a failure.
    EXPECT_FALSE(Passes(knows, 0)) << "nobody found";
    auto use = Make<UseRecipeStep>();
    // Run makes two actors by default, so index 5 selects nobody.
    use->usedObject = Actor(5);
    EXPECT_FALSE(Passes(use)) << "nobody to use it";
}

TEST_F(TradeStepsTest, RecipeStepsCarryTheEditorTitlesThatTheirClassNamesDoNotSpell) {
    struct Case {
        StepRef step;
        const char* title;
    };
    for (const auto& [step, title] : {
             Case{Make<LearnRecipeStep>(), "Add Recipe"},
             Case{Make<ForgetRecipeStep>(), "Remove Recipe"},
             Case{Make<KnowsRecipeStep>(), "Has Recipe"},
             Case{Make<CanUseRecipeStep>(), "Can Use Recipe"},
             Case{Make<AddRecipeOutcomeStep>(), "Add Recipe Outcome"},
         }) {
        // The titles are written out as literals, so a renamed class or a changed title shows up
        // here; LearnRecipeStep, for one, appears as "Add Recipe".
        const auto info = step->Info();
        EXPECT_EQ(info.name, title);
        EXPECT_EQ(info.subMenu, List<std::string>{"Game/Crafting"}) << title;
    }
}

}  // namespace
}  // namespace QarnFramework
