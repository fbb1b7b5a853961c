/*
 * Sets up AutoStartBattleSettings and BattleStartMoveDetection with empty constructors, loads the
 * former through BaseData, and answers Check with a labelled Unbuilt::Result value.
 */
#include "framework/battle/core/battle_start_settings.h"

#include "unbuilt/unbuilt.h"

QarnFramework::AutoStartBattleSettings::AutoStartBattleSettings(bool a0) {}

auto QarnFramework::AutoStartBattleSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::AutoStartBattleSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The qualified name calls the base version directly, which keeps this method from calling
    // itself.
    BaseData::SetData(a0);
}

QarnFramework::BattleStartMoveDetection::BattleStartMoveDetection() {}

// Both parameters have the same type, so the compiler cannot catch a swapped pair. Passing one
// combatant twice is not singled out here either.
auto QarnFramework::AutoStartBattleSettings::Check(Foundation::Ref<QarnFramework::Combatant> a0,
                                                   Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::AutoStartBattleSettings&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::AutoStartBattleSettings&>().Check(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("AutoStartBattleSettings.Check");
}
