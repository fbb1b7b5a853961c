/*
 * Holds the data behind quests, their types and their tasks, and answers questions about it: which
 * icon fits, whether a quest can be accepted, what it costs. BaseQuestSetting carries what quests
 * and tasks share, the icons by status, the text and the reward. The three kinds link upwards by
 * ID, a task to its quest and a quest to its type, and the links are looked up in the registries
 * on each call, not kept as references. SetData reads stored data through the base class first and
 * then converts fields that were stored in another form. Icons and texts are chosen by the current
 * language when asked for.
 */
#include "framework/journal/quests/quest_setting.h"

#include "engine/gui/display_content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/gui/choices/content_button.h"
#include "framework/gui/contents/type_image_portrait.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/journal/journal_handler.h"
#include "framework/journal/quests/quest_condition.h"
#include "framework/journal/quests/quest_layout.h"
#include "framework/journal/quests/quest_notifications.h"
#include "framework/journal/quests/quest_reward.h"
#include "framework/journal/quests/quest_settings.h"
#include "framework/journal/quests/quest_task_requirements.h"
#include "framework/values/requirements/simple_combatant_requirement.h"

namespace QarnFramework {

// QuestSetting::ItemTypeID reads `itemTypeID` from here, so changing it on a type moves all quests
// of that type to another item type in shops.
QARN_CLASS(QuestType, TypeTreeData) {
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::QuestType));
    QARN_STORED(isSubType);
    QARN_MEANS(itemTypeID, "The item type that shops sell quests of this quest type under.");
    QARN_MEANS(parentTypeID, "The quest type above this one, with `isSubType`.");
    QARN_MEANS(isSubType, "Files the type under `parentTypeID` in the journal's tree of types.");
}

