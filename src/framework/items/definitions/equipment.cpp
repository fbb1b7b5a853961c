#include "framework/items/definitions/equipment.h"

#include "framework/core/data_type.h"
#include "framework/items/definitions/goods_definition.h"

namespace QarnFramework {

QARN_CLASS(Equipment, GoodsDefinition) {
    QARN_STORED_WITH(expID, Id(QarnDataType::StatusValue));
    QARN_STORED(oneTimeEquip, levelFormat, modelSettings, equipRequirements, partSet, lvlType, incrDurabNotification,
                decrDurabNotification, outwornNotification, ownConsoleLevelUp, consoleLevelUp, ownConsoleIncrDurab,
                consoleIncreaseDurability, ownConsoleDecrDurab, consoleDecreaseDurability, ownConsoleOutworn,
                consoleOutworn, level);
    QARN_HOLDS(descriptionInstance);
}

QARN_CLASS(Weapon, Equipment) {
    QARN_STORED_WITH(animationID, Id(QarnDataType::Animation));
    QARN_STORED_WITH(animationBattleID, Id(QarnDataType::Animation));
    QARN_STORED(ownAttack, baseAttack, ownCounter, counterAttack, ownAnims, ownAnimsBattle);
}

QARN_CLASS(Armor, Equipment) {}

}  // namespace QarnFramework
