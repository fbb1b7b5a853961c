#include "framework/battle/targeting/battle_target_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleTargetSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleTargetSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
