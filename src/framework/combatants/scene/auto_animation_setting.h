/*
 * Declares the data behind automatic move animations: one set of walk, run and sprint types per
 * direction, and the limits that choose among them.
 */
#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// The animation types of moving in one direction.
class MoveAnimations : public BaseData {
    QARN_DECLARE(MoveAnimations);

public:
    int walkID = 0;
    int runID = 0;
    int sprintID = 0;

    void Stop(Ref<Combatant> combatant);
};

/// The speeds and directions at which move animations take over from each other.
class AutoAnimationSetting : public BaseData {
    QARN_DECLARE(AutoAnimationSetting);

public:
    bool enabled = false;
    bool initialState = true;
    float minFallTime = 0.3f;
    float minRunSpeed = 3.0f;
    // At 0 there is no margin, so a speed that wavers around minRunSpeed switches between walk and
    // run each time it crosses.
    float runSpeedThreshold = 0.0f;
    float minSprintSpeed = 6.0f;
    float sprintSpeedThreshold = 0.0f;
    bool useSpeedChangeDelay = false;
    float minSpeedChange = 1.0f;
    float speedChangeDelay = 0.1f;
    bool useForwardAnimations = false;
    Ref<MoveAnimations> forwardAnimations = MakeDefault();
    bool useBackwardAnimations = false;
    Ref<MoveAnimations> backwardAnimations = MakeDefault();
    bool useLeftAnimations = false;
    Ref<MoveAnimations> leftAnimations = MakeDefault();
    float leftMinValue = -0.5f;
    bool useRightAnimations = false;
    Ref<MoveAnimations> rightAnimations = MakeDefault();
    float rightMinValue = 0.5f;

    // One enabled direction is enough. When none is, CombatantAnimations skips the direction test
    // and a turn alone doesn't restart the move animation.
    bool IsDirectional() const {
        return useForwardAnimations || useBackwardAnimations || useLeftAnimations || useRightAnimations;
    }
};

}  // namespace QarnFramework
