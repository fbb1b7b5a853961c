/*
 * Describes the settings by which a combatant's movement chooses its own animations, and stops the
 * animations of one direction. AutoAnimationSetting holds the speeds, delays and direction limits,
 * and refers to one MoveAnimations for each of the four directions, each with its own walk, run
 * and sprint type. The choice itself is made by CombatantAnimations, which reads these values
 * while the combatant moves and calls MoveAnimations::Stop when movement ends.
 */
#include "framework/combatants/scene/auto_animation_setting.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MoveAnimations, BaseData) {
    QARN_STORED_WITH(walkID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(runID, Id(QarnDataType::AnimationType));
    QARN_STORED_WITH(sprintID, Id(QarnDataType::AnimationType));
    QARN_MEANS(walkID, "The animation type played for walking in this direction, in place of the plain walk.");
    QARN_MEANS(runID, "The animation type played for running in this direction, in place of the plain run.");
    QARN_MEANS(sprintID, "The animation type played for sprinting in this direction, in place of the plain sprint.");
}

QARN_CLASS(AutoAnimationSetting, BaseData) {
    QARN_STORED(enabled, initialState, minFallTime, minRunSpeed, runSpeedThreshold, minSprintSpeed,
                sprintSpeedThreshold, useSpeedChangeDelay, minSpeedChange, speedChangeDelay, useForwardAnimations,
                forwardAnimations, useBackwardAnimations, backwardAnimations, useLeftAnimations, leftAnimations,
                leftMinValue, useRightAnimations, rightAnimations, rightMinValue);
    QARN_MEANS(enabled,
               "The combatant's movement picks by itself which of its idle, walk, run, sprint, jump, fall and landing "
               "animations play.");
    QARN_MEANS(initialState, "With `enabled`, the automatic animations start switched on; steps can switch them.");
    QARN_MEANS(minFallTime,
               "Seconds in the air after which landing plays the land animation; shorter falls go straight to idle.");
    QARN_MEANS(minRunSpeed, "The speed from which the run animation plays.");
    // The margin counts both ways. With minRunSpeed 3 and a margin of 0.5, a walking combatant
    // starts to run above 3.5, and a running one falls back to walking below 2.5.
    QARN_MEANS(runSpeedThreshold,
               "A margin around `minRunSpeed`, so the animation does not flicker between walk and run.");
    QARN_MEANS(minSprintSpeed, "The speed from which the sprint animation plays.");
    QARN_MEANS(sprintSpeedThreshold,
               "A margin around `minSprintSpeed`, so the animation does not flicker between run and sprint.");
    QARN_MEANS(useSpeedChangeDelay,
               "A change of speed greater than `minSpeedChange` waits `speedChangeDelay` seconds before the animation "
               "follows.");
    QARN_MEANS(minSpeedChange, "The change of speed that waits, with `useSpeedChangeDelay`.");
    QARN_MEANS(speedChangeDelay, "The seconds it waits, with `useSpeedChangeDelay`.");
    QARN_MEANS(useForwardAnimations, "Moving forward plays the animations of `forwardAnimations`.");
    QARN_MEANS(forwardAnimations, "The walk, run and sprint animations of moving forward.");
    QARN_MEANS(useBackwardAnimations, "Moving backward plays the animations of `backwardAnimations`.");
    QARN_MEANS(backwardAnimations, "The walk, run and sprint animations of moving backward.");
    QARN_MEANS(useLeftAnimations, "Moving to the left plays the animations of `leftAnimations`.");
    QARN_MEANS(leftAnimations, "The walk, run and sprint animations of moving to the left.");
    // The value is compared with the x of the local direction, which is negative to the left. With
    // -0.5, an x of -0.6 counts as left and an x of -0.4 does not.
    QARN_MEANS(leftMinValue, "How far to the left the movement must point for `leftAnimations`, from 0 to -1.");
    QARN_MEANS(useRightAnimations, "Moving to the right plays the animations of `rightAnimations`.");
    QARN_MEANS(rightAnimations, "The walk, run and sprint animations of moving to the right.");
    QARN_MEANS(rightMinValue, "How far to the right the movement must point for `rightAnimations`, from 0 to 1.");
}

// Stops all three types, since the caller doesn't track which of them is playing. The ids go
// through CombatantAnimations::Stop, which ignores those outside the list of animation types, so a
// direction with an unset id of -1 does no harm.
void MoveAnimations::Stop(Ref<Combatant> combatant) {
    const auto animations = combatant->Animations();
    animations->Stop(walkID);
    animations->Stop(runID);
    animations->Stop(sprintID);
}

}  // namespace QarnFramework
