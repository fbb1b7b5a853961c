/*
 * Words the notices about quests, tasks and task progress and passes them on to BaseNotification.
 * Each Show drops a call without its subject, then gives Announce a key, the queue switch from the
 * quest settings, a function that fills the codes of a text, and the quest's setting. The code
 * functions build on one another: a progress notice fills its requirement codes, then those of the
 * task, quest and type, and the counts at the end. Their order matters, since "%t" and the bare
 * percent sign also match the start of longer codes.
 */
#include "framework/journal/quests/quest_notifications.h"

#include "framework/core/qarn.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

// The three kinds of notice store nothing beyond what BaseNotification does; they differ in what
// Show takes and in the codes it fills.
QARN_CLASS(QuestNotification, BaseNotification) {}

QARN_CLASS(QuestTaskNotification, BaseNotification) {}

QARN_CLASS(QuestTaskChangeNotification, BaseNotification) {}

// The codes described here must match the Replace calls below. Unlike QuestLayout, the notices
// have no codes for short names.
QARN_CLASS(QuestNotificationSettings, BaseData) {
    QARN_STORED(questAdded, questInactive, questActive, questFinished, questFailed, taskInactive, taskActive,
                taskFinished, taskFailed, itemRequirement, enemyRequirement, countRequirement);
    QARN_MEANS(questAdded,
               "The notice when the player gets a quest: %n, %d and %i are the quest's name, description "
               "and icon, %t its text, %tn, %td and %ti its type's.");
    QARN_MEANS(questInactive, "The notice when a quest becomes inactive, with the codes of `questAdded`.");
    QARN_MEANS(questActive, "The notice when a quest becomes active, with the codes of `questAdded`.");
    QARN_MEANS(questFinished, "The notice when a quest is finished, with the codes of `questAdded`.");
    QARN_MEANS(questFailed, "The notice when a quest fails, with the codes of `questAdded`.");
    QARN_MEANS(taskInactive, "The notice when a task becomes inactive, with the codes of `taskActive`.");
    QARN_MEANS(taskActive,
               "The notice when a task becomes active: %n, %d and %i are the task's name, description and "
               "icon, %qn, %qd, %qi and %qt its quest's, %tn, %td and %ti the quest type's.");
    QARN_MEANS(taskFinished, "The notice when a task is finished, with the codes of `taskActive`.");
    QARN_MEANS(taskFailed, "The notice when a task fails, with the codes of `taskActive`.");
    QARN_MEANS(itemRequirement,
               "The notice when the count of an item a task needs changes: the codes of `taskActive`, "
               "%rn, %rd and %ri for the item, % how many there are and %m how many are needed.");
    QARN_MEANS(enemyRequirement,
               "The notice when the count of enemies a task needs defeated changes, with the codes "
               "of `itemRequirement`.");
    QARN_MEANS(countRequirement,
               "The notice when another count a task needs changes, with the codes of "
               "`itemRequirement`.");
}

