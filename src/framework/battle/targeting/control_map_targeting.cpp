#include "framework/battle/targeting/control_map_targeting.h"

namespace QarnFramework {

QARN_CLASS(ControlMapTargeting, BaseData) {
    QARN_STORED(onlyCursorOverTarget, cursorOverInRange, useCursorOverTarget, useAutoTarget, autoTargetOnly,
                useGroupTarget, useIndividualTarget, prioritizeRaycast, noTargetSelection, needTargets);
}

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
    static Ref<ControlMapTargeting> shared =
        Make<ControlMapTargeting>(/*onlyCursorOverTarget=*/false, /*cursorOverInRange=*/false,
                                  /*useCursorOverTarget=*/false, /*useAutoTarget=*/true, /*autoTargetOnly=*/false,
                                  /*useGroupTarget=*/true, /*useIndividualTarget=*/true, /*prioritizeRaycast=*/false,
                                  /*noTargetSelection=*/false, /*needTargets=*/false);
    return shared;
}

}  // namespace QarnFramework
