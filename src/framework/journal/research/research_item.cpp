#include "framework/journal/research/research_item.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/targeting/targeting_enums.h"
#include "framework/core/enums.h"
#include "framework/core/notify.h"
#include "framework/gui/contents/portrait.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/hud/core/hud_wrapper.h"
#include "framework/items/slots/shortcut_hud_wrapper.h"
#include "framework/menu/core/base_menu_part.h"
#include "framework/values/variables/selected_data_handler.h"

namespace QarnFramework {

QARN_CLASS(ResearchItem, Managed) {
    QARN_HOLDS(researchTree, setting);
}

}  // namespace QarnFramework
