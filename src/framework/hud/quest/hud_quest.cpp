/*
 * Builds the labels of a quest list: quests grouped by type, a header text per quest, the texts of
 * its tasks, and what those tasks ask for as text or bars. CreateLabels takes quests from the
 * game's quest log and CreateLabelsEditor makes a preview quest; both go through CreateQuestLabel,
 * which calls CreateTaskLabel for the tasks. A task's requirements are gathered by
 * FinishRequirementsOf and then either written into the task's text or added below it as labels of
 * their own, depending on `useAdvancedRequirementLayout`. Quests are not placed relative to each
 * other here; MultiQuestHUDContent stacks them later.
 */
#include "framework/hud/quest/hud_quest.h"

#include "engine/runtime/application.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/value_bar.h"
#include "framework/hud/quest/quest_labels.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/quests/quest_handler.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/menu/core/content_sorters.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

// `taskReqText` holds one text per language, so it is stored with that link, while the other
// fields are stored plainly. CreateLabels reads the text fields for the text kind and `barBounds`
// and `bar` for the bar kind.
QARN_CLASS(QuestTaskRequirementHUD, BaseData) {
    QARN_STORED_WITH(taskReqText, Per(QarnDataType::Language));
    QARN_STORED(type, lineSpacing, alignment, vAlignment, textFormat, barBounds, bar);
    QARN_MEANS(type, "Whether this line of a requirement is a text or a bar of its progress.");
    QARN_MEANS(taskReqText,
               "The requirement's text, in each language: \"%n\" what it asks for, \"%\" how many there are, \"%m\" "
               "how many are needed.");
    QARN_MEANS(lineSpacing, "Extra space between the text's lines.");
    QARN_MEANS(alignment, "How the text's lines are aligned.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a line.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of the text.");
    QARN_MEANS(barBounds, "Where the bar is drawn and how large, with the bar kind.");
    QARN_MEANS(bar, "The bar's images and colours, with the bar kind.");
}

