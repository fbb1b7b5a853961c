/*
 * Lays line models along a set of highlighted cells: outlines around the set, or one point per
 * edge cell for a path. Highlight and StopHighlight edit the set and mark it changed, and Update
 * then rebuilds the lines. GetEdges turns cells into edges, after CheckEnclosed has filled holes
 * if asked, and GetPositions pulls one connected chain at a time out of that list for DrawLine to
 * put on a reused or new model. Directions index a cell's connections: 0 to 7 on square grids,
 * sides even and diagonals odd, and 0 to 5 on hex grids.
 */
#include "framework/battle/grid/line_grid_highlight.h"

#include "engine/render/renderers.h"
#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_cell_type.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(LineGridHighlight, BaseData) {
    QARN_STORED(model, positionOffset, distanceToCenter, mergeDistance, enclosedCells);
    QARN_MEANS(model, "The line drawer placed for the highlighted cells.");
    QARN_MEANS(positionOffset, "Added to each cell's position before the line's points are worked out.");
    QARN_MEANS(distanceToCenter, "How far from the cell's centre the line's corners lie.");
    QARN_MEANS(mergeDistance, "Points of the line nearer each other than this become one; 0 keeps them all.");
    QARN_MEANS(enclosedCells,
               "Cells that the highlighted ones enclose count as highlighted when the line is laid, so holes get no "
               "line; not for a path.");
}

// The list and the hash hold the same cells: the list gives the order in which edges are made, the
// hash the quick membership test. Change both together. Spawned models are kept when a line is no
// longer needed, so their number can exceed the lines in use.
QARN_CLASS(RuntimeLineGridHighlight, Managed) {
    QARN_HOLDS(settings, cellHash, cells, model, spawnedModels);
}

// One piece of a line, belonging to a highlighted cell and facing a cell outside the set. The
// faced cell is none at the border of the grid. A path uses direction -1, which makes the chaining
// go by cell adjacency alone.
QARN_CLASS(RuntimeLineGridHighlight::Edge, Managed) {
    QARN_HOLDS(cell, toCell);
}

QARN_CLASS(RuntimeLineGridHighlight::EdgeSquare, RuntimeLineGridHighlight::Edge) {}

QARN_CLASS(RuntimeLineGridHighlight::EdgeHex, RuntimeLineGridHighlight::Edge) {}

void LineGridHighlight::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    model->Upgrade(data, "model");
}

namespace {

Ref<BattleGridSettings> LineGridSettings() {
    return Qarn::BattleSystem()->gridSettings;
}

/// The neighbour by direction index, or none.
Ref<BattleGridCellComponent> LineNeighbour(Ref<BattleGridCellComponent> cell, int direction) {
    return cell->connections.GetOr(direction);
}

// A missing neighbour counts as outside the set, so highlighted cells at the border of the grid
// get a line there too.
bool InLineCellSet(const GridCellSet& set, Ref<BattleGridCellComponent> cell) {
    return cell && set.Contains(cell);
}

}  // namespace

// How edges chain into polylines

bool RuntimeLineGridHighlight::EdgeSquare::IsConnected(Ref<Edge> other, int directionCount, bool allowDiagonal) {
    // The test is directed: it asks whether the other edge follows this one in ascending direction
    // around the outline, not whether the two touch.
    const auto a = Cell()->CubeCoord();
    const auto b = other->Cell()->CubeCoord();
    const int rows = std::abs(a.x - b.x);
    const int columns = std::abs(a.y - b.y);
    const bool sideNeighbours = rows + columns == 1;
    const int d = Direction();
    const int e = other->Direction();
    if (d == -1) {
        return sideNeighbours || (allowDiagonal && rows == 1 && columns == 1);
    }
    // Around one cell the sides follow in steps of two, 0, 2, 4, 6, and then 6 wraps to 0 because
    // 6 + 2 equals the count of 8.
    if (Cell() == other->Cell()) {
        return (d % 2 == 0 && e % 2 == 0 && e == d + 2) || (d + 2 == directionCount && e == 0);
    }
    if (!sideNeighbours) {
        return false;
    }
    // The outline moves on to a neighbouring cell. From side 0 it continues straight to side 0 of
    // the neighbour at 2, or turns into inner corner 7 of that same neighbour. From an inner
    // corner the step is 1: corner 1 leads to side 0 of the neighbour at 2.
    int step = 0;
    if (d == e || d == e + 1) {
        step = d % 2 == 1 ? 1 : 2;
    } else if (d == 0 && e == directionCount - 1) {
        step = 2;
    } else {
        return false;
    }
    return LineNeighbour(Cell(), Remainder(d + step, directionCount)) == other->Cell();
}

