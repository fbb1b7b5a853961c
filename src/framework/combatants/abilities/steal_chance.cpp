#include "framework/combatants/abilities/steal_chance.h"

namespace QarnFramework {

QARN_CLASS(StealChance, BaseData) {
    QARN_STORED_WITH(itemID, IdBy("itemType"));
    QARN_STORED_WITH(currencyID, Id(QarnDataType::Currency));
}

}  // namespace QarnFramework
