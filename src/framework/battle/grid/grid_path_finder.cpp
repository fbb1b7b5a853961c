/*
 * Searches the grid outward from a combatant's cell, then answers what a cell costs, which way
 * leads there and how far an automatic move gets. CreateMoveRange searches within budgets and
 * CreatePathTo towards one goal without them; both begin with StartSearch, work through the same
 * first-in, first-out frontier and note in cameFrom the best arrival found for a cell. Each record
 * links to the previous cell, so paths are read backwards from the goal to the start. The
 * questions depend on that shared state: a search has to run first, and the next one replaces its
 * records.
 */
#include "framework/battle/grid/grid_path_finder.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/grid_move_action.h"
#include "framework/battle/grid/grid_move_settings.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(GridPathFinder, Managed) {
    QARN_HOLDS(availableTargets, blockedCells, passableCells, cameFrom, user, startCell, frontier, current, toCell,
               currentCell, occupantCheck, cellCheck, cellUse, cellUseCheck, heightDistanceCheck);
}

namespace {

using Cell = Ref<BattleGridCellComponent>;
using OptionalCells = std::optional<List<Cell>>;

// No list at all gives the same answer as an empty list: the cell is not in it.
bool Lists(const OptionalCells& cells, Cell cell) {
    return cells && cells->Contains(cell);
}

// Null stands for every case without a formation: no combatant, no group, or a group that is not
// in formation at the moment.
Ref<GroupGridFormation> FormationOf(Ref<Combatant> combatant) {
    const auto group = combatant ? combatant->Group() : Ref<Group>{};
    return group && group->InGridFormation() ? group->GridFormation() : Ref<GroupGridFormation>{};
}

bool BlockedOccupiedHighlighted() {
    const auto system = Qarn::BattleSystem();
    return system && system->gridHighlights && system->gridHighlights->moveRangeBlockedHighlightOccupied;
}

// A combatant's own limit replaces the general one as a whole; the two are not merged. An own
// limit with both directions switched off therefore lifts the limit of the move command.
Ref<GridMoveHeightLimit> HeightLimitOf(Ref<Combatant> combatant) {
    const auto setting = combatant->Setting();
    if (setting && setting->ownGridMoveHeightLimit && setting->gridMoveHeightLimit) {
        return setting->gridMoveHeightLimit;
    }
    return BattleGridHelper::MoveCommand()->heightLimit;
}

}  // namespace

void GridPathFinder::OnConstructed() {
    Managed::OnConstructed();
    occupantCheck = QARN_BIND(this, CheckCellOccupant);
    cellCheck = QARN_BIND(this, CheckCell);
    cellUse = QARN_BIND(this, UsePathCell);
    cellUseCheck = QARN_BIND(this, CheckCellUse);
    // Whether steps cost action bar is settled once, here. A finder made while there is no battle
    // goes on counting no action costs, even if it is used in one later.
    const auto battle = Qarn::Battle();
    useActionCost = battle && (battle->IsTurnBased() || battle->IsPhase());
}

void GridPathFinder::SetConsiderGridFormation(bool consider, ConsiderFormationCombatants combatants, bool reachable,
                                              bool sameCellType) {
    // These values are only stored. GetLastReachablePathCell reads them, so they can still be set
    // after the search has run.
    considerGridFormation = consider;
    considerGridFormationCombatants = combatants;
    considerGridFormationReachable = reachable;
    considerGridFormationCellType = sameCellType;
}

// The tests of a step.

bool GridPathFinder::IsMarkedForAI(Cell cell) {
    // A mark by the user itself is no obstacle, and marks count only for a user under computer
    // control.
    return checkMarkedForAI && cell && cell->MarkedForAI() && cell->MarkedForAI() != user;
}

