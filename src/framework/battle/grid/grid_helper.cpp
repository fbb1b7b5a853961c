/*
 * Finds the ranges, rings, lines and neighbours of cells on square and hexagonal battle grids, and
 * the combatants standing on them. The base helper handles a query's missing arguments, filters
 * and results, while the derived helpers supply the walks over offsets, ring places, lines and
 * path neighbours, and the distance measure. The offset, ring and line walks hand over one place
 * at a time and end when the visitor returns false, so a check can stop at its first failure.
 * Places are looked up in the grid of the starting cell, and band, ring and line visitors get none
 * for a place without a cell. The helpers hold just one layout or distance setting from
 * construction; results gather in the caller's lists and sets.
 */
#include "framework/battle/grid/grid_helper.h"

#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/combatants/core/combatant.h"

namespace QarnFramework {

QARN_CLASS(GridHelperBase, Managed) {}

QARN_CLASS(SquareGridHelper, GridHelperBase) {}

QARN_CLASS(HexagonalGridHelper, GridHelperBase) {}

namespace {

using Cell = Ref<BattleGridCellComponent>;

bool PassesRangeFilters(Cell cell, Cell origin, bool addOrigin, bool addBlocked, bool addNotPassable,
                        const GridCellCheck& check) {
    // The test for none has to come first, since the later terms read the cell. The caller's check
    // comes last and so runs only on cells that the flags let through.
    return cell && (addOrigin || cell != origin) && (addBlocked || !cell->IsBlocked()) &&
           (addNotPassable || cell->IsPassable()) && (check.IsEmpty() || check(cell));
}

Cell LookUpCell(Cell inGridOf, CubeCoord coord) {
    return inGridOf->parentGrid ? inGridOf->parentGrid->GetCell(coord) : Cell{};
}

/// How far the cells of the grid lie from a place along each axis at most, as `LookUpCell` finds them.
CubeCoord ReachFrom(Cell inGridOf, CubeCoord place) {
    // Without a grid the reach is -1 on each axis: a scan of that size has no offsets, and a ring
    // of radius 1 or more lies beyond the sum of -3.
    return inGridOf->parentGrid ? inGridOf->parentGrid->ReachFrom(place) : CubeCoord{-1, -1, -1};
}

/// No offset longer than this along an axis finds a cell from the place, so a scan of offsets goes no farther: a
/// range that the data makes millions of cells wide costs what the grid does.
int AxisReach(Cell inGridOf, CubeCoord place) {
    const CubeCoord reach = ReachFrom(inGridOf, place);
    return std::max({reach.x, reach.y, reach.z});
}

/// No ring of a larger radius around the place holds a cell, by any of the grids' distances.
int RingReach(Cell inGridOf, CubeCoord place) {
    const CubeCoord reach = ReachFrom(inGridOf, place);
    // The sum is needed for the measure that adds up the axes: with reaches of 3, 4 and 0 a cell
    // may lie 7 steps away although no axis goes past 4.
    return reach.x + reach.y + reach.z;
}

/// An angle folded once into 0..360, as the value helper does.
float FoldAngle(float angle) {
    // One fold is enough only for angles less than a turn outside the range: -30 becomes 330, but
    // 800 becomes 440.
    if (angle < 0) {
        return angle + 360;
    }
    return angle > 360 ? angle - 360 : angle;
}

/// A direction folded once into 0..count - 1.
int FoldDirection(int direction, int count) {
    // Callers stay within one table length of the range: with a count of 4, -1 becomes 3 and 4
    // becomes 0, but -5 becomes -1. `WrapIndex` takes indices farther out.
    if (direction < 0) {
        return direction + count;
    }
    return direction > count - 1 ? direction - count : direction;
}

/// Any index into a table of that length.
int WrapIndex(int index, int length) {
    if (index < 0) {
        // Rounds the number of lengths to add up, so that one addition reaches the range: for -9
        // in a table of 8, (9 + 7) / 8 gives 2 lengths, and -9 + 16 is 7. The length must be above
        // 0.
        index += length * Divide(-index + length - 1, length);
    } else if (index >= length) {
        index -= length * Divide(index, length);
    }
    return index;
}

// Brings any number of turns into 0..count - 1, which the switches of `Rotate` rely on. With a
// count of 4, -1 becomes 3, and -5 is first reduced to a single turn back and then also becomes 3.
int ReduceTurns(int turns, int count) {
    if (turns < -(count - 1) || turns > count - 1) {
        turns = Remainder(turns, count);
    }
    return turns < 0 ? turns + count : turns;
}

// A place past the end of the connections reads as no neighbour, the same as an empty place within
// them. The cell itself must exist.
Cell ConnectionAt(Cell cell, int index) {
    return index >= 0 && index < cell->connections.Count() ? cell->connections[index] : Cell{};
}

void AddCombatantsOf(Cell cell, List<Ref<Combatant>>& list) {
    cell->GetCombatants(list, {});
}

}  // namespace

// Ranges, rings and lines.

void GridHelperBase::ForBandCells(Cell origin, int minDistance, int maxDistance, bool allowSquareDiagonal,
                                  FunctionRef<bool(Cell cell)> visit) {
    const CubeCoord center = origin->CubeCoord();
    // A band that reaches past the cells meets a place without one first, in the row of its farthest offsets, and
    // only such places past them; that one is visited, and the scan ends where the cells do.
    int scanned = maxDistance;
    if (const int reach = AxisReach(origin, center); maxDistance > reach) {
        // Stands in for all the places beyond the reach. With a reach of 5 and a maximum of 1000,
        // the visitor gets one none and then just the offsets up to 5. `CheckRange` fails on that
        // none at once, while the visitors that collect pass over it. A band whose minimum exceeds
        // its maximum holds no place, so nothing is visited.
        if (minDistance > maxDistance || !visit(Cell{})) {
            return;
        }
        scanned = reach;
    }
    CubeCoord position;
    ScanOffsets(scanned, [&](CubeCoord offset) {
        const int distance = BandDistance(offset, allowSquareDiagonal);
        // The scan covers a full square or hexagon, so the offsets nearer than the minimum drop
        // out here, and on square grids so do the corners that the distance measure puts past the
        // maximum. Returning true skips the offset without ending the scan.
        if (distance < minDistance || distance > maxDistance) {
            return true;
        }
        position.SetAdd(center, offset);
        return visit(LookUpCell(origin, position));
    });
}

void GridHelperBase::ForUserRangeCells(Ref<Combatant> user, int minDistance, int maxDistance, bool allowSquareDiagonal,
                                       const GridCellOriginCheck& originCheck, FunctionRef<void(Cell cell)> visit) {
    // The caller has to make sure that the user exists and stands on a cell.
    const auto grid = user->Grid();
    // Carries the caller's diagonal flag over to the range test of the user's grid part. Hexagonal
    // grids have no diagonals to forbid, so the flag stays false there.
    const bool blockDiagonalDistance1 = IsSquare() && !allowSquareDiagonal;
    // Takes the farthest reach of all the user's cells, because the offsets below are shared by
    // them. If no cell turns up, it stays -1 and the scan visits nothing.
    int reach = -1;
    for (int i = 0; i < grid->CellCount(); ++i) {
        if (const auto userCell = grid->GetCell(i)) {
            reach = std::max(reach, AxisReach(userCell, userCell->CubeCoord()));
        }
    }
    // Goes by offset first and by user cell second, which sets the order of the results. A cell
    // can be visited more than once: for a user on two adjoining cells, a step from the first
    // lands on the second, which its own zero offset finds again. The offset only proposes a cell;
    // `InRange` decides with the distances and the origin check.
    ScanOffsets(std::min(maxDistance, reach), [&](CubeCoord offset) {
        for (int i = 0; i < grid->CellCount(); ++i) {
            const auto userCell = grid->GetCell(i);
            const auto cell = userCell ? LookUpCell(userCell, userCell->CubeCoord() + offset) : Cell{};
            if (cell && grid->InRange(cell, blockDiagonalDistance1, minDistance, maxDistance, originCheck)) {
                visit(cell);
            }
        }
        return true;
    });
}

void GridHelperBase::GetRange(Cell origin, int minDistance, int maxDistance, List<Cell>& list, GridCellSet& set,
                              bool addOrigin, bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                              GridCellCheck check) {
    if (!origin) {
        return;
    }
    ForBandCells(origin, minDistance, maxDistance, allowSquareDiagonal, [&](Cell cell) {
        // The set is asked last, so a rejected cell is not marked and a later call with looser
        // filters can still add it. Calls that share a set join their ranges without listing a
        // cell twice.
        if (PassesRangeFilters(cell, origin, addOrigin, addBlocked, addNotPassable, check) && set.TryAdd(cell, true)) {
            list.Add(cell);
        }
        return true;
    });
}

void GridHelperBase::GetRange(Ref<Combatant> user, int minDistance, int maxDistance, List<Cell>& list, GridCellSet& set,
                              bool allowSquareDiagonal, GridCellOriginCheck originCheck) {
    // A user that is not placed on a cell has no place to measure from, so the list and the set
    // stay as they were.
    if (!user || !user->Grid()->Cell()) {
        return;
    }
    ForUserRangeCells(user, minDistance, maxDistance, allowSquareDiagonal, originCheck, [&](Cell cell) {
        // The set also drops the repeats that arise when several of the user's cells reach the
        // same cell.
        if (set.TryAdd(cell, true)) {
            list.Add(cell);
        }
    });
}

void GridHelperBase::GetRangeCombatants(Cell origin, int minDistance, int maxDistance, List<Ref<Combatant>>& list,
                                        bool addOrigin, bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                                        GridCellCheck check) {
    if (!origin) {
        return;
    }
    ForBandCells(origin, minDistance, maxDistance, allowSquareDiagonal, [&](Cell cell) {
        // `IsEmpty` may only be asked once the filters have passed, as they are what rules out a
        // place without a cell.
        if (PassesRangeFilters(cell, origin, addOrigin, addBlocked, addNotPassable, check) && !cell->IsEmpty()) {
            AddCombatantsOf(cell, list);
        }
        return true;
    });
}

void GridHelperBase::GetRangeCombatants(Ref<Combatant> user, int minDistance, int maxDistance,
                                        List<Ref<Combatant>>& list, bool allowSquareDiagonal,
                                        GridCellOriginCheck originCheck) {
    if (!user || !user->Grid()->Cell()) {
        return;
    }
    ForUserRangeCells(user, minDistance, maxDistance, allowSquareDiagonal, originCheck, [&](Cell cell) {
        if (!cell->IsEmpty()) {
            AddCombatantsOf(cell, list);
        }
    });
}

bool GridHelperBase::CheckRange(Cell origin, int minDistance, int maxDistance, bool addOrigin, bool addBlocked,
                                bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) {
    if (!origin) {
        return false;
    }
    // Starts as true, so a band without places passes. With a minimum of 0 the origin belongs to
    // the band, and leaving `addOrigin` off then makes the result false. A band that sticks out
    // over the edge of the grid fails as well.
    bool passed = true;
    ForBandCells(origin, minDistance, maxDistance, allowSquareDiagonal, [&](Cell cell) {
        passed = PassesRangeFilters(cell, origin, addOrigin, addBlocked, addNotPassable, check);
        return passed;
    });
    return passed;
}

void GridHelperBase::GetRing(Cell center, int radius, List<Cell>& list, GridCellSet& set, bool addOrigin,
                             bool addBlocked, bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) {
    if (!center) {
        return;
    }
    // A radius below 1 means the center alone, taken as it is: the flags and the check are not
    // asked, and the set is neither read nor filled.
    if (radius < 1) {
        list.Add(center);
        return;
    }
    // The walk's length grows with the radius, so a ring that cannot hold a cell is dropped before
    // it starts.
    if (radius > RingReach(center, center->CubeCoord())) {
        return;
    }
    // The ring starts a full radius away from the center and does not cross it, so `addOrigin`
    // makes no difference from radius 1 on.
    WalkRing(center->CubeCoord(), radius, allowSquareDiagonal, [&](CubeCoord position) {
        const auto cell = LookUpCell(center, position);
        if (PassesRangeFilters(cell, center, addOrigin, addBlocked, addNotPassable, check) && set.TryAdd(cell, true)) {
            list.Add(cell);
        }
        return true;
    });
}

void GridHelperBase::GetRingCombatants(Cell center, int radius, List<Ref<Combatant>>& list, bool addOrigin,
                                       bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                                       GridCellCheck check) {
    if (!center) {
        return;
    }
    // As in `GetRing`, a radius below 1 takes the center without asking the flags or the check.
    if (radius < 1) {
        AddCombatantsOf(center, list);
        return;
    }
    if (radius > RingReach(center, center->CubeCoord())) {
        return;
    }
    WalkRing(center->CubeCoord(), radius, allowSquareDiagonal, [&](CubeCoord position) {
        const auto cell = LookUpCell(center, position);
        if (PassesRangeFilters(cell, center, addOrigin, addBlocked, addNotPassable, check) && !cell->IsEmpty()) {
            AddCombatantsOf(cell, list);
        }
        return true;
    });
}

bool GridHelperBase::CheckRing(Cell center, int radius, bool addOrigin, bool addBlocked, bool addNotPassable,
                               bool allowSquareDiagonal, GridCellCheck check) {
    if (!center) {
        return false;
    }
    // The center passes unasked here, in line with the other ring methods.
    if (radius < 1) {
        return true;
    }
    if (radius > RingReach(center, center->CubeCoord())) {
        return false;  // Its places hold no cell.
    }
    bool passed = true;
    WalkRing(center->CubeCoord(), radius, allowSquareDiagonal, [&](CubeCoord position) {
        // A place without a cell fails the filters, so a ring that is partly off the grid fails as
        // a whole, and the walk ends at the first such place.
        passed = PassesRangeFilters(LookUpCell(center, position), center, addOrigin, addBlocked, addNotPassable, check);
        return passed;
    });
    return passed;
}

// Neighbours.

void GridHelperBase::UsePathNeighbourCells(Cell origin, UsePathCell useCell, bool allowSquareDiagonal,
                                           GridCellCheck check, GridCellCheck checkDiagonal) {
    if (!origin) {
        return;
    }
    // `ForPathNeighbours` has already left out the missing neighbours and the diagonal steps that
    // a corner stops, so only the neighbour itself is tested here.
    ForPathNeighbours(origin, allowSquareDiagonal, checkDiagonal, [&](Cell neighbour, int direction) {
        if (neighbour->IsPassable() && (check.IsEmpty() || check(neighbour))) {
            useCell(neighbour, direction);
        }
    });
}

void GridHelperBase::UsePathNeighbourCells(Cell origin, UsePathCell useCell, List<Cell>& blocked,
                                           bool allowSquareDiagonal, bool blockedOccupied, GridCellCheck check,
                                           GridCellCheck checkDiagonal) {
    if (!origin) {
        return;
    }
    ForPathNeighbours(origin, allowSquareDiagonal, checkDiagonal, [&](Cell neighbour, int direction) {
        // Each neighbour goes to one side at most. One that is impassable or fails the check
        // counts as blocked, unless it is occupied and `blockedOccupied` is off. Diagonal steps
        // stopped by a corner reach neither side, because they are not visited. The list is
        // searched before adding, so it can be passed to several calls without gaining repeats.
        if (neighbour->IsPassable() && (check.IsEmpty() || check(neighbour))) {
            useCell(neighbour, direction);
        } else if ((blockedOccupied || neighbour->IsEmpty()) && !blocked.Contains(neighbour)) {
            blocked.Add(neighbour);
        }
    });
}

void GridHelperBase::GetLine(Cell origin, Cell target, List<Cell>& list, GridCellSet& set, bool ignoreBlocked) {
    if (!origin || !target) {
        return;
    }
    // Gaps in the grid are passed over, while a blocked cell ends the line and is not listed
    // itself. This holds for the origin too: if it is blocked and `ignoreBlocked` is off, nothing
    // is added.
    WalkLine(origin, target, [&](Cell cell) {
        if (!cell) {
            return true;
        }
        if (!ignoreBlocked && cell->IsBlocked()) {
            return false;
        }
        if (!set.Contains(cell)) {
            list.Add(cell);
        }
        return true;
    });
}

bool GridHelperBase::LineBlocks(Ref<Combatant> user, Cell origin, Cell target, Cell cell,
                                const GridCellOriginCheck& blockLOS) {
    // Gaps and both ends let the sight through, so a target is not hidden by its own cell. With an
    // empty `blockLOS` nothing blocks.
    return cell && cell != origin && cell != target && !blockLOS.IsEmpty() && blockLOS(user, origin, cell);
}

// Square grids.

SquareGridHelper::SquareGridHelper(Ref<BattleSystemSettings> settings)
    : diagonalDistanceOne(BattleGridHelper::GridSettingsOf(settings)->squareDiagonalDistanceOne) {}

int SquareGridHelper::AngleToDirection(float angle, bool allowSquareDiagonal) {
    const int count = allowSquareDiagonal ? BattleGridHelper::SquareDirections().Count() : 4;
    const float step = 360.0f / static_cast<float>(count);
    // Adding half a step centers each sector on its direction. With four directions, 350 becomes
    // 395, folds to 35 and gives direction 0; 50 becomes 95 and gives direction 1.
    return ToInt(FoldAngle(angle + step / 2) / step);
}

// The same index means different angles depending on the flag: with a table of eight, direction 3
// is 135 degrees with diagonals and 270 without. An index of -1 without diagonals folds to 3 and
// also gives 270.
float SquareGridHelper::DirectionToAngle(int direction, bool allowSquareDiagonal) {
    const int count = allowSquareDiagonal ? BattleGridHelper::SquareDirections().Count() : 4;
    return FoldAngle(360.0f / static_cast<float>(count) * static_cast<float>(FoldDirection(direction, count)));
}

CubeCoord SquareGridHelper::GetDirection(int index) {
    const auto& table = BattleGridHelper::SquareDirections();
    return table[WrapIndex(index, table.Count())];
}

CubeCoord SquareGridHelper::GetDirectionNonDiagonal(int index) {
    return BattleGridHelper::SquareDirectionsNonDiagonal()[WrapIndex(index, 4)];
}

Cell SquareGridHelper::GetNeighbourCell(Cell cell, int index) {
    if (!cell) {
        return {};
    }
    const bool diagonalTable = BattleGridHelper::SquareDirections().Count() == 8;
    if (index < 0 || index >= BattleGridHelper::SquareDirections().Count()) {
        return cell;
    }
    // The connections keep straight neighbours at the even places and diagonal ones between them.
    // An index into a table of four is therefore doubled: direction 3 reads connection 6.
    return ConnectionAt(cell, diagonalTable ? index : index * 2);
}

bool SquareGridHelper::IsNeighbourCell(Cell origin, Cell cell, bool allowSquareDiagonal, GridCellCheck check) {
    if (!origin || !cell) {
        return false;
    }
    // Steps of two visit the even places alone, which leaves out the diagonal neighbours.
    for (int i = 0; i < origin->connections.Count(); i += allowSquareDiagonal ? 1 : 2) {
        if (origin->connections[i] == cell) {
            return check.IsEmpty() || check(cell);
        }
    }
    return false;
}

bool SquareGridHelper::DiagonalStepBlocked(Cell origin, int index, const GridCellCheck& checkDiagonal) {
    // The corners of a diagonal step are the connections on either side of it: 0 and 2 for
    // connection 1, and 6 and 0 for connection 7, hence the wrap at 8. One blocking corner is
    // enough to stop the step, and a missing corner cell does not block.
    for (const int side : {WrapIndex(index - 1, 8), WrapIndex(index + 1, 8)}) {
        const auto sideCell = ConnectionAt(origin, side);
        if (sideCell && (sideCell->BlockDiagonalMove() || (!checkDiagonal.IsEmpty() && !checkDiagonal(sideCell)))) {
            return true;
        }
    }
    return false;
}

void SquareGridHelper::ForPathNeighbours(Cell origin, bool allowSquareDiagonal, const GridCellCheck& checkDiagonal,
                                         NeighbourVisitor visit) {
    for (int i = 0; i < origin->connections.Count(); i += allowSquareDiagonal ? 1 : 2) {
        const auto neighbour = origin->connections[i];
        if (!neighbour) {
            continue;
        }
        const bool diagonal = CubeCoord::IsSquareDiagonal(origin->CubeCoord(), neighbour->CubeCoord());
        if (allowSquareDiagonal && diagonal && DiagonalStepBlocked(origin, i, checkDiagonal)) {
            continue;
        }
        // Without diagonals the connection index is halved to match the numbering of four
        // directions, so connection 6 is reported as direction 3. Callers that turn it into an
        // angle have to pass the same diagonal flag.
        visit(neighbour, allowSquareDiagonal ? i : i / 2);
    }
}

bool SquareGridHelper::CheckLineOfSight(Ref<Combatant> user, Cell origin, Cell target, GridCellOriginCheck blockLOS,
                                        float cellArea) {
    if (!origin || !target) {
        return false;
    }
    if (origin == target) {
        return true;
    }
    bool blocked = false;
    // The straight line is tried first and ends at its first blocking cell.
    WalkLine(origin, target, [&](Cell cell) {
        blocked = LineBlocks(user, origin, target, cell, blockLOS);
        return !blocked;
    });
    if (!blocked) {
        return true;
    }
    if (cellArea <= 0) {
        return false;
    }
    // One clear line is enough, so the later shifts are tried only while the earlier ones are
    // blocked. Each moves the aim along a single axis, never along both.
    return CheckLineOfSightOffset(user, origin, target, blockLOS, cellArea, 0) ||
           CheckLineOfSightOffset(user, origin, target, blockLOS, -cellArea, 0) ||
           CheckLineOfSightOffset(user, origin, target, blockLOS, 0, cellArea) ||
           CheckLineOfSightOffset(user, origin, target, blockLOS, 0, -cellArea);
}

bool SquareGridHelper::CheckLineOfSightOffset(Ref<Combatant> user, Cell origin, Cell target,
                                              GridCellOriginCheck blockLOS, float rowOffset, float columnOffset) {
    // The number of steps and their directions come from the real target; the shift changes only
    // the slope, and with it the order of row and column steps. From 0,0 to row 2, column 2 the
    // unshifted line runs over 0,1, then 1,1, then 1,2. A row shift of 0.5 makes the first
    // decision 0.5 instead of 0, and the line runs over 1,0, then 1,1, then 2,1.
    const int steps = std::abs(target->row - origin->row) + std::abs(target->column - origin->column) + 1;
    const int rowStep = target->row > origin->row ? 1 : -1;
    const int columnStep = target->column > origin->column ? 1 : -1;
    const float rowDifference = std::abs(static_cast<float>(target->row) + rowOffset - static_cast<float>(origin->row));
    const float columnDifference =
        std::abs(static_cast<float>(target->column) + columnOffset - static_cast<float>(origin->column));
    float decision = rowDifference - columnDifference;
    int row = origin->row;
    int column = origin->column;
    for (int i = 0; i < steps; ++i) {
        const auto cell = origin->parentGrid ? origin->parentGrid->GetCell(row, column) : Cell{};
        if (LineBlocks(user, origin, target, cell, blockLOS)) {
            return false;
        }
        if (decision > 0) {
            row += rowStep;
            decision -= 2 * columnDifference;
        } else {
            column += columnStep;
            decision += 2 * rowDifference;
        }
    }
    return true;
}

// Turn 1 takes 2,1 to 1,-2, and the other cases equal that turn repeated: two give -2,-1 and three
// give -1,2. A turn of -1 arrives as 3 and undoes turn 1.
CubeCoord SquareGridHelper::Rotate(CubeCoord coord, int turns) {
    switch (ReduceTurns(turns, 4)) {
        case 1:
            return {coord.y, -coord.x, 0};
        case 2:
            return {-coord.x, -coord.y, 0};
        case 3:
            return {-coord.y, coord.x, 0};
        default:
            return coord;
    }
}

int SquareGridHelper::Distance(CubeCoord origin, CubeCoord target) {
    const CubeCoord offset = target - origin;
    return diagonalDistanceOne ? CubeCoord::ZeroDistanceSquareDiagonal(offset.x, offset.y)
                               : CubeCoord::ZeroDistanceSquareNonDiagonal(offset.x, offset.y);
}

int SquareGridHelper::Distance(CubeCoord origin, CubeCoord target, bool blockDiagonalDistance1) {
    const CubeCoord offset = target - origin;
    // Diagonal steps count as one only if the setting says so and the caller does not forbid it;
    // the shorter overload goes by the setting alone.
    return diagonalDistanceOne && !blockDiagonalDistance1
               ? CubeCoord::ZeroDistanceSquareDiagonal(offset.x, offset.y)
               : CubeCoord::ZeroDistanceSquareNonDiagonal(offset.x, offset.y);
}

void SquareGridHelper::ScanOffsets(int maxDistance, OffsetVisitor visit) {
    // A negative maximum visits nothing, which callers use for a cell without a grid.
    for (int i = -maxDistance; i <= maxDistance; ++i) {
        for (int j = -maxDistance; j <= maxDistance; ++j) {
            if (!visit({i, j, 0})) {
                return;
            }
        }
    }
}

int SquareGridHelper::BandDistance(CubeCoord offset, bool allowSquareDiagonal) {
    // `WalkRing` picks its shape by the same condition. The two have to agree, or a ring would not
    // match the cells at that distance in a band.
    return allowSquareDiagonal && diagonalDistanceOne ? CubeCoord::ZeroDistanceSquareDiagonal(offset.x, offset.y)
                                                      : CubeCoord::ZeroDistanceSquareNonDiagonal(offset.x, offset.y);
}

void SquareGridHelper::WalkRing(CubeCoord center, int radius, bool allowSquareDiagonal, OffsetVisitor visit) {
    CubeCoord position;
    if (allowSquareDiagonal && diagonalDistanceOne) {
        const auto& directions = BattleGridHelper::SquareDirections();
        // Starts at a corner and takes four sides of 2 * radius steps, so a radius of 1 visits 8
        // places. This depends on the order of the direction table: entry 5 has to be a corner and
        // the even entries the straight directions in turn.
        position.SetAdd(center, directions[5] * radius);
        for (int side = 0; side < 4; ++side) {
            for (int i = 0; i < 2 * radius; ++i) {
                if (!visit(position)) {
                    return;
                }
                position.Add(directions[2 * side]);
            }
        }
        return;
    }
    const auto& directions = BattleGridHelper::SquareDirectionsNonDiagonal();
    // Starts at a tip and walks a diamond. Each step adds two neighbouring directions, moving
    // diagonally along the side, so a radius of 2 visits 8 places, two for each side.
    position.SetAdd(center, directions[3] * radius);
    for (int side = 0; side < 4; ++side) {
        for (int i = 0; i < radius; ++i) {
            if (!visit(position)) {
                return;
            }
            position.Add(directions[side]);
            position.Add(directions[(side + 1) % 4]);
        }
    }
}

void SquareGridHelper::WalkLine(Cell origin, Cell target, LineVisitor visit) {
    const int rowDifference = std::abs(target->row - origin->row);
    const int columnDifference = std::abs(target->column - origin->column);
    const int rowStep = target->row > origin->row ? 1 : -1;
    const int columnStep = target->column > origin->column ? 1 : -1;
    // The sign decides the axis of the next step. Each step changes just one axis, so the line
    // does not slip diagonally between two cells, and a tie goes to the column. From 0,0 to row 1,
    // column 2 the decision runs -1, 1, -3, and the cells are 0,0, 0,1, 1,1 and 1,2: the sum of
    // the differences plus one.
    int decision = rowDifference - columnDifference;
    int row = origin->row;
    int column = origin->column;
    for (int i = 0; i < rowDifference + columnDifference + 1; ++i) {
        if (!visit(origin->parentGrid ? origin->parentGrid->GetCell(row, column) : Cell{})) {
            return;
        }
        if (decision > 0) {
            row += rowStep;
            decision -= 2 * columnDifference;
        } else {
            column += columnStep;
            decision += 2 * rowDifference;
        }
    }
}

// Hexagonal grids.

HexagonalGridHelper::HexagonalGridHelper(Ref<BattleSystemSettings> settings)
    : isHorizontal(BattleGridHelper::GridSettingsOf(settings)->IsHorizontalHex()) {}

int HexagonalGridHelper::AngleToDirection(float angle, bool /*allowSquareDiagonal*/) {
    // Vertical layouts center direction 0 on 0 degrees, horizontal ones on 330, so the latter add
    // 30 more. In a horizontal layout 310 becomes 370, folds to 10 and gives direction 0.
    return ToInt(FoldAngle(angle + (isHorizontal ? 60.0f : 30.0f)) / 60.0f);
}

float HexagonalGridHelper::DirectionToAngle(int direction, bool /*allowSquareDiagonal*/) {
    const float angle = 60.0f * static_cast<float>(FoldDirection(direction, 6));
    // The shift matches `AngleToDirection`: in a horizontal layout direction 0 is -30, folded to
    // 330, and direction 1 is 30.
    return FoldAngle(isHorizontal ? angle - 30.0f : angle);
}

CubeCoord HexagonalGridHelper::GetDirection(int index) {
    return BattleGridHelper::HexagonalDirections()[WrapIndex(index, 6)];
}

Cell HexagonalGridHelper::GetNeighbourCell(Cell cell, int index) {
    if (!cell) {
        return {};
    }
    // The bound is the cell's own number of connections here, whereas the square helper goes by
    // its direction table.
    if (index < 0 || index >= cell->connections.Count()) {
        return cell;
    }
    return cell->connections[index];
}

bool HexagonalGridHelper::IsNeighbourCell(Cell origin, Cell cell, bool /*allowSquareDiagonal*/, GridCellCheck check) {
    if (!origin || !cell || !origin->connections.Contains(cell)) {
        return false;
    }
    return check.IsEmpty() || check(cell);
}

void HexagonalGridHelper::ForPathNeighbours(Cell origin, bool /*allowSquareDiagonal*/,
                                            const GridCellCheck& /*checkDiagonal*/, NeighbourVisitor visit) {
    // The index of a connection is already its direction, and there are no diagonal steps whose
    // corners need a test.
    for (int i = 0; i < origin->connections.Count(); ++i) {
        if (const auto neighbour = origin->connections[i]) {
            visit(neighbour, i);
        }
    }
}

bool HexagonalGridHelper::CheckLineOfSight(Ref<Combatant> user, Cell origin, Cell target, GridCellOriginCheck blockLOS,
                                           float cellArea) {
    if (!origin || !target) {
        return false;
    }
    if (origin == target) {
        return true;
    }
    const Vector3 end = target->CubeCoord().ToVector3();
    if (CheckLineOfSightOffset(user, origin, target, end, blockLOS)) {
        return true;
    }
    if (cellArea <= 0) {
        return false;
    }
    // Tries the end moved both ways along each of the three cube axes, and the first clear line
    // settles it. Only the end moves; the line still starts at the middle of the origin.
    for (const Vector3 shift : {Vector3{cellArea, 0, 0}, Vector3{-cellArea, 0, 0}, Vector3{0, cellArea, 0},
                                Vector3{0, -cellArea, 0}, Vector3{0, 0, cellArea}, Vector3{0, 0, -cellArea}}) {
        if (CheckLineOfSightOffset(user, origin, target, end + shift, blockLOS)) {
            return true;
        }
    }
    return false;
}

bool HexagonalGridHelper::CheckLineOfSightOffset(Ref<Combatant> user, Cell origin, Cell target, Vector3 end,
                                                 GridCellOriginCheck blockLOS) {
    bool blocked = false;
    SampleLine(origin, target, end, [&](Cell cell) {
        blocked = LineBlocks(user, origin, target, cell, blockLOS);
        return !blocked;
    });
    return !blocked;
}

void HexagonalGridHelper::SampleLine(Cell origin, Cell target, Vector3 end, LineVisitor visit) {
    // The number of samples follows the distance to the real target even if the end is shifted. A
    // distance of 4 gives five points, at 0, 0.25, 0.5, 0.75 and 1, so both ends are included. For
    // a distance of 0 the fraction is set to 0, which avoids dividing by zero.
    const int samples = Distance(origin->CubeCoord(), target->CubeCoord());
    for (int i = 0; i <= samples; ++i) {
        const float t = samples == 0 ? 0.0f : static_cast<float>(i) / static_cast<float>(samples);
        if (!visit(LookUpCell(origin, CubeCoord::Round(CubeCoord::Lerp(origin->CubeCoord(), end, t))))) {
            return;
        }
    }
}

CubeCoord HexagonalGridHelper::Rotate(CubeCoord coord, int turns) {
    // One turn shifts the coordinates round by one place and flips their signs, which keeps their
    // sum at 0: 1,-1,0 becomes 0,-1,1 and then -1,0,1. An even number of turns therefore has no
    // sign change, and three turns are a plain negation.
    switch (ReduceTurns(turns, 6)) {
        case 1:
            return {-coord.z, -coord.x, -coord.y};
        case 2:
            return {coord.y, coord.z, coord.x};
        case 3:
            return {-coord.x, -coord.y, -coord.z};
        case 4:
            return {coord.z, coord.x, coord.y};
        case 5:
            return {-coord.y, -coord.z, -coord.x};
        default:
            return coord;
    }
}

int HexagonalGridHelper::Distance(CubeCoord origin, CubeCoord target) {
    const CubeCoord offset = target - origin;
    return CubeCoord::ZeroDistanceHexagonal(offset.x, offset.y, offset.z);
}

int HexagonalGridHelper::Distance(CubeCoord origin, CubeCoord target, bool /*blockDiagonalDistance1*/) {
    return Distance(origin, target);
}

void HexagonalGridHelper::ScanOffsets(int maxDistance, OffsetVisitor visit) {
    for (int i = -maxDistance; i <= maxDistance; ++i) {
        // The bounds on the second coordinate keep the third, -i - j, within the maximum too,
        // which cuts the square down to a hexagon. For a maximum of 2 and i = 1, j runs from -2 to
        // 1 and the third from 1 to -2. That makes 19 offsets in all instead of 25.
        for (int j = std::max(-maxDistance, -i - maxDistance); j <= std::min(maxDistance, -i + maxDistance); ++j) {
            if (!visit({i, j, -i - j})) {
                return;
            }
        }
    }
}

int HexagonalGridHelper::BandDistance(CubeCoord offset, bool /*allowSquareDiagonal*/) {
    return CubeCoord::ZeroDistanceHexagonal(offset.x, offset.y, offset.z);
}

void HexagonalGridHelper::WalkRing(CubeCoord center, int radius, bool /*allowSquareDiagonal*/, OffsetVisitor visit) {
    const auto& directions = BattleGridHelper::HexagonalDirections();
    CubeCoord position;
    // Starts at the corner in direction 4, from which following directions 0 to 5 in turn traces
    // the six sides and closes the ring. A radius of 2 visits 12 places, each once. Reordering the
    // direction table would break the shape.
    position.SetAdd(center, directions[4] * radius);
    for (int direction = 0; direction < 6; ++direction) {
        for (int i = 0; i < radius; ++i) {
            if (!visit(position)) {
                return;
            }
            position.Add(directions[direction]);
        }
    }
}

void HexagonalGridHelper::WalkLine(Cell origin, Cell target, LineVisitor visit) {
    SampleLine(origin, target, target->CubeCoord().ToVector3(), visit);
}

}  // namespace QarnFramework
