/*
 * Defines queries on one grid cell and the method that sets its combatant, each asking
 * Unbuilt::Result for the declared type under a fixed name. The queries do not read what
 * SetCombatant was given, so in this code no order between setting and asking has an effect.
 */
#include "framework/battle/grid/battle_grid_cell_component.h"

#include "unbuilt/unbuilt.h"

// The definition carries no const. Adding it to the declaration alone would leave this definition
// matching nothing, so both the header and this signature have to change.
auto QarnFramework::BattleGridCellComponent::CubeCoord()
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().CubeCoord()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().CubeCoord())>(
        "BattleGridCellComponent.CubeCoord");
}

// The list is a non-const reference, so the caller must pass a named list; a temporary does not
// bind. This body neither clears nor fills it, so what it held before the call stays.
auto QarnFramework::BattleGridCellComponent::GetCombatants(
    Foundation::List<Foundation::Ref<QarnFramework::Combatant>>& a0,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>)> a1)
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().GetCombatants(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().GetCombatants(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::Combatant>>&>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::Combatant>)>>()))>(
        "BattleGridCellComponent.GetCombatants");
}

// Emptiness is asked for separately from IsBlocked, and neither answer is derived from the other
// here.
auto QarnFramework::BattleGridCellComponent::IsEmpty()
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().IsEmpty()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().IsEmpty())>(
        "BattleGridCellComponent.IsEmpty");
}

auto QarnFramework::BattleGridCellComponent::HasEvents()
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().HasEvents()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().HasEvents())>(
        "BattleGridCellComponent.HasEvents");
}

// The combatant is not dereferenced, so a null a0 takes the same path as a real one.
auto QarnFramework::BattleGridCellComponent::SetCombatant(Foundation::Ref<QarnFramework::Combatant> a0, bool a1)
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().SetCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().SetCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>()))>(
        "BattleGridCellComponent.SetCombatant");
}

auto QarnFramework::BattleGridCellComponent::IsBlocked()
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().IsBlocked()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().IsBlocked())>(
        "BattleGridCellComponent.IsBlocked");
}

auto QarnFramework::BattleGridCellComponent::SpawnRotation()
    -> decltype(std::declval<QarnFramework::BattleGridCellComponent&>().SpawnRotation()) {
    // A rotation type need not be named here: the decltype brings it in, and the header stays the
    // one place that states it.
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridCellComponent&>().SpawnRotation())>(
        "BattleGridCellComponent.SpawnRotation");
}
