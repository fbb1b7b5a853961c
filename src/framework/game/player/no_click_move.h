#pragma once

#include "framework/combatants/scene/base_collider_zone.h"

namespace QarnFramework {

/// A zone in which a click does not move the player.
class NoClickMove : public BaseColliderZone {
    QARN_DECLARE(NoClickMove);

public:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace QarnFramework
