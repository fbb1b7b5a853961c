/*
 * Passes the DataObject for AbsorbStatusValue and for ValueChange on to BaseData; neither type
 * reads a field from it first, and the two do not call each other.
 */
#include "framework/combatants/status/value_change.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AbsorbStatusValue::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AbsorbStatusValue&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::ValueChange::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ValueChange&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
