#include "framework/game/control/input_key.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InputKey::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InputKey&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}

auto QarnFramework::InputKey::Tick() -> decltype(std::declval<QarnFramework::InputKey&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InputKey&>().Tick())>("InputKey.Tick");
}

auto QarnFramework::InputKey::TickCollection() -> decltype(std::declval<QarnFramework::InputKey&>().TickCollection()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::InputKey&>().TickCollection())>(
        "InputKey.TickCollection");
}
