#pragma once

#include "framework/items/fwd.h"

namespace QarnFramework {

/// Identifies the slot that a HUD label stands for, in a combatant's list or in a group's.
class ShortcutSlotOrigin : public Managed {
    QARN_DECLARE(ShortcutSlotOrigin);

public:
    int Index() const { return index; }
    bool IsAvailable() const { return isAvailable; }
    Ref<QarnFramework::CombatantShortcutList> CombatantShortcutList() const { return combatantList; }
    Ref<QarnFramework::GroupShortcutList> GroupShortcutList() const { return groupList; }

    void Clear();
    void Set(int slotIndex, Ref<QarnFramework::CombatantShortcutList> list, bool available);
    void Set(int slotIndex, Ref<QarnFramework::GroupShortcutList> list, bool available);
    bool Is(int slotIndex, Ref<QarnFramework::CombatantShortcutList> list) const {
        return index == slotIndex && combatantList == list;
    }
    bool Is(int slotIndex, Ref<QarnFramework::GroupShortcutList> list) const {
        return index == slotIndex && groupList == list;
    }
    /// The same slot, available or not.
    bool Equals(Ref<ShortcutSlotOrigin> other) const;
    /// As `Equals`, where two missing origins are equal too.
    static bool Equal(Ref<ShortcutSlotOrigin> a, Ref<ShortcutSlotOrigin> b);
    /// Agrees with `Equals`: the index and the list that is set.
    std::size_t Hash() const;
    /// Makes this the slot that the tooltip handler highlights.
    void SetHighlighted();

private:
    int index = -1;
    bool isAvailable = true;
    Ref<QarnFramework::CombatantShortcutList> combatantList;
    Ref<QarnFramework::GroupShortcutList> groupList;
};

}  // namespace QarnFramework
