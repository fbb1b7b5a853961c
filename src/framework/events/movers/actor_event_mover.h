#pragma once

#include "engine/scene/fwd.h"
#include "engine/scene/transform.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/events/movers/timed_mover.h"

namespace QarnFramework {

/// Moves an actor. Only the two speed moves finish the step that waits for them.
class ActorEventMover : public TimedMover {
    QARN_DECLARE(ActorEventMover);

public:
    void SpeedToObject(Ref<Transform> actor, bool useController, bool applyGravity, bool faceDirection,
                       bool ignoreHeightDistance, Ref<Transform> target, Ref<BaseEvent> callback, float speed,
                       float distanceReduction, float secureTime, int next, bool stopAtTarget);
    void SpeedToPosition(Ref<Transform> actor, bool useController, bool applyGravity, bool faceDirection,
                         bool ignoreHeightDistance, Ref<BaseEvent> callback, int next, float speed,
                         float distanceReduction, Vector3 position, float secureTime, bool stopAtTarget);
    void MoveToPosition(Ref<Transform> actor, bool useController, bool applyGravity, bool faceDirection,
                        bool ignoreHeightDistance, Vector3 position, EaseType easeType, float duration);
    void MoveToDirection(Ref<Transform> actor, bool useController, Vector3 direction, bool faceDirection,
                         bool ignoreHeightDistance, float speed, float duration);
    /// An axis whose curve has no keys stays where it is.
    void MoveByCurve(Ref<Transform> actor, const AnimationCurve& xCurve, float xMultiply, const AnimationCurve& yCurve,
                     float yMultiply, const AnimationCurve& zCurve, float zMultiply, bool localSpace, float duration,
                     float curveTime);
    void StopMoving();
    /// Lets the waiting event, if there is one, go on.
    virtual void DoCallback();

protected:
    void Move(float delta) override;
};

}  // namespace QarnFramework
