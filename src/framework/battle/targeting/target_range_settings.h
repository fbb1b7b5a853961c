/*
 * Holds the settings for how far a use reaches and whom else it hits, each with a plain range and
 * a list of conditional ones. A conditional entry pairs a range with status and variable
 * conditions, and the first entry whose `Check` passes supplies the range. The methods work out
 * the range anew on each call and are const, so a change in status or variables shows at the next
 * call. `source` carries the use's own variables and may be null.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// A range that applies while its status requirements and variable conditions hold.
class BaseConditionalRange : public BaseData {
    QARN_DECLARE(BaseConditionalRange);

public:
    Ref<UseRangeSettings> range = MakeDefault();
    // `All` is the default, so adding a second status requirement narrows when the entry holds
    // unless this is changed.
    Needed statusNeeded = Needed::All;
    List<Ref<StatusRequirement>> statusRequirement;
    Ref<VariableCondition> variableCondition = MakeDefault();
};

/// A use range with conditions on the user.
class ConditionalUseRange : public BaseConditionalRange {
    QARN_DECLARE(ConditionalUseRange);

public:
    UseRangeVariableOrigin variableOrigin = UseRangeVariableOrigin::Global;

    bool Check(Ref<Combatant> user, Ref<IVariableSource> source) const;
    // Expects `variableCondition` to be set. `Check` makes sure of that before it calls this; a
    // direct caller has to do the same.
    bool CheckVariables(Ref<Combatant> user, Ref<IVariableSource> source) const;
};

/// An affect range with conditions on the user or the target.
class ConditionalAffectRange : public BaseConditionalRange {
    QARN_DECLARE(ConditionalAffectRange);

public:
    // Moves only the status conditions to the target; `variableOrigin` picks the variables on its
    // own.
    bool statusUseTarget = false;
    AffectRangeVariableOrigin variableOrigin = AffectRangeVariableOrigin::Global;

    bool Check(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const;
    bool CheckVariables(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const;
};

/// How far an ability or item reaches.
class TargetUseRangeSettings : public BaseData {
    QARN_DECLARE(TargetUseRangeSettings);

public:
    // Off by default, and then `range` and `conditionalRange` have no part in what the methods
    // that go through `Chosen` answer.
    bool ownUseRange = false;
    // Starts null, unlike the range of a conditional entry. With `ownUseRange` on, no range set
    // and no entry holding, the use has no limit.
    Ref<UseRangeSettings> range;
    List<Ref<ConditionalUseRange>> conditionalRange;

    // Doesn't look at `ownUseRange`, so a direct call searches this record's own ranges even when
    // the battle's default is in force. May return null.
    Ref<UseRange> GetConditionalRange(Ref<Combatant> user, Ref<IVariableSource> source) const;
    bool InRange(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const;
    const char* Miss(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const;
    bool InRange(Ref<Combatant> user, Vector3 position, Ref<IVariableSource> source) const;
    bool CellInRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell, Ref<IVariableSource> source) const;
    List<Ref<Combatant>> GetInRange(Ref<Combatant> user, Ref<IVariableSource> source, Consider isEnemy,
                                    Consider isDead) const;
    void ClampToRange(Ref<Combatant> user, Vector3& position, Ref<IVariableSource> source) const;
    void GetCells(Ref<Combatant> user, List<Ref<BattleGridCellComponent>>& cells, Ref<IVariableSource> source,
                  GridCellCheck check) const;
    // Both flags are written only when a range applies, so give them a value first.
    void MoveIntoRange(Ref<Combatant> user, Ref<IVariableSource> source, bool& moveIntoRange, bool& useStopAngle) const;
    Ref<IRange> GetMoveAIRange(Ref<Combatant> user, Ref<IVariableSource> source) const;
    bool CanMoveIntoRange(Ref<Combatant> user, Ref<IVariableSource> source) const;

private:
    /// The battle's default use range, or this record's own.
    Ref<UseRange> Chosen(const Ref<Combatant>& user, const Ref<IVariableSource>& source) const;
};

/// Who else is hit, around the user or around each target.
class TargetAffectRangeSettings : public BaseData {
    QARN_DECLARE(TargetAffectRangeSettings);

public:
    // `None` switches the affect range off. The methods here test for that value only; telling the
    // other types apart, and so when to call, is left to the caller.
    AffectRangeType type = AffectRangeType::None;
    bool fromUser = false;
    // Also acts as a switch: while it is null, `GetCells`, `GetCellsAroundCell` and `GetInRange`
    // stop early, whatever `conditionalRange` holds.
    Ref<UseRangeSettings> range;
    List<Ref<ConditionalAffectRange>> conditionalRange;

    // `target` may be null, in which case entries that test the target don't hold. Null comes back
    // when the chosen settings are missing.
    Ref<UseRange> GetConditionalRange(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source) const;
    void GetCells(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source,
                  List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) const;
    void GetCellsAroundCell(Ref<Combatant> user, Ref<BattleGridCellComponent> origin, Ref<IVariableSource> source,
                            List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check) const;
    /// Without an affect range, `targets` itself; with one, a list of its own, and `targets` stays as it was.
    Ref<SharedList<Ref<Combatant>>> GetInRange(Ref<Combatant> user, Ref<SharedList<Ref<Combatant>>> targets,
                                               Ref<IVariableSource> source, Consider isDead,
                                               CheckCombatant2 check) const;
};

}  // namespace QarnFramework
