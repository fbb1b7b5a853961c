/*
 * Hands the DataObject given to a StatusValueChangeEvent straight to BaseData, reading no field of
 * its own from it.
 */
#include "framework/combatants/status/status_value_notifications.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusValueChangeEvent::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValueChangeEvent&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
