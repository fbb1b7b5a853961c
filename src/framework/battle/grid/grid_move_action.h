#pragma once

#include "framework/battle/actions/action_callbacks.h"
#include "framework/battle/actions/actions_enums.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/core/battle_enums.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Walks a combatant along a path of grid cells.
class GridMoveAction : public BaseAction {
    QARN_DECLARE(GridMoveAction);

public:
    /// The target is the combatant on the last cell, if any. The grid path keeps a list of its own with the cells.
    GridMoveAction(Ref<Combatant> user, Ref<Combatant> target, const List<Ref<BattleGridCellComponent>>& path,
                   float moveCost, float actionCost, Ref<GridMoveShortcut> gridMoveShortcut);
    /// The same, with a grid path that keeps the list itself (see `GridPath`).
    GridMoveAction(Ref<Combatant> user, Ref<Combatant> target, Ref<SharedList<Ref<BattleGridCellComponent>>> path,
                   float moveCost, float actionCost, Ref<GridMoveShortcut> gridMoveShortcut);

    bool IsType(ActionType type) override;
    Ref<IShortcut> Shortcut() override;
    bool CanUse() override;
    void ActionAdded() override;
    void Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                   Ref<Engine::WorldObject> flyingTextTargetObject, const ActionCalculationFinished& notify) override;

protected:
    void OnConstructed() override;
    void ActionStartSetup() override;
    void ActionEndSetup() override;

private:
    /// Whether it may move again this turn.
    GridMoveState StateAfterMove();

    Ref<GridMoveShortcut> gridMoveShortcut;
};

}  // namespace QarnFramework
