#pragma once

#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// How a shortcut that is used by a key finds its targets.
class ControlMapTargeting : public BaseData {
    QARN_DECLARE(ControlMapTargeting);

public:
    bool onlyCursorOverTarget = false;
    bool cursorOverInRange = false;
    bool useCursorOverTarget = false;
    bool useAutoTarget = false;
    bool autoTargetOnly = false;
    bool useGroupTarget = true;
    bool useIndividualTarget = true;
    bool prioritizeRaycast = false;
    bool noTargetSelection = false;
    bool needTargets = false;

    ControlMapTargeting() = default;
    ControlMapTargeting(bool onlyCursorOverTarget, bool cursorOverInRange, bool useCursorOverTarget, bool useAutoTarget,
                        bool autoTargetOnly, bool useGroupTarget, bool useIndividualTarget, bool prioritizeRaycast,
                        bool noTargetSelection, bool needTargets);

    /// The one instance that is used where no key is involved.
    static Ref<ControlMapTargeting> Default();
};

}  // namespace QarnFramework
