#include "framework/combatants/abilities/steal_chance.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(StealChance, BaseData) {
    QARN_STORED_WITH(itemID, IdBy("itemType"));
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
    QARN_STORED(stealItem, itemChance, itemBonus, itemFromInventory, fixItem, itemType, stealMoney, moneyChance,
                moneyBonus, moneyFromInventory, fixMoney, money);
}

}  // namespace QarnFramework
