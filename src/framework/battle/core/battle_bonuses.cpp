/*
 * Gives combatants their status value changes and status effects at set moments of a battle. The
 * start, turn, end and revive bonuses all run through AddBonus, which skips the dead, runs the
 * setters, casts the effects with the combatant as both user and target, and then marks the status
 * for a bounds check. GroupAdvantage has its own path for a side that starts with an advantage,
 * where it also places the time bar. The lists and flags are stored settings, which the methods
 * that hand out bonuses read and leave unchanged.
 */
#include "framework/battle/core/battle_bonuses.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/status_effect_cast.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/direct_changes.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

QARN_CLASS(BattleBonuses, BaseData) {
    QARN_STORED(startSetter, startEffect, turnSetter, turnEffect, endSetter, endEffect, reviveAfterBattle, reviveSetter,
                reviveEffect);
    QARN_MEANS(startSetter,
               "Status value changes each combatant gets as the battle starts, when neither side has an advantage.");
    QARN_MEANS(startEffect,
               "Status effects each combatant gets as the battle starts, when neither side has an advantage.");
    QARN_MEANS(turnSetter, "Status value changes each combatant gets as its turn starts.");
    QARN_MEANS(turnEffect, "Status effects each combatant gets as its turn starts.");
    QARN_MEANS(endSetter, "Status value changes each combatant gets as the battle ends.");
    QARN_MEANS(endEffect, "Status effects each combatant gets as the battle ends.");
    QARN_MEANS(reviveAfterBattle,
               "Dead members of the player's group come back to life as the battle ends, with `reviveSetter` and "
               "`reviveEffect`.");
    QARN_MEANS(reviveSetter, "Status value changes a revived member gets, with `reviveAfterBattle`.");
    QARN_MEANS(reviveEffect, "Status effects a revived member gets, with `reviveAfterBattle`.");
}

QARN_CLASS(GroupAdvantage, BaseData) {
    QARN_STORED(firstMove, firstMoveRounds, setTimebar, timebar, firstPhase, firstPhaseRounds, status, effect);
    QARN_MEANS(firstMove, "In turn based battles, this side acts first for `firstMoveRounds` rounds.");
    QARN_MEANS(firstMoveRounds, "How many rounds `firstMove` lasts.");
    QARN_MEANS(setTimebar,
               "Stored and shown in the reference; nothing in play reads it yet: with an advantage, active time "
               "battles always start the side's time bars at `timebar`.");
    QARN_MEANS(
        timebar,
        "Where the side's time bars start in active time battles, in place of the battle system's start formula.");
    QARN_MEANS(firstPhase, "In phase battles, this side's phase comes first for `firstPhaseRounds` rounds.");
    QARN_MEANS(firstPhaseRounds, "How many rounds `firstPhase` lasts.");
    QARN_MEANS(status,
               "Status value changes the side's combatants get as the battle starts, in place of the battle system's "
               "start bonuses.");
    QARN_MEANS(effect, "Status effects the side's combatants get as the battle starts.");
}

QARN_CLASS(BattleAdvantage, BaseData) {
    QARN_STORED(enabled, blockEscape, chanceValue, playerGroupCondition, enemyGroupCondition);
    QARN_MEANS(enabled, "A battle can start with this advantage, by `chanceValue` and the arena's own settings.");
    QARN_MEANS(blockEscape, "A battle that started with this advantage cannot be escaped.");
    QARN_MEANS(chanceValue, "The chance of the advantage, worked out for the two sides' leaders.");
    QARN_MEANS(playerGroupCondition, "What the player's side gets as the battle starts with this advantage.");
    QARN_MEANS(enemyGroupCondition, "What the enemies get as the battle starts with this advantage.");
}

namespace {

// The combatant is passed as both user and target, so an effect that depends on its user works
// with the receiver's own values.
void CastOnItself(Ref<Combatant> combatant, const List<Ref<StatusEffectCast>>& effects) {
    for (auto effect : effects) {
        effect->ChangeEffect(combatant, combatant, /*isAuto=*/false, {}, {}, {}, {});
    }
}

}  // namespace

// Shared by the four bonus moments. A null or dead combatant gets nothing, so a caller that means
// to reach a dead one must bring it back to life first, as ReviveBonus does.
void BattleBonuses::AddBonus(Ref<Combatant> combatant, const List<Ref<StatusValueSetter>>& bonus,
                             const List<Ref<StatusEffectCast>>& effect) {
    if (!combatant || combatant->Status()->IsDead()) {
        return;
    }
    for (auto setter : bonus) {
        setter->Change(combatant);
    }
    CastOnItself(combatant, effect);
    // Marked after both setters and effects, so one check covers the changes of both. It is marked
    // even when both lists are empty.
    combatant->Status()->MarkStatusBoundsCheck();
}

void BattleBonuses::StartBonus(Ref<Combatant> combatant) {
    AddBonus(combatant, startSetter, startEffect);
}

void BattleBonuses::TurnBonus(Ref<Combatant> combatant) {
    AddBonus(combatant, turnSetter, turnEffect);
}

void BattleBonuses::EndBonus(Ref<Combatant> combatant) {
    AddBonus(combatant, endSetter, endEffect);
}

void BattleBonuses::ReviveBonus(Ref<Combatant> combatant) {
    // Only a dead member of a player-controlled group passes. A living member keeps its values, so
    // calling this for a whole group touches just the fallen.
    if (!reviveAfterBattle || !combatant || !combatant->Status()->IsDead() ||
        !combatant->Group()->IsPlayerControlled()) {
        return;
    }
    // Has to come before AddBonus, which returns at once for a dead combatant: in the other order
    // the member would stand up without its revive values and effects.
    combatant->Status()->SetDeathState(CombatantDeathState::Alive);
    AddBonus(combatant, reviveSetter, reviveEffect);
}

// Covers the time bar, the status changes and the effects; the first move and first phase settings
// are not applied here. Unlike AddBonus it tests neither for null nor for death, so the caller
// must pass a valid combatant.
void GroupAdvantage::Apply(Ref<Combatant> combatant) {
    auto battle = Qarn::Battle();
    if (battle->IsActiveTime()) {
        // The bar is capped at the system's maximum: with maxTimebar at 1000, a timebar of 1500
        // starts at 1000 and one of 400 stays at 400.
        combatant->Battle()->SetActionBar(std::min(timebar, battle->SystemSettings()->activeTime->maxTimebar));
    }
    for (auto setter : status) {
        setter->Change(combatant);
    }
    if (!status.IsEmpty()) {
        combatant->Status()->MarkStatusBoundsCheck();
    }
    CastOnItself(combatant, effect);
}

// A record with a plain `chance` number gets it wrapped in a FloatValue. The base class reads
// first, so that this number wins over whatever it put in chanceValue; without a `chance` entry
// that value stands.
void BattleAdvantage::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    float chance = 0.0f;
    if (data->Get("chance", chance)) {
        chanceValue = Make<FloatValue>(chance);
    }
}

}  // namespace QarnFramework
