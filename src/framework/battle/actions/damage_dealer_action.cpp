#include "framework/battle/actions/damage_dealer_action.h"

#include "framework/battle/actions/battle_event.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(DamageDealerAction, BaseAction) {
    QARN_HOLDS(baseAction, flyingTextTargetObject);
}

DamageDealerAction::DamageDealerAction(Ref<BaseAction> action, const List<Ref<Combatant>>& targets,
                                       Ref<Engine::WorldObject> flyingTextTargetObject,
                                       const List<Ref<BattleEvent>>& hitEvents, float zoneDamageFactor)
    : BaseAction(action ? action->User() : nullptr),
      baseAction(action),
      zoneDamageFactor(zoneDamageFactor),
      flyingTextTargetObject(flyingTextTargetObject) {
    // The hit keeps copies of the lists it is given. Its targets are `target`, the plain list that every action owns
    // and that its events' steps and the owning action's affect range change in place; holding the maker's list
    // instead would take that field of every kind of action. The one maker, a damage zone, builds both lists for
    // this hit and keeps neither, so nobody can tell the copies from the lists they were made from.
    target = targets;
    events = hitEvents;
}

Ref<IShortcut> DamageDealerAction::Shortcut() {
    return baseAction ? baseAction->Shortcut() : nullptr;
}

bool DamageDealerAction::ConsumeDone() {
    return baseAction && baseAction->ConsumeDone();
}

void DamageDealerAction::SetConsumeDone(bool value) {
    if (baseAction) {
        baseAction->SetConsumeDone(value);
    }
}

bool DamageDealerAction::CanTarget(Ref<Combatant> combatant) {
    return baseAction && baseAction->CanTarget(combatant);
}

void DamageDealerAction::PerformAction() {
    finished = false;
    RaiseBlocks();
    Qarn::Battle()->Actions()->AddActive(this);
    if (CanUse()) {
        auto access = Qarn::Access()->Combatant();
        for (auto combatant : List<Ref<Combatant>>(target)) {
            if (combatant && combatant->IsEnemy(user)) {
                access->CheckAggressive(combatant, AggressionType::OnAction, user);
                access->SetAttackedBy(combatant, user, /*addFaction=*/true);
            }
        }
        if (baseAction && (baseAction->IsType(ActionType::Ability) || baseAction->IsType(ActionType::Attack) ||
                           baseAction->IsType(ActionType::Item))) {
            user->Battle()->SetLastTargets(target);
        }
        if (!events.IsEmpty()) {
            StartNextEvent();
            return;
        }
        if (!target.IsEmpty()) {
            Calculate(target, 1.0f, /*animate=*/true, nullptr, {});
        }
    }
    EventEnded();
}

void DamageDealerAction::Calculate(List<Ref<Combatant>>& targets, float damageFactor, bool animate,
                                   Ref<Engine::WorldObject> flyingTextObject, const ActionCalculationFinished& notify) {
    if (!baseAction) {
        notify(nullptr);
        return;
    }
    baseAction->damageMultiplier = damageMultiplier;
    baseAction->Calculate(targets, damageFactor * zoneDamageFactor, animate,
                          flyingTextTargetObject ? flyingTextTargetObject : flyingTextObject, notify);
}

void DamageDealerAction::EventEnded() {
    if (!events.IsEmpty()) {
        StartNextEvent();
        return;
    }
    activeEvent = nullptr;
    if (finished) {
        return;
    }
    finished = true;
    DestroyRayObject();
    auto battle = Qarn::Battle();
    battle->Actions()->RemoveActive(this);
    battle->CheckBattleEnd();
    LowerBlocks();
}

}  // namespace QarnFramework
