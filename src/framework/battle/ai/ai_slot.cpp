/*
 * Keeps an AI behaviour or ruleset in a combatant's slot, saves and loads it, and applies the
 * settings that fill or empty such a slot. Both slot kinds save through `AISlotData` and differ
 * only in the key and the shortcut type. The slot settings do not touch a slot themselves: they
 * pass the slot's index to the combatant's AI, which does the change.
 */
#include "framework/battle/ai/ai_slot.h"

#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"

namespace QarnFramework {

QARN_CLASS(AIBehaviourSlotSetting, AISlotSetting) {
    QARN_STORED_WITH(aiBehaviourID, Id(QarnDataType::AIBehaviour));
    QARN_MEANS(aiBehaviourID, "Without `unequip`, the AI behaviour put into the slot.");
}

QARN_CLASS(AIRulesetSlotSetting, AISlotSetting) {
    QARN_STORED_WITH(aiRulesetID, Id(QarnDataType::AIRuleset));
    QARN_MEANS(aiRulesetID, "Without `unequip`, the AI ruleset put into the slot.");
}

QARN_CLASS(AISlot, Managed) {
    QARN_HOLDS(content);
}

QARN_CLASS(AIBehaviourSlot, AISlot) {}

QARN_CLASS(AIRulesetSlot, AISlot) {}

QARN_CLASS(AISlotSetting, BaseData) {
    QARN_STORED(unequip, collect, fromCollection);
    QARN_MEANS(unequip, "The slot is emptied; off, the behaviour or ruleset named is put in it.");
    QARN_MEANS(collect, "What leaves the slot goes into the combatant's inventory.");
    QARN_MEANS(fromCollection,
               "What is put in must be in the combatant's inventory and is taken from it; off, it is put in whether "
               "held or not.");
}

namespace {

// An empty slot writes no content key at all, and loading reads the missing key as empty. The
// blocked flag is written either way.
Ref<DataObject> AISlotData(Ref<KnowledgeShortcut> content, const char* key, bool blocked) {
    auto data = Make<DataObject>();
    if (content) {
        data->Set(key, content->SaveGame());
    }
    data->Set("blocked", blocked);
    return data;
}

}  // namespace

Ref<AIBehaviourShortcut> AIBehaviourSlot::AIBehaviour() {
    return As<AIBehaviourShortcut>(Content());
}

Ref<DataObject> AIBehaviourSlot::SaveGame() {
    return AISlotData(Content(), "behaviour", Blocked());
}

// A stored entry that the project no longer has leaves the slot empty.
void AIBehaviourSlot::LoadGame(Ref<DataObject> data) {
    // Emptied first, so that missing data, a missing key or an ID out of range cannot leave the
    // former content behind. With no data the blocked flag stays as it was.
    SetContent({});
    if (!data) {
        return;
    }
    if (auto stored = data->GetFile("behaviour")) {
        auto shortcut = Make<AIBehaviourShortcut>();
        shortcut->LoadGame(stored);
        // IDs are positions in the registry: with 5 behaviours, 0 to 4 are kept, while 5 or -1
        // leaves the slot empty.
        if (shortcut->ID() >= 0 && shortcut->ID() < Qarn::AIBehaviours()->Count()) {
            SetContent(shortcut);
        }
    }
    // Starts from the current flag, so it holds if `Get` finds nothing to write.
    bool value = Blocked();
    data->Get("blocked", value);
    SetBlocked(value);
}

Ref<AIRulesetShortcut> AIRulesetSlot::AIRuleset() {
    return As<AIRulesetShortcut>(Content());
}

Ref<DataObject> AIRulesetSlot::SaveGame() {
    return AISlotData(Content(), "ruleset", Blocked());
}

// Follows the same steps as the behaviour slot, but reads the key `ruleset` and checks the ID
// against the rulesets.
void AIRulesetSlot::LoadGame(Ref<DataObject> data) {
    SetContent({});
    if (!data) {
        return;
    }
    if (auto stored = data->GetFile("ruleset")) {
        auto shortcut = Make<AIRulesetShortcut>();
        shortcut->LoadGame(stored);
        if (shortcut->ID() >= 0 && shortcut->ID() < Qarn::AIRulesets()->Count()) {
            SetContent(shortcut);
        }
    }
    bool value = Blocked();
    data->Get("blocked", value);
    SetBlocked(value);
}

// With `unequip` on, `aiBehaviourID` and `fromCollection` play no part; `collect` counts both
// ways. The user must have an AI.
void AIBehaviourSlotSetting::Use(Ref<Combatant> user, int slotIndex, bool notify) {
    if (unequip) {
        user->AI()->UnequipAIBehaviourAccess(slotIndex, collect, notify);
    } else {
        user->AI()->EquipAIBehaviourAccess(aiBehaviourID, slotIndex, collect, fromCollection, notify);
    }
}

std::string AIBehaviourSlotSetting::GetInfoText() {
    return unequip ? "Unequip" : Qarn::AIBehaviours()->GetName(aiBehaviourID);
}

void AIRulesetSlotSetting::Use(Ref<Combatant> user, int slotIndex, bool notify) {
    if (unequip) {
        user->AI()->UnequipAIRulesetAccess(slotIndex, collect, notify);
    } else {
        user->AI()->EquipAIRulesetAccess(aiRulesetID, slotIndex, collect, fromCollection, notify);
    }
}

// The ruleset's name is looked up only when one is put in, so `aiRulesetID` does not matter with
// `unequip`.
std::string AIRulesetSlotSetting::GetInfoText() {
    return unequip ? "Unequip" : Qarn::AIRulesets()->GetName(aiRulesetID);
}

}  // namespace QarnFramework
