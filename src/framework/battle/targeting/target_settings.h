#pragma once

#include "framework/battle/fwd.h"
#include "framework/battle/grid/grid_checks.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/game/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Whom an ability level or an item may target, and how targets are found when nobody picks them. `source` supplies the
/// local variables of conditional ranges and may be absent.
class TargetSettings : public BaseData {
    QARN_DECLARE(TargetSettings);

public:
    TargetType targetType = TargetType::Enemy;
    TargetRange targetRange = TargetRange::Single;
    Consider isDead = Consider::No;
    bool targetRangeToggle = false;
    bool notSelf = false;
    bool onlyGroup = false;
    bool noneSelectGridCell = false;
    Ref<TargetRaycast> targetRaycast;
    Ref<TargetUseRangeSettings> useRange = MakeDefault();
    Ref<TargetAffectRangeSettings> affectRange = MakeDefault();
    Ref<TargetRequirementSettings> requirement = MakeDefault();
    Ref<TargetOrientationSettings> orientation = MakeDefault();
    Ref<AutoTargetSettings> autoTarget = MakeDefault();
    bool ownControlMapTargeting = false;
    Ref<ControlMapTargeting> controlMapTargeting;

    static Ref<TargetSettings> Get(Ref<IShortcut> shortcut);
    static Ref<TargetSettings> GetForAction(Ref<BaseAction> action);
    void SetData(Ref<DataObject> data) override;

    bool TargetSelf() const { return targetType == TargetType::Self; }
    bool TargetAlly() const { return targetType == TargetType::Ally; }
    bool TargetEnemy() const { return targetType == TargetType::Enemy; }
    bool TargetAll() const { return targetType == TargetType::All; }
    bool IsNoneTarget() const { return targetRange == TargetRange::None; }
    bool IsSingleTarget() const { return targetRange == TargetRange::Single; }
    bool IsGroupTarget() const { return targetRange == TargetRange::Group; }
    /// Whether candidates must be enemies.
    Consider ConsiderTargetType() const;

    // The use range.
    bool InUseRange(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source);
    /// Why the target is out of the use range, in the play trace's words; none when it is in it.
    const char* UseRangeMiss(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source);
    bool InUseRange(Ref<Combatant> user, Vector3 position, Ref<IVariableSource> source);
    bool CellInUseRange(Ref<Combatant> user, Ref<BattleGridCellComponent> cell, Ref<IVariableSource> source);
    void ClampToUseRange(Ref<Combatant> user, Vector3& position, Ref<IVariableSource> source);
    List<Ref<Combatant>> GetInUseRange(Ref<Combatant> user, Ref<IVariableSource> source);
    void GetUseRangeCells(Ref<Combatant> user, List<Ref<BattleGridCellComponent>>& cells, Ref<IVariableSource> source,
                          GridCellCheck check);
    void MoveIntoUseRange(Ref<Combatant> user, Ref<IVariableSource> source, bool& moveIntoRange, bool& useStopAngle);
    Ref<IRange> GetMoveAIUseRange(Ref<Combatant> user, Ref<IVariableSource> source);

    // The affect range.
    bool CheckAffectRangeType(AffectRangeType type) const;
    /// As `TargetAffectRangeSettings::GetInRange`: `targets` itself where the affect range adds nobody.
    Ref<SharedList<Ref<Combatant>>> GetInAffectRange(Ref<Combatant> user, Ref<SharedList<Ref<Combatant>>> targets,
                                                     Ref<IVariableSource> source);
    void GetAffectRangeCells(Ref<Combatant> user, Ref<Combatant> target, Ref<IVariableSource> source,
                             List<Ref<BattleGridCellComponent>>& cells, GridCellCheck check);
    void GetAffectRangeCellsAroundCell(Ref<Combatant> user, Ref<BattleGridCellComponent> origin,
                                       Ref<IVariableSource> source, List<Ref<BattleGridCellComponent>>& cells,
                                       GridCellCheck check);

    // Targets. Without a list of available combatants, those in use range are taken.
    bool CanTarget(Ref<Combatant> user, Ref<Combatant> target);
    bool CanTargetAny(Ref<Combatant> user, const List<Ref<Combatant>>& targets);
    void CheckTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets, Ref<IVariableSource> source);
    List<Ref<Combatant>> GetPossibleTargets(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& available,
                                            Ref<IVariableSource> source);
    void GetPossibleTargets(List<Ref<Combatant>>& list, Ref<Combatant> user,
                            const std::optional<List<Ref<Combatant>>>& available, Ref<IVariableSource> source);
    bool HasPossibleTargets(Ref<Combatant> user, const std::optional<List<Ref<Combatant>>>& available,
                            Ref<IVariableSource> source);
    bool SetTargets(Ref<TargetRangeAction> action, Ref<Combatant> user, const List<Ref<Combatant>>& targets);
    bool SetAutoTargets(Ref<TargetRangeAction> action, const std::optional<List<Ref<Combatant>>>& preferredTargets,
                        const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies);
    bool GetRangeAutoTargets(Ref<TargetRangeAction> action, const std::optional<List<Ref<Combatant>>>& preferredTargets,
                             const List<Ref<Combatant>>& candidates);

private:
    /// Drops the entries that cannot be targeted; those only out of use range also go to `outOfRange`.
    void CheckTargets(Ref<Combatant> user, List<Ref<Combatant>>& targets, List<Ref<Combatant>>& outOfRange,
                      Ref<IVariableSource> source);
    Ref<Combatant> NearestOrRandom(Ref<Combatant> user, const List<Ref<Combatant>>& candidates);
    Ref<WorldObject> NearestOrRandomObject(Ref<Combatant> user, const List<Ref<Combatant>>& candidates);
    void SelectGridCell(Ref<TargetRangeAction> action, Ref<Combatant> user, Ref<Combatant> chosen,
                        Ref<IVariableSource> source);
};

/// A requirement that every target must meet.
class TargetRequirementSettings : public BaseData {
    QARN_DECLARE(TargetRequirementSettings);

public:
    bool useRequirements = false;
    Ref<SimpleCombatantRequirement> requirement;

    bool Check(Ref<Combatant> target) const;
};

/// The requirement by which a target is picked automatically.
class AutoTargetSettings : public BaseData {
    QARN_DECLARE(AutoTargetSettings);

public:
    bool useAutoTarget = false;
    Ref<SimpleCombatantRequirement> autoTarget;
};

/// On which sides of each other user and target may stand.
class TargetOrientationSettings : public BaseData {
    QARN_DECLARE(TargetOrientationSettings);

public:
    bool checkUserOrientation = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();
    bool userFront = false;
    bool userBack = false;
    bool userLeft = false;
    bool userRight = false;
    bool checkTargetOrientation = false;
    bool targetFront = false;
    bool targetBack = false;
    bool targetLeft = false;
    bool targetRight = false;

    bool CheckOrientation(Ref<Combatant> user, Ref<Combatant> target) const;
};

}  // namespace QarnFramework