// Decides whether the user may pass a combatant; null passes, because callers hand in a cell's
// mark without testing it. The order carries the priority: noMoveOver stops everybody else, before
// the rules or the formation are asked. With moveOverAllies on and moveOverEnemies off, an ally
// passes, while an enemy passes only as a member of the user's formation, and then only with
// ignoreFormationCombatants.
bool GridPathFinder::CheckCellOccupant(Ref<Combatant> combatant) {
    if (!combatant || combatant == user) {
        return true;
    }
    if (noMoveOver) {
        return false;
    }
    const auto rules = BattleGridHelper::MoveCommand();
    const bool enemy = user->IsEnemy(combatant);
    if ((rules->moveOverAllies && !enemy) || (rules->moveOverEnemies && enemy)) {
        return true;
    }
    const auto formation = ignoreFormationCombatants ? FormationOf(user) : Ref<GroupGridFormation>{};
    return formation && formation->IsInFormation(combatant);
}

bool GridPathFinder::CheckCell(Cell cell) {
    if (!cell || !cell->CheckOccupants(occupantCheck)) {
        return false;
    }
    // For a computer-controlled user, the combatant that has marked the cell is judged as if it
    // already stood there.
    return !checkMarkedForAI || CheckCellOccupant(cell->MarkedForAI());
}

bool GridPathFinder::CheckCellUse(Cell cell) {
    if (!cell) {
        return false;
    }
    if (user->Grid()->PlaceOnCheck(cell)) {
        return true;
    }
    // The user may not stay here but may perhaps pass, so the two answers part: canMoveTo goes
    // false for the whole step, and the return value tells only whether the way is open. Record
    // later stores canMoveTo with the cell.
    canMoveTo = false;
    return CheckCell(cell);
}

// Searches.

void GridPathFinder::StartSearch(Ref<Combatant> searchUser) {
    user = searchUser;
    startCell = searchUser->Grid()->Cell();
    checkMarkedForAI = searchUser->IsAIControlled();
    inLocalSpace = searchUser->Grid()->InLocalSpace();
    const auto limit = HeightLimitOf(searchUser);
    // With neither direction limited the check stays empty, and EnterCell skips it for each step.
    heightDistanceCheck = limit && (limit->limitUpwardMove || limit->limitDownwardMove)
                              ? GridCellOriginCheck(QARN_BIND(limit, Check))
                              : GridCellOriginCheck{};
    frontier.Clear();
    frontierStart = 0;
    frontier.Add(startCell);
    cameFrom.Clear();
    const float baseActionCost = useActionCost ? Qarn::Battle()->GetGridMoveActionCost(searchUser) : 0.0f;
    // The start record has no previous cell, which ends the walks back along the links. Its
    // canMoveTo is false, so the start is not offered as a target. The action cost of moving at
    // all is put in here, and each path inherits it through its running total.
    cameFrom.Add(startCell, PathCell{{}, 0, baseActionCost, 0, false, -1});
}

bool GridPathFinder::TakeFrontier() {
    if (frontierStart >= frontier.Count()) {
        return false;
    }
    // The index moves on instead of cells being removed from the front. The record is read only
    // now, so an improvement found while the cell was waiting is taken into account.
    current = frontier[frontierStart++];
    currentCell = cameFrom.Get(current);
    currentPathLength = currentCell.pathLength + 1;
    return true;
}

