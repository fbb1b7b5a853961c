/*
 * Declares the settings for entering the main menu and for starting a new game, along with the
 * menu and exit dialogues that they own.
 */
#pragma once

#include "engine/scene/scenes.h"
#include "framework/core/assets/asset_source.h"
#include "framework/gui/boxes/fade_color_settings.h"
#include "framework/menu/fwd.h"
#include "framework/settings/base_settings.h"

namespace QarnFramework {

/// The scenes and dialogues around the start and the end of a game.
class MainMenuSettings : public BaseSettings {
    QARN_DECLARE(MainMenuSettings);

public:
    std::string mainMenuScene;
    SceneLoadMode mainMenuLoadSceneMode{};
    bool mainMenuLoadAsync = false;
    bool autoCall = false;
    float waitTime = 0;
    bool mmUseFadeOut = true;
    // A fade out runs from 0 to 1 and the matching fade in from 1 back to 0, so the second starts
    // where the first ended. Change the end of one together with the start of the other.
    Ref<FadeColorSettings> mmFadeOut = Make<FadeColorSettings>(0.5f, 0.0f, 1.0f);
    bool mmUseFadeIn = true;
    Ref<FadeColorSettings> mmFadeIn = Make<FadeColorSettings>(0.5f, 1.0f, 0.0f);

    std::string newGameScene;
    SceneLoadMode newGameLoadSceneMode{};
    bool newGameLoadAsync = false;
    bool newGameStopMusic = true;
    // Created with the object, because `SetData` calls `Upgrade` on it without a null check.
    Ref<AssetSource<QarnGameEvent>> startEvent = MakeDefault();
    bool setStartGroup = false;
    int startGroupID = 0;
    bool useFadeOut = true;
    Ref<FadeColorSettings> fadeOut = Make<FadeColorSettings>(0.5f, 0.0f, 1.0f);
    bool useFadeIn = true;
    Ref<FadeColorSettings> fadeIn = Make<FadeColorSettings>(0.5f, 1.0f, 0.0f);

    Ref<MainMenuChoice> menu = MakeDefault();
    Ref<ExitChoice> exitChoice = MakeDefault();

    std::string FILENAME() override { return "mainMenu"; }
    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
