#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// The one way into grid geometry: it keeps the helper of the project's kind of grid and forwards to it, and finds
/// cells, turns combatants to the grid's directions, and highlights cells.
class BattleGridHelper {
public:
    // Unit steps by direction index.
    static const List<CubeCoord>& SquareDirectionsNonDiagonal();
    static const List<CubeCoord>& SquareDirectionsDiagonal();
    /// The orthogonal indices of the diagonal table.
    static const List<int>& SquareNonDiagonalNeighbours();
    /// The diagonal table where diagonal neighbours count as one step, else the other.
    static const List<CubeCoord>& SquareDirections();
    static const List<CubeCoord>& HexagonalDirections();

    /// Those of the project's battle system; none before the framework is up.
    static Ref<BattleGridSettings> GridSettings();
    static Ref<BattleGridSettings> GridSettingsOf(Ref<BattleSystemSettings> settings);
    /// The rules of all movement on the grid.
    static Ref<GridMoveCommandSettings> MoveCommand();

    /// Chooses square or hexagonal geometry.
    static void SetInstance(Ref<BattleSystemSettings> settings);
    /// None before the first battle system settings are applied.
    static Ref<IGridHelper> Helper();

    static bool IsUnblockedCell(Ref<BattleGridCellComponent> cell);
    static bool IsPassableCell(Ref<BattleGridCellComponent> cell);
    static bool IsEmptyCell(Ref<BattleGridCellComponent> cell);
    static bool IsUnblockedEmptyCell(Ref<BattleGridCellComponent> cell);
    static bool IsCellType(Ref<BattleGridCellComponent> cell, const List<int>& cellTypeIDs);

    /// The cell on the object, or that of the combatant on it.
    static Ref<BattleGridCellComponent> GetCell(Ref<WorldObject> object);
    /// The first that any of the objects has.
    static Ref<BattleGridCellComponent> GetCell(const List<Ref<WorldObject>>& objects);
    static List<Ref<BattleGridCellComponent>> GetCells(const List<Ref<WorldObject>>& objects);
    /// Row by row, the usable cells of those types.
    static List<Ref<BattleGridCellComponent>> GetCellsOfType(Ref<BattleGridComponent> grid,
                                                             const List<int>& cellTypeIDs, GridCellCheck check);
    /// The cells of those types in a range, in range order.
    static List<Ref<BattleGridCellComponent>> GetCellsOfType(Ref<BattleGridCellComponent> origin,
                                                             const List<int>& cellTypeIDs, int minDistance,
                                                             int maxDistance, bool addOrigin, bool addBlocked,
                                                             bool addNotPassable, bool allowSquareDiagonal,
                                                             GridCellCheck check);

    /// Narrows down on the cell nearest to a position, sampling every few rows and columns and then fewer.
    static void GetRoughArea(Ref<BattleGridComponent> grid, Vector3 position, int startRow, int startColumn,
                             int rowLength, int columnLength, int& row, int& column, int& rowMax, int& columnMax);
    /// The empty cell around the origin that lies nearest to the other cell.
    static Ref<BattleGridCellComponent> GetNearestFreeCell(Ref<BattleGridCellComponent> origin,
                                                           Ref<BattleGridCellComponent> nearestToCell,
                                                           bool allowSquareDiagonal, GridCellCheck check);
    // Through all cells of the grid, row by row, wrapping around.
    static Ref<BattleGridCellComponent> GetPreviousCell(Ref<BattleGridCellComponent> cell);
    static Ref<BattleGridCellComponent> GetNextCell(Ref<BattleGridCellComponent> cell);
    /// Keeps the cells that lie on one side of the target.
    static void FilterTargetCells(Ref<BattleGridCellComponent> userCell, Ref<BattleGridCellComponent> targetCell,
                                  List<Ref<BattleGridCellComponent>>& list, AIGridMoveTargetType type);

    /// A world angle to a direction index, and back.
    static int AngleToDirection(float angle, bool allowSquareDiagonal);
    static float DirectionToAngle(int direction, bool allowSquareDiagonal);
    static int GetCombatantDirection(Ref<Combatant> combatant, bool allowSquareDiagonal);
    static int GetCellDirection(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                                bool allowSquareDiagonal);
    static float GetDirectionRotation(Ref<WorldObject> object, GridDirectionRotationType type,
                                      bool allowSquareDiagonal);
    static float GetPositionRotation(Ref<Combatant> combatant, Vector3 position, bool allowSquareDiagonal);
    static void RotateToPosition(Ref<Combatant> combatant, Vector3 position, bool allowSquareDiagonal);
    static void RotateToDirection(Ref<Combatant> combatant, int direction, bool allowSquareDiagonal);

    // What the helper answers.
    static float GetNeighbourAngle();
    static float GetNeighbourAngleOffset();
    static Ref<BattleGridCellComponent> GetNeighbourCell(Ref<BattleGridCellComponent> cell, int index);
    static bool IsNeighbourCell(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell,
                                bool allowSquareDiagonal, GridCellCheck check);
    static void UsePathNeighbourCells(Ref<BattleGridCellComponent> origin, UsePathCell useCell,
                                      bool allowSquareDiagonal, GridCellCheck check, GridCellCheck checkDiagonal);
    static void UsePathNeighbourCells(Ref<BattleGridCellComponent> origin, UsePathCell useCell,
                                      List<Ref<BattleGridCellComponent>>& blocked, bool allowSquareDiagonal,
                                      bool blockedOccupied, GridCellCheck check, GridCellCheck checkDiagonal);
    static void GetRange(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance,
                         List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool addOrigin, bool addBlocked,
                         bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check);
    static void GetRange(Ref<Combatant> user, int minDistance, int maxDistance,
                         List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool allowSquareDiagonal,
                         GridCellOriginCheck originCheck);
    static void GetRangeCombatants(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance,
                                   List<Ref<Combatant>>& list, bool addOrigin, bool addBlocked, bool addNotPassable,
                                   bool allowSquareDiagonal, GridCellCheck check);
    static void GetRangeCombatants(Ref<Combatant> user, int minDistance, int maxDistance, List<Ref<Combatant>>& list,
                                   bool allowSquareDiagonal, GridCellOriginCheck originCheck);
    static bool CheckRange(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance, bool addOrigin,
                           bool addBlocked, bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check);
    /// A radius below 1 is the center alone, unfiltered.
    static void GetRing(Ref<BattleGridCellComponent> center, int radius, List<Ref<BattleGridCellComponent>>& list,
                        GridCellSet& set, bool addOrigin, bool addBlocked, bool addNotPassable,
                        bool allowSquareDiagonal, GridCellCheck check);
    static void GetRingCombatants(Ref<BattleGridCellComponent> center, int radius, List<Ref<Combatant>>& list,
                                  bool addOrigin, bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                                  GridCellCheck check);
    static bool CheckRing(Ref<BattleGridCellComponent> center, int radius, bool addOrigin, bool addBlocked,
                          bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check);
    static void GetLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                        List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool ignoreBlocked);
    static bool CheckLineOfSight(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                 Ref<BattleGridCellComponent> target, GridCellOriginCheck blockLOS, float cellArea);
    static CubeCoord Rotate(CubeCoord coord, int turns);
    static int Distance(CubeCoord origin, CubeCoord target);
    static int Distance(CubeCoord origin, CubeCoord target, bool blockDiagonalDistance1);

    static void Highlight(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    static void Highlight(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    static void StopHighlight(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    static void StopHighlight(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
};

}  // namespace QarnFramework