QARN_CLASS(HUDQuest, HUDElement) {
    // These numbers are IDs of quest types, so the field is stored with the data type that they
    // refer to.
    QARN_STORED_WITH(availableTypeID, Id(QarnDataType::QuestType));
    QARN_STORED_WITH(questText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskInactiveText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskFinishedText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskFailedText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskReqText, Per(QarnDataType::Language));
    QARN_STORED(allTypes, typeSorter, addInactive, addActive, addFinished, addFailed, questFilling, questSpacing,
                questClickType, lineSpacing, alignment, vAlignment, textFormat, taskAddInactive, taskAddActive,
                taskAddFinished, taskAddFailed, taskFilling, taskSpacing, taskClickType, taskUseInactive,
                taskUseFinished, taskUseFailed, useAdvancedRequirementLayout, requirementSpacing,
                advancedRequirementLayout, taskReqSepLine, taskReqSeparator, taskLineSpacing, taskAlignment,
                taskVAlignment, taskTextFormat);
    QARN_MEANS(allTypes, "Quests of every type are listed; off, only those of `availableTypeID`.");
    QARN_MEANS(availableTypeID, "With `allTypes` off, only quests of these types are listed.");
    QARN_MEANS(typeSorter, "The order of the quest types, and so of their quests.");
    QARN_MEANS(addInactive, "Quests not yet started are listed.");
    QARN_MEANS(addActive, "Quests under way are listed.");
    QARN_MEANS(addFinished, "Finished quests are listed.");
    QARN_MEANS(addFailed, "Failed quests are listed.");
    // This is applied by MultiQuestHUDContent when it orders and stacks the quests, whereas the
    // reversal for `taskFilling` happens in CreateQuestLabel.
    QARN_MEANS(questFilling, "Which way the quests follow each other: down, up, across or back.");
    QARN_MEANS(questSpacing, "The space between two quests.");
    QARN_MEANS(questClickType, "Clicking a quest's name shows or hides its tasks.");
    QARN_MEANS(questText,
               "The quest's line, in each language: \"%n\" its name, \"%d\" its description, \"%t\" its text, \"%tn\" "
               "its type's name.");
    QARN_MEANS(lineSpacing, "Extra space between the lines of a quest's text.");
    QARN_MEANS(alignment, "How a quest's text is aligned.");
    QARN_MEANS(vAlignment, "How text and icons of different heights line up within a quest's lines.");
    QARN_MEANS(textFormat, "The font, colour, size and shadow of a quest's text.");
    QARN_MEANS(taskAddInactive, "Tasks not yet started are listed.");
    QARN_MEANS(taskAddActive, "Tasks under way are listed.");
    QARN_MEANS(taskAddFinished, "Finished tasks are listed.");
    QARN_MEANS(taskAddFailed, "Failed tasks are listed.");
    QARN_MEANS(taskFilling, "Which way a quest's tasks follow each other.");
    QARN_MEANS(taskSpacing, "The space between two tasks.");
    QARN_MEANS(taskClickType, "Clicking a task shows or hides its navigation markers.");
    QARN_MEANS(taskText,
               "A task's line, in each language: \"%n\" its name, \"%d\" its description, \"%rfi\" the list of what it "
               "asks for.");
    QARN_MEANS(taskUseInactive, "A task not yet started shows `taskInactiveText` instead of `taskText`.");
    QARN_MEANS(taskInactiveText, "The line of a task not yet started, with `taskUseInactive`.");
    QARN_MEANS(taskUseFinished, "A finished task shows `taskFinishedText` instead of `taskText`.");
    QARN_MEANS(taskFinishedText, "The line of a finished task, with `taskUseFinished`.");
    QARN_MEANS(taskUseFailed, "A failed task shows `taskFailedText` instead of `taskText`.");
    QARN_MEANS(taskFailedText, "The line of a failed task, with `taskUseFailed`.");
    QARN_MEANS(
        useAdvancedRequirementLayout,
        "What a task asks for shows below it by `advancedRequirementLayout`, texts and bars, instead of in \"%rfi\".");
    // AddRequirements also puts this space between the task's own text and its first requirement.
    QARN_MEANS(requirementSpacing,
               "The space between the lines of what a task asks for, with `useAdvancedRequirementLayout`.");
    QARN_MEANS(advancedRequirementLayout,
               "The texts and bars each thing a task asks for shows, with `useAdvancedRequirementLayout`.");
    QARN_MEANS(taskReqSepLine,
               "In \"%rfi\", each thing a task asks for stands on a line of its own; off, they are split by "
               "`taskReqSeparator`.");
    QARN_MEANS(taskReqSeparator,
               "What stands between two things a task asks for in \"%rfi\", without `taskReqSepLine`.");
    QARN_MEANS(taskReqText,
               "How each thing a task asks for is written in \"%rfi\": \"%n\" what, \"%\" how many there are, \"%m\" "
               "how many are needed.");
    QARN_MEANS(taskLineSpacing, "Extra space between the lines of a task's text.");
    QARN_MEANS(taskAlignment, "How a task's text is aligned.");
    QARN_MEANS(taskVAlignment, "How text and icons of different heights line up within a task's lines.");
    QARN_MEANS(taskTextFormat, "The font, colour, size and shadow of a task's text.");
}

