#include "framework/game/scenes/area_notification_layout.h"

namespace QarnFramework {

QARN_CLASS(AreaNotificationLayout, BaseNotification) {}

}  // namespace QarnFramework
