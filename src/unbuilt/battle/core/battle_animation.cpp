#include "framework/battle/core/battle_animation.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleAnimation::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleAnimation&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    BaseData::SetData(a0);
}

auto QarnFramework::BattleAnimationSetting::GetBattleAnimation(
    Foundation::Ref<QarnFramework::Combatant> a0, Foundation::List<Foundation::Ref<QarnFramework::BattleEvent>>& a1)
    -> decltype(std::declval<QarnFramework::BattleAnimationSetting&>().GetBattleAnimation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleEvent>>&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleAnimationSetting&>().GetBattleAnimation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleEvent>>&>()))>(
        "BattleAnimationSetting.GetBattleAnimation");
}
