/*
 * Describes the stored settings of the AI slot and AI inventory steps and carries the steps out. A
 * shared base resolves the combatants in Apply() and passes them on to a hook, which is
 * AddSlots(), Handle() or Change() depending on the step. The hooks of the shared bases reach
 * slots, inventories and shortcuts through Kind(), a table of functions, so one body serves
 * behaviours and rulesets. The concrete steps add just their setting or ID and the choice of
 * table. Slot steps work per combatant, whereas inventory steps work once per distinct inventory.
 */
#include "framework/events/steps/ai_slots/ai_slot_steps.h"

#include "framework/battle/ai/ai_slot.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data_type.h"
#include "framework/events/core/base_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/events/values/event_values.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/inventory/knowledge_inventory.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(AIKindStep, InstantStep) {
    QARN_STORED(usedObject);
    QARN_MEANS(usedObject, "The combatants whose AI slots or AI inventory the step changes.");
}

// The empty body means that the step adds no stored field to those of the base named as second
// argument.
QARN_CLASS(AddAISlotsStep, AIKindStep) {}

QARN_CLASS(AISlotIndexStep, AIKindStep) {
    QARN_STORED(allSlots, slotIndex);
    QARN_MEANS(allSlots, "Works on every slot of the combatants, not only the one at `slotIndex`.");
    QARN_MEANS(slotIndex,
               "Without `allSlots`, the index of the slot, cut to a whole number; -1 is the last slot, and below -1 "
               "does nothing.");
}

QARN_CLASS(ChangeAISlotStep, AISlotIndexStep) {}

QARN_CLASS(BlockAISlotStep, AISlotIndexStep) {
    QARN_STORED(block);
    QARN_MEANS(block, "Blocks the slot, so that its AI is not used; off, unblocks it.");
}

QARN_CLASS(RemoveAISlotStep, AISlotIndexStep) {
    QARN_STORED(collect);
    QARN_MEANS(collect, "What the removed slot held goes back into the combatant's inventory; off, it is lost.");
}

QARN_CLASS(AIInventoryStep, AIKindStep) {
    QARN_STORED(useType, useSubTypes);
    // The extra argument says that the number is the ID of an AI type, where the fields around it
    // are plain settings.
    QARN_STORED_WITH(typeID, Id(QarnDataType::AIType));
    QARN_STORED(quantityValue, showNotification, showConsole);
    QARN_MEANS(useType, "Adds or removes every entry of the AI type `typeID`, in place of the one step's ID.");
    QARN_MEANS(useSubTypes, "With `useType`, the entries of the type's sub-types count too.");
    QARN_MEANS(typeID, "With `useType`, the AI type whose entries are added or removed.");
    QARN_MEANS(quantityValue, "How many of each are added or removed, cut to a whole number.");
    QARN_MEANS(showNotification, "Shows the notification of what was added or removed.");
    QARN_MEANS(showConsole, "Writes what was added or removed into the console.");
}

QARN_CLASS(AddAIKnowledgeStep, AIInventoryStep) {}

QARN_CLASS(RemoveAIKnowledgeStep, AIInventoryStep) {
    QARN_STORED(removeAll, removeAllQuantity);
    QARN_MEANS(removeAll, "Empties the combatants' whole inventory of this kind of AI, whatever the other keys say.");
    QARN_MEANS(removeAllQuantity, "Removes every one held, in place of `quantityValue`.");
}

QARN_CLASS(UnequipAIKnowledgeStep, AIKindStep) {
    QARN_STORED(collect);
    QARN_MEANS(collect, "The unequipped AI goes back into the combatant's inventory; off, it is lost.");
}

QARN_CLASS(AddAIBehaviourSlot, AddAISlotsStep) {
    QARN_STORED(aiBehaviourSlot);
    QARN_MEANS(aiBehaviourSlot,
               "The AI behaviour slots added to each combatant, each filled or left empty as its setting says.");
}

