#include "framework/combatants/effects/effect_timer.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_condition.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/effects/status_effect_setting.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"

namespace QarnFramework {

float EffectTimer::Get() const {
    return part ? part->KeptClock(slot).left : own;
}

void EffectTimer::Set(float value) {
    if (part) {
        part->KeptClock(slot).left = value;
    } else {
        own = value;
    }
}

void EffectTimer::Release() {
    if (part) {
        own = Get();
        part = {};
        slot = -1;
    }
}

// An effect carried by another combatant counts its time where that one stands, so its timers stay with it; the frame
// then leaves the count to the effects.
void CombatantEffects::KeepTimers() {
    for (auto instance : timed) {
        for (auto entry : instance->Conditions()) {
            entry->Timer().Release();
        }
        instance->DurationTimer().Release();
    }
    timed.Clear();
    clockCount = 0;
    applied.Set(owner, effect.Count());
    keepsAllTimers = true;
    for (auto instance : effect) {
        // The part keeps no more timers than it has room for: beyond that, the frame leaves them to the effects. Once
        // it is full, no later effect finds room.
        if (clockCount == kKeptClocks) {
            keepsAllTimers = false;
            break;
        }
        if (instance->Target().Get() != owner.Get() || instance->DurationTimer().KeptBy() ||
            clockCount + instance->Conditions().Count() + 1 > kKeptClocks) {
            keepsAllTimers = false;
            continue;
        }
        const bool displayOnly = instance->DisplayOnly();
        for (auto entry : instance->Conditions()) {
            Clock clock{.displayOnly = displayOnly, .ofCondition = true};
            clock.condition = entry->Setting().Get();
            Keep(entry->Timer(), clock);
        }
        Clock duration{.displayOnly = displayOnly};
        duration.effect = instance->Setting().Get();
        Keep(instance->DurationTimer(), duration);
        timed.Add(instance);
    }
}

void CombatantEffects::Keep(EffectTimer& timer, const Clock& clock) {
    const int slot = clockCount++;
    clocks[slot] = clock;
    clocks[slot].left = timer.Get();
    timer.part = this;
    timer.slot = slot;
}

CombatantEffects::Clock& CombatantEffects::KeptClock(int slot) {
    if (slot < 0 || slot >= clockCount) {
        ThrowIndexOutOfRange(slot, clockCount);
    }
    return clocks[slot];
}

// A frame in which no timer falls due only counts down: each condition's timer that `StatusEffect::TimeCheck` counts,
// and each duration that counts where the carrier is now, which it shows. Whatever else that check would do (a change,
// an event, an end) falls due in the frame, or the game is paused, and the effects see to it themselves.
bool CombatantEffects::CountDownKeptTimers(float time) {
    if (!keepsAllTimers || Qarn::Game()->Paused()) {
        return false;
    }
    const bool inBattle = carrier->InBattle();
    const auto counts = [&](const Clock& clock) {
        if (clock.ofCondition) {
            return !clock.displayOnly && clock.condition->IsChangeStatus() &&
                   clock.condition->setOn == StatusConditionSetOn::Time && clock.left >= 0.0f;
        }
        return clock.effect->endAfter == EndAfterType::Time && clock.left > 0.0f &&
               (inBattle ? clock.effect->endAfterTimeInBattle : clock.effect->endAfterTimeInField);
    };
    const std::span<Clock> kept = KeptClocks();
    for (const Clock& clock : kept) {
        if (clock.ofCondition) {
            if (counts(clock) && clock.left - time <= 0.0f) {
                return false;
            }
        } else if ((!clock.displayOnly && !clock.effect->effectEvent.IsEmpty()) ||
                   (clock.effect->endAfter == EndAfterType::Time &&
                    (counts(clock) ? clock.left - time : clock.left) <= 0.0f)) {
            return false;
        }
    }
    for (Clock& clock : kept) {
        if (!counts(clock)) {
            continue;
        }
        clock.left -= time;
        if (!clock.ofCondition) {
            if (const auto& ui = carrier->UI()) {
                ui->MarkChangeEffectTime();
            }
        }
    }
    return true;
}

}  // namespace QarnFramework
