#include "framework/game/player/player_control_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::PlayerControlSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::PlayerControlSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
