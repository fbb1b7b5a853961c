#include "framework/game/control/game_controls_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::GameControlsSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::GameControlsSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
