#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A use range, with exceptions for the field and for each battle system.
class UseRangeSettings : public BaseData {
    QARN_DECLARE(UseRangeSettings);

public:
    Ref<UseRange> rangeDefault = MakeDefault();
    bool useFieldRange = false;
    Ref<UseRange> rangeField;
    bool useTurnBasedRange = false;
    Ref<UseRange> rangeTurnBased;
    bool useActiveTimeRange = false;
    Ref<UseRange> rangeActiveTime;
    bool useRealTimeRange = false;
    Ref<UseRange> rangeRealTime;
    bool usePhaseRange = false;
    Ref<UseRange> rangePhase;

    void SetData(Ref<DataObject> data) override;
    Ref<UseRange> GetUseRange(Ref<Combatant> user);
};

}  // namespace QarnFramework
