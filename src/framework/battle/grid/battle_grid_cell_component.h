#pragma once

#include "engine/assets/storage_hooks.h"
#include "engine/scene/component.h"
#include "framework/battle/fwd.h"
#include "framework/battle/grid/cube_coord.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/notify.h"

namespace QarnFramework {

/// One cell of a battle grid, and who stands on it.
class BattleGridCellComponent : public Component, public virtual IStorageHooks {
    QARN_DECLARE(BattleGridCellComponent);

public:
    Ref<BattleGridComponent> parentGrid;
    List<Ref<BattleGridCellComponent>> connections;  ///< By direction.
    int row = 0;
    int column = 0;
    int cellTypeID = 0;
    bool ownDeployment = false;
    Ref<GridDeploymentCell> deployment = MakeDefault();
    bool setSpawnRotation = false;
    float spawnRotation = 0;
    bool ownBlockedSettings = false;
    bool blocked = false;
    bool passable = false;
    bool blockDiagonalMove = true;
    /// Kept with the scene in `serialize_cellEvent`.
    List<Ref<GridCellEvent>> cellEvent;
    Ref<QarnDataFile> serialize_cellEvent;
    Ref<WorldObject> modelInstance;

    void Init(Ref<BattleGridComponent> grid, int row, int column);
    void OnFirstFrame() override;
    void OnBeforeStore() override;
    void OnLoaded() override;

    /// Resolved once: a random type draws here.
    Ref<BattleGridCellType> CellType();
    Ref<BattleGridCellTypeSingle> Settings();
    void ClearSettings();
    QarnFramework::CubeCoord CubeCoord();
    bool IsPositionOffset() const { return isPositionOffset; }
    Vector3 OriginalPosition() const { return originalPosition; }
    /// The y rotation for a combatant put here.
    float SpawnRotation();
    bool IsBlocked();
    /// It can be walked through, even if nobody may stand on it.
    bool IsPassable();
    bool BlockDiagonalMove();

    void InitConnectionsSquare();
    void InitConnectionsHexagonal();
    void RemoveBlockedConnections();

    Ref<GridDeploymentCell> Deployment();
    bool IsDeployment();
    bool CanDeploy(Ref<QarnFramework::Combatant> combatant);

    Ref<QarnFramework::Combatant> Combatant() const { return combatant; }
    bool IsSizeCombatant() const { return isSizeCombatant; }
    /// A size combatant covers this cell without it being its main one.
    void SetCombatant(Ref<QarnFramework::Combatant> value, bool isSizeCombatant);
    Ref<QarnFramework::Combatant> MarkedForAI() const { return markedForAI; }
    void SetMarkedForAI(Ref<QarnFramework::Combatant> value);
    /// The combatant whose planned path ends here.
    Ref<QarnFramework::Combatant> MarkedForCombatant() const { return markedForCombatant; }
    void SetMarkedForCombatant(Ref<QarnFramework::Combatant> value);
    /// The cell's own guest list, none before the first guest; guests come and go through `AddGuest` and
    /// `RemoveGuest`.
    const std::optional<List<Ref<QarnFramework::Combatant>>>& GetGuests() const { return guestCombatants; }
    bool IsGuest(Ref<QarnFramework::Combatant> guest);
    void AddGuest(Ref<QarnFramework::Combatant> guest);
    void RemoveGuest(Ref<QarnFramework::Combatant> guest);
    bool HasGuests();
    /// Nobody stands on it, visits it or has reserved it; the AI's claim does not count.
    bool IsEmpty();
    /// Adds the occupant and the guests that pass and are not listed yet.
    void GetCombatants(List<Ref<QarnFramework::Combatant>>& list, CheckCombatant check);
    /// The check sees the occupant even when there is none.
    bool CheckOccupants(CheckCombatant check);
    void SwapCombatants(Ref<BattleGridCellComponent> other, bool placeAtCell);
    /// As occupant, mark or guest.
    void RemoveCombatant(Ref<QarnFramework::Combatant> leaving);

    Ref<WorldObject> ModelInstance() const { return modelInstance; }
    /// The model of the highlight that shows now.
    Ref<WorldObject> HighlightModelInstance();
    void SetHighlightModelInstance(Ref<WorldObject> value);
    void ShowModel();
    /// The cell model and every highlight model.
    void HideModel();
    void DestroyModel();

    // Highlights: a stack of kinds, of which one shows
    void Highlight(GridHighlightType type);
    void StopHighlight(GridHighlightType type);
    void StopAllHighlights();
    void HideHighlights(bool hiddenByUI, bool hiddenBySystem);
    void DoHighlight(GridHighlightType type);
    void DoStopHighlight(GridHighlightType type);
    GridHighlightType GetLastHighlightType();
    GridHighlightType CurrentHighlight() const { return currentHighlight; }
    void PriorityHighlight();
    void RemoveHighlightType(GridHighlightType type);

    // Cell events: the type's, its own and the temporary ones
    void GetCellEvents(List<Ref<GridCellEventCall>>& list, GridCellEventStartType startType);
    bool HasEvents();
    void AddTemporaryCellEvent(Ref<TemporaryGridCellEvent> event);
    bool HasTemporaryCellEvent(const std::string& key);
    bool HasAnyTemporaryCellEvents();
    void RemoveTemporaryCellEvent(const std::string& key);
    void ClearTemporaryCellEvents();

private:
    void MarkGridChanged();
    void StopMarkedCellHighlight();
    void StopCellHighlight(Ref<QarnFramework::Combatant> occupant);
    Ref<BattleGridCellType> ResolveCellType();
    void BuildConnections(const List<QarnFramework::CubeCoord>& directions);
    void SetModelShown(Ref<WorldObject> model, bool shown);

    Ref<BattleGridCellType> cellTypeSettings;
    bool resolvingType = false;
    std::optional<QarnFramework::CubeCoord> cubeCoord;
    bool isPositionOffset = false;
    Vector3 originalPosition;
    OrderedMap<std::string, Ref<TemporaryGridCellEvent>> temporaryCellEvents;
    Ref<QarnFramework::Combatant> combatant;
    bool isSizeCombatant = false;
    Ref<QarnFramework::Combatant> markedForCombatant;
    Ref<QarnFramework::Combatant> markedForAI;
    std::optional<List<Ref<QarnFramework::Combatant>>> guestCombatants;
    GridHighlightType currentHighlight = GridHighlightType::None;
    GridHighlightType priorityHighlight = GridHighlightType::None;
    std::optional<List<GridHighlightType>> highlightStack;
    OrderedMap<GridHighlightType, Ref<WorldObject>> highlight;
};

}  // namespace QarnFramework
