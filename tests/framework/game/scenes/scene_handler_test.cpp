/*
 * Runs a SceneHandler of its own through the things it remembers between scene visits: collected
 * items, finished battles, positions, spawner data, object variables, item boxes and navigation
 * markers. Each test calls StartWorld first, since that builds the handler and fetches the save
 * settings, then changes the settings and records data through the handler. Results are read from
 * the same handler or from a second one that has loaded its save. The handler follows settings
 * changed after it was made, so their order relative to the recording calls matters.
 */
#include "framework/game/scenes/scene_handler.h"

#include "engine/scene/scenes.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/navigation_marker.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/trade/item_box_inventory.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

class SceneHandlerTest : public ItemsTest {
protected:
    // Leaves Town as the active scene; Cave is defined but not loaded, so records under its name
    // belong to a scene the player is not in. AutoStack lets equal potions share one box entry,
    // which the item box test relies on.
    void StartWorld() {
        AddItem(InventoryAddType::AutoStack);
        StartItems();
        Scenes::Define("Town");
        Scenes::Define("Cave");
        Scenes::LoadNow("Town");
        settings = Qarn::SaveGameMenu();
        scenes = Make<SceneHandler>();
    }

    /// What the scene handler hands to a save, and a new handler that has read it.
    Ref<SceneHandler> SavedAndLoaded() {
        auto loaded = Make<SceneHandler>();
        loaded->LoadGame(scenes->SaveGame());
        return loaded;
    }

    static Ref<IShortcut> Potions(int quantity) { return ShortcutHelper::Create(ItemDropType::Item, 0, 1, quantity); }

    static Ref<DataObject> Spawned(const std::string& name) {
        auto data = Make<DataObject>();
        data->Set("name", name);
        return data;
    }

    static Ref<NavigationMarker> Marker(const std::string& sceneName) {
        auto marker = Make<NavigationMarker>();
        marker->markerType = "quest";
        marker->sceneName = sceneName;
        marker->position = {1, 2, 3};
        return marker;
    }

    Ref<SaveGameMenuSettings> settings;
    Ref<SceneHandler> scenes;
};

// Sums the quantities of the box's entries. GetItemBoxQuantity counts entries instead, so one
// stack of 6 gives 6 here and 1 there.
int BoxQuantity(Ref<SceneHandler> scenes, const std::string& id) {
    int total = 0;
    for (auto entry : scenes->GetItemBox(id)->Items()->Items()) {
        total += entry->Quantity();
    }
    return total;
}

// The setting is the number of loads of other scenes that a collected item survives. With 0, the
// first load of Town forgets it; with 2, it outlives two loads and goes at the third.
TEST_F(SceneHandlerTest, CollectedItemsAreForgottenAfterTheirVisitsElsewhereAndEnteringTheirSceneRestartsTheCount) {
    StartWorld();
    settings->itemAutoRemove = true;
    for (int after : {0, 2}) {
        settings->itemAutoRemoveAfter = after;
        scenes->Clear();
        scenes->ItemCollected("Cave", 4, true);
        for (int i = 0; i < after; ++i) {
            scenes->SceneLoaded("Town");
            EXPECT_TRUE(scenes->IsItemCollected("Cave", 4)) << after << " after " << i + 1;
        }
        scenes->SceneLoaded("Town");
        EXPECT_FALSE(scenes->IsItemCollected("Cave", 4)) << after;
    }

    // With a limit of 1, the first Town load uses up the allowance, entering Cave sets the count
    // back, and the next Town load counts as the first again. Without that restart the item would
    // be gone at the check.
    settings->itemAutoRemoveAfter = 1;
    scenes->ItemCollected("Cave", 4, true);
    scenes->SceneLoaded("Town");
    scenes->SceneLoaded("Cave");
    scenes->SceneLoaded("Town");
    EXPECT_TRUE(scenes->IsItemCollected("Cave", 4));
    // This is the second Town load since Cave, one past the limit, yet the block keeps the item.
    // The first load after unblocking removes it.
    scenes->SetBlockSceneAutoRemove(true);
    scenes->SceneLoaded("Town");
    EXPECT_TRUE(scenes->IsItemCollected("Cave", 4));
    scenes->SetBlockSceneAutoRemove(false);
    scenes->SceneLoaded("Town");
    EXPECT_FALSE(scenes->IsItemCollected("Cave", 4));
}

