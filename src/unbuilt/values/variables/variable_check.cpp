/*
 * Passes the data of two variable check classes to BaseData::SetData.
 */
#include "framework/values/variables/variable_check.h"

#include "unbuilt/unbuilt.h"

// Does not go through CheckVariableBase::SetData, so a step added there would not run here.
auto QarnFramework::CheckGameVariable::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CheckGameVariable&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::CheckVariableBase::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CheckVariableBase&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
