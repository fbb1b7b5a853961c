/*
 * Starts the framework over projects put together in the tests, then checks what exists, in which
 * order hooks and ticks run, and what a second start, a reset or damaged data leaves behind.
 * Recording handlers and a plugin append to one shared list, and comparing that list with an
 * expected one is how order is tested. The access handler named in the settings creates the
 * recording handlers, and the plugin is found through its namespace. Data for a project has to be
 * set before Start, because that is when it is loaded.
 */
#include "engine/scene/scenes.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_file.h"
#include "framework/core/data/data_object.h"
#include "framework/core/plugins.h"
#include "framework/core/project/core_settings.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/core/qarn_handler.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/control/control_handler.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "support/framework_test.h"

namespace QarnFramework {
namespace {

// Shared by the recording classes, because the framework makes their objects during Start and a
// test has no chance to hand them a list of its own.
List<std::string> calls;

}  // namespace

/// Says when the core ticks it.
class RecordingControlHandler : public ControlHandler {
    QARN_DECLARE(RecordingControlHandler);

public:
    void UpdateMousePosition() override { calls.Add("mouse position"); }
    void Tick() override { calls.Add("control"); }
};

QARN_CLASS(RecordingControlHandler, ControlHandler) {}

// Made directly by RecordingAccessHandler, and no test looks it up by class, so it declares no
// class info of its own.
class RecordingCombatantHandler : public CombatantHandler {
public:
    void Tick() override { calls.Add("combatants"); }
};

/// What a game names in its settings to watch the changes of the game.
class RecordingAccessHandler : public AccessHandler {
    QARN_DECLARE(RecordingAccessHandler);

public:
    // The framework gets its handlers from the access handler, so naming this one class in the
    // settings is enough to bring in both recording handlers.
    Ref<ControlHandler> CreateControlHandler() override { return Make<RecordingControlHandler>(); }
    Ref<CombatantHandler> CreateCombatantHandler() override { return Make<RecordingCombatantHandler>(); }
    void InitBeforeRegister() override { calls.Add("before register"); }
    void InitAfterRegister() override { calls.Add("after register"); }
};

QARN_CLASS(RecordingAccessHandler, AccessHandler) {}

namespace OrderPlugin {

// A plugin is found by namespace: an entry that stores "QarnFramework.OrderPlugin" gets the class
// called Settings inside it. The name therefore has to stay Settings, here and in BrokenPlugin.
class Settings : public CorePlugin {
    QARN_DECLARE(Settings);

public:
    std::string Version() override { return "1"; }
    void OnInitializeQarn() override { calls.Add("plugin initialised"); }
    void OnNewGame() override {}
    void OnLoadGame() override {}
    void Tick() override { calls.Add("plugin"); }
    void GUITick() override {}
    void SceneLoaded() override {}
    // Depends on the text, so a true answer proves that both the call and its info arrived.
    bool Call(const std::string& info) override { return info == "yes"; }
};

QARN_CLASS(Settings, CorePlugin) {}

}  // namespace OrderPlugin

namespace BrokenPlugin {

// Inherits a working plugin, so the throwing constructor is the one reason why it cannot be made.
class Settings : public OrderPlugin::Settings {
    QARN_DECLARE(Settings);

public:
    Settings() { throw Error("broken on purpose"); }
};

QARN_CLASS(Settings, OrderPlugin::Settings) {}

}  // namespace BrokenPlugin

namespace {

class StartupTest : public FrameworkTest {
protected:
    // The list lives at namespace scope and outlasts a fixture, so entries of an earlier test
    // would otherwise spoil the comparison.
    StartupTest() { calls = {}; }

    // Call before Start: the access handler is chosen while the settings load, and its first hook
    // runs during the start.
    void NameAccessHandler() {
        auto settings = Make<QarnFramework::GameSettings>();
        settings->accessHandler = Make<RecordingAccessHandler>();
        SetData(SettingsKind::GameSettings, settings);
    }

