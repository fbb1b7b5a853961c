/*
 * Carries battle actions from a waiting queue through casting and performing to their end. Add and
 * Unshift fill the queue, NextPerformable takes out the first action that may run, and AddActive
 * and RemoveActive bracket the time it is performed. Actions being cast wait in a list of their
 * own until ActionCasted or CastCanceled. Special actions, which are joins and some natural
 * deaths, are kept apart while active, and their end is not reported to the battle system. With no
 * battle system, Add performs actions directly instead of queueing them.
 */
#include "framework/battle/turns/battle_action_handler.h"

#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/gui/pointer/cursor_settings.h"

namespace QarnFramework {

QARN_CLASS(BattleActionHandler, Managed) {
    QARN_HOLDS(actionList, activeActions, castingActions, specialActions);
}

namespace {

Ref<BaseBattle> HandlerSystem() {
    return Qarn::Battle()->System();
}

// The death check has to run before IsDead is read, so that the answer reflects its outcome.
bool HandlerIsDead(Ref<Combatant> user) {
    user->Status()->CheckDeath();
    return user->Status()->IsDead();
}

}  // namespace

// AddActive and RemoveActive both use this to pick a list, so the answer for an action must not
// change between the two calls. For a natural death it depends on the current battle system;
// without one, such a death is special.
bool BattleActionHandler::IsSpecial(Ref<BaseAction> action) {
    if (Is<JoinBattleAction>(action)) {
        return true;
    }
    auto death = As<DeathAction>(action);
    if (!death || !death->natural) {
        return false;
    }
    auto system = HandlerSystem();
    return !system || system->DeathImmediately();
}

bool BattleActionHandler::IsRunning() {
    return Qarn::Battle()->System() && !Qarn::Battle()->BattleEnd();
}

bool BattleActionHandler::Contains(const List<Ref<BaseAction>>& list, std::initializer_list<ActionType> types) {
    for (auto action : list) {
        for (auto type : types) {
            if (action && action->IsType(type)) {
                return true;
            }
        }
    }
    return false;
}

// The queue

void BattleActionHandler::Add(Ref<BaseAction> action) {
    auto system = HandlerSystem();
    // Outside a battle system there is no queue to wait in: the action is performed at once,
    // unless IsCasting reports a cast.
    if (!system) {
        if (action) {
            action->ActionAdded();
            if (!action->IsCasting()) {
                action->PerformAction();
            }
        }
        return;
    }
    if (Qarn::Battle()->BattleEnd()) {
        return;
    }
    if (action) {
        action->CheckTargetAggressive();
        action->ActionAdded();
        // Favoured actions go to the very front, so the latest one leads: with A and B queued,
        // adding D and then E this way gives E, D, A, B.
        const bool first = (Is<DefendAction>(action) && system->DefendFirst()) ||
                           (Is<EscapeAction>(action) && system->EscapeFirst()) ||
                           (Is<ChangeMemberAction>(action) && system->ChangeMemberFirst());
        if (first) {
            actionList.Insert(0, action);
        } else {
            actionList.Add(action);
        }
    }
    // Called after the insertion, so the system finds the action already queued. It is also called
    // when the action is empty.
    system->ActionAdded(action);
}

void BattleActionHandler::Unshift(Ref<BaseAction> action) {
    auto system = HandlerSystem();
    if (!system) {
        Add(action);
        return;
    }
    if (Qarn::Battle()->BattleEnd() || !action) {
        return;
    }
    action->ActionAdded();
    // A special action is performed on the spot; it does not enter the queue and the system is not
    // told of it.
    if (IsSpecial(action)) {
        action->PerformAction();
        return;
    }
    action->CheckTargetAggressive();
    actionList.Insert(0, action);
    system->ActionUnshifted(action);
}

Ref<BaseAction> BattleActionHandler::NextPerformable() {
    const bool onGrid = !Qarn::Battle()->Grid().IsNull();
    // The index moves on only when an entry stays. Removing index 0 shifts the next action into
    // index 0, and advancing then would skip it.
    for (int i = 0; i < actionList.Count();) {
        auto action = actionList[i];
        auto user = action->User();
        if (!user) {
            ++i;
            continue;
        }
        // A dead user's actions are dropped, counter attacks included; a death must survive this
        // so that it can still be performed.
        if (HandlerIsDead(user) && !action->IsType(ActionType::Death)) {
            actionList.RemoveAt(i);
            continue;
        }
        // A finished cast qualifies whatever its user's state. Others need an available user, and
        // then deaths and counter attacks skip the permission that ordinary actions must get.
        const bool qualifies =
            action->IsCasted() || (user->Actions()->ActionState() == CombatantActionState::Available &&
                                   (action->IsType(ActionType::Death) || action->IsType(ActionType::CounterAttack) ||
                                    user->Actions()->AllowPerformingAction(action->autoAttackFlag)));
        // On a grid, range and pending movement do not hold an action back here. Elsewhere an
        // action out of range, or still moving to its target, stays queued and later ones get
        // their chance.
        if (qualifies && (onGrid || (action->InRange() && !action->moveToTarget))) {
            actionList.RemoveAt(i);
            return action;
        }
        if (PlayTrace::Events()) {
            action->TraceWait(WhyItWaits(action, qualifies));
        }
        ++i;
    }
    return {};
}

std::string BattleActionHandler::WhyItWaits(Ref<BaseAction> action, bool qualifies) {
    // Lives until the function returns, so it spans the target and range queries below.
    const EngineWrapper::KeptDraws kept;
    auto actions = action->User()->Actions();
    // The reasons follow the order of NextPerformable's tests, so the text names the first one
    // that held the action back.
    if (!qualifies) {
        switch (actions->ActionState()) {
            case CombatantActionState::Casting:
                return "its user casts another action";
            case CombatantActionState::InAction:
            case CombatantActionState::EndingAction:
                return "its user is busy with another action";
            case CombatantActionState::Available:
                break;
        }
        return "its user's timebar has not reached the point its battle system asks for";
    }
    if (action->moveToTarget) {
        return "its user moves to its target first";
    }
    auto nearest = action->GetNearestTarget();
    const char* miss = action->RangeMiss(nearest);
    return "its nearest target \"" + (nearest ? nearest->GetName() : std::string()) + "\" " +
           (miss ? miss : "is out of its use range");
}

void BattleActionHandler::ChangeOrderFromUser(Ref<Combatant> combatant, int change) {
    if (!IsRunning()) {
        return;
    }
    List<Ref<BaseAction>> moved;
    for (int i = 0; i < actionList.Count(); ++i) {
        auto action = actionList[i];
        // An action moved towards the back can be met again by this walk; `moved` stops it from
        // being shifted twice. Deaths and counter attacks are not moved on request.
        if (action->User() != combatant || moved.Contains(action) || action->IsType(ActionType::CounterAttack) ||
            action->IsType(ActionType::Death)) {
            continue;
        }
        const int count = actionList.Count();
        actionList.RemoveAt(i);
        // The position is limited to the queue's ends. In a queue of 4, an action at index 1 with
        // a change of 5 lands at min(6, 3) = 3, and with a change of -3 it lands at 0. The count
        // is taken before the removal, so count - 1 appends.
        actionList.Insert(std::max(0, std::min(i + change, count - 1)), action);
        moved.Add(action);
    }
}

// Affects the queue alone, where the user's deaths and counter attacks stay. Removed is called on
// the user's actions even if nothing was taken out.
void BattleActionHandler::RemoveFromUser(Ref<Combatant> combatant) {
    if (!IsRunning()) {
        return;
    }
    actionList.RemoveIf([&](const Ref<BaseAction>& action) {
        return action->User() == combatant && !action->IsType(ActionType::CounterAttack) &&
               !action->IsType(ActionType::Death);
    });
    combatant->Actions()->Removed();
}

void BattleActionHandler::RemoveTarget(Ref<Combatant> target) {
    if (!IsRunning()) {
        return;
    }
    for (int i = 0; i < actionList.Count();) {
        auto action = actionList[i];
        if (!action->target.Contains(target) || action->IsType(ActionType::Death)) {
            ++i;
        } else if (action->IsType(ActionType::CounterAttack)) {
            // A counter attack is dropped whole when it loses this target; other actions stay
            // queued with the target struck out, even if none is left. Deaths keep their target.
            actionList.RemoveAt(i);
        } else {
            action->target.Remove(target);
            ++i;
        }
    }
}

// Empties the queue only; actions already casting or being performed carry on.
void BattleActionHandler::ClearStack() {
    actionList.Clear();
}

// Casting

void BattleActionHandler::StartCasting() {
    for (int i = 0; i < actionList.Count();) {
        auto action = actionList[i];
        auto user = action->User();
        if (!user) {
            ++i;
        } else if (HandlerIsDead(user) && !action->IsType(ActionType::Death)) {
            actionList.RemoveAt(i);
        } else if (user->Actions()->AllowPerformingAction(action->autoAttackFlag) && action->IsCasting()) {
            actionList.Remove(action);
        } else {
            ++i;
        }
    }
}

void BattleActionHandler::AddCasting(Ref<BaseAction> action) {
    castingActions.Add(action);
}

void BattleActionHandler::RemoveCasting(Ref<BaseAction> action) {
    castingActions.Remove(action);
}

void BattleActionHandler::ActionCasted(Ref<BaseAction> action) {
    auto battle = Qarn::Battle();
    auto system = battle->System();
    if (!system || IsSpecial(action)) {
        action->PerformAction();
    } else if (battle->IsActiveTime() && !system->IsDynamicCombat()) {
        castingActions.Remove(action);
        actionList.Add(action);
    } else {
        system->PerformAction(action);
    }
}

void BattleActionHandler::CastCanceled(Ref<BaseAction> action) {
    castingActions.Remove(action);
    // Without dynamic combat these systems wait for the cast to end; a cancelled cast would hold them for ever.
    auto battle = Qarn::Battle();
    // Special actions are left out, matching Finished, which does not report them either.
    if (battle->IsBattleRunning() && (battle->IsTurnBased() || battle->IsPhase()) &&
        !battle->System()->IsDynamicCombat() && action && !IsSpecial(action)) {
        battle->System()->ActionFinished(action);
    }
}

// Performing

void BattleActionHandler::AddActive(Ref<BaseAction> action) {
    // ActionCasted can pass an action on without taking it off the casting list, so it is removed
    // here once it becomes active.
    castingActions.Remove(action);
    if (IsSpecial(action)) {
        specialActions.Add(action);
    } else {
        activeActions.Add(action);
    }
    Qarn::Control()->Cursor()->ShowInAction(action);
}

void BattleActionHandler::RemoveActive(Ref<BaseAction> action) {
    if (IsSpecial(action)) {
        specialActions.Remove(action);
    } else {
        activeActions.Remove(action);
        auto camera = Qarn::Battle()->CameraSettings();
        // The camera lets go of its latest user when the last ordinary action ends. With two
        // active, the first removal changes nothing and the second clears it; special actions do
        // not count.
        if (camera && !camera->IsNone() && activeActions.IsEmpty()) {
            camera->SetLatestUser({}, {});
        }
    }
    Qarn::Control()->Cursor()->RemoveInAction(action);
}

void BattleActionHandler::Finished(Ref<BaseAction> action) {
    auto system = HandlerSystem();
    // An empty action is still reported to the system; the test before IsSpecial keeps it from
    // being examined.
    if (!system || (action && IsSpecial(action))) {
        return;
    }
    system->ActionFinished(action);
}

bool BattleActionHandler::IsLatestActive(Ref<BaseAction> action) {
    // AddActive appends, so the last entry is the newest. The empty test prevents an index of -1.
    return !activeActions.IsEmpty() && activeActions[activeActions.Count() - 1] == action;
}

// Stopping leaves an action in its list; the walks go by index over the live lists, as actions may end others.

void BattleActionHandler::StopActiveActions() {
    for (int i = 0; i < activeActions.Count(); ++i) {
        activeActions[i]->StopAction();
    }
}

void BattleActionHandler::StopActiveActions(Ref<Combatant> user) {
    for (int i = 0; i < activeActions.Count(); ++i) {
        if (auto action = activeActions[i]; action->User() == user) {
            action->StopAction();
        }
    }
}

// Queued actions move first, then special and active ones tick. An action that becomes active
// during the earlier passes is therefore reached in the same call.
void BattleActionHandler::Tick() {
    for (int i = 0; i < actionList.Count(); ++i) {
        if (auto action = actionList[i]; action->moveToTarget) {
            action->MoveAITick();
        }
    }
    for (int i = 0; i < specialActions.Count(); ++i) {
        specialActions[i]->Tick();
    }
    for (int i = 0; i < activeActions.Count(); ++i) {
        activeActions[i]->Tick();
    }
}

// When ending immediately, only deaths and joins hold the battle open, wherever they are listed.
// Otherwise any action being performed does too. An ordinary attack still in the queue blocks
// neither way, but once active it blocks the second.
bool BattleActionHandler::CanEndBattle(bool endImmediately) {
    if (endImmediately) {
        return !Contains(actionList, {ActionType::Death, ActionType::Join}) &&
               !Contains(specialActions, {ActionType::Death, ActionType::Join}) &&
               !Contains(activeActions, {ActionType::Death, ActionType::Join});
    }
    if (!specialActions.IsEmpty() || !activeActions.IsEmpty()) {
        return false;
    }
    return actionList.IsEmpty() || !Contains(actionList, {ActionType::Death, ActionType::Join});
}

void BattleActionHandler::Clear() {
    actionList.Clear();
    activeActions.Clear();
    specialActions.Clear();
}

}  // namespace QarnFramework
