#pragma once

#include "framework/game/fwd.h"
#include "framework/gui/messages/base_notification.h"

namespace QarnFramework {

/// Announces the area that the player has entered.
class AreaNotificationLayout : public BaseNotification {
    QARN_DECLARE(AreaNotificationLayout);

public:
    using BaseNotification::BaseNotification;

    void Show(Ref<Area> area);
};

}  // namespace QarnFramework
