#pragma once

#include "framework/battle/grid/commands/grid_cell_selection_settings.h"
#include "framework/battle/grid/commands/grid_command.h"
#include "framework/combatants/fwd.h"
#include "framework/core/notify.h"
#include "framework/journal/fwd.h"
#include "framework/menu/core/content_sorters.h"

namespace QarnFramework {

/// A bestiary box that describes the combatant being placed, at some stages of the placement.
class GridCombatantPlacementInfo : public BaseData {
    QARN_DECLARE(GridCombatantPlacementInfo);

public:
    /// Only the first such entry asks; later ones only inform.
    bool isAcceptDialogue = false;
    bool showDuringSelection = false;
    bool showDuringPlacement = false;
    bool showDuringOrientation = false;
    Ref<BestiaryChoice> info = MakeDefault();

    /// Informs about the combatant; closes without one.
    void Show(Ref<Combatant> combatant);
    void ShowAccept(Ref<Combatant> combatant, bool canCancel, NotifyBool callback);
    void Close();
};

/// Places the player's combatants on deployment cells before a grid battle, one after the other.
class GridCombatantPlacementSettings : public GridAcceptCommand {
    QARN_DECLARE(GridCombatantPlacementSettings);

public:
    /// The placed combatants become the battle group.
    bool selectBattleGroup = false;
    bool useWholeGroup = true;
    bool showSelection = false;
    int combatantSelectionID = 0;
    Ref<TypeSorter> combatantSorter = Make<TypeSorter>(TypeSorter::Type::None);
    bool rememberCell = false;
    bool placeOnSelection = false;
    bool allowCancelCell = true;
    bool examineCell = false;
    bool examineCellCombatant = false;
    bool selectOrientation = false;
    bool allowCancelOrientation = true;
    List<Ref<GridCombatantPlacementInfo>> combatantInfoDisplay;

    /// `notify` hears whether the placement was finished.
    void Start(NotifyBool notify, bool canCancel, bool cancelReset, bool needsOnePlaced);
    void Tick();
    /// Whether one more combatant, this one, fits the battle group size.
    bool CanPlace(Ref<Combatant> combatant);

    void SelectCell(Ref<BattleGridCellComponent> cell, bool isHover);
    void AcceptCell(Ref<BattleGridCellComponent> cell);
    bool CheckAcceptCell(Ref<BattleGridCellComponent> cell);
    bool CanDeploy(Ref<BattleGridCellComponent> cell);

    void CombatantSelected(Ref<Combatant> combatant);
    void CombatantSelected2(bool accepted);
    void OrientationSelected(bool accept);
    void AcceptQuestionClosed(bool accepted);

private:
    List<Ref<Combatant>> originalBattleGroup;
    Ref<Combatant> selectedCombatant;
    std::optional<List<Ref<Combatant>>> forcePlaceCombatants;
    List<Ref<Combatant>> availableCombatants;
    List<Ref<Combatant>> placedCombatants;
    float battleGroupSizeChanges = 0;
    bool combatantSpawned = false;
    bool isForcePlacement = false;
    NotifyBool notify;
    bool canSelect = true;
    bool canCancel = true;
    bool cancelReset = true;
    bool needsOnePlaced = true;
    List<Ref<BattleGridCellComponent>> availableCells;

    int MaxPlaced();
    bool CanPlaceAny();
    Ref<Combatant> GetFirstCanPlace();
    void AddNonPlacedCombatants(const List<Ref<Combatant>>& list, List<Ref<Combatant>>& target);
    void SetBattleGroup(const List<Ref<Combatant>>& members);
    void StartCombatantSelection();
    /// More than one combatant to choose from, or a selection that asks even for one.
    bool SelectionOffersChoice();
    bool MayCancelPlacement();
    bool CanCancelCell();
    void StartCellSelection();
    void StopSelectionHighlight(Ref<BattleGridCellComponent> cell);
    void PlaceOnSelection();
    void UseSelectedCell();
    void PlaceSelectedCombatant();
    void End(bool finished);
    void StopHighlights();
    void ShowInfoBox();
    std::string InfoReplace(const std::string& text);
    void ShowCombatantInfo(bool GridCombatantPlacementInfo::*stage);
    void CloseCombatantInfo();
    void SelectionChanged(Ref<Combatant> combatant);
};

}  // namespace QarnFramework
