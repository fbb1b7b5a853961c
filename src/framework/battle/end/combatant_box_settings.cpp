#include "framework/battle/end/combatant_box_settings.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantBoxSettings, BaseData) {
    QARN_STORED_WITH(guiBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED_WITH(portraitType, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(hudID, Id(QarnDataType::HUD));
    QARN_STORED(useTitle, showPortrait, useHUD, hudPlacement);
}

}  // namespace QarnFramework
