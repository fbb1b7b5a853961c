#include "framework/game/control/control_map.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::ControlMap::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ControlMap&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

auto QarnFramework::ControlMapKey::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::ControlMapKey&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::ControlMap::Tick(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ControlMap&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ControlMap&>().Tick(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ControlMap.Tick");
}
