/*
 * BattleAdvantage adds no handling of its own to SetData and leaves the whole data object to
 * BaseData.
 */
#include "framework/battle/core/battle_bonuses.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleAdvantage::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleAdvantage&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
