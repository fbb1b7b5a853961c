/*
 * Registers the stored settings of the player's group with their descriptions, and accepts data
 * that uses older key names. SetData reads the current keys first and then, if an older key is
 * found, lets ReadOlderKeys write over the result.
 */
#include "framework/combatants/group/player_group_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/gui/messages/notifications.h"

namespace QarnFramework {

QARN_CLASS(PlayerGroupSettings, BaseData) {
    QARN_STORED_WITH(factionID, Id(QarnDataType::Faction));
    QARN_STORED(shortcutListCount, maxBattleGroup, useBattleReserve, maxBattleReserve, spawnGroup, onlyInBattleArea,
                spawnDistance, queueNotifications, notifications);
    QARN_MEANS(factionID, "The faction the player's group belongs to, which decides who is an ally and who an enemy.");
    QARN_MEANS(shortcutListCount,
               "How many shortcut lists the player's group keeps, for members that do not keep lists of their own.");
    QARN_MEANS(maxBattleGroup, "How many of the player's members fight in a battle at once.");
    QARN_MEANS(useBattleReserve,
               "Members beyond the battle group can wait in a reserve, up to `maxBattleReserve`, and menus show it.");
    QARN_MEANS(maxBattleReserve, "How many members can wait in the battle reserve, with `useBattleReserve`.");
    QARN_MEANS(spawnGroup,
               "The battle group's other members are placed in the scene around the player, `spawnDistance` "
               "behind; off, only the player is.");
    QARN_MEANS(onlyInBattleArea,
               "With real-time battles, the other members appear when the player enters a battle area and go when "
               "it ends, and `spawnGroup` places them only there.");
    QARN_MEANS(spawnDistance, "How far behind the player the other members are placed.");
    QARN_MEANS(queueNotifications,
               "What a group notification does when another is showing: waits its turn, replaces it, or shows "
               "beside it.");
    QARN_MEANS(notifications, "The notifications shown when members join or leave the player's group.");
}

void PlayerGroupSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // This one key marks the older layout: without it as an integer, none of the other older keys
    // is looked at.
    if (data->Contains<int>("playerFactionID")) {
        ReadOlderKeys(data);
    }
}

// Must run after the normal read, since it writes to the same fields.
void PlayerGroupSettings::ReadOlderKeys(Ref<DataObject> data) {
    data->Get("playerFactionID", factionID);
    data->Get("groupShortcutListCount", shortcutListCount);
    bool queued = false;
    // The same key can hold a yes/no value or the queue type itself. The yes/no form is tried
    // first, with true becoming Queue and false Replace; if that fails, the value is read as the
    // type.
    if (data->Get("queuePlayerGroupNotifications", queued)) {
        queueNotifications = queued ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    } else {
        data->Get("queuePlayerGroupNotifications", queueNotifications);
    }
    // Without this object, the notifications stay as the normal read left them.
    if (const auto saved = data->GetFile("playerGroupNotifications")) {
        notifications->SetData(saved);
    }
}

}  // namespace QarnFramework
