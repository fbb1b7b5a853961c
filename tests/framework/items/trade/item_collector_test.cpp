/*
 * Tests collectors that lie in the scene as single picks or stand for boxes, the dialogues that
 * show their content, and loot dropped into the scene. A test calls StartInTown, places a
 * collector with Pick or Box, runs a Step so that it starts, and then triggers it. A box's content
 * is seen through the collector's list, the stored box of the scene handler and a box inventory,
 * and the tests check that these agree. The dialogue tests open a box with OpenBox and then call
 * the dialogue's methods in place of a player's input.
 */
#include "framework/items/trade/item_collector.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world_object.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_sounds.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/interactions/untouchable_start.h"
#include "framework/game/no_blocks.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/items/definitions/drop_info.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/definitions/item_model_settings.h"
#include "framework/items/definitions/loot.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/item_inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/items/trade/item_box_choice.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/items/trade/item_collection_choice.h"
#include "framework/menu/dialogues/quantity_selection.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/variables/language.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

class ItemCollectorTest : public ItemsTest {
protected:
    /// A leader in a running game in "Town", with a potion that stacks and one that never does.
    void StartInTown(float spaceLimit = -1) {
        // A negative value means no limit, while 0 would be a real one.
        if (spaceLimit >= 0) {
            inventorySettings->limit = true;
            inventorySettings->blockAdd = true;
            inventorySettings->limitValue = Make<FloatValue>(spaceLimit);
        }
        // The order gives the IDs used throughout: 0 is the potion and 1 the sword.
        AddItem(InventoryAddType::AutoStack)->languageInfo[0]->name = "Potion";
        AddItem(InventoryAddType::Add)->languageInfo[0]->name = "Sword";
        AddCurrency();
        currencies->data[0]->languageInfo[0]->name = "Gold";
        // A pick is then taken without a question; tests of the dialogue switch it on again.
        inventorySettings->itemCollection->show = false;
        Scenes::Define("Town");
        Scenes::Define("Cave");
        StartItems();
        Scenes::LoadNow("Town");
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Make<CombatantHandler>());
        }
        Qarn::Game()->SetRunning(true);
        leader = Qarn::Combatants()->Create(0, Qarn::Game()->ActiveGroup(), false, false);
        // As a game makes its combatants: the box dialogue previews the leader's status.
        leader->Init();
        // Interactions are started by an object in the scene, so the leader needs one.
        leader->Object()->SetWorldObjectSimple(NewObject("Player"));
        TestLog::TakeWarnings();
    }

    void TearDown() override {
        // A dialogue left open or a collection left unfinished may still block the control, so
        // tests close what they open and step on before they end.
        ExpectNoControlBlocks();
        TestLog::TakeWarnings();
    }

    static Ref<ItemGainSimple> Gain(int id, int quantity, ItemDropType type = ItemDropType::Item) {
        auto gain = Make<ItemGainSimple>();
        gain->type = type;
        // Counts currencies instead of items when the type is Currency.
        gain->id = id;
        gain->quantity = quantity;
        return gain;
    }

    /// A single pick of two potions under scene ID 3, started by interaction.
    static Ref<ItemCollector> Pick(int sceneID = 3) {
        // The collector starts with the next Step, so a test can still change its fields after
        // this returns.
        auto collector = NewObject("Potion")->AddComponent<ItemCollector>();
        collector->startType = EventStartType::Interact;
        collector->useMoveToInteraction = false;
        collector->showDialogue = false;
        // Together with the scene's name this is what a pick is remembered by, so two picks with
        // the same number in one scene count as the same.
        collector->sceneID = sceneID;
        collector->item = {Gain(0, 2)};
        return collector;
    }

    static Ref<ItemCollector> Box(List<Ref<ItemGainSimple>> content, const std::string& boxID = "chest") {
        auto collector = NewObject("Chest")->AddComponent<ItemCollector>();
        collector->collectionType = CollectionType::Box;
        collector->startType = EventStartType::Interact;
        collector->useMoveToInteraction = false;
        // Names the stored box in the scene handler, which keeps the content apart from the
        // collector's object.
        collector->boxID = boxID;
        collector->item = content;
        return collector;
    }

    int Held(int id) { return leader->Inventory()->Items()->GetCount(id); }

    // Adds up quantities of all kinds, coins included: 2 potions and 10 coins are 12 units.
    static int Units(const List<Ref<IShortcut>>& list) {
        int units = 0;
        for (auto entry : list) {
            units += entry->Quantity();
        }
        return units;
    }

    Ref<Combatant> leader;
};

