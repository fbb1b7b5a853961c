#pragma once

#include "engine/scene/component.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// One row of a grid; it may have holes.
class BattleGridCellRow : public BaseData {
    QARN_DECLARE(BattleGridCellRow);

public:
    List<Ref<BattleGridCellComponent>> cell;
};

/// A battle grid in a scene.
class BattleGridComponent : public Component {
    QARN_DECLARE(BattleGridComponent);

public:
    bool autoShowGrid = false;
    List<Ref<BattleGridCellRow>> cellRow;
    bool connectionsInitialized = false;
    bool noBlockedConnections = false;

    /// Prepares it for a battle.
    void Init();
    void BattleEnd();

    Ref<BattleGridCellComponent> GetCell(CubeCoord coord);
    Ref<BattleGridCellComponent> GetCell(int row, int column);
    void GetCells(List<Ref<BattleGridCellComponent>>& list, GridCellCheck check);
    Ref<BattleGridCellComponent> GetNearestCell(Vector3 position, float maxDistance, GridCellCheck check);
    Ref<BattleGridCellComponent> GetNearestFreeCell(Ref<Combatant> combatant);
    Ref<BattleGridCellComponent> GetNearestDeploymentCell(Ref<Combatant> combatant, bool checkMemberIndex);

    void ShowGridModels();
    void HideGridModels();
    void RemoveGridModels();
};

}  // namespace QarnFramework
