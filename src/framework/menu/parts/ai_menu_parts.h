/*
 * Declares the two menu parts through which a user fills AI slots, one class per kind of AI part.
 * Each holds only the settings of its own entry box and passes them to the shared base through
 * EntryBox; the slot and type boxes are configured in the base. The remaining overrides are the
 * base's questions about inventory, slots and equipping, so the flow between the boxes is not
 * repeated here.
 */
#pragma once

#include "framework/menu/parts/ai_slot_menu_part.h"

namespace QarnFramework::Menu::Parts {

/// Equips the user's AI behaviour slots with the AI behaviours that the inventory holds.
class AIBehaviourMenuPart : public AISlotMenuPart {
    QARN_DECLARE(AIBehaviourMenuPart);

public:
    MenuBoxDisplay displayBehaviour = MenuBoxDisplay::Multi;
    int behaviourBoxID = 0;
    bool showBehaviourPortraits = false;
    int behaviourPortraitTypeID = 0;
    Ref<AddBackButton> behaviourBackButton = MakeDefault();
    bool enableDragBehaviours = false;
    bool enableClickBehaviours = false;
    // Counts only while `enableClickBehaviours` is set; otherwise the base gives the choices a
    // click count of 0.
    int clickCountBehaviours = 2;
    bool enableTooltipBehaviours = false;

    /// The behaviour in the selected slot, or none.
    Ref<AIBehaviourShortcut> GetSlotBehaviour();

protected:
    // The values are matched by position, so their order is part of the contract: swapping two
    // neighbouring flags such as drag and click would still compile. The base calls this anew
    // wherever it needs a setting, so a changed member takes effect at the next call.
    EntryBoxSettings EntryBox() override {
        return {displayBehaviour,        behaviourBoxID,       showBehaviourPortraits,
                behaviourPortraitTypeID, behaviourBackButton,  enableDragBehaviours,
                enableClickBehaviours,   clickCountBehaviours, enableTooltipBehaviours};
    }
    void UpgradeEntryBackButton(Ref<DataObject> data) override;
    Ref<KnowledgeInventory> Owned() override;
    Ref<MarkNewContent> MarkRule() override;
    List<Ref<AISlot>> Slots(Ref<Combatant> user) override;
    bool IsOwnKind(Ref<IShortcut> shortcut) override;
    bool CanEquip(Ref<KnowledgeShortcut> entry, Ref<Combatant> user) override;
    void Equip(Ref<Combatant> user, int id, int slotIndex, bool toInventory, bool fromInventory) override;
    void Unequip(Ref<Combatant> user, int slotIndex, bool toInventory) override;
    // FocusLost closes the entry box with this value. Closed opens a further box after the entry
    // box only for Cancel and Root, so Default opens none.
    GUIBoxClosingBehaviour FocusLostClosing() override { return GUIBoxClosingBehaviour::Default; }
};

/// Equips the user's AI ruleset slots with the AI rulesets that the inventory holds.
class AIRulesetMenuPart : public AISlotMenuPart {
    QARN_DECLARE(AIRulesetMenuPart);

public:
    MenuBoxDisplay displayRuleset = MenuBoxDisplay::Multi;
    int rulesetBoxID = 0;
    bool showRulesetPortraits = false;
    int rulesetPortraitTypeID = 0;
    Ref<AddBackButton> rulesetBackButton = MakeDefault();
    bool enableDragRulesets = false;
    bool enableClickRulesets = false;
    int clickCountRulesets = 2;
    bool enableTooltipRulesets = false;

    /// The ruleset in the selected slot, or none.
    Ref<AIRulesetShortcut> GetSlotRuleset();

protected:
    // Positional as well, in the same order as in the behaviour part.
    EntryBoxSettings EntryBox() override {
        return {displayRuleset,     rulesetBoxID,        showRulesetPortraits, rulesetPortraitTypeID, rulesetBackButton,
                enableDragRulesets, enableClickRulesets, clickCountRulesets,   enableTooltipRulesets};
    }
    void UpgradeEntryBackButton(Ref<DataObject> data) override;
    Ref<KnowledgeInventory> Owned() override;
    Ref<MarkNewContent> MarkRule() override;
    List<Ref<AISlot>> Slots(Ref<Combatant> user) override;
    bool IsOwnKind(Ref<IShortcut> shortcut) override;
    bool CanEquip(Ref<KnowledgeShortcut> entry, Ref<Combatant> user) override;
    void Equip(Ref<Combatant> user, int id, int slotIndex, bool toInventory, bool fromInventory) override;
    void Unequip(Ref<Combatant> user, int slotIndex, bool toInventory) override;
    // None also leaves Closed with nothing to open after the entry box.
    GUIBoxClosingBehaviour FocusLostClosing() override { return GUIBoxClosingBehaviour::None; }
};

}  // namespace QarnFramework::Menu::Parts
