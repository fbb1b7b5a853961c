/*
 * Routes the ignore check of a status value attribute change to Unbuilt::Result and passes its
 * data to BaseData.
 */
#include "framework/combatants/status/status_value_attribute_change.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::StatusValueAttributeChange::IgnoreDefID(int a0)
    -> decltype(std::declval<QarnFramework::StatusValueAttributeChange&>().IgnoreDefID(std::declval<int>())) {
    // a0 is not compared with any stored ID here, and no value is singled out.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::StatusValueAttributeChange&>().IgnoreDefID(
        std::declval<int>()))>("StatusValueAttributeChange.IgnoreDefID");
}

auto QarnFramework::StatusValueAttributeChange::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::StatusValueAttributeChange&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
