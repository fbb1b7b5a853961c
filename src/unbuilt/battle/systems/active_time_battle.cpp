/*
 * Defines members of ActiveTimeBattle, each of which makes one call to Unbuilt::Result with the
 * member's return type as template argument and a "Class.Method" string as the only function
 * argument. No body reads or writes a field of the battle, and none calls another member, so these
 * definitions set no order of calls among themselves. The return types are not written out:
 * decltype takes each one from the class declaration, which leaves the header as the single place
 * that fixes them.
 */
#include "framework/battle/systems/active_time_battle.h"

#include "unbuilt/unbuilt.h"

// The trailing type asks what a call to ActionFinished with one Ref<BaseAction> would return, so
// the definition follows the header when the return type changes there. The call inside decltype
// is an unevaluated operand: it is checked by the compiler but never run, so it is no recursion
// and needs no live battle or action.
auto QarnFramework::ActiveTimeBattle::ActionFinished(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().ActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    // The decltype is repeated as template argument so that the type asked of Unbuilt::Result is
    // exactly the type this member returns. The form also suits a void member, because C++ lets a
    // void function return an expression of type void.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().ActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("ActiveTimeBattle.ActionFinished");
}

// A new parameter type has to be entered in the parameter list and in both declval lists. A list
// left on the old type would either fail to compile or, if a conversion or another overload
// accepts it, quietly answer for a different call.
auto QarnFramework::ActiveTimeBattle::CanChoose(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().CanChoose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().CanChoose(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.CanChoose");
}

// BaseBattle, PhaseBattle and TurnBasedBattle define a member of this name as well. Because the
// query is made on ActiveTimeBattle&, lookup starts in this class and the declaration found here
// supplies the type.
auto QarnFramework::ActiveTimeBattle::CombatantLeftBattleGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.CombatantLeftBattleGroup");
}

// declval<ActiveTimeBattle&>() stands for an lvalue of the class without constructing one, so the
// query works whatever constructors the class has.
auto QarnFramework::ActiveTimeBattle::DoCombatantTick()
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().DoCombatantTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().DoCombatantTick())>(
        "ActiveTimeBattle.DoCombatantTick");
}

// The name string is a literal and is not derived from the function, so renaming the member leaves
// the old text in place unless both are edited together.
auto QarnFramework::ActiveTimeBattle::EndBattle()
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().EndBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().EndBattle())>(
        "ActiveTimeBattle.EndBattle");
}

// The five action cost members match those of ActionPointBattle in name and parameter type. Their
// strings differ in the class prefix, for example "ActiveTimeBattle.GetDefendActionCost" against
// "ActionPointBattle.GetDefendActionCost", and that prefix tells the two apart.
auto QarnFramework::ActiveTimeBattle::GetChangeMemberActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetChangeMemberActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetChangeMemberActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.GetChangeMemberActionCost");
}

// a0 is not passed on and not inspected, so the path through this body is the same whichever
// combatant the Ref holds.
auto QarnFramework::ActiveTimeBattle::GetDefendActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.GetDefendActionCost");
}

auto QarnFramework::ActiveTimeBattle::GetEscapeActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.GetEscapeActionCost");
}

auto QarnFramework::ActiveTimeBattle::GetGridMoveActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.GetGridMoveActionCost");
}

auto QarnFramework::ActiveTimeBattle::GetNoneActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.GetNoneActionCost");
}

// The name reads like a yes-or-no question, but the type is still whatever the header declares;
// nothing in this definition forces bool.
auto QarnFramework::ActiveTimeBattle::IsCastTimeTick()
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().IsCastTimeTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().IsCastTimeTick())>(
        "ActiveTimeBattle.IsCastTimeTick");
}

// PhaseBattle, RealTimeBattle and TurnBasedBattle have their own definitions of this member, so an
// edit here does not carry over to them.
auto QarnFramework::ActiveTimeBattle::PerformNextActionNow()
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().PerformNextActionNow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().PerformNextActionNow())>(
        "ActiveTimeBattle.PerformNextActionNow");
}

// This member and SetSelectingCombatant share no field in their bodies; each goes to
// Unbuilt::Result separately under its own name.
auto QarnFramework::ActiveTimeBattle::SelectingCombatant()
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().SelectingCombatant()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().SelectingCombatant())>(
        "ActiveTimeBattle.SelectingCombatant");
}

auto QarnFramework::ActiveTimeBattle::SetSelectingCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().SetSelectingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().SetSelectingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("ActiveTimeBattle.SetSelectingCombatant");
}

// declval<bool>() supplies the type of the argument without choosing true or false. At run time
// both values of a0 lead to the same call.
auto QarnFramework::ActiveTimeBattle::StartBattle(bool a0)
    -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().StartBattle(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().StartBattle(
        std::declval<bool>()))>("ActiveTimeBattle.StartBattle");
}

auto QarnFramework::ActiveTimeBattle::Tick() -> decltype(std::declval<QarnFramework::ActiveTimeBattle&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::ActiveTimeBattle&>().Tick())>("ActiveTimeBattle.Tick");
}
