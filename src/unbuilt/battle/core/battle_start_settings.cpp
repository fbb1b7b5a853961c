#include "framework/battle/core/battle_start_settings.h"

#include "unbuilt/unbuilt.h"

QarnFramework::AutoStartBattleSettings::AutoStartBattleSettings(bool a0) {}

auto QarnFramework::AutoStartBattleSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AutoStartBattleSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

QarnFramework::BattleStartMoveDetection::BattleStartMoveDetection() {}