TEST_F(ItemCollectorTest, APickTakenByInteractionIsRememberedAcrossASceneChangeAndASave) {
    StartInTown();
    auto pick = Pick();
    Step();
    ASSERT_EQ(pick->ItemList().Count(), 1);
    EXPECT_TRUE(pick->Interact());
    Step();
    EXPECT_EQ(Held(0), 2);
    // A reference to a destroyed object or component tests as false, which these tests use to see
    // whether a pick is gone.
    EXPECT_FALSE(pick) << "a taken pick goes with its object";
    auto scenes = Qarn::Game()->Scene();
    EXPECT_TRUE(scenes->IsItemCollected("Town", 3));

    Scenes::LoadNow("Cave");
    Scenes::LoadNow("Town");
    // A new object with the same scene ID stands for the pick as the scene would place it again,
    // and it must remove itself.
    auto again = Pick();
    Step(2);
    EXPECT_FALSE(again) << "the scene remembers the pick";

    auto saved = Qarn::Game()->SaveGame();
    // Forgets what was collected, so the memory tested below can only come from the save.
    scenes->Clear();
    Qarn::Game()->LoadGame(saved);
    Scenes::LoadNow("Town");
    auto afterLoad = Pick();
    auto other = Pick(4);
    Step(2);
    EXPECT_FALSE(afterLoad) << "the save remembers the pick";
    EXPECT_TRUE(other) << "another pick of the scene is still there";
}

// The collector's own tests hold for every way to start it, as the interaction controller's list of those in reach
// keeps to them: the interact key, which tries what is in reach unfiltered, and the interface.
TEST_F(ItemCollectorTest, AnEmptyBoxThatWouldCloseAtOnceIsNotOpenedByAnyWayToStartIt) {
    StartInTown();
    Qarn::InventorySettings()->itemBoxCollection->autoClose = true;
    auto box = Box({});
    Step();
    // The question whether the box can be started must get the same answer as the attempts to
    // start it below.
    EXPECT_FALSE(box->CanInteract(EventStartType::Interact, leader->Object()->WorldObject()));
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    EXPECT_FALSE(box->Interact());
    box->startType = EventStartType::UI;
    // The second refusal has the same cause as the first, so the trace still holds a single line,
    // the one for Interact.
    box->UIStart();
    PlayTrace::Set(false, false);
    Step();
    EXPECT_FALSE(box->EventStarted());
    EXPECT_EQ(TestLog::TakeInfos(), List<std::string>{"trace interaction \"Chest\" (ItemCollector): not started by "
                                                      "Interact, since its box is empty and the box dialogue's "
                                                      "autoClose is on"})
        << "a cause is told once";
}

TEST_F(ItemCollectorTest, TheCollectionDialogueTellsWhatWasFoundAndOnlyAYesTakesIt) {
    StartInTown();
    auto dialogue = Qarn::InventorySettings()->itemCollection;
    dialogue->show = true;
    dialogue->showChoice = true;
    dialogue->choiceSettings = Make<YesNoChoiceButtons>();
    dialogue->choiceSettings->useChoice = true;
    dialogue->choiceSettings->yesButton = Make<ContentButton>("Yes");
    dialogue->choiceSettings->noButton = Make<ContentButton>("No");
    auto pick = Pick();
    pick->showDialogue = true;
    Step();
    struct Case {
        bool accept;
        int held;
    };
    // The refusal comes first, because accepting takes the pick away.
    for (auto [accept, held] : {Case{false, 0}, Case{true, 2}}) {
        ASSERT_TRUE(pick->Interact());
        Step();
        auto shown = Qarn::GUI()->Focus();
        ASSERT_TRUE(shown);
        EXPECT_EQ(dialogue->Message(), "You found Potion (2).");
        if (accept) {
            // Choice 0 is the Yes button; canceling the box counts as No.
            dialogue->ChoiceSelected(0, shown);
        } else {
            dialogue->Canceled(shown);
        }
        // Tells the dialogue that its box has closed, and the Step after it lets the collector act
        // on the answer.
        dialogue->Closed(shown);
        Step();
        EXPECT_EQ(Held(0), held) << accept;
        EXPECT_EQ(static_cast<bool>(pick), !accept) << "a refused pick stays";
    }

    auto gold = Pick(5);
    gold->item = {Gain(0, 100, ItemDropType::Currency)};
    gold->showDialogue = true;
    Step();
    gold->Interact();
    Step();
    EXPECT_EQ(dialogue->Message(), "You found 100 Gold.");
    // Accepts without going through a choice.
    dialogue->Close(/*accept=*/true);
    dialogue->Closed(Qarn::GUI()->Focus());
    Step();
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 100);
}

