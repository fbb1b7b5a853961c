#pragma once

#include "framework/core/enums.h"
#include "framework/core/fwd.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// The offers of an item in a stock, each kept under its item and its own price in the order they stand in the stock:
/// an offer of an item that stacks stacks only onto one of the same item at the same price, so a stock of many offers
/// is filled without walking the whole stock for each of them. Only while nothing leaves the stock or moves in it.
class OfferStacks {
public:
    explicit OfferStacks(const List<Ref<ShopWrapperShortcut>>& stock);

    /// An offer that now stands last in the stock.
    void Keep(const Ref<ShopWrapperShortcut>& offer);
    /// The offers that `offer` may stack onto, in their order in the stock.
    const List<Ref<ShopWrapperShortcut>>& Of(const Ref<ShopWrapperShortcut>& offer) const;

private:
    static std::int64_t KeyOf(const ShopWrapperShortcut& offer);

    std::unordered_map<std::int64_t, List<Ref<ShopWrapperShortcut>>> offers;
};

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
    /// How many of the `wanted` entries of their own that `shortcut` is split into a list of `entries` entries may
    /// take, which `InputLimits::itemEntries` holds, with a warning where it is fewer.
    static int RoomForEntries(int entries, int wanted, IShortcut& shortcut);
    /// With `stacks`, kept for `list`, an offer that stacks looks for its stack among those alone.
    static void Add(List<Ref<ShopWrapperShortcut>>& list, Ref<ShopWrapperShortcut> shortcut, bool useAddType,
                    const OfferStacks* stacks = nullptr);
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
