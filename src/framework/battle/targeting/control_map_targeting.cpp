/*
 * Describes how a control map key finds its target, as ten independent switches, and supplies one
 * shared set of defaults. The values are only stored here; the code that handles the key reads
 * them.
 */
#include "framework/battle/targeting/control_map_targeting.h"

namespace QarnFramework {

QARN_CLASS(ControlMapTargeting, BaseData) {
    QARN_STORED(onlyCursorOverTarget, cursorOverInRange, useCursorOverTarget, useAutoTarget, autoTargetOnly,
                useGroupTarget, useIndividualTarget, prioritizeRaycast, noTargetSelection, needTargets);
    QARN_MEANS(onlyCursorOverTarget, "The key works only with a combatant under the cursor that the use can target.");
    QARN_MEANS(cursorOverInRange, "With `onlyCursorOverTarget`, that combatant must be within the use's range.");
    QARN_MEANS(useCursorOverTarget, "The combatant under the cursor is taken as the target when it can be.");
    QARN_MEANS(useAutoTarget, "The target is chosen by auto targeting.");
    QARN_MEANS(autoTargetOnly, "With `useAutoTarget`, only for uses that have auto target settings of their own.");
    QARN_MEANS(useGroupTarget, "The group's chosen target is taken first.");
    QARN_MEANS(useIndividualTarget, "The user's own chosen target is taken.");
    QARN_MEANS(prioritizeRaycast, "A use that aims at a point goes to ray aiming before chosen targets.");
    QARN_MEANS(noTargetSelection,
               "Without a chosen target, the key does nothing in place of opening the target selection.");
    QARN_MEANS(needTargets, "Without a chosen target, the key does nothing when the use has no possible targets.");
}

// Ten parameters of the same type follow each other, so the compiler cannot notice two that are
// swapped. Keep the order as it is and name the arguments in calls, as `Default` does.
ControlMapTargeting::ControlMapTargeting(bool onlyCursorOverTarget, bool cursorOverInRange, bool useCursorOverTarget,
                                         bool useAutoTarget, bool autoTargetOnly, bool useGroupTarget,
                                         bool useIndividualTarget, bool prioritizeRaycast, bool noTargetSelection,
                                         bool needTargets)
    : onlyCursorOverTarget(onlyCursorOverTarget),
      cursorOverInRange(cursorOverInRange),
      useCursorOverTarget(useCursorOverTarget),
      useAutoTarget(useAutoTarget),
      autoTargetOnly(autoTargetOnly),
      useGroupTarget(useGroupTarget),
      useIndividualTarget(useIndividualTarget),
      prioritizeRaycast(prioritizeRaycast),
      noTargetSelection(noTargetSelection),
      needTargets(needTargets) {}

Ref<ControlMapTargeting> ControlMapTargeting::Default() {
    // Created on the first call and kept until the program ends. All callers receive this same
    // object, so a change made through one reference shows up for everyone; code that needs other
    // values should make its own. Auto targeting, the group target and the individual target are
    // on, and the remaining seven switches are off.
    static Ref<ControlMapTargeting> shared =
        Make<ControlMapTargeting>(/*onlyCursorOverTarget=*/false, /*cursorOverInRange=*/false,
                                  /*useCursorOverTarget=*/false, /*useAutoTarget=*/true, /*autoTargetOnly=*/false,
                                  /*useGroupTarget=*/true, /*useIndividualTarget=*/true, /*prioritizeRaycast=*/false,
                                  /*noTargetSelection=*/false, /*needTargets=*/false);
    return shared;
}

}  // namespace QarnFramework