TEST_F(ItemCollectorTest, APickShowsItsModelWhichReachesItAndDespawnsOnlyWhileControlIsFree) {
    StartInTown();
    auto settings = Qarn::Items()->Get(0)->modelSettings;
    // Set before the pick is placed, since its model is made when it starts.
    settings->model->model->Set(WorldObject::CreateModel("PotionModel"));
    auto pick = Pick();
    pick->onGround = false;
    pick->despawn = true;
    pick->despawnTime = 1;
    Step();
    Ref<InteractionForwarder> forwarder;
    // The model is searched for in the whole scene, as the test has no reference to it. Its
    // forwarder passes interactions on to the pick.
    for (auto object : Scenes::AllObjects()) {
        if (auto found = object->GetComponent<InteractionForwarder>()) {
            forwarder = found;
        }
    }
    ASSERT_TRUE(forwarder);
    EXPECT_EQ(forwarder->baseInteraction, pick);
    EXPECT_EQ(forwarder->startType, EventStartType::Interact);

    Qarn::Control()->SetBlockControl(1, true);
    // Twice the despawn time of 1 second, so the pick would be gone if the time ran on while
    // control is blocked.
    StepSeconds(2);
    EXPECT_TRUE(pick) << "no time passes while control is blocked";
    // Takes back the one block set above; a block left over would also fail TearDown.
    Qarn::Control()->SetBlockControl(-1, true);
    StepSeconds(1.2f);
    EXPECT_FALSE(pick);
    EXPECT_FALSE(forwarder) << "the model goes with it";
    EXPECT_TRUE(Qarn::Game()->Scene()->IsItemCollected("Town", 3)) << "a despawned pick counts as collected";
    EXPECT_EQ(Held(0), 0);
}

TEST_F(ItemCollectorTest, ACollectedPickThatKeepsItsObjectRemovesOnlyItself) {
    StartInTown();
    // Marked as collected before the pick exists, so the pick finds this out as it starts.
    Qarn::Game()->Scene()->ItemCollected("Town", 3, true);
    auto pick = Pick();
    pick->destroyObject = false;
    // Fetched now, because the pick can no longer be asked for its object once it has removed
    // itself.
    auto object = pick->Object();
    Step(2);
    EXPECT_TRUE(object);
    EXPECT_FALSE(pick);
}

// A pick is an interaction like any other: started by entering it, on an object that nothing can enter, the trace
// says as its first frame comes that it can never start.
TEST_F(ItemCollectorTest, TheTraceTellsOfAPickStartedByEnteringThatNothingCanEnter) {
    StartInTown();
    // The helper makes the pick and runs the frames through these two functions, so it can watch
    // the trace from the first frame on.
    ExpectTracedAsNeverStartingWithoutACollider([&] { return Pick(); }, [&](int frames) { Step(frames); });
}

TEST_F(ItemCollectorTest, APickThatDoesNotFitStaysAndTheCollectionCountsAsCancelled) {
    StartInTown(/*spaceLimit=*/1);
    // The sword takes the only space, so the two potions do not fit.
    leader->Inventory()->AddAccess(Make<ItemShortcut>(1, 1), false, false, false);
    auto pick = Pick();
    Step();
    pick->Interact();
    Step();
    EXPECT_EQ(Held(0), 0);
    EXPECT_TRUE(pick);
    EXPECT_FALSE(Qarn::Game()->Scene()->IsItemCollected("Town", 3));
    EXPECT_FALSE(pick->EventStarted()) << "it can be tried again";
}

TEST_F(ItemCollectorTest, AnEmptyRandomPickIsRemovedAndMayStillSetItsVariables) {
    StartInTown();
    // The round with false has to come first: the other marks scene ID 3 as collected, and that
    // mark would still be there in a later round.
    for (bool setVariables : {false, true}) {
        auto pick = Pick();
        pick->collectionType = CollectionType::Random;
        pick->item = {Gain(0, 1), Gain(0, 1)};
        // With both chances at 0 the random choice has nothing to give.
        pick->item[1]->chance = 0;
        pick->item[0]->chance = 0;
        pick->setVariablesOnChance = setVariables;
        Step(2);
        EXPECT_FALSE(pick) << setVariables;
        EXPECT_EQ(Qarn::Game()->Scene()->IsItemCollected("Town", 3), setVariables);
    }
}

// A box that hands over its own entry would share one object between two inventories: the taker gives it a new GUID,
// the box then misses it, and its units are counted twice.
TEST_F(ItemCollectorTest, TakingAllFromABoxMovesEveryUnitOnceEvenToAHolderOfTheSameEntry) {
    StartInTown();
    auto box = Box({Gain(1, 3), Gain(0, 4), Gain(0, 2, ItemDropType::Currency)});
    Step();
    // The view is made directly and the collector was not started, so there is no collection to
    // finish.
    auto view = Make<ItemBoxCollectorInventory>(box, /*callCollectionFinished=*/false);
    auto entry = view->Inventory()->Items()->GetAll()[0];
    // The leader first gets a copy of the box's own entry of three swords, so taking all must end
    // at 3 + 3 = 6.
    leader->Inventory()->AddAccess(entry->GetCopy(entry->Quantity()), false, false, false);
    ASSERT_EQ(Held(1), 3);

    view->TakeAll(leader);
    EXPECT_EQ(Held(1), 6);
    EXPECT_EQ(Held(0), 4);
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 2);
    EXPECT_TRUE(view->Inventory()->IsEmpty());
    EXPECT_TRUE(box->ItemList().IsEmpty()) << "the collector's list follows the box inventory";
    EXPECT_EQ(Qarn::Game()->Scene()->GetItemBoxQuantity("chest"), 0) << "and so does the stored box";
}

