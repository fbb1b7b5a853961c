#pragma once

namespace QarnFramework {

/// A zone in which a click does not move the player.
class NoClickMove : public BaseColliderZone {
    QARN_DECLARE(NoClickMove);

public:
    void OnFirstFrame() override;
    void OnDestroyed() override;
};

}  // namespace QarnFramework
