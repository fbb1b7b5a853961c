#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_checks.h"

namespace QarnFramework {

/// The geometry of one kind of grid. The lists and sets that it is given are filled, never cleared.
class IGridHelper {
public:
    virtual ~IGridHelper() = default;

    virtual int AngleToDirection(float angle, bool allowSquareDiagonal) = 0;
    virtual float DirectionToAngle(int direction, bool allowSquareDiagonal) = 0;
    virtual float GetNeighbourAngle() = 0;
    virtual float GetNeighbourAngleOffset() = 0;

    /// The cell itself for a direction outside the table; none where no neighbour lies.
    virtual Ref<BattleGridCellComponent> GetNeighbourCell(Ref<BattleGridCellComponent> cell, int index) = 0;
    virtual bool IsNeighbourCell(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell,
                                 bool allowSquareDiagonal, GridCellCheck check) = 0;
    /// Offers every passable neighbour that passes the check; a diagonal step needs both corners free.
    virtual void UsePathNeighbourCells(Ref<BattleGridCellComponent> origin, UsePathCell useCell,
                                       bool allowSquareDiagonal, GridCellCheck check, GridCellCheck checkDiagonal) = 0;
    /// The same, and lists the neighbours that stop the step.
    virtual void UsePathNeighbourCells(Ref<BattleGridCellComponent> origin, UsePathCell useCell,
                                       List<Ref<BattleGridCellComponent>>& blocked, bool allowSquareDiagonal,
                                       bool blockedOccupied, GridCellCheck check, GridCellCheck checkDiagonal) = 0;

    virtual void GetRange(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance,
                          List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool addOrigin, bool addBlocked,
                          bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) = 0;
    /// Measured from every cell that the user covers.
    virtual void GetRange(Ref<Combatant> user, int minDistance, int maxDistance,
                          List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool allowSquareDiagonal,
                          GridCellOriginCheck originCheck) = 0;
    virtual void GetRangeCombatants(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance,
                                    List<Ref<Combatant>>& list, bool addOrigin, bool addBlocked, bool addNotPassable,
                                    bool allowSquareDiagonal, GridCellCheck check) = 0;
    virtual void GetRangeCombatants(Ref<Combatant> user, int minDistance, int maxDistance, List<Ref<Combatant>>& list,
                                    bool allowSquareDiagonal, GridCellOriginCheck originCheck) = 0;
    /// Whether every cell of the band exists and passes.
    virtual bool CheckRange(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance, bool addOrigin,
                            bool addBlocked, bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) = 0;

    virtual void GetRing(Ref<BattleGridCellComponent> center, int radius, List<Ref<BattleGridCellComponent>>& list,
                         GridCellSet& set, bool addOrigin, bool addBlocked, bool addNotPassable,
                         bool allowSquareDiagonal, GridCellCheck check) = 0;
    virtual void GetRingCombatants(Ref<BattleGridCellComponent> center, int radius, List<Ref<Combatant>>& list,
                                   bool addOrigin, bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                                   GridCellCheck check) = 0;
    virtual bool CheckRing(Ref<BattleGridCellComponent> center, int radius, bool addOrigin, bool addBlocked,
                           bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) = 0;

    /// From the origin, which is included; reads the set and does not add to it.
    virtual void GetLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                         List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool ignoreBlocked) = 0;
    /// `blockLOS` says which cells block; a visible cell area above 0 also tries lines to the target's edges.
    virtual bool CheckLineOfSight(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                  Ref<BattleGridCellComponent> target, GridCellOriginCheck blockLOS,
                                  float cellArea) = 0;

    /// Turns about the origin: a turn is 90° on square grids and 60° on hexagonal ones.
    virtual CubeCoord Rotate(CubeCoord coord, int turns) = 0;
    virtual int Distance(CubeCoord origin, CubeCoord target) = 0;
    virtual int Distance(CubeCoord origin, CubeCoord target, bool blockDiagonalDistance1) = 0;
};

