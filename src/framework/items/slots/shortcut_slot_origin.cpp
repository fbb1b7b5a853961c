/*
 * Records a slot as an index plus the combatant or group list it lies in, compares and hashes such
 * records, and copies one into the GUI's highlighted slot. Each Set overload clears the other kind
 * of list, so the two are not held together.
 */
#include "framework/items/slots/shortcut_slot_origin.h"

#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/items/slots/group_shortcuts.h"

namespace QarnFramework {

QARN_CLASS(ShortcutSlotOrigin, Managed) {
    QARN_HOLDS(combatantList, groupList);
}

void ShortcutSlotOrigin::Clear() {
    index = -1;
    combatantList = {};
    groupList = {};
}

void ShortcutSlotOrigin::Set(int slotIndex, Ref<QarnFramework::CombatantShortcutList> list, bool available) {
    index = slotIndex;
    isAvailable = available;
    combatantList = list;
    groupList = {};
}

void ShortcutSlotOrigin::Set(int slotIndex, Ref<QarnFramework::GroupShortcutList> list, bool available) {
    index = slotIndex;
    isAvailable = available;
    groupList = list;
    combatantList = {};
}

// `isAvailable` is left out, so the same slot compares equal whether available or not. Hash leaves
// it out too; the two must use the same fields.
bool ShortcutSlotOrigin::Equals(Ref<ShortcutSlotOrigin> other) const {
    return other && index == other->index && combatantList == other->combatantList && groupList == other->groupList;
}

bool ShortcutSlotOrigin::Equal(Ref<ShortcutSlotOrigin> a, Ref<ShortcutSlotOrigin> b) {
    if (a.IsNull() || b.IsNull()) {
        return a.IsNull() && b.IsNull();
    }
    return a->Equals(b);
}

std::size_t ShortcutSlotOrigin::Hash() const {
    // After Clear, the index is -1 and there is no list, so the hash is 390.
    const std::size_t start = static_cast<std::size_t>(391 + index);
    if (combatantList) {
        return start * 23 + Foundation::Detail::HashOf(combatantList);
    }
    if (groupList) {
        return start * 23 + Foundation::Detail::HashOf(groupList);
    }
    return start;
}

// An origin without a list leaves the highlighted slot as it was.
void ShortcutSlotOrigin::SetHighlighted() {
    auto highlighted = Qarn::GUI()->Tooltip()->HighlightedSlot();
    if (!highlighted) {
        return;
    }
    if (combatantList) {
        highlighted->Set(index, combatantList, isAvailable);
    } else if (groupList) {
        highlighted->Set(index, groupList, isAvailable);
    }
}

}  // namespace QarnFramework
