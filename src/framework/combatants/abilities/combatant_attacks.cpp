/*
 * Supplies the base attacks and counter attack a combatant fights with, and steps through the base
 * attacks as a sequence. Attacks from the combatant's setting are kept apart from those of its
 * equipment, which take precedence while there are any. `attackIndex` is the place in the
 * sequence, and `attackTimeout` limits how long that place is kept before it falls back to the
 * first attack.
 */
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/ability_selection.h"
#include "framework/combatants/abilities/ability_tree.h"
#include "framework/combatants/abilities/active_ability.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/status/combatant_equipment.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/equip_part_slot.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/settings/game_settings.h"

namespace QarnFramework {

// Base attacks and the counter attack

void CombatantAbilities::InitAttacks() {
    // Shared by base attacks and the counter, so that both get registered, prepared and put in the
    // collection in the same order.
    const auto prepare = [&](Ref<AbilityShortcut> ability) {
        ability->RegisterStatusChanges(owner);
        Prepare(ability);
        AddToCollection(ability);
    };
    attack.Clear();
    for (auto selection : owner->Setting()->baseAttack) {
        auto ability = selection->CreateShortcut(AbilityState::BaseAttack);
        prepare(ability);
        attack.Add(ability);
    }
    if (auto selection = owner->Setting()->counterAttack) {
        counter = selection->CreateShortcut(AbilityState::CounterAttack);
        prepare(counter);
    }
}

// Rebuilds the equipment's attacks from nothing, so a removed weapon leaves none behind.
void CombatantAbilities::ResetEquipmentAttacks() {
    equipAttack.Clear();
    equipCounter = {};
    const auto contributing = [](const Ref<EquipPartSlot>& slot) {
        return slot && slot->Equipped() && slot->Contribute() && slot->Equipment()->Contribute();
    };
    for (auto slot : owner->Equipment()->Parts()) {
        // The first contributing slot that reports base attacks ends the search; later slots add
        // nothing.
        if (contributing(slot) && slot->Equipment()->GetBaseAttacks(equipAttack)) {
            break;
        }
    }
    // A separate pass, so the counter may come from another slot than the base attacks.
    for (auto slot : owner->Equipment()->Parts()) {
        if (contributing(slot)) {
            if (auto weaponCounter = slot->Equipment()->GetCounterAttack()) {
                equipCounter = weaponCounter;
                break;
            }
        }
    }
}

List<Ref<AbilityShortcut>>& CombatantAbilities::AttacksInUse() {
    // Equipment attacks replace the combatant's own; the two lists are never mixed.
    return equipAttack.IsEmpty() ? attack : equipAttack;
}

// Wraps an index past the end to 0 and writes that back to the caller. This matters when the list
// in use gets shorter: index 2 with only two attacks becomes 0. An empty list or a negative index
// gives null.
Ref<AbilityShortcut> CombatantAbilities::BaseAttackAt(int& index) {
    auto& attacks = AttacksInUse();
    if (attacks.IsEmpty() || index < 0) {
        return {};
    }
    if (index >= attacks.Count()) {
        index = 0;
    }
    return attacks[index];
}

Ref<AbilityShortcut> CombatantAbilities::GetBaseAttack(int index) {
    // Works on a copy, so looking up an attack can't move the caller's index.
    int copy = index;
    return BaseAttackAt(copy);
}

Ref<AbilityShortcut> CombatantAbilities::GetCurrentBaseAttack() {
    // Passes the member itself, so an index past the end is corrected for good.
    return BaseAttackAt(attackIndex);
}

void CombatantAbilities::GetBaseAttacks(List<Ref<AbilityShortcut>>& list) {
    for (auto ability : AttacksInUse()) {
        if (ability && !list.Contains(ability)) {
            list.Add(ability);
        }
    }
}

void CombatantAbilities::NextBaseAttack() {
    auto& attacks = AttacksInUse();
    if (attacks.IsEmpty()) {
        return;
    }
    // With three attacks the index goes 0, 1, 2 and back to 0.
    attackIndex = attackIndex + 1 >= attacks.Count() ? 0 : attackIndex + 1;
    auto next = GetCurrentBaseAttack();
    const float available = next ? next->GetAvailableTime() : 0;
    // An attack without available time sets no timeout, so ticking won't reset the sequence at
    // that step.
    attackTimeout.Set(owner, available > 0 ? std::optional<float>(available) : std::nullopt);
}

void CombatantAbilities::ResetBaseAttack() {
    attackIndex = 0;
    attackTimeout.Set(owner, std::nullopt);
}

void CombatantAbilities::TickBaseAttackTimeout(float battleTime) {
    // Time runs only while the combatant is available, so being busy with an action doesn't use up
    // the window.
    if (!attackTimeout.Get() || owner->Actions()->ActionState() != CombatantActionState::Available) {
        return;
    }
    attackTimeout.Set(owner, *attackTimeout.Get() - battleTime);
    // A timeout of 0.5 ticked by 0.3 twice goes to 0.2 and then below zero, which resets the
    // sequence.
    if (*attackTimeout.Get() <= 0) {
        ResetBaseAttack();
    }
}

// Without any base attack there is no range to be in.
bool CombatantAbilities::InAttackRange(Ref<Combatant> target) {
    auto current = GetCurrentBaseAttack();
    return current && current->InRange(owner, target);
}

Ref<AbilityShortcut> CombatantAbilities::GetCounterAttack() {
    return equipCounter ? equipCounter : counter;
}

// Decides whether the caller should counter now. A dead owner, or a running battle that doesn't
// allow counters, is ruled out before the chance is rolled.
bool CombatantAbilities::UseCounter(Ref<Combatant> target) {
    auto battle = Qarn::Battle();
    if (owner->Status()->IsDead() || (battle && battle->IsBattleRunning() && !battle->CanCounter())) {
        return false;
    }
    if (!Qarn::GameSettings()->CheckRandom(owner->Status()->GetCounterChance(target))) {
        return false;
    }
    if (battle && battle->IsRealTime()) {
        // In real time the AI is given the target instead, so the result is false although the
        // roll succeeded.
        owner->AI()->SetRealTimeCounterTarget(target);
        return false;
    }
    return true;
}

}  // namespace QarnFramework
