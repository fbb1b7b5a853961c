/*
 * Defines BaseBattle members along two routes: SetData hands its data object to BaseData::SetData,
 * while the others return through Unbuilt::Result with their own return type and name string. The
 * bodies touch no battle field directly, so whatever SetData stores is decided in the base call.
 */
#include "framework/battle/systems/base_battle.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BaseBattle::CombatantLeftBattleGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BaseBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BaseBattle.CombatantLeftBattleGroup");
}

auto QarnFramework::BaseBattle::SetData(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::BaseBattle&>().SetData(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    // The BaseData:: qualifier is needed, since a plain SetData(a0) would find this member again
    // and recurse without end. A qualified call also bypasses virtual dispatch, so an override
    // further down cannot be re-entered from here.
    BaseData::SetData(a0);
}

auto QarnFramework::BaseBattle::SetDecisionTime(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::BaseBattle&>().SetDecisionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattle&>().SetDecisionTime(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("BaseBattle.SetDecisionTime");
}

auto QarnFramework::BaseBattle::StartBattle(bool a0)
    -> decltype(std::declval<QarnFramework::BaseBattle&>().StartBattle(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BaseBattle&>().StartBattle(std::declval<bool>()))>(
        "BaseBattle.StartBattle");
}
