#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A range taken from a template, one of its own, or none, which reaches everything.
class UseRange : public BaseData {
    QARN_DECLARE(UseRange);

public:
    BattleRangeType type = BattleRangeType::None;
    int templateID = 0;
    Ref<BattleRangeSetting> custom;

    bool InRange(Ref<Combatant> user, Ref<Combatant> target) const;
    /// Why the target is out of the range, in the play trace's words; none when it is in it.
    const char* Miss(Ref<Combatant> user, Ref<Combatant> target) const;
    bool InRange(Ref<Combatant> user, Vector3 position) const;
    bool CellInRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell) const;
    void ClampToRange(Ref<Combatant> user, Vector3& position) const;
    List<Ref<Combatant>> GetTargets(Ref<Combatant> user, Ref<Combatant> userSpace, Consider isEnemy, Consider isDead,
                                    Consider inBattle) const;
    void GetCells(Ref<Combatant> user, Ref<Combatant> target, List<Ref<BattleGridCellComponent>>& cells,
                  GridCellCheck check) const;
    void GetCellsAroundCell(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                            List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) const;
    Ref<IRange> GetMoveAIUseRange(Ref<Combatant> combatant) const;
    bool CanMoveIntoRange() const;
    void MoveIntoRange(bool& moveIntoRange, bool& useStopAngle) const;

private:
    /// None for a range that reaches everything.
    Ref<BattleRangeSetting> Resolve() const;
};

/// The limits of a range, in the open and on a grid.
class BattleRangeSetting : public BaseData {
    QARN_DECLARE(BattleRangeSetting);

public:
    bool onlyAIControlled = false;
    bool useMin = false;
    Ref<RangeValue> minRange;
    bool useMax = false;
    Ref<RangeValue> maxRange;
    bool useCombatantTrigger = false;
    Ref<CombatantTriggerCheck> combatantTrigger;
    Ref<RaycastLOS> raycastLOS = MakeDefault();
    bool moveAIMoveIntoRange = true;
    bool moveAIUseStopAngle = false;
    bool checkHeight = false;
    Ref<HeightDifferenceCheck> heightCheck;
    Ref<GridRangeSetting> gridSettings = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    bool InRange(Ref<Combatant> user, Ref<Combatant> target) const;
    /// The first limit the target fails, in the order they are tested; none when it is in range.
    const char* Miss(Ref<Combatant> user, Ref<Combatant> target) const;
    bool InRange(Ref<Combatant> user, Vector3 position) const;
    bool CellInRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell) const;
    void ClampToRange(Ref<Combatant> user, Vector3& position) const;
    List<Ref<Combatant>> GetTargets(Ref<Combatant> user, Ref<Combatant> userSpace, Consider isEnemy, Consider isDead,
                                    Consider inBattle) const;
    Ref<IRange> GetMoveAIUseRange(Ref<Combatant> combatant) const;

private:
    /// On a grid, with a shape and a user on a cell, the grid range alone decides.
    bool GridDecides(Ref<Combatant> user) const;
    /// Limits for AI-controlled users only leave everyone else in range.
    bool AppliesTo(Ref<Combatant> user) const;
};

}  // namespace QarnFramework
