#include "framework/hud/combatant/combatant_hud_setting.h"

#include "framework/core/data_type.h"

namespace QarnFramework::UI {

QARN_CLASS(CombatantHUDSetting, BaseHUDSetting) {
    QARN_STORED_WITH(portraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED_WITH(title, Per(QarnDataType::Language));
    QARN_STORED(emptyElements, hideEmptyHUD, noFlash, enableDrop, minUpdateTimeout, comScope, invertGroup, onlyLeader,
                groupStartOffset, groupLimitDisplay, groupMaximumLength, layout, curOver, cursorOverReverse,
                cursorOverUIBlocks, cursorOverHUD, cursorOverCell, childName, comPosOff, useIndividualRangeLimit,
                invertRange, rangeToCamera, individualRangeLimit, player, playerBattleGroup, ally, enemy, showPortrait,
                ownPortraitPosition, portraitPosition);
    QARN_STORED(useTitle, gameState, isTargeted, isSelectedTarget, isGroupTarget, isIndividualTarget, needed,
                statusRequirement, variableCondition, image, element);
}

}  // namespace QarnFramework::UI