void GridPathFinder::CreateMoveRange(Ref<Combatant> rangeUser, MoveRangeType rangeType,
                                     const OptionalCells& ignoreCells, const OptionalCells& allowCells) {
    // Without a user on the grid nothing is touched, and the results of an earlier search stay in
    // place.
    if (!rangeUser || !rangeUser->Grid()->Cell()) {
        return;
    }
    StartSearch(rangeUser);
    if (keepBlockedCells) {
        blockedCells.Clear();
        passableCells.Clear();
    }
    GridCellSet visited;
    for (const auto& cell : ignoreCells ? *ignoreCells : List<Cell>{}) {
        // Counting a cell as visited beforehand keeps the search from going on from it. The start
        // is exempt, since the search would otherwise end at once, and so are the allowed cells.
        if (cell != startCell && !Lists(allowCells, cell)) {
            visited.TryAdd(cell, true);
        }
    }
    SetBudgets(rangeType);
    const auto rules = BattleGridHelper::MoveCommand();
    const GridCellCheck enterCheck = ignoreBlockingCombatants ? GridCellCheck{} : cellCheck;
    const GridCellCheck cornerCheck = rules->squareDiagonalMoveBlockingCombatants ? cellCheck : GridCellCheck{};
    const bool blockedOccupied = BlockedOccupiedHighlighted();
    while (TakeFrontier()) {
        // True when the budget is used up on this cell. Its neighbours are still tried, because a
        // step may cost nothing: with a range of 3 and 3 spent, a step of 1 makes 4 and is
        // refused, a step of 0 is accepted.
        const bool exhausted =
            currentCell.moveCost >= currentMoveRange || (useActionCost && currentCell.actionCost >= currentActionRange);
        // Record can put the same cell on the frontier several times; only the first entry is
        // expanded.
        if (!visited.TryAdd(current, true)) {
            continue;
        }
        // Obstacles next to an exhausted cell are not collected as blocked cells, since the budget
        // already ends there.
        if (keepBlockedCells && !exhausted) {
            BattleGridHelper::UsePathNeighbourCells(current, cellUse, blockedCells, rules->squareDiagonalMove,
                                                    blockedOccupied, enterCheck, cornerCheck);
        } else {
            BattleGridHelper::UsePathNeighbourCells(current, cellUse, rules->squareDiagonalMove, enterCheck,
                                                    cornerCheck);
        }
    }
    // Records can change until the frontier is empty, so the targets are collected only after the
    // loop.
    CollectAvailableTargets(blockedOccupied);
    moveRangeCreated = true;
}

void GridPathFinder::SetBudgets(MoveRangeType rangeType) {
    const auto battle = user->Battle();
    // Stays 0 without action costs; the comparisons with it are all guarded by useActionCost.
    currentActionRange = 0;
    switch (rangeType) {
        case MoveRangeType::Current:
            currentMoveRange = battle->GridMoveRange();
            if (useActionCost) {
                // With a bar of 5 and 2 used, 3 are left. The base cost in the start record comes
                // out of the same budget: at a base cost of 1, the steps may use 2.
                currentActionRange = battle->ActionBar() - battle->UsedActionBar();
            }
            break;
        case MoveRangeType::Max:
            currentMoveRange = battle->GridMoveRangeMax();
            if (useActionCost) {
                currentActionRange = battle->ActionBar();
            }
            break;
        default:
            // No finite total exceeds infinity, so only the terrain and the combatants limit the
            // search.
            currentMoveRange = std::numeric_limits<float>::infinity();
            if (useActionCost) {
                currentActionRange = std::numeric_limits<float>::infinity();
            }
            break;
    }
}

void GridPathFinder::CollectAvailableTargets(bool blockedOccupied) {
    availableTargets.Clear();
    const auto formation = ignoreFormationCombatants ? FormationOf(user) : Ref<GroupGridFormation>{};
    for (const auto& [cell, record] : cameFrom) {
        const auto mark = cell->MarkedForAI();
        // A cell marked by a member of the user's formation stays available when formation members
        // are ignored.
        const bool markAllows =
            !checkMarkedForAI || !mark || mark == user || (formation && formation->IsInFormation(mark));
        if (!cell->IsBlocked() && record.canMoveTo && markAllows) {
            // The cells the search could enter but the user cannot end on go to passableCells
            // instead, and only when blocked cells are kept. An occupied one is listed there only
            // if occupied cells are to be highlighted.
            availableTargets.Add(cell);
        } else if (keepBlockedCells && (blockedOccupied || cell->IsEmpty())) {
            passableCells.Add(cell);
        }
    }
}

