/*
 * Turns a quest into the title and text of a page by replacing percent codes in templates.
 * GetContent is the entry point: it fills the codes of the quest and its type and asks the list
 * methods for tasks and rewards; the task list in turn asks for the requirement list when a task's
 * template wants it. A short code also matches the start of a longer one, so codes that begin
 * alike are replaced longest first and a bare percent sign last. The methods are const and keep
 * nothing between calls, but text put in early is still open to the replacements that follow it.
 */
#include "framework/journal/quests/quest_layout.h"

#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_object.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/journal/quests/quest.h"
#include "framework/journal/quests/quest_reward.h"
#include "framework/journal/quests/quest_setting.h"
#include "framework/journal/quests/quest_task.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

// The codes named in these meanings are the ones the functions below replace by hand, so a code
// added or renamed there has to be changed here as well. The templates are stored per language and
// read through CurrentText, while the switches and separators hold one value for every language.
QARN_CLASS(QuestLayout, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED_WITH(rewardText, Per(QarnDataType::Language));
    QARN_STORED_WITH(itemRewardText, Per(QarnDataType::Language));
    QARN_STORED_WITH(taskText, Per(QarnDataType::Language));
    QARN_STORED_WITH(inactiveText, Per(QarnDataType::Language));
    QARN_STORED_WITH(finishedText, Per(QarnDataType::Language));
    QARN_STORED_WITH(failedText, Per(QarnDataType::Language));
    QARN_STORED_WITH(reqText, Per(QarnDataType::Language));
    QARN_STORED(useTitle, rewardSepLine, rewardSeparator, useItemReward, taskSepLine, taskSeparator, useInactive,
                useFinished, useFailed, reqSepLine, reqSeparator);
    QARN_MEANS(useTitle, "The quest's title is written by `title`; off, the title shown stays as it is.");
    QARN_MEANS(title,
               "With `useTitle`, the title in each language: %n, %sn, %d and %i stand for the quest's name, "
               "short name, description and icon, %tn, %tsn, %td and %ti for its type's.");
    QARN_MEANS(text,
               "The quest's text in each language: besides the title's codes, %t is the quest's own text; "
               "%tal lists all its tasks, %tac, %tin, %tfi and %tfa the active, inactive, finished and failed "
               "ones; %ral lists all rewards, %rex the experience and %rit the items.");
    QARN_MEANS(rewardSepLine,
               "The rewards of a list stand on lines of their own; off, `rewardSeparator` stands "
               "between them.");
    QARN_MEANS(rewardSeparator, "Without `rewardSepLine`, the text between rewards.");
    QARN_MEANS(rewardText,
               "Each experience reward in a list, and with `useItemReward` off each item: %n, %sn, %d and "
               "%i are its name, short name, description and icon, % the amount.");
    QARN_MEANS(useItemReward, "Item rewards are written by `itemRewardText`; off, by `rewardText`.");
    QARN_MEANS(itemRewardText, "With `useItemReward`, each item reward in a list, with the codes of `rewardText`.");
    QARN_MEANS(taskSepLine,
               "The tasks of a list stand on lines of their own; off, `taskSeparator` stands between "
               "them.");
    QARN_MEANS(taskSeparator, "Without `taskSepLine`, the text between tasks.");
    QARN_MEANS(taskText,
               "Each task in a list: %n, %sn, %d and %i are its name, short name, description and icon, "
               "%rfi the list of what it needs to finish.");
    QARN_MEANS(useInactive, "Inactive tasks are written by `inactiveText`; off, by `taskText`.");
    QARN_MEANS(inactiveText, "With `useInactive`, each inactive task, with the codes of `taskText`.");
    QARN_MEANS(useFinished, "Finished tasks are written by `finishedText`; off, by `taskText`.");
    QARN_MEANS(finishedText, "With `useFinished`, each finished task, with the codes of `taskText`.");
    QARN_MEANS(useFailed, "Failed tasks are written by `failedText`; off, by `taskText`.");
    QARN_MEANS(failedText, "With `useFailed`, each failed task, with the codes of `taskText`.");
    QARN_MEANS(reqSepLine,
               "The needs of a task's %rfi list stand on lines of their own; off, `reqSeparator` stands "
               "between them.");
    QARN_MEANS(reqSeparator, "Without `reqSepLine`, the text between a task's needs.");
    QARN_MEANS(reqText,
               "Each need of a task (items to have, enemies to defeat and the like): %n, %sn, %d and %i are "
               "its name, short name, description and icon, %m how many are needed and % how many are "
               "reached.");
}

