/*
 * Holds the plain settings for the player's groups: size limits for the battle group and its
 * reserve, when and how far off the group spawns, and how its notifications queue, with SetData
 * overridden to take them from a DataObject.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// The rules for the player's groups.
class PlayerGroupSettings : public BaseData {
    QARN_DECLARE(PlayerGroupSettings);

public:
    int factionID = 0;
    int shortcutListCount = 1;
    int maxBattleGroup = 3;
    bool useBattleReserve = false;
    int maxBattleReserve = 3;
    bool spawnGroup = false;
    bool onlyInBattleArea = false;
    float spawnDistance = 3.0f;
    NotificationQueueType queueNotifications = NotificationQueueType::Queue;
    Ref<PlayerGroupNotifications> notifications = MakeDefault();

    void SetData(Ref<DataObject> data) override;

private:
    void ReadOlderKeys(Ref<DataObject> data);
};

}  // namespace QarnFramework
