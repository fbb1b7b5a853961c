#include "framework/combatants/abilities/use_range_settings.h"

namespace QarnFramework {

QARN_CLASS(UseRangeSettings, BaseData) {
    QARN_STORED(rangeDefault, useFieldRange, rangeField, useTurnBasedRange, rangeTurnBased, useActiveTimeRange,
                rangeActiveTime, useRealTimeRange, rangeRealTime, usePhaseRange, rangePhase);
}

}  // namespace QarnFramework
