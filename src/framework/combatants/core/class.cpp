#include "framework/combatants/core/class.h"

#include "framework/core/data_type.h"
#include "framework/settings/base_language_data.h"
#include "framework/values/variables/language.h"

namespace QarnFramework {

QARN_CLASS(Class, BaseLanguageData) {
    QARN_STORED_WITH(controlMap, Id(QarnDataType::ControlMap));
    QARN_STORED_WITH(atkAttrStart, DropWith(QarnDataType::AttackAttributes, "attributeID"));
    QARN_STORED_WITH(defAttrStart, DropWith(QarnDataType::DefenceAttributes, "attributeID"));
    QARN_STORED_WITH(statusDevelopmentID, Id(QarnDataType::StatusDevelopment));
    QARN_STORED(useClassAbility, classAbility, ownBM, battleMenu, equipment, bonus, autoEffects, useClassLevel,
                ownLvlUp, lvlUp, abilityDevelopment, ownShortcutListCount, shortcutListCount, replaceDefaultShortcuts,
                defaultShortcut, replaceDefaultAutoAddSlots, autoAddShortcuts, replaceDefaultAutoArrangeSlots,
                autoArrangeShortcuts);
    QARN_HOLDS(currentDevelopment);
}

QARN_CLASS(ClassChange, BaseData) {
    QARN_STORED_WITH(newClass, Id(QarnDataType::Class));
    QARN_STORED(unequipAll, forget, learn, reset, rem, add, resetAtkAttrStart, resetDefAttrStart);
}

}  // namespace QarnFramework
