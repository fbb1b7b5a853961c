#include "framework/menu/core/information_display.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(InformationPage, BaseData) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, autoUpdate, updateInterval, updateByInventory, updateByVariables, updateByGroup, useHUD,
                informationElement);
}

QARN_CLASS(InformationDisplay, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(pageKeys, page);
}

}  // namespace QarnFramework
