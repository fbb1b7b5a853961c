/*
 * Registers the options that hold for the whole game, loads them and applies a few of them.
 * Loading runs through SetData: the base class reads the fields, then UpgradeOlderKeys converts
 * older keys or passes them on to other settings, and last an empty access handler is replaced by
 * the plain one. In the editor, EditorAutoSetup rebuilds the access handler when its class name
 * changes. The remaining methods only read the settings, to keep a dragged window on the reference
 * screen and to roll chances.
 */
#include "framework/settings/game_settings.h"

#include "framework/combatants/group/player_group_settings.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/interactions/interaction_settings.h"
#include "framework/journal/quests/quest_settings.h"

namespace QarnFramework {

QARN_CLASS(GameSettings, BaseSettings) {
    // accessHandlerType and accessHandler belong together: SetData and EditorAutoSetup write the
    // name from the object whenever they fall back to the plain handler, so that the two agree.
    QARN_STORED(horizontalPlane, accessHandlerType, accessHandler, defaultScreen, guiPadding, guiScaleMode, guiAnchor,
                secureWindowDrag, startGlobalVolume, startMusicVolume, startSoundVolume);
    QARN_STORED(initialMusicChannels, initialSoundChannels, minRandomRange, maxRandomRange, raycastType,
                visibilityCheck, encryptData, showAreasOnce, useNewAreaNotification, queueAreaNotifications);
    QARN_STORED(closeAreaNotificationSceneChange, areaNotificationLayout, newAreaNotificationLayout, playerGroup,
                statistic, bestiary, gameOver, initialVariables, assetSettings, engineWrapper);
    QARN_MEANS(horizontalPlane,
               "The plane the ground lies in: moving, facing, turning to a target and sorting by distance work in it, "
               "with height along the third axis.");
    QARN_MEANS(accessHandlerType,
               "The class that passes every change to the game's state, made into `accessHandler` when the setting "
               "changes; an unknown name falls back to the plain one, which lets everything through.");
    QARN_MEANS(accessHandler, "The settings of the `accessHandlerType` class.");
    QARN_MEANS(defaultScreen,
               "The size in pixels the interface is designed for: boxes, HUDs and portraits are placed in it and "
               "`guiScaleMode` fits it to the real screen.");
    QARN_MEANS(guiPadding, "The margins kept free around the area the interface is scaled into.");
    QARN_MEANS(guiScaleMode,
               "How `defaultScreen` is fitted to the real screen: stretched, scaled and cut, scaled to fit, or not "
               "scaled; a GUI layer may use its own.");
    QARN_MEANS(guiAnchor, "Which part of the window the scaled interface keeps to when it leaves room around it.");
    QARN_MEANS(secureWindowDrag, "A box the player drags stays inside `defaultScreen`; off, it may leave the screen.");
    QARN_MEANS(startGlobalVolume,
               "The overall volume at start-up, unless the save menu settings keep the player's own choice and one "
               "is stored.");
    QARN_MEANS(startMusicVolume, "The music's volume at start-up, unless a stored choice of the player's replaces it.");
    QARN_MEANS(startSoundVolume, "The sounds' volume at start-up, unless a stored choice of the player's replaces it.");
    QARN_MEANS(initialMusicChannels,
               "How many music channels are made at start-up; a channel asked for later is made then.");
    QARN_MEANS(initialSoundChannels,
               "How many sound channels are made at start-up; a channel asked for later is made then.");
    QARN_MEANS(minRandomRange,
               "The lowest roll of a chance: a chance succeeds when a roll between this and `maxRandomRange` is above "
               "it and at most the chance.");
    QARN_MEANS(maxRandomRange,
               "The highest roll of a chance, so a chance of this much always succeeds; with 100, chances read as "
               "percentages.");
    QARN_MEANS(raycastType,
               "Which physics the game's ray casts test: 3D only, 2D only, or one first and then the other when the "
               "first hits nothing.");
    QARN_MEANS(visibilityCheck,
               "How the game tests whether an object is seen by a camera, wherever a component or an event step does "
               "not bring its own check.");
    QARN_MEANS(encryptData,
               "Stored and shown in the reference; nothing in play reads it yet (saves are enciphered by the save "
               "menu settings' own key of this name).");
    QARN_MEANS(showAreasOnce,
               "An area's notification shows only the first time the player enters the area; with it on, no entry "
               "counts as new, so `useNewAreaNotification` has no effect.");
    QARN_MEANS(useNewAreaNotification,
               "The first entry into an area shows `newAreaNotificationLayout` instead of `areaNotificationLayout`, "
               "for areas without a layout of their own.");
    QARN_MEANS(queueAreaNotifications,
               "What an area notification does when another is showing: waits its turn, replaces it, or shows beside "
               "it.");
    QARN_MEANS(closeAreaNotificationSceneChange, "A scene change closes the area notifications still showing.");
    QARN_MEANS(areaNotificationLayout,
               "The notification shown when the player enters an area that has no layout of its own.");
    QARN_MEANS(newAreaNotificationLayout,
               "The notification shown the first time the player enters an area, with `useNewAreaNotification`.");
    QARN_MEANS(playerGroup,
               "The player's group: its faction, how many fight and wait in reserve, its spawning and its "
               "notifications.");
    QARN_MEANS(statistic, "Which of the game's events are counted for the statistics a game can show.");
    QARN_MEANS(bestiary, "How the bestiary learns of combatants and what it shows of those not yet known.");
    QARN_MEANS(gameOver, "What follows a lost game: the fades, the scene loaded and the retry, load and exit choices.");
    QARN_MEANS(initialVariables, "The global variables a new game starts with.");
    QARN_MEANS(assetSettings,
               "Where the game's asset bundles lie, which load at the start, and what a scene change unloads.");
    QARN_MEANS(engineWrapper,
               "Which of making and destroying objects, loading scenes and drawing random numbers go to functions of "
               "the game's own.");
}

// Without a bool under the key the type keeps its value, so data that has no such bool passes
// through unchanged. Declared in the header, outside the class, so other settings can use it too.
void UpgradeQueueType(Ref<DataObject> data, std::string_view key, NotificationQueueType& type) {
    if (auto queued = data->Find<bool>(key)) {
        // An older true becomes Queue and an older false becomes Replace; no bool leads to any
        // other queue type.
        type = *queued ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

// The order matters: the base class reads first, so that the upgrades below have the last word
// over what it put into the fields.
void GameSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    // The base class is called even without data, but the steps below need an object to look into.
    // On null the access handler is therefore left as it is.
    if (!data) {
        return;
    }
    UpgradeOlderKeys(data);
    // Runs after loading because the handler starts out with a default object, and only the loaded
    // data can decide whether it is still there.
    if (!accessHandler) {
        accessHandler = Make<AccessHandler>();
        // Takes the name from the new object, so that the next EditorAutoSetup finds a matching
        // pair and returns early.
        accessHandlerType = accessHandler->GetClassInfo().FullName();
    }
}

// Older files kept here what now belongs to the game controls, the quests and the player group.
void GameSettings::UpgradeOlderKeys(Ref<DataObject> older) {
    // The presence of maxSteps marks the older layout. maxClickDistance is looked for only
    // together with it, so on its own it is not carried over.
    if (auto maxSteps = older->Find<int>("maxSteps")) {
        // Writes into another settings object, so loading these settings can change the game
        // controls. The controls and their interaction must exist before older data is loaded.
        auto interaction = Qarn::GameControls()->interaction;
        interaction->maxSteps = *maxSteps;
        older->Get("maxClickDistance", interaction->maxClickDistance);
    }
    // One key decides for the whole group: when activeQuests is there as an int, the quest
    // settings get the complete older object and not just this value.
    if (older->Contains<int>("activeQuests")) {
        Qarn::QuestSettings()->SetData(older);
    }
    // The key is the same in old and new data and only the type of the value tells them apart, so
    // a bool is what marks an older file.
    UpgradeQueueType(older, "queueAreaNotifications", queueAreaNotifications);
    // Handled like the quests: playerGroup gets the whole older object once this key is found, and
    // has to be set by then.
    if (older->Contains<int>("playerFactionID")) {
        playerGroup->SetData(older);
    }
}

// The name of the changed field is ignored; comparing the class names decides whether there is
// work to do. A change to an unrelated field therefore costs one comparison and keeps the handler.
void GameSettings::EditorAutoSetup(const std::string&) {
    if (accessHandler && accessHandler->GetClassInfo().FullName() == accessHandlerType) {
        return;
    }
    // Must be taken before accessHandler is replaced below, because the old object holds the only
    // copy of the settings made in it.
    auto kept = accessHandler ? accessHandler->GetData() : nullptr;
    const ClassInfo* named = ClassRegistry::Find(accessHandlerType, AccessHandler::classInfo);
    // Ends up empty both when no class has the name and when the object made is not an
    // AccessHandler, so one test covers both failures.
    auto created = named ? As<AccessHandler>(named->Create()) : nullptr;
    if (created) {
        accessHandler = created;
    } else {
        accessHandler = Make<AccessHandler>();
        // Overwrites the unknown name. Otherwise the comparison at the top would fail again on
        // every later call and the handler would be rebuilt each time.
        accessHandlerType = accessHandler->GetClassInfo().FullName();
    }
    // Hands the old handler's settings to the new one, even when the class differs. Without an old
    // handler the new one keeps its defaults.
    if (kept) {
        accessHandler->SetData(kept);
    }
}

// Changes the position in place and never the size. It doesn't look at secureWindowDrag, so that
// choice is left to the caller.
void GameSettings::CheckDragWindowPosition(Rect& window) const {
    if (window.x < 0) {
        window.x = 0;
    } else if (window.x + window.width > defaultScreen.x) {
        // On the default screen of 1920 by 1080, a window 300 wide at x 1800 would end at 2100, so
        // it moves to 1620. One that ends exactly at 1920 stays where it is.
        window.x = defaultScreen.x - window.width;
    }
    if (window.y < 0) {
        window.y = 0;
    } else if (window.y + window.height > defaultScreen.y) {
        window.y = defaultScreen.y - window.height;
    }
}

// Goes through EngineWrapper, so a game that supplies its own random numbers affects these rolls
// too.
float GameSettings::GetRandom() const {
    return EngineWrapper::Range(minRandomRange, maxRandomRange);
}

// Each call makes a new roll, so asking twice about the same chance can give two answers.
bool GameSettings::CheckRandom(float chance) const {
    const float roll = GetRandom();
    // The lower bound is left out so that a chance equal to minRandomRange can't succeed. With the
    // range 0 to 100 and a chance of 25, a roll of 25 succeeds, while 0 and 25.5 fail.
    return roll > minRandomRange && roll <= chance;
}

}  // namespace QarnFramework
