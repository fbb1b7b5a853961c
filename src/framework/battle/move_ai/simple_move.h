#pragma once

#include "engine/scene/component.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Steers its object straight at a destination. It does not stop there by itself.
class SimpleMove : public Component {
    QARN_DECLARE(SimpleMove);

public:
    bool ignoreHeightDistance = true;
    bool smooth = true;
    float speedSmoothing = 10;
    float rotationDamping = 6;

    virtual void MoveTo(float speed, Vector3 position);
    virtual void Stop();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    bool doMove = false;
    Vector3 targetPosition;
    float maxSpeed = 5;
    Vector3 moveDirection;  ///< Its forward axis, along which it goes.
    float moveSpeed = 0;
    Ref<CharacterController> controller;
};

}  // namespace QarnFramework
