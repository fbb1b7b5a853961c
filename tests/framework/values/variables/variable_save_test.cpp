/*
 * Tests what a store of variables writes into a save and what it takes back. Each test first
 * starts the framework with a selector and a list of keys, because SaveGame and LoadGame follow
 * these settings. A filled store is then saved and loaded into another one, and the two are
 * compared. The copy functions are checked beside them, since they carry the variables whatever
 * the settings say. Saves with a repeated key and saves in the older plain layout are built by
 * hand.
 */
#include "framework/core/data/data_object.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/values/variables/variable_handler.h"
#include "support/framework_test.h"
#include "support/growth.h"

namespace QarnFramework {
namespace {

class VariableSaveTest : public FrameworkTest {
protected:
    // Puts the save settings in place before Start. With All the list names the keys to leave out,
    // with Select the keys to keep, and with None no variables are saved.
    void StartWith(Selector selector, List<std::string> keys) {
        auto saves = Make<SaveGameMenuSettings>();
        saves->gameVariableSelector = selector;
        saves->gameVariableList = keys;
        SetData(SettingsKind::SaveGameMenuSettings, saves);
        Start();
    }

    // Holds one variable of each kind, so a kind that is lost on the way shows up.
    static Ref<VariableHandler> Filled() {
        auto store = Make<VariableHandler>();
        store->Set("name", std::string("Ann"));
        store->Set("hp", 3.5f);
        store->Set("open", true);
        store->Set("spot", Vector3(1, 2, 3));
        return store;
    }
};

TEST_F(VariableSaveTest, SavesWhatTheFilterAllowsAndLoadsItBack) {
    StartWith(Selector::All, {"hp"});
    auto store = Filled();
    auto loaded = Make<VariableHandler>();
    loaded->LoadGame(store->SaveGame());
    EXPECT_FALSE(loaded->ContainsFloat("hp"));
    EXPECT_EQ(loaded->GetString("name"), "Ann");
    EXPECT_TRUE(loaded->GetBool("open"));
    EXPECT_EQ(loaded->GetVector3("spot"), Vector3(1, 2, 3));
    // A kind whose every key is left out is still written, as an empty list.
    EXPECT_EQ(store->SaveGame()->GetFileArray("floatVars").Count(), 0);
    // The count above could also be 0 for an absent list, so this makes sure that the empty list
    // is really there.
    EXPECT_TRUE(store->SaveGame()->ContainsArray<DataObject>("floatVars"));
}

TEST_F(VariableSaveTest, LeavingNothingOutKeepsEveryVariableInItsOrder) {
    StartWith(Selector::All, {});
    auto store = Filled();
    // A second number, so that the order of the keys can be checked too.
    store->Set("mp", 1.0f);
    // What the loading store held before is replaced.
    auto loaded = Filled();
    // Not in the saved store, so it must be gone after loading; merging the save into the store
    // would keep it.
    loaded->Set("gone", 2.0f);
    loaded->LoadGame(store->SaveGame());
    EXPECT_TRUE(loaded->IsEqual(store));
    EXPECT_EQ(loaded->GetFloatKeys(), (List<std::string>{"hp", "mp"}));
}

TEST_F(VariableSaveTest, AKeySavedTwiceKeepsItsFirstPlaceAndItsLastValue) {
    StartWith(Selector::All, {});
    const auto entry = [](std::string_view key, float value) {
        auto saved = Make<DataObject>();
        saved->Set("key", key);
        saved->Set("value", value);
        return saved;
    };
    auto data = Make<DataObject>();
    // "hp" comes first and third: its place is that of the first entry and its value the 3 of the
    // last.
    data->Set("floatVars", List<Ref<DataObject>>{entry("hp", 1.0f), entry("mp", 2.0f), entry("hp", 3.0f)});
    auto loaded = Make<VariableHandler>();
    loaded->LoadGame(data);
    EXPECT_EQ(loaded->GetFloatKeys(), (List<std::string>{"hp", "mp"}));
    EXPECT_EQ(loaded->GetFloat("hp"), 3.0f);
    EXPECT_EQ(loaded->GetFloat("mp"), 2.0f);
}

// A save that keeps the variables its list names, where the list grows with them: each key is looked for once.
TEST_F(VariableSaveTest, SavingByAListOfKeysTakesTimeInProportionToTheVariablesAndTheList) {
    StartWith(Selector::Select, {});
    auto store = Make<VariableHandler>();
    // Kept outside the timed call, so the result of the largest run can be checked afterwards.
    Ref<DataObject> saved;
    const double growth = Growth(
        2000, 8,
        [&](int size) {
            List<std::string> kept;
            // The same store serves every size, so what an earlier run left is removed first.
            store->Clear();
            for (int i = 0; i < size; ++i) {
                // Keys alike up to their ends, as a designer's numbered names are.
                const std::string key = "quest.step.flag." + ToString(i);
                store->Set(key, static_cast<float>(i));
                // Keeps every tenth key: 3, 13, 23 and so on. With 8 times 2000 variables that
                // makes 1600 keys, the last one ending in 15993.
                if (i % 10 == 3) {
                    kept.Add(key);
                }
            }
            Qarn::SaveGameMenu()->gameVariableList = kept;
        },
        [&] { saved = store->SaveGame(); });
    // Work in proportion to the size grows about 8 times. Searching the whole list for each
    // variable would grow about 64 times, and the limit of 24 lies between the two with room for
    // uneven timing.
    EXPECT_LT(growth, 24) << "8 times the variables and the keys listed";
    auto loaded = Make<VariableHandler>();
    loaded->LoadGame(saved);
    ASSERT_EQ(loaded->GetFloatKeys().Count(), 1600);
    EXPECT_EQ(loaded->GetFloatKeys()[1599], "quest.step.flag.15993");
    EXPECT_EQ(loaded->GetFloat("quest.step.flag.15993"), 15993.0f);
}

TEST_F(VariableSaveTest, SelectingNoKeysWritesEveryKindEmpty) {
    // An empty list under Select keeps nothing, whereas under All it leaves nothing out.
    StartWith(Selector::Select, {});
    auto data = Filled()->SaveGame();
    for (const char* kind : {"stringVars", "boolVars", "floatVars", "vector3Vars"}) {
        EXPECT_TRUE(data->ContainsArray<DataObject>(kind)) << kind;
        EXPECT_TRUE(data->GetFileArray(kind).IsEmpty()) << kind;
    }
}

TEST_F(VariableSaveTest, WithoutSavingVariablesLoadingEmptiesTheStoreButCopiesKeepTheirs) {
    StartWith(Selector::None, {});
    auto store = Filled();
    // Unlike a filter that matches no key, None writes no lists at all.
    EXPECT_TRUE(store->SaveGame()->IsEmpty());
    auto loaded = Filled();
    // The data holds every variable, yet the settings decide: LoadGame takes none of them and
    // still empties the store.
    loaded->LoadGame(store->GetCopyData());
    EXPECT_TRUE(loaded->IsEmpty());
    // A copied item carries its variables whatever the save settings say.
    auto copy = Make<VariableHandler>();
    copy->LoadCopyData(store->GetCopyData());
    EXPECT_TRUE(copy->IsEqual(store));
}

TEST_F(VariableSaveTest, OlderSavesHoldPlainValues) {
    StartWith(Selector::All, {});
    auto older = Make<DataObject>();
    // The older layout has each value directly under its key, without lists by kind, so the kind
    // has to come from the value itself.
    older->Set("hp", 3.5f);
    older->Set("name", std::string_view("Ann"));
    older->Set("spot", Vector3(1, 2, 3));
    auto loaded = Make<VariableHandler>();
    loaded->LoadGame(older);
    EXPECT_EQ(loaded->GetFloat("hp"), 3.5f);
    EXPECT_EQ(loaded->GetString("name"), "Ann");
    EXPECT_EQ(loaded->GetVector3("spot"), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace QarnFramework
