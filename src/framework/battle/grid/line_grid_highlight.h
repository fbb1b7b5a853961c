#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/assets/asset_source.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A line through the centres of highlighted cells, or around the area they cover.
class LineGridHighlight : public BaseData {
    QARN_DECLARE(LineGridHighlight);

public:
    /// Its children hold the line renderer.
    Ref<AssetSource<WorldObject>> model = MakeDefault();
    Vector3 positionOffset;
    /// 0 draws through the centres; up to 1 an outline that far toward the cell's edge.
    float distanceToCenter = 1;
    float mergeDistance = 0.1f;
    /// Holes that highlighted cells enclose are filled instead of outlined.
    bool enclosedCells = false;

    void SetData(Ref<DataObject> data) override;

    bool IsPath() const { return distanceToCenter <= 0; }
};

/// The lines of one highlight kind on a grid: redrawn whenever its cells change, one line object per polyline.
class RuntimeLineGridHighlight : public Managed {
    QARN_DECLARE(RuntimeLineGridHighlight);

public:
    /// A side or corner of a highlighted cell, or its centre, that a polyline passes.
    class Edge : public Managed {
        QARN_DECLARE(Edge);

    public:
        Edge(Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> toCell, int direction)
            : cell(cell), toCell(toCell), direction(direction) {}

        Ref<BattleGridCellComponent> Cell() const { return cell; }
        Ref<BattleGridCellComponent> ToCell() const { return toCell; }
        /// -1 for the centre.
        int Direction() const { return direction; }
        virtual bool IsConnected(Ref<Edge> other, int directionCount, bool allowDiagonal) = 0;

    private:
        Ref<BattleGridCellComponent> cell;
        Ref<BattleGridCellComponent> toCell;
        int direction = -1;
    };

    class EdgeSquare : public Edge {
        QARN_DECLARE(EdgeSquare);

    public:
        using Edge::Edge;
        bool IsConnected(Ref<Edge> other, int directionCount, bool allowDiagonal) override;
    };

    class EdgeHex : public Edge {
        QARN_DECLARE(EdgeHex);

    public:
        using Edge::Edge;
        bool IsConnected(Ref<Edge> other, int directionCount, bool allowDiagonal) override;
    };

    RuntimeLineGridHighlight(Ref<LineGridHighlight> settings, GridHighlightType type);

    void Highlight(Ref<BattleGridCellComponent> cell);
    void Highlight(const List<Ref<BattleGridCellComponent>>& added);
    void StopHighlight(Ref<BattleGridCellComponent> cell);
    void StopHighlight(const List<Ref<BattleGridCellComponent>>& removed);
    bool Hidden() const { return hidden; }
    void SetHidden(bool value);

    void Update();
    /// The edges of the working cells; with `fill`, enclosed holes join the working cells first.
    List<Ref<Edge>> GetEdges(List<Ref<BattleGridCellComponent>>& workCells, GridCellSet& workSet, bool fill);
    /// Takes one chain of linked edges out of the list.
    List<Vector3> GetPositions(List<Ref<Edge>>& edges, int directionCount, bool diagonal);

    const List<Ref<BattleGridCellComponent>>& Cells() const { return cells; }
    int CurrentCount() const { return currentCount; }
    const List<Ref<WorldObject>>& SpawnedModels() const { return spawnedModels; }

private:
    /// Cells next to the highlighted ones that may be holes, with how many of their sides touch highlighted cells.
    struct EnclosureCandidates {
        OrderedMap<Ref<BattleGridCellComponent>, int> counts;
        GridCellSet leaking;
        GridCellSet visited;

        void Count(Ref<BattleGridCellComponent> cell);
        QARN_TRACED(counts, leaking, visited);
    };

    /// The neighbours across a cell's sides, by direction.
    static List<Ref<BattleGridCellComponent>> SideNeighbours(Ref<BattleGridCellComponent> cell, bool square);
    /// Marks the candidates from which an opening can be reached.
    void CheckEnclosedNeighbours(Ref<BattleGridCellComponent> from, EnclosureCandidates& candidates, bool square);
    /// Adds the enclosed candidates to the working cells, and tells whether there were any.
    bool CheckEnclosed(EnclosureCandidates& candidates, List<Ref<BattleGridCellComponent>>& workCells,
                       GridCellSet& workSet, bool square);
    Vector3 PointOf(Ref<Edge> edge);
    Ref<Edge> NewEdge(Ref<BattleGridCellComponent> cell, Ref<BattleGridCellComponent> toCell, int direction);
    void DeactivateFrom(int index);
    void DrawLine(int index, const List<Vector3>& points);

    Ref<LineGridHighlight> settings;
    bool allowDiagonal = false;
    GridCellSet cellHash;
    List<Ref<BattleGridCellComponent>> cells;
    bool changed = false;
    Ref<WorldObject> model;
    List<Ref<WorldObject>> spawnedModels;
    int currentCount = 0;
    bool hidden = false;
};

}  // namespace QarnFramework
