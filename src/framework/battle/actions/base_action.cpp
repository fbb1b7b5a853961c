/*
 * Carries one battle action from its target check to the end of its user's turn. PerformAction
 * raises the blocks, enters the action in the active list and tests it; when the test passes, the
 * events run one after the other, with EventEnded starting the next. A refused action, or one
 * without events, goes to EventEnded at once, so that the same steps undo what PerformAction set
 * up. Running sub actions hold that end back until the last of them has reported through
 * SubActionFinished.
 */
#include "framework/battle/actions/base_action.h"

#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/action_results.h"
#include "framework/battle/actions/battle_event.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/display/look_at_settings.h"
#include "framework/battle/grid/grid_path.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/phase_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/events/core/base_event.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/items/slots/combatant_shortcuts.h"
#include "framework/values/variables/selected_data_helper.h"
#include "framework/values/variables/variable_handler.h"

namespace QarnFramework {

QARN_CLASS(BaseAction, Managed) {
    QARN_HOLDS(target, outOfRange, counter, finishedCallback, subActionFinishedCallback, targetRaycast, rayObject, user,
               gridPath, statusChangesTarget, predeterminedResults, events, activeEvent, variableHandler, selectedData,
               foundObjects, subAction, turnControlUser);
}

Ref<QarnFramework::TargetRaycast> BaseAction::TargetRaycast() {
    // Most actions are never aimed by a ray, so the default one is not made for each of them.
    if (targetRaycast.IsNull()) {
        targetRaycast = MakeDefault();
    }
    return targetRaycast;
}

void BaseAction::OnConstructed() {
    Managed::OnConstructed();
    CheckActionAffiliation();
}

// A level of -1 takes the highest usable one, 0 or more sets that level, and anything lower keeps
// the level the shortcut already has. The level is set on the shortcut itself before the test, so
// it stays changed even when null is returned.
Ref<AbilityAction> BaseAction::CreateAbility(Ref<Combatant> user, Ref<AbilityShortcut> ability, int level,
                                             bool checkTime, bool checkUseCosts, const char** why) {
    if (!ability) {
        return nullptr;
    }
    if (level == -1) {
        ability->SetHighestUseLevel(user);
    } else if (level >= 0) {
        ability->SetUseLevel(level);
    }
    // Counter attacks skip the time check, whatever the caller asked for.
    if (const char* hindrance = ability->Hindrance(user, checkTime && !ability->IsCounterAttack(), checkUseCosts)) {
        if (why) {
            *why = hindrance;
        }
        return nullptr;
    }
    return Make<AbilityAction>(user, ability);
}

// The side is judged against the leader of the player's active group. With no leader to compare
// with, a user the player doesn't control counts as an ally; without a user the earlier value
// stays.
void BaseAction::CheckActionAffiliation() {
    if (!user) {
        return;
    }
    if (user->IsPlayerControlled()) {
        actionAffiliation = CombatantAffiliationType::Player;
        return;
    }
    auto group = Qarn::Game()->PlayerHandler()->ActiveGroup();
    auto leader = group ? group->Leader() : nullptr;
    actionAffiliation =
        leader && user->IsEnemy(leader) ? CombatantAffiliationType::Enemy : CombatantAffiliationType::Ally;
}

// A path that is replaced gets cleared first, while setting the same path again leaves it
// untouched. Passing null clears and drops the current one.
void BaseAction::SetGridPath(Ref<QarnFramework::GridPath> path) {
    if (gridPath && gridPath != path) {
        gridPath->Clear();
    }
    gridPath = path;
}

void BaseAction::ConsumeCosts() {
    userConsumeDone = true;
}

// With ignoreCanUse set this passes even without a user, which is why PerformAction tests for the
// user on its own.
bool BaseAction::CanUse() {
    return ignoreCanUse || user;
}

// The stores that the action's events share.

Ref<VariableHandler> BaseAction::Variables() {
    // Made on first use, so a parent's store handed over by AddSubAction before the sub action
    // runs is used in place of a new one.
    if (!variableHandler) {
        variableHandler = Make<VariableHandler>(/*notifyNavigation=*/false);
    }
    return variableHandler;
}

Ref<SelectedDataHandler> BaseAction::SelectedData() {
    if (!selectedData) {
        selectedData = SelectedDataHelper::CreateSelectedData("action", Ref<Managed>(As<Managed>(Shortcut())));
    }
    return selectedData;
}

Ref<FoundObjectLists> BaseAction::FoundObjects() {
    if (!foundObjects) {
        foundObjects = Make<FoundObjectLists>();
    }
    return foundObjects;
}

bool BaseAction::AutoTarget(const List<Ref<Combatant>>&, const List<Ref<Combatant>>&, const List<Ref<Combatant>>&) {
    return false;
}

bool BaseAction::ForceFoundTargets(const List<Ref<Combatant>>&, const List<Ref<Combatant>>&,
                                   const List<Ref<Combatant>>&) {
    return false;
}

// Performing.

bool BaseAction::UserIsPlayer() {
    return user && Qarn::Game()->PlayerHandler()->IsPlayer(user);
}

void BaseAction::RaiseBlocks() {
    auto battle = Qarn::Battle();
    battle->DoAllActionsBlock(1);
    // The lift must match the raise, even when the player has moved to another combatant meanwhile.
    playerActionsBlocked = UserIsPlayer();
    if (playerActionsBlocked) {
        battle->DoPlayerActionsBlock(1);
    }
}

void BaseAction::LowerBlocks() {
    auto battle = Qarn::Battle();
    battle->DoAllActionsBlock(-1);
    if (playerActionsBlocked) {
        playerActionsBlocked = false;
        battle->DoPlayerActionsBlock(-1);
    }
}

void BaseAction::Trace(const std::string& what) {
    auto shortcut = Shortcut();
    PlayTrace::Write("action \"" + (shortcut ? shortcut->GetName() : GetClassInfo().SimpleName()) + "\" of \"" +
                     (user ? user->GetName() : std::string()) + "\": " + what);
}

// Writes a reason only when it differs from the last one written: the reasons A, A, B, A give
// three lines.
void BaseAction::TraceWait(const std::string& why) {
    if (why != tracedWait) {
        tracedWait = why;
        Trace("waits, since " + why);
    }
}

// The text starts with a semicolon because it continues a sentence; it is empty when there is no
// nearest target.
std::string BaseAction::WhyNoTargetLeft() {
    const EngineWrapper::KeptDraws kept;
    auto nearest = GetNearestTarget();
    if (!nearest) {
        return {};
    }
    const char* miss = RangeMiss(nearest);
    return "; its nearest target \"" + nearest->GetName() + "\" " + (miss ? miss : "is out of its use range");
}

void BaseAction::PerformAction() {
    ended = false;
    RaiseBlocks();
    auto battle = Qarn::Battle();
    // A member exchange hands the action to the member who comes in; the end gives the control back for the one it
    // was lifted for.
    turnControlUser = user;
    battle->AllowPlayerTurnControl(-1, turnControlUser, AllowTurnControl::WhileInAction);
    battle->Actions()->AddActive(this);
    // Comes before the use test, so that the test judges the targets as they stand after this
    // check.
    PerformCheckTargets();
    CheckActionAffiliation();
    // Without a user there is nobody to perform it, even when the use test is switched off.
    const char* why = user ? UseHindrance() : "it has no user";
    if (why && PlayTrace::Events()) {
        Trace(std::string("is not performed, since ") + why + (why == kNoTargetLeft ? tracedNoTargetLeft : ""));
    }
    if (!why) {
        StartPerforming();
        if (!events.IsEmpty()) {
            if (auto shortcuts = user->Shortcuts()) {
                shortcuts->SetActive(Shortcut());
            }
            ShowTooltip();
            StartNextEvent();
            return;
        }
        // Without events nothing else would apply the action's effect, so it is calculated here
        // directly, at the full factor of 1.
        if (!target.IsEmpty()) {
            Calculate(target, 1.0f, /*animate=*/true, nullptr, {});
        }
    }
    EventEnded();
}

/// What happens between a use test that passed and the first event.
void BaseAction::StartPerforming() {
    auto access = Qarn::Access()->Combatant();
    // Goes through a copy, so a change to the target list during these calls can't upset the loop.
    for (auto combatant : List<Ref<Combatant>>(target)) {
        if (combatant && combatant->IsEnemy(user)) {
            access->CheckAggressive(combatant, AggressionType::OnAction, user);
            access->SetAttackedBy(combatant, user, /*addFaction=*/true);
        }
    }
    if (IsType(ActionType::Ability) || IsType(ActionType::Attack) || IsType(ActionType::Item)) {
        user->Battle()->SetLastTargets(target);
    }
    user->Actions()->SetActionState(CombatantActionState::InAction);
    SetCameraLatestUser();
    // Emptied before the setup, so that PerformAction finds no leftovers from an earlier run when
    // it looks for events right after this method.
    events = {};
    ActionStartSetup();
}

void BaseAction::SetCameraLatestUser() {
    auto camera = Qarn::BattleCamera();
    auto object = user->WorldObject();
    if (blockBattleCamera || camera->IsNone() || !object || camera->latestUserActionBlock->IsBlocked(this)) {
        return;
    }
    camera->SetLatestUser(object->GetTransform(), nullptr);
}

// A single target is shown by its own transform, several by the centre of their group. An empty
// list, or a single target without an object in the scene, leaves the camera's latest damage as it
// was.
void BaseAction::SetCameraLatestDamage(const List<Ref<Combatant>>& targets) {
    auto camera = Qarn::BattleCamera();
    if (blockBattleCamera || camera->IsNone() || camera->latestDamageActionBlock->IsBlocked(this)) {
        return;
    }
    auto userObject = user ? user->WorldObject() : nullptr;
    Ref<Transform> userTransform = userObject ? userObject->GetTransform() : nullptr;
    if (targets.Count() == 1) {
        auto first = targets[0];
        auto object = first ? first->WorldObject() : nullptr;
        if (object) {
            camera->SetLatestDamage(userTransform, object->GetTransform());
        }
    } else if (targets.Count() > 1) {
        auto center = Qarn::Battle()->GetGroupCenter(targets);
        camera->SetLatestDamage(userTransform, center ? center->GetTransform() : nullptr);
    }
}

// The list must not be empty. The event leaves the list before it starts, so an empty list can
// still mean that the last event is running.
void BaseAction::GetNextEvent() {
    activeEvent = events[0];
    activeEvent->SetVariables(Variables());
    activeEvent->SetSelectedData(SelectedData());
    activeEvent->SetFoundObjects(FoundObjects());
    events.RemoveAt(0);
}

void BaseAction::StartNextEvent() {
    GetNextEvent();
    // The local reference keeps the event alive when it ends inside StartEvent, since EventEnded
    // then replaces or clears activeEvent.
    auto event = activeEvent;
    event->StartEvent(this, user ? Ref<Managed>(user->WorldObject()) : nullptr);
}

// With two events, the first call starts the second event and the next call ends the action. If
// sub actions are still running by then, it returns early, and SubActionFinished calls it again
// later.
void BaseAction::EventEnded() {
    if (!events.IsEmpty()) {
        StartNextEvent();
        return;
    }
    activeEvent = nullptr;
    // A sub action that ends after its parent has ended, or while its parent's last event is ending, must not end
    // the parent a second time.
    if (!subAction.IsEmpty() || ended) {
        return;
    }
    // Set before the steps below, so that a call coming back from one of them stops at the test
    // above.
    ended = true;
    LowerBlocks();
    auto battle = Qarn::Battle();
    battle->AllowPlayerTurnControl(1, turnControlUser, AllowTurnControl::WhileInAction);
    turnControlUser = nullptr;
    DestroyRayObject();
    if (endPhaseFlag && battle->IsPhase()) {
        if (auto phase = As<PhaseBattle>(battle->System())) {
            phase->ClearCurrentFaction();
        }
    }
    // Nobody's turn has to end here, but the action must still leave the active list and report
    // that it has finished.
    if (!user) {
        battle->Actions()->RemoveActive(this);
        battle->CheckBattleEnd();
        NotifyFinished();
        return;
    }
    ActionEndSetup();
    user->Actions()->CheckActionCombos(this);
    if (gridPath) {
        SetGridPath(nullptr);
    }
    if (auto shortcuts = user->Shortcuts()) {
        shortcuts->SetActive(nullptr);
    }
    RemoveTooltip();
    ConsumeActionTime();
    StartCounterAttacks();
    // The user becomes Available only in TurnEndCallback, which may run later, when EndTurn calls
    // back.
    user->Actions()->SetActionState(CombatantActionState::EndingAction);
    // A turn is ended from here only in active time and real time battles. A counter attack
    // doesn't end its user's turn, as it is made in answer to someone else's action.
    if ((!battle->IsActiveTime() && !battle->IsRealTime()) || IsType(ActionType::CounterAttack) ||
        !user->Battle()->CanEndTurn()) {
        TurnEndCallback();
    } else {
        user->Battle()->EndTurn(Bind(this, [this]() { TurnEndCallback(); }));
    }
}

void BaseAction::DestroyRayObject() {
    // A ray object that this action did not create is left alone.
    if (rayObjectCreated && rayObject) {
        EngineWrapper::Destroy(rayObject);
    }
}

// Takes the original cost off the used bar and the actual cost off the action bar. With a used bar
// of 50, an action bar of 100, an original cost of 50 and an actual cost of 30, they end at 0 and
// 70. Dead users and auto attacks change nothing, nor do real time battles.
void BaseAction::ConsumeActionTime() {
    if (user->Status()->IsDead() || autoAttackFlag) {
        return;
    }
    auto battle = Qarn::Battle();
    auto part = user->Battle();
    if (battle->IsActiveTime()) {
        part->SetUsedActionBar(part->UsedActionBar() - originalActionCost);
        if (actionCost > 0 && consumeTime) {
            part->SetActionBar(part->ActionBar() - actionCost);
            auto system = As<ActiveTimeBattle>(battle->System());
            // A bar can still be over the maximum after paying: 140 less a cost of 20 is 120,
            // which a maximum of 100 cuts to 100.
            if (system && part->ActionBar() >= system->maxTimebar) {
                part->SetActionBar(system->maxTimebar);
            }
        }
    } else if (battle->IsTurnBased()) {
        if (consumeTime) {
            auto system = As<TurnBasedBattle>(battle->System());
            // Only multi-turn mode with inverted order calculates a new turn value; otherwise it
            // falls to 0.
            part->SetTurnValue(system && system->mode == TurnBasedMode::MultiTurns && system->invertTurnOrder
                                   ? system->GetTurnCalculation(user)
                                   : 0.0f);
            part->SetUsedActionBar(part->UsedActionBar() - originalActionCost);
            part->SetActionBar(part->ActionBar() - actionCost);
        } else {
            part->SetUsedActionBar(part->UsedActionBar() - originalActionCost);
        }
    } else if (battle->IsPhase()) {
        part->SetUsedActionBar(part->UsedActionBar() - originalActionCost);
        if (consumeTime) {
            part->SetActionBar(part->ActionBar() - actionCost);
            part->SetTurnValue(0.0f);
        }
    }
}

// Makes the counter attacks but doesn't perform them: each goes to the battle's action handler
// with this action's user as its target. Combatants who are not Available get none.
void BaseAction::StartCounterAttacks() {
    if (Qarn::Battle()->IsRealTime()) {
        return;
    }
    for (auto combatant : List<Ref<Combatant>>(counter)) {
        if (!combatant || combatant->Actions()->ActionState() != CombatantActionState::Available) {
            continue;
        }
        auto counterAttack = combatant->Abilities()->GetCounterAttack();
        if (!counterAttack) {
            continue;
        }
        auto counterAction = Make<AbilityAction>(combatant, counterAttack);
        counterAction->SetTarget(user);
        Qarn::Battle()->Actions()->UnshiftAccess(counterAction);
    }
}

void BaseAction::TurnEndCallback() {
    user->Actions()->SetActionState(CombatantActionState::Available);
    bool dequeued = false;
    if (!IsType(ActionType::CounterAttack)) {
        // Comes after the state change, so the user is already Available when the next queued
        // action is taken. A counter attack leaves the queue alone.
        dequeued = user->Actions()->DequeueAction();
    }
    auto battle = Qarn::Battle();
    // The move AI hears of the end when no further action was dequeued, or after a counter attack,
    // but not after a death action.
    if ((IsType(ActionType::CounterAttack) || !dequeued) && !IsType(ActionType::Death) && battle->CanUseMoveAI(user)) {
        if (auto moveAI = user->Object()->MoveAI()) {
            moveAI->ActionFinished(target);
        }
    }
    // The action leaves the active list before the battle end is checked, and its finish is
    // reported last.
    battle->Actions()->RemoveActive(this);
    battle->CheckBattleEnd();
    NotifyFinished();
}

void BaseAction::NotifyFinished() {
    if (!finishedCallback.IsEmpty()) {
        // Called through a copy, so the callback may replace or clear the member while it runs.
        // When one is set, the battle's handler is not told from here.
        auto callback = finishedCallback;
        callback(this);
    } else {
        Qarn::Battle()->Actions()->Finished(this);
    }
}

// Sub actions.

void BaseAction::AddSubAction(Ref<BaseAction> action, bool shareVariables, bool shareFoundObjects) {
    if (!action) {
        return;
    }
    if (shareVariables) {
        action->SetVariables(Variables());
    }
    if (shareFoundObjects) {
        action->SetFoundObjects(FoundObjects());
    }
    // The callback and the list entry must be in place before PerformAction, since a sub action
    // without events can finish inside that call. SubActionFinished ignores actions it doesn't
    // find in the list.
    action->finishedCallback = QARN_BIND(this, SubActionFinished);
    subAction.Add(action);
    action->PerformAction();
}

void BaseAction::SubActionFinished(Ref<BaseAction> action) {
    if (!subAction.Contains(action)) {
        return;
    }
    subAction.Remove(action);
    if (!action->subActionFinishedCallback.IsEmpty()) {
        auto callback = action->subActionFinishedCallback;
        callback(action);
    }
    // If the parent's last event is still executing, the end is left to that event. With two sub
    // actions running, the first to finish changes only the list, and the second ends the parent.
    if (subAction.IsEmpty() && events.IsEmpty() && (!activeEvent || !activeEvent->Executing())) {
        EventEnded();
    }
}

// Running and stopping.

void BaseAction::Tick() {
    if (activeEvent) {
        auto event = activeEvent;
        event->Tick(Qarn::Game()->DeltaTime());
    }
}

void BaseAction::StopAction() {
    if (!activeEvent) {
        return;
    }
    // Emptied first, so that an EventEnded call caused by stopping the event can't start the next
    // one.
    events = {};
    auto event = activeEvent;
    event->StopEvent(/*clearStarter=*/false);
    // Loops over a copy, because a sub action that finishes while being stopped removes itself
    // from the list.
    for (auto sub : List<Ref<BaseAction>>(subAction)) {
        sub->StopAction();
    }
}

// The running event is not stopped; once it ends, no further event follows.
void BaseAction::ClearEvents() {
    events = {};
}

void BaseAction::MoveAITick() {
    if (!moveToTarget || !user) {
        return;
    }
    auto moveAI = user->Object()->MoveAI();
    if (!moveAI || !Qarn::Battle()->CanUseMoveAI(user)) {
        return;
    }
    // Targets are updated first, so the range test uses current ones. Movement stops only when the
    // action is in range and the move AI has also arrived; clearing the flag then makes later
    // ticks return at once.
    UpdateTargets();
    if (InRange() && moveAI->ReachedActionTarget()) {
        moveAI->Stop();
        moveToTarget = false;
    }
}

// The event starter.

void BaseAction::DontDestroy() {}

void BaseAction::OnSceneLoaded() {}

// The user's object stands in for the action, so this is null without a user.
Ref<Engine::WorldObject> BaseAction::WorldObject() {
    return user ? user->WorldObject() : nullptr;
}

}  // namespace QarnFramework
