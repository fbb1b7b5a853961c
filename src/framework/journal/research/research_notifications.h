#pragma once

#include "framework/core/fwd.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// Announces a gained or lost research tree.
class ResearchTreeNotification : public BaseNotification {
    QARN_DECLARE(ResearchTreeNotification);

public:
    using BaseNotification::BaseNotification;
    void Show(Ref<Combatant> user, Ref<ResearchTree> tree);
};

/// Announces a step of research.
class ResearchItemNotification : public BaseNotification {
    QARN_DECLARE(ResearchItemNotification);

public:
    using BaseNotification::BaseNotification;
    void Show(Ref<Combatant> user, Ref<ResearchItem> item);
};

}  // namespace QarnFramework
