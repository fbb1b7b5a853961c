#pragma once

#include "framework/battle/fwd.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Fills a grid with rows of cell objects on the ground beneath it, each with the cell type of what its ray hit.
class BattleGridGenerator {
public:
    /// By the project's kind of grid.
    static void Generate(Ref<BattleGridComponent> grid);
    static void CreateSquare(Ref<BattleGridComponent> grid);
    static void CreateHexagonalHorizontal(Ref<BattleGridComponent> grid);
    static void CreateHexagonalVertical(Ref<BattleGridComponent> grid);

    /// Where cell (0, 0) lies in the grid's own space before the per-cell layout.
    static Vector3 GetGridStartPosition(Ref<BattleGridComponent> grid, float rowReduction, float columnReduction,
                                        Vector2 cellStep);
    static void CreateCell(int row, int column, Vector3 position, Vector3 rayDirection, Quaternion defaultRotation,
                           Vector3 angleCorrection, Ref<BattleGridComponent> grid);
    /// Something on the blocked layers lies between the ray's origin and the ground it hit.
    static bool CheckBlockedRaycast(Vector3 origin, Vector3 direction, Ref<BattleGridComponent> grid,
                                    Vector3 groundHit);
    static bool CheckEmptyRaycast(Vector3 origin, Vector3 direction, Ref<BattleGridComponent> grid, Vector3 groundHit);
};

}  // namespace QarnFramework
