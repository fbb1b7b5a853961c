#include "framework/menu/dialogues/main_menu_settings.h"

#include "framework/core/project/project_asset.h"
#include "framework/menu/dialogues/exit_choice.h"
#include "framework/menu/dialogues/main_menu_choice.h"

namespace QarnFramework {

QARN_CLASS(MainMenuSettings, BaseSettings) {
    QARN_STORED_WITH(startGroupID, Id(QarnDataType::CombatantGroup));
    QARN_STORED(mainMenuScene, mainMenuLoadSceneMode, mainMenuLoadAsync, autoCall, waitTime, mmUseFadeOut, mmFadeOut,
                mmUseFadeIn, mmFadeIn, newGameScene, newGameLoadSceneMode, newGameLoadAsync, newGameStopMusic,
                startEvent, setStartGroup, useFadeOut, fadeOut, useFadeIn, fadeIn, menu, exitChoice);
}

// Older data held the start event's asset directly under its key.
void MainMenuSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    startEvent->Upgrade(data, "startEvent");
}

}  // namespace QarnFramework
