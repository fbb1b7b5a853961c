#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/notify.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Searches the ways across the grid that one combatant can take: breadth first from its cell, keeping for every cell
/// the cheapest way found to it.
class GridPathFinder : public Managed {
    QARN_DECLARE(GridPathFinder);

public:
    /// How a cell was reached.
    struct PathCell {
        Ref<BattleGridCellComponent> cell;  ///< Where from; none for the start.
        float moveCost = 0;
        float actionCost = 0;
        int pathLength = 0;
        bool canMoveTo = false;
        int direction = -1;

        QARN_TRACED(cell);
    };

    List<Ref<BattleGridCellComponent>> availableTargets;
    /// Only when blocked cells are kept: the neighbours that stopped a step, and the cells only passed through.
    List<Ref<BattleGridCellComponent>> blockedCells;
    List<Ref<BattleGridCellComponent>> passableCells;
    /// In the order in which the cells were first reached.
    OrderedMap<Ref<BattleGridCellComponent>, PathCell> cameFrom;

    GridPathFinder() = default;
    explicit GridPathFinder(bool keepBlockedCells) : keepBlockedCells(keepBlockedCells) {}
    GridPathFinder(bool keepBlockedCells, bool blockTargetDiagonalDistance1)
        : blockTargetDiagonalDistance1(blockTargetDiagonalDistance1), keepBlockedCells(keepBlockedCells) {}

    /// The cells that the user can move to within the budget. The ignored cells are reached but never passed.
    void CreateMoveRange(Ref<Combatant> user, MoveRangeType rangeType,
                         const std::optional<List<Ref<BattleGridCellComponent>>>& ignoreCells,
                         const std::optional<List<Ref<BattleGridCellComponent>>>& allowCells);
    /// The ways towards one cell, whatever they cost.
    void CreatePathTo(Ref<Combatant> user, Ref<BattleGridCellComponent> cell);
    /// Forgets the search; the flags stay.
    void Clear();

    bool MoveRangeCreated() const { return moveRangeCreated; }
    bool IgnoreBlockingCombatants() const { return ignoreBlockingCombatants; }
    void SetIgnoreBlockingCombatants(bool value) { ignoreBlockingCombatants = value; }
    bool IgnoreFormationCombatants() const { return ignoreFormationCombatants; }
    void SetIgnoreFormationCombatants(bool value) { ignoreFormationCombatants = value; }
    bool NoMoveOver() const { return noMoveOver; }
    void SetNoMoveOver(bool value) { noMoveOver = value; }
    void SetConsiderGridFormation(bool consider, ConsiderFormationCombatants combatants, bool reachable,
                                  bool sameCellType);

    /// Whether the user can pay for reaching the cell now.
    bool CheckCosts(Ref<BattleGridCellComponent> cell);
    float GetMoveCost(Ref<BattleGridCellComponent> cell);
    float GetActionCost(Ref<BattleGridCellComponent> cell);
    /// From the first step to the cell; nothing when the cell was not reached.
    void GetPath(Ref<BattleGridCellComponent> cell, List<Ref<BattleGridCellComponent>>& list);
    List<Ref<BattleGridCellComponent>> GetPath(Ref<BattleGridCellComponent> cell);
    int GetPathDirection(Ref<BattleGridCellComponent> cell);
    void GetCombatantsOnPath(Ref<BattleGridCellComponent> cell, List<Ref<Combatant>>& list);
    List<Ref<Combatant>> GetCombatantsOnPath(Ref<BattleGridCellComponent> cell);
    Ref<GridMoveAction> GetMoveAction(Ref<BattleGridCellComponent> cell, Ref<GridMoveShortcut> shortcut,
                                      Ref<Combatant> target);

