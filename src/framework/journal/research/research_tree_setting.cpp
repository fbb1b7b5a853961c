#include "framework/journal/research/research_tree_setting.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/core/project/project_asset.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/language_registry.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(ResearchType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::ResearchType));
    QARN_STORED(isSubType);
}

QARN_CLASS(ResearchTypesSettings, LanguageRegistry<ResearchType>) {}

ResearchTypesSettings::ResearchTypesSettings() : LanguageRegistry({.file = "researchTypes"}) {}

QARN_CLASS(ResearchTreesSettings, LanguageRegistry<ResearchTreeSetting>) {}

ResearchTreesSettings::ResearchTreesSettings()
    : LanguageRegistry(
          {.file = "researchTrees", .typeField = "researchTypeID", .typeKind = QarnDataType::ResearchType}) {}

QARN_CLASS(ResearchTreeSetting, BaseLanguageData) {
    QARN_STORED_WITH(researchTypeID, Id(QarnDataType::ResearchType));
    QARN_STORED(autoRemove, removeShowNotification, removeShowConsole, limitResearch, globalLimit, researchLimit,
                eventSettings, portrait, ownNotifications, researchTreeAdded, researchTreeRemoved, researchStarted,
                researchCanceled, researchFinished, ownConsoleTexts, consoleAddTree, consoleRemoveTree,
                consoleStartResearch, consoleCancelResearch, consoleFinishResearch, item);
}

}  // namespace QarnFramework
