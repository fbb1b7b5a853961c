#pragma once

#include "framework/battle/grid/grid_enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// Whether, and how, one kind of highlight is shown.
class GridHighlight : public BaseData {
    QARN_DECLARE(GridHighlight);

public:
    bool enable = false;
    bool ownHighlight = false;
    BaseGridHighlightType baseType = BaseGridHighlightType::Area;

    GridHighlight() = default;
    explicit GridHighlight(BaseGridHighlightType baseType) : baseType(baseType) {}

    /// Whether its look draws on the cells themselves, not only as a line.
    bool EnabledNonLine();
    void AddLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    void AddLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
    void RemoveLineCell(Ref<BattleGridCellComponent> cell, GridHighlightType type);
    void RemoveLineCells(const List<Ref<BattleGridCellComponent>>& cells, GridHighlightType type);
};

/// Which highlights the grid shows, and when.
class BattleGridHighlightSettings : public BaseData {
    QARN_DECLARE(BattleGridHighlightSettings);

public:
    bool availableTargetActionSelection = false;
    bool availableTargetTargetSelection = false;
    bool availableTargetTooltip = false;
    bool availableTargetAboveAffectRange = true;
    Ref<GridHighlight> availableTargetPlayerHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> availableTargetAllyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> availableTargetEnemyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool useRangeActionSelection = false;
    bool useRangeTargetSelection = false;
    bool useRangeTooltip = false;
    Ref<GridHighlight> useRangeHighlight = Make<GridHighlight>();

    bool affectRangeActionSelection = false;
    bool affectRangeTargetSelection = false;
    bool affectRangeTooltip = false;
    Ref<GridHighlight> affectRangeHighlight = Make<GridHighlight>();

    bool selectingCombatantActionSelection = false;
    bool selectingCombatantTargetSelection = false;
    bool selectingCombatantTooltip = false;
    Ref<GridHighlight> selectingPlayerHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> selectingAllyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);
    Ref<GridHighlight> selectingEnemyHighlight = Make<GridHighlight>(BaseGridHighlightType::Selection);

    bool hideGridHighlights = false;

    void Tick();
    bool IsEnabled(GridHighlightType type);
    /// The settings of that kind; none for None.
    Ref<GridHighlight> GetHighlight(GridHighlightType type);
    /// The highlight for the cell that a combatant stands on, if those are shown.
    GridHighlightType GetCombatantCellHighlight(Ref<Combatant> combatant);
    bool HideGridHighlights() const { return hideGridHighlights; }
    void SetHideGridHighlights(bool value);
};

}  // namespace QarnFramework
