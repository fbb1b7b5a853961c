#include "framework/items/inventory/inventory_notification_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/gui/messages/notifications.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/journal/research/research_notifications.h"

namespace QarnFramework {

QARN_CLASS(InventoryNotificationSettings, BaseData) {
    QARN_STORED(queue, full, itemAdded, itemRemoved, weaponAdded, weaponRemoved, armorAdded, armorRemoved,
                currencyAdded, currencyRemoved, aiBehaviourAdded, aiBehaviourRemoved, aiRulesetAdded, aiRulesetRemoved,
                recipeLearned, recipeForgotten, recipeFinished, recipeFailed, weaponIncreaseDurability,
                weaponDecreaseDurability, weaponOutwornDurability, armorIncreaseDurability, armorDecreaseDurability,
                armorOutwornDurability, abilityLearned, abilityForgotten, groupAbilityLearned, groupAbilityForgotten,
                researchTreeAdded, researchTreeRemoved);
    QARN_STORED(researchStarted, researchCanceled, researchFinished);
}

InventoryNotificationSettings::InventoryNotificationSettings()
    : full(Make<InventoryNotification>("Inventory full")),
      itemAdded(Make<InventoryNotification>("%n (%) added")),
      itemRemoved(Make<InventoryNotification>("%n (%) removed")),
      weaponAdded(Make<InventoryNotification>("%n (%) added")),
      weaponRemoved(Make<InventoryNotification>("%n (%) removed")),
      armorAdded(Make<InventoryNotification>("%n (%) added")),
      armorRemoved(Make<InventoryNotification>("%n (%) removed")),
      currencyAdded(Make<InventoryNotification>("%n (%) added")),
      currencyRemoved(Make<InventoryNotification>("%n (%) removed")),
      aiBehaviourAdded(Make<AINotification>("%n (%) added")),
      aiBehaviourRemoved(Make<AINotification>("%n (%) removed")),
      aiRulesetAdded(Make<AINotification>("%n (%) added")),
      aiRulesetRemoved(Make<AINotification>("%n (%) removed")),
      recipeLearned(Make<CraftingNotification>("%n added")),
      recipeForgotten(Make<CraftingNotification>("%n removed")),
      recipeFinished(Make<CraftingNotification>("%n finished")),
      recipeFailed(Make<CraftingNotification>("%n failed")),
      weaponIncreaseDurability(Make<DurabilityNotification>("%un's %n durability increased to %.")),
      weaponDecreaseDurability(Make<DurabilityNotification>("%un's %n durability dropped to %.")),
      weaponOutwornDurability(Make<DurabilityNotification>("%un's %n is outworn.")),
      armorIncreaseDurability(Make<DurabilityNotification>("%un's %n durability increased to %.")),
      armorDecreaseDurability(Make<DurabilityNotification>("%un's %n durability dropped to %.")),
      armorOutwornDurability(Make<DurabilityNotification>("%un's %n is outworn.")),
      abilityLearned(Make<AbilityNotification>("%un learned %n")),
      abilityForgotten(Make<AbilityNotification>("%un forgot %n")),
      groupAbilityLearned(Make<AbilityNotification>("%n learned")),
      groupAbilityForgotten(Make<AbilityNotification>("%n forgotten")),
      researchTreeAdded(Make<ResearchTreeNotification>("%un learned %n.")),
      researchTreeRemoved(Make<ResearchTreeNotification>("%un forgot %n.")),
      researchStarted(Make<ResearchItemNotification>("%un started researching %n.")),
      researchCanceled(Make<ResearchItemNotification>("%un canceled researching %n.")),
      researchFinished(Make<ResearchItemNotification>("%un finished researching %n.")) {}

// Older projects said only whether notifications queue up.
void InventoryNotificationSettings::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    bool queued = false;
    if (data && data->Get("queue", queued)) {
        queue = queued ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

}  // namespace QarnFramework
