/*
 * Runs the framework's life cycle and gives the rest of the program its access to handlers,
 * settings and data through `Qarn`. One optional `Framework` holds the handlers; an accessor that
 * finds none makes one around an empty project, while `Initialize` sets it up in full the first
 * time and reloads it in place after that. Setting up goes from the loaded settings to the
 * handlers made from them, and in play mode on to the callbacks that the core runs each frame and
 * at each scene change. Settings are looked up through the data handler on each call, so they
 * follow the project that is loaded. `Reset` runs the reset hooks, one of which drops the whole
 * state, so that the next `Initialize` sets up anew.
 */
#include "framework/core/qarn.h"

#include <mutex>

#include "engine/runtime/application.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/assets/asset_settings.h"
#include "framework/core/data/security_handler.h"
#include "framework/core/plugins.h"
#include "framework/core/project/data_cache.h"
#include "framework/core/project/data_handler.h"
#include "framework/core/project/project_asset.h"
#include "framework/core/qarn_core.h"
#include "framework/core/qarn_handler.h"
#include "framework/core/reset_hook.h"
#include "framework/events/core/game_event_ticker.h"
#include "framework/game/audio/audio_handler.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/gui_layer.h"
#include "framework/gui/boxes/screen_fader.h"
#include "framework/gui/pointer/drag_handler.h"
#include "framework/menu/core/menu_handler.h"
#include "framework/settings/editor_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/global_events_settings.h"
#include "framework/settings/registries/input_keys_settings.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/settings/registry.h"

