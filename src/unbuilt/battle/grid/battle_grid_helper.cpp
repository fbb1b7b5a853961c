#include "framework/battle/grid/battle_grid_helper.h"

#include "unbuilt/unbuilt.h"

auto QarnFramework::BattleGridHelper::IsCellType(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                 Foundation::List<int> const& a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsCellType(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<int> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsCellType(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::List<int> const&>()))>("BattleGridHelper.IsCellType");
}

auto QarnFramework::BattleGridHelper::GetCell(Foundation::List<Foundation::Ref<Engine::WorldObject>> const& a0)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::List<Foundation::Ref<Engine::WorldObject>> const&>()))>("BattleGridHelper.GetCell");
}

auto QarnFramework::BattleGridHelper::RotateToPosition(Foundation::Ref<QarnFramework::Combatant> a0, Engine::Vector3 a1,
                                                       bool a2)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().RotateToPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().RotateToPosition(
        std::declval<Foundation::Ref<QarnFramework::Combatant>>(), std::declval<Engine::Vector3>(),
        std::declval<bool>()))>("BattleGridHelper.RotateToPosition");
}

auto QarnFramework::BattleGridHelper::GetDirectionRotation(Foundation::Ref<Engine::WorldObject> a0,
                                                           QarnFramework::GridDirectionRotationType a1, bool a2)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetDirectionRotation(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<QarnFramework::GridDirectionRotationType>(),
        std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetDirectionRotation(
        std::declval<Foundation::Ref<Engine::WorldObject>>(), std::declval<QarnFramework::GridDirectionRotationType>(),
        std::declval<bool>()))>("BattleGridHelper.GetDirectionRotation");
}

auto QarnFramework::BattleGridHelper::IsUnblockedEmptyCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsUnblockedEmptyCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsUnblockedEmptyCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>()))>(
        "BattleGridHelper.IsUnblockedEmptyCell");
}

// Every battle picks its grid geometry at the start, whether it uses a grid or not: a project without grids misses
// nothing here, so it is told nothing.
void QarnFramework::BattleGridHelper::SetInstance(Foundation::Ref<QarnFramework::BattleSystemSettings>) {}

auto QarnFramework::BattleGridHelper::Highlight(
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const& a0,
    QarnFramework::GridHighlightType a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().Highlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().Highlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>()))>("BattleGridHelper.Highlight");
}

auto QarnFramework::BattleGridHelper::StopHighlight(
    Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const& a0,
    QarnFramework::GridHighlightType a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().StopHighlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().StopHighlight(
        std::declval<Foundation::List<Foundation::Ref<QarnFramework::BattleGridCellComponent>> const&>(),
        std::declval<QarnFramework::GridHighlightType>()))>("BattleGridHelper.StopHighlight");
}

auto QarnFramework::BattleGridHelper::GetCell(Foundation::Ref<Engine::WorldObject> a0)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::Ref<Engine::WorldObject>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetCell(
        std::declval<Foundation::Ref<Engine::WorldObject>>()))>("BattleGridHelper.GetCell");
}

auto QarnFramework::BattleGridHelper::AngleToDirection(float a0, bool a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().AngleToDirection(std::declval<float>(),
                                                                                  std::declval<bool>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().AngleToDirection(
        std::declval<float>(), std::declval<bool>()))>("BattleGridHelper.AngleToDirection");
}

auto QarnFramework::BattleGridHelper::GetNeighbourAngleOffset()
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourAngleOffset()) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourAngleOffset())>(
        "BattleGridHelper.GetNeighbourAngleOffset");
}

auto QarnFramework::BattleGridHelper::GetNeighbourCell(Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
                                                       int a1)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().GetNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<int>()))>(
        "BattleGridHelper.GetNeighbourCell");
}

auto QarnFramework::BattleGridHelper::IsNeighbourCell(
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a0,
    Foundation::Ref<QarnFramework::BattleGridCellComponent> a1, bool a2,
    Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)> a3)
    -> decltype(std::declval<QarnFramework::BattleGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>())) {
    return Unbuilt::Result<decltype(std::declval<QarnFramework::BattleGridHelper&>().IsNeighbourCell(
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(),
        std::declval<Foundation::Ref<QarnFramework::BattleGridCellComponent>>(), std::declval<bool>(),
        std::declval<Foundation::Callback<bool(Foundation::Ref<QarnFramework::BattleGridCellComponent>)>>()))>(
        "BattleGridHelper.IsNeighbourCell");
}
