#pragma once

#include "framework/game/fwd.h"
#include "framework/game/interactions/base_interaction.h"
#include "framework/game/interactions/interactions_enums.h"
#include "framework/game/scenes/scenes_enums.h"
#include "framework/gui/boxes/fade_color_settings.h"

namespace QarnFramework {

/// Carries out one change of scene, from the fade out to the fade in. Doors are such interactions; new games,
/// loads, teleports and events make one for the occasion.
class SceneChanger : public BaseInteraction {
    QARN_DECLARE(SceneChanger);

public:
    List<Ref<SceneTarget>> target;  ///< One is picked at random.
    Ref<AudioClip> audioClip;
    float volume = 1;
    bool waitForAudio = false;

    SceneChangeClear clear = SceneChangeClear::None;
    bool clearDrops = false;
    bool clearCollects = false;
    bool clearBattles = false;
    bool clearPosition = false;
    bool clearSpawner = false;

    bool useFadeOut = true;
    Ref<FadeColorSettings> fadeOut = Make<FadeColorSettings>(0.5f, 0.0f, 1.0f);
    bool waitFaidIn = false;
    bool useFadeIn = true;
    Ref<FadeColorSettings> fadeIn = Make<FadeColorSettings>(0.5f, 1.0f, 0.0f);
    bool delayLoaded = false;

    /// Starts with one default target.
    SceneChanger();

    InteractionType Type() override { return InteractionType::SceneChange; }
    void StartEvent(Ref<WorldObject> startingObject) override;
    /// Who is told when the change has ended.
    void SetStarter(Ref<IEventStarter> starter) { eventStarter = starter; }
    /// Leads to one of `owner`'s own targets in place of `target`: the list itself, not a copy. The change picks from
    /// it and places the player by what it holds at the chosen place once the new scene is there, while the scene that
    /// it loads and waits for stays the one chosen.
    void UseTargetsOf(Ref<Managed> owner, List<Ref<SceneTarget>>& targets);
    /// Sets it up for the start of a new game.
    void NewGameScene();
    /// Sets it up to complete the loading of a save game.
    void LoadSaveGame(const std::string& sceneName, Ref<DataObject> data, int spawnID);

private:
    Routine ChangeScene();
    void OnSceneLoaded();
    Routine AfterLoad();
    SceneLoadType LoadType();
    /// `target`, or the owner's list that `UseTargetsOf` gave.
    List<Ref<SceneTarget>>& Targets() { return ownerTargets ? *ownerTargets : target; }
    Ref<SceneTarget> Chosen();
    bool ChosenExists();
    /// Completes a new game or a load where there is no scene to go to.
    void EndWithoutChange();
    /// Makes a new game or a loaded one the running game.
    void CompleteGame(SceneLoadType loadType);
    void ClearSceneData(const std::string& sceneName);
    void LiftBlock();

    bool check = false;  ///< The fade out is over.
    Ref<DataObject> saveGameData;
    bool newGame = false;
    int randomIndex = 0;
    Ref<SceneTarget> loading;  ///< The chosen target, whose scene is loading.
    Ref<IEventStarter> eventStarter;
    Ref<Managed> targetsOwner;  ///< Keeps `ownerTargets` alive.
    List<Ref<SceneTarget>>* ownerTargets = nullptr;
};

}  // namespace QarnFramework