QARN_CLASS(ChangeAIBehaviourSlot, ChangeAISlotStep) {
    QARN_STORED(aiBehaviourSlot);
    QARN_MEANS(aiBehaviourSlot, "What the chosen slots get: an AI behaviour equipped, or the slot emptied.");
}

QARN_CLASS(BlockAIBehaviourSlot, BlockAISlotStep) {}

QARN_CLASS(RemoveAIBehaviourSlot, RemoveAISlotStep) {}

QARN_CLASS(AddAIBehaviourStep, AddAIKnowledgeStep) {
    // ID() hands this number to the shared code, which uses it with the behaviour table; the
    // ruleset steps have a field of their own.
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
    QARN_MEANS(aiBehaviourID, "Without `useType`, the AI behaviour added to the combatants' inventory.");
}

QARN_CLASS(RemoveAIBehaviourStep, RemoveAIKnowledgeStep) {
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
    QARN_MEANS(aiBehaviourID, "Without `useType`, the AI behaviour removed from the combatants' inventory.");
}

QARN_CLASS(UnequipAIBehaviourStep, UnequipAIKnowledgeStep) {
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
    QARN_MEANS(aiBehaviourID, "The AI behaviour taken out of the first slot of each combatant that holds it.");
}

QARN_CLASS(AddAIRulesetSlot, AddAISlotsStep) {
    QARN_STORED(aiRulesetSlot);
    QARN_MEANS(aiRulesetSlot,
               "The AI ruleset slots added to each combatant, each filled or left empty as its setting says.");
}

QARN_CLASS(ChangeAIRulesetSlot, ChangeAISlotStep) {
    QARN_STORED(aiRulesetSlot);
    QARN_MEANS(aiRulesetSlot, "What the chosen slots get: an AI ruleset equipped, or the slot emptied.");
}

QARN_CLASS(BlockAIRulesetSlot, BlockAISlotStep) {}

QARN_CLASS(RemoveAIRulesetSlot, RemoveAISlotStep) {}

QARN_CLASS(AddAIRulesetStep, AddAIKnowledgeStep) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
    QARN_MEANS(aiRulesetID, "Without `useType`, the AI ruleset added to the combatants' inventory.");
}

QARN_CLASS(RemoveAIRulesetStep, RemoveAIKnowledgeStep) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
    QARN_MEANS(aiRulesetID, "Without `useType`, the AI ruleset removed from the combatants' inventory.");
}

QARN_CLASS(UnequipAIRulesetStep, UnequipAIKnowledgeStep) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
    QARN_MEANS(aiRulesetID, "The AI ruleset taken out of the first slot of each combatant that holds it.");
}

// The two kinds

namespace {

template <class Slot>
List<Ref<AISlot>> AsSlots(const List<Ref<Slot>>& slots) {
    // A list of refs to a derived slot does not convert to a list of refs to AISlot, so each ref
    // is converted by itself. The list is new but its refs lead to the combatant's own slots:
    // blocking a slot through it takes effect, while adding to the list would not give the
    // combatant a slot.
    return slots.Map([](const Ref<Slot>& slot) { return Ref<AISlot>(slot); });
}

}  // namespace

const AIKind& AIKind::Behaviours() {
    // Built once, on the first call. The lambdas fill the fields of AIKind by position, and they
    // may not capture anything, or they would not convert to function pointers. Take care with the
    // order: removeSlot and unequipID have the same signature, so swapping them would still
    // compile and would treat an ID as a slot index.
    static const AIKind kind{
        [](Ref<CombatantAI> ai) { return AsSlots(ai->AIBehaviourSlot()); },
        [](Ref<CombatantAI> ai, int index, bool collect) { ai->RemoveAIBehaviourSlot(index, collect); },
        [](Ref<CombatantAI> ai, bool collect) { ai->RemoveAllAIBehaviourSlots(collect); },
        [](Ref<CombatantAI> ai, int id, bool collect) { ai->UnequipAIBehaviourID(id, collect, /*notifyChange=*/true); },
        [](Ref<Inventory> inventory) { return Ref<AIInventory>(inventory->AIBehaviours()); },
        [](int id, int quantity) { return Ref<IShortcut>(Make<AIBehaviourShortcut>(id, quantity)); },
    };
    return kind;
}