namespace {

/// Lays out a quest text, as tall as it needs.
List<Ref<BaseLabel>> LayOutQuestText(Ref<GUIBox> box, const std::string& text, Rect bounds, float lineSpacing,
                                     HorizontalTextAlignment alignment, VerticalTextAlignment vAlignment,
                                     Ref<TextFormatSetting> format) {
    // The codes for special text are replaced before the layout, so that line breaks and sizes
    // come from the final text. Without a box there is no icon size setting to pass, and an empty
    // Ref goes in instead.
    return Make<MultiContent>(TextHelper::ReplaceSpecials(text), Ref<MultiContentIcon>(), Ref<Texture>(), bounds,
                              lineSpacing, alignment, vAlignment, BoxHeightAdjustment::Auto, /*oneline=*/false,
                              TextFormat(format), box ? box->IconSize() : Ref<IconSizeSetting>())
        ->label;
}

std::string FormatQuestNumber(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

/// The counter at `index`, or 0 where a task has fewer counters than requirements.
int CounterAt(const List<int>& counters, int index) {
    // Setting and counters are separate lists matched by index. With counters {2} and two
    // requirements, index 0 gives 2 and index 1 gives 0 instead of reading past the end.
    return index < counters.Count() ? counters[index] : 0;
}

/// One finish requirement of a task: what it is about, how many are needed and how many there are.
struct QuestRequirementProgress {
    // This may be empty. Callers then tell an item, which is still shown, from a kill or count,
    // which is not, by its index in the list.
    Ref<IContentSimple> content;
    int count = 0;
    int maxCount = 0;
    // Both numbers are also kept as finished text, because an item's shortcut may format its
    // quantity in its own way.
    std::string required;
    std::string current;
    QARN_TRACED(content);
};

/// The finish requirements of a task in the order that texts list them: items, enemy kills, counts. A kill or count
/// whose content is not found stands in the list without content.
List<QuestRequirementProgress> FinishRequirementsOf(Ref<QuestTask> task) {
    List<QuestRequirementProgress> progress;
    auto setting = task->Setting()->finishRequirements;
    auto counters = task->FinishRequirements();
    // A task without counters reads from this empty list, so CounterAt gives 0 for each of its
    // requirements. The references below can bind to it, so it has to live as long as they do.
    const List<int> none;
    const auto& items = counters ? counters->item : none;
    const auto& kills = counters ? counters->enemyKill : none;
    const auto& counts = counters ? counters->count : none;
    for (int i = 0; i < setting->item.Count(); i++) {
        auto shortcut = setting->item[i]->CreateShortcut();
        const int count = CounterAt(items, i);
        // The shortcut's quantity is preferred; the number in the setting is the fallback when
        // there is no shortcut. The same choice decides how the two numbers are formatted.
        const int quantity = shortcut ? shortcut->Quantity() : setting->item[i]->quantity;
        progress.Add({As<IContentSimple>(shortcut), count, quantity,
                      shortcut ? shortcut->FormatQuantity(quantity) : FormatQuestNumber(quantity),
                      shortcut ? shortcut->FormatQuantity(count) : FormatQuestNumber(count)});
    }
    for (int i = 0; i < setting->enemyKill.Count(); i++) {
        const auto& kill = setting->enemyKill[i];
        const int count = CounterAt(kills, i);
        progress.Add(
            {kill->Content(), count, kill->quantity, FormatQuestNumber(kill->quantity), FormatQuestNumber(count)});
    }
    for (int i = 0; i < setting->count.Count(); i++) {
        const auto& counted = setting->count[i];
        const int count = CounterAt(counts, i);
        // The thing counted is a scene object looked up by its ID. If the lookup gives nothing,
        // the entry is still added, with empty content, and it is left to the callers to pass over
        // it.
        progress.Add({As<IContentSimple>(Qarn::SceneObjects()->Get(counted->sceneObjectID)), count,
                      counted->targetCount, FormatQuestNumber(counted->targetCount), FormatQuestNumber(count)});
    }
    return progress;
}

}  // namespace

// A requirement's line.

void QuestTaskRequirementHUD::CreateLabels(List<Ref<BaseLabel>>& labels, Ref<GUIBox> box, Ref<IContentSimple> content,
                                           int count, int maxCount, Rect bounds) {
    // A bar part without a bar set adds no labels, and it does not fall back to the text.
    if (type == Type::Bar) {
        if (bar) {
            // `barBounds` is an offset from the requirement's place, but its width and height are
            // used as they are. With a requirement at y 40 and `barBounds` of (0, 5, 100, 10), the
            // bar is drawn at y 45, 100 wide and 10 high.
            bar->Create(labels, Rect(bounds.x + barBounds.x, bounds.y + barBounds.y, barBounds.width, barBounds.height),
                        static_cast<float>(count), static_cast<float>(count), 0, static_cast<float>(maxCount));
        }
        return;
    }
    auto shortcut = As<IShortcut>(content);
    std::string text = ReplaceContentCodes(CurrentText(taskReqText), "", content);
    // "%m" has to go before the bare "%", which is the start of it. For 2 of 5, "%/%m" becomes
    // "%/5" and then "2/5"; the other way round it would become "2/2m".
    text = Text::Replace(text, "%m", shortcut ? shortcut->FormatQuantity(maxCount) : FormatQuestNumber(maxCount));
    text = Text::Replace(text, "%", shortcut ? shortcut->FormatQuantity(count) : FormatQuestNumber(count));
    labels.AddRange(LayOutQuestText(box, text, bounds, lineSpacing, alignment, vAlignment, textFormat));
}

// Which quests.

QuestStatusFilter HUDQuest::ListedStates() const {
    // The values are given by position: inactive, active, finished, failed. GetQuestTypeList and
    // CreateLabels both use this filter, so the types found and the quests fetched for them follow
    // the same states.
    return {addInactive, addActive, addFinished, addFailed};
}

QuestStatusFilter HUDQuest::ListedTaskStates() const {
    // Tasks have switches of their own, independent of the quest's state, so a listed quest can
    // end up with no task labels at all.
    return {taskAddInactive, taskAddActive, taskAddFinished, taskAddFailed};
}

// This needs a quest log; CreateLabels checks for one before it calls. With chosen types, a type
// without a quest in a listed state is left out, and the sorter then sets the order, so the order
// of `availableTypeID` does not by itself decide it.
List<int> HUDQuest::GetQuestTypeList() {
    auto log = Qarn::Game()->Quests();
    List<int> types;
    if (allTypes) {
        types = log->GetTypes(-2, ListedStates());
    } else {
        for (int typeID : availableTypeID) {
            if (log->HasType(/*checkParent=*/false, typeID, ListedStates())) {
                types.Add(typeID);
            }
        }
    }
    typeSorter->Sort(types, QarnDataType::QuestType);
    return types;
}

void HUDQuest::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                            Ref<Combatant> combatant) {
    // The list is replaced before the log is checked, so a caller without a quest log gets an
    // empty list and not the labels of an earlier call.
    labels = List<Ref<BaseLabel>>();
    auto log = Qarn::Game()->Quests();
    if (!log) {
        return;
    }
    // The outer loop keeps the quests of one type together in the sorted order of types; within a
    // type they stay in the order in which the log returns them.
    for (int typeID : GetQuestTypeList()) {
        for (auto quest : log->GetQuestsByType(/*checkParent=*/false, typeID, ListedStates())) {
            labels.Add(CreateQuestLabel(box, quest, displayBounds, combatant));
        }
    }
}

