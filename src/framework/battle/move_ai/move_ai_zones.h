#pragma once

#include "framework/combatants/scene/base_collider_zone.h"

namespace QarnFramework {

/// A zone that keeps the destinations of move AIs out, or in.
class MoveAIArea : public BaseColliderZone {
    QARN_DECLARE(MoveAIArea);

public:
    bool allowMoveAI = false;
    bool usedInField = true;
    bool usedInBattle = true;

    void OnFirstFrame() override;
    void OnDestroyed() override;
};

/// A zone that random patrols do not lead into.
class NoRandomPatrol : public BaseColliderZone {
    QARN_DECLARE(NoRandomPatrol);

public:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace QarnFramework
