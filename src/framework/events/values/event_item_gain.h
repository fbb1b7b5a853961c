#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/events/values/event_values.h"
#include "framework/items/fwd.h"

namespace QarnFramework {

/// A quantity of something that can be owned, and the chance of getting it.
class EventItemGain : public BaseData {
    QARN_DECLARE(EventItemGain);

public:
    ItemDropType type = ItemDropType::Item;
    int id = 0;
    int level = 1;
    Ref<EventInteger> quantityValue = Make<EventInteger>(1);
    Ref<EventFloat> chanceValue = Make<EventFloat>(100.0F);
    /// The exit of a fork that tests this gain.
    int next = -1;

    void SetData(Ref<DataObject> data) override;

    bool IsItem() const { return type == ItemDropType::Item; }
    bool IsWeapon() const { return type == ItemDropType::Weapon; }
    bool IsArmor() const { return type == ItemDropType::Armor; }
    bool IsCurrency() const { return type == ItemDropType::Currency; }
    bool IsAIBehaviour() const { return type == ItemDropType::AIBehaviour; }
    bool IsAIRuleset() const { return type == ItemDropType::AIRuleset; }
    bool IsCraftingRecipe() const { return type == ItemDropType::CraftingRecipe; }

    bool CheckChance(Ref<BaseEvent> event);
    Ref<IShortcut> CreateShortcut(Ref<BaseEvent> event);

    /// These give false when the chance is used and fails.
    bool Add(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole);
    bool Remove(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, bool showNotification,
                bool showConsole);
    bool Drop(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, bool showNotification, bool showConsole);
    /// Drops it into the scene, out of nobody's inventory.
    void Drop(Ref<BaseEvent> event, bool useChance, Vector3 position, Vector3 rotation, float despawnTime);

    bool Has(Ref<BaseEvent> event, Ref<Inventory> inventory);
    /// Appends what the inventory holds of it, up to the quantity.
    void GetFromInventory(Ref<BaseEvent> event, Ref<Inventory> inventory, bool useChance, List<Ref<IShortcut>>& list);

    std::string GetName();
    std::string GetShortName();
    std::string FormatQuantity(int quantity);
    std::string GetInfoText();
    /// Appends the same; for a kind that names nothing, still the quantity.
    void GetInfoText(std::string& text);

private:
    bool Passes(Ref<BaseEvent> event, bool useChance);
    bool IsKnownType() const;
};

}  // namespace QarnFramework