namespace {

// The codes of a quest, under a prefix; its type's follow without one.
std::string ReplaceQuestCodes(std::string text, Ref<Quest> quest, const std::string& prefix) {
    // The prefix goes between the percent sign and the letter: an empty one gives "%n" for a
    // quest's notice, "q" gives "%qn" for a task's notice, where "%n" is already taken by the
    // task.
    text = Text::Replace(std::move(text), "%" + prefix + "n", quest->GetName());
    text = Text::Replace(std::move(text), "%" + prefix + "d", quest->GetDescription());
    text = Text::Replace(std::move(text), "%" + prefix + "i", quest->GetIconTextCode());
    return text;
}

// Leaves "%t" to the caller, who has to replace it after this call because the three codes here
// begin with it.
std::string ReplaceTypeCodes(std::string text, Ref<Quest> quest) {
    auto type = quest->GetTypeContent();
    text = Text::Replace(std::move(text), "%tn", type->GetName());
    text = Text::Replace(std::move(text), "%td", type->GetDescription());
    return Text::Replace(std::move(text), "%ti", type->GetIconTextCode());
}

std::string ReplaceTaskCodes(std::string text, Ref<QuestTask> task, Ref<Quest> quest) {
    text = Text::Replace(std::move(text), "%n", task->GetName());
    text = Text::Replace(std::move(text), "%d", task->GetDescription());
    text = Text::Replace(std::move(text), "%i", task->GetIconTextCode());
    text = ReplaceQuestCodes(std::move(text), quest, "q");
    // The quest's text goes in before the type codes are replaced, so type codes written inside
    // that text are filled as well.
    text = Text::Replace(std::move(text), "%qt", quest->GetText());
    return ReplaceTypeCodes(std::move(text), quest);
}

/// A task shown without its quest in the log is shown with a quest made for the purpose.
Ref<Quest> QuestOf(Ref<QuestTask> task, Ref<Quest> quest) {
    if (quest) {
        return quest;
    }
    // The task's TypeID names the quest to make. Registration, notice and console line are
    // switched off, so the quest made here serves the wording without being announced itself.
    return Make<Quest>(task->TypeID(), /*mayRegister=*/false, /*initialChecks=*/true, /*showNotification=*/false,
                       /*showConsole=*/false);
}

std::string FormatCount(Ref<IContentSimple> content, int value) {
    // An item arrives as a shortcut and formats its own quantity. Enemies and other counts are no
    // shortcuts and take the general number format.
    if (auto shortcut = As<IShortcut>(content)) {
        return shortcut->FormatQuantity(value);
    }
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

}  // namespace

void QuestNotification::Show(Ref<Quest> quest) {
    if (!quest) {
        return;
    }
    Announce(
        NotificationKeys::Quest, Qarn::QuestSettings()->queueQuestNotifications,
        [quest](const std::string& text) {
            std::string shown = ReplaceQuestCodes(text, quest, "");
            shown = ReplaceTypeCodes(std::move(shown), quest);
            // "%t" goes last: before the type codes it would turn "%tn" into the quest's text
            // followed by an "n".
            return Text::Replace(std::move(shown), "%t", quest->GetText());
        },
        quest->Setting());
}

void QuestTaskNotification::Show(Ref<QuestTask> task, Ref<Quest> quest) {
    if (!task) {
        return;
    }
    // This has to come before Announce, because both the captured quest and the setting passed at
    // the end need a quest that is not null.
    quest = QuestOf(task, quest);
    Announce(
        NotificationKeys::QuestTask, Qarn::QuestSettings()->queueTaskNotifications,
        [task, quest](const std::string& text) { return ReplaceTaskCodes(text, task, quest); }, quest->Setting());
}

void QuestTaskChangeNotification::Show(Ref<IContentSimple> requirement, int value, int maxValue, Ref<QuestTask> task,
                                       Ref<Quest> quest) {
    if (!requirement || !task) {
        return;
    }
    quest = QuestOf(task, quest);
    // Progress shares its key and queue switch with QuestTaskNotification, so a change to
    // `queueTaskNotifications` affects both.
    Announce(
        NotificationKeys::QuestTask, Qarn::QuestSettings()->queueTaskNotifications,
        [requirement, value, maxValue, task, quest](const std::string& text) {
            std::string shown = Text::Replace(text, "%rn", requirement->GetName());
            shown = Text::Replace(std::move(shown), "%rd", requirement->GetDescription());
            shown = Text::Replace(std::move(shown), "%ri", requirement->GetIconTextCode());
            shown = ReplaceTaskCodes(std::move(shown), task, quest);
            shown = Text::Replace(std::move(shown), "%m", FormatCount(requirement, maxValue));
            // Each percent sign still left becomes the reached count, so these texts cannot show a
            // literal one. With 2 of 5, "%rn %/%m" has become "Herb %/5" by now and ends as "Herb
            // 2/5".
            return Text::Replace(std::move(shown), "%", FormatCount(requirement, value));
        },
        quest->Setting());
}

}  // namespace QarnFramework
