#include "framework/menu/dialogues/menu_action_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MenuActionSetting, BaseData) {
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED(type, quantity, ownSelection, gameEvent, shortcutMenu);
}

}  // namespace QarnFramework
