/*
 * Runs a change of scene as two routines with a scene load between them. `StartEvent` starts
 * `ChangeScene`, which draws a target, blocks control, fades out, clears what it was told to and
 * starts the load. `AfterLoad` then completes a new or loaded game, places the player, fades in,
 * tells the starter and destroys the changer's object. It follows either directly, when the load
 * is done at once, or through `OnSceneLoaded`. `LoadType` derives the kind of change from
 * `newGame`, `saveGameData` and the starter, so these must be set before the start.
 */
#include "framework/game/scenes/scene_changer.h"

#include "engine/audio/audio_clip.h"
#include "engine/scene/scenes.h"
#include "engine/scene/transform.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/battle/core/battle.h"
#include "framework/core/assets/asset_settings.h"
#include "framework/core/assets/asset_source_cache.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/events/core/event_starter.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/player/player_control_settings.h"
#include "framework/game/saves/save_game_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/screen_fader.h"
#include "framework/menu/dialogues/main_menu_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/global_events_settings.h"

namespace QarnFramework {

QARN_CLASS(SceneChanger, BaseInteraction) {
    QARN_STORED(target, audioClip, volume, waitForAudio, clear, clearDrops, clearCollects, clearBattles, clearPosition,
                clearSpawner, useFadeOut, fadeOut, waitFaidIn, useFadeIn, fadeIn, delayLoaded);
    QARN_HOLDS(saveGameData, eventStarter, targetsOwner, loading);
    QARN_MEANS(target,
               "Where the change leads: a scene and where the player appears in it; with several, one is "
               "drawn at random each time it starts.");
    QARN_MEANS(audioClip, "A sound played from the object as the change starts.");
    QARN_MEANS(volume, "The loudness of `audioClip`, from 0 to 1.");
    QARN_MEANS(waitForAudio, "Waits until `audioClip` has played out before the screen fades.");
    QARN_MEANS(clear,
               "Whose remembered state is forgotten on the way: the scene left, the scene entered, or both; "
               "the five clear keys say what.");
    QARN_MEANS(clearDrops, "With `clear`, forgets the items dropped in that scene.");
    QARN_MEANS(clearCollects, "With `clear`, forgets which items were collected there, so that they come back.");
    QARN_MEANS(clearBattles, "With `clear`, forgets which battles there were won, so that they can be fought again.");
    QARN_MEANS(clearPosition, "With `clear`, forgets the player's remembered position there.");
    QARN_MEANS(clearSpawner, "With `clear`, forgets what the spawners there have made.");
    QARN_MEANS(useFadeOut, "Fades the screen out, by `fadeOut`, before the scene is left.");
    QARN_MEANS(fadeOut, "The time and colour of the fade out.");
    QARN_MEANS(waitFaidIn, "Gives the player control back only once the fade in is over, not as it starts.");
    QARN_MEANS(useFadeIn, "Fades the screen in, by `fadeIn`, once the new scene is there.");
    QARN_MEANS(fadeIn, "The time and colour of the fade in.");
    QARN_MEANS(delayLoaded,
               "The player is placed one frame later than usual after the new scene has loaded, so that its objects "
               "have woken.");
}

SceneChanger::SceneChanger() {
    target.Add(Make<SceneTarget>());
}

void SceneChanger::NewGameScene() {
    auto menu = Qarn::MainMenu();
    auto scene = Make<SceneTarget>(menu->newGameScene, -1);
    scene->loadSceneMode = menu->newGameLoadSceneMode;
    scene->loadAsync = menu->newGameLoadAsync;
    // With a single entry in the list, the random draw has no other scene to pick. The same holds
    // for `LoadSaveGame`.
    target = {scene};
    useFadeOut = menu->useFadeOut;
    fadeOut = menu->fadeOut;
    useFadeIn = menu->useFadeIn;
    fadeIn = menu->fadeIn;
    newGame = true;
}

void SceneChanger::LoadSaveGame(const std::string& sceneName, Ref<DataObject> data, int spawnID) {
    auto settings = Qarn::SaveGameMenu();
    auto scene = Make<SceneTarget>(sceneName, spawnID);
    scene->loadSceneMode = settings->loadSceneMode;
    scene->loadAsync = settings->loadAsync;
    target = {scene};
    // Besides being handed on later, this data is what marks the change as a load: if it is null,
    // `LoadType` takes the change for an ordinary one.
    saveGameData = data;
    useFadeOut = settings->useFadeOut;
    fadeOut = settings->fadeOut;
    useFadeIn = settings->useFadeIn;
    fadeIn = settings->fadeIn;
}

void SceneChanger::StartEvent(Ref<WorldObject> /*startingObject*/) {
    CancelAutoDestroy();
    // A second start while the change is running would block control twice and load twice.
    if (eventStarted) {
        return;
    }
    eventStarted = true;
    if (saveGameData) {
        Qarn::Control()->Clear();
        Qarn::Game()->SetRunning(true);
    }
    // When an event started the change, the battle is left as it is.
    if (!eventStarter) {
        Qarn::Battle()->ClearBattle();
    }
    StartRoutine(ChangeScene());
}

void SceneChanger::UseTargetsOf(Ref<Managed> owner, List<Ref<SceneTarget>>& targets) {
    // `ownerTargets` is a bare pointer into the owner, so the reference to the owner has to be
    // held for as long as the pointer is used.
    targetsOwner = owner;
    ownerTargets = &targets;
}

Ref<SceneTarget> SceneChanger::Chosen() {
    // Reads the list afresh at each call, so the answer can differ once an owner has changed its
    // list, and is null when the index lies outside it.
    return Targets().GetOr(randomIndex);
}

SceneLoadType SceneChanger::LoadType() {
    // The order decides: a new game or a load keeps its type even when a battle event is the
    // starter.
    if (newGame) {
        return SceneLoadType::NewGame;
    }
    if (saveGameData) {
        return SceneLoadType::LoadGame;
    }
    return Is<BaseBattleEvent>(eventStarter) ? SceneLoadType::Battle : SceneLoadType::SceneChange;
}

void SceneChanger::CompleteGame(SceneLoadType loadType) {
    auto game = Qarn::Game();
    // For a battle or an ordinary scene change there is nothing to complete, and both branches are
    // passed over.
    if (loadType == SceneLoadType::NewGame) {
        Qarn::GlobalEvents()->InitGlobalEvents();
        game->SetRunning(true);
        game->CallStartEvent();
    } else if (loadType == SceneLoadType::LoadGame) {
        Qarn::SaveGame()->Loaded(saveGameData);
        game->SetRunning(true);
    }
}

void SceneChanger::ClearSceneData(const std::string& sceneName) {
    Qarn::Game()->Scene()->ClearScene(sceneName, clearDrops, clearCollects, clearBattles, clearPosition, clearSpawner);
}

void SceneChanger::LiftBlock() {
    // Takes back the 1 that `ChangeScene` passed, so it has to run exactly once for each change
    // that got that far.
    Qarn::Control()->SetChangingScene(-1);
}

// A scene that does not exist, whether named by a save or by a variable, is no destination: the change ends at
// once, and whoever waits for it hears so. A game's own scene loader knows its own scenes.
bool SceneChanger::ChosenExists() {
    auto chosen = Chosen();
    // An empty target list ends up here too, as `Chosen` then gives null.
    if (!chosen || !chosen->Exists()) {
        return false;
    }
    const auto sceneName = chosen->GetSceneName();
    const bool engineLoads = !Qarn::GameSettings()->engineWrapper->useCustomLoadScene;
    if (engineLoads && !Scenes::Exists(sceneName)) {
        LogWarning("Scene not found: " + sceneName);
        return false;
    }
    return true;
}

void SceneChanger::EndWithoutChange() {
    CompleteGame(LoadType());
    // The object is not destroyed on this way out, so resetting the flag lets the same changer be
    // started again.
    eventStarted = false;
    if (ComponentHelper::IsAlive(As<Managed>(eventStarter))) {
        eventStarter->EventEnded();
    }
}

Routine SceneChanger::ChangeScene() {
    // Drawn once and stored, so that each later `Chosen` looks at the same place in the list.
    randomIndex = EngineWrapper::Range(0, Targets().Count());
    // Has to come before control is blocked, because `EndWithoutChange` does not lift a block.
    if (!ChosenExists()) {
        EndWithoutChange();
        co_return;
    }
    auto chosen = Chosen();
    auto transform = GetTransform();
    // The changer has to outlive the scene it stands in, since the rest of the change runs on it;
    // it is taken out of that scene's hierarchy before being kept.
    transform->SetParent(nullptr);
    Object()->KeepAcrossLoads();
    auto control = Qarn::Control();
    control->SetChangingScene(1);

    // `waitForAudio` is tested last on purpose: put before `PlayOneShot`, it would silence the
    // clip whenever no wait is wanted. If the clip could not be played, there is no wait either.
    if (audioClip && ComponentHelper::PlayOneShot(Object(), audioClip, volume) && waitForAudio) {
        co_await Seconds(audioClip->Length());
    }
    const auto loadType = LoadType();
    // In the four calls of one change, the first argument is true on the way out and false on the
    // way in; the second is true before the fade and false after it.
    control->FireSceneChangeInfo(true, true, loadType);
    if (useFadeOut && fadeOut) {
        Qarn::GUI()->ScreenFader()->FadeScreen(fadeOut);
        co_await Seconds(fadeOut->time);
    }
    check = true;
    control->FireSceneChangeInfo(true, false, loadType);
    co_await NextFrame();

    if (clear == SceneChangeClear::Current || clear == SceneChangeClear::Both) {
        // Asked for before the load starts, while the active scene is still the one being left.
        ClearSceneData(Scenes::Active().name);
    }
    if (clear == SceneChangeClear::Next || clear == SceneChangeClear::Both) {
        ClearSceneData(chosen->GetSceneName());
    }
    if (Qarn::GameControls()->playerControl->sceneChangeDestroyPlayer) {
        if (auto player = Qarn::Game()->GetPlayer()) {
            EngineWrapper::Destroy(player);
        }
    }
    auto assets = Qarn::GameSettings()->assetSettings;
    AssetSourceCache::Instance()->Clear(assets->unloadResourcesOnSceneChange, assets->unloadAssetBundlesOnSceneChange);

    // Set before `LoadScene`, because `OnSceneLoaded` ignores events as long as it is empty.
    loading = chosen;
    if (chosen->LoadScene()) {
        // Forces `AfterLoad` to wait a frame before its work, so that `FireSceneLoaded` below
        // reaches its listeners first.
        delayLoaded = true;
        StartRoutine(AfterLoad());
        Qarn::Core()->FireSceneLoaded();
    } else {
        Qarn::Core()->SceneLoaded() += QARN_BIND(this, OnSceneLoaded);
    }
}

// It waits for the scene that it loads, whatever the owner of the targets has done to its list since: a target
// taken out of that list, or put in place of the chosen one, would otherwise keep it waiting, and the game blocked.
void SceneChanger::OnSceneLoaded() {
    // The event can also come for another scene; the changer then stays subscribed and goes on
    // waiting for its own.
    if (!loading || !loading->IsLoaded()) {
        return;
    }
    // Unsubscribing first keeps a later load from starting `AfterLoad` a second time.
    Qarn::Core()->SceneLoaded() -= QARN_BIND(this, OnSceneLoaded);
    StartRoutine(AfterLoad());
}

Routine SceneChanger::AfterLoad() {
    if (!check) {
        co_return;
    }
    if (delayLoaded) {
        co_await NextFrame();
    }
    SetVariables();
    const auto loadType = LoadType();
    // The saved state is restored before anyone is placed, so that placing works with the loaded
    // game.
    CompleteGame(loadType);

    // The owner of the targets may have taken the chosen one out of its list meanwhile: nobody is placed then.
    auto chosen = Chosen();
    auto battleStart = As<BattleStartEvent>(eventStarter);
    // For a battle start, the event's own object is what gets spawned at the target; in the other
    // cases, or if it has no object, it is the player.
    auto startObject = battleStart ? eventStarter->WorldObject() : Ref<WorldObject>();
    if (chosen && startObject) {
        chosen->Spawn(startObject);
    } else if (chosen) {
        chosen->SpawnPlayer();
    }
    if (eventStarter) {
        eventStarter->OnSceneLoaded();
    }

    const bool fadesIn = useFadeIn && fadeIn;
    // Without a fade in, `waitFaidIn` has nothing to wait for, so control comes back here;
    // otherwise the block would stay for good. The lift after the fade covers exactly the
    // remaining case.
    if (!(fadesIn && waitFaidIn)) {
        LiftBlock();
    }
    auto control = Qarn::Control();
    control->FireSceneChangeInfo(false, true, loadType);
    if (fadesIn) {
        Qarn::GUI()->ScreenFader()->FadeScreen(fadeIn);
        if (waitFaidIn) {
            co_await Seconds(fadeIn->time);
            LiftBlock();
        }
    }
    control->FireSceneChangeInfo(false, false, loadType);
    co_await NextFrame();

    // The starter may have been destroyed during the waits, or with the old scene, so it is
    // checked again just before the call.
    if (ComponentHelper::IsAlive(As<Managed>(eventStarter))) {
        eventStarter->EventEnded();
    }
    // This destroys the object the routine runs on, so it has to stay the last step.
    EngineWrapper::Destroy(Object());
}

}  // namespace QarnFramework
