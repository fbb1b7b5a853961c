#include "framework/game/control/key_controls.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::AxisControl::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AxisControl&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    AudibleControl::SetData(a0);
}

auto QarnFramework::ToggleKeySetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ToggleKeySetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    AudibleControl::SetData(a0);
}
