/*
 * Holds the data that steers automatic grid moves: a height limit for a single step, and the
 * choices by which a computer-controlled combatant picks where to go. The path finder takes the
 * height limit from the combatant's own setting or from the move command and asks it before a step
 * is recorded. GetMoveAction is the public way to a move; the private methods hand on the same
 * finder, the cells to avoid and the output `action`. The values written here are the ones a
 * record starts with.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// How far one step may climb or drop.
class GridMoveHeightLimit : public BaseData {
    QARN_DECLARE(GridMoveHeightLimit);

public:
    // The path finder binds Check when this or limitDownwardMove is set. With both false it makes
    // no height check, and the distances play no part.
    bool limitUpwardMove = false;
    Ref<FloatValue> maxUpwardDistance = Make<FloatValue>(1.0f);
    bool limitDownwardMove = false;
    Ref<FloatValue> maxDownwardDistance = Make<FloatValue>(1.0f);

    void SetData(Ref<DataObject> data) override;

    // The path finder passes the cell being left as `origin` and the neighbour being entered as
    // `target`; false refuses the step. The order matters, since a climb one way is a drop the
    // other way.
    bool Check(Ref<Combatant> combatant, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target);
};

/// How a computer-controlled combatant picks its move on the grid.
class GridMoveSettings : public BaseData {
    QARN_DECLARE(GridMoveSettings);

public:
    AIGridMove moveType = AIGridMove::MoveTowardTarget;
    AIGridMoveTargetType targetType = AIGridMoveTargetType::Nearest;
    bool ignoreBlockingCombatants = false;

    bool gridCellTypeNearest = true;
    bool gridCellTypeFromTarget = false;
    bool gridCellTypeUseDistance = false;
    int gridCellTypeMinDistance = 1;
    int gridCellTypeMaxDistance = 1;
    // Starts with one entry, the ID 0, and not as an empty list.
    List<int> gridCellTypeID = {0};

    // This and the next three match the parameters of GridPathFinder::SetConsiderGridFormation.
    // The finder uses those when it settles on the end cell of a move, not while it searches.
    bool considerGridFormation = false;
    ConsiderFormationCombatants considerGridFormationCombatants = ConsiderFormationCombatants::None;
    bool considerGridFormationReachable = true;
    bool considerGridFormationCellType = false;
    bool formationRotateToTarget = true;
    bool formationToNearest = true;

    bool blockTargetDiagonalDistance1 = false;
    bool inMoveRange = false;
    // For the finder a direct move is all or nothing: it may not stop on an earlier cell of the
    // path when the goal is out of budget.
    bool directMoveOnly = false;
    bool markTargetCell = false;
    bool noMoveOver = false;
    bool avoidEnemies = false;
    bool avoidAllies = false;
    bool ignoreAvoidedCells = false;
    // Both avoid ranges start as null references, unlike targetCells, which starts as an object.
    Ref<GridCellAreaSettings> enemyAvoidRange;
    Ref<GridCellAreaSettings> allyAvoidRange;
    Ref<GridCellAreaSettings> targetCells = MakeDefault();

    bool useEnemyDistance = false;
    bool enemyDistanceCheckPath = false;
    bool enemyDistanceIgnoreSizeCells = false;
    int enemyDistanceMin = 1;
    bool useEnemyDistanceMax = false;
    int enemyDistanceMax = 1;
    bool useLineOfSight = false;
    Ref<GridLineOfSight> lineOfSight = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    /// True when the goal can be reached, or has been; `action` is set only when there is a move to make.
    /// Without allies or enemies, those of the battle are taken where they are needed.
    bool GetMoveAction(Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                       const std::optional<List<Ref<Combatant>>>& allies,
                       const std::optional<List<Ref<Combatant>>>& enemies, Ref<GridMoveAction>& action,
                       Ref<GridMoveShortcut> shortcut);
    std::string ToString();

private:
    using Cells = List<Ref<BattleGridCellComponent>>;
    using OptionalCells = std::optional<Cells>;

    // The finder treats an optional list without a value like an empty one: no cell is excluded.
    // An empty check likewise adds no condition to the end cell.
    bool MoveTowardTarget(Ref<GridPathFinder> finder, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                          const OptionalCells& avoided, Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                          GridCellCheck enemyCheck);
    bool MoveByCellType(Ref<GridPathFinder> finder, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                        const OptionalCells& avoided, Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                        GridCellCheck enemyCheck);
    bool DoMoveToTarget(Ref<GridPathFinder> finder, bool ignoreCombatants, Ref<Combatant> user,
                        const List<Ref<Combatant>>& targets, const OptionalCells& ignoreCells,
                        Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut, GridCellCheck enemyCheck);
    bool DoFleeFromTarget(Ref<GridPathFinder> finder, Ref<Combatant> user, const List<Ref<Combatant>>& targets,
                          const OptionalCells& ignoreCells, Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                          GridCellCheck enemyCheck);
    bool DoMoveRandom(Ref<GridPathFinder> finder, Ref<Combatant> user, const OptionalCells& ignoreCells,
                      Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                      Ref<BattleGridCellComponent> facingCell, GridCellCheck enemyCheck);
    bool DoGridFormation(Ref<GridPathFinder> finder, Ref<BattleGridCellComponent> goal, Ref<Combatant> user,
                         const OptionalCells& ignoreCells, Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut,
                         GridCellCheck enemyCheck);
    bool DoGridCellType(Ref<GridPathFinder> finder, Ref<Combatant> user, const Cells& candidates,
                        const OptionalCells& ignoreCells, Ref<BattleGridCellComponent> facingCell,
                        Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut, GridCellCheck enemyCheck);
    OptionalCells GetIgnoreCells(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& allies,
                                 const std::optional<List<Ref<Combatant>>>& enemies);

    /// Tries a kind of move with the avoided cells and, when that finds nothing, without them; when a goal could be
    /// reached and no move came of it, once more without passing over anybody.
    bool TryAvoidingFirst(Ref<GridPathFinder> finder, const OptionalCells& avoided, Ref<GridMoveAction>& action,
                          FunctionRef<bool(const OptionalCells& used)> tryMove);
    Ref<GridPathFinder> NewFinder();
    // Current limits the search to the move range and action bar that the combatant has left. All
    // searches with infinite budgets, so a goal beyond the present reach can still be found and
    // approached part of the way.
    MoveRangeType RangeType() const { return inMoveRange ? MoveRangeType::Current : MoveRangeType::All; }
    void ConsiderFormation(Ref<GridPathFinder> finder, Ref<Combatant> user);
    /// Makes the move towards the cell it can reach on the way to the goal, and marks the goal for its AI.
    bool MoveTowards(Ref<GridPathFinder> finder, Ref<Combatant> user, Ref<BattleGridCellComponent> goal,
                     Ref<BattleGridCellComponent> facingCell, const OptionalCells& ignoreCells,
                     const OptionalCells& allowCells, Ref<Combatant> target, bool& reachable,
                     Ref<GridMoveAction>& action, Ref<GridMoveShortcut> shortcut, GridCellCheck enemyCheck);
    bool PassesEnemyDistance(const List<Ref<Combatant>>& enemies, Ref<BattleGridCellComponent> cell);
};

}  // namespace QarnFramework