void HUDQuest::CreateLabelsEditor(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                  Ref<Combatant> combatant) {
    // The preview is made with registering, notifications and console output switched off, as it
    // only serves to be drawn.
    auto preview = Make<Quest>(0, /*mayRegister=*/false, /*initialChecks=*/true, /*showNotification=*/false,
                               /*showConsole=*/false);
    // The filters for types and quest states are not consulted, so the editor shows one quest even
    // if all of them are off. Its tasks still pass through ListedTaskStates.
    labels = List<Ref<BaseLabel>>{CreateQuestLabel(box, preview, displayBounds, combatant)};
}

// A quest's labels.

Ref<QuestLabel> HUDQuest::CreateQuestLabel(Ref<GUIBox> box, Ref<Quest> quest, Rect displayBounds,
                                           Ref<Combatant> /*combatant*/) {
    auto type = As<IContentSimple>(Qarn::QuestTypes()->Get(quest->Setting()->questTypeID));
    List<Ref<QuestTaskLabel>> tasks;
    for (auto task : quest->GetTasks(ListedTaskStates())) {
        tasks.Add(CreateTaskLabel(box, task, displayBounds));
    }
    // For the two backward fillings the order itself is turned round, so tasks A, B, C are handed
    // over as C, B, A.
    if (taskFilling == HUDBarFilling::RightToLeft || taskFilling == HUDBarFilling::BottomToTop) {
        tasks.Reverse();
    }
    std::string text = ReplaceContentCodes(CurrentText(questText), "", As<IContentSimple>(quest));
    // The type's codes, such as "%tn", have to be replaced before "%t". Otherwise "%t" would match
    // the start of "%tn" and leave the quest's text followed by a stray "n".
    text = ReplaceContentCodes(text, "t", type);
    text = Text::Replace(text, "%t", quest->GetText());
    auto header = Make<QuestHeaderLabel>(
        quest, LayOutQuestText(box, text, displayBounds, lineSpacing, alignment, vAlignment, textFormat));
    return Make<QuestLabel>(Ref<HUDQuest>(this), header, tasks);
}

Ref<QuestTaskLabel> HUDQuest::CreateTaskLabel(Ref<GUIBox> box, Ref<QuestTask> task, Rect displayBounds) {
    // The text comes first because AddRequirements starts from the height of the label made here.
    auto taskLabel = Make<QuestTaskLabel>(task, LayOutQuestText(box, GetTaskText(task), displayBounds, taskLineSpacing,
                                                                taskAlignment, taskVAlignment, taskTextFormat));
    if (useAdvancedRequirementLayout) {
        AddRequirements(box, task, taskLabel, displayBounds);
    }
    return taskLabel;
}