TEST_F(ItemCollectorTest, TakingAllLeavesWhatDoesNotFitInTheBox) {
    StartInTown(/*spaceLimit=*/4);
    auto box = Box({Gain(0, 2), Gain(1, 5), Gain(0, 1)});
    box->autoTakeAll = true;
    Step();
    box->Interact();
    Step();
    // The potions of the first and the last entry fit, 2 + 1 = 3. The one space left does not
    // split the entry of five swords, which stays whole.
    EXPECT_EQ(Held(0), 3);
    EXPECT_EQ(Held(1), 0);
    ASSERT_EQ(box->ItemList().Count(), 1);
    EXPECT_EQ(box->ItemList()[0]->Quantity(), 5);
}

TEST_F(ItemCollectorTest, ABoxWritesItsStockBackMoneyFirstAndKeepsItInTheSave) {
    StartInTown();
    auto box = Box({Gain(0, 3), Gain(0, 10, ItemDropType::Currency)});
    Step();
    auto view = Make<ItemBoxCollectorInventory>(box, /*callCollectionFinished=*/false);
    // The removal is made in the view's inventory, and the collector's list has to follow it.
    view->Inventory()->RemoveAccess(Make<ItemShortcut>(0, 1), 1, false, false);
    ASSERT_EQ(box->ItemList().Count(), 2);
    // Money comes first in the list written back, although the box was filled with the potions
    // first.
    EXPECT_TRUE(Is<MoneyShortcut>(box->ItemList()[0]));
    EXPECT_EQ(box->ItemList()[1]->Quantity(), 2);

    auto saved = Qarn::Game()->SaveGame();
    Qarn::Game()->Scene()->Clear();
    Qarn::Game()->LoadGame(saved);
    auto stored = Qarn::Game()->Scene()->GetItemBox("chest");
    ASSERT_TRUE(stored);
    // Two potions and ten coins.
    EXPECT_EQ(Units(stored->Items()->Items()), 12);
}

TEST_F(ItemCollectorTest, AStoredBoxEmptiedByIDOrAllAtOnceIsEmptyForTheCollectorThatStandsForIt) {
    StartInTown();
    auto chest = Box({Gain(0, 3), Gain(0, 10, ItemDropType::Currency)}, "chest");
    auto crate = Box({Gain(1, 1)}, "crate");
    Step();
    ASSERT_EQ(chest->ItemList().Count(), 2);
    ASSERT_EQ(crate->ItemList().Count(), 1);

    // Emptying the stored box must reach the list that the collector already holds, and leave the
    // crate alone.
    Qarn::Game()->Scene()->ClearBox("chest", /*empty=*/true);
    EXPECT_TRUE(chest->ItemList().IsEmpty()) << "the collector of the emptied box holds nothing";
    EXPECT_EQ(crate->ItemList().Count(), 1);
    Qarn::Game()->Scene()->ClearBox("", /*empty=*/true);
    EXPECT_TRUE(crate->ItemList().IsEmpty()) << "nor does that of a box emptied with all the others";

    // Added through the collector and counted in the stored box, which shows that emptying did not
    // part the two.
    chest->AddItem(Make<ItemShortcut>(0, 1));
    EXPECT_EQ(Units(Qarn::Game()->Scene()->GetItemBox("chest")->Items()->Items()), 1)
        << "the box and its collector still share one list";
}