namespace QarnFramework {
namespace {

/// The framework's state. It lives for the whole run; `Clear` resets the game in place.
struct Framework {
    /// Whether the handlers are up. A framework made by a mere read of a property has none until `Initialize`, and
    /// the settings of an empty project.
    bool setUp = false;
    // Made together with the framework, so there is a cache before any project is loaded. Each
    // load puts a new one in its place.
    Ref<DataCache> dataCache = Make<DataCache>();
    // Empty means that `Access` takes it from the game settings at its next call. Setting up and
    // reloading empty it on purpose, so that the handler of the earlier project isn't kept.
    Ref<AccessHandler> accessHandler;
    Ref<GameHandler> gameHandler;
    Ref<QarnFramework::Battle> battle;
    // May stay null even after set-up, which is why its users test it first.
    Ref<GUIHandler> guiHandler;
    Ref<ControlHandler> controlHandler;
    Ref<MenuHandler> menuHandler;
    // This one, the audio handler and the event ticker are made for play only; set-up for editing
    // leaves them as they are.
    Ref<SaveGameHandler> saveGameHandler;
    Ref<AudioHandler> audioHandler;
    Ref<QarnFramework::GameEventTicker> gameEventTicker;
};

std::optional<Framework> framework;
// Guards the making and the first set-up of the framework. It isn't recursive, so code that runs
// under it must find `framework` already filled, or an accessor would come to `MakeInstance` and
// lock again.
std::mutex frameworkLock;

bool InPlayMode() {
    return Application::IsPlaying();
}

// Needs `framework` to be filled, since it writes to it directly. The new cache comes before the
// project, so that what loading caches isn't thrown away with the old one.
void LoadCore(Ref<QarnProjectAsset> project) {
    framework->dataCache = Make<DataCache>();
    QarnCore::Initialize(project, SecurityHandler::ForGame());
}

// Takes its values from the loaded game settings, so it has to follow each load: after `LoadCore`
// in a set-up and after `SetProject` in a reload.
void InitializeMatrix() {
    const auto settings = Qarn::GameSettings();
    QarnCore::InitializeMatrix(settings->defaultScreen, settings->guiPadding, settings->guiScaleMode,
                               settings->guiAnchor);
}

// These reach the settings through `Qarn` on every call, so that a project loaded later is the one that runs.
void TickInputKeys() {
    Qarn::InputKeys()->Tick();
}
void TickGlobalEvents() {
    Qarn::GlobalEvents()->Tick();
}
void SceneChangeEvents(bool inOldScene, bool beforeFade, SceneLoadType loadType) {
    Qarn::GlobalEvents()->SceneChangeEvents(inOldScene, beforeFade, loadType);
}

// Each handler is put in the state before its `Init` runs, so that code called from there finds it
// through `Qarn`. The game handler comes last and can count on the others having been made.
void CreateHandlers(Framework& state) {
    state.guiHandler = GUIHandler::Instance();
    if (state.guiHandler) {
        state.guiHandler->Init();
    }
    state.controlHandler = Qarn::Access()->CreateControlHandler();
    state.menuHandler = MenuHandler::Instance();
    state.saveGameHandler = Qarn::Access()->CreateSaveGameHandler();
    state.audioHandler = AudioHandler::Instance();
    state.audioHandler->Init();
    // An existing ticker on the world object is taken over, so setting up again on the same object
    // adds no second one.
    state.gameEventTicker = Qarn::Core()->WorldObject()->GetOrAddComponent<QarnFramework::GameEventTicker>();
    state.gameHandler = GameHandler::Instance();
    state.gameHandler->Init();
}

/// The framework's per-frame work, in the order in which it runs.
void RegisterTicks(Framework& state) {
    // The order of these additions is the order of the frame: the mouse position is brought up to
    // date before the input keys, and the control handler's own `Tick` comes only after the game,
    // the menus and the GUI had theirs.
    Notify& tick = Qarn::Core()->Tick();
    tick += QARN_BIND(state.audioHandler, Tick);
    if (state.controlHandler) {
        tick += QARN_BIND(state.controlHandler, UpdateMousePosition);
    }
    tick += &TickInputKeys;
    tick += QARN_BIND(state.gameHandler, Tick);
    if (state.menuHandler) {
        tick += QARN_BIND(state.menuHandler, Tick);
    }
    tick += &TickGlobalEvents;
    if (state.guiHandler) {
        tick += QARN_BIND(state.guiHandler, Tick);
    }
    if (state.battle) {
        tick += QARN_BIND(state.battle, Tick);
    }
    // Tested once, at registration: a fader that the GUI handler gets later isn't added here. The
    // same goes for the drag handler below.
    if (state.guiHandler && state.guiHandler->ScreenFader()) {
        tick += QARN_BIND(state.guiHandler->ScreenFader(), Tick);
    }
    if (state.guiHandler && state.guiHandler->Drag()) {
        tick += QARN_BIND(state.guiHandler->Drag(), Tick);
    }
    if (state.controlHandler) {
        tick += QARN_BIND(state.controlHandler, Tick);
    }
    if (auto combatants = state.gameHandler->Combatants()) {
        tick += QARN_BIND(combatants, Tick);
    }
}

// Takes one of two paths: the new UI needs its camera brought up to date now and after each scene
// load, while the other is drawn by `ShowGUI` on each GUI tick.
void RegisterGUIPath(Framework& state) {
    if (!state.guiHandler) {
        return;
    }
    const auto core = Qarn::Core();
    if (state.guiHandler->IsNewUI()) {
        state.guiHandler->UpdateUICamera();
        core->SceneLoaded() += QARN_BIND(state.guiHandler, UpdateUICamera);
    } else {
        core->GUITick() += QARN_BIND(state.guiHandler, ShowGUI);
    }
}

void RegisterScenes(Framework& state) {
    const auto core = Qarn::Core();
    // The scenes that are open by now were loaded before the callbacks below were registered, so
    // the game handler is told of them directly.
    state.gameHandler->SceneLoaded();
    state.gameHandler->LoadAllActiveScenes();
    core->SceneLoaded() += QARN_BIND(state.gameHandler, SceneLoaded);
    core->SceneNameLoaded() += QARN_BIND(state.gameHandler, SceneNameLoaded);
    core->ObjectsLeaving() += QARN_BIND(state.gameHandler, ObjectsLeaving);
    if (state.controlHandler) {
        state.controlHandler->SceneChangeInfo() += &SceneChangeEvents;
    }
}

// The order matters: asset bundles and GUI matrices come before the handlers, the handlers before
// the callbacks bound to them. The access handler gets a call on either side of the registration,
// and the plugins come last, when everything they may ask for is up.
void SetUpForPlay(Framework& state) {
    Qarn::GameSettings()->assetSettings->LoadAssetBundles();
    Qarn::GUILayers()->InitUIMatrices();
    CreateHandlers(state);
    state.gameHandler->SetLanguage(Qarn::Languages()->GetInitialLanguage());
    Qarn::Access()->InitBeforeRegister();
    RegisterTicks(state);
    RegisterGUIPath(state);
    RegisterScenes(state);
    Qarn::Access()->InitAfterRegister();
    Qarn::Plugins()->OnInitializeQarn();
    Qarn::Plugins()->Register();
}

/// An editor that opens a project without playing it gets the handlers that its views read, and nothing runs.
void SetUpForEditing(Framework& state) {
    state.guiHandler = GUIHandler::Instance();
    if (state.guiHandler) {
        state.guiHandler->Init();
    }
    state.controlHandler = Qarn::Access()->CreateControlHandler();
    state.gameHandler = GameHandler::Instance();
    state.gameHandler->Init();
    state.menuHandler = MenuHandler::Instance();
}

void SetUp(Framework& state, Ref<QarnProjectAsset> project) {
    LoadCore(project);
    InitializeMatrix();
    // A read of a property before `Initialize` may have taken the access handler from the empty
    // project's settings. Emptied here, it is taken from the new settings when set-up next asks
    // for it.
    state.accessHandler = {};
    state.battle = QarnFramework::Battle::Instance();
    if (InPlayMode()) {
        SetUpForPlay(state);
    } else {
        SetUpForEditing(state);
    }
    // Set last, so that a set-up that throws part way leaves it false and the next `Initialize`
    // sets up again instead of reloading.
    state.setUp = true;
}

/// Loads another project into the running framework. The handlers, the battle and the registered callbacks stay.
void Reload(Framework& state, Ref<QarnProjectAsset> project) {
    state.dataCache = Make<DataCache>();
    // `SetProject` loads even when the asset is the current one, so initializing twice with the
    // same project still makes its settings anew.
    Qarn::Data()->SetProject(project);
    InitializeMatrix();
    if (state.guiHandler) {
        state.guiHandler->Init();
    }
    if (state.controlHandler) {
        state.controlHandler->Clear();
    }
    if (state.gameHandler) {
        state.gameHandler->Init();
        // The variables aren't initialized by this clearing; `Clear` of `Qarn` leaves that choice
        // to its caller.
        state.gameHandler->Clear(/*initVariables=*/false);
    }
    if (state.menuHandler) {
        state.menuHandler->Clear();
    }
    if (state.battle) {
        state.battle->SetSettings();
        state.battle->ClearBattle();
    }
    state.accessHandler = {};
}

// The framework, made by whichever accessor first finds none. The rules ask for handlers all the time, so each
// accessor tests for the framework itself and comes here only while there is none: a test shared through a function
// of its own would take this making inline with it, and every accessor would then call out of line to test one flag.
Framework& MakeInstance() {
    const std::lock_guard lock(frameworkLock);
    // Tested again under the lock: two threads may both have found no framework, and the second to
    // get the lock must take the one that the first made.
    if (!framework) {
        // Filled before `LoadCore`, which writes to it and whose loading may use accessors that
        // would otherwise come back here and lock again. `setUp` stays false, so a later
        // `Initialize` still does the full set-up.
        framework.emplace();
        LoadCore(Make<QarnProjectAsset>());
    }
    return *framework;
}

// Made when first asked for.
void FirstAccessHandler(Framework& state) {
    state.accessHandler = Qarn::GameSettings()->accessHandler;
}

void FirstControlHandler(Framework& state) {
    state.controlHandler = Qarn::Access()->CreateControlHandler();
}

}  // namespace

void Qarn::Initialize(Ref<QarnProjectAsset> project) {
    // Only a framework that was set up is reloaded. One made by a mere read of a property has no
    // handlers to keep and goes on to `SetUp`.
    if (framework && framework->setUp) {
        Reload(*framework, project);
        return;
    }
    const std::lock_guard lock(frameworkLock);
    if (!framework) {
        framework.emplace();
    }
    SetUp(*framework, project);
}

bool Qarn::Instantiated() {
    return framework.has_value();
}

// Stricter than `Instantiated`, which is already true after a mere read of a property: this one
// also asks for a finished set-up and for a project in the data handler.
bool Qarn::Initialized() {
    if (!framework || !framework->setUp) {
        return false;
    }
    const auto data = DataHandler::Instance();
    return data && data->ProjectAsset();
}

std::string Qarn::LoadedVersion() {
    return Initialized() ? DataHandler::Instance()->ProjectAsset()->Version() : std::string();
}

// Needs a framework that has been set up, as the game handler is used without a test. With
// `control` false the control handler is neither cleared nor made.
void Qarn::Clear(bool control, bool initVariables) {
    // A handler that an editor or a test does without is passed over.
    if (const auto menus = Menu()) {
        menus->Clear();
    }
    if (const auto gui = GUI()) {
        gui->ClearNotifications();
        gui->RecreateHUDs();
    }
    if (const auto battle = Battle()) {
        battle->ClearBattle();
        battle->Loot()->Clear();
    }
    GlobalEvents()->ClearGlobalEvents();
    Statistic()->Clear();
    Game()->Clear(initVariables);
    if (control && Control()) {
        Control()->Clear();
    }
}

void Qarn::Reset() {
    ResetHook::RunAll();
}

Ref<QarnCore> Qarn::Core() {
    return QarnCore::Instance();
}

Ref<DataHandler> Qarn::Data() {
    return QarnCore::Data();
}

// Returns a reference to the slot in the framework, as the other handler accessors do. It shows a
// handler put there later, but must not be kept past a `Reset`, which destroys the slot.
const Ref<AccessHandler>& Qarn::Access() {
    auto& state = (framework ? *framework : MakeInstance());
    if (!state.accessHandler) {
        FirstAccessHandler(state);
    }
    return state.accessHandler;
}

const Ref<GameHandler>& Qarn::Game() {
    return (framework ? *framework : MakeInstance()).gameHandler;
}

const Ref<QarnFramework::Battle>& Qarn::Battle() {
    return (framework ? *framework : MakeInstance()).battle;
}

const Ref<GUIHandler>& Qarn::GUI() {
    return (framework ? *framework : MakeInstance()).guiHandler;
}

const ResetHook Qarn::resetFramework([] {
    // Points into the framework, so it is nulled before the framework goes; otherwise it would be
    // left pointing at a destroyed slot.
    control = nullptr;
    framework.reset();
});

const Ref<ControlHandler>& Qarn::FirstControl() {
    auto& state = (framework ? *framework : MakeInstance());
    if (!state.controlHandler) {
        FirstControlHandler(state);
    }
    // Keeps the address of the slot and not the handler, so a handler that `SetControl` or a
    // set-up puts there later is seen through it as well.
    control = &state.controlHandler;
    return state.controlHandler;
}

// Set-up makes a control handler of its own and overwrites this one, so a handler set before the
// first `Initialize` doesn't last. One set afterwards stays through a reload, which only clears
// it.
void Qarn::SetControl(Ref<ControlHandler> handler) {
    (framework ? *framework : MakeInstance()).controlHandler = handler;
}

const Ref<MenuHandler>& Qarn::Menu() {
    return (framework ? *framework : MakeInstance()).menuHandler;
}

// Belongs to the game settings, not to the framework's state. Loading a project makes the settings
// anew, so ask again after a load instead of keeping the reference.
const Ref<GameStatistic>& Qarn::Statistic() {
    return GameSettings()->statistic;
}

const Ref<SaveGameHandler>& Qarn::SaveGame() {
    return (framework ? *framework : MakeInstance()).saveGameHandler;
}

const Ref<AudioHandler>& Qarn::Audio() {
    return (framework ? *framework : MakeInstance()).audioHandler;
}

// Unlike the accessors above, it makes no framework: without one, `value()` throws
// `std::bad_optional_access`. The ticker itself is null unless the set-up was for play.
const Ref<QarnFramework::GameEventTicker>& Qarn::GameEventTicker() {
    return framework.value().gameEventTicker;
}

void Qarn::SetSaveGame(Ref<SaveGameHandler> handler) {
    (framework ? *framework : MakeInstance()).saveGameHandler = handler;
}

Routine Qarn::StartRoutine(Routine routine) {
    return Core()->Handler()->StartRoutine(std::move(routine));
}

const Ref<DataCache>& Qarn::Cache() {
    return (framework ? *framework : MakeInstance()).dataCache;
}

// Look-ups by data type

Ref<BaseRegistry> Qarn::RegistryOf(QarnDataType type) {
    // Null when there is no data handler, or when the settings under that type are missing or not
    // a registry. The look-ups below turn that into an empty result, so their callers need no test
    // of their own.
    const auto data = Data();
    return data ? As<BaseRegistry>(data->Get(type)) : Ref<BaseRegistry>();
}

Ref<BaseData> Qarn::Get(QarnDataType type, int index) {
    const auto registry = RegistryOf(type);
    return registry ? registry->GetEntry(index) : Ref<BaseData>();
}

// Gives 0 both for an empty registry and for a type without one.
int Qarn::Count(QarnDataType type) {
    const auto registry = RegistryOf(type);
    return registry ? registry->Count() : 0;
}

List<std::string> Qarn::GetNames(QarnDataType type, bool addIndex) {
    const auto registry = RegistryOf(type);
    return registry ? registry->GetNames(addIndex) : List<std::string>();
}

List<std::string> Qarn::GetNames(QarnDataType type, int index, bool addIndex) {
    // Just these three types have names below their entries. For another type the registry isn't
    // looked up and the list is empty, whatever `index` is.
    const bool hasParts = type == QarnDataType::AttackAttributes || type == QarnDataType::DefenceAttributes ||
                          type == QarnDataType::ResearchTree;
    const auto registry = hasParts ? RegistryOf(type) : Ref<BaseRegistry>();
    return registry ? registry->GetSubNames(index, addIndex) : List<std::string>();
}

// Gives an empty callback for a type without a registry, so test it before calling it. Otherwise
// it is bound to the registry found now; after another project is loaded, ask for a new one.
Callback<std::string(int)> Qarn::GetNameFunction(QarnDataType type) {
    const auto registry = RegistryOf(type);
    if (!registry) {
        return {};
    }
    return QARN_BIND(registry, GetName);
}

namespace {

/// Whether the editor's settings ask for the names of that type's entries to be grouped by their type.
bool WantsTypedNames(QarnDataType type) {
    const auto editor = Qarn::EditorSettings();
    if (!editor) {
        return false;
    }
    switch (type) {
        case QarnDataType::Formula:
            return editor->popupTypedFormula;
        case QarnDataType::Area:
            return editor->popupTypedArea;
        case QarnDataType::Teleport:
            return editor->popupTypedTeleport;
        case QarnDataType::Log:
            return editor->popupTypedLog;
        case QarnDataType::LogText:
            return editor->popupTypedLogText;
        case QarnDataType::SceneObject:
            return editor->popupTypedSceneObject;
        case QarnDataType::Quest:
            return editor->popupTypedQuest;
        case QarnDataType::QuestTask:
            return editor->popupTypedQuestTask;
        case QarnDataType::StatusValue:
            return editor->popupTypedStatusValue;
        case QarnDataType::StatusEffect:
            return editor->popupTypedStatusEffect;
        case QarnDataType::Ability:
            return editor->popupTypedAbility;
        case QarnDataType::Currency:
            return editor->popupTypedCurrency;
        case QarnDataType::Item:
            return editor->popupTypedItem;
        case QarnDataType::Weapon:
            return editor->popupTypedWeapon;
        case QarnDataType::Armor:
            return editor->popupTypedArmor;
        case QarnDataType::CraftingRecipe:
            return editor->popupTypedCraftingRecipe;
        case QarnDataType::Combatant:
            return editor->popupTypedCombatant;
        case QarnDataType::ResearchTree:
            return editor->popupTypedResearchTree;
        case QarnDataType::AIBehaviour:
            return editor->popupTypedAIBehaviour;
        case QarnDataType::AIRuleset:
            return editor->popupTypedAIRuleset;
        case QarnDataType::GUIBox:
            return editor->popupTypedGUIBox;
        // A type without a switch of its own is never grouped. A type added to the editor settings
        // needs its case here, or its names stay in the plain list.
        default:
            return false;
    }
}

}  // namespace

// With `popupTypedFormula` on, `Formula` gives the grouped names; with it off, or for
// `AttackAttributes`, which has no case above, it gives the same list as `GetNames`. That list is
// empty when there is no registry.
List<std::string> Qarn::GetTypedNames(QarnDataType type, bool addIndex) {
    const auto registry = RegistryOf(type);
    if (registry && WantsTypedNames(type)) {
        return registry->GetTypedNames(addIndex);
    }
    return GetNames(type, addIndex);
}

}  // namespace QarnFramework
