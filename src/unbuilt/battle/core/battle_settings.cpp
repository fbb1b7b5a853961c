/*
 * BattleSettings passes its data object to BaseSettings, not to the BaseData used by the record
 * classes.
 */
#include "framework/battle/core/battle_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseSettings::SetData(a0);
}