/// What the square and hexagonal helpers share: the filters of ranges and rings, and the walks over them.
class GridHelperBase : public Managed, public virtual IGridHelper {
    QARN_DECLARE(GridHelperBase);

public:
    void UsePathNeighbourCells(Ref<BattleGridCellComponent> origin, UsePathCell useCell, bool allowSquareDiagonal,
                               GridCellCheck check, GridCellCheck checkDiagonal) override;
    void UsePathNeighbourCells(Ref<BattleGridCellComponent> origin, UsePathCell useCell,
                               List<Ref<BattleGridCellComponent>>& blocked, bool allowSquareDiagonal,
                               bool blockedOccupied, GridCellCheck check, GridCellCheck checkDiagonal) override;
    void GetRange(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance,
                  List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool addOrigin, bool addBlocked,
                  bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) override;
    void GetRange(Ref<Combatant> user, int minDistance, int maxDistance, List<Ref<BattleGridCellComponent>>& list,
                  GridCellSet& set, bool allowSquareDiagonal, GridCellOriginCheck originCheck) override;
    void GetRangeCombatants(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance,
                            List<Ref<Combatant>>& list, bool addOrigin, bool addBlocked, bool addNotPassable,
                            bool allowSquareDiagonal, GridCellCheck check) override;
    void GetRangeCombatants(Ref<Combatant> user, int minDistance, int maxDistance, List<Ref<Combatant>>& list,
                            bool allowSquareDiagonal, GridCellOriginCheck originCheck) override;
    bool CheckRange(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance, bool addOrigin,
                    bool addBlocked, bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) override;
    void GetRing(Ref<BattleGridCellComponent> center, int radius, List<Ref<BattleGridCellComponent>>& list,
                 GridCellSet& set, bool addOrigin, bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                 GridCellCheck check) override;
    void GetRingCombatants(Ref<BattleGridCellComponent> center, int radius, List<Ref<Combatant>>& list, bool addOrigin,
                           bool addBlocked, bool addNotPassable, bool allowSquareDiagonal,
                           GridCellCheck check) override;
    bool CheckRing(Ref<BattleGridCellComponent> center, int radius, bool addOrigin, bool addBlocked,
                   bool addNotPassable, bool allowSquareDiagonal, GridCellCheck check) override;
    void GetLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                 List<Ref<BattleGridCellComponent>>& list, GridCellSet& set, bool ignoreBlocked) override;

    /// Every offset of the square or hexagon of that radius, in scan order; false from the visitor stops.
    using OffsetVisitor = FunctionRef<bool(CubeCoord offset)>;
    virtual void ScanOffsets(int maxDistance, OffsetVisitor visit) = 0;
    /// The distance of an offset as a range band measures it.
    virtual int BandDistance(CubeCoord offset, bool allowSquareDiagonal) = 0;
    /// Every position of the ring, in walking order; false from the visitor stops.
    virtual void WalkRing(CubeCoord center, int radius, bool allowSquareDiagonal, OffsetVisitor visit) = 0;
    /// Every cell along the line, or the positions without one as none; false from the visitor stops.
    using LineVisitor = FunctionRef<bool(Ref<BattleGridCellComponent> cell)>;
    virtual void WalkLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                          LineVisitor visit) = 0;
    virtual bool IsSquare() = 0;
    /// Every neighbour that a path may step to, with the direction of the step.
    using NeighbourVisitor = FunctionRef<void(Ref<BattleGridCellComponent> neighbour, int direction)>;
    virtual void ForPathNeighbours(Ref<BattleGridCellComponent> origin, bool allowSquareDiagonal,
                                   const GridCellCheck& checkDiagonal, NeighbourVisitor visit) = 0;

protected:
    /// The cells of the band around the origin in scan order, or none where the grid has no cell.
    void ForBandCells(Ref<BattleGridCellComponent> origin, int minDistance, int maxDistance, bool allowSquareDiagonal,
                      FunctionRef<bool(Ref<BattleGridCellComponent> cell)> visit);
    /// The cells around any of the user's cells that its grid part finds in range.
    void ForUserRangeCells(Ref<Combatant> user, int minDistance, int maxDistance, bool allowSquareDiagonal,
                           const GridCellOriginCheck& originCheck,
                           FunctionRef<void(Ref<BattleGridCellComponent> cell)> visit);
    /// Whether a cell on the line, other than its ends, blocks the sight.
    static bool LineBlocks(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                           Ref<BattleGridCellComponent> target, Ref<BattleGridCellComponent> cell,
                           const GridCellOriginCheck& blockLOS);
};

/// Square grids: four directions, or eight with diagonals.
class SquareGridHelper : public GridHelperBase {
    QARN_DECLARE(SquareGridHelper);

public:
    bool diagonalDistanceOne = false;

