#include "framework/battle/core/battle.h"

#include "unbuilt/unbuilt.h"

QarnFramework::Battle::Battle() {}

auto QarnFramework::Battle::LoadGame(Foundation::Ref<QarnFramework::DataObject> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().LoadGame(
        std::declval<Foundation::Ref<QarnFramework::DataObject>>()))>("Battle.LoadGame");
}

auto QarnFramework::Battle::SaveGame() -> decltype(std::declval<QarnFramework::Battle&>().SaveGame()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SaveGame())>("Battle.SaveGame");
}

auto QarnFramework::Battle::CombatantLeftBattleGroup(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CombatantLeftBattleGroup(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CombatantLeftBattleGroup");
}

auto QarnFramework::Battle::DoCombatantTick() -> decltype(std::declval<QarnFramework::Battle&>().DoCombatantTick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().DoCombatantTick())>(
        "Battle.DoCombatantTick");
}

auto QarnFramework::Battle::EndBonus(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().EndBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().EndBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.EndBonus");
}

auto QarnFramework::Battle::Join(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().Join(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.Join");
}

auto QarnFramework::Battle::RemoveCombatant(Foundation::Ref<QarnFramework::Combatant> a0, bool a1, bool a2)
    -> decltype(std::declval<QarnFramework::Battle&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().RemoveCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<bool>(), std::declval<bool>()))>(
        "Battle.RemoveCombatant");
}

auto QarnFramework::Battle::ReviveBonus(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().ReviveBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ReviveBonus(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.ReviveBonus");
}

auto QarnFramework::Battle::ClearBattle() -> decltype(std::declval<QarnFramework::Battle&>().ClearBattle()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ClearBattle())>("Battle.ClearBattle");
}

// An idle battle, so that combatants can die and be checked for battle before battles are written.
Foundation::Ref<QarnFramework::Battle> QarnFramework::Battle::Instance() {
    WarnNotSupported("Battle.Instance");
    return Make<Battle>();
}

auto QarnFramework::Battle::Tick() -> decltype(std::declval<QarnFramework::Battle&>().Tick()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().Tick())>("Battle.Tick");
}

auto QarnFramework::Battle::ChangeMenuAbilityLevel(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().ChangeMenuAbilityLevel(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ChangeMenuAbilityLevel(
        std::declval<int>()))>("Battle.ChangeMenuAbilityLevel");
}

auto QarnFramework::Battle::ChangeMenuUserIndex(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().ChangeMenuUserIndex(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().ChangeMenuUserIndex(std::declval<int>()))>(
        "Battle.ChangeMenuUserIndex");
}

auto QarnFramework::Battle::DoPlayerActionsBlock(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().DoPlayerActionsBlock(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().DoPlayerActionsBlock(std::declval<int>()))>(
        "Battle.DoPlayerActionsBlock");
}

auto QarnFramework::Battle::GetMenuUser() -> decltype(std::declval<QarnFramework::Battle&>().GetMenuUser()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetMenuUser())>("Battle.GetMenuUser");
}

auto QarnFramework::Battle::SetPlayerMaxBattleGroupSize(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleGroupSize(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleGroupSize(
        std::declval<int>()))>("Battle.SetPlayerMaxBattleGroupSize");
}

auto QarnFramework::Battle::SetPlayerMaxBattleReserveSize(int a0)
    -> decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleReserveSize(std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SetPlayerMaxBattleReserveSize(
        std::declval<int>()))>("Battle.SetPlayerMaxBattleReserveSize");
}

auto QarnFramework::Battle::CheckBattleEnd() -> decltype(std::declval<QarnFramework::Battle&>().CheckBattleEnd()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CheckBattleEnd())>("Battle.CheckBattleEnd");
}

auto QarnFramework::Battle::EnemyDefeated(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().EnemyDefeated(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().EnemyDefeated(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.EnemyDefeated");
}

auto QarnFramework::Battle::RemoveChoosingCombatant(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().RemoveChoosingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().RemoveChoosingCombatant(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.RemoveChoosingCombatant");
}

auto QarnFramework::Battle::SelectingCombatant()
    -> decltype(std::declval<QarnFramework::Battle&>().SelectingCombatant()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().SelectingCombatant())>(
        "Battle.SelectingCombatant");
}

auto QarnFramework::Battle::CombatantClicked(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CombatantClicked(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CombatantClicked");
}

auto QarnFramework::Battle::LeftBattleArena(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().LeftBattleArena(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().LeftBattleArena(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.LeftBattleArena");
}

auto QarnFramework::Battle::CanCounter() -> decltype(std::declval<QarnFramework::Battle&>().CanCounter()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CanCounter())>("Battle.CanCounter");
}

auto QarnFramework::Battle::CombatantCursorOver(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().CombatantCursorOver(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().CombatantCursorOver(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.CombatantCursorOver");
}

auto QarnFramework::Battle::GetDefendActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetDefendActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetDefendActionCost");
}

auto QarnFramework::Battle::GetEscapeActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetEscapeActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetEscapeActionCost");
}

auto QarnFramework::Battle::GetNoneActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetNoneActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetNoneActionCost");
}

auto QarnFramework::Battle::GetGridMoveActionCost(Foundation::Ref<QarnFramework::Combatant> a0)
    -> decltype(std::declval<QarnFramework::Battle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::Battle&>().GetGridMoveActionCost(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>()))>("Battle.GetGridMoveActionCost");
}
