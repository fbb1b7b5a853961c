/*
 * SetData hands its data object on to the base class, while CursorOverTargetInformation returns
 * whatever Unbuilt::Result gives for a fixed label. Both write their return type as the decltype
 * of a call to themselves, so it follows the class declaration. That call is never evaluated, so
 * it causes no recursion.
 */
#include "framework/battle/targeting/battle_target_settings.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleTargetSettings::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BattleTargetSettings&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseSettings:: qualifier selects the base version; a plain SetData(a0) would find this
    // class's own method and call it again without end.
    BaseSettings::SetData(a0);
}

auto QarnFramework::BattleTargetSettings::CursorOverTargetInformation(Foundation::Ref<QarnFramework::Combatant> a0,
                                                                      bool a1)
    -> decltype(std::declval<QarnFramework::BattleTargetSettings&>().CursorOverTargetInformation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    // Result cannot deduce a type from a string argument, so the return type has to be named
    // explicitly. Neither a0 nor a1 is read.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleTargetSettings&>().CursorOverTargetInformation(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "BattleTargetSettings.CursorOverTargetInformation");
}
