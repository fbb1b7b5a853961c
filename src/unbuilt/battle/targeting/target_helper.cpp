#include "framework/battle/targeting/target_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::TargetHelper::CheckDeath(Foundation::Ref<QarnFramework::Combatant> a0, QarnFramework::Consider a1)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().CheckDeath(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>()))>(
        "TargetHelper.CheckDeath");
}

auto QarnFramework::TargetHelper::CheckInBattle(Foundation::Ref<QarnFramework::Combatant> a0,
                                                QarnFramework::Consider a1)
    -> decltype(std::declval<QarnFramework::TargetHelper&>().CheckInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::TargetHelper&>().CheckInBattle(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<QarnFramework::Consider>()))>(
        "TargetHelper.CheckInBattle");
}