bool RuntimeLineGridHighlight::EdgeHex::IsConnected(Ref<Edge> other, int directionCount, bool) {
    const auto a = Cell()->CubeCoord();
    const auto b = other->Cell()->CubeCoord();
    // Cube coordinates of adjacent hexes differ by 1 on two axes and 0 on the third, so the
    // differences add up to 2.
    const bool neighbours = (std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z)) == 2;
    const int d = Direction();
    const int e = other->Direction();
    if (d == -1) {
        return neighbours;
    }
    if (Cell() == other->Cell()) {
        return e == d + 1 || (d + 1 == directionCount && e == 0);
    }
    // With six sides and no diagonals, moving to the next cell turns the direction back by one:
    // side 2 is followed by side 1 of the neighbour at 3, and side 0 by side 5 of the neighbour at
    // 1.
    if (neighbours && (d == e + 1 || (d == 0 && e == directionCount - 1))) {
        return LineNeighbour(Cell(), Remainder(d + 1, directionCount)) == other->Cell();
    }
    return false;
}

// One kind's lines

RuntimeLineGridHighlight::RuntimeLineGridHighlight(Ref<LineGridHighlight> settings, GridHighlightType type)
    : settings(settings) {
    model = AssetOf(settings->model);
    // Diagonal steps may join path cells only on a square grid whose move command permits them.
    // This is fixed at construction.
    allowDiagonal = type == GridHighlightType::MovePath && settings->IsPath() && LineGridSettings()->IsSquare() &&
                    Qarn::BattleSystem()->gridSettings->moveCommand->squareDiagonalMove;
}

void RuntimeLineGridHighlight::Highlight(Ref<BattleGridCellComponent> cell) {
    if (cell && !cellHash.Contains(cell)) {
        cellHash.Set(cell, true);
        cells.Add(cell);
        changed = true;
    }
    Update();
}

void RuntimeLineGridHighlight::Highlight(const List<Ref<BattleGridCellComponent>>& added) {
    for (auto cell : added) {
        if (cell && !cellHash.Contains(cell)) {
            cellHash.Set(cell, true);
            cells.Add(cell);
            changed = true;
        }
    }
    Update();
}

void RuntimeLineGridHighlight::StopHighlight(Ref<BattleGridCellComponent> cell) {
    // Removing from the hash also tells whether the cell was highlighted, so an unknown cell
    // causes no rebuild.
    if (cell && cellHash.Remove(cell)) {
        cells.Remove(cell);
        changed = true;
    }
    Update();
}

void RuntimeLineGridHighlight::StopHighlight(const List<Ref<BattleGridCellComponent>>& removed) {
    for (auto cell : removed) {
        if (cell && cellHash.Remove(cell)) {
            cells.Remove(cell);
            changed = true;
        }
    }
    Update();
}

void RuntimeLineGridHighlight::SetHidden(bool value) {
    if (value == hidden) {
        return;
    }
    hidden = value;
    // Only the lines in use are switched. Spawned models past the current count still carry points
    // of an earlier layout and must stay inactive when the highlight is shown again. The second
    // bound matters when there is no model to spawn, as lines are counted even then.
    for (int i = 0; i < currentCount && i < spawnedModels.Count(); i++) {
        auto line = spawnedModels[i];
        if (line && line->IsActiveSelf() == hidden) {
            line->SetActive(!hidden);
        }
    }
}

void RuntimeLineGridHighlight::DeactivateFrom(int index) {
    for (int i = index; i < spawnedModels.Count(); i++) {
        if (spawnedModels[i]) {
            spawnedModels[i]->SetActive(false);
        }
    }
}

void RuntimeLineGridHighlight::Update() {
    if (!changed) {
        return;
    }
    changed = false;
    if (cells.IsEmpty()) {
        DeactivateFrom(0);
        currentCount = 0;
        return;
    }
    // Filling the holes adds them to copies of the cells; without it the edges are read from the cells themselves.
    const bool fill = settings->enclosedCells && !settings->IsPath();
    List<Ref<Edge>> edges;
    if (fill) {
        auto workCells = cells;
        auto workSet = cellHash;
        edges = GetEdges(workCells, workSet, /*fill=*/true);
    } else {
        edges = GetEdges(cells, cellHash, /*fill=*/false);
    }
    const int directionCount = LineGridSettings()->IsSquare() ? 8 : 6;
    int count = 0;
    // Each pass takes at least one edge out of the list, which is what ends the loop. Separate
    // groups of cells, and holes left unfilled, become lines of their own.
    while (!edges.IsEmpty()) {
        DrawLine(count, GetPositions(edges, directionCount, allowDiagonal));
        count++;
    }
    currentCount = count;
    DeactivateFrom(count);
}

