/*
 * Hands LevelUpBonus data on to BaseData.
 */
#include "framework/combatants/status/level_up_bonus.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::LevelUpBonus::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::LevelUpBonus&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // Without the qualifier this would call itself instead of BaseData.
    BaseData::SetData(a0);
}
