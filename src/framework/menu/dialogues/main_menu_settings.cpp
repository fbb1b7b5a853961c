/*
 * Registers the stored fields of the main menu settings, with the text that explains each, and
 * loads them from data. The fields form two groups, one for going to the main menu and one for
 * starting a new game, and each has its own scene, load mode and fades. Loading first lets the
 * base class read the fields and then upgrades the start event from its older form.
 */
#include "framework/menu/dialogues/main_menu_settings.h"

#include "framework/core/project/project_asset.h"
#include "framework/menu/dialogues/exit_choice.h"
#include "framework/menu/dialogues/main_menu_choice.h"

namespace QarnFramework {

QARN_CLASS(MainMenuSettings, BaseSettings) {
    // Registered apart from the other fields because the number is the id of a combatant group,
    // not a plain value.
    QARN_STORED_WITH(startGroupID, Id(QarnDataType::CombatantGroup));
    QARN_STORED(mainMenuScene, mainMenuLoadSceneMode, mainMenuLoadAsync, autoCall, waitTime, mmUseFadeOut, mmFadeOut,
                mmUseFadeIn, mmFadeIn, newGameScene, newGameLoadSceneMode, newGameLoadAsync, newGameStopMusic,
                startEvent, setStartGroup, useFadeOut, fadeOut, useFadeIn, fadeIn, menu, exitChoice);
    QARN_MEANS(mainMenuScene,
               "The scene the main menu is shown in; going back to the main menu loads it, and in it the game is not "
               "running. Without one, going back opens the main menu where the game was.");
    QARN_MEANS(mainMenuLoadSceneMode, "Whether `mainMenuScene` replaces the open scenes or is loaded beside them.");
    QARN_MEANS(mainMenuLoadAsync, "`mainMenuScene` loads in the background while the current frame goes on.");
    QARN_MEANS(autoCall, "The main menu opens by itself once `mainMenuScene` is the active scene.");
    // Counts from the end of the scene load and matters only together with `autoCall`.
    QARN_MEANS(waitTime, "Seconds after `mainMenuScene` has loaded before `autoCall` opens the menu.");
    // The fades with the `mm` prefix belong to the main menu scene; the ones without a prefix
    // further down belong to the new game scene.
    QARN_MEANS(mmUseFadeOut, "The screen fades out by `mmFadeOut` before `mainMenuScene` loads.");
    QARN_MEANS(mmFadeOut, "The fade before `mainMenuScene` loads, with `mmUseFadeOut`.");
    QARN_MEANS(mmUseFadeIn, "The screen fades in by `mmFadeIn` after `mainMenuScene` has loaded.");
    QARN_MEANS(mmFadeIn, "The fade after `mainMenuScene` has loaded, with `mmUseFadeIn`.");
    QARN_MEANS(newGameScene, "The scene a new game starts in; empty, the game starts in the scene that is open.");
    QARN_MEANS(newGameLoadSceneMode, "Whether `newGameScene` replaces the open scenes or is loaded beside them.");
    QARN_MEANS(newGameLoadAsync, "`newGameScene` loads in the background while the current frame goes on.");
    QARN_MEANS(newGameStopMusic, "Music stops when a new game starts.");
    QARN_MEANS(startEvent, "The event that runs as a new game starts, once its scene has loaded.");
    // Off, `startGroupID` has no effect, whatever id it holds.
    QARN_MEANS(setStartGroup, "A new game's player group is made of the combatant group `startGroupID`.");
    QARN_MEANS(startGroupID, "The combatant group that joins the player's group in a new game, with `setStartGroup`.");
    QARN_MEANS(useFadeOut, "The screen fades out by `fadeOut` before `newGameScene` loads.");
    QARN_MEANS(fadeOut, "The fade before `newGameScene` loads, with `useFadeOut`.");
    QARN_MEANS(useFadeIn, "The screen fades in by `fadeIn` after `newGameScene` has loaded.");
    QARN_MEANS(fadeIn, "The fade after `newGameScene` has loaded, with `useFadeIn`.");
    QARN_MEANS(menu, "The main menu's boxes and choices.");
    QARN_MEANS(exitChoice, "The question asked before the game goes back to the main menu or quits from a menu.");
}

// Older data held the start event's asset directly under its key.
void MainMenuSettings::SetData(Ref<DataObject> data) {
    // The base call comes first, so that the upgrade works on the loaded fields and is not
    // overwritten by them.
    BaseSettings::SetData(data);
    startEvent->Upgrade(data, "startEvent");
}

}  // namespace QarnFramework