void RuntimeLineGridHighlight::DrawLine(int index, const List<Vector3>& points) {
    Ref<WorldObject> line;
    if (index < spawnedModels.Count()) {
        line = spawnedModels[index];
        if (!line->IsActiveSelf() && !hidden) {
            line->SetActive(true);
        }
    } else {
        if (!model) {
            return;
        }
        // Reading the first cell is possible because Update returns early on an empty set.
        const auto grid = Qarn::Battle()->Grid() ? Qarn::Battle()->Grid() : cells[0]->parentGrid;
        line = EngineWrapper::Instantiate(model);
        if (!line) {
            return;
        }
        if (grid) {
            line->GetTransform()->SetParent(grid->GetTransform());
        }
        if (hidden) {
            line->SetActive(false);
        }
        spawnedModels.Add(line);
    }
    // Inactive children are included so that a hidden line still receives its new points and is
    // right once shown.
    if (auto renderer = line->GetComponentInChildren<LineRenderer>(/*includeInactive=*/true)) {
        // The points come from the cells' world positions, so they must not be read relative to
        // the grid the line is parented to.
        renderer->worldSpace = true;
        renderer->points = points;
    }
}

// Edges

Ref<RuntimeLineGridHighlight::Edge> RuntimeLineGridHighlight::NewEdge(Ref<BattleGridCellComponent> cell,
                                                                      Ref<BattleGridCellComponent> toCell,
                                                                      int direction) {
    if (LineGridSettings()->IsSquare()) {
        return Make<EdgeSquare>(cell, toCell, direction);
    }
    return Make<EdgeHex>(cell, toCell, direction);
}

List<Ref<RuntimeLineGridHighlight::Edge>> RuntimeLineGridHighlight::GetEdges(
    List<Ref<BattleGridCellComponent>>& workCells, GridCellSet& workSet, bool fill) {
    const bool square = LineGridSettings()->IsSquare();
    const int directionCount = square ? 8 : 6;
    List<Ref<Edge>> edges;
    EnclosureCandidates candidates;
    for (auto cell : workCells) {
        for (int j = 0; j < directionCount; j++) {
            auto neighbour = LineNeighbour(cell, j);
            if (InLineCellSet(workSet, neighbour)) {
                continue;
            }
            // A path needs one edge per cell, whichever direction comes first, since its point is
            // the cell's position and not a corner.
            if (settings->IsPath()) {
                edges.Add(NewEdge(cell, neighbour, -1));
                break;
            }
            // Diagonals do not form a border themselves. Direction 1 yields an edge only if 0 and
            // 2 are highlighted and 1 is not; without it the outline could not chain around a
            // concave bend.
            if (square && j % 2 == 1) {
                // An inner corner: both sides beside it are highlighted.
                if (InLineCellSet(workSet, LineNeighbour(cell, j - 1)) &&
                    InLineCellSet(workSet, LineNeighbour(cell, (j + 1) % directionCount))) {
                    edges.Add(NewEdge(cell, neighbour, j));
                }
                continue;
            }
            edges.Add(NewEdge(cell, neighbour, j));
            // A cell is counted once for each highlighted cell it borders by a side, so its count
            // is the number of its highlighted sides.
            if (fill && neighbour) {
                candidates.Count(neighbour);
            }
        }
    }
    // The edges found so far still run around the holes, so they are dropped and read again from
    // the enlarged set. Passing false for fill limits this to one repeat.
    if (fill && CheckEnclosed(candidates, workCells, workSet, square)) {
        return GetEdges(workCells, workSet, /*fill=*/false);
    }
    return edges;
}

Vector3 RuntimeLineGridHighlight::PointOf(Ref<Edge> edge) {
    auto cell = edge->Cell();
    Vector3 point = cell->GetTransform()->Position() + settings->positionOffset;
    if (const auto type = cell->Settings()) {
        point += type->lineHighlightPositionOffset;
    }
    // The offsets are applied before the corner is worked out. A path must skip that step, because
    // its direction of -1 names no corner.
    if (!settings->IsPath()) {
        point = LineGridSettings()->GetCorner(point, edge->Direction(), settings->distanceToCenter);
    }
    return point;
}

