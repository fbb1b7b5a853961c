#pragma once

#include "engine/scene/fwd.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"

namespace QarnFramework {

/// Finds cells, turns combatants to the grid's directions, and highlights cells.
class BattleGridHelper {
public:
    /// Chooses square or hexagonal geometry.
    static void SetInstance(Ref<BattleSystemSettings> settings);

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

    static void Highlight(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    static void Highlight(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    static void StopHighlight(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    static void StopHighlight(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
};

}  // namespace QarnFramework