std::string HUDQuest::GetTaskText(Ref<QuestTask> task) {
    // `taskText` is the default, and a state's own text takes its place only if its switch is on.
    // A finished task with `taskUseFinished` off therefore still shows `taskText`. The pointer
    // refers to a member list, so no list of texts is copied.
    const List<std::string>* texts = &taskText;
    if (taskUseInactive && task->IsInactive()) {
        texts = &taskInactiveText;
    } else if (taskUseFinished && task->IsFinished()) {
        texts = &taskFinishedText;
    } else if (taskUseFailed && task->IsFailed()) {
        texts = &taskFailedText;
    }
    std::string text = ReplaceContentCodes(CurrentText(*texts), "", As<IContentSimple>(task));
    // In the advanced layout the code is replaced by nothing, since the requirements then stand
    // below the text as labels. The list goes in after the task's own codes are replaced, so those
    // codes are not looked for inside it.
    return Text::Replace(text, "%rfi", useAdvancedRequirementLayout ? std::string() : GetRequirementListText(task));
}

std::string HUDQuest::RequirementEntry(Ref<IContentSimple> content, const std::string& required,
                                       const std::string& current) const {
    std::string entry = ReplaceContentCodes(CurrentText(taskReqText), "", content);
    // The order matters here as in QuestTaskRequirementHUD::CreateLabels: the needed number goes
    // in before the bare "%" is replaced by the current one.
    entry = Text::Replace(entry, "%m", required);
    return Text::Replace(entry, "%", current);
}

// The separator goes before every entry but the first. With ", " as separator, an item at 1 of 3,
// a kill without content and a count at 0 of 1 give "Herb 1/3, , Gate 0/1" for contents named Herb
// and Gate.
std::string HUDQuest::GetRequirementListText(Ref<QuestTask> task) {
    const std::string separator = taskReqSepLine ? std::string("\n") : taskReqSeparator;
    std::string text;
    bool first = true;
    const auto progress = FinishRequirementsOf(task);
    const int items = task->Setting()->finishRequirements->item.Count();
    for (int i = 0; i < progress.Count(); i++) {
        if (!first) {
            text += separator;
        }
        first = false;
        // A kill or count whose content is missing keeps its separator but shows nothing; an item always shows.
        if (progress[i].content || i < items) {
            text += RequirementEntry(progress[i].content, progress[i].required, progress[i].current);
        }
    }
    return text;
}

// Requirements are stacked downwards from below the task's text. With `bounds` at y 0, a text 20
// high and a spacing of 4, the first one stands at y 24; if it is 10 high, the next stands at 24 +
// 10 + 4 = 38.
void HUDQuest::AddRequirements(Ref<GUIBox> box, Ref<QuestTask> task, Ref<QuestTaskLabel> taskLabel, Rect bounds) {
    // A task whose text produced no labels counts as having no height, so its requirements start
    // at the top, after one spacing.
    const float textHeight = taskLabel->label.IsEmpty() ? 0 : taskLabel->bounds.height;
    Rect running = bounds;
    running.y += textHeight + requirementSpacing;
    const auto progress = FinishRequirementsOf(task);
    const int items = task->Setting()->finishRequirements->item.Count();
    for (int i = 0; i < progress.Count(); i++) {
        // In contrast to the list in the text, a kill or count without content leaves no gap here,
        // because `running` moves on only in CreateRequirementLabel.
        if (!progress[i].content && i >= items) {
            continue;
        }
        taskLabel->label.Add(
            CreateRequirementLabel(box, progress[i].content, progress[i].count, progress[i].maxCount, running));
    }
    // This runs once after the loop, so that the task label is updated with its text and all of
    // its requirements together.
    taskLabel->Update(task, taskLabel->label);
}

// `bounds` is both input and output: it says where this requirement goes, and on return it has
// moved down to where the next one starts.
Ref<QuestTaskRequirementLabel> HUDQuest::CreateRequirementLabel(Ref<GUIBox> box, Ref<IContentSimple> content, int count,
                                                                int maxCount, Rect& bounds) {
    List<Ref<BaseLabel>> labels;
    for (auto part : advancedRequirementLayout) {
        // Every part gets the same starting place, so parts do not push each other down. A bar is
        // set apart from a text in the same layout by its `barBounds`.
        part->CreateLabels(labels, box, content, count, maxCount, bounds);
    }
    auto created = Make<QuestTaskRequirementLabel>(labels);
    // A requirement without labels adds no height but still adds the spacing.
    bounds.y += (labels.IsEmpty() ? 0 : created->bounds.height) + requirementSpacing;
    return created;
}

}  // namespace QarnFramework