// The box's list used to be rebuilt from the whole stock after each entry that left it.
TEST_F(ItemCollectorTest, TakingAllTellsOfTheBoxsChangeOnceAndLeavesWhatDoesNotFitInOrder) {
    StartInTown(/*spaceLimit=*/4);
    // The first sword leaves 3 of 4 spaces, so the four potions stay. Three more swords fill the
    // inventory, the fifth stays too, and the coins need no space.
    auto box = Box(
        {Gain(1, 1), Gain(0, 4), Gain(1, 1), Gain(1, 1), Gain(1, 1), Gain(1, 1), Gain(0, 5, ItemDropType::Currency)});
    Step();
    auto view = Make<ItemBoxCollectorInventory>(box, /*callCollectionFinished=*/false);
    int notices = 0;
    // Stays at -1 if no notice comes.
    int listedAtNotice = -1;
    // The handler holds references to local variables, so it must not be called after this test
    // has returned.
    view->Inventory()->Changed() += Bind(view, [&notices, &listedAtNotice, &box] {
        ++notices;
        listedAtNotice = box->ItemList().Count();
    });
    view->TakeAll(leader);
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(listedAtNotice, 2) << "the list is written back before the notice";
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 5);
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(Held(1), 4);
    ASSERT_EQ(box->ItemList().Count(), 2);
    EXPECT_EQ(box->ItemList()[0]->ID(), 0) << "the potions did not fit, then the last sword did not";
    EXPECT_EQ(box->ItemList()[0]->Quantity(), 4);
    EXPECT_EQ(box->ItemList()[1]->ID(), 1);
    // Four potions and one sword.
    EXPECT_EQ(Units(view->Inventory()->Items()->GetAll()), 5) << "the box inventory holds what its list holds";
    TestLog::TakeWarnings();
}

TEST_F(ItemCollectorTest, TakingAllTakesTimeInProportionToTheEntries) {
    StartInTown();
    Ref<ItemBoxCollectorInventory> view;
    // Compares the time for 500 entries with that for 8 times as many. Work in proportion gives
    // about 8 and quadratic work about 64, so the bound of 24 tells them apart and leaves room for
    // noise.
    const double growth = Growth(
        500, 8,
        [&](int size) {
            // Each size starts from an empty inventory, as what is already held could change the
            // time an add takes.
            leader->Inventory()->Clear();
            auto box = Box({});
            List<Ref<IShortcut>> stock;
            for (int i = 0; i < size; ++i) {
                stock.Add(Make<ItemShortcut>(1, 1));
            }
            box->SetItemList(stock);
            // Kept outside both functions, because the preparation makes the view and the timed
            // part uses it.
            view = Make<ItemBoxCollectorInventory>(box, /*callCollectionFinished=*/false);
        },
        [&] { view->TakeAll(leader); });
    EXPECT_TRUE(view->Inventory()->IsEmpty());
    // What the larger run took: 500 times 8 entries of one sword.
    EXPECT_EQ(Held(1), 4000);
    EXPECT_LT(growth, 24) << "8 times the entries";
}

TEST_F(ItemCollectorTest, AStoredBoxSkipsSavedContentThatNoKindLoadsAndObeysItsSpaceLimit) {
    StartInTown();
    auto data = Make<DataObject>();
    data->Set("spaceLimit", 5.0f);
    auto unknown = Make<DataObject>();
    // No kind of shortcut has this name, so of three saved entries the two around it are loaded.
    unknown->Set("_type", std::string("NoSuchShortcut"));
    data->Set("items", List<Ref<DataObject>>{Make<ItemShortcut>(0, 2)->SaveGame(), unknown,
                                             Make<ItemShortcut>(1, 1)->SaveGame()});
    auto box = Make<ItemBoxData>();
    box->LoadGame(data);
    ASSERT_EQ(box->Items()->Count(), 2);
    TestLog::TakeWarnings();

    auto view = Make<ItemBoxInventory>(box, Ref<IContent>());
    EXPECT_TRUE(view->UseSpaceLimit());
    // Two potions and a sword take 3 of 5 spaces, so three more potions are refused and two just
    // fit.
    EXPECT_FALSE(view->Inventory()->CanCollect(Make<ItemShortcut>(0, 3), -1));
    EXPECT_TRUE(view->Inventory()->CanCollect(Make<ItemShortcut>(0, 2), -1));
    view->Inventory()->AddAccess(Make<ItemShortcut>(0, 2), false, false, false);
    // Appending instead of replacing would give 3 + 5 = 8 units.
    EXPECT_EQ(Units(box->Items()->Items()), 5) << "the write-back replaces the stored list";
}

// Adds an opened box dialogue to the collector tests. A test that opens a box closes it again and
// steps on, so that the collection finishes.
class ItemBoxDialogueTest : public ItemCollectorTest {
protected:
    /// Opens the box dialogue for a box holding four potions, or the content given.
    void OpenBox(List<Ref<ItemGainSimple>> content = {Gain(0, 4)}, float spaceLimit = 6) {
        auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
        // With All, a choice or a drop asks for the whole stack.
        dialogue->takeQuantity->type = QuantityType::All;
        // Needed for the box to accept what is dropped on it.
        dialogue->receiveDrops = true;
        dialogue->dropQuantity = Make<QuantityCall>();
        dialogue->dropQuantity->type = QuantityType::All;
        box = Box(content);
        // The limit is set before the Step that starts the collector.
        box->useSpaceLimit = true;
        box->spaceLimit = spaceLimit;
        Step();
        box->Interact();
        Step();
        shown = Qarn::GUI()->Focus();
        // A failed assertion in here leaves only this function, and the test itself goes on.
        ASSERT_TRUE(shown);
    }

