#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// What a pair of joystick axes points at.
class InputHelper {
public:
    /// Degrees clockwise from straight up.
    static float JoystickToAngle(float horizontal, float vertical, float offset);
    /// A unit direction on the plane, as seen from `transform` and turned by `directionOffset` degrees.
    static Vector3 GetDirectionJoystick(float horizontal, float vertical, Ref<Transform> transform,
                                        HorizontalPlaneType plane, float directionOffset);
};

}  // namespace QarnFramework
