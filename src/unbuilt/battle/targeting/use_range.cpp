/*
 * Hands a BattleRangeSetting's incoming DataObject straight to BaseData::SetData and reads no
 * setting of its own.
 */
#include "framework/battle/targeting/use_range.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleRangeSetting::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleRangeSetting&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier fixes the base version at compile time; an unqualified call would
    // name this method again and recurse without end.
    BaseData::SetData(a0);
}