    int InBox() { return Units(box->ItemList()); }

    Ref<ItemCollector> box;
    Ref<GUIBox> shown;
};

TEST_F(ItemBoxDialogueTest, TheBoxGivesByItsChoiceAndTakesBackWithoutAUnitAppearingOrVanishing) {
    StartInTown();
    OpenBox();
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    // The box has one entry, so choice 0 is the four potions.
    dialogue->ChoiceSelected(0, shown);
    EXPECT_EQ(Held(0), 4);
    EXPECT_EQ(InBox(), 0);

    auto held = leader->Inventory()->Items()->GetAll()[0];
    GUIBoxAudioType sound = GUIBoxAudioType::None;
    // The drag carries the leader's own stack, so the drop must take it from the inventory as it
    // goes into the box.
    dialogue->ChoiceDropped(0, shown, Make<DragInfo>(held->GetDrag(leader), shown, 0), sound);
    EXPECT_EQ(Held(0), 0);
    EXPECT_EQ(InBox(), 4);

    dialogue->Canceled(shown);
    dialogue->Closed(shown);
    // Gives the box the frames it needs to close, after which the collector counts as finished.
    Step(30);
    EXPECT_FALSE(box->EventStarted()) << "closing the box finishes the collection";
    EXPECT_EQ(Units(Qarn::Game()->Scene()->GetItemBox("chest")->Items()->Items()), 4);
}

// Each code of an entry's text goes into what the codes before it made: the codes that the name brings along are
// replaced if they come later, the item type's among them, and every "%" left becomes the quantity.
TEST_F(ItemBoxDialogueTest, TheListPutsEachCodeIntoWhatTheCodesBeforeItMade) {
    StartInTown();
    auto potion = Qarn::Items()->Get(0);
    potion->languageInfo[0]->name = "Potion, %d";
    potion->languageInfo[0]->description = "heals %sn by 20% (%tn)";
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    dialogue->message = {"%items"};
    struct Case {
        std::string itemText;
        std::string listed;
    };
    // In the first case %n brings in the name, whose %d brings in the description. There %tn
    // becomes Default, and the remaining percent signs become the quantity 4, which turns %sn into
    // 4sn and 20% into 204.
    for (const auto& [itemText, listed] : {Case{"%n", "Potion, heals 4sn by 204 (Default)"},
                                           Case{"%tn|%n", "Default|Potion, heals 4sn by 204 (Default)"},
                                           Case{"%i", "#item.icon0#"}, Case{"plain", "plain"}}) {
        dialogue->itemText = {itemText};
        // Nothing is taken in any round, so each one shows four potions.
        OpenBox({Gain(0, 4)});
        EXPECT_EQ(dialogue->Message(), listed) << itemText;
        dialogue->Closed(shown);
        Step(30);
    }
}

TEST_F(ItemBoxDialogueTest, TheBoxListsItsContentAndATakeAllButtonPutFirstShiftsTheContentChoices) {
    StartInTown();
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    dialogue->message = {"In the chest: %items"};
    dialogue->showTakeAll = true;
    // The choices are then take all at 0, the potions at 1 and the sword at 2.
    dialogue->takeAllFirst = true;
    dialogue->takeAllButton = Make<ContentButton>("Take all");
    OpenBox({Gain(0, 4), Gain(1, 1)});
    EXPECT_EQ(dialogue->Message(), "In the chest: Potion (4)\nSword (1)");

    // The single entry is taken first, since taking all leaves nothing to choose.
    dialogue->ChoiceSelected(1, shown);
    EXPECT_EQ(Held(0), 4) << "the second choice is the first content";
    EXPECT_EQ(Held(1), 0);
    dialogue->ChoiceSelected(0, shown);
    EXPECT_EQ(Held(1), 1) << "the first choice takes all";
    EXPECT_EQ(InBox(), 0);
    dialogue->Close();
    dialogue->Closed(shown);
    Step(30);
}

// What did not fit used to be taken from the giver all the same, and was lost.
TEST_F(ItemBoxDialogueTest, AFullBoxTakesOnlyWhatFitsOfADrop) {
    StartInTown();
    OpenBox();
    leader->Inventory()->AddAccess(Make<ItemShortcut>(0, 5), false, false, false);
    auto held = leader->Inventory()->Items()->GetAll()[0];
    GUIBoxAudioType sound = GUIBoxAudioType::None;
    Qarn::InventorySettings()->itemBoxCollection->ChoiceDropped(0, shown,
                                                                Make<DragInfo>(held->GetDrag(leader), shown, 0), sound);
    // The box held 4 of 6, so 2 of the 5 potions fit and 3 stay with the leader.
    EXPECT_EQ(InBox(), 6);
    EXPECT_EQ(Held(0), 3);
    Qarn::InventorySettings()->itemBoxCollection->Close();
    Qarn::InventorySettings()->itemBoxCollection->Closed(shown);
    Step(30);
}

