#include "framework/game/scenes/area_notification_layout.h"

#include "framework/gui/messages/base_notification.h"

namespace QarnFramework {

QARN_CLASS(AreaNotificationLayout, BaseNotification) {}

}  // namespace QarnFramework