    explicit SquareGridHelper(Ref<BattleSystemSettings> settings);

    int AngleToDirection(float angle, bool allowSquareDiagonal) override;
    float DirectionToAngle(int direction, bool allowSquareDiagonal) override;
    float GetNeighbourAngle() override { return 90; }
    float GetNeighbourAngleOffset() override { return 0; }
    CubeCoord GetDirection(int index);
    CubeCoord GetDirectionNonDiagonal(int index);

    Ref<BattleGridCellComponent> GetNeighbourCell(Ref<BattleGridCellComponent> cell, int index) override;
    bool IsNeighbourCell(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell,
                         bool allowSquareDiagonal, GridCellCheck check) override;

    bool CheckLineOfSight(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                          GridCellOriginCheck blockLOS, float cellArea) override;
    /// The line towards the target shifted by whole or partial cells.
    bool CheckLineOfSightOffset(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                Ref<BattleGridCellComponent> target, GridCellOriginCheck blockLOS, float rowOffset,
                                float columnOffset);

    CubeCoord Rotate(CubeCoord coord, int turns) override;
    int Distance(CubeCoord origin, CubeCoord target) override;
    int Distance(CubeCoord origin, CubeCoord target, bool blockDiagonalDistance1) override;

    void ScanOffsets(int maxDistance, OffsetVisitor visit) override;
    int BandDistance(CubeCoord offset, bool allowSquareDiagonal) override;
    void WalkRing(CubeCoord center, int radius, bool allowSquareDiagonal, OffsetVisitor visit) override;
    void WalkLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target, LineVisitor visit) override;
    bool IsSquare() override { return true; }
    void ForPathNeighbours(Ref<BattleGridCellComponent> origin, bool allowSquareDiagonal,
                           const GridCellCheck& checkDiagonal, NeighbourVisitor visit) override;

private:
    /// A side cell of the step blocks it.
    bool DiagonalStepBlocked(Ref<BattleGridCellComponent> origin, int index, const GridCellCheck& checkDiagonal);
};

/// Hexagonal grids: six directions, in either layout.
class HexagonalGridHelper : public GridHelperBase {
    QARN_DECLARE(HexagonalGridHelper);

public:
    bool isHorizontal = false;

    explicit HexagonalGridHelper(Ref<BattleSystemSettings> settings);

    int AngleToDirection(float angle, bool allowSquareDiagonal) override;
    float DirectionToAngle(int direction, bool allowSquareDiagonal) override;
    float GetNeighbourAngle() override { return 60; }
    float GetNeighbourAngleOffset() override { return isHorizontal ? 0.0f : 30.0f; }
    CubeCoord GetDirection(int index);

    Ref<BattleGridCellComponent> GetNeighbourCell(Ref<BattleGridCellComponent> cell, int index) override;
    bool IsNeighbourCell(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> cell,
                         bool allowSquareDiagonal, GridCellCheck check) override;

    bool CheckLineOfSight(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target,
                          GridCellOriginCheck blockLOS, float cellArea) override;
    /// The line towards an end point that need not be a cell.
    bool CheckLineOfSightOffset(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                Ref<BattleGridCellComponent> target, Vector3 end, GridCellOriginCheck blockLOS);

    CubeCoord Rotate(CubeCoord coord, int turns) override;
    int Distance(CubeCoord origin, CubeCoord target) override;
    int Distance(CubeCoord origin, CubeCoord target, bool blockDiagonalDistance1) override;

    void ScanOffsets(int maxDistance, OffsetVisitor visit) override;
    int BandDistance(CubeCoord offset, bool allowSquareDiagonal) override;
    void WalkRing(CubeCoord center, int radius, bool allowSquareDiagonal, OffsetVisitor visit) override;
    void WalkLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target, LineVisitor visit) override;
    bool IsSquare() override { return false; }
    void ForPathNeighbours(Ref<BattleGridCellComponent> origin, bool allowSquareDiagonal,
                           const GridCellCheck& checkDiagonal, NeighbourVisitor visit) override;

private:
    /// Rounds points along the line from the origin towards the end, one for each step to the target.
    void SampleLine(Ref<BattleGridCellComponent> origin, Ref<BattleGridCellComponent> target, Vector3 end,
                    LineVisitor visit);
};

}  // namespace QarnFramework