bool GridPathFinder::EnterCell(Cell cell, int direction, bool checkUse, float& totalMove, float& totalAction,
                               float& stepMove, float& stepAction) {
    // CheckCellUse can only switch this off, so it has to be reset for each step; otherwise one
    // occupied cell would spoil those tried after it.
    canMoveTo = true;
    const auto settings = cell->Settings();
    // The cell being entered decides from which cell it may be entered. A cell without settings
    // has no such rule, and its step costs nothing.
    if (settings && !settings->CanMoveFrom(current)) {
        return false;
    }
    if (!heightDistanceCheck.IsEmpty() && !heightDistanceCheck(user, current, cell)) {
        return false;
    }
    // The goal of a path search is entered whoever stands on it.
    if (checkUse && !user->Grid()->CheckCells(cell, inLocalSpace ? direction : -1, cellUseCheck)) {
        return false;
    }
    // The four outputs are filled only from here on, when the step is allowed; callers must not
    // use them after false.
    stepMove = settings ? settings->GetMoveCost(user, cell, current) : 0.0f;
    totalMove = currentCell.moveCost + stepMove;
    stepAction = useActionCost && settings ? settings->GetActionCost(user, cell, current) : 0.0f;
    // Without action costs this is 0 everywhere, the same as in the start record, so the equality
    // test on action costs in Improves holds.
    totalAction = useActionCost ? stepAction + currentCell.actionCost : 0.0f;
    return true;
}

bool GridPathFinder::Improves(Cell cell, const PathCell& record, float totalMove, float totalAction, float stepMove,
                              float stepAction) {
    // A step of negative cost counts as better only if it also shortens the path. Say A has cost 5
    // and length 1, and B was reached from A with cost 4 and length 2. A step of -1 back to A
    // would make 3, but at length 3. Accepting it would link A to B and B to A, and a walk back
    // along the links would never end.
    const bool shorter = currentPathLength < record.pathLength;
    if (totalMove < record.moveCost && totalAction == record.actionCost && (stepMove >= 0 || shorter)) {
        return true;
    }
    if (useActionCost && totalMove == record.moveCost && totalAction < record.actionCost &&
        (stepAction >= 0 || shorter)) {
        return true;
    }
    // Only a tie in both costs goes further; the rules below choose between equally dear ways.
    if (totalMove != record.moveCost || (useActionCost && totalAction != record.actionCost)) {
        return false;
    }
    const auto rules = BattleGridHelper::MoveCommand();
    const auto settings = BattleGridHelper::GridSettings();
    // On a square grid with diagonal moves a straight step wins the tie, even over a shorter way.
    // If a diagonal step costs 2 and two straight steps cost 1 each, the straight way of length 2
    // replaces the diagonal one of length 1.
    const bool straightStep = rules->squareDiagonalMove && settings && settings->IsSquare() &&
                              !CubeCoord::IsSquareDiagonal(current->CubeCoord(), cell->CubeCoord());
    return straightStep || (rules->useShortestPath && shorter);
}

void GridPathFinder::Record(Cell cell, int direction, float totalMove, float totalAction) {
    // The record takes canMoveTo from the latest EnterCell, so no other cell may be tried between
    // that call and this one. Set overwrites an earlier arrival, and the cell is queued again.
    cameFrom.Set(cell, PathCell{current, totalMove, totalAction, currentPathLength, canMoveTo, direction});
    frontier.Add(cell);
}

void GridPathFinder::UsePathCell(Cell cell, int direction) {
    float totalMove = 0, totalAction = 0, stepMove = 0, stepAction = 0;
    if (!EnterCell(cell, direction, /*checkUse=*/true, totalMove, totalAction, stepMove, stepAction)) {
        return;
    }
    // Using up a budget exactly is allowed: 3 spent and a step of 1 fit a range of 4.
    if (totalMove > currentMoveRange || (useActionCost && totalAction > currentActionRange)) {
        return;
    }
    const auto* record = cameFrom.Find(cell);
    if (!record || Improves(cell, *record, totalMove, totalAction, stepMove, stepAction)) {
        Record(cell, direction, totalMove, totalAction);
    }
}

