#include "framework/combatants/group/player_group_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/gui/messages/notifications.h"

namespace QarnFramework {

QARN_CLASS(PlayerGroupSettings, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(shortcutListCount, maxBattleGroup, useBattleReserve, maxBattleReserve, spawnGroup, onlyInBattleArea,
                spawnDistance, queueNotifications, notifications);
}

void PlayerGroupSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    if (data->Contains<int>("playerFactionID")) {
        ReadOlderKeys(data);
    }
}

void PlayerGroupSettings::ReadOlderKeys(Ref<DataObject> data) {
    data->Get("playerFactionID", factionID);
    data->Get("groupShortcutListCount", shortcutListCount);
    bool queued = false;
    if (data->Get("queuePlayerGroupNotifications", queued)) {
        queueNotifications = queued ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    } else {
        data->Get("queuePlayerGroupNotifications", queueNotifications);
    }
    if (const auto saved = data->GetFile("playerGroupNotifications")) {
        notifications->SetData(saved);
    }
}

}  // namespace QarnFramework
