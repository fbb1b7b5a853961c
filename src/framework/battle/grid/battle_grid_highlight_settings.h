/*
 * Describes how highlighted grid cells look and decides which look belongs to which kind of
 * highlight. A look holds its settings together with one running blink phase. A kind wraps a look
 * with an on/off switch and takes either its own or one of three shared ones, then passes
 * highlight, line and tick calls on to it. The settings class at the top owns the shared looks and
 * the kinds, and answers questions by highlight type. Since looks are shared, changing or ticking
 * one affects each kind that uses it.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"

namespace QarnFramework {

/// How a highlight looks on a cell: a model of its own, a blink, a line.
class BaseGridHighlight : public BaseData {
    QARN_DECLARE(BaseGridHighlight);

public:
    bool useModel = false;
    bool replaceCellModel = false;
    Ref<GridCellModel> model;
    bool useBlink = false;
    bool blinkChildren = true;
    bool blinkHighlightModel = false;
    /// With `blinkHighlightModel`: the cell model does not blink.
    bool blinkOnlyModel = false;
    Ref<FadeColorSettings> blink;
    bool useLineRenderer = false;
    Ref<LineGridHighlight> line;

    /// It shows a model or blinks, besides any line.
    bool EnabledNonLine() const { return useModel || useBlink; }
    // The line calls below take the kind as well as the cell, while this pair takes the cell
    // alone. One shared look can serve several kinds, for example move range and use range, so the
    // look itself can't tell for which of them a line cell is added or removed.
    void Highlight(Ref<BattleGridCellComponent> cell);
    void StopHighlight(Ref<BattleGridCellComponent> cell);
    void AddLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    void AddLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    void RemoveLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    void RemoveLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    /// Advances the blink phase that every cell with this look shares.
    void Tick(float time);
    // Hands back both results through its reference parameters, so the caller passes two variables
    // of its own to be filled.
    void GetColorFade(float& time, bool& reverting);

private:
    bool DrawsLine() const;
    // `hideUnusedModels` comes in as an argument because it is a setting of the whole grid, held
    // by BattleGridHighlightSettings, and a look has no such field.
    void ShowModel(Ref<BattleGridCellComponent> cell, bool hideUnusedModels);
    void HideModel(Ref<BattleGridCellComponent> cell, bool hideUnusedModels);
    void StartBlink(Ref<WorldObject> object);
    void EndBlink(Ref<WorldObject> object);
    bool CellModelBlinks(Ref<BattleGridCellComponent> cell) const;

    // Time and direction of the blink belong to the look and not to a cell, so cells that begin
    // blinking at different moments stay in step. Both fields form one state and have to change
    // together.
    float linkedTime = 0;
    bool linkedReverting = false;
};

/// Whether, and how, one kind of highlight is shown: with its own look or one of the shared ones.
class GridHighlight : public BaseData {
    QARN_DECLARE(GridHighlight);

public:
    // Off by default, also for the kinds that the settings class creates with a base type. A kind
    // has no look in use until this is set.
    bool enable = false;
    // Chooses between `highlight` when true and the shared look named by `baseType` when false.
    bool ownHighlight = false;
    Ref<BaseGridHighlight> highlight;
    BaseGridHighlightType baseType = BaseGridHighlightType::Area;

    GridHighlight() = default;
    // Sets the base type alone. Passing Selection, for example, gives a disabled kind that would
    // use the shared selection look, with `ownHighlight` false and `highlight` empty. Being
    // explicit, it keeps a bare enum value from turning into a highlight unnoticed.
    explicit GridHighlight(BaseGridHighlightType baseType) : baseType(baseType) {}

    Ref<BaseGridHighlight> HighlightSetting();
    // From here to GetColorFade the methods repeat those of BaseGridHighlight, so callers need not
    // know whether the look is shared. A call added to the look needs its counterpart here.
    void Highlight(Ref<BattleGridCellComponent> cell);
    void StopHighlight(Ref<BattleGridCellComponent> cell);
    void AddLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    void AddLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    void RemoveLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    void RemoveLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    void Tick(float time);
    void GetColorFade(float& time, bool& reverting);

private:
    /// The look in use while the kind is enabled; none otherwise.
    Ref<BaseGridHighlight> EnabledSetting();
};

/// Which highlights the grid shows, and when.
class BattleGridHighlightSettings : public BaseData {
    QARN_DECLARE(BattleGridHighlightSettings);

public:
    bool hideUnusedModels = true;
    // The three shared looks, one for each of the base types Area, Selection and NoSelection. An
    // edit to one shows on each kind that names its type and has no look of its own.
    Ref<BaseGridHighlight> areaHighlight = MakeDefault();
    Ref<BaseGridHighlight> selectionHighlight = MakeDefault();
    Ref<BaseGridHighlight> noSelectionHighlight = MakeDefault();

    bool useCombatantCells = false;
    bool uiHidesCombatantCells = false;
    bool useTurnEndedCombatantCells = false;
    // These six, and the three combatant selections further down, have no initialiser, unlike the
    // kinds from placement on. They stay empty until assigned, so test them before use.
    Ref<GridHighlight> combatantCellPlayer;
    Ref<GridHighlight> combatantCellAlly;
    Ref<GridHighlight> combatantCellEnemy;
    Ref<GridHighlight> combatantCellPlayerTurnEnded;
    Ref<GridHighlight> combatantCellAllyTurnEnded;
    Ref<GridHighlight> combatantCellEnemyTurnEnded;

    bool useCombatantSelections = false;
    bool uiHidesCombatantSelections = false;
    Ref<GridHighlight> combatantSelectionPlayer;
    Ref<GridHighlight> combatantSelectionAlly;
    Ref<GridHighlight> combatantSelectionEnemy;

    bool uiHidesPlacement = false;
    Ref<GridHighlight> placementHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);
    Ref<GridHighlight> placementSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> noPlacementSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::NoSelection);

    bool uiHidesMoveCommand = false;
    /// Occupied cells get the blocked and passable move range kinds.
    bool moveRangeBlockedHighlightOccupied = true;
    // The three move range kinds start with the same shared area look. Free, blocked and passable
    // cells can be told apart only after one of them gets its own look or another base type.
    Ref<GridHighlight> moveRangeHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);
    Ref<GridHighlight> moveRangeBlockedHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);
    Ref<GridHighlight> moveRangePassableHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);
    Ref<GridHighlight> moveSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> noMoveSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::NoSelection);
    Ref<GridHighlight> movePathHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);

    bool uiHidesAvailableTarget = false;
    // The same three switches, all starting false, return for use range, affect range and
    // selecting combatant. Keep the four groups alike when changing one.
    bool availableTargetActionSelection = false;
    bool availableTargetTargetSelection = false;
    bool availableTargetTooltip = false;
    bool availableTargetAboveAffectRange = true;
    Ref<GridHighlight> availableTargetPlayerHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> availableTargetAllyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> availableTargetEnemyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool uiHidesTargetCell = false;
    Ref<GridHighlight> targetCellSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> noTargetCellSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::NoSelection);

    bool uiHidesOrientation = false;
    Ref<GridHighlight> orientationSelectionHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool uiHidesMarkedCell = false;
    Ref<GridHighlight> markedCellHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);

    bool uiHidesUseRange = false;
    bool useRangeActionSelection = false;
    bool useRangeTargetSelection = false;
    bool useRangeTooltip = false;
    Ref<GridHighlight> useRangeHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);

    bool uiHidesAffectRange = false;
    bool affectRangeActionSelection = false;
    bool affectRangeTargetSelection = false;
    bool affectRangeTooltip = false;
    Ref<GridHighlight> affectRangeHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);

    bool uiHidesExamine = false;
    /// Examining a combatant's cell shows it as blocked.
    bool examineCombatantIsBlocked = false;
    Ref<GridHighlight> examineHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    // Starts from the selection look and not the no-selection one, so a blocked cell looks like
    // any other examined cell until this is configured differently.
    Ref<GridHighlight> examineBlockedHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool uiHidesSelectingCombatant = false;
    /// The last priority kind started stays on top of a cell's stack.
    bool selectingPriority = false;
    bool selectingCombatantActionSelection = false;
    bool selectingCombatantTargetSelection = false;
    bool selectingCombatantTooltip = false;
    Ref<GridHighlight> selectingPlayerHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> selectingAllyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> selectingEnemyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool uiHidesGridFormation = false;
    Ref<GridHighlight> gridFormationHighlight = Make<GridHighlight>(BaseGridHighlightType::Area);
    Ref<GridHighlight> gridFormationPositionHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool hideGridHighlights = false;

    void SetData(Ref<DataObject> data) override;

    /// One of the fifteen kinds that a selection takes on a combatant's cell.
    static bool IsCombatantSelectionHighlight(GridHighlightType type);
    // Maps a kind to its member. A new GridHighlightType needs an entry here and a group in
    // UIHides.
    Ref<GridHighlight> GetHighlight(GridHighlightType type);
    Ref<BaseGridHighlight> BaseHighlight(BaseGridHighlightType type);
    bool IsEnabled(GridHighlightType type);
    /// The interface hides the kind now.
    bool IsHidden(GridHighlightType type);
    /// The variant of a selection kind for the combatant on the cell.
    GridHighlightType GetSelectionHighlight(GridHighlightType type, Ref<BattleGridCellComponent> cell);
    /// The highlight for the cell that a combatant stands on, if those are shown.
    GridHighlightType GetCombatantCellHighlight(Ref<Combatant> combatant);
    void Tick();
    // Virtual, so a subclass can base the answer on more than the field. Other code should ask
    // through this method and change the value through SetHideGridHighlights, not touch the public
    // field.
    virtual bool HideGridHighlights() { return hideGridHighlights; }
    virtual void SetHideGridHighlights(bool value);

private:
    // Finds the `uiHides...` flag of the group that the kind belongs to. One flag covers a whole
    // group, such as all move command kinds, so a new group flag has to be known both here and in
    // AnyUIHides.
    bool UIHides(GridHighlightType type);
    bool AnyUIHides() const;
};

}  // namespace QarnFramework
