/*
 * Holds the notices shown when an inventory, a combatant or a group gains, loses, crafts, learns
 * or researches something. The constructor gives each notice a default text, so that a project
 * without data of its own still has a full set. SetData then loads a project's data over these
 * defaults and translates the older form of `queue`. The code that announces a change picks one of
 * the notices, as ItemInventory and EquipmentInventory do, and shows it unless the definition of
 * the thing has its own.
 */
#include "framework/items/inventory/inventory_notification_settings.h"

#include "framework/core/data/data_object.h"
#include "framework/gui/messages/notifications.h"
#include "framework/items/inventory/inventory_notification.h"
#include "framework/journal/research/research_notifications.h"

namespace QarnFramework {

// A notice appears in four places that have to agree: the member in the header, its name in
// QARN_STORED, its QARN_MEANS text and its default in the constructor. When adding or renaming
// one, change all four together.
QARN_CLASS(InventoryNotificationSettings, BaseData) {
    QARN_STORED(queue, full, itemAdded, itemRemoved, weaponAdded, weaponRemoved, armorAdded, armorRemoved,
                currencyAdded, currencyRemoved, aiBehaviourAdded, aiBehaviourRemoved, aiRulesetAdded, aiRulesetRemoved,
                recipeLearned, recipeForgotten, recipeFinished, recipeFailed, weaponIncreaseDurability,
                weaponDecreaseDurability, weaponOutwornDurability, armorIncreaseDurability, armorDecreaseDurability,
                armorOutwornDurability, abilityLearned, abilityForgotten, groupAbilityLearned, groupAbilityForgotten,
                researchTreeAdded, researchTreeRemoved);
    // The research notices form a second list, but they are stored and described in the same way
    // as those above.
    QARN_STORED(researchStarted, researchCanceled, researchFinished);
    // `queue` is the one stored field here that is not a notice. It applies to the settings as a
    // whole, and its default stands in the header, not in the constructor.
    QARN_MEANS(queue,
               "How a new inventory notice meets one still shown: Queue waits until it has closed, Replace closes it, "
               "Add shows both at once.");
    // This notice has no counterpart for adding or removing, because it reports that nothing
    // changed hands.
    QARN_MEANS(full, "The notice shown when something cannot be taken because the inventory has no room.");
    QARN_MEANS(itemAdded, "The notice shown when items are gained, unless the definition brings its own.");
    QARN_MEANS(itemRemoved, "The notice shown when items are lost, unless the definition brings its own.");
    QARN_MEANS(weaponAdded, "The notice shown when weapons are gained, unless the definition brings its own.");
    QARN_MEANS(weaponRemoved, "The notice shown when weapons are lost, unless the definition brings its own.");
    QARN_MEANS(armorAdded, "The notice shown when armours are gained, unless the definition brings its own.");
    QARN_MEANS(armorRemoved, "The notice shown when armours are lost, unless the definition brings its own.");
    QARN_MEANS(currencyAdded, "The notice shown when money are gained, unless the definition brings its own.");
    QARN_MEANS(currencyRemoved, "The notice shown when money are lost, unless the definition brings its own.");
    QARN_MEANS(aiBehaviourAdded, "The notice shown when an AI behaviour is gained.");
    QARN_MEANS(aiBehaviourRemoved, "The notice shown when an AI behaviour is lost.");
    QARN_MEANS(aiRulesetAdded, "The notice shown when an AI ruleset is gained.");
    QARN_MEANS(aiRulesetRemoved, "The notice shown when an AI ruleset is lost.");
    QARN_MEANS(recipeLearned, "The notice shown when a crafting recipe is learnt, unless the recipe brings its own.");
    QARN_MEANS(recipeForgotten,
               "The notice shown when a crafting recipe is forgotten, unless the recipe brings its own.");
    QARN_MEANS(recipeFinished,
               "The notice shown when crafting by a recipe succeeds, unless the recipe brings its own.");
    QARN_MEANS(recipeFailed, "The notice shown when crafting by a recipe fails, unless the recipe brings its own.");
    // Each of the two kinds of equipment has three durability notices: rising, dropping and worn
    // out. Wearing out has its own text, which names no remaining value, so it is kept apart from
    // a plain drop.
    QARN_MEANS(weaponIncreaseDurability,
               "The notice shown when the durability of a weapon rises, unless its definition brings its own; `%un` "
               "gives the wearer.");
    QARN_MEANS(weaponDecreaseDurability,
               "The notice shown when the durability of a weapon drops, unless its definition brings its own.");
    QARN_MEANS(weaponOutwornDurability,
               "The notice shown when a weapon wears out, unless its definition brings its own.");
    QARN_MEANS(armorIncreaseDurability,
               "The notice shown when the durability of an armour rises, unless its definition brings its own; `%un` "
               "gives the wearer.");
    QARN_MEANS(armorDecreaseDurability,
               "The notice shown when the durability of an armour drops, unless its definition brings its own.");
    QARN_MEANS(armorOutwornDurability,
               "The notice shown when an armour wears out, unless its definition brings its own.");
    QARN_MEANS(abilityLearned,
               "The notice shown when a combatant learns an ability, unless the ability brings its own; `%un` gives "
               "the combatant.");
    QARN_MEANS(abilityForgotten,
               "The notice shown when a combatant forgets an ability, unless the ability brings its own.");
    // Groups have their own pair because the default texts differ: those for a combatant name the
    // learner through `%un`, while those for a group only name the ability.
    QARN_MEANS(groupAbilityLearned,
               "The notice shown when a group learns an ability, unless the ability brings its own.");
    QARN_MEANS(groupAbilityForgotten,
               "The notice shown when a group forgets an ability, unless the ability brings its own.");
    QARN_MEANS(researchTreeAdded,
               "The notice shown when a combatant gains a research tree, unless the tree brings its own.");
    QARN_MEANS(researchTreeRemoved,
               "The notice shown when a combatant loses a research tree, unless the tree brings its own.");
    QARN_MEANS(researchStarted,
               "The notice shown when research of an item of a tree starts, unless the tree brings its own.");
    QARN_MEANS(researchCanceled,
               "The notice shown when research of an item is cancelled, unless the tree brings its own.");
    QARN_MEANS(researchFinished, "The notice shown when research of an item finishes, unless the tree brings its own.");
}

// Creates a separate object for each notice, even where two texts are equal, so that a change to
// the text of `itemAdded` leaves `weaponAdded` as it was. The class passed to Make has to fit the
// member's type, since the Show methods differ: an InventoryNotification takes a shortcut and a
// whole quantity, a DurabilityNotification takes equipment and a fractional change. The list
// follows the order of declaration in the header, which is the order in which C++ initialises
// members whatever is written here.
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
    // The base call has to come first. It loads the stored fields, `queue` among them, and the
    // older form below must be able to replace that result. In the opposite order the base call
    // could overwrite the translated value.
    BaseData::SetData(data);
    // The older form is a bool under the same key that now holds the queue type. The result of Get
    // decides: if no bool was read, or there is no data, `queue` keeps what the base call left in
    // it.
    bool queued = false;
    if (data && data->Get("queue", queued)) {
        // An older true becomes Queue and an older false becomes Replace. Add has no older
        // counterpart, so this step never yields it; a project gets Add only through the newer
        // form.
        queue = queued ? NotificationQueueType::Queue : NotificationQueueType::Replace;
    }
}

}  // namespace QarnFramework
