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

QARN_CLASS(QuestType, TypeTreeData) {
    QARN_STORED_WITH(itemTypeID, Id(QarnDataType::ItemType));
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::QuestType));
    QARN_STORED(isSubType);
}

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
}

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
}

QARN_CLASS(QuestTaskSetting, BaseQuestSetting) {
    QARN_STORED_WITH(questID, Id(QarnDataType::Quest));
    QARN_STORED_WITH(activateLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(finishLogText, Id(QarnDataType::LogText));
    QARN_STORED_WITH(failLogText, Id(QarnDataType::LogText));
    QARN_STORED(navigationMarker, updateText, replaceTexts, autoActivate, activateGameEvent, inactivateGameEvent,
                activateRequirements, autoFinish, finishQuest, finishGameEvent, finishRequirements, autoFail, failQuest,
                failGameEvent, failRequirements, ownConsoleInactivate, inactivateTask, ownConsoleActivate, activateTask,
                ownConsoleFinish, finishTask, ownConsoleFail, failTask);
}

namespace {

Ref<Texture> IconInLanguage(const List<Ref<IconInfo>>& icons) {
    auto info = icons.GetOr(CurrentLanguage(), icons.GetOr(0));
    return info ? AssetOf(info->icon) : Ref<Texture>();
}

}  // namespace

std::string QuestType::GetIconTextCode() {
    return "#questtype.icon" + std::to_string(RealID()) + "#";
}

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
    return fallback;
}

std::string BaseQuestSetting::Text() const {
    return text.GetOr(CurrentLanguage(), std::string());
}

// A quest.

void QuestSetting::SetData(Ref<DataObject> data) {
    BaseQuestSetting::SetData(data);
    if (data && data->Contains(DataKind::Bool, "usePortrait")) {
        portrait = TypeImagePortrait::UpgradeData(data, "usePortrait", "portrait");
    }
}

bool QuestSetting::CheckRequirements(Ref<Combatant> combatant) const {
    return requirement->Check(combatant) && questRequirement->Check();
}

int QuestSetting::GetBuyPrice(Ref<Combatant> user, Ref<VariableHandler> localVariables,
                              Ref<SelectedDataHandler> selectedData) const {
    return std::max(0, ToInt(buyPriceValue->GetValue(user, user, localVariables, selectedData)));
}

int QuestSetting::ItemTypeID() const {
    return Qarn::QuestTypes()->Get(questTypeID)->itemTypeID;
}

Ref<Texture> QuestSetting::GetIcon() {
    if (useUnavailableIcon && !CheckRequirements(JournalHandler::ActiveLeader())) {
        return IconInLanguage(unavailableIcon);
    }
    return BaseQuestSetting::GetIcon();
}

Ref<DisplayContent> QuestSetting::GetContent() {
    return Make<DisplayContent>(GetName(), GetIcon());
}

std::string QuestSetting::GetIconTextCode() {
    return "#quest.icon" + std::to_string(RealID()) + "#";
}

Ref<IContentSimple> QuestSetting::GetTypeContent() {
    return Qarn::QuestTypes()->Get(questTypeID);
}

Ref<IPortrait> QuestSetting::GetPortrait(int typeID) {
    return TypeImagePortrait::GetPortrait(typeID, portrait);
}

// A task.

void QuestTaskSetting::SetData(Ref<DataObject> data) {
    BaseQuestSetting::SetData(data);
    activateGameEvent->Upgrade(data, "activateGameEvent");
    inactivateGameEvent->Upgrade(data, "inactivateGameEvent");
    finishGameEvent->Upgrade(data, "finishGameEvent");
    failGameEvent->Upgrade(data, "failGameEvent");
}

std::string QuestTaskSetting::GetIconTextCode() {
    return "#questtask.icon" + std::to_string(RealID()) + "#";
}

Ref<IContentSimple> QuestTaskSetting::GetTypeContent() {
    return Qarn::Quests()->Get(questID);
}

}  // namespace QarnFramework
