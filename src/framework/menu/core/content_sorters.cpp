#include "framework/menu/core/content_sorters.h"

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

QARN_CLASS(AdvancedContentSorter, BaseData) {
    QARN_STORED_WITH(statusValueID, Id(QarnDataType::StatusValue));
    QARN_STORED(sorting, variableKey, invert);
}

QARN_CLASS(SortOption, BaseData) {
    QARN_STORED_WITH(name, Per(QarnDataType::Language));
    QARN_STORED_WITH(description, Per(QarnDataType::Language));
    QARN_STORED(isDefault, sorter);
}

QARN_CLASS(SortingOptionSettings, BaseData) {
    QARN_STORED_WITH(changeSortingKey, Id(QarnDataType::InputKey));
    QARN_STORED(rememberSorting, sortOption);
}

QARN_CLASS(ContentSorter, BaseData) {
    QARN_STORED(sorting, invert);
}

QARN_CLASS(TypeSorter, BaseData) {
    QARN_STORED(sorting, invert);
}

}  // namespace QarnFramework
