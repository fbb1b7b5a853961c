#include "framework/hud/information/information_hud_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework::UI {

QARN_CLASS(InformationHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, autoUpdate, updateInterval, updateByInventory, updateByVariables,
                updateByGroup, minUpdateTimeout, useLayout, layout, useTitle, gameState, variableCondition, image,
                element);
}

}  // namespace QarnFramework::UI
