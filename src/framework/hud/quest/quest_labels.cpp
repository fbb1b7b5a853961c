/*
 * Lays out a quest of a quest HUD as a header label with task labels stacked from it, and turns
 * clicks and hovers into folding, marker switches and tooltips. QuestLabel is the root: it passes
 * moves, resizes and object creation on to its children and keeps its own bounds around what is
 * shown. Pointer calls test those bounds first, then the header, then the tasks, so the bounds
 * have to be worked out again whenever the children or the fold state change. The fold state,
 * showTasks, decides whether tasks are laid out, shown and hit.
 */
#include "framework/hud/quest/quest_labels.h"

#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/choices/choice_content.h"
#include "framework/gui/pointer/drag_info.h"
#include "framework/hud/quest/hud_quest.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_task.h"

namespace QarnFramework {

QARN_CLASS(QuestHeaderLabel, TooltipLabel) {
    QARN_HOLDS(quest);
}

QARN_CLASS(QuestTaskLabel, TooltipLabel) {
    QARN_HOLDS(task);
}

QARN_CLASS(QuestTaskRequirementLabel, TooltipLabel) {}

QARN_CLASS(QuestLabel, BaseLabel) {
    QARN_HOLDS(setting, header, tasks);
}

// A quest's header and tasks, which stand for the quest and the task under the pointer.

QuestHeaderLabel::QuestHeaderLabel(Ref<QarnFramework::Quest> quest, const List<Ref<BaseLabel>>& labels)
    : TooltipLabel(As<IContentSimple>(quest), labels), quest(quest) {}

void QuestHeaderLabel::Update(Ref<QarnFramework::Quest> newQuest, const List<Ref<BaseLabel>>& labels) {
    // The quest is held here for Quest() and also goes to the base as its content, so both have to
    // change together.
    quest = newQuest;
    TooltipLabel::Update(As<IContentSimple>(newQuest), labels);
}

QuestTaskLabel::QuestTaskLabel(Ref<QuestTask> task, const List<Ref<BaseLabel>>& labels)
    : TooltipLabel(As<IContentSimple>(task), labels), task(task) {}

void QuestTaskLabel::Update(Ref<QuestTask> newTask, const List<Ref<BaseLabel>>& labels) {
    task = newTask;
    TooltipLabel::Update(As<IContentSimple>(newTask), labels);
}

// The quest.

QuestLabel::QuestLabel(Ref<HUDQuest> setting, Ref<QuestHeaderLabel> header, const List<Ref<QuestTaskLabel>>& tasks) {
    Update(setting, header, tasks);
}

// showTasks is left alone, so a quest that was folded in stays so when its labels are replaced.
// The new header must not be null, as UpdateSize reads its bounds at once.
void QuestLabel::Update(Ref<HUDQuest> newSetting, Ref<QuestHeaderLabel> newHeader,
                        const List<Ref<QuestTaskLabel>>& newTasks) {
    setting = newSetting;
    header = newHeader;
    tasks = newTasks;
    UpdateSize();
}

void QuestLabel::UpdateSize() {
    // Starting over from the header's bounds drops what an earlier layout added, which is how the
    // label shrinks when the tasks fold in.
    bounds = header->bounds;
    if (tasks.IsEmpty() || !showTasks) {
        return;
    }
    const bool across =
        setting->taskFilling == HUDBarFilling::LeftToRight || setting->taskFilling == HUDBarFilling::RightToLeft;
    // With a header from y 0 to 20, tasks 15 high and a taskSpacing of 5, tasks stacked downwards
    // start at y 20 and y 40.
    Vector2 position(header->bounds.x, header->bounds.YMax());
    for (auto task : tasks) {
        task->SetPosition(position);
        if (across) {
            position.x += task->bounds.width + setting->taskSpacing;
        } else {
            position.y += task->bounds.height + setting->taskSpacing;
        }
        CheckLabelBounds(task);
    }
}

// Folded tasks are reached too, unlike in Show and ShowAt, so they move along with the header
// while they are hidden.
void QuestLabel::ForAll(FunctionRef<void(BaseLabel& each)> change) {
    change(*header);
    for (auto task : tasks) {
        change(*task);
    }
}

void QuestLabel::Show() {
    header->Show();
    if (showTasks) {
        for (auto task : tasks) {
            task->Show();
        }
    }
}

void QuestLabel::ShowAt(Vector2 position) {
    header->ShowAt(position);
    if (showTasks) {
        for (auto task : tasks) {
            task->ShowAt(position);
        }
    }
}

void QuestLabel::ChangeX(float add) {
    bounds.x += add;
    ForAll([add](BaseLabel& each) { each.ChangeX(add); });
}

void QuestLabel::ChangeY(float add) {
    bounds.y += add;
    ForAll([add](BaseLabel& each) { each.ChangeY(add); });
}

void QuestLabel::SetSize(float width, float height) {
    if (!allowResize) {
        return;
    }
    BaseLabel::SetSize(width, height);
    ForAll([width, height](BaseLabel& each) { each.SetSize(width, height); });
}

void QuestLabel::SetHeight(float height) {
    if (!allowResize) {
        return;
    }
    BaseLabel::SetHeight(height);
    ForAll([height](BaseLabel& each) { each.SetHeight(height); });
}

void QuestLabel::CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) {
    ForAll([&](BaseLabel& each) { each.CreateObject(box, parent, addNoFlash, poolUnregister); });
}

Ref<QuestTaskLabel> QuestLabel::TaskAt(Vector2 position) const {
    // Folded tasks keep the bounds of their last layout, so without this check they could still be
    // hit.
    if (!showTasks) {
        return {};
    }
    for (auto task : tasks) {
        if (task->bounds.Contains(position)) {
            return task;
        }
    }
    return {};
}

Ref<DragInfo> QuestLabel::GetDragOnPosition(Ref<GUIBox> box, Vector2 position) {
    if (!bounds.Contains(position)) {
        return {};
    }
    if (header->bounds.Contains(position)) {
        if (setting->questClickType != HUDQuestClickType::ToggleTasks) {
            return {};
        }
        // The size is worked out at once, since the next click or hover is tested against the
        // bounds first.
        showTasks = !showTasks;
        UpdateSize();
    } else if (auto task = TaskAt(position); task && setting->taskClickType == HUDQuestTaskClickType::ToggleMarkers) {
        // The flag sits on the task itself, not on this label; the navigation markers are then
        // reset so that they follow it.
        task->Task()->showMarker = !task->Task()->showMarker;
        Qarn::Game()->Quests()->ResetNavigationMarkers();
    } else {
        return {};
    }
    // The click has done its work; what it hands back can be neither used nor dropped.
    return Make<DragInfo>(Make<ChoiceContent>(), box, -1);
}

Ref<IContentSimple> QuestLabel::GetTooltip(Vector2 position) {
    if (!bounds.Contains(position)) {
        return {};
    }
    if (header->bounds.Contains(position)) {
        return header->tooltip;
    }
    auto task = TaskAt(position);
    return task ? task->tooltip : Ref<IContentSimple>();
}

}  // namespace QarnFramework