// One row holds the switch and the number of the item's limit, what the box starts with, and how
// many of five dropped potions must move.
struct ItemBoxDropLimit {
    bool limited;
    int limit;
    int inBox;
    int movedOfFive;
};

class ItemBoxDropLimitTest : public ItemBoxDialogueTest, public testing::WithParamInterface<ItemBoxDropLimit> {};

// The item's quantity limit counts only where the item is limited; an unlimited item used to be held to the
// limit's stored number all the same.
TEST_P(ItemBoxDropLimitTest, ADropIntoABoxIsHeldToTheQuantityLimitOnlyOfALimitedItem) {
    const auto [limited, limit, inBox, moved] = GetParam();
    StartInTown();
    auto potion = Qarn::Items()->Get(0);
    // Makes the item's own limit count, with its switch and number taken from the row.
    potion->ownLimitQuantity = true;
    potion->limitQuantity = limited;
    potion->quantityLimit = limit;
    // Far more space than any row needs, so only the quantity limit can hold the drop back.
    OpenBox({Gain(0, inBox)}, /*spaceLimit=*/200);
    leader->Inventory()->AddAccess(Make<ItemShortcut>(0, 5), false, false, false);
    auto held = leader->Inventory()->Items()->GetAll()[0];
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    GUIBoxAudioType sound = GUIBoxAudioType::None;
    dialogue->ChoiceDropped(0, shown, Make<DragInfo>(held->GetDrag(leader), shown, 0), sound);
    EXPECT_EQ(InBox(), inBox + moved);
    EXPECT_EQ(Held(0), 5 - moved);
    dialogue->Close();
    dialogue->Closed(shown);
    Step(30);
}

// A limit of 10 with 8 in the box lets 2 in. With the switch off all 5 go in, ending at 13 and at
// 102, both above the stored number.
INSTANTIATE_TEST_SUITE_P(Limits, ItemBoxDropLimitTest,
                         testing::Values(ItemBoxDropLimit{true, 10, 8, 2}, ItemBoxDropLimit{false, 10, 8, 5},
                                         ItemBoxDropLimit{false, 99, 97, 5}));

// One row holds the two switches that can bring the exit button and what the first choice then
// takes of four potions.
struct ItemBoxPlainButtons {
    bool showExit;
    bool useChoice;
    int takenOfFour;
};

class ItemBoxPlainButtonsTest : public ItemBoxDialogueTest, public testing::WithParamInterface<ItemBoxPlainButtons> {};

// Without content buttons the exit button comes by its own switch or by the plain choice switch; with neither, the
// first choice is the plain OK, which takes everything.
TEST_P(ItemBoxPlainButtonsTest, WithoutContentButtonsTheFirstChoiceIsTheExitWhereverAnExitIsAsked) {
    const auto [showExit, useChoice, taken] = GetParam();
    StartInTown();
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    dialogue->useItemButtons = false;
    dialogue->showExit = showExit;
    dialogue->useChoice = useChoice;
    // Puts the exit at index 0, ahead of the take-all button, so the first choice takes nothing
    // wherever an exit is shown.
    dialogue->exitFirst = true;
    dialogue->exitButton = Make<ContentButton>("Leave");
    dialogue->takeAllButton = Make<ContentButton>("Take all");
    OpenBox();
    dialogue->ChoiceSelected(0, shown);
    EXPECT_EQ(Held(0), taken);
    EXPECT_EQ(InBox(), 4 - taken);
    dialogue->Close();
    dialogue->Closed(shown);
    Step(30);
}

// Either switch alone brings the exit, which takes 0; with both off the first choice takes all 4.
INSTANTIATE_TEST_SUITE_P(Switches, ItemBoxPlainButtonsTest,
                         testing::Values(ItemBoxPlainButtons{true, false, 0}, ItemBoxPlainButtons{false, true, 0},
                                         ItemBoxPlainButtons{false, false, 4}));