namespace {

// `byLine` wins: with it on, the separator text is ignored even if one is set.
std::string Separator(bool byLine, const std::string& separator) {
    return byLine ? "\n" : separator;
}

/// The name, short name, description and icon of an entry.
std::string ReplaceEntryCodes(std::string text, Ref<IContentSimple> entry) {
    // Without an entry the codes are still removed. Left in place, they would show up raw, and the
    // later replacement of the bare percent sign would turn "%n" into something like "5n".
    if (!entry) {
        for (const char* code : {"%n", "%sn", "%d", "%i"}) {
            text = Text::Replace(std::move(text), code, "");
        }
        return text;
    }
    text = Text::Replace(std::move(text), "%n", entry->GetName());
    text = Text::Replace(std::move(text), "%sn", entry->GetShortName());
    text = Text::Replace(std::move(text), "%d", entry->GetDescription());
    return Text::Replace(std::move(text), "%i", entry->GetIconTextCode());
}

std::string Number(int value) {
    // The number format comes from the text display settings, so counts written here follow the
    // same format as those FormatCount writes in the notices.
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

/// "%m" the needed, then "%" the reached; the percent sign goes last, as it takes whatever is left.
std::string ReplaceProgress(std::string text, const std::string& needed, const std::string& reached) {
    // With 5 needed and 2 reached, "Wolf %/%m" first becomes "Wolf %/5" and then "Wolf 2/5". The
    // other way round the percent sign of "%m" would go first and leave "Wolf 2/2m".
    text = Text::Replace(std::move(text), "%m", needed);
    return Text::Replace(std::move(text), "%", reached);
}

}  // namespace

void QuestLayout::GetContent(Ref<Combatant> combatant, Ref<Quest> quest, std::string& questTitle,
                             std::string& questText) const {
    if (!quest) {
        return;
    }
    // The quest needs a type that exists: its name, short name and description are read for the
    // text even if the template uses none of the type codes.
    auto type = quest->GetTypeContent();
    // With the switch off `questTitle` keeps what the caller put in it, whereas `questText` is
    // overwritten for every quest that is not null.
    if (useTitle) {
        std::string shown = Text::Replace(CurrentText(title), "%n", quest->GetName());
        shown = Text::Replace(std::move(shown), "%sn", quest->GetShortName());
        shown = Text::Replace(std::move(shown), "%d", quest->GetDescription());
        shown = Text::Replace(std::move(shown), "%i", quest->GetIconTextCode());
        // The title has no task lists and no "%t", so the type codes can be replaced in plain
        // order here; the text below needs more care.
        shown = Text::Replace(std::move(shown), "%tn", type->GetName());
        shown = Text::Replace(std::move(shown), "%tsn", type->GetShortName());
        shown = Text::Replace(std::move(shown), "%td", type->GetDescription());
        questTitle = Text::Replace(std::move(shown), "%ti", type->GetIconTextCode());
    }

    std::string shown = Text::Replace(CurrentText(text), "%n", quest->GetName());
    shown = Text::Replace(std::move(shown), "%sn", quest->GetShortName());
    shown = Text::Replace(std::move(shown), "%d", quest->GetDescription());
    shown = Text::Replace(std::move(shown), "%tn", type->GetName());
    shown = Text::Replace(std::move(shown), "%tsn", type->GetShortName());
    shown = Text::Replace(std::move(shown), "%td", type->GetDescription());

    // An empty filter stands for all tasks, the others let a single status through. These codes
    // have to be replaced before "%ti" and "%t", which are the beginnings of some or all of them.
    const std::pair<const char*, QuestStatusFilter> taskLists[] = {
        {"%tal", {}},
        {"%tac", QuestStatusFilter::Only(QuestStatusType::Active)},
        {"%tin", QuestStatusFilter::Only(QuestStatusType::Inactive)},
        {"%tfi", QuestStatusFilter::Only(QuestStatusType::Finished)},
        {"%tfa", QuestStatusFilter::Only(QuestStatusType::Failed)},
    };
    for (const auto& [code, filter] : taskLists) {
        // Looking for the code first means that the tasks are gathered and worded only for lists
        // the template really shows. A quest without fitting tasks gives an empty list, and the
        // code then vanishes from the text.
        if (shown.find(code) != std::string::npos) {
            shown = Text::Replace(std::move(shown), code, GetTaskListText(quest->GetTasks(filter)));
        }
    }

    auto reward = quest->Setting()->reward;
    if (shown.find("%ral") != std::string::npos) {
        shown = Text::Replace(std::move(shown), "%ral", GetRewardListText(combatant, reward, true, true));
    } else if (shown.find("%rex") != std::string::npos) {
        shown = Text::Replace(std::move(shown), "%rex", GetRewardListText(combatant, reward, true, false));
    } else if (shown.find("%rit") != std::string::npos) {
        shown = Text::Replace(std::move(shown), "%rit", GetRewardListText(combatant, reward, false, true));
    }
    // "%ti" has waited for the task lists because "%tin" starts with it: replaced earlier, "%tin"
    // would turn into the type's icon followed by an "n".
    shown = Text::Replace(std::move(shown), "%ti", type->GetIconTextCode());
    // "%t" is the beginning of every type and task list code, so the quest's own text goes in once
    // those are gone.
    shown = Text::Replace(std::move(shown), "%t", quest->GetText());
    // Coming after "%t", this also fills a "%i" written inside the quest's own text.
    questText = Text::Replace(std::move(shown), "%i", quest->GetIconTextCode());
}

// Picks the template by the task's status. A status whose switch is off falls through to
// `taskText`, as an active task always does: a failed task with `useFailed` off is worded like an
// active one. The result refers to a member of this layout, so it is valid only as long as the
// layout lives.
const List<std::string>& QuestLayout::TaskTemplate(Ref<QuestTask> task) const {
    if (task->IsInactive() && useInactive) {
        return inactiveText;
    }
    if (task->IsFinished() && useFinished) {
        return finishedText;
    }
    if (task->IsFailed() && useFailed) {
        return failedText;
    }
    return taskText;
}

std::string QuestLayout::GetTaskListText(const List<Ref<QuestTask>>& tasks) const {
    std::string list;
    bool first = true;
    for (auto task : tasks) {
        // The flag, not the length of the list, decides on the separator, so a task whose text
        // came out empty still counts as an entry and the next one is set apart from it.
        if (!std::exchange(first, false)) {
            list += Separator(taskSepLine, taskSeparator);
        }
        list += ReplaceEntryCodes(CurrentText(TaskTemplate(task)), task);
        // The search runs over the whole list, but the codes of earlier tasks were replaced in
        // their own round, so what is found belongs to the task just added. It has to happen in
        // this round, since the next task has other requirements.
        if (list.find("%rfi") != std::string::npos) {
            list = Text::Replace(std::move(list), "%rfi", GetRequirementListText(task));
        }
    }
    return list;
}

// Lists experience first and items after it, each group on request. The amounts are worked out for
// `combatant`, who serves as both sides of the formula. Nothing is paid here, and changes from
// `normalSV` are not part of the list.
std::string QuestLayout::GetRewardListText(Ref<Combatant> combatant, Ref<QuestReward> reward, bool addExp,
                                           bool addItem) const {
    std::string list;
    if (addExp) {
        bool first = true;
        for (auto experience : reward->experience) {
            if (!std::exchange(first, false)) {
                list += Separator(rewardSepLine, rewardSeparator);
            }
            auto status = Qarn::StatusValues()->Get(experience->statusID);
            // This is the whole `rewardValue` for the combatant; the chance and the sharing among
            // a group come into play in QuestExperienceReward::AddExperience.
            const int amount = ToInt(experience->rewardValue->GetValue(combatant, combatant));
            // The entry codes go first because the bare percent sign matches inside them too. With
            // the name EXP and the amount 50, "%n (%)" becomes "EXP (%)" and then "EXP (50)"; in
            // the other order it would become "50n (50)".
            list += Text::Replace(ReplaceEntryCodes(CurrentText(rewardText), status), "%", status->FormatValue(amount));
        }
    }
    if (addItem) {
        bool first = true;
        for (auto gain : reward->item) {
            auto shortcut = gain->CreateShortcut(combatant, combatant);
            // A gain that yields no shortcut is skipped before the separator is written and before
            // `first` is cleared, so it leaves no gap in the list.
            if (!shortcut) {
                continue;
            }
            // The first item gets a separator only if experience already stands in the list; later
            // items always get one. The exchange has to stay on the left of the `||`, where it
            // runs for every item and clears the flag. One experience entry and two items thus
            // give two separators.
            if (!std::exchange(first, false) || !list.empty()) {
                list += Separator(rewardSepLine, rewardSeparator);
            }
            const std::string entry = CurrentText(useItemReward ? itemRewardText : rewardText);
            list +=
                Text::Replace(ReplaceEntryCodes(entry, shortcut), "%", shortcut->FormatQuantity(shortcut->Quantity()));
        }
    }
    return list;
}

std::string QuestLayout::GetRequirementListText(Ref<QuestTask> task) const {
    auto requirements = task->Setting()->finishRequirements;
    // The counters run parallel to the requirements: the count at an index belongs to the
    // requirement at the same index of the same kind. Reordering one list without the other would
    // show progress beside the wrong name.
    auto counters = task->FinishRequirements();
    const std::string separator = Separator(reqSepLine, reqSeparator);
    const std::string entry = CurrentText(reqText);
    std::string list;
    for (int index = 0; index < requirements->item.Count(); ++index) {
        auto shortcut = requirements->item[index]->CreateShortcut();
        if (!shortcut) {
            continue;
        }
        if (index > 0) {
            list += separator;
        }
        // Both numbers go through the shortcut's own quantity format, so the reached and the
        // needed amount read alike.
        list += ReplaceProgress(ReplaceEntryCodes(entry, shortcut), shortcut->FormatQuantity(shortcut->Quantity()),
                                shortcut->FormatQuantity(counters->item.GetOr(index)));
    }
    for (int index = 0; index < requirements->enemyKill.Count(); ++index) {
        auto requirement = requirements->enemyKill[index];
        // The index covers the enemies after the first, the second test covers a first enemy that
        // follows items. With one item and one enemy this gives "Herb 2/5", the separator and
        // "Wolf 1/3".
        if (index > 0 || !list.empty()) {
            list += separator;
        }
        list += ReplaceProgress(ReplaceEntryCodes(entry, requirement->Content()), Number(requirement->quantity),
                                Number(counters->enemyKill.GetOr(index)));
    }
    auto sceneObjects = Qarn::SceneObjects();
    for (int index = 0; index < requirements->count.Count(); ++index) {
        auto requirement = requirements->count[index];
        if (index > 0 || !list.empty()) {
            list += separator;
        }
        // The requirement holds only the ID of its scene object, so the name and icon are looked
        // up in the registry. An ID that finds nothing leaves an entry with just its numbers.
        list += ReplaceProgress(ReplaceEntryCodes(entry, sceneObjects->Get(requirement->sceneObjectID)),
                                Number(requirement->targetCount), Number(counters->count.GetOr(index)));
    }
    return list;
}

}  // namespace QarnFramework