// Consumes the edges it uses. The chain starts at the first edge left and follows the first match
// in list order until nothing connects.
List<Vector3> RuntimeLineGridHighlight::GetPositions(List<Ref<Edge>>& edges, int directionCount, bool diagonal) {
    List<Vector3> points;
    auto current = edges.TakeAt(0);
    points.Add(PointOf(current));
    while (true) {
        int next = -1;
        for (int i = 0; i < edges.Count(); i++) {
            if (current->IsConnected(edges[i], directionCount, diagonal)) {
                next = i;
                break;
            }
        }
        if (next < 0) {
            return points;
        }
        current = edges.TakeAt(next);
        const auto point = PointOf(current);
        // A point at exactly the merge distance is merged too. With a distance of 0.5, points at
        // 1.0 and 1.4 become 1.2, and the next point is measured against 1.2.
        if (settings->mergeDistance > 0 && Vector3::Distance(points.Last(), point) <= settings->mergeDistance) {
            points[points.Count() - 1] = (points.Last() + point) * 0.5f;
        } else {
            points.Add(point);
        }
    }
}

// Holes that the highlighted cells enclose

void RuntimeLineGridHighlight::EnclosureCandidates::Count(Ref<BattleGridCellComponent> cell) {
    if (auto* count = counts.Find(cell)) {
        (*count)++;
    } else {
        counts.Set(cell, 1);
    }
}

List<Ref<BattleGridCellComponent>> RuntimeLineGridHighlight::SideNeighbours(Ref<BattleGridCellComponent> cell,
                                                                            bool square) {
    List<Ref<BattleGridCellComponent>> sides;
    const int count = square ? 4 : cell->connections.Count();
    for (int i = 0; i < count; i++) {
        sides.Add(LineNeighbour(cell, square ? i * 2 : i));
    }
    return sides;
}

// Marks a candidate as leaking if a side has no cell, is already leaking, or is neither
// highlighted nor a candidate. A hole cell without a highlighted side is not a candidate, so its
// neighbours leak.
void RuntimeLineGridHighlight::CheckEnclosedNeighbours(Ref<BattleGridCellComponent> from,
                                                       EnclosureCandidates& candidates, bool square) {
    // Marked before the recursion, so that candidates bordering each other do not call back and
    // forth without end.
    candidates.visited.Set(from, true);
    for (auto side : SideNeighbours(from, square)) {
        bool leaks = !side || candidates.leaking.Contains(side) ||
                     (!cellHash.Contains(side) && !candidates.counts.Contains(side));
        if (!leaks && candidates.counts.Contains(side) && !candidates.visited.Contains(side)) {
            CheckEnclosedNeighbours(side, candidates, square);
            leaks = candidates.leaking.Contains(side);
        }
        if (leaks) {
            candidates.leaking.Set(from, true);
            return;
        }
    }
}

bool RuntimeLineGridHighlight::CheckEnclosed(EnclosureCandidates& candidates,
                                             List<Ref<BattleGridCellComponent>>& workCells, GridCellSet& workSet,
                                             bool square) {
    auto sidesOf = [&](Ref<BattleGridCellComponent> cell) { return square ? 4 : cell->connections.Count(); };
    // Candidates with all sides highlighted need no walk. The walk writes only to the visited and
    // leaking sets, leaving the counts unchanged while they are iterated.
    for (auto [cell, count] : candidates.counts) {
        if (count != sidesOf(cell) && !candidates.leaking.Contains(cell) && !candidates.visited.Contains(cell)) {
            CheckEnclosedNeighbours(cell, candidates, square);
        }
    }
    bool added = false;
    for (auto [cell, counted] : candidates.counts) {
        const int sides = sidesOf(cell);
        int count = counted;
        bool enclosed = count == sides;
        if (!enclosed && !candidates.leaking.Contains(cell)) {
            for (auto side : SideNeighbours(cell, square)) {
                if (!side || candidates.leaking.Contains(side)) {
                    break;
                }
                // Sides that are candidates themselves add to the highlighted ones. In a hole of
                // two by two square cells each starts at 2, and its two neighbours in the hole
                // raise that to 4, so all four are filled.
                if (!cellHash.Contains(side) && candidates.counts.Contains(side) && ++count == sides) {
                    enclosed = true;
                    break;
                }
            }
        }
        if (enclosed && !workSet.Contains(cell)) {
            workSet.Set(cell, true);
            workCells.Add(cell);
            added = true;
        }
    }
    return added;
}

}  // namespace QarnFramework
