#include "framework/battle/systems/battle_system_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleSystemSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleSystemSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
