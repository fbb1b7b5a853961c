#pragma once

#include "engine/gui/gui_enums.h"
#include "engine/scene/component.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// One row of a grid; it may have holes.
class BattleGridCellRow : public BaseData {
    QARN_DECLARE(BattleGridCellRow);

public:
    List<Ref<BattleGridCellComponent>> cell;

    BattleGridCellRow() = default;
    explicit BattleGridCellRow(int length) { cell.Resize(length); }
};

/// A battle grid in a scene: its cells are the children of its object, kept row by row.
class BattleGridComponent : public Component {
    QARN_DECLARE(BattleGridComponent);

public:
    // How the grid is generated
    int rows = 10;
    int columns = 10;
    TextAnchor positionAnchor = TextAnchor::MiddleCenter;
    bool generateKeepOldCells = false;
    bool useSlope = false;
    int cellTypeID = 0;
    int emptyCellTypeID = 0;
    bool useBlockedType = false;
    float blockedTypeSlope = 45;
    int blockedCellTypeID = 0;
    LayerMask rayLayerMask = -1;
    Vector3 raySourceOffset;
    float rayDistance = 100;
    Vector3 rayHitOffset;
    bool useBlockedLayerMask = false;
    LayerMask blockedLayerMask = -1;
    bool useEmptyLayerMask = false;
    LayerMask emptyLayerMask = -1;
    float sphereCastSize = 0.7f;
    bool showEditorGrid = false;
    bool showEditorModels = false;
    bool showEditorUnselected = false;

    bool autoShowGrid = false;
    List<Ref<BattleGridCellRow>> cellRow;
    bool connectionsInitialized = false;
    /// Blocked cells have no neighbours and are nobody's.
    bool noBlockedConnections = false;

    void OnFirstFrame() override;
    void OnFrame() override;

    /// Prepares it for a battle.
    void Init();
    void BattleEnd();

    void CreateLookup();
    void ClearLookup();
    /// None while there is no lookup.
    Ref<BattleGridCellComponent> GetCell(CubeCoord coord);
    /// How far the looked-up cells lie from a place along each axis at most; -1 on each while there is no lookup.
    CubeCoord ReachFrom(CubeCoord place) const;
    Ref<BattleGridCellComponent> GetCell(int row, int column);
    void GetCells(List<Ref<BattleGridCellComponent>>& list, GridCellCheck check);
    /// Every present cell, rows first.
    List<Ref<BattleGridCellComponent>> AllCells();
    void InitConnections();
    void RemoveBlockedConnections();

    Ref<BattleGridCellComponent> GetNearestCell(Vector3 position, float maxDistance, GridCellCheck check);
    Ref<BattleGridCellComponent> GetNearestFreeCell(Ref<Combatant> combatant);
    Ref<BattleGridCellComponent> GetNearestDeploymentCell(Ref<Combatant> combatant, bool checkMemberIndex);
    /// Creates and places the combatants that cells bring along.
    void JoinDeploymentCombatants(BattleSystemType battleType);
    void FindDeploymentCells();

    void ShowGridModels();
    void HideGridModels();
    void RemoveGridModels();
    /// Destroys every cell object.
    void RemoveGrid();

    /// Raised in the frame after occupants, guests or marks changed, once however many did.
    Notify& GridChanged() { return gridChangedHandler; }
    void MarkFireChanged() { markFireChanged = true; }
    void FireGridChanged();

    /// The pointer is over an interface box and some highlights give way to it.
    bool HighlightsHiddenByUI() const { return highlightsHiddenByUI; }
    void SetHighlightsHiddenByUI(bool value);
    void UpdateHighlightHideState();

    void LineHighlight(GridHighlightType type, Ref<LineGridHighlight> settings, Ref<BattleGridCellComponent> cell);
    void LineHighlight(GridHighlightType type, Ref<LineGridHighlight> settings,
                       const List<Ref<BattleGridCellComponent>>& cells);
    void StopLineHighlight(GridHighlightType type, Ref<LineGridHighlight> settings, Ref<BattleGridCellComponent> cell);
    void StopLineHighlight(GridHighlightType type, Ref<LineGridHighlight> settings,
                           const List<Ref<BattleGridCellComponent>>& cells);
    /// None before the kind first drew a line.
    Ref<RuntimeLineGridHighlight> GetLineHighlight(GridHighlightType type) const;

private:
    bool IsUsable(Ref<BattleGridCellComponent> cell) const;
    Ref<BattleGridCellComponent> NearestCell(Vector3 position, float maxDistance, GridCellCheck check);
    Ref<BattleGridCellComponent> NearestInWindow(Vector3 position, float maxDistance, GridCellCheck check, int fromRow,
                                                 int toRow, int fromColumn, int toColumn);
    Vector3 CombatantPosition(Ref<Combatant> combatant);
    Ref<BattleGridCellComponent> NearestDeploymentCell(Ref<Combatant> combatant, Vector3 position, int memberIndex,
                                                       bool checkMemberIndex);
    Ref<RuntimeLineGridHighlight> LineHighlightOf(GridHighlightType type, Ref<LineGridHighlight> settings);
    /// Whether the lines of a kind are to be hidden now.
    static bool LineHiddenNow(GridHighlightType type);

    Notify gridChangedHandler;
    bool highlightsHiddenByUI = false;
    bool markFireChanged = false;
    std::optional<OrderedMap<CubeCoord, Ref<BattleGridCellComponent>>> cellLookup;
    /// The corners of the box around the looked-up cells.
    CubeCoord lowestCoord, highestCoord;
    std::optional<List<Ref<BattleGridCellComponent>>> deploymentCells;
    OrderedMap<GridHighlightType, Ref<RuntimeLineGridHighlight>> lineHighlight;
};

}  // namespace QarnFramework
