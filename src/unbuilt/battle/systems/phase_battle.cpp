/*
 * Defines the PhaseBattle constructor and a set of members that each return the outcome of one
 * Unbuilt::Result call. Control goes straight from the caller through the member to that call,
 * carrying a return type and a name string but neither the arguments nor the battle object. The
 * bodies share no state and do not call one another, so turn, menu and scene members can be edited
 * independently. The constructor is the exception in form: it has an empty body and makes no such
 * call.
 */
#include "framework/battle/systems/phase_battle.h"

#include "unbuilt/unbuilt.h"

// TurnBasedBattle defines ActionAdded, BattleMenuCanceled, CombatantChanged and
// CombatantJoinTurnOrder with the same parameter types. The two sets are written out separately,
// so a signature change in one does not reach the other.
auto QarnFramework::PhaseBattle::ActionAdded(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().ActionAdded(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    // The class name occurs in the qualifier, in both type queries and in the string. If one query
    // named a different class with a matching member, it could still compile but would follow that
    // other class's declaration.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().ActionAdded(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("PhaseBattle.ActionAdded");
}

auto QarnFramework::PhaseBattle::ActionFinished(Foundation::Ref<QarnFramework::BaseAction> a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().ActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().ActionFinished(
        std::declval<Foundation::Ref<QarnFramework::BaseAction>>()))>("PhaseBattle.ActionFinished");
}

// The leading auto does not deduce anything here, because the arrow states the type. Without the
// arrow the return type would be deduced from the body, and the definition would no longer match a
// declaration that names its type.
auto QarnFramework::PhaseBattle::BattleMenuCanceled(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().BattleMenuCanceled(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().BattleMenuCanceled(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PhaseBattle.BattleMenuCanceled");
}

// Both parameters have the same type, so the compiler cannot notice when a caller swaps them. The
// query needs two declval entries as well; with one, it would not match this two-parameter member.
auto QarnFramework::PhaseBattle::CombatantChanged(Foundation::Ref<QarnFramework::Combatant> a0,
                                                  Foundation::Ref<QarnFramework::Combatant> a1)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantChanged(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(),
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PhaseBattle.CombatantChanged");
}

auto QarnFramework::PhaseBattle::CombatantClicked(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PhaseBattle.CombatantClicked");
}

auto QarnFramework::PhaseBattle::CombatantJoinTurnOrder(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantJoinTurnOrder(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantJoinTurnOrder(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PhaseBattle.CombatantJoinTurnOrder");
}

auto QarnFramework::PhaseBattle::CombatantLeftBattleGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("PhaseBattle.CombatantLeftBattleGroup");
}

// The string drops the QarnFramework namespace and keeps only class and method, so it is unique
// only as long as no other namespace reuses the pair.
auto QarnFramework::PhaseBattle::DontDestroy() -> decltype(std::declval<QarnFramework::PhaseBattle&>().DontDestroy()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().DontDestroy())>(
        "PhaseBattle.DontDestroy");
}

auto QarnFramework::PhaseBattle::EndBattle() -> decltype(std::declval<QarnFramework::PhaseBattle&>().EndBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().EndBattle())>("PhaseBattle.EndBattle");
}

auto QarnFramework::PhaseBattle::EventEnded() -> decltype(std::declval<QarnFramework::PhaseBattle&>().EventEnded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().EventEnded())>(
        "PhaseBattle.EventEnded");
}

// Defined without const, so this member cannot be called through a const PhaseBattle. Adding const
// means changing the header, this definition and the declval object type together.
auto QarnFramework::PhaseBattle::IsMenuBackAllowed()
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().IsMenuBackAllowed()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().IsMenuBackAllowed())>(
        "PhaseBattle.IsMenuBackAllowed");
}

// A definition outside the class must match a declaration inside it, so a parameter added only in
// the header makes this line fail to compile instead of drifting apart unnoticed.
auto QarnFramework::PhaseBattle::OnSceneLoaded()
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().OnSceneLoaded()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().OnSceneLoaded())>(
        "PhaseBattle.OnSceneLoaded");
}

auto QarnFramework::PhaseBattle::PerformNextActionNow()
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().PerformNextActionNow()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().PerformNextActionNow())>(
        "PhaseBattle.PerformNextActionNow");
}

// The body is empty, yet base constructors and any member initializers in the class still run
// before it. As a user-provided constructor it also means that PhaseBattle() does not zero the
// object first, so a field of built-in type without an initializer starts with an indeterminate
// value.
QarnFramework::PhaseBattle::PhaseBattle() {}

// This body does not itself call BaseBattle::StartBattle or ClearCurrentFaction; code that relies
// on either has to call it explicitly.
auto QarnFramework::PhaseBattle::StartBattle(bool a0)
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().StartBattle(std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().StartBattle(std::declval<bool>()))>(
        "PhaseBattle.StartBattle");
}

auto QarnFramework::PhaseBattle::Tick() -> decltype(std::declval<QarnFramework::PhaseBattle&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().Tick())>("PhaseBattle.Tick");
}

// decltype of a call keeps the declared return type exactly, including a reference. Plain auto
// deduction would drop the reference and return a copy.
auto QarnFramework::PhaseBattle::WorldObject() -> decltype(std::declval<QarnFramework::PhaseBattle&>().WorldObject()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().WorldObject())>(
        "PhaseBattle.WorldObject");
}

// Being a member, the function may name itself in the type query even if the header declares it
// private or protected.
auto QarnFramework::PhaseBattle::ClearCurrentFaction()
    -> decltype(std::declval<QarnFramework::PhaseBattle&>().ClearCurrentFaction()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::PhaseBattle&>().ClearCurrentFaction())>(
        "PhaseBattle.ClearCurrentFaction");
}
