#pragma once

#include "framework/events/steps/selection/selection_step.h"
#include "framework/values/fwd.h"

// The selection steps that read scene objects, identifiers, quests and other selected-data lists.

namespace QarnFramework::Events::Steps {

enum class ListSelectionType : int { First, Last, Random, All };

class SelectWorldObjectStep : public BaseSelectionStep {
    QARN_DECLARE(SelectWorldObjectStep);

public:
    bool all = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useFilter = false;
    Ref<VariableCondition> condition;

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;
};

/// Selects the component of a class, by its name, on each selected object itself.
class SelectComponentStep : public BaseSelectionStep {
    QARN_DECLARE(SelectComponentStep);

public:
    std::string name;
    bool all = false;
    Ref<EventObjectSetting> usedObject = MakeDefault();
    bool useFilter = false;
    Ref<VariableCondition> condition;

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;
};

/// Finds one combatant or content by a key of its own, and fails when nothing has it. The places it looks in are
/// common to every kind of key.
class BaseSceneSearchStep : public BaseEventCheckStep {
    QARN_DECLARE(BaseSceneSearchStep);

public:
    Ref<EventSelectedData> selectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    bool searchCombatant = false;
    bool searchAbility = false;
    bool searchItem = false;
    bool searchWeapon = false;
    bool searchEquippedWeapon = false;
    bool searchArmor = false;
    bool searchEquippedArmor = false;
    bool searchAIBehaviour = false;
    bool searchAIRuleset = false;
    bool searchCraftingRecipe = false;
    Ref<EventObjectSetting> usedObject;

    void Execute(Ref<BaseEvent> event) final;
    std::string GetNodeDetails() final;

protected:
    /// What the step's key finds, else none.
    virtual Ref<Managed> Find(Ref<BaseEvent> event) = 0;
    /// The step's key in words.
    virtual std::string KeyText() = 0;
};

/// Finds one combatant or content by its GUID, and fails when nothing has it.
class SelectGUIDStep : public BaseSceneSearchStep {
    QARN_DECLARE(SelectGUIDStep);

public:
    Ref<EventString> guid = MakeDefault();

    EventStepInfo Info() override;

protected:
    Ref<Managed> Find(Ref<BaseEvent> event) override;
    std::string KeyText() override;
};

/// Finds one combatant or content by its ID, and fails when nothing has it.
class SelectIDStep : public BaseSceneSearchStep {
    QARN_DECLARE(SelectIDStep);

public:
    Ref<EventInteger> id = MakeDefault();

    EventStepInfo Info() override;

protected:
    Ref<Managed> Find(Ref<BaseEvent> event) override;
    std::string KeyText() override;
};

/// Lists the quests that could be taken, or those of the player's quest log in the chosen states.
class SelectQuestStep : public BaseSelectionStep {
    QARN_DECLARE(SelectQuestStep);

public:
    bool useAvailableQuests = true;
    bool ignoreRequirements = false;
    bool addInactive = true;
    bool addActive = true;
    bool addFinished = true;
    bool addFailed = true;
    bool limitQuestType = false;
    int questTypeID = 0;
    bool useSubTypes = true;

    EventStepInfo Info() override;

protected:
    void Select(Ref<BaseEvent> event) override;
    std::string SourceText() override;
};

/// Moves the first, last, a random or every entry of one selected-data list into another, and fails on an empty one.
class SelectSelectedDataStep : public BaseEventCheckStep {
    QARN_DECLARE(SelectSelectedDataStep);

public:
    Ref<EventSelectedData> storeSelectedData = MakeDefault();
    ListChangeType changeType = ListChangeType::Set;
    Ref<EventSelectedData> sourceSelectedData = MakeDefault();
    ListSelectionType selectionType = ListSelectionType::Random;
    bool remove = false;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    std::string GetNodeDetails() override;
    EventStepInfo Info() override;

private:
    bool Move(Ref<BaseEvent> event);
};

}  // namespace QarnFramework::Events::Steps
