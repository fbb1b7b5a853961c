#include "framework/menu/dialogues/quantity_data.h"

namespace QarnFramework {

QARN_CLASS(QuantityData, Managed) {
    QARN_HOLDS(combatant, shortcut, add, remove, addMoney, removeMoney, callback, question);
}

}  // namespace QarnFramework
