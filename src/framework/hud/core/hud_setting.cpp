#include "framework/hud/core/hud_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(HUDSetting, BaseIndexData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(name, type, noDisplay, clickToForeground, toggleKey, settings);
}

QARN_CLASS(HUDToggle, BaseData) {
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(type);
}

QARN_CLASS(BaseHUDSetting, BaseTypeData) {}

}  // namespace QarnFramework
