#include "framework/hud/combatant/ai_slot_status_parts.h"

#include "framework/core/data_type.h"

namespace QarnFramework {

QARN_CLASS(AISlotStatusPart, BaseData) {
    QARN_STORED_WITH(emptySlot, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, list, off, setSize, size, slotIndex, hideEmptySlots, slotIndexDisplay, text);
}

QARN_CLASS(AIBehaviourHUD, AISlotStatusPart) {}

QARN_CLASS(AIRulesetHUD, AISlotStatusPart) {}

}  // namespace QarnFramework
