#include "framework/items/slots/shortcut_slot.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSlotAssignment, BaseData) {
    QARN_STORED_WITH(itemID, Id(QarnDataType::Item));
    QARN_STORED_WITH(weaponID, Id(QarnDataType::Weapon));
    QARN_STORED_WITH(armorID, Id(QarnDataType::Armor));
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    QARN_STORED_WITH(abilityID, Id(QarnDataType::Ability));
    QARN_STORED(slot, type, level, attackIndex, attackUseAbility, counterUseAbility, gridMove, useCenter);
}

QARN_CLASS(AutoShortcutSlots, BaseData) {
    QARN_STORED_WITH(abilityType, Id(QarnDataType::AbilityType));
    QARN_STORED_WITH(itemType, Id(QarnDataType::ItemType));
    QARN_STORED(isGroupShortcut, listIndex, startIndex, endIndex, inverseOrder, useActiveAbilities, usePassiveAbilities,
                useUseableItems, useUnuseableItems, useWeapons, useArmors, useCurrency, limitAbilityType,
                limitItemType);
}

QARN_CLASS(ShortcutSlot, BaseData) {
    QARN_STORED(isGroupShortcut, listIndex, index);
}

}  // namespace QarnFramework
