#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/base_ai_step.h"
#include "framework/battle/core/battle_statistic.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

// Steps that look at the status and battle state of combatants.

namespace QarnFramework::AI::Steps {

/// What the steps that test combatants share: how the found targets take part, and the list that is tested too.
class BaseAITargetCheckStep : public BaseAICheckStep {
    QARN_DECLARE(BaseAITargetCheckStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool dontAddTargets = false;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;

    std::string GetNodeDetails() override;

protected:
    /// Runs the test, and goes on at "Success" when any combatant passed.
    void CheckTargets(int& currentStep, Ref<BattleAICall> call, FunctionRef<bool(Ref<Combatant>)> test);
};

/// Passes combatants that meet status requirements.
class CheckStatusStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckStatusStep);

public:
    bool forceKnowledge = false;
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req = {MakeDefault()};

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
};

/// Passes combatants whose turn number fits.
class CheckTurnStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckTurnStep);

public:
    bool everyTurn = false;
    int turn = 1;
    Ref<AIValueCheck> check = Make<AIValueCheck>(1.0f);

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants whose turn value, or their group's average, fits.
class CheckTurnValueStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckTurnValueStep);

public:
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Passes combatants whose action bar, or their group's average, fits.
class CheckActionBarStep : public BaseAITargetCheckStep {
    QARN_DECLARE(CheckActionBarStep);

public:
    bool usedActionBar = false;
    bool useAverage = false;
    bool onlyBattle = true;
    Ref<AIValueCheck> check = MakeDefault();

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Compares a status value of each combatant with the user's own.
class CompareStatusValueStep : public BaseAIStep {
    QARN_DECLARE(CompareStatusValueStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool dontAddTargets = false;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;
    bool forceKnowledge = false;
    bool useFailedNext = false;
    int nextFail = -1;
    int statusID = 0;
    ValueCheckType checkType = ValueCheckType::IsEqual;
    int statusID2 = 0;
    ValueSetter checkIn = ValueSetter::Value;
    bool usePercentValue = false;
    Ref<AIFloat> percentValue;
    bool checkOther = false;
    int targetStatusID = 0;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override { return useFailedNext ? CheckNextName(index) : "Next"; }
    int GetNextCount() override { return useFailedNext ? 2 : 1; }
    int GetNext(int index) override { return CheckGetNext(next, nextFail, index); }
    void SetNext(int index, int value) override { CheckSetNext(next, nextFail, index, value); }

private:
    /// Empty while the knowledge rule hides the combatant; else whether it compares as asked.
    std::optional<bool> Compare(Ref<BattleAICall> call, Ref<Combatant> combatant);
    /// Adds the combatants that compare as wanted, and tells whether there were any.
    bool Collect(Ref<BattleAICall> call, const List<Ref<Combatant>>& source, List<Ref<Combatant>>& destination,
                 bool wanted);
};

/// What the steps that pick the combatants with the highest or lowest value share.
class BaseAIPickStep : public BaseAIStep {
    QARN_DECLARE(BaseAIPickStep);

public:
    FoundTargets foundType = FoundTargets::Keep;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;

protected:
    virtual bool GetHighest() = 0;
    virtual bool AllMatching() = 0;
    /// Empty when the combatant is passed over.
    virtual std::optional<double> ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) = 0;
};

/// Picks the combatants with the highest or lowest current value of a status value.
class GetStatusValueStep : public BaseAIPickStep {
    QARN_DECLARE(GetStatusValueStep);

public:
    bool forceKnowledge = false;
    int statusID = 0;
    bool getHighest = false;
    bool allMatching = false;

    std::string GetNodeDetails() override;

protected:
    bool GetHighest() override { return getHighest; }
    bool AllMatching() override { return allMatching; }
    std::optional<double> ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
};

/// Picks the combatants with the highest or lowest value of an attack sub-attribute.
class GetAttackAttributeStep : public BaseAIPickStep {
    QARN_DECLARE(GetAttackAttributeStep);

public:
    bool forceKnowledge = false;
    Ref<AttackAttributeSelection> attackAttribute = MakeDefault();
    bool getHighest = false;
    bool allMatching = false;

    void SetData(Ref<DataObject> data) override;
    std::string GetNodeDetails() override;

protected:
    bool GetHighest() override { return getHighest; }
    bool AllMatching() override { return allMatching; }
    std::optional<double> ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
};

/// Picks the combatants with the highest or lowest value of a defence sub-attribute.
class GetDefenceAttributeStep : public BaseAIPickStep {
    QARN_DECLARE(GetDefenceAttributeStep);

public:
    bool forceKnowledge = false;
    Ref<DefenceAttributeSelection> defenceAttribute = MakeDefault();
    bool getHighest = false;
    bool allMatching = false;

    void SetData(Ref<DataObject> data) override;
    std::string GetNodeDetails() override;

protected:
    bool GetHighest() override { return getHighest; }
    bool AllMatching() override { return allMatching; }
    std::optional<double> ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
};

/// Picks the combatants with the highest or lowest battle statistic, in total or towards the user.
class GetBattleStatisticStep : public BaseAIPickStep {
    QARN_DECLARE(GetBattleStatisticStep);

public:
    std::string statisticKey;
    ValueStatistic::Source valueSource = ValueStatistic::Source::DecreaseReceived;
    bool useTotalChange = true;
    bool getHighest = false;
    bool allMatching = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;

protected:
    bool GetHighest() override { return getHighest; }
    bool AllMatching() override { return allMatching; }
    std::optional<double> ReadValue(Ref<BattleAICall> call, Ref<Combatant> combatant) override;
};

}  // namespace QarnFramework::AI::Steps
