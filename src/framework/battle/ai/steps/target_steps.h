#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/base_ai_step.h"
#include "framework/combatants/fwd.h"
#include "framework/combatants/status/status_enums.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that fill, keep, sort and use the targets found so far.

namespace QarnFramework::AI::Steps {

/// What the steps that read combatants' battle history share: whose history is read.
class BaseAIHistoryStep : public BaseAIStep {
    QARN_DECLARE(BaseAIHistoryStep);

public:
    BattleAITargetOrigin targetOrigin = BattleAITargetOrigin::User;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return EnumName(targetOrigin); }

protected:
    /// Adds to the found targets what one combatant's history names.
    virtual void AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) = 0;
};

/// Finds the combatants' last targets.
class UseLastTargetsStep : public BaseAIHistoryStep {
    QARN_DECLARE(UseLastTargetsStep);

protected:
    void AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) override;
};

/// Finds those who attacked the combatants in this battle.
class UseAttackedByStep : public BaseAIHistoryStep {
    QARN_DECLARE(UseAttackedByStep);

protected:
    void AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) override;
};

/// Finds whoever killed the combatants.
class UseKilledByStep : public BaseAIHistoryStep {
    QARN_DECLARE(UseKilledByStep);

protected:
    void AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) override;
};

/// Finds the combatants that a selection names for each of them.
class UseCombatantStep : public BaseAIHistoryStep {
    QARN_DECLARE(UseCombatantStep);

public:
    Ref<SelectCombatantSettings> selectCombatant = MakeDefault();

    std::string GetNodeDetails() override;

protected:
    void AddFrom(Ref<Combatant> origin, List<Ref<Combatant>>& found) override;
};

/// Keeps the found targets under a key of the user or of its group.
class StoreTargetsStep : public BaseAIStep {
    QARN_DECLARE(StoreTargetsStep);

public:
    bool useGroup = false;
    ListChangeType changeType = ListChangeType::Set;
    Ref<AIString> targetKey = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Brings targets kept under a key back into the found targets.
class LoadTargetsStep : public BaseAIStep {
    QARN_DECLARE(LoadTargetsStep);

public:
    bool useGroup = false;
    ListChangeType changeType = ListChangeType::Set;
    Ref<AIString> targetKey = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Succeeds when targets are kept under a key, and meet requirements if it has any.
class HasStoredTargetsStep : public BaseAICheckStep {
    QARN_DECLARE(HasStoredTargetsStep);

public:
    bool useGroup = false;
    Ref<AIString> targetKey = MakeDefault();
    Needed needed = Needed::All;
    bool removeNotMatching = false;
    List<Ref<StatusRequirement>> req;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Forgets the found targets.
class ClearFoundTargetsStep : public BaseAIStep {
    QARN_DECLARE(ClearFoundTargetsStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Makes the first fitting found target a selected target of the user or of its group.
class ChangeSelectedTargetStep : public BaseAIStep {
    QARN_DECLARE(ChangeSelectedTargetStep);

public:
    Ref<AIFloat> index = MakeDefault();
    bool changeGroupTarget = true;
    bool useRequirements = true;
    bool remove = false;  ///< Kept for the editor; the step always sets.

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Orders the found targets by their distance from the user.
class DistanceSortTargetsStep : public BaseAIStep {
    QARN_DECLARE(DistanceSortTargetsStep);

public:
    bool ignoreHeightDistance = false;
    bool ignComRad = false;
    bool useGridDistance = false;
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    bool inverseOrder = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return inverseOrder ? "Inverse" : ""; }
};

/// Orders the found targets by a status value.
class StatusValueSortTargetsStep : public BaseAIStep {
    QARN_DECLARE(StatusValueSortTargetsStep);

public:
    int statusID = 0;
    StatusValueGetValue usedValue = StatusValueGetValue::CurrentValue;
    bool inverseOrder = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Finds the nearest combatant, or the one at a further place in distance order.
class GetNearestStep : public BaseAIStep {
    QARN_DECLARE(GetNearestStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;
    bool ignoreHeightDistance = false;
    bool ignComRad = false;
    int nearestOffsetIndex = 0;
    bool useGridDistance = false;
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    bool inverseOrder = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return ""; }
};

/// Finds the largest or smallest cluster of combatants that stand close to each other.
class GetWeightedGroupStep : public BaseAIStep {
    QARN_DECLARE(GetWeightedGroupStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;
    WeightedGroupType groupType = WeightedGroupType::Largest;
    QarnFramework::DistanceType distanceType = QarnFramework::DistanceType::Nearest;
    Ref<AIFloat> distance = MakeDefault();
    bool useGridDistance = false;
    bool blockDiagonalDistance1 = false;
    bool ignoreSizeCells = false;
    bool ignoreHeightDistance = false;
    bool ignComRad = false;
    Ref<HorizontalPlaneOverride> horizontalPlane = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override { return distance->GetInfoText(); }

private:
    void Pick(Ref<BattleAICall> call, List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination);
    bool Close(Ref<BattleAICall> call, Ref<Combatant> member, Ref<Combatant> candidate, bool grid);
    float GroupDistance(Ref<Combatant> user, const List<Ref<Combatant>>& group, bool grid);
};

/// Succeeds when the number of found targets fits.
class CheckTargetCountStep : public BaseAICheckStep {
    QARN_DECLARE(CheckTargetCountStep);

public:
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Counts combatants of the scene into a variable.
class StoreCombatantCountStep : public BaseAIStep {
    QARN_DECLARE(StoreCombatantCountStep);

public:
    Ref<AIVariableOrigin> variableOrigin = MakeDefault();
    Ref<AIString> key = MakeDefault();
    FormulaOperator floatOperator = FormulaOperator::Set;
    bool checkRange = false;
    bool checkPosition = false;
    Ref<Range> range;
    Ref<Vector3Value> position;
    Ref<SearchCombatantSettings> search = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::AI::Steps
