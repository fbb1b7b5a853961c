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
    QARN_STORED(horizontalPlane, accessHandlerType, accessHandler, defaultScreen, guiPadding, guiScaleMode, guiAnchor,
                secureWindowDrag, startGlobalVolume, startMusicVolume, startSoundVolume);
    QARN_STORED(initialMusicChannels, initialSoundChannels, minRandomRange, maxRandomRange, raycastType,
                visibilityCheck, encryptData, showAreasOnce, useNewAreaNotification, queueAreaNotifications);
    QARN_STORED(closeAreaNotificationSceneChange, areaNotificationLayout, newAreaNotificationLayout, playerGroup,
                statistic, bestiary, gameOver, initialVariables, assetSettings, engineWrapper);
}

void UpgradeQueueType(Ref<DataObject> data, std::string_view key, NotificationQueueType& type) {
    if (auto queued = data->Find<bool>(key)) {
        type = *queued ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

void GameSettings::SetData(Ref<DataObject> data) {
    BaseSettings::SetData(data);
    if (!data) {
        return;
    }
    UpgradeOlderKeys(data);
    if (!accessHandler) {
        accessHandler = Make<AccessHandler>();
        accessHandlerType = accessHandler->GetClassInfo().FullName();
    }
}

// Older files kept here what now belongs to the game controls, the quests and the player group.
void GameSettings::UpgradeOlderKeys(Ref<DataObject> older) {
    if (auto maxSteps = older->Find<int>("maxSteps")) {
        auto interaction = Qarn::GameControls()->interaction;
        interaction->maxSteps = *maxSteps;
        older->Get("maxClickDistance", interaction->maxClickDistance);
    }
    if (older->Contains<int>("activeQuests")) {
        Qarn::QuestSettings()->SetData(older);
    }
    UpgradeQueueType(older, "queueAreaNotifications", queueAreaNotifications);
    if (older->Contains<int>("playerFactionID")) {
        playerGroup->SetData(older);
    }
}

void GameSettings::EditorAutoSetup(const std::string&) {
    if (accessHandler && accessHandler->GetClassInfo().FullName() == accessHandlerType) {
        return;
    }
    auto kept = accessHandler ? accessHandler->GetData() : nullptr;
    const ClassInfo* named = ClassRegistry::Find(accessHandlerType, AccessHandler::classInfo);
    auto created = named ? As<AccessHandler>(named->Create()) : nullptr;
    if (created) {
        accessHandler = created;
    } else {
        accessHandler = Make<AccessHandler>();
        accessHandlerType = accessHandler->GetClassInfo().FullName();
    }
    if (kept) {
        accessHandler->SetData(kept);
    }
}

void GameSettings::CheckDragWindowPosition(Rect& window) const {
    if (window.x < 0) {
        window.x = 0;
    } else if (window.x + window.width > defaultScreen.x) {
        window.x = defaultScreen.x - window.width;
    }
    if (window.y < 0) {
        window.y = 0;
    } else if (window.y + window.height > defaultScreen.y) {
        window.y = defaultScreen.y - window.height;
    }
}

float GameSettings::GetRandom() const {
    return EngineWrapper::Range(minRandomRange, maxRandomRange);
}

bool GameSettings::CheckRandom(float chance) const {
    const float roll = GetRandom();
    return roll > minRandomRange && roll <= chance;
}

}  // namespace QarnFramework