void GridPathFinder::CreatePathTo(Ref<Combatant> pathUser, Cell cell) {
    if (!pathUser || !pathUser->Grid()->Cell()) {
        return;
    }
    StartSearch(pathUser);
    toCell = cell;
    GridCellSet visited;
    // The goal counts as visited from the start, so it can be reached but no way leads on through
    // it. The loop does not stop at the first arrival, because a later one may be cheaper.
    visited.TryAdd(cell, true);
    const auto rules = BattleGridHelper::MoveCommand();
    const GridCellCheck cornerCheck = rules->squareDiagonalMoveBlockingCombatants ? cellCheck : GridCellCheck{};
    // The type needs its namespace here, since the method UsePathCell hides it inside the class.
    const QarnFramework::UsePathCell step = QARN_BIND(this, UseCreatePathCell);
    while (TakeFrontier()) {
        if (!visited.TryAdd(current, true)) {
            continue;
        }
        // No check for entering is passed; who stands on a cell is tested in EnterCell, which can
        // make the exception for the goal.
        BattleGridHelper::UsePathNeighbourCells(current, step, rules->squareDiagonalMove, {}, cornerCheck);
    }
}

void GridPathFinder::UseCreatePathCell(Cell cell, int direction) {
    float totalMove = 0, totalAction = 0, stepMove = 0, stepAction = 0;
    const bool isGoal = cell == toCell;
    if (!EnterCell(cell, direction, /*checkUse=*/!isGoal, totalMove, totalAction, stepMove, stepAction)) {
        return;
    }
    const auto* record = cameFrom.Find(cell);
    if (!record || Improves(cell, *record, totalMove, totalAction, stepMove, stepAction) ||
        (isGoal && ApproachesGoalBetter(*record))) {
        Record(cell, direction, totalMove, totalAction);
    }
}

// A move towards an occupied goal ends on a cell before it, so the last cell before the goal
// should be one the user can stand on. If the goal was reached from X, where an ally stands, and
// the free cell Y is also at distance 1, the goal is linked to Y, even when that way costs more.
// This applies only where the grid settings count a square diagonal as distance one.
bool GridPathFinder::ApproachesGoalBetter(const PathCell& goalRecord) {
    const auto settings = BattleGridHelper::GridSettings();
    const auto grid = user->Grid();
    return grid->CanMoveTo(current, /*checkSize=*/false, -1) && settings && settings->squareDiagonalDistanceOne &&
           current->CubeCoord().Distance(toCell->CubeCoord(), blockTargetDiagonalDistance1) == 1 &&
           !grid->CanMoveTo(goalRecord.cell, /*checkSize=*/false, -1);
}

// Drops the user and the results but keeps the options, such as noMoveOver and the formation
// values, so the finder can search again under the same rules. The costs and the automatic moves
// need a new search first, as they read the user.
void GridPathFinder::Clear() {
    user = {};
    startCell = {};
    current = {};
    toCell = {};
    currentCell = {};
    availableTargets.Clear();
    blockedCells.Clear();
    passableCells.Clear();
    cameFrom.Clear();
    frontier.Clear();
    frontierStart = 0;
    moveRangeCreated = false;
}

// Questions about a finished search.

bool GridPathFinder::CheckCosts(Cell cell) {
    // Compares with what the user has left now, not with the budget of the search, so it also
    // judges cells found without a limit. A cell that was not reached fails.
    const auto* record = cell ? cameFrom.Find(cell) : nullptr;
    if (!record || record->moveCost > user->Battle()->GridMoveRange()) {
        return false;
    }
    return !useActionCost || user->Battle()->ActionBar() >= user->Battle()->UsedActionBar() + record->actionCost;
}

float GridPathFinder::GetMoveCost(Cell cell) {
    const auto* record = cell ? cameFrom.Find(cell) : nullptr;
    // 0 can mean the start, a free way or a cell that was not reached; CheckCosts tells the last
    // case apart.
    return record ? record->moveCost : 0.0f;
}

float GridPathFinder::GetActionCost(Cell cell) {
    const auto* record = cell && useActionCost ? cameFrom.Find(cell) : nullptr;
    return record ? record->actionCost : 0.0f;
}

void GridPathFinder::GetPath(Cell cell, List<Cell>& list) {
    list.Clear();
    if (!cell || !cameFrom.Contains(cell)) {
        return;
    }
    // The cell asked for is added even if it is the start; otherwise the start is left out. For a
    // way from S over A and B to C, the walk back collects C, B, A, and the reversal gives A, B,
    // C.
    list.Add(cell);
    for (auto from = cameFrom.Get(cell).cell; from && from != startCell; from = cameFrom.Get(from).cell) {
        list.Add(from);
    }
    list.Reverse();
}

