/*
 * Fills the text codes of an area notification with the names, descriptions and icons of the area
 * and its type, then hands it over to be announced.
 */
#include "framework/game/scenes/area_notification_layout.h"

#include "framework/core/qarn.h"
#include "framework/game/scenes/area.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/world_registries.h"

namespace QarnFramework {

QARN_CLASS(AreaNotificationLayout, BaseNotification) {}

void AreaNotificationLayout::Show(Ref<Area> area) {
    if (!area) {
        return;
    }
    auto type = Qarn::AreaTypes()->Get(area->typeID);
    // For the area Harbor of the type Town, `%n (%tn)` becomes `Harbor (Town)`. Both references
    // are captured by value, so the function holds its own should it be called after `Show` has
    // returned.
    const auto replaceCodes = [area, type](const std::string& text) {
        return Text::Replace(text, {{"%n", area->GetName()},
                                    {"%d", area->GetDescription()},
                                    {"%i", area->GetIconTextCode()},
                                    {"%tn", type->GetName()},
                                    {"%td", type->GetDescription()},
                                    {"%ti", type->GetIconTextCode()}});
    };
    Announce(NotificationKeys::Area, Qarn::GameSettings()->queueAreaNotifications, replaceCodes, area);
}

}  // namespace QarnFramework
