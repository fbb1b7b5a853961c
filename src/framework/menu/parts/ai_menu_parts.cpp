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
}

QARN_CLASS(AIRulesetMenuPart, AISlotMenuPart) {
    QARN_STORED(displayRuleset);
    QARN_STORED_WITH(rulesetBoxID, Id(QarnDataType::GUIBox));
    QARN_STORED(showRulesetPortraits);
    QARN_STORED_WITH(rulesetPortraitTypeID, Id(QarnDataType::PortraitType));
    QARN_STORED(rulesetBackButton, enableDragRulesets, enableClickRulesets, clickCountRulesets, enableTooltipRulesets);
}

namespace {

template <class Slot>
List<Ref<AISlot>> AsAISlots(const List<Ref<Slot>>& slots) {
    return slots.Map([](Ref<Slot> slot) { return Ref<AISlot>(slot); });
}

}  // namespace

// Behaviours

Ref<KnowledgeInventory> AIBehaviourMenuPart::Owned() {
    auto inventory = UserInventory();
    return inventory ? inventory->AIBehaviours() : Ref<AIBehaviourInventory>();
}

Ref<MarkNewContent> AIBehaviourMenuPart::MarkRule() {
    return MarkNewContent::AIBehaviour();
}

List<Ref<AISlot>> AIBehaviourMenuPart::Slots(Ref<Combatant> user) {
    return AsAISlots(user->AI()->AIBehaviourSlot());
}

void AIBehaviourMenuPart::UpgradeEntryBackButton(Ref<DataObject> data) {
    behaviourBackButton->DataUpgrade(data, "addBackBehaviour", "backFirstBehaviour");
}

Ref<AIBehaviourShortcut> AIBehaviourMenuPart::GetSlotBehaviour() {
    return As<AIBehaviourShortcut>(GetSlotEntry());
}

bool AIBehaviourMenuPart::IsOwnKind(Ref<IShortcut> shortcut) {
    return Is<AIBehaviourShortcut>(shortcut);
}

bool AIBehaviourMenuPart::CanEquip(Ref<KnowledgeShortcut> entry, Ref<Combatant> user) {
    auto setting = As<AIBehaviourShortcut>(entry)->Setting();
    return setting && setting->CanEquip(user);
}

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
    rulesetBackButton->DataUpgrade(data, "addBackRuleset", "backFirstRuleset");
}

Ref<AIRulesetShortcut> AIRulesetMenuPart::GetSlotRuleset() {
    return As<AIRulesetShortcut>(GetSlotEntry());
}

bool AIRulesetMenuPart::IsOwnKind(Ref<IShortcut> shortcut) {
    return Is<AIRulesetShortcut>(shortcut);
}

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