List<Cell> GridPathFinder::GetPath(Cell cell) {
    List<Cell> list;
    GetPath(cell, list);
    return list;
}

int GridPathFinder::GetPathDirection(Cell cell) {
    const auto* record = cell ? cameFrom.Find(cell) : nullptr;
    // -1 stands for a cell that was not reached or was not entered by a step, such as the start.
    return record && record->cell ? record->direction : -1;
}

void GridPathFinder::GetCombatantsOnPath(Cell cell, List<Ref<Combatant>>& list) {
    list.Clear();
    if (!cell || !cameFrom.Contains(cell)) {
        return;
    }
    for (auto on = cell; on; on = cameFrom.Get(on).cell) {
        // Those on the start cell are left out, the user among them, unless the start itself was
        // asked for.
        if (on != startCell || on == cell) {
            on->GetCombatants(list, {});
        }
    }
    list.Reverse();
}

List<Ref<Combatant>> GridPathFinder::GetCombatantsOnPath(Cell cell) {
    List<Ref<Combatant>> list;
    GetCombatantsOnPath(cell, list);
    return list;
}

Ref<GridMoveAction> GridPathFinder::GetMoveAction(Cell cell, Ref<GridMoveShortcut> shortcut, Ref<Combatant> target) {
    // With action costs on, the record already contains the base cost that StartSearch put in.
    // Without them GetActionCost gives 0, so the base cost has to be fetched from the battle.
    const float actionCost = useActionCost ? GetActionCost(cell) : Qarn::Battle()->GetGridMoveActionCost(user);
    return Make<GridMoveAction>(user, target, GetPath(cell), GetMoveCost(cell), actionCost, shortcut);
}

// Where an automatic move can get to.

bool GridPathFinder::IsStandable(Cell cell) {
    return user->Grid()->CanMoveTo(cell, /*checkSize=*/false, -1) && !cell->IsBlocked() && !IsMarkedForAI(cell);
}

bool GridPathFinder::PassesOnPath(Cell cell) {
    // Weaker than IsStandable: a cell with an ally on it can be passed when the rules allow it,
    // although the move may not end there.
    return cell->IsPassable() && CheckCellOccupant(cell->Combatant()) &&
           (!checkMarkedForAI || CheckCellOccupant(cell->MarkedForAI()));
}

bool GridPathFinder::TooFar(Cell cell, const GridCellCheck& check) {
    // The cell must have a record. A cell that fails the extra check is treated like one out of
    // budget, so the callers step back from it in the same way.
    const auto& record = cameFrom.Get(cell);
    const auto battle = user->Battle();
    return record.moveCost > battle->GridMoveRange() ||
           (useActionCost && battle->ActionBar() < battle->UsedActionBar() + record.actionCost) ||
           (!check.IsEmpty() && !check(cell));
}

// Moves `cell` at least one step towards the start and on past cells where the user cannot stand.
// On the way S, A, B, C with B occupied, C goes back to A. Arriving at the start still returns
// true; the caller has to treat that as no move.
bool GridPathFinder::StepBack(Cell& cell, bool directMoveOnly) {
    if (directMoveOnly) {
        return false;
    }
    cell = cameFrom.Get(cell).cell;
    while (cell && cell != startCell && !IsStandable(cell)) {
        cell = cameFrom.Get(cell).cell;
    }
    return static_cast<bool>(cell);
}

