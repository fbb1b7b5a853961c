#include "framework/events/values/event_inputs.h"

#include "unbuilt/unbuilt.h"

QarnFramework::GameVariableInput::GameVariableInput() {}

auto QarnFramework::GameVariableInput::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameVariableInput&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
