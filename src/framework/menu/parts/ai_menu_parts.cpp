/*
 * Supplies the two concrete menu parts that fill a combatant's AI slots, one with AI behaviours
 * and one with AI rulesets. Their base, AISlotMenuPart, runs the boxes, the selection and the
 * dragging, and calls the overrides here to learn what to list, which slots exist and how to
 * change them. Both classes have the same shape and differ in their settings, inventory and
 * CombatantAI calls. A slot is known by its position in the list from Slots, and that position
 * comes back as `slotIndex` in Equip and Unequip.
 */
#include "framework/menu/parts/ai_menu_parts.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/gui/contents/mark_new_content.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"

namespace QarnFramework::Menu::Parts {

QARN_CLASS(AIBehaviourMenuPart, AISlotMenuPart) {
    QARN_STORED(displayBehaviour);
    QARN_STORED_WITH(behaviourBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showBehaviourPortraits);
    QARN_STORED_WITH(behaviourPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(behaviourBackButton, enableDragBehaviours, enableClickBehaviours, clickCountBehaviours,
                enableTooltipBehaviours);
    QARN_MEANS(displayBehaviour,
               "How the types' box and the AI behaviours' box share the screen: the same box, one at a time, both "
               "open, or the AI behaviours' box opening once a type is chosen.");
    QARN_MEANS(behaviourBoxID, "The GUI box of the AI behaviours the user holds.");
    QARN_MEANS(showBehaviourPortraits, "Each entry carries its portrait of type `behaviourPortraitTypeID`.");
    QARN_MEANS(behaviourPortraitTypeID, "Which portrait the entries show, with `showBehaviourPortraits`.");
    QARN_MEANS(behaviourBackButton, "Adds a back entry to the list of AI behaviours.");
    QARN_MEANS(enableDragBehaviours, "The AI behaviours can be dragged with the pointer, into a slot.");
    QARN_MEANS(enableClickBehaviours,
               "Clicking an entry `clickCountBehaviours` times within the click time-out uses it.");
    QARN_MEANS(clickCountBehaviours, "How many clicks count, with `enableClickBehaviours`.");
    QARN_MEANS(enableTooltipBehaviours, "Pointing at an entry shows its tooltip.");
}

QARN_CLASS(AIRulesetMenuPart, AISlotMenuPart) {
    QARN_STORED(displayRuleset);
    QARN_STORED_WITH(rulesetBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showRulesetPortraits);
    QARN_STORED_WITH(rulesetPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(rulesetBackButton, enableDragRulesets, enableClickRulesets, clickCountRulesets, enableTooltipRulesets);
    QARN_MEANS(displayRuleset,
               "How the types' box and the AI rulesets' box share the screen: the same box, one at a time, both open, "
               "or the AI rulesets' box opening once a type is chosen.");
    QARN_MEANS(rulesetBoxID, "The GUI box of the AI rulesets the user holds.");
    QARN_MEANS(showRulesetPortraits, "Each entry carries its portrait of type `rulesetPortraitTypeID`.");
    QARN_MEANS(rulesetPortraitTypeID, "Which portrait the entries show, with `showRulesetPortraits`.");
    QARN_MEANS(rulesetBackButton, "Adds a back entry to the list of AI rulesets.");
    QARN_MEANS(enableDragRulesets, "The AI rulesets can be dragged with the pointer, into a slot.");
    QARN_MEANS(enableClickRulesets, "Clicking an entry `clickCountRulesets` times within the click time-out uses it.");
    QARN_MEANS(clickCountRulesets, "How many clicks count, with `enableClickRulesets`.");
    QARN_MEANS(enableTooltipRulesets, "Pointing at an entry shows its tooltip.");
}

namespace {

// A list of references to a derived slot type is a different type from a list of base references,
// so each element is converted on its own. The new list refers to the same slot objects; it does
// not copy the slots.
template <class Slot>
List<Ref<AISlot>> AsAISlots(const List<Ref<Slot>>& slots) {
    return slots.Map([](Ref<Slot> slot) { return Ref<AISlot>(slot); });
}

}  // namespace

// Behaviours

Ref<KnowledgeInventory> AIBehaviourMenuPart::Owned() {
    auto inventory = UserInventory();
    // Both branches must have one type, hence the typed empty reference for a menu without a user
    // inventory.
    return inventory ? inventory->AIBehaviours() : Ref<AIBehaviourInventory>();
}

Ref<MarkNewContent> AIBehaviourMenuPart::MarkRule() {
    return MarkNewContent::AIBehaviour();
}

List<Ref<AISlot>> AIBehaviourMenuPart::Slots(Ref<Combatant> user) {
    // The user is dereferenced at once, so callers test it first, as GetSlotEntry and
    // CreateSlotChoices do.
    return AsAISlots(user->AI()->AIBehaviourSlot());
}

void AIBehaviourMenuPart::UpgradeEntryBackButton(Ref<DataObject> data) {
    // SetData in the base calls this only when the data holds the flag `addBackType`; the two keys
    // are this kind's own names for its flags.
    behaviourBackButton->DataUpgrade(data, "addBackBehaviour", "backFirstBehaviour");
}

Ref<AIBehaviourShortcut> AIBehaviourMenuPart::GetSlotBehaviour() {
    return As<AIBehaviourShortcut>(GetSlotEntry());
}

// ChoiceDropped asks this before it changes anything, so a ruleset dropped on the behaviour menu
// is ignored.
bool AIBehaviourMenuPart::IsOwnKind(Ref<IShortcut> shortcut) {
    return Is<AIBehaviourShortcut>(shortcut);
}

bool AIBehaviourMenuPart::CanEquip(Ref<KnowledgeShortcut> entry, Ref<Combatant> user) {
    // The entry must be a behaviour shortcut, as the cast result is used directly. One without a
    // setting counts as not equippable, and the base then lists it as inactive instead of leaving
    // it out.
    auto setting = As<AIBehaviourShortcut>(entry)->Setting();
    return setting && setting->CanEquip(user);
}

// `id` is the shortcut's ID, not its position in the entry list. The base listens to this AI's
// Changed event, which is how changes made elsewhere also reach the menu.
void AIBehaviourMenuPart::Equip(Ref<Combatant> user, int id, int slotIndex, bool toInventory, bool fromInventory) {
    user->AI()->EquipAIBehaviourAccess(id, slotIndex, toInventory, fromInventory, /*notifyChange=*/true);
}

void AIBehaviourMenuPart::Unequip(Ref<Combatant> user, int slotIndex, bool toInventory) {
    user->AI()->UnequipAIBehaviourAccess(slotIndex, toInventory, /*notifyChange=*/true);
}

// Rulesets

Ref<KnowledgeInventory> AIRulesetMenuPart::Owned() {
    auto inventory = UserInventory();
    return inventory ? inventory->AIRulesets() : Ref<AIRulesetInventory>();
}

Ref<MarkNewContent> AIRulesetMenuPart::MarkRule() {
    return MarkNewContent::AIRuleset();
}

List<Ref<AISlot>> AIRulesetMenuPart::Slots(Ref<Combatant> user) {
    return AsAISlots(user->AI()->AIRulesetSlot());
}

void AIRulesetMenuPart::UpgradeEntryBackButton(Ref<DataObject> data) {
    // Same upgrade step as for behaviours, but with the ruleset keys; mixing up the two pairs
    // would lose the stored back button setting.
    rulesetBackButton->DataUpgrade(data, "addBackRuleset", "backFirstRuleset");
}

Ref<AIRulesetShortcut> AIRulesetMenuPart::GetSlotRuleset() {
    return As<AIRulesetShortcut>(GetSlotEntry());
}

bool AIRulesetMenuPart::IsOwnKind(Ref<IShortcut> shortcut) {
    return Is<AIRulesetShortcut>(shortcut);
}

// The same rule as for behaviours: the entry has to be a ruleset shortcut, and a missing setting
// means no.
bool AIRulesetMenuPart::CanEquip(Ref<KnowledgeShortcut> entry, Ref<Combatant> user) {
    auto setting = As<AIRulesetShortcut>(entry)->Setting();
    return setting && setting->CanEquip(user);
}

void AIRulesetMenuPart::Equip(Ref<Combatant> user, int id, int slotIndex, bool toInventory, bool fromInventory) {
    user->AI()->EquipAIRulesetAccess(id, slotIndex, toInventory, fromInventory, /*notifyChange=*/true);
}

void AIRulesetMenuPart::Unequip(Ref<Combatant> user, int slotIndex, bool toInventory) {
    user->AI()->UnequipAIRulesetAccess(slotIndex, toInventory, /*notifyChange=*/true);
}

}  // namespace QarnFramework::Menu::Parts
