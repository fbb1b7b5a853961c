#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// Loads shortcuts, tells their kinds apart, and treats plain lists of them like small inventories.
class ShortcutHelper {
public:
    /// Empty when the data names no kind of shortcut, or content that the project does not have.
    static Ref<IShortcut> Load(Ref<DataObject> data);
    static bool CheckValidID(Ref<IShortcut> shortcut);

    static bool IsInventoryShortcut(Ref<IShortcut> shortcut);
    static bool CanAssignShortcutSlot(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    static bool GetStatisticDropType(Ref<IShortcut> shortcut, ItemDropType& type);
    static bool GetItemDropType(Ref<IShortcut> shortcut, ItemDropType& type);
    static bool IsHidden(Ref<IShortcut> shortcut);

    /// A new instance of that kind of content; empty for an unknown kind. The level only matters to equipment.
    static Ref<IShortcut> Create(ItemDropType type, int id, int level, int quantity);

    static void Add(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut, bool useAddType);
    static void Add(List<Ref<ShopWrapperShortcut>>& list, Ref<ShopWrapperShortcut> shortcut, bool useAddType);
    /// Lowers the quantity of `shortcut` by every entry that it uses up.
    static void RemoveInventory(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut);
    /// One step of `RemoveInventory`, on entry `i`: true when the removal is complete.
    static bool RemoveQuantity(List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut, int& i);
    static int GetCount(const List<Ref<IShortcut>>& list, Ref<IShortcut> shortcut);

    /// The instance that the combatant holds now for a remembered shortcut, if any.
    static Ref<IShortcut> GetRenewedShortcut(Ref<Combatant> combatant, Ref<IShortcut> shortcut);
    static void TakeFromFaction(Ref<IShortcut> shortcut, int ownerFactionID, int takerFactionID);
};

}  // namespace QarnFramework