// Finds the cell where an automatic move to the goal ends: the furthest one on the recorded path
// that is within the budgets, passes the check and suits the formation. Null means that there is
// no move to make.
Cell GridPathFinder::GetLastReachablePathCell(Cell goal, bool directMoveOnly, bool& reachable, Cell formationFacingCell,
                                              const OptionalCells& ignoreCells, const OptionalCells& allowCells,
                                              GridCellCheck check) {
    if (!goal || !cameFrom.Contains(goal)) {
        return {};
    }
    Cell cell = ignoreBlockingCombatants || IsStandable(goal) ? goal : Cell{};
    if (!cell) {
        return {};
    }
    // Set before the budgets are looked at: the goal has a usable way, even if no move comes of it
    // now. It is never set to false here, so the caller has to initialise it.
    reachable = true;
    if (ignoreBlockingCombatants) {
        Cell candidate;
        for (auto on = cell; on && on != startCell; on = cameFrom.Get(on).cell) {
            // A cell that cannot be passed cancels every candidate behind it. On the way S, A, B,
            // C, D to the goal D with B blocked, D is the candidate until the walk back meets B;
            // then A takes its place.
            if (!PassesOnPath(on)) {
                candidate = {};
            }
            if (!candidate && IsStandable(on)) {
                candidate = on;
            }
        }
        // A direct move may not end short of the goal, so any other candidate means no move.
        if (directMoveOnly && candidate != goal) {
            return {};
        }
        cell = candidate;
        if (!cell) {
            return {};
        }
    }
    // With a range of 3 and costs of 1, 2, 3 and 4 along the path, the goal at 4 is given up for
    // the cell at 3.
    while (cell != startCell && TooFar(cell, check)) {
        if (!StepBack(cell, directMoveOnly)) {
            return {};
        }
    }
    const auto formation = considerGridFormation ? FormationOf(user) : Ref<GroupGridFormation>{};
    while (formation && cell != startCell) {
        // Without a cell to face, the formation is tried in the direction of the step that led to
        // this cell, so the facing can change with each step back.
        const int facing = formationFacingCell ? BattleGridHelper::GetCellDirection(cell, formationFacingCell, false)
                                               : cameFrom.Get(cell).direction;
        if (formation->CheckFormationPossible(cell, considerGridFormationCombatants, facing,
                                              considerGridFormationReachable, keepBlockedCells,
                                              considerGridFormationCellType, ignoreCells, allowCells)) {
            break;
        }
        if (!StepBack(cell, directMoveOnly)) {
            return {};
        }
    }
    // The formation loop can step back to a cell that has not been through the check, so it is
    // tested again here. Ending on the start is no move, even though `reachable` stays true.
    if (cell == startCell || !IsStandable(cell) || (!check.IsEmpty() && !check(cell))) {
        return {};
    }
    return cell;
}

// Measures the straight grid distance, not the length of the path. It looks through
// availableTargets, which CreateMoveRange fills and CreatePathTo does not. The first of several
// equally distant cells wins: of 3, 5 and 5 it is the first 5.
Cell GridPathFinder::GetMostDistantCell(Cell origin, GridCellCheck check) {
    if (!origin) {
        return {};
    }
    Cell farthest;
    // Starting at -1 lets even a cell at distance 0 be chosen.
    int farthestDistance = -1;
    for (const auto& cell : availableTargets) {
        const int distance = origin->CubeCoord().Distance(cell->CubeCoord());
        if ((check.IsEmpty() || check(cell)) && distance > farthestDistance) {
            farthest = cell;
            farthestDistance = distance;
        }
    }
    return farthest;
}

bool GridPathFinder::CanReach(Ref<Combatant> combatant, Cell cell, bool keepBlockedCells,
                              bool ignoreFormationCombatants, MoveRangeType rangeType, const OptionalCells& ignoreCells,
                              const OptionalCells& allowCells) {
    if (!combatant || !combatant->Grid()->Cell() || !Qarn::Battle()->Grid()) {
        return false;
    }
    // A finder of its own leaves the results of any other finder alone, but it makes each call a
    // complete search. To ask about many cells, it is cheaper to create one range and look them up
    // in it.
    const auto finder = Make<GridPathFinder>(keepBlockedCells);
    finder->SetIgnoreFormationCombatants(ignoreFormationCombatants);
    finder->CreateMoveRange(combatant, rangeType, ignoreCells, allowCells);
    // Only cells where the combatant can end its move count; one that it can merely pass gives
    // false.
    return finder->availableTargets.Contains(cell);
}

}  // namespace QarnFramework
