#include "framework/combatants/status/equip_part_slot.h"

namespace QarnFramework {

QARN_CLASS(EquipPartSlot, Managed) {
    QARN_HOLDS(equipment);
}

}  // namespace QarnFramework
