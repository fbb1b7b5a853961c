#pragma once

#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Range tests of a use range check, with the variables of the shortcut that is measured.
using RangeCheck = Callback<bool(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source)>;
using RangeCheckCell =
    Callback<bool(Ref<Combatant> user, Ref<BattleGridCellComponent> cell, Ref<IVariableSource> source)>;

/// Tests that nothing stands between two objects.
class RaycastLOS : public BaseData {
    QARN_DECLARE(RaycastLOS);

public:
    bool useRaycast = false;
    LayerMask layerMask = LayerMask::All();
    std::string childNameUser;
    std::string childNameTarget;

    bool Check(Ref<WorldObject> user, Ref<WorldObject> target) const;
};

/// Tests how far above or below the user a target is.
class HeightDifferenceCheck : public BaseData {
    QARN_DECLARE(HeightDifferenceCheck);

public:
    bool isAbove = false;
    float aboveMin = 0;
    bool aboveUseMax = false;
    float aboveMax = 5;
    bool isBelow = false;
    float belowMin = 0;
    bool belowUseMax = false;
    float belowMax = 5;

    bool Check(Ref<Combatant> user, Ref<Combatant> target) const;
    bool Check(Ref<Combatant> user, Vector3 target) const;
    bool Check(Vector3 user, Vector3 target) const;
    bool Check(Vector3 user, Vector3 target, HorizontalPlaneType plane) const;
    std::string GetInfoText() const;
};

}  // namespace QarnFramework
