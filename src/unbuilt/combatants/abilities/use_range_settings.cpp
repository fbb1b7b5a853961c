/*
 * Hands the data object of UseRangeSettings straight to BaseData, adding no step of its own before
 * or after.
 */
#include "framework/combatants/abilities/use_range_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::UseRangeSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::UseRangeSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The explicit qualifier selects the base version; without it the call would re-enter this
    // method.
    BaseData::SetData(a0);
}
