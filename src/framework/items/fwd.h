/*
 * Declares item classes by name, so that headers can mention them in references without including
 * their definitions; code that uses their members needs the full headers.
 */
#pragma once

namespace QarnFramework {

class AutoShortcutSlots;
class CombatantShortcuts;
class EquipShortcut;
class EquipableOn;
class EquipmentAbility;
class GroupShortcuts;
class IInventoryShortcut;
class IPreviewable;
class ITimestamp;
class Inventory;
class ItemCost;
class ItemGain;
class ItemGainSimple;
class ItemShortcut;
class ItemType;
class ShopScreen;
class ShortcutSlot;
class ShortcutSlotAssignment;
class ShortcutVariableChanges;
class StartEquipment;
class StatusValueLeafShortcut;

}  // namespace QarnFramework
