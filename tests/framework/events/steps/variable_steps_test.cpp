/*
 * Runs variable, preference and ray cast steps in short events and checks the game's variables,
 * the preference store or the probes afterwards. The storing tests follow one path: set variables,
 * store them, change them, load, and compare. The variable handler and the preferences outlive a
 * single Run, which is what lets one event store and a later one load. Steps refer to each other
 * by their index in the list given to Run, and -1 ends the event.
 */
#include "framework/events/steps/variables/variable_steps.h"

#include "engine/storage/files.h"
#include "engine/storage/input_limits.h"
#include "engine/storage/preferences.h"
#include "foundation/byte_order_mark.h"
#include "framework/core/qarn.h"
#include "framework/events/core/game_event.h"
#include "framework/events/core/next_nodes.h"
#include "framework/events/steps/step_test.h"
#include "framework/events/steps/variables/preference_store_steps.h"
#include "framework/events/values/event_values.h"
#include "framework/game/saves/file_save_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/variable_check.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {
namespace {

using namespace Events::Steps;
using VariableStepsTest = StepTest;

// Keeps the stored text among the preferences under the step's fileName, where a test can read or
// alter it between storing and loading. Each call makes a new object, so a store and a load have
// only the file name in common.
Ref<FileSaveSettings> VariableStepsInPreferences() {
    auto settings = Make<FileSaveSettings>();
    settings->type = SaveGameType::PreferenceStore;
    return settings;
}

TEST_F(VariableStepsTest, StoredVariablesComeBackInPlaceOfThoseTheStoreHolds) {
    StartGame();
    auto variables = Qarn::Game()->Variables();
    variables->Set("gold", 12.0F);
    variables->Set("name", std::string("Ann"));
    auto store = Next<StoreVariablesStep>(-1);
    store->fileName = Make<EventString>("keep");
    store->fileSettings = VariableStepsInPreferences();
    Run({store});

    // One stored variable is changed and one is added after storing. Loading has to undo both: a
    // load that merged would bring gold back to 12 but leave "later" behind.
    variables->Set("gold", 3.0F);
    variables->Set("later", true);
    auto load = Next<LoadVariablesStep>(-1);
    load->fileName = Make<EventString>("keep");
    load->fileSettings = VariableStepsInPreferences();
    Run({load});
    EXPECT_EQ(variables->GetFloat("gold"), 12);
    EXPECT_EQ(variables->GetString("name"), "Ann");
    EXPECT_FALSE(variables->ContainsBool("later"));
}

TEST_F(VariableStepsTest, StoredVariablesThatAnEditorBeganWithAMarkComeBackAsWithoutIt) {
    StartGame();
    auto variables = Qarn::Game()->Variables();
    variables->Set("gold", 12.0F);
    auto store = Next<StoreVariablesStep>(-1);
    store->fileName = Make<EventString>("keep");
    store->fileSettings = VariableStepsInPreferences();
    Run({store});
    // Puts the mark in front of the text that the step wrote, under the same key, and leaves the
    // rest untouched.
    Engine::Preferences::SetString("keep", std::string(kByteOrderMark) + Engine::Preferences::GetString("keep"));

    variables->Set("gold", 3.0F);
    auto load = Next<LoadVariablesStep>(-1);
    load->fileName = Make<EventString>("keep");
    load->fileSettings = VariableStepsInPreferences();
    Run({load});
    // A mark read as part of the text would spoil it, and gold would stay at 3.
    EXPECT_EQ(variables->GetFloat("gold"), 12);
}

TEST_F(VariableStepsTest, ADamagedVariablesFileLeavesTheStoreAsItIs) {
    StartGame();
    auto variables = Qarn::Game()->Variables();
    variables->Set("gold", 12.0F);
    auto store = Next<StoreVariablesStep>(-1);
    store->fileName = Make<EventString>("keep");
    store->fileSettings = VariableStepsInPreferences();
    Run({store});
    const std::string whole = Engine::Preferences::GetString("keep");
    // Cutting the text in half leaves something that begins properly but cannot be read to its
    // end.
    Engine::Preferences::SetString("keep", whole.substr(0, whole.size() / 2));

    variables->Set("gold", 3.0F);
    auto load = Next<LoadVariablesStep>(-1);
    load->fileName = Make<EventString>("keep");
    load->fileSettings = VariableStepsInPreferences();
    Run({load});
    // Gold keeps the 3 set after storing, neither the stored 12 nor nothing: text that cannot be
    // read whole changes no variable.
    EXPECT_EQ(variables->GetFloat("gold"), 3);
    EXPECT_TRUE(TestLog::TakeWarning("damaged"));
    // Errors logged along the way are taken as well, without a check of what they say.
    TestLog::TakeErrors();
}

TEST_F(VariableStepsTest, ANumberIsCheckedAndAForkTakesTheBranchThatTheVariableMeets) {
    StartGame();
    // The list is check 0, fork 1, matched 2 and unmatched 3. The check compares 5 with 5 and goes
    // on to the fork, which then picks a probe by the variable.
    for (const bool open : {true, false}) {
        Qarn::Game()->Variables()->Set("open", open);
        auto check = Make<CheckValueStep>();
        check->value = Make<EventFloat>(5.0F);
        check->check->value = Make<EventFloat>(5.0F);
        check->next = 1;
        // The fork's own next, 3, is where it goes when no condition is met.
        auto fork = Next<GameVariableForkStep>(3);
        fork->key = Make<EventString>("open");
        // A new fork already has one condition. Its expected value is left at the default, which a
        // variable holding true meets and one holding false does not.
        fork->condition[0]->type = GameVariableType::Bool;
        fork->condition[0]->next = 2;
        auto matched = Next<ProbeCountStep>(-1);
        auto unmatched = Next<ProbeCountStep>(-1);
        Run({check, fork, matched, unmatched});
        EXPECT_EQ(matched->runs, open ? 1 : 0);
        EXPECT_EQ(unmatched->runs, open ? 0 : 1);
        // One exit belongs to the condition and one is the fallback.
        EXPECT_EQ(fork->GetNextCount(), 2);
    }
}

TEST_F(VariableStepsTest, PreferencesAreWrittenTestedAndRemoved) {
    StartGame();
    auto set = Next<SetIntPreferenceStoreStep>(1);
    set->key = Make<EventString>("level");
    set->value = Make<EventInteger>(4);
    auto has = Make<HasPreferenceStoreStep>();
    has->key = Make<EventString>("level");
    has->next = 2;
    auto remove = Next<RemovePreferenceStoreStep>(-1);
    remove->key = Make<EventString>("level");
    Run({set, has, remove});
    // The key is gone because the event went through all three steps: it was written, found and
    // then removed.
    EXPECT_FALSE(Engine::Preferences::HasKey("level"));
    // Cutting the link to the next step lets the value stay, which shows that the write itself
    // took place.
    set->next = -1;
    Run({set});
    EXPECT_EQ(Engine::Preferences::GetInt("level"), 4);
}

TEST_F(VariableStepsTest, APreferenceTooLargeToBeKeptIsGivenBackAndTheEventGoesOn) {
    StartGame();
    // A short value is saved first, so there is a file with known contents to fall back on.
    Engine::Preferences::SetString("name", "Aila");
    Engine::Preferences::Save();
    const std::string file = UserFolder() + "/preferences.txt";
    const std::string held = Engine::Files::Read(file);
    // Limits() gives access to the shared limits themselves, so a copy is kept to put back later.
    const Engine::InputLimits before = Engine::Limits();
    // The limit is exactly the size of the present file: what is there still fits, but the longer
    // name does not.
    Engine::Limits().preferencesBytes = held.size();
    auto set = Next<SetStringPreferenceStoreStep>(1);
    set->key = Make<EventString>("name");
    set->value = Make<EventString>("Aila of the long name");
    auto after = Next<ProbeCountStep>(-1);
    Run({set, after});
    // Put back before the checks, since the limits are shared and would otherwise stay this tight
    // for whatever runs next.
    Engine::Limits() = before;
    EXPECT_TRUE(TestLog::TakeError("The preferences could not be saved in " + file));
    // A failed save does not stop the event; the step after it runs as usual.
    EXPECT_EQ(after->runs, 1);
    // The value in memory returns to the one in the file, so the two still agree after the
    // failure.
    EXPECT_EQ(Engine::Preferences::GetString("name"), "Aila");
    EXPECT_EQ(Engine::Files::Read(file), held);
}

TEST_F(VariableStepsTest, ARayCastOnInputWaitsForItAndGoesOnAtFailedWhenTheTimeRunsOut) {
    StartGame();
    auto cast = Make<RaycastToVariableStep>();
    cast->useInput = true;
    cast->wait = true;
    cast->time = Make<EventFloat>(0.5F);
    cast->next = 1;
    cast->nextFail = 2;
    auto hit = Next<ProbeCountStep>(-1);
    auto missed = Next<ProbeCountStep>(-1);
    auto event = Run({cast, hit, missed});
    // 0.3 seconds is short of the 0.5 allowed and no input has come, so the step is still waiting.
    TickFor(event, 0.3F);
    EXPECT_EQ(missed->runs, 0);
    // 0.7 seconds in all is past the limit, so the step leaves by its failed exit, once.
    TickFor(event, 0.4F);
    EXPECT_EQ(missed->runs, 1);
    EXPECT_EQ(hit->runs, 0);
}

}  // namespace
}  // namespace QarnFramework
