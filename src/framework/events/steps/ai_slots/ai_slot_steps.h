/*
 * Lays the AI steps out in three layers. AIKindStep resolves the combatants and asks for a kind;
 * the bases in the middle hold the options and the control flow, and leave a small hook open; the
 * concrete classes at the bottom supply the kind, the title and their setting or ID. A change to a
 * middle class therefore reaches behaviours and rulesets together. A new concrete step has to
 * return the table that matches its setting or ID, since nothing else ties the two together.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/events/kit/step_kinds.h"
#include "framework/items/fwd.h"

// Steps that add, change, block and remove the AI behaviour and AI ruleset slots of combatants, and add, remove and
// unequip behaviours and rulesets. The steps of the two kinds are twins: each pair shares a base, and the kind says
// which slots, inventory and shortcuts it means.

namespace QarnFramework::Events::Steps {

/// What differs between AI behaviours and AI rulesets.
struct AIKind {
    // These are plain function pointers without state, and all they work on comes in as arguments.
    // The tables are filled by position, so a new field needs an entry at the same place in both;
    // one missing at the end would be a null pointer that fails when called. This one returns a
    // newly built list whose refs lead to the combatant's own slots.
    List<Ref<AISlot>> (*slots)(Ref<CombatantAI> ai);
    // The index may be -1 for the last slot.
    void (*removeSlot)(Ref<CombatantAI> ai, int slotIndex, bool collect);
    void (*removeAllSlots)(Ref<CombatantAI> ai, bool collect);
    // Takes the ID of a behaviour or ruleset, not a slot index, although its signature equals that
    // of removeSlot.
    void (*unequipID)(Ref<CombatantAI> ai, int id, bool collect);
    Ref<AIInventory> (*inventory)(Ref<Inventory> inventory);
    // Makes a new shortcut on each call, carrying the given quantity.
    Ref<IShortcut> (*shortcut)(int id, int quantity);

    // Returns the same table on each call, so the reference stays good and may be kept.
    static const AIKind& Behaviours();
    static const AIKind& Rulesets();
};

/// A step on the AI of each selected combatant, in one of the two kinds.
class AIKindStep : public InstantStep {
    QARN_DECLARE(AIKindStep);

public:
    Ref<EventObjectSetting> usedObject = MakeDefault();

protected:
    // Pure, so the bases in the middle layer stay abstract until a concrete step picks its table.
    virtual const AIKind& Kind() = 0;
    List<Ref<Combatant>> Combatants(Ref<BaseEvent> event);
};

class AddAISlotsStep : public AIKindStep {
    QARN_DECLARE(AddAISlotsStep);

protected:
    // Ends the whole step, not just the current combatant, when AddSlots() returns false.
    void Apply(Ref<BaseEvent> event) override;
    /// Appends the new slots, filled by their settings; false when there are none.
    virtual bool AddSlots(Ref<CombatantAI> ai) = 0;
};

/// Slot -1 means every slot with `allSlots`; an index below -1 does nothing.
class AISlotIndexStep : public AIKindStep {
    QARN_DECLARE(AISlotIndexStep);

public:
    bool allSlots = false;
    Ref<EventFloat> slotIndex = MakeDefault();

protected:
    void Apply(Ref<BaseEvent> event) override;
    // Runs once per combatant with an index of -1 or higher. Without `allSlots`, -1 means the last
    // slot, so an override has to look at the flag before it reads the index, and has to cope with
    // an index past the last slot.
    virtual void Handle(Ref<Combatant> combatant, int index) = 0;
};

class ChangeAISlotStep : public AISlotIndexStep {
    QARN_DECLARE(ChangeAISlotStep);

protected:
    void Handle(Ref<Combatant> combatant, int index) override;
    // Returned as the base type so that the shared Handle() can apply it to a slot without knowing
    // the kind.
    virtual Ref<AISlotSetting> Setting() = 0;
};

class BlockAISlotStep : public AISlotIndexStep {
    QARN_DECLARE(BlockAISlotStep);

public:
    // Off at first, so a step left as it is unblocks slots.
    bool block = false;

protected:
    void Handle(Ref<Combatant> combatant, int index) override;
};

class RemoveAISlotStep : public AISlotIndexStep {
    QARN_DECLARE(RemoveAISlotStep);

public:
    bool collect = false;

protected:
    void Handle(Ref<Combatant> combatant, int index) override;
};

/// Adds to or removes from each selected combatant's inventory once, behaviours of a type or of one ID.
class AIInventoryStep : public AIKindStep {
    QARN_DECLARE(AIInventoryStep);

public:
    // Chooses between typeID with useSubTypes on the one side and ID() on the other; the side not
    // chosen is ignored.
    bool useType = false;
    bool useSubTypes = false;
    int typeID = 0;
    // Set by the constructor to a value of 1 and not by MakeDefault(). Should it be empty later,
    // Quantity() still gives 1.
    Ref<EventFloat> quantityValue;
    bool showNotification = true;
    bool showConsole = true;

    AIInventoryStep();

protected:
    void Apply(Ref<BaseEvent> event) override;
    // Called once per distinct inventory, never with an empty one, even when several selected
    // combatants share it.
    virtual void Change(Ref<BaseEvent> event, Ref<Inventory> inventory) = 0;
    // Asked for when useType is off.
    virtual int ID() = 0;
    int Quantity(Ref<BaseEvent> event);
};

class AddAIKnowledgeStep : public AIInventoryStep {
    QARN_DECLARE(AddAIKnowledgeStep);

protected:
    void Change(Ref<BaseEvent> event, Ref<Inventory> inventory) override;
};

class RemoveAIKnowledgeStep : public AIInventoryStep {
    QARN_DECLARE(RemoveAIKnowledgeStep);

public:
    // Comes first of all: when on, type, ID and both quantity settings are not looked at. Next
    // comes removeAllQuantity, which replaces quantityValue but still keeps to the chosen type or
    // ID.
    bool removeAll = false;
    bool removeAllQuantity = false;

protected:
    void Change(Ref<BaseEvent> event, Ref<Inventory> inventory) override;
};

class UnequipAIKnowledgeStep : public AIKindStep {
    QARN_DECLARE(UnequipAIKnowledgeStep);

public:
    bool collect = false;

protected:
    void Apply(Ref<BaseEvent> event) override;
    // Declared anew because this step derives from AIKindStep directly and so does not have the
    // ID() of AIInventoryStep.
    virtual int ID() = 0;
};

// AI behaviours

class AddAIBehaviourSlot : public AddAISlotsStep {
    QARN_DECLARE(AddAIBehaviourSlot);

public:
    // A list, as one step can add several slots at once; when it is empty the step does nothing.
    List<Ref<AIBehaviourSlotSetting>> aiBehaviourSlot;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Add AI Behaviour Slot"); }

protected:
    const AIKind& Kind() override { return AIKind::Behaviours(); }
    bool AddSlots(Ref<CombatantAI> ai) override;
};

class ChangeAIBehaviourSlot : public ChangeAISlotStep {
    QARN_DECLARE(ChangeAIBehaviourSlot);

public:
    Ref<AIBehaviourSlotSetting> aiBehaviourSlot = MakeDefault();

    EventStepInfo Info() override {
        return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Change AI Behaviour Slot");
    }

protected:
    const AIKind& Kind() override { return AIKind::Behaviours(); }
    // The return type must be exactly that of the base: C++ lets an override narrow raw pointers
    // and references, but not a Ref.
    Ref<AISlotSetting> Setting() override;
};

class BlockAIBehaviourSlot : public BlockAISlotStep {
    QARN_DECLARE(BlockAIBehaviourSlot);

public:
    EventStepInfo Info() override {
        return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Block AI Behaviour Slot");
    }

protected:
    // Kind and title are all this step adds; the blocking itself and the `block` switch come from
    // BlockAISlotStep.
    const AIKind& Kind() override { return AIKind::Behaviours(); }
};

class RemoveAIBehaviourSlot : public RemoveAISlotStep {
    QARN_DECLARE(RemoveAIBehaviourSlot);

public:
    EventStepInfo Info() override {
        return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Remove AI Behaviour Slot");
    }

protected:
    const AIKind& Kind() override { return AIKind::Behaviours(); }
};

class AddAIBehaviourStep : public AddAIKnowledgeStep {
    QARN_DECLARE(AddAIBehaviourStep);

public:
    int aiBehaviourID = 0;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Add AI Behaviour"); }

protected:
    const AIKind& Kind() override { return AIKind::Behaviours(); }
    // Read together with Kind(), which decides that the number is looked up among behaviours.
    int ID() override { return aiBehaviourID; }
};

class RemoveAIBehaviourStep : public RemoveAIKnowledgeStep {
    QARN_DECLARE(RemoveAIBehaviourStep);

public:
    int aiBehaviourID = 0;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Remove AI Behaviour"); }

protected:
    const AIKind& Kind() override { return AIKind::Behaviours(); }
    int ID() override { return aiBehaviourID; }
};

class UnequipAIBehaviourStep : public UnequipAIKnowledgeStep {
    QARN_DECLARE(UnequipAIBehaviourStep);

public:
    int aiBehaviourID = 0;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Behaviour"), "Unequip AI Behaviour"); }

protected:
    const AIKind& Kind() override { return AIKind::Behaviours(); }
    int ID() override { return aiBehaviourID; }
};

// AI rulesets

class AddAIRulesetSlot : public AddAISlotsStep {
    QARN_DECLARE(AddAIRulesetSlot);

public:
    List<Ref<AIRulesetSlotSetting>> aiRulesetSlot;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Add AI Ruleset Slot"); }

protected:
    const AIKind& Kind() override { return AIKind::Rulesets(); }
    bool AddSlots(Ref<CombatantAI> ai) override;
};

class ChangeAIRulesetSlot : public ChangeAISlotStep {
    QARN_DECLARE(ChangeAIRulesetSlot);

public:
    Ref<AIRulesetSlotSetting> aiRulesetSlot = MakeDefault();

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Change AI Ruleset Slot"); }

protected:
    // Has to match the type of aiRulesetSlot: the base counts slots through Kind() and changes
    // them through Setting(), so with the other table it would check the index against the wrong
    // slots.
    const AIKind& Kind() override { return AIKind::Rulesets(); }
    Ref<AISlotSetting> Setting() override;
};

class BlockAIRulesetSlot : public BlockAISlotStep {
    QARN_DECLARE(BlockAIRulesetSlot);

public:
    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Block AI Ruleset Slot"); }

protected:
    const AIKind& Kind() override { return AIKind::Rulesets(); }
};

class RemoveAIRulesetSlot : public RemoveAISlotStep {
    QARN_DECLARE(RemoveAIRulesetSlot);

public:
    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Remove AI Ruleset Slot"); }

protected:
    const AIKind& Kind() override { return AIKind::Rulesets(); }
};

class AddAIRulesetStep : public AddAIKnowledgeStep {
    QARN_DECLARE(AddAIRulesetStep);

public:
    int aiRulesetID = 0;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Add AI Ruleset"); }

protected:
    const AIKind& Kind() override { return AIKind::Rulesets(); }
    // Gives the shared code the ruleset's ID; paired with the wrong table it would name an
    // unrelated behaviour.
    int ID() override { return aiRulesetID; }
};

class RemoveAIRulesetStep : public RemoveAIKnowledgeStep {
    QARN_DECLARE(RemoveAIRulesetStep);

public:
    int aiRulesetID = 0;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Remove AI Ruleset"); }

protected:
    const AIKind& Kind() override { return AIKind::Rulesets(); }
    int ID() override { return aiRulesetID; }
};

class UnequipAIRulesetStep : public UnequipAIKnowledgeStep {
    QARN_DECLARE(UnequipAIRulesetStep);

public:
    int aiRulesetID = 0;

    EventStepInfo Info() override { return Titled(InFamily(*this, "Combatant/AI Ruleset"), "Unequip AI Ruleset"); }

protected:
    const AIKind& Kind() override { return AIKind::Rulesets(); }
    // Used for every selected combatant, whatever slot the ruleset sits in.
    int ID() override { return aiRulesetID; }
};

}  // namespace QarnFramework::Events::Steps
