/*
 * Declares two stored records, one with the switches for the sources of tooltips and one with the
 * test that a single tooltip must pass.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Where tooltips come from.
class TooltipSettings : public BaseData {
    QARN_DECLARE(TooltipSettings);

public:
    bool selectionTooltip = false;
    bool previewTooltip = false;
    bool blockedFocusLock = false;
    bool playerActionTooltip = false;
    bool allyActionTooltip = false;
    bool enemyActionTooltip = false;
    bool noCounterTooltips = false;
};

/// A condition on the thing that a tooltip describes.
class TooltipRequirement : public BaseData {
    QARN_DECLARE(TooltipRequirement);

public:
    // While these four stay at `Ignore`, no property rejects a tooltip and `condition` alone
    // decides.
    Consider hasEquipDurability = Consider::Ignore;
    Consider isPassiveAbility = Consider::Ignore;
    Consider hasAbilityUseCount = Consider::Ignore;
    Consider hasReuse = Consider::Ignore;
    bool useTooltipVariables = false;
    Ref<VariableCondition> condition = MakeDefault();

    bool Check(Ref<IContentSimple> tooltip);
    // The result may be null, which `Check` treats as failed conditions.
    Ref<VariableHandler> GetUsedVariableHandler(Ref<Managed> tooltip) const;
};

}  // namespace QarnFramework
