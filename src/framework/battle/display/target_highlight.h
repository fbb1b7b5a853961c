#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_enums.h"
#include "framework/core/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// The action that a battle menu is considering, its available and selected targets, and all that marks them on the
/// screen.
class TargetHighlight : public Managed {
    QARN_DECLARE(TargetHighlight);

public:
    explicit TargetHighlight(Ref<Combatant> owner)
        : owner(owner), selectedTargets(Make<SharedList<Ref<Combatant>>>()) {}

    Ref<IShortcut> Shortcut() const { return shortcut; }
    List<Ref<Combatant>>& AvailableTargets() { return availableTargets; }
    /// The highlight's own list, which the target information boxes keep while they show it.
    List<Ref<Combatant>>& SelectedTargets() { return *selectedTargets; }
    bool IsSingleTarget() const;

    void SelectAction(Ref<IShortcut> action);
    void TooltipAction(Ref<IShortcut> action);
    void AcceptAction(Ref<IShortcut> action);
    void SortAvailalbeTargets();
    void AcceptHighlights();
    void SelectTarget(Ref<Combatant> target, Ref<IShortcut> action);
    void SelectTargets(const List<Ref<Combatant>>& targets, Ref<IShortcut> action);
    void RotateToTarget(bool updateHighlight);
    void ClearSelectedTargets(bool resetBattleCamera);
    void Clear();

private:
    /// The grid cells of a range, and whether they are lit.
    struct RangeCells {
        List<Ref<BattleGridCellComponent>> cells;
        bool highlighted = false;

        QARN_TRACED(cells);
    };

    void HighlightRangeCells(RangeCells& range, Ref<GridHighlight> highlight, GridHighlightType kind, bool doHighlight);
    void HighlightUseRangeCells(bool doHighlight);
    void HighlightAffectRangeCells(bool doHighlight);
    void HighlightAvailableTargetCells(bool doHighlight);
    /// The grid highlights of one occasion: choosing the action, a tooltip, or choosing targets.
    void ApplyHighlights(bool useRangeOn, bool availableOn, bool affectRangeOn, bool selectingOn);
    void UpdateData();
    void RefreshData();
    void GetCells(Ref<TargetSettings> targetSettings, Ref<IVariableSource> source);
    void HighlightSelectedTargets();

    Ref<Combatant> owner;
    Ref<IShortcut> shortcut;
    List<Ref<Combatant>> availableTargets;
    /// One list for the highlight's life: a selection fills and empties it in place.
    Ref<SharedList<Ref<Combatant>>> selectedTargets;
    bool rotatedToTarget = false;
    RangeCells useRange;
    RangeCells affectRange;
};

}  // namespace QarnFramework
