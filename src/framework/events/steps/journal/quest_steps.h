/*
 * Declares the quest and task steps, grouped by what they give back to the event. Steps that just
 * change something override Apply, tests override Holds, and the forks override Execute along with
 * three small functions that let their base class count, link and label the branches. TaskStep and
 * TaskRequirementsStep hold the task ID and its loading for the classes derived from them. The
 * adding step overrides Execute because its result chooses between two exits.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/journal/fwd.h"
#include "framework/journal/quests/quests_enums.h"
#include "framework/values/variables/variables_enums.h"

// Steps that add, remove and change the quests and tasks of the player's quest list, and test them.

namespace QarnFramework::Events::Steps {

// Stored as a number through RemoveQuestStep's `type`, so a new kind belongs at the end; putting
// one in the middle would change what existing data means.
enum class QuestRemoveType : int { Quest, QuestType, All, SelectedData };

class AddQuestStep : public BaseEventCheckStep {
    QARN_DECLARE(AddQuestStep);

public:
    // Decides which source is read: `selectedData` when on, `quest` when off. The two are not
    // combined.
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData = MakeDefault();
    int quest = 0;
    bool ignoreRequirements = false;
    bool showNotification = true;
    bool showConsole = true;

    void SetData(Ref<DataObject> data) override;
    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Quest"); }
};

class RemoveQuestStep : public InstantStep {
    QARN_DECLARE(RemoveQuestStep);

public:
    // Each value makes Apply read different fields: Quest reads `quest`, QuestType reads
    // `questType` and `removeSubTypes`, SelectedData reads `selectedData`, and All reads none of
    // them.
    QuestRemoveType type = QuestRemoveType::Quest;
    int quest = 0;
    int questType = 0;
    bool removeSubTypes = true;
    Ref<EventSelectedData> selectedData = MakeDefault();
    bool showConsole = true;

    // Beyond the older quest ID, this also takes over an older quest type.
    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Quest"); }

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeQuestStatusStep : public InstantStep {
    QARN_DECLARE(ChangeQuestStatusStep);

public:
    bool useSelectedData = false;
    Ref<EventSelectedData> selectedData = MakeDefault();
    int quest = 0;
    // Finished by default, so a new step gives out the quest's rewards unless `getRewards` is
    // turned off.
    QuestStatusType status = QuestStatusType::Finished;
    bool showNotification = true;
    bool showConsole = true;
    bool getRewards = true;
    bool finishAllTasks = false;
    bool getTaskRewards = true;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Quest"); }

protected:
    void Apply(Ref<BaseEvent> event) override;

private:
    // Applies `status` to one quest; Apply calls it once for the single quest, or once for each
    // quest in the selection.
    void Change(Ref<Quest> changed);
};

/// A step on one task of a quest in the player's list.
class TaskStep : public InstantStep {
    QARN_DECLARE(TaskStep);

public:
    // ID of the task itself; its quest is not named, as the handler finds the task by this number
    // alone.
    int questTask = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Task"); }

protected:
    /// The task, when its quest is in the player's list.
    Ref<QuestTask> Task() const;
};

class ChangeTaskStatusStep : public TaskStep {
    QARN_DECLARE(ChangeTaskStatusStep);

public:
    QuestStatusType status = QuestStatusType::Finished;
    bool showNotification = true;
    bool showConsole = true;
    bool getRewards = true;
    // Off by default, so finishing the last task leaves the quest's own status alone.
    bool checkQuestFinished = false;

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class ChangeTaskCountStep : public TaskStep {
    QARN_DECLARE(ChangeTaskCountStep);

public:
    Ref<EventString> tag = MakeDefault();
    // Without an initializer here because the constructor creates it with a starting value of 1.
    Ref<EventFloat> value;
    FormulaOperator countOperator = FormulaOperator::Add;

    ChangeTaskCountStep();

protected:
    void Apply(Ref<BaseEvent> event) override;
};

class HasQuestStep : public ConditionStep {
    QARN_DECLARE(HasQuestStep);

public:
    int quest = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Quest"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

// Needs no SetData of its own: the whole test lies in `condition`, which has no older quest ID to
// take over.
class CheckQuestConditionStep : public ConditionStep {
    QARN_DECLARE(CheckQuestConditionStep);

public:
    Ref<QuestCondition> condition = MakeDefault();

    EventStepInfo Info() override { return InFamily(*this, "Quest/Quest"); }

protected:
    bool Holds(Ref<BaseEvent> event) override;
};

/// Whether one kind of requirements of a task of a quest in the player's list holds now.
class TaskRequirementsStep : public ConditionStep {
    QARN_DECLARE(TaskRequirementsStep);

public:
    int questTask = 0;

    void SetData(Ref<DataObject> data) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Task"); }

protected:
    // Finds the task and then calls Passes, so a derived class supplies only the question and not
    // the lookup.
    bool Holds(Ref<BaseEvent> event) override;
    // Called only with a task that was found, so overrides need no null test.
    virtual bool Passes(Ref<QuestTask> task) = 0;
};

class CheckTaskActivateStep : public TaskRequirementsStep {
    QARN_DECLARE(CheckTaskActivateStep);

protected:
    bool Passes(Ref<QuestTask> task) override;
};

class CheckTaskFinishStep : public TaskRequirementsStep {
    QARN_DECLARE(CheckTaskFinishStep);

protected:
    bool Passes(Ref<QuestTask> task) override;
};

class CheckTaskFailStep : public TaskRequirementsStep {
    QARN_DECLARE(CheckTaskFailStep);

protected:
    bool Passes(Ref<QuestTask> task) override;
};

class QuestConditionForkStep : public ForkStep {
    QARN_DECLARE(QuestConditionForkStep);

public:
    // Each entry holds both a condition and the step to go to, and the list's order is the order
    // of precedence.
    List<Ref<CheckQuestStatusNextNode>> questStatus;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Quest"); }

protected:
    int BranchCount() override;
    // Returns a reference so that the exit stored in the branch can be changed through it, not
    // just read.
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
};

class TaskConditionForkStep : public ForkStep {
    QARN_DECLARE(TaskConditionForkStep);

public:
    // Keeps its own list because its entries test tasks and are of another type than those of the
    // quest fork.
    List<Ref<CheckQuestTaskStatusNextNode>> taskStatus;

    void Execute(Ref<BaseEvent> event) override;
    EventStepInfo Info() override { return InFamily(*this, "Quest/Task"); }

protected:
    int BranchCount() override;
    int& BranchExit(int branch) override;
    std::string BranchText(int branch) override;
};

}  // namespace QarnFramework::Events::Steps