// Setting drops, collects and battles together removes the whole record, including position and
// spawner data whose own flags are false. When the three are not all set, as in the third and
// fourth rows, just the flagged parts go.
TEST_F(SceneHandlerTest, ClearingSceneDataForgetsWholeRecordsOnlyWhenDropsCollectsAndBattlesGo) {
    StartWorld();
    // The five flags follow the argument order of ClearScene; the last three values say what Cave
    // should still have afterwards.
    struct Case {
        std::string name;
        bool drops, collects, battles, position, spawner;
        bool collected, positioned, spawned;
    };
    // An empty name reaches Cave too, while naming Town leaves Cave's data alone. The third row
    // clears collects, so position and wolves remain; the fourth clears position and spawner, so
    // the collected item remains.
    for (const auto& c : {Case{"", true, true, true, true, false, false, false, false},
                          Case{"Cave", true, true, true, false, false, false, false, false},
                          Case{"Cave", false, true, false, false, false, false, true, true},
                          Case{"", false, false, false, true, true, true, false, false},
                          Case{"Town", true, true, true, true, true, true, true, true}}) {
        scenes->Clear();
        scenes->ItemCollected("Cave", 1, true);
        scenes->SetScenePosition("Cave", Make<SceneTarget>("Cave", 0));
        scenes->SetSpawnerData("Cave", "wolves", Spawned("wolf"));
        scenes->ClearScene(c.name, c.drops, c.collects, c.battles, c.position, c.spawner);
        const auto label = "'" + c.name + "' " + std::to_string(c.drops) + std::to_string(c.collects) +
                           std::to_string(c.battles) + std::to_string(c.position) + std::to_string(c.spawner);
        EXPECT_EQ(scenes->IsItemCollected("Cave", 1), c.collected) << label;
        EXPECT_EQ(!scenes->GetScenePosition("Cave").IsNull(), c.positioned) << label;
        // Reading spawner data also takes it out of the handler, so it can be checked once per
        // round.
        EXPECT_EQ(!scenes->GetSpawnerData("Cave", "wolves").IsNull(), c.spawned) << label;
    }
}

TEST_F(SceneHandlerTest, SpawnerDataIsHandedOverOnceAndUnkeptObjectVariablesAreNewAtEveryCall) {
    StartWorld();
    auto wolves = Spawned("wolf");
    scenes->SetSpawnerData("Cave", "wolves", wolves);
    EXPECT_EQ(scenes->GetSpawnerData("Cave", "wolves"), wolves);
    EXPECT_TRUE(scenes->GetSpawnerData("Cave", "wolves").IsNull());
    EXPECT_TRUE(scenes->GetSpawnerData("", "wolves").IsNull());

    scenes->GetObjectVariables("chest")->Set("opened", true);
    EXPECT_TRUE(scenes->GetObjectVariables("chest")->GetBool("opened"));
    // With None, each call returns a fresh set of variables, so the value set on one call is lost
    // by the next and nothing is registered under "door".
    settings->objectVariableOption = SaveOption::None;
    scenes->GetObjectVariables("door")->Set("opened", true);
    EXPECT_FALSE(scenes->GetObjectVariables("door")->GetBool("opened"));
    EXPECT_FALSE(scenes->ObjectVariablesExist("door"));
}