const AIKind& AIKind::Rulesets() {
    // Must list the same operations in the same order as the table for behaviours, since the
    // shared steps call both through the same fields.
    static const AIKind kind{
        [](Ref<CombatantAI> ai) { return AsSlots(ai->AIRulesetSlot()); },
        [](Ref<CombatantAI> ai, int index, bool collect) { ai->RemoveAIRulesetSlot(index, collect); },
        [](Ref<CombatantAI> ai, bool collect) { ai->RemoveAllAIRulesetSlots(collect); },
        [](Ref<CombatantAI> ai, int id, bool collect) { ai->UnequipAIRulesetID(id, collect, /*notifyChange=*/true); },
        [](Ref<Inventory> inventory) { return Ref<AIInventory>(inventory->AIRulesets()); },
        [](int id, int quantity) { return Ref<IShortcut>(Make<AIRulesetShortcut>(id, quantity)); },
    };
    return kind;
}

List<Ref<Combatant>> AIKindStep::Combatants(Ref<BaseEvent> event) {
    return SelectedCombatants(event, usedObject);
}

// Slots

void AddAISlotsStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : Combatants(event)) {
        if (!AddSlots(combatant->AI())) {
            // AddSlots() fails when the step's own list of settings is empty. That list is the
            // same for all combatants, so there is no point in asking the rest.
            return;
        }
    }
}

bool AddAIBehaviourSlot::AddSlots(Ref<CombatantAI> ai) {
    // Depends on the setting and not on `ai`, which is what lets the caller stop at the first
    // false.
    if (aiBehaviourSlot.IsEmpty()) {
        return false;
    }
    ai->AddAIBehaviourSlots(aiBehaviourSlot);
    return true;
}

bool AddAIRulesetSlot::AddSlots(Ref<CombatantAI> ai) {
    if (aiRulesetSlot.IsEmpty()) {
        return false;
    }
    ai->AddAIRulesetSlots(aiRulesetSlot);
    return true;
}

void AISlotIndexStep::Apply(Ref<BaseEvent> event) {
    // Evaluated once, before the loop, so all combatants get the same index. A value of 2.9
    // becomes 2. With allSlots the value is not evaluated at all, and -1 takes its place to get
    // past the check below.
    const int index = allSlots ? -1 : ToInt(slotIndex->GetValue(event));
    if (index < -1) {
        return;
    }
    for (auto combatant : Combatants(event)) {
        // The index is -1 or higher here but may lie beyond the slots of this combatant, as
        // combatants can have different numbers of them.
        Handle(combatant, index);
    }
}

void ChangeAISlotStep::Handle(Ref<Combatant> combatant, int index) {
    auto setting = Setting();
    const int count = Kind().slots(combatant->AI()).Count();
    // The flag decides and not the index, because -1 arrives both for every slot and for the last
    // one.
    if (allSlots) {
        for (int slot = 0; slot < count; ++slot) {
            setting->Use(combatant, slot, /*notify=*/true);
        }
    } else if (index < count) {
        // The bound is checked at the top only: with three slots, 3 is ignored, while -1 goes on
        // to Use() as it is.
        setting->Use(combatant, index, /*notify=*/true);
    }
}

Ref<AISlotSetting> ChangeAIBehaviourSlot::Setting() {
    return aiBehaviourSlot;
}

Ref<AISlotSetting> ChangeAIRulesetSlot::Setting() {
    return aiRulesetSlot;
}

