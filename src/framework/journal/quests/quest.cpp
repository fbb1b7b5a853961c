#include "framework/journal/quests/quest.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/combatants/status/preview_selection.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(Quest, Managed) {
    QARN_HOLDS(setting, tasks);
}

}  // namespace QarnFramework
