/*
 * Hands StatusValueDistributionPoints data on to BaseData.
 */
#include "framework/combatants/status/status_value_distribution.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusValueDistributionPoints::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValueDistributionPoints&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Any setup that must follow the base load belongs after this call.
    BaseData::SetData(a0);
}
