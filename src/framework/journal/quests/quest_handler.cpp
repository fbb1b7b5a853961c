#include "framework/journal/quests/quest_handler.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(QuestHandler, JournalHandler) {
    QARN_HOLDS(quests, taskFinished);
}

}  // namespace QarnFramework