// Each status has a switch and a list of icons, which StatusIcon reads as a pair. The switch alone
// decides: turned on with an empty list, it gives no icon instead of the setting's own.
QARN_CLASS(BaseQuestSetting, BaseLanguageData) {
    QARN_STORED(useInactiveIcon);
    QARN_STORED_WITH(inactiveIcon, Per(QarnDataType::Language));
    QARN_STORED(useActiveIcon);
    QARN_STORED_WITH(activeIcon, Per(QarnDataType::Language));
    QARN_STORED(useFinishedIcon);
    QARN_STORED_WITH(finishedIcon, Per(QarnDataType::Language));
    QARN_STORED(useFailedIcon);
    QARN_STORED_WITH(failedIcon, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(reward);
    QARN_MEANS(useInactiveIcon, "Shows `inactiveIcon` while it is inactive, in place of its own icon.");
    QARN_MEANS(inactiveIcon, "The icon while inactive, one for each language.");
    QARN_MEANS(useActiveIcon, "Shows `activeIcon` while it is active, in place of its own icon.");
    QARN_MEANS(activeIcon, "The icon while active, one for each language.");
    QARN_MEANS(useFinishedIcon, "Shows `finishedIcon` once it is finished, in place of its own icon.");
    QARN_MEANS(finishedIcon, "The icon once finished, one for each language.");
    QARN_MEANS(useFailedIcon, "Shows `failedIcon` once it has failed, in place of its own icon.");
    QARN_MEANS(failedIcon, "The icon once failed, one for each language.");
    QARN_MEANS(text,
               "The journal's text of it, one for each language; a task's can add to its quest's or replace "
               "it.");
    // The same object serves two ends: QuestReward::GetRewards pays it out, and QuestLayout lists
    // its experience and items for the player.
    QARN_MEANS(reward,
               "What the leader of the player's group gets when it is finished: experience, items, money "
               "and more.");
}

// Most of the options come in pairs, a switch beginning with `own` or `use` and the value it turns
// on. The value stays stored while its switch is off, so turning it on again brings back what was
// set.
QARN_CLASS(QuestSetting, BaseQuestSetting) {
    QARN_STORED_WITH(questTypeID, Id(QarnDataType::QuestType));
    QARN_STORED_WITH(addLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(finishLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(failLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(unavailableIcon, Per(QarnDataType::Language));
    QARN_STORED(buyPriceValue, requirement, questRequirement, useUnavailableIcon, portrait, ownLayout, layout,
                ownNotifications, notifications, ownConsoleAdd, addQuest, ownConsoleRemove, removeQuest,
                ownConsoleInactivate, inactivateQuest, ownConsoleActivate, activateQuest, ownConsoleFinish, finishQuest,
                ownConsoleFail, failQuest);
    QARN_MEANS(questTypeID, "The quest type it is listed under in the journal.");
    QARN_MEANS(addLogText, "Log texts learnt when the quest is added.");
    QARN_MEANS(finishLogText, "Log texts learnt when the quest is finished.");
    QARN_MEANS(failLogText, "Log texts learnt when the quest fails.");
    // GetIcon checks both requirements again on each call, so this icon gives way as soon as they
    // are met.
    QARN_MEANS(unavailableIcon,
               "The icon, one for each language, shown while the leader does not meet "
               "`requirement` and `questRequirement`, with `useUnavailableIcon`.");
    // The formula may give less than zero; GetBuyPrice raises such a result to 0.
    QARN_MEANS(buyPriceValue, "What the quest costs where a shop sells it.");
    QARN_MEANS(requirement,
               "What the leader of the player's group must meet for the quest to be added or "
               "accepted.");
    QARN_MEANS(questRequirement, "Quest states that must hold for the quest to be added or accepted.");
    QARN_MEANS(useUnavailableIcon, "Shows `unavailableIcon` while the quest cannot be accepted.");
    QARN_MEANS(portrait, "Pictures shown for it in boxes and menus, one for each portrait type.");
    QARN_MEANS(ownLayout, "Lays the quest out in boxes by `layout` in place of the quest settings' layout.");
    QARN_MEANS(layout, "How a box shows the quest's title, text, tasks and rewards, with `ownLayout`.");
    QARN_MEANS(ownNotifications, "Uses `notifications` in place of the quest settings' notices.");
    QARN_MEANS(notifications,
               "The notices shown when it or its tasks are added, finished or failed, with "
               "`ownNotifications`.");
    QARN_MEANS(ownConsoleAdd,
               "Writes `addQuest` into the console when it is added, in place of the console "
               "settings' line.");
    QARN_MEANS(addQuest, "The console line when it is added, with `ownConsoleAdd`.");
    QARN_MEANS(ownConsoleRemove,
               "Writes `removeQuest` when it is removed, in place of the console settings' "
               "line.");
    QARN_MEANS(removeQuest, "The console line when it is removed, with `ownConsoleRemove`.");
    QARN_MEANS(ownConsoleInactivate,
               "Writes `inactivateQuest` when it is made inactive, in place of the console "
               "settings' line.");
    QARN_MEANS(inactivateQuest, "The console line when it is made inactive, with `ownConsoleInactivate`.");
    QARN_MEANS(ownConsoleActivate,
               "Writes `activateQuest` when it is made active, in place of the console "
               "settings' line.");
    QARN_MEANS(activateQuest, "The console line when it is made active, with `ownConsoleActivate`.");
    QARN_MEANS(ownConsoleFinish,
               "Writes `finishQuest` when it is finished, in place of the console settings' "
               "line.");
    QARN_MEANS(finishQuest, "The console line when it is finished, with `ownConsoleFinish`.");
    QARN_MEANS(ownConsoleFail, "Writes `failQuest` when it fails, in place of the console settings' line.");
    QARN_MEANS(failQuest, "The console line when it fails, with `ownConsoleFail`.");
}

// The automatic steps each pair a switch with requirements, and the requirements alone do not set
// a task in motion. The IDs of log texts are stored with their data type, like `questID`, so that
// the numbers are tied to the right kind of record.
QARN_CLASS(QuestTaskSetting, BaseQuestSetting) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_STORED_WITH(activateLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(finishLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(failLogText, Id(QarnDataType::LogText));
    QARN_STORED(navigationMarker, updateText, replaceTexts, autoActivate, activateGameEvent, inactivateGameEvent,
                activateRequirements, autoFinish, finishQuest, finishGameEvent, finishRequirements, autoFail, failQuest,
                failGameEvent, failRequirements, ownConsoleInactivate, inactivateTask, ownConsoleActivate, activateTask,
                ownConsoleFinish, finishTask, ownConsoleFail, failTask);
    QARN_MEANS(questID,
               "The quest the task belongs to. When the task finishes by `autoFinish`, or by a step that "
               "checks its quest, and all the quest's tasks are finished, so is the quest.");
    QARN_MEANS(activateLogText, "Log texts learnt when the task becomes active.");
    QARN_MEANS(finishLogText, "Log texts learnt when the task is finished.");
    QARN_MEANS(failLogText, "Log texts learnt when the task fails.");
    QARN_MEANS(navigationMarker, "Markers shown on the navigation bar while the task is active.");
    QARN_MEANS(updateText,
               "Once the task is no longer inactive, its `text` is added to the quest's text in the "
               "journal.");
    QARN_MEANS(replaceTexts, "With `updateText`, its `text` replaces the quest's text in place of being added.");
    QARN_MEANS(autoActivate,
               "Makes the task active by itself once `activateRequirements` are met, as when the "
               "quest is added; without it the task stays inactive until an event activates it.");
    QARN_MEANS(activateGameEvent, "An event run when the task becomes active.");
    QARN_MEANS(inactivateGameEvent, "An event run when the task is made inactive.");
    QARN_MEANS(activateRequirements, "What `autoActivate` waits for.");
    QARN_MEANS(autoFinish,
               "Finishes the active task by itself once `finishRequirements` are met, and gives its "
               "`reward`.");
    // Not to be confused with QuestSetting's `finishQuest`, which is a console line; here it is a
    // switch that carries the task's end over to the quest. `failQuest` differs between the two
    // classes in the same way.
    QARN_MEANS(finishQuest, "Finishing this task finishes the whole quest, whatever its other tasks.");
    QARN_MEANS(finishGameEvent, "An event run when the task is finished.");
    // QuestLayout's "%rfi" list reads these too, whether or not `autoFinish` is on, and shows the
    // items, kills and counts among them but not the finished tasks or variables.
    QARN_MEANS(finishRequirements,
               "What `autoFinish` waits for: items, kills, counts, finished tasks and "
               "variables.");
    QARN_MEANS(autoFail, "Fails the active task by itself once `failRequirements` are met.");
    QARN_MEANS(failQuest, "Failing this task fails the whole quest.");
    QARN_MEANS(failGameEvent, "An event run when the task fails.");
    QARN_MEANS(failRequirements, "What `autoFail` waits for.");
    QARN_MEANS(ownConsoleInactivate,
               "Writes `inactivateTask` when the task is made inactive, in place of the "
               "console settings' line.");
    QARN_MEANS(inactivateTask, "The console line when the task is made inactive, with `ownConsoleInactivate`.");
    QARN_MEANS(ownConsoleActivate,
               "Writes `activateTask` when the task becomes active, in place of the console "
               "settings' line.");
    QARN_MEANS(activateTask, "The console line when the task becomes active, with `ownConsoleActivate`.");
    QARN_MEANS(ownConsoleFinish,
               "Writes `finishTask` when the task is finished, in place of the console "
               "settings' line.");
    QARN_MEANS(finishTask, "The console line when the task is finished, with `ownConsoleFinish`.");
    QARN_MEANS(ownConsoleFail, "Writes `failTask` when the task fails, in place of the console settings' line.");
    QARN_MEANS(failTask, "The console line when the task fails, with `ownConsoleFail`.");
}

namespace {

// A language without an entry of its own falls back to the first one: with a single icon in the
// list, language 2 gets the icon at index 0. An empty list finds nothing in either step and gives
// an empty texture, which callers have to expect.
Ref<Texture> IconInLanguage(const List<Ref<IconInfo>>& icons) {
    auto info = icons.GetOr(CurrentLanguage(), icons.GetOr(0));
    return info ? AssetOf(info->icon) : Ref<Texture>();
}

}  // namespace

// The ID is put into a code for use within texts, so type 7 gives "#questtype.icon7#". Quests and
// tasks use prefixes of their own, which keeps a quest and a task with the same ID apart.
std::string QuestType::GetIconTextCode() {
    return "#questtype.icon" + std::to_string(RealID()) + "#";
}

// Chooses the icon for a status, with `fallback` as the caller's own icon for statuses that have
// no special one. The fallback is used only where the switch is off; a switch that is on returns
// its icon even if that is empty.
Ref<Texture> BaseQuestSetting::StatusIcon(QuestStatusType status, Ref<Texture> fallback) const {
    switch (status) {
        case QuestStatusType::Inactive:
            return useInactiveIcon ? IconInLanguage(inactiveIcon) : fallback;
        case QuestStatusType::Active:
            return useActiveIcon ? IconInLanguage(activeIcon) : fallback;
        case QuestStatusType::Finished:
            return useFinishedIcon ? IconInLanguage(finishedIcon) : fallback;
        case QuestStatusType::Failed:
            return useFailedIcon ? IconInLanguage(failedIcon) : fallback;
    }
    // Reached only by a value outside the four statuses. The switch has no default case, so a
    // compiler can warn when a status is added without a case.
    return fallback;
}

// Unlike the icons, a text does not fall back to the first language: without an entry for the
// current one the result is empty.
std::string BaseQuestSetting::Text() const {
    return text.GetOr(CurrentLanguage(), std::string());
}

// A quest.

void QuestSetting::SetData(Ref<DataObject> data) {
    // The base class reads first, so that the conversion below has the last word on `portrait`.
    BaseQuestSetting::SetData(data);
    // Data that holds a `usePortrait` switch has its portrait in an earlier form, which is
    // converted here. Data without that switch keeps the portrait as the base class read it. The
    // test for null has to come first, as Contains is called on the data.
    if (data && data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

// Both parts must hold. The first is about the combatant, the second about the states of quests
// and takes no combatant; it is not evaluated when the first already fails.
bool QuestSetting::CheckRequirements(Ref<Combatant> combatant) const {
    return requirement->Check(combatant) && questRequirement->Check();
}

int QuestSetting::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData) const {
    // The user stands on both sides of the formula. A result below zero is raised to 0, so a
    // formula that gives -20 makes the quest free and does not pay the buyer.
    return std::max(0, ToInt(buyPriceValue->GetValue(user, user, localVariables, selectedData)));
}

int QuestSetting::ItemTypeID() const {
    // Quests carry no item type of their own, so `questTypeID` has to name a type that exists
    // before a shop asks for this.
    return Qarn::QuestTypes()->Get(questTypeID)->itemTypeID;
}

Ref<Texture> QuestSetting::GetIcon() {
    // The requirements are checked only when the switch is on, and against the group's current
    // leader. The result is not kept, so the icon can change from one call to the next when the
    // leader or a quest state changes. Checking on each call also means that drawing many quests
    // runs their requirements as often.
    if (useUnavailableIcon && !CheckRequirements(JournalHandler::ActiveLeader())) {
        return IconInLanguage(unavailableIcon);
    }
    return BaseQuestSetting::GetIcon();
}

Ref<DisplayContent> QuestSetting::GetContent() {
    // Goes through GetIcon, so the unavailable icon appears here too.
    return Make<DisplayContent>(GetName(), GetIcon());
}

std::string QuestSetting::GetIconTextCode() {
    // Quest 7 gives "#quest.icon7#". The code holds the ID and not a picture, so the text itself
    // need not change when the icon does.
    return "#quest.icon" + std::to_string(RealID()) + "#";
}

// For a quest the type is its QuestType; this is where the layout and the notices get the values
// of "%tn", "%td" and "%ti".
Ref<IContentSimple> QuestSetting::GetTypeContent() {
    return Qarn::QuestTypes()->Get(questTypeID);
}

Ref<IPortrait> QuestSetting::GetPortrait(int typeID) {
    // `typeID` is the kind of portrait asked for, not the quest's type, which is `questTypeID`.
    return TypeImagePortrait::GetPortrait(typeID, portrait);
}

// A task.

void QuestTaskSetting::SetData(Ref<DataObject> data) {
    BaseQuestSetting::SetData(data);
    // The base class has read the fields by now, and each event then gets the same data with the
    // name of its own field to convert what was stored in another form. The names must stay equal
    // to the stored keys, and an event field added to the task needs its own call here if it is to
    // be converted as well.
    activateGameEvent->Upgrade(data, "activateGameEvent");
    inactivateGameEvent->Upgrade(data, "inactivateGameEvent");
    finishGameEvent->Upgrade(data, "finishGameEvent");
    failGameEvent->Upgrade(data, "failGameEvent");
}

std::string QuestTaskSetting::GetIconTextCode() {
    return "#questtask.icon" + std::to_string(RealID()) + "#";
}

// For a task the type is the quest it belongs to, so one step up from a task is a quest and two
// steps up is the quest's type. Code that wants the quest type of a task has to go through the
// quest, as ReplaceTaskCodes does.
Ref<IContentSimple> QuestTaskSetting::GetTypeContent() {
    return Qarn::Quests()->Get(questID);
}

}  // namespace QarnFramework
