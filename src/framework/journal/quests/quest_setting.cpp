#include "framework/journal/quests/quest_setting.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/notify.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/selected_data_handler.h"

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

}  // namespace QarnFramework
