/*
 * Feeds a test or a pick from two sources in turn: the targets the call has already found, then
 * the list BattleAI::GetTargetList builds. `found` is a reference into the call, so what is added
 * or cleared here is what later steps of the same call see. The knowledge queries stand apart and
 * read a combatant's bestiary entry.
 */
#include "framework/battle/ai/steps/found_targets.h"

#include "framework/battle/ai/battle_ai.h"
#include "framework/battle/ai/battle_ai_call.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_handler.h"

namespace QarnFramework::AI::Steps {

void AIFoundTargets::Add(List<Ref<Combatant>>& list, Ref<Combatant> combatant) {
    if (combatant && !list.Contains(combatant)) {
        list.Add(combatant);
    }
}

bool AIFoundTargets::Check(Ref<BattleAICall> call, FoundTargets mode, BattleAITargetType targetType, bool excludeSelf,
                           bool excludeFoundTargets, bool dontAdd, Test test) {
    bool any = false;
    auto& found = call->FoundTargets();
    const auto testList = [&](const List<Ref<Combatant>>& source) {
        for (auto combatant : source) {
            if (combatant && test(combatant)) {
                any = true;
                if (!dontAdd) {
                    Add(found, combatant);
                }
            }
        }
    };
    if (mode == FoundTargets::Check) {
        // The copy keeps the old targets for testing while the list is refilled with those that
        // pass.
        auto copy = found;
        found.Clear();
        testList(copy);
    } else if (mode == FoundTargets::CheckKeep) {
        // Drops nobody: a target that passes is already listed, so this pass can only set `any`.
        testList(List<Ref<Combatant>>(found));
    } else if (mode == FoundTargets::Clear) {
        found.Clear();
    }
    // Runs in every mode, after the found list was changed. With Check, found [A, B], a new list
    // [B, C] and a test that B and C pass, the result is [B, C], B once.
    testList(BattleAI::GetTargetList(targetType, excludeSelf, excludeFoundTargets, call));
    return any;
}

void AIFoundTargets::Select(Ref<BattleAICall> call, FoundTargets mode, BattleAITargetType targetType, bool excludeSelf,
                            bool excludeFoundTargets, Pick pick) {
    auto& found = call->FoundTargets();
    if (mode == FoundTargets::Check) {
        auto copy = found;
        found.Clear();
        pick(copy, found);
    } else if (mode == FoundTargets::CheckKeep) {
        // Source and destination are the same list here, so a pick must cope with adding to what
        // it reads.
        pick(found, found);
    } else if (mode == FoundTargets::Clear) {
        found.Clear();
    }
    auto list = BattleAI::GetTargetList(targetType, excludeSelf, excludeFoundTargets, call);
    pick(list, found);
}

bool AIFoundTargets::KnowledgeApplies(Ref<Combatant> user, Ref<Combatant> combatant, bool forceKnowledge) {
    return !forceKnowledge && Qarn::Game()->Bestiary()->UseInBattleAI() && user->IsPlayerControlled() &&
           user->IsEnemy(combatant);
}

bool AIFoundTargets::StatusValuesKnown(Ref<Combatant> combatant) {
    combatant->FindBestiaryEntry();
    auto entry = combatant->Bestiary();
    return entry && (entry->IsComplete() || entry->status->statusValues);
}

bool AIFoundTargets::AttributeKnown(Ref<Combatant> combatant, bool attack, int index, int subIndex) {
    combatant->FindBestiaryEntry();
    auto entry = combatant->Bestiary();
    if (!entry) {
        return false;
    }
    // A complete entry answers before the index checks, so even an index out of range counts as
    // known.
    if (entry->IsComplete()) {
        return true;
    }
    const auto& attributes = attack ? entry->status->attackAttribute : entry->status->defenceAttribute;
    if (index < 0 || index >= attributes.Count()) {
        return false;
    }
    const auto& known = attributes[index]->attribute;
    return subIndex >= 0 && subIndex < known.Count() && known[subIndex];
}

}  // namespace QarnFramework::AI::Steps
