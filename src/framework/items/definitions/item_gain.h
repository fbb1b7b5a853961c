#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/items/fwd.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// Whether the inventory holds that many of a piece of content; any quantity below 1 is held.
bool InventoryHolds(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity);
/// Adds what the inventory holds of a piece of content, up to the quantity, without taking anything out.
void CollectHeldContent(Ref<Inventory> inventory, ItemDropType type, int id, int level, int quantity,
                        List<Ref<IShortcut>>& list);

/// Names one piece of inventory content.
class ContentReference : public BaseData {
    QARN_DECLARE(ContentReference);

public:
    ItemDropType type = ItemDropType::Item;
    int id = 0;
    int level = 1;  ///< Of a weapon or armour.

    bool IsItem() const { return type == ItemDropType::Item; }
    bool IsWeapon() const { return type == ItemDropType::Weapon; }
    bool IsArmor() const { return type == ItemDropType::Armor; }
    bool IsCurrency() const { return type == ItemDropType::Currency; }
    bool IsAIBehaviour() const { return type == ItemDropType::AIBehaviour; }
    bool IsAIRuleset() const { return type == ItemDropType::AIRuleset; }
    bool IsCraftingRecipe() const { return type == ItemDropType::CraftingRecipe; }

    std::string GetName();
    std::string GetDescription();
    std::string GetIconTextCode();
    std::string FormatQuantity(int quantity);

protected:
    /// Whether the inventory holds that many; any quantity below 1 is held.
    bool HeldIn(Ref<Inventory> inventory, int quantity);
    /// Adds what the inventory holds of it, up to the quantity, without taking anything out.
    void CollectFrom(Ref<Inventory> inventory, int quantity, List<Ref<IShortcut>>& list);
};

/// Content with a fixed quantity and chance, as scene components store it.
class ItemGainSimple : public ContentReference {
    QARN_DECLARE(ItemGainSimple);

public:
    int quantity = 1;
    float chance = 100;

    Ref<IShortcut> CreateShortcut();
    bool CheckChance();
    bool Add(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole);
    bool Remove(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole);
    bool Has(Ref<Inventory> inventory);
    /// Whether a dragged shortcut is this content, and enough of it.
    bool CheckDropInteract(Ref<IShortcut> shortcut);
};

/// Content whose quantity and chance are worked out for a user and a target.
class ItemGain : public ContentReference {
    QARN_DECLARE(ItemGain);

public:
    Ref<FloatValue> quantityValue = Make<FloatValue>(1.0f);
    Ref<FloatValue> chanceValue = Make<FloatValue>(100.0f);

    void SetData(Ref<DataObject> data) override;

    int GetQuantity(Ref<Combatant> user, Ref<Combatant> target);
    float GetChance(Ref<Combatant> user, Ref<Combatant> target);
    bool CheckChance(Ref<Combatant> user, Ref<Combatant> target);
    Ref<IShortcut> CreateShortcut(Ref<Combatant> user, Ref<Combatant> target);
    /// Empty when the roll fails.
    Ref<IShortcut> CreateShortcutChance(Ref<Combatant> user, Ref<Combatant> target);
    Ref<ItemGainSimple> ToSimpleGain(Ref<Combatant> combatant);

    // These work the values out for the inventory's owner.
    bool Add(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole);
    bool Remove(Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole);
    bool Has(Ref<Inventory> inventory);
    void GetFromInventory(Ref<Inventory> inventory, bool useChance, List<Ref<IShortcut>>& list);

private:
    /// The chance of a formula, which sees the content as the selected action.
    float ChanceFor(Ref<Combatant> user, Ref<Combatant> target, Ref<IShortcut> shortcut);
    /// Empty when a roll fails.
    Ref<IShortcut> ShortcutFor(Ref<Inventory> inventory, bool useChance);
};

/// Content that using or learning something costs.
class ItemCost : public ContentReference {
    QARN_DECLARE(ItemCost);

public:
    Ref<FloatValue> quantityValue = Make<FloatValue>(1.0f);
    Ref<FloatValue> chanceValue = Make<FloatValue>(100.0f);

    void SetData(Ref<DataObject> data) override;

    Ref<IShortcut> CreateShortcut(Ref<Combatant> user, Ref<Combatant> target);
    bool CheckChance(Ref<Combatant> user, Ref<Combatant> target);
    bool Has(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target);
    bool Remove(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target, bool useChance,
                bool showNotification, bool showConsole);
    bool Add(Ref<Inventory> inventory, Ref<Combatant> user, Ref<Combatant> target, bool useChance,
             bool showNotification, bool showConsole);

    /// Whether the combatant's inventory holds every one of `costs`, each made for the combatant as user and target.
    static bool AllHeld(const List<Ref<ItemCost>>& costs, Ref<Combatant> combatant);
    /// Takes `costs` from the combatant's inventory in their order, each by its chance. Stops, false, at the first that
    /// the inventory does not hold; what was taken before it stays taken.
    static bool PayAll(const List<Ref<ItemCost>>& costs, Ref<Combatant> combatant, bool showNotification,
                       bool showConsole);
};

}  // namespace QarnFramework