// Without content buttons the contents do not stand at the places of the choices, so a button must not preview the
// content that happens to stand at its index.
TEST_F(ItemBoxDialogueTest, WithoutContentButtonsASelectedButtonPreviewsNoContent) {
    StartInTown();
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    dialogue->useItemButtons = false;
    dialogue->useChoice = true;
    dialogue->takeAllButton = Make<ContentButton>("Take all");
    dialogue->exitButton = Make<ContentButton>("Leave");
    // Two contents and two buttons, so each button's index is also that of a content.
    OpenBox({Gain(0, 4), Gain(1, 1)});
    auto tooltip = Qarn::GUI()->Tooltip();
    for (int index : {0, 1}) {
        // A preview is set anew in each round, so the check shows that selecting the button clears
        // it and not merely that there was none.
        tooltip->SetPreview(
            Make<PreviewSelection>(leader, std::nullopt, As<IPreviewable>(Make<ItemShortcut>(0, 1)), false, shown));
        dialogue->SelectionChanged(index, shown);
        EXPECT_FALSE(tooltip->Preview()) << "button " << index;
        // Regaining the focus is a second way by which a preview could come back.
        dialogue->FocusGained(shown);
        EXPECT_FALSE(tooltip->Preview()) << "button " << index << " regaining the focus";
    }
    dialogue->Close();
    dialogue->Closed(shown);
    Step(30);
}

// A battle lost beside an open chest left the box open under the game-over choice, and its choices then gave to a
// leader that the way back to the title menu had taken away.
TEST_F(ItemBoxDialogueTest, AGameOverClosesTheOpenBoxAndABoxWithoutALeaderGivesNothing) {
    StartInTown();
    OpenBox();
    // The box is not closed by the test here: the game over has to do that and finish the
    // collection.
    Qarn::Game()->GameOver();
    Step(30);
    EXPECT_FALSE(GUIBox::IsActive(shown)) << "the game over closes the box";
    EXPECT_FALSE(box->EventStarted()) << "and so finishes the collection";
    // Gives back the control before the second box is opened.
    Qarn::Control()->RestoreControl();

    OpenBox();
    Qarn::Clear(/*control=*/true, /*initVariables=*/true);  // as on the way to the title menu
    auto dialogue = Qarn::InventorySettings()->itemBoxCollection;
    // Choice 0 is the content, which would go to the leader if the game still had one.
    dialogue->ChoiceSelected(0, shown);
    EXPECT_EQ(InBox(), 4) << "nobody takes the content";
    // An index of -1 stands for leaving the dialogue and must work without a leader.
    dialogue->ChoiceSelected(-1, shown);
    Step(30);
    EXPECT_FALSE(GUIBox::IsActive(shown)) << "the exit still closes the box";
}

// Older data kept the collection sound's switches beside the animation's.
TEST_F(ItemCollectorTest, AnOlderCollectionAnimationReadsItsSoundFromTheSameRecordOnlyWhenItPlaysOne) {
    // Both records name the same sound type, so only the playSound switch decides whether a
    // setting is made from it.
    for (bool playSound : {true, false}) {
        auto data = Make<DataObject>();
        data->Set("playSound", playSound);
        data->Set("useSoundType", true);
        data->Set("soundTypeID", 3);
        auto animation = Make<ItemCollectionAnimation>();
        animation->SetData(data);
        if (!playSound) {
            // There is no setting to look into in this case, so the checks below are skipped.
            EXPECT_FALSE(animation->audioSetting);
            continue;
        }
        ASSERT_TRUE(animation->audioSetting);
        EXPECT_TRUE(animation->audioSetting->useSoundType);
        EXPECT_EQ(animation->audioSetting->soundTypeID, 3);
    }
}

TEST_F(ItemCollectorTest, LootOfATableDropsIntoTheSceneAndIsCollected) {
    StartInTown();
    auto gain = Make<ItemGain>();
    gain->id = 0;
    gain->quantityValue = Make<FloatValue>(2.0f);
    auto table = Make<LootTable>();
    // The table gives money as well as items, here 5 of currency 0.
    table->money = {5};
    table->itemDrop = {gain};
    auto loot = Make<Loot>();
    loot->table = {table};
    List<Ref<IShortcut>> dropped;
    loot->Get(dropped, leader, leader, /*useAddType=*/true);
    ASSERT_EQ(dropped.Count(), 2);
    // Five coins and two potions.
    EXPECT_EQ(Units(dropped), 7);

    List<Ref<WorldObject>> objects;
    for (auto shortcut : dropped) {
        // Every entry becomes an object of its own with its own collector.
        objects.Add(Qarn::Game()->Scene()->Drop(shortcut, {0, 0, 0}, {0, 0, 0}, 0));
    }
    // Lets the dropped collectors start before their events are started.
    Step();
    for (auto object : objects) {
        ASSERT_TRUE(object);
        auto collector = ComponentHelper::Get<ItemCollector>(object);
        // The event is started with the dropped object itself instead of the player's, and the
        // content still goes to the leader.
        collector->StartEvent(object);
    }
    Step();
    EXPECT_EQ(Held(0), 2);
    EXPECT_EQ(leader->Inventory()->GetMoney(0), 5);
    for (auto object : objects) {
        // Collected loot goes together with its object.
        EXPECT_FALSE(object);
    }
}

}  // namespace
}  // namespace QarnFramework