    void AddTickingPlugin() {
        auto plugins = Make<PluginsSettings>();
        auto entry = Make<PluginSetting>("Order");
        // With this set, the class is looked up by namespace alone and dllName may stay empty.
        entry->isScriptFile = true;
        entry->nameSpace = "QarnFramework.OrderPlugin";
        // Puts the plugin on the core's tick, where it is the thirteenth receiver in the order
        // test.
        entry->useTick = true;
        plugins->data.Add(entry);
        SetData(SettingsKind::PluginsSettings, plugins);
    }
};

TEST_F(StartupTest, AnEmptyProjectComesUpWithEveryKindAtItsDefaults) {
    Start();

    EXPECT_TRUE(Qarn::Initialized());
    const auto& all = Qarn::Data()->All();
    ASSERT_EQ(all.Count(), kSettingsKindCount);
    // The position in the list is the numeric value of the kind, so a kind inserted in one place
    // but not the other shows up here.
    for (int index = 0; index < kSettingsKindCount; ++index) {
        const auto kind = static_cast<SettingsKind>(index);
        ASSERT_TRUE(all[index]) << SettingsClassOf(kind).FullName();
        // Comparing addresses of class infos demands the exact class; a derived class would not
        // pass.
        EXPECT_EQ(&all[index]->GetClassInfo(), &SettingsClassOf(kind));
    }
    EXPECT_EQ(all.First()->GetClassInfo().SimpleName(), "EditorSettings");
    EXPECT_EQ(all.Last()->GetClassInfo().SimpleName(), "PluginsSettings");

    EXPECT_EQ(Qarn::GameSettings()->accessHandlerType, "QarnFramework.AccessHandler");
    EXPECT_EQ(&Qarn::Access()->GetClassInfo(), &AccessHandler::classInfo);
    // Index 0 is a placeholder, so a project without plugins still counts one entry and real
    // plugins begin at index 1.
    EXPECT_EQ(Qarn::Plugins()->GetNames(/*addIndex=*/true), List<std::string>{"0: No Plugin"});
    EXPECT_EQ(Qarn::Count(QarnDataType::Plugin), 1);
    EXPECT_TRUE(Qarn::SaveGame());
    EXPECT_TRUE(Qarn::Audio());
    EXPECT_TRUE(Qarn::GameEventTicker());
}

TEST_F(StartupTest, TheCoreTicksOnTheKeptSceneObject) {
    Start();
    const auto core = Qarn::Core();
    ASSERT_TRUE(core->WorldObject());
    EXPECT_EQ(core->WorldObject()->Name(), "_Qarn");
    EXPECT_TRUE(core->Handler());

    int ticks = 0;
    core->Tick() += Bind(core, [&ticks] { ++ticks; });
    Step(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(StartupTest, TheHooksAndTicksOfTheNamedAccessHandlerAndOfPluginsRunInOrder) {
    NameAccessHandler();
    AddTickingPlugin();
    Start();
    EXPECT_EQ(&Qarn::Access()->GetClassInfo(), &RecordingAccessHandler::classInfo);
    // The two access handler hooks enclose the registration, and plugins are initialised after
    // both.
    EXPECT_EQ(calls, List<std::string>({"before register", "after register", "plugin initialised"}));

    // The framework's twelve, of which those of the handlers that the access handler made say when they run, and
    // then the plugin's.
    EXPECT_EQ(Qarn::Core()->Tick().Count(), 13);
    // Drops what Start recorded, so that the next comparison holds exactly one frame.
    calls = {};
    Step();
    EXPECT_EQ(calls, List<std::string>({"mouse position", "control", "combatants", "plugin"}));
}

TEST_F(StartupTest, APluginAnswersItsCalls) {
    AddTickingPlugin();
    Start();
    auto call = Make<CallPlugin>();
    call->pluginID = 7;  // Out of range: entry 0, which has no plugin.
    EXPECT_FALSE(call->Call());
    call->pluginID = 1;
    call->info = "yes";
    EXPECT_TRUE(call->Call());
    // Looking up by class and by index has to reach the same object. The index is 1 because the
    // placeholder takes 0.
    EXPECT_EQ(Qarn::Plugins()->Get(OrderPlugin::Settings::classInfo), Qarn::Plugins()->Get(1)->settings);
}

TEST_F(StartupTest, APluginThatCannotBeMadeIsLeftOut) {
    struct Case {
        bool isScriptFile;
        std::string dllName, nameSpace, warning;
    };
    // A constructor that throws is reported with its message, and a named assembly that cannot
    // supply the plugin is reported too. An entry with neither script flag nor assembly, and a
    // namespace without a plugin class, are passed over silently. In all four cases settings stays
    // empty.
    for (const Case& test : {
             Case{true, "", "QarnFramework.BrokenPlugin",
                  "Plugin (Broken) in namespace QarnFramework.BrokenPlugin not found:\nbroken on purpose"},
             Case{false, "broken.dll", "QarnFramework.BrokenPlugin",
                  "Plugin (Broken): Assembly (broken.dll) or namespace (QarnFramework.BrokenPlugin) not found:"},
             Case{false, "", "QarnFramework.OrderPlugin", ""},
             Case{true, "", "QarnFramework.NoSuchPlugin", ""},
         }) {
        auto entry = Make<PluginSetting>("Broken");
        entry->isScriptFile = test.isScriptFile;
        entry->dllName = test.dllName;
        entry->nameSpace = test.nameSpace;
        entry->LoadPlugin();
        EXPECT_FALSE(entry->settings) << test.nameSpace;
        // An empty text stands for no warning at all, so the whole log is taken instead of one
        // message.
        if (test.warning.empty()) {
            EXPECT_TRUE(TestLog::TakeWarnings().IsEmpty()) << test.nameSpace;
        } else {
            EXPECT_TRUE(TestLog::TakeWarning(test.warning)) << test.nameSpace;
        }
    }
}

TEST_F(StartupTest, OnlyTheActiveSceneCountsAsLoadedButEverySceneIsNamed) {
    Scenes::Define("Field");
    Scenes::Define("Overlay");
    Start();
    const auto core = Qarn::Core();
    int loaded = 0;
    List<std::string> named;
    core->SceneLoaded() += Bind(core, [&loaded] { ++loaded; });
    core->SceneNameLoaded() += Bind(core, [&named](const std::string& name) { named.Add(name); });

    Scenes::LoadNow("Field");
    // An additive load leaves Field as the active scene. SceneLoaded therefore stays at 1, while
    // SceneNameLoaded reports both names.
    Scenes::LoadNow("Overlay", SceneLoadMode::Additive);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(named, List<std::string>({"Field", "Overlay"}));
}

TEST_F(StartupTest, AControlHandlerIsMadeWhenReadButASaveGameHandlerIsNot) {
    Start();
    Qarn::SetControl(nullptr);
    Qarn::SetSaveGame(nullptr);
    const auto control = Qarn::Control();
    EXPECT_TRUE(control);
    // The handler made by the first read is kept, so reading again does not make another.
    EXPECT_EQ(Qarn::Control(), control);
    EXPECT_FALSE(Qarn::SaveGame());
}

TEST_F(StartupTest, TheControlHandlerReadIsTheOneLastSetAndAResetForgetsIt) {
    Start();
    const auto first = Qarn::Control();
    const auto own = Make<ControlHandler>();
    Qarn::SetControl(own);
    EXPECT_EQ(Qarn::Control(), own) << "a handler set after one was read replaces it";
    // Setting null does not bring back the handler that was there before: the next read makes a
    // third one, different from both first and own.
    Qarn::SetControl(nullptr);
    const auto remade = Qarn::Control();
    EXPECT_TRUE(remade);
    EXPECT_NE(remade, own);
    EXPECT_NE(remade, first);

    Qarn::Reset();
    const auto afterReset = Qarn::Control();
    EXPECT_TRUE(afterReset);
    EXPECT_NE(afterReset, remade) << "the framework made after a reset makes its own";
    EXPECT_EQ(Qarn::Control(), afterReset);
}

TEST_F(StartupTest, ASecondStartKeepsTheHandlersAndTicksTheNewSettings) {
    Start();
    const auto saveGame = Qarn::SaveGame();
    const auto audio = Qarn::Audio();
    const auto ticker = Qarn::GameEventTicker();
    // Counted before the second start. If the framework's twelve receivers were added again
    // without the old ones leaving, the count would become 24.
    const auto ticks = Qarn::Core()->Tick().Count();
    Step();

    // A frame runs before and after this, so a reference that a tick took from the first project
    // would still show in the live counts below.
    Qarn::Initialize(Make<QarnProjectAsset>());
    Step();

    EXPECT_EQ(Qarn::SaveGame(), saveGame);
    EXPECT_EQ(Qarn::Audio(), audio);
    EXPECT_EQ(Qarn::GameEventTicker(), ticker);
    EXPECT_EQ(Qarn::Core()->Tick().Count(), ticks);
    // Nothing holds the settings of the first project any more, the ticks included.
    EXPECT_EQ(LiveCount<InputKeysSettings>(), 1);
    // The locals above hold handlers but no settings. A local that kept the old GameSettings would
    // raise this count to 2.
    EXPECT_EQ(LiveCount<QarnFramework::GameSettings>(), 1);
    EXPECT_EQ(LiveCount<QarnFramework::BattleSettings>(), 1) << "the battle takes the new ones";
    // The battle outlives the change of project, so it has to be given the new settings object
    // rather than go on with its own.
    EXPECT_EQ(Qarn::Battle()->Settings(), Qarn::BattleSettings());
}

TEST_F(StartupTest, ADamagedDataFileIsNamedAndTheRestStarts) {
    auto settings = Make<QarnFramework::GameSettings>();
    settings->accessHandlerType = "Kept";
    settings->guiPadding = {1, 2, 3, 4};
    auto whole = settings->GetData()->GetDataFile("gameSettings");
    auto cut = Make<QarnDataFile>("gameSettings", /*encrypted=*/false);
    // Half of the text breaks off in the middle of the data, yet the values before the cut are
    // still read: accessHandlerType arrives as "Kept".
    cut->xmlData = whole->xmlData.substr(0, whole->xmlData.size() / 2);
    SetFile("gameSettings", cut);

    // Marked as encrypted but filled with plain text, so deciphering fails and the plugins fall
    // back to their defaults, the lone "No Plugin" entry.
    auto enciphered = Make<QarnDataFile>("plugins", /*encrypted=*/true);
    enciphered->xmlData = "not enciphered at all";
    SetFile("plugins", enciphered);

    Start();
    // Each damaged file has to be reported under its own key, so that a user can tell which one to
    // replace.
    EXPECT_TRUE(TestLog::TakeError("'gameSettings'"));
    EXPECT_TRUE(TestLog::TakeError("'plugins'"));
    EXPECT_EQ(Qarn::GameSettings()->accessHandlerType, "Kept");
    EXPECT_EQ(Qarn::Plugins()->GetNames(/*addIndex=*/false), List<std::string>{"No Plugin"});
    EXPECT_TRUE(Qarn::Initialized());
}

}  // namespace
}  // namespace QarnFramework
