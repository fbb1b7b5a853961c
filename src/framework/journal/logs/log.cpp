#include "framework/journal/logs/log.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(LogType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::LogType));
    QARN_STORED(isSubType);
}

QARN_CLASS(Log, BaseLanguageData) {
    QARN_STORED_WITH(logTypeID, Id(QarnDataType::LogType));
    QARN_STORED(invertTextOrder, portrait, ownConsoleLearning, consoleLearning, ownConsoleForgetting,
                consoleForgetting);
}

QARN_CLASS(LogText, BaseIndexData) {
    QARN_STORED_WITH(logID, Id(QarnDataType::Log));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(text, Per(QarnDataType::Language));
    QARN_STORED(name, replaceTexts, useTitle, portrait, ownConsoleLearning, consoleLearning, ownConsoleForgetting,
                consoleForgetting);
}

}  // namespace QarnFramework
