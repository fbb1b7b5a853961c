#include "framework/combatants/status/status_value_notifications.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(CombatantStatusValueChangeEvent, StatusValueChangeEvent) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
}

QARN_CLASS(StatusValueFlyingTextSettings, BaseData) {
    QARN_STORED(useAddFlyingText, addText, addFlashHUD, addHUD, ownCriticalRefresh, useCritAddFlyingText, critAddText,
                critAddFlashHUD, critAddHUD, subIgnoreZero, useSubFlyingText, subText, subFlashHUD, subHUD,
                critSubIgnoreZero, ownCriticalDamage, useCritSubFlyingText, critSubText, critSubFlashHUD, critSubHUD,
                ownBlockFlyingText, useBlockFlyingText, blockTextSettings);
}

QARN_CLASS(StatusValueChangeEvent, BaseData) {
    QARN_STORED(gameEvent, fromAbility, fromItem, fromStatusEffect, fromEvent, useChance, chance, useChangeCheck, check,
                needed, requirement);
}

}  // namespace QarnFramework
