/*
 * Declares the record that groups the default notices for gains, losses, crafting, durability,
 * abilities and research, along with the rule for notices that meet on screen. It is reached
 * through InventorySettings::notifications.
 */
#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/gui/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"

namespace QarnFramework {

/// The notifications of everything that is gained or lost, unless its definition brings its own.
class InventoryNotificationSettings : public BaseData {
    QARN_DECLARE(InventoryNotificationSettings);

public:
    // Initialised here because the constructor only fills in the notices; data in either the newer
    // or the older form can replace it.
    NotificationQueueType queue = NotificationQueueType::Queue;
    Ref<InventoryNotification> full;
    // Each added and removed pair serves one kind of goods. ItemInventory uses the item pair, and
    // EquipmentInventory picks between the weapon and armour pairs by its `type`. A null notice is
    // allowed there and simply shows nothing.
    Ref<InventoryNotification> itemAdded;
    Ref<InventoryNotification> itemRemoved;
    Ref<InventoryNotification> weaponAdded;
    Ref<InventoryNotification> weaponRemoved;
    Ref<InventoryNotification> armorAdded;
    Ref<InventoryNotification> armorRemoved;
    Ref<InventoryNotification> currencyAdded;
    Ref<InventoryNotification> currencyRemoved;
    Ref<AINotification> aiBehaviourAdded;
    Ref<AINotification> aiBehaviourRemoved;
    Ref<AINotification> aiRulesetAdded;
    Ref<AINotification> aiRulesetRemoved;
    Ref<CraftingNotification> recipeLearned;
    Ref<CraftingNotification> recipeForgotten;
    Ref<CraftingNotification> recipeFinished;
    Ref<CraftingNotification> recipeFailed;
    // These take a DurabilityNotification, whose Show receives the equipment and the size of the
    // change instead of a quantity.
    Ref<DurabilityNotification> weaponIncreaseDurability;
    Ref<DurabilityNotification> weaponDecreaseDurability;
    Ref<DurabilityNotification> weaponOutwornDurability;
    Ref<DurabilityNotification> armorIncreaseDurability;
    Ref<DurabilityNotification> armorDecreaseDurability;
    Ref<DurabilityNotification> armorOutwornDurability;
    Ref<AbilityNotification> abilityLearned;
    Ref<AbilityNotification> abilityForgotten;
    Ref<AbilityNotification> groupAbilityLearned;
    Ref<AbilityNotification> groupAbilityForgotten;
    Ref<ResearchTreeNotification> researchTreeAdded;
    Ref<ResearchTreeNotification> researchTreeRemoved;
    Ref<ResearchItemNotification> researchStarted;
    Ref<ResearchItemNotification> researchCanceled;
    Ref<ResearchItemNotification> researchFinished;

    /// Gives each notification its default text.
    InventoryNotificationSettings();

    // Loads the stored fields, then reads `queue` once more as the yes or no of older projects.
    void SetData(Ref<DataObject> data) override;
};

}  // namespace QarnFramework
