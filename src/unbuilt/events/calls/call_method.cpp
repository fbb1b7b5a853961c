#include "framework/events/calls/call_method.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::CallParameter::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::CallParameter&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
