#pragma once

#include "framework/battle/ai/ai_enums.h"
#include "framework/battle/ai/ai_values.h"
#include "framework/battle/ai/base_ai_step.h"
#include "framework/combatants/fwd.h"
#include "framework/core/enums.h"
#include "framework/items/fwd.h"

// Steps that make the action that ends a decision, and steps that lend abilities for a while.

namespace QarnFramework::AI::Steps {

/// What the steps that make a targeted action share.
class BaseAITargetedActionStep : public BaseAIActionStep {
    QARN_DECLARE(BaseAITargetedActionStep);

public:
    bool endPhase = false;
    bool blockBattleCamera = false;
    bool forceFoundTargets = false;
    bool needTargets = false;

protected:
    /// The user's rulesets, the targets, the time bar and the flags, then the exit.
    Ref<BaseAction> Finish(Ref<BaseAction> action, int& currentStep, Ref<BattleAICall> call, bool targeted);
    std::string PhaseText(std::string text);
    /// The action for one shortcut of a slot or of selected data; `targeted` says whether it takes targets.
    Ref<BaseAction> ShortcutAction(Ref<IShortcut> shortcut, Ref<BattleAICall> call, bool& targeted);
};

/// The base attack or the counter attack.
class AttackStep : public BaseAITargetedActionStep {
    QARN_DECLARE(AttackStep);

public:
    bool useCounter = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// A known ability, or one drawn from the usable ones.
class AbilityStep : public BaseAITargetedActionStep {
    QARN_DECLARE(AbilityStep);

public:
    bool useRandom = false;
    bool limitType = false;
    int typeID = 0;
    int ability = 0;
    bool useHighest = false;
    int level = 1;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// The ability that the user's class grants.
class ClassAbilityStep : public BaseAITargetedActionStep {
    QARN_DECLARE(ClassAbilityStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// An item, held or not, or one drawn from the usable ones held.
class ItemStep : public BaseAITargetedActionStep {
    QARN_DECLARE(ItemStep);

public:
    bool useRandom = false;
    bool limitType = false;
    int typeID = 0;
    int item = 0;
    bool inInventory = false;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Defending.
class DefendStep : public BaseAITargetedActionStep {
    QARN_DECLARE(DefendStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Escaping.
class EscapeStep : public BaseAITargetedActionStep {
    QARN_DECLARE(EscapeStep);

public:
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Hands the user's place to a member of the group's battle reserve.
class ChangeMemberStep : public BaseAITargetedActionStep {
    QARN_DECLARE(ChangeMemberStep);

public:
    int memberIndex = 0;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// What a shortcut slot of the user, or of its group, holds.
class ShortcutSlotStep : public BaseAITargetedActionStep {
    QARN_DECLARE(ShortcutSlotStep);

public:
    Ref<ShortcutSlot> slot = MakeDefault();

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// The first usable shortcut held in selected data, or one drawn from them.
class SelectedDataActionStep : public BaseAITargetedActionStep {
    QARN_DECLARE(SelectedDataActionStep);

public:
    Ref<AISelectedData> selectedData = MakeDefault();
    bool useRandom = false;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Ends the decision by doing nothing.
class NoneStep : public BaseAIStep {
    QARN_DECLARE(NoneStep);

public:
    bool endPhase = false;
    bool blockBattleCamera = false;
    bool isSilent = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
    int GetNextCount() override { return 0; }
    int GetNext(int /*index*/) override { return -1; }
};

/// Ends the decision by dying.
class DeathStep : public BaseAIStep {
    QARN_DECLARE(DeathStep);

public:
    bool endPhase = false;
    bool blockBattleCamera = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
    int GetNextCount() override { return 0; }
    int GetNext(int /*index*/) override { return -1; }
};

/// Lends combatants an ability, for good or for some turns or seconds.
class AddTemporaryAbilityStep : public BaseAIStep {
    QARN_DECLARE(AddTemporaryAbilityStep);

public:
    Ref<AbilitySelection> ability = MakeDefault();
    EndAfter removeType = EndAfter::None;
    Ref<AIFloat> removeAfter;
    bool onFound = false;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;

    void SetData(Ref<DataObject> data) override;
    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

/// Takes lent abilities back.
class RemoveTemporaryAbilityStep : public BaseAIStep {
    QARN_DECLARE(RemoveTemporaryAbilityStep);

public:
    bool all = false;
    int abilityID = 0;
    bool onFound = false;
    BattleAITargetType targetType = BattleAITargetType::Ally;
    bool targetExcludeSelf = false;
    bool targetExcludeFoundTargets = false;

    Ref<BaseAction> Execute(int& currentStep, Ref<BattleAICall> call) override;
    std::string GetNodeDetails() override;
};

}  // namespace QarnFramework::AI::Steps