void BlockAISlotStep::Handle(Ref<Combatant> combatant, int index) {
    const auto slots = Kind().slots(combatant->AI());
    if (allSlots) {
        for (auto slot : slots) {
            slot->SetBlocked(block);
        }
    } else if (auto slot = index == -1 ? slots.GetOr(slots.Count() - 1) : slots.GetOr(index)) {
        // Here -1 is turned into a real index: with three slots it reads index 2. An index outside
        // the list yields an empty ref, which the condition filters out, so a combatant with too
        // few slots is left alone.
        slot->SetBlocked(block);
    }
}

void RemoveAISlotStep::Handle(Ref<Combatant> combatant, int index) {
    if (allSlots) {
        Kind().removeAllSlots(combatant->AI(), collect);
    } else {
        // An index of -1 is passed on unresolved and means the last slot, which is why removing
        // every slot needs the separate call above.
        Kind().removeSlot(combatant->AI(), index, collect);
    }
}

// Inventories

AIInventoryStep::AIInventoryStep() : quantityValue(Make<EventFloat>(1.0F)) {}

int AIInventoryStep::Quantity(Ref<BaseEvent> event) {
    // A missing value counts as 1, the same as the 1.0F that the constructor sets.
    return quantityValue ? ToInt(quantityValue->GetValue(event)) : 1;
}

void AIInventoryStep::Apply(Ref<BaseEvent> event) {
    List<Ref<Inventory>> changed;
    for (auto combatant : Combatants(event)) {
        auto inventory = combatant->Inventory();
        // Several combatants may share one inventory. AddUnique() is true just for the first of
        // them, so adding 3 to a shared inventory gives 3 in total and not 3 per combatant.
        // Combatants without an inventory are passed over.
        if (inventory && changed.AddUnique(inventory)) {
            Change(event, inventory);
        }
    }
}

void AddAIKnowledgeStep::Change(Ref<BaseEvent> event, Ref<Inventory> inventory) {
    // Evaluated again for each inventory, so a value that varies can give them different amounts.
    const int quantity = Quantity(event);
    if (useType) {
        // A whole type is added through the kind's own inventory, whereas a single entry goes
        // through the general one as a shortcut that carries ID and quantity.
        Kind().inventory(inventory)->AddAIType(typeID, useSubTypes, quantity, showNotification, showConsole);
    } else {
        inventory->AddAccess(Kind().shortcut(ID(), quantity), showNotification, showConsole, /*markNewContent=*/true);
    }
}

void RemoveAIKnowledgeStep::Change(Ref<BaseEvent> event, Ref<Inventory> inventory) {
    if (removeAll) {
        auto held = Kind().inventory(inventory);
        held->Clear();
        // Comes after Clear(), so that whoever is told of the change finds the inventory already
        // empty. The notification and console switches play no part on this path.
        held->MarkDataChanged(/*fireChanged=*/true);
        return;
    }
    // Here -1 stands for everything held, and quantityValue is then not evaluated.
    const int quantity = removeAllQuantity ? -1 : Quantity(event);
    if (useType) {
        Kind().inventory(inventory)->RemoveAIType(typeID, useSubTypes, quantity, showNotification, showConsole);
    } else {
        // Removing -1 takes the shortcut's own quantity, so to take every unit the shortcut carries what is held.
        const int units = removeAllQuantity ? Kind().inventory(inventory)->GetCount(ID()) : quantity;
        // With five held and removeAllQuantity on, the shortcut carries 5 and the quantity is -1.
        // With a quantityValue of 2 and the switch off, both are 2.
        inventory->RemoveAccess(Kind().shortcut(ID(), units), quantity, showNotification, showConsole);
    }
}

void UnequipAIKnowledgeStep::Apply(Ref<BaseEvent> event) {
    for (auto combatant : Combatants(event)) {
        // Slots belong to the combatant's AI, so unlike the inventory steps this one needs no
        // guard against handling a shared inventory twice.
        Kind().unequipID(combatant->AI(), ID(), collect);
    }
}

}  // namespace QarnFramework::Events::Steps
