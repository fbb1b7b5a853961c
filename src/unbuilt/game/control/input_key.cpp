#include "framework/game/control/input_key.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::InputKey::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::InputKey&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseIndexData::SetData(a0);
}
