#include "framework/battle/core/battle_animation.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleAnimation::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleAnimation&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}
