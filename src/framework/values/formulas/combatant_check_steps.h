#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/core/next_nodes.h"
#include "framework/items/fwd.h"
#include "framework/values/formulas/base_formula_step.h"

// Steps that branch on a combatant's state.

namespace QarnFramework {

/// One branch of an equipment fork: what the part must hold, and where it leads.
class EquipmentConditionFormulaNextNode : public BaseData {
    QARN_DECLARE(EquipmentConditionFormulaNextNode);

public:
    int next = -1;
    bool useSelectedData = false;
    Ref<FormulaSelectedData> selectedData;
    EquipSet equip = EquipSet::None;
    int id = 0;

    void SetData(Ref<DataObject> data) override;
    /// Whether the part holds what this branch asks for; `equipment` is what it holds, or none.
    bool Holds(Ref<EquipShortcut> equipment, FormulaCall& call);
    std::string GetInfoText();
};

}  // namespace QarnFramework

namespace QarnFramework::Formulas::Steps {

class CheckStatusStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckStatusStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    Needed needed = Needed::All;
    List<Ref<StatusRequirement>> req{Make<StatusRequirement>()};

    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// Goes on at the first requirement that the combatant meets.
class StatusForkStep : public BaseFormulaStep {
    QARN_DECLARE(StatusForkStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    List<Ref<StatusRequirementNextNode>> req{Make<StatusRequirementNextNode>()};

    int Calculate(FormulaCall& call) override;
    int CalculatePreview(FormulaCall& call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override { return ForkNextName(req, index); }
    int GetNextCount() override { return req.Count() + 1; }
    int GetNext(int index) override { return ForkGetNext(next, req, index); }
    void SetNext(int index, int target) override { ForkSetNext(next, req, index, target); }

private:
    int Run(FormulaCall& call, bool preview);
};

class IsPlayerStep : public BaseFormulaCheckStep {
    QARN_DECLARE(IsPlayerStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool isPlayer = true;

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
};

/// Goes on at "Enemies" when the user regards the target as an enemy, else at "Allies".
class IsEnemyStep : public BaseFormulaCheckStep {
    QARN_DECLARE(IsEnemyStep);

public:
    int Calculate(FormulaCall& call) override;
    std::string GetNextName(int index) override;
};

class CheckEquipmentStep : public BaseFormulaCheckStep {
    QARN_DECLARE(CheckEquipmentStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    bool anyPart = false;
    int partID = 0;
    bool checkBlockingPart = false;
    bool useSelectedData = false;
    Ref<FormulaSelectedData> selectedData;
    EquipSet equip = EquipSet::None;
    bool checkPart = false;
    int equipID = 0;
    int level = 1;

    void SetData(Ref<DataObject> data) override;
    int Calculate(FormulaCall& call) override;
    bool Check(FormulaCall& call);
    std::string GetNodeDetails() override;
};

/// Goes on at the first condition that the equipment part meets.
class EquipmentForkStep : public BaseFormulaStep {
    QARN_DECLARE(EquipmentForkStep);

public:
    Ref<FormulaStatusOrigin> origin = MakeDefault();
    int partID = 0;
    bool checkBlockingPart = false;
    List<Ref<EquipmentConditionFormulaNextNode>> condition{Make<EquipmentConditionFormulaNextNode>()};

    int Calculate(FormulaCall& call) override;
    std::string GetNodeDetails() override;
    std::string GetNextName(int index) override { return ForkNextName(condition, index); }
    int GetNextCount() override { return condition.Count() + 1; }
    int GetNext(int index) override { return ForkGetNext(next, condition, index); }
    void SetNext(int index, int target) override { ForkSetNext(next, condition, index, target); }
};

/// The part that really holds the equipment of `partID`: the one that it is linked to, or with `checkBlockingPart`
/// the one whose equipment blocks it.
int ResolveEquipmentPart(Ref<Combatant> combatant, int partID, bool checkBlockingPart);

}  // namespace QarnFramework::Formulas::Steps
