#include "framework/menu/parts/button_list_menu_item.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ButtonListMenuItem, BaseData) {
    QARN_STORED_WITH(screenID, Id(QarnDataType::MenuScreen));
    QARN_STORED_WITH(selectionID, Id(QarnDataType::CombatantSelection));
    QARN_STORED_WITH(eventID, Id(QarnDataType::GlobalEvent));
    QARN_STORED_WITH(reqID, Id(QarnDataType::Requirement));
    QARN_STORED(type, closeAlreadyOpenedScreen, selectCom, useCombatantPart, ownSelection, gameEvent, closeScreen,
                closeAfterSave, button, reqHide, useReq, requirement);
}

}  // namespace QarnFramework
