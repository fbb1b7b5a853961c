#include "framework/gui/boxes/menu_controls.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(MenuControls, BaseData) {
    QARN_STORED_WITH(acceptKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(cancelKeyID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(verticalAxisID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(horizontalAxisID, Id(QarnDataType::InputKey));
    QARN_STORED_WITH(scrollAxisID, Id(QarnDataType::InputKey));
    QARN_STORED(useScrollAxis, scrollAxisUnfocused, acceptLeftClick, acceptMiddleClick, acceptRightClick,
                useChoiceScroll, choiceScroll);
    QARN_HOLDS(acceptKey, cancelKey, verticalKey, horizontalKey, scrollKey);
}

}  // namespace QarnFramework
