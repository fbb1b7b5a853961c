#pragma once

#include "framework/gui/text/base_label.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/hud/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// The header text of a quest, which stands for the quest under the pointer.
class QuestHeaderLabel : public TooltipLabel {
    QARN_DECLARE(QuestHeaderLabel);

public:
    QuestHeaderLabel(Ref<QarnFramework::Quest> quest, const List<Ref<BaseLabel>>& labels);

    void Update(Ref<QarnFramework::Quest> newQuest, const List<Ref<BaseLabel>>& labels);
    Ref<QarnFramework::Quest> Quest() const { return quest; }

private:
    Ref<QarnFramework::Quest> quest;
};

/// The text of a task, followed by the labels of its finish requirements; it stands for the task.
class QuestTaskLabel : public TooltipLabel {
    QARN_DECLARE(QuestTaskLabel);

public:
    QuestTaskLabel(Ref<QuestTask> task, const List<Ref<BaseLabel>>& labels);

    void Update(Ref<QuestTask> newTask, const List<Ref<BaseLabel>>& labels);
    Ref<QuestTask> Task() const { return task; }

private:
    Ref<QuestTask> task;
};

/// How far one finish requirement of a task has come.
class QuestTaskRequirementLabel : public TooltipLabel {
    QARN_DECLARE(QuestTaskRequirementLabel);

public:
    explicit QuestTaskRequirementLabel(const List<Ref<BaseLabel>>& labels) : TooltipLabel({}, labels) {}

    void Update(const List<Ref<BaseLabel>>& labels) { TooltipLabel::Update({}, labels); }
};

/// A quest of a quest HUD: its header and, unless they are folded in, its tasks stacked below it.
class QuestLabel : public BaseLabel {
    QARN_DECLARE(QuestLabel);

public:
    QuestLabel(Ref<HUDQuest> setting, Ref<QuestHeaderLabel> header, const List<Ref<QuestTaskLabel>>& tasks);

    void Update(Ref<HUDQuest> newSetting, Ref<QuestHeaderLabel> newHeader, const List<Ref<QuestTaskLabel>>& newTasks);
    /// Stacks the tasks below the header and encloses what is shown.
    void UpdateSize();
    Ref<QuestHeaderLabel> Header() const { return header; }
    const List<Ref<QuestTaskLabel>>& Tasks() const { return tasks; }
    bool ShowTasks() const { return showTasks; }

    int Length() override { return 0; }
    void Show() override;
    void Show(int /*length*/) override { Show(); }
    void ShowAt(Vector2 position) override;
    void ChangeX(float add) override;
    void ChangeY(float add) override;
    void SetSize(float width, float height) override;
    void SetHeight(float height) override;
    /// A click on the header folds the tasks, one on a task switches its marker.
    Ref<DragInfo> GetDragOnPosition(Ref<GUIBox> box, Vector2 position) override;
    Ref<IContentSimple> GetTooltip(Vector2 position) override;
    void CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) override;
    void NewUITyping(int /*length*/, bool /*show*/) override {}

private:
    /// The first task label shown at the position, if any.
    Ref<QuestTaskLabel> TaskAt(Vector2 position) const;
    void ForAll(FunctionRef<void(BaseLabel& each)> change);

    Ref<HUDQuest> setting;
    Ref<QuestHeaderLabel> header;
    List<Ref<QuestTaskLabel>> tasks;
    bool showTasks = true;
};

}  // namespace QarnFramework
