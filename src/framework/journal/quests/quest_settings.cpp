#include "framework/journal/quests/quest_settings.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/notify.h"
#include "framework/core/project/project_asset.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(QuestTypesSettings, LanguageRegistry<QuestType>) {}

QuestTypesSettings::QuestTypesSettings() : LanguageRegistry({.file = "questTypes"}) {}

QARN_CLASS(QuestsSettings, LanguageRegistry<QuestSetting>) {}

QuestsSettings::QuestsSettings()
    : LanguageRegistry({.file = "quests", .typeField = "questTypeID", .typeKind = QarnDataType::QuestType}) {}

QARN_CLASS(QuestTasksSettings, LanguageRegistry<QuestTaskSetting>) {}

QuestTasksSettings::QuestTasksSettings()
    : LanguageRegistry({.file = "questTasks", .typeField = "questID", .typeKind = QarnDataType::Quest}) {}

QARN_CLASS(QuestSettings, BaseSettings) {
    QARN_STORED(activeQuests, displayInitialTasks, queueQuestNotifications, queueTaskNotifications, questLayout,
                questNotifications);
}

}  // namespace QarnFramework