    /// The cell on the way to the goal that the user can move to now; `reachable` is set when the goal was found.
    Ref<BattleGridCellComponent> GetLastReachablePathCell(
        Ref<BattleGridCellComponent> goal, bool directMoveOnly, bool& reachable,
        Ref<BattleGridCellComponent> formationFacingCell,
        const std::optional<List<Ref<BattleGridCellComponent>>>& ignoreCells,
        const std::optional<List<Ref<BattleGridCellComponent>>>& allowCells, GridCellCheck check);
    /// The available cell farthest from the origin.
    Ref<BattleGridCellComponent> GetMostDistantCell(Ref<BattleGridCellComponent> origin, GridCellCheck check);

    static bool CanReach(Ref<Combatant> combatant, Ref<BattleGridCellComponent> cell, bool keepBlockedCells,
                         bool ignoreFormationCombatants, MoveRangeType rangeType,
                         const std::optional<List<Ref<BattleGridCellComponent>>>& ignoreCells,
                         const std::optional<List<Ref<BattleGridCellComponent>>>& allowCells);

    bool IsMarkedForAI(Ref<BattleGridCellComponent> cell);
    bool CheckCellOccupant(Ref<Combatant> combatant);
    bool CheckCell(Ref<BattleGridCellComponent> cell);
    /// Also notes when the cell can only be passed.
    bool CheckCellUse(Ref<BattleGridCellComponent> cell);
    void UsePathCell(Ref<BattleGridCellComponent> cell, int direction);
    void UseCreatePathCell(Ref<BattleGridCellComponent> cell, int direction);

protected:
    void OnConstructed() override;

private:
    using OptionalCells = std::optional<List<Ref<BattleGridCellComponent>>>;

    void StartSearch(Ref<Combatant> searchUser);
    /// The next cell of the frontier becomes the current one.
    bool TakeFrontier();
    void SetBudgets(MoveRangeType rangeType);
    void CollectAvailableTargets(bool blockedOccupied);
    /// The tests and costs of a step from the current cell.
    bool EnterCell(Ref<BattleGridCellComponent> cell, int direction, bool checkUse, float& totalMove,
                   float& totalAction, float& stepMove, float& stepAction);
    /// Whether a new way to a cell replaces the one recorded.
    bool Improves(Ref<BattleGridCellComponent> cell, const PathCell& record, float totalMove, float totalAction,
                  float stepMove, float stepAction);
    void Record(Ref<BattleGridCellComponent> cell, int direction, float totalMove, float totalAction);
    /// The goal is better reached from a cell that the user can stand on.
    bool ApproachesGoalBetter(const PathCell& goalRecord);
    bool IsStandable(Ref<BattleGridCellComponent> cell);
    bool PassesOnPath(Ref<BattleGridCellComponent> cell);
    bool TooFar(Ref<BattleGridCellComponent> cell, const GridCellCheck& check);
    /// Back to the last cell before it that the user can stand on; false when it may not go back.
    bool StepBack(Ref<BattleGridCellComponent>& cell, bool directMoveOnly);

    Ref<Combatant> user;
    bool checkMarkedForAI = false;
    bool blockTargetDiagonalDistance1 = false;
    bool keepBlockedCells = false;
    bool ignoreBlockingCombatants = false;
    bool ignoreFormationCombatants = false;
    bool noMoveOver = false;
    bool useActionCost = false;
    bool moveRangeCreated = false;
    bool considerGridFormation = false;
    ConsiderFormationCombatants considerGridFormationCombatants = ConsiderFormationCombatants::None;
    bool considerGridFormationReachable = false;
    bool considerGridFormationCellType = false;
    Ref<BattleGridCellComponent> startCell;
    bool inLocalSpace = false;
    bool canMoveTo = false;
    int currentPathLength = 0;
    float currentMoveRange = 0;
    float currentActionRange = 0;
    List<Ref<BattleGridCellComponent>> frontier;
    int frontierStart = 0;
    Ref<BattleGridCellComponent> current;
    Ref<BattleGridCellComponent> toCell;
    PathCell currentCell;
    CheckCombatant occupantCheck;
    GridCellCheck cellCheck;
    QarnFramework::UsePathCell cellUse;
    GridCellCheck cellUseCheck;
    GridCellOriginCheck heightDistanceCheck;
};

}  // namespace QarnFramework