// An empty box id applies the full request to each box instead of sharing it out. Removing 3
// empties small, which had 2, and leaves 5 - 3 = 2 in large; a shared request would have left 4.
// The caller's shortcut keeps its quantity of 3.
TEST_F(SceneHandlerTest, RemovingFromEveryBoxTakesTheWholeQuantityFromEachBox) {
    StartWorld();
    scenes->AddToItemBox("small", {Potions(2)}, true);
    scenes->AddToItemBox("large", {Potions(5)}, true);
    auto taken = Potions(3);
    scenes->RemoveFromItemBox("", {taken});
    EXPECT_EQ(scenes->GetItemBoxQuantity("small"), 0);
    EXPECT_EQ(BoxQuantity(scenes, "large"), 2);
    EXPECT_EQ(taken->Quantity(), 3);

    // Both boxes get the full 4, giving 0 + 4 and 2 + 4, so an emptied box still takes part. The
    // new potions join the stack in large, which stays at one entry.
    scenes->AddToItemBox("", {Potions(4)}, true);
    EXPECT_EQ(BoxQuantity(scenes, "small"), 4);
    EXPECT_EQ(BoxQuantity(scenes, "large"), 6);
    EXPECT_EQ(scenes->GetItemBoxQuantity("large"), 1);
}

// Current limits spawner data to the active scene, so Town's guards come back and Cave's wolves do
// not. Cave's item, battle and position are saved although it is not active.
TEST_F(SceneHandlerTest, ASaveKeepsEveryScenesMemoryAndTheSpawnedCombatantsOfTheActiveSceneOnly) {
    StartWorld();
    settings->saveSpawnedCombatants = CombatantSaveOption::Current;
    scenes->ItemCollected("Cave", 7, true);
    scenes->BattleFinished("Cave", 2, true);
    auto position = Make<SceneTarget>();
    position->type = SceneTargetType::Position;
    position->position = {4, 0, 9};
    position->yRot = 90;
    scenes->SetScenePosition("Cave", position);
    scenes->SetSpawnerData("Cave", "wolves", Spawned("wolf"));
    scenes->SetSpawnerData("Town", "guards", Spawned("guard"));
    scenes->GetObjectVariables("chest")->Set("gold", 12.0f);
    scenes->SetNavigationMarker("goal", Marker("Town"));

    auto loaded = SavedAndLoaded();
    TestLog::TakeWarnings();
    EXPECT_TRUE(loaded->IsItemCollected("Cave", 7));
    EXPECT_TRUE(loaded->IsBattleFinished("Cave", 2));
    ASSERT_TRUE(loaded->GetScenePosition("Cave"));
    EXPECT_EQ(loaded->GetScenePosition("Cave")->position, Vector3(4, 0, 9));
    EXPECT_EQ(loaded->GetScenePosition("Cave")->yRot, 90);
    EXPECT_TRUE(loaded->GetSpawnerData("Cave", "wolves").IsNull());
    ASSERT_TRUE(loaded->GetSpawnerData("Town", "guards"));
    EXPECT_EQ(loaded->GetObjectVariables("chest")->GetFloat("gold"), 12.0f);
    auto markers = loaded->GetNavigationMarkers("quest");
    ASSERT_EQ(markers.Count(), 1);
    EXPECT_EQ(markers[0]->Item(0), Vector3(1, 2, 3));
}

// Neither the selector None nor Select with an empty list keeps the chest's float and string out
// of the save, so object variables do not pass through that filter.
TEST_F(SceneHandlerTest, SavedObjectVariablesKeepEveryKeyWhateverTheGameVariablesSelect) {
    StartWorld();
    for (auto selector : {Selector::None, Selector::Select}) {
        settings->gameVariableSelector = selector;
        settings->gameVariableList = {};
        scenes->GetObjectVariables("chest")->Set("gold", 12.0f);
        scenes->GetObjectVariables("chest")->Set("owner", std::string("Mira"));

        auto loaded = SavedAndLoaded();
        TestLog::TakeWarnings();
        EXPECT_EQ(loaded->GetObjectVariables("chest")->GetFloat("gold"), 12.0f) << static_cast<int>(selector);
        EXPECT_EQ(loaded->GetObjectVariables("chest")->GetString("owner"), "Mira") << static_cast<int>(selector);
    }
}

