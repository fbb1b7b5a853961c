/*
 * Loads a UseRangeCheck by forwarding its DataObject to the inherited BaseData::SetData, with no
 * step before or after.
 */
#include "framework/battle/targeting/use_range_check.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UseRangeCheck::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UseRangeCheck&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // a0 goes on without a null test, so the base decides what an empty reference means.
    BaseData::SetData(a0);
}