// The handler refers to the quest's own list, not a copy, so adding and removing there needs no
// second SetQuestMarkers call.
TEST_F(SceneHandlerTest, AQuestsMarkersAreTheListItsGiverKeepsChanging) {
    StartWorld();
    auto first = Marker("Town");
    auto quest = Make<SharedList<Ref<NavigationMarker>>>(List<Ref<NavigationMarker>>{first});
    scenes->SetQuestMarkers(4, quest);
    EXPECT_EQ(scenes->GetNavigationMarkers("quest"), List<Ref<NavigationMarker>>({first}));

    auto second = Marker("Town");
    quest->Add(second);
    quest->Remove(first);
    // The list was changed without going through the handler, so it is told to work the markers
    // out again before they are read.
    scenes->MarkNavigationMarkerRecalculation();
    EXPECT_EQ(scenes->GetNavigationMarkers("quest"), List<Ref<NavigationMarker>>({second}));

    // Ends the handler's use of the list under id 4; the list itself still holds the second
    // marker.
    scenes->RemoveQuestMarkers(4);
    EXPECT_TRUE(scenes->GetNavigationMarkers("quest").IsEmpty());
    EXPECT_EQ(quest->Count(), 1);
}

TEST_F(SceneHandlerTest, WithNothingKeptASaveHoldsOnlyTheMarkers) {
    StartWorld();
    scenes->ItemCollected("Cave", 7, true);
    scenes->SetScenePosition("Cave", Make<SceneTarget>("Cave", 0));
    scenes->GetObjectVariables("chest")->Set("gold", 12.0f);
    scenes->SetNavigationMarker("goal", Marker("Town"));
    // The data is recorded before the options change, so its absence from the save comes from the
    // options and not from an empty handler.
    for (auto option : {&SaveGameMenuSettings::boxSaveOption, &SaveGameMenuSettings::itemSaveOption,
                        &SaveGameMenuSettings::battlesSaveOption, &SaveGameMenuSettings::shopsSaveOption,
                        &SaveGameMenuSettings::objectVariableOption}) {
        (*settings).*option = SaveOption::Game;
    }
    settings->saveScenePosition = false;

    auto data = scenes->SaveGame();
    TestLog::TakeWarnings();
    // Checks object arrays alone; entries of other kinds would not appear in these keys.
    EXPECT_EQ(data->Keys(DataKind::ObjectArray), List<std::string>({"markers"}));
    auto loaded = Make<SceneHandler>();
    loaded->LoadGame(data);
    EXPECT_FALSE(loaded->IsItemCollected("Cave", 7));
    EXPECT_FALSE(loaded->ObjectVariablesExist("chest"));
    EXPECT_EQ(loaded->GetNavigationMarkers("quest").Count(), 1);
}

// Here scenes, object variables and markers are objects keyed by name, whereas the current save
// writes markers as an array of objects. Boxes are an array whose entries carry their own id.
// LoadGame has to accept these shapes.
TEST_F(SceneHandlerTest, OlderSavesKeepScenesVariablesMarkersAndBoxesUnderTheirNames) {
    StartWorld();
    auto older = Make<DataObject>();
    auto cave = Make<DataObject>();
    cave->Set("collectedItems", List<int>{3, 5});
    auto olderScenes = Make<DataObject>();
    olderScenes->Set("Cave", cave);
    older->Set("scenes", olderScenes);

    auto chest = Make<VariableHandler>();
    chest->Set("gold", 7.0f);
    auto olderVariables = Make<DataObject>();
    olderVariables->Set("chest", chest->SaveGame());
    older->Set("objectVariables", olderVariables);

    auto olderMarkers = Make<DataObject>();
    olderMarkers->Set("goal", Marker("Town")->SaveGame());
    older->Set("markers", olderMarkers);

    auto box = Make<DataObject>();
    box->Set("boxID", "chest");
    box->Set("boxContent", List<Ref<DataObject>>{Potions(3)->SaveGame()});
    older->Set("boxes", List<Ref<DataObject>>{box});

    scenes->LoadGame(older);
    EXPECT_TRUE(scenes->IsItemCollected("Cave", 3));
    EXPECT_TRUE(scenes->IsItemCollected("Cave", 5));
    EXPECT_EQ(scenes->GetObjectVariables("chest")->GetFloat("gold"), 7.0f);
    EXPECT_EQ(scenes->GetNavigationMarkers("quest").Count(), 1);
    EXPECT_EQ(BoxQuantity(scenes, "chest"), 3);
}

}  // namespace
}  // namespace QarnFramework
