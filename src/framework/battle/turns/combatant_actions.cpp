/*
 * Takes one combatant from choosing an action to handing it to the battle's action handler. Choose
 * and ChooseAuto open the choice and find an action by menu, AI, status effect or an action lined
 * up in nextAction. Add takes an action, swaps in a combo's replacement and asks Book to charge
 * its cost to the action bar, which may park it in actionQueue until DequeueAction sends it on. A
 * cast is kept in castingAction, where Tick advances it until it is done or CancelCast breaks it
 * off. Tick also counts down to automatic attacks. These steps share actionState, the choosing
 * flags and the owner's bar values, so the order in which they change them matters.
 */
#include "framework/battle/turns/combatant_actions.h"

#include "engine/scene/world_object.h"
#include "framework/battle/actions/ability_action.h"
#include "framework/battle/actions/action_combo.h"
#include "framework/battle/actions/action_registries.h"
#include "framework/battle/actions/base_action.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/ai/combatant_ai.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/auto_attack.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/pointer/cursor_settings.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(CombatantActions, Managed) {
    QARN_HOLDS(owner, actionQueue, nextAction, castingAction, actionCombos, actionStateChangedHandler,
               choosingStateChangedHandler, nextActionChangedHandler, castingStateChangedHandler,
               castingTimeChangedHandler);
}

namespace {

Ref<CombatantEffects> CombatantActionsEffects(Ref<Combatant> combatant) {
    return combatant->Status()->Effects();
}

/// Whether a search of the registry with the battle range keeps only those within it, as the registry's own class
/// does; a game's own class may search its own way.
bool SearchKeepsBattleRange(const CombatantHandler& combatants) {
    // Compares the runtime type of the object behind the reference, so a registry derived from
    // CombatantHandler gives false even if it changes nothing about the search.
    return typeid(combatants) == typeid(CombatantHandler);
}

}  // namespace

// The action state

void CombatantActions::SetActionState(CombatantActionState value) {
    // Setting the same state again does nothing at all: no event, and neither autoAttacking nor
    // waitForAction is touched.
    if (value == actionState) {
        return;
    }
    actionState.Set(owner, value);
    // Both states mark the end of what the combatant was doing. If that was an automatic attack,
    // its flag is used up and the next interval starts counting from here; otherwise waitForAction
    // is released.
    if (value == CombatantActionState::Available || value == CombatantActionState::EndingAction) {
        if (autoAttacking) {
            autoAttacking = false;
            autoAttackTime = owner->Setting()->autoAttack->GetInterval(owner);
        } else {
            waitForAction = false;
        }
    }
    actionStateChangedHandler(owner);
}

void CombatantActions::FireActionStateChanged() {
    actionStateChangedHandler(owner);
}

void CombatantActions::SetBlockActionUse(bool value) {
    if (value != blockActionUse) {
        blockActionUse = value;
        owner->UI()->MarkChangeShortcuts();
    }
}

// Choosing

void CombatantActions::SetIsChoosing(bool value) {
    // Past this check the value really changes, so exactly one of the two control calls below
    // runs. The -1 on entering and the 1 on leaving therefore stay in balance.
    if (value == isChoosingAction) {
        return;
    }
    auto battle = Qarn::Battle();
    if (isChoosingAction) {
        battle->AllowPlayerTurnControl(1, owner, AllowTurnControl::WhileChoosing);
    }
    // Must be set before SelectingGridHighlight, which reads it to decide between showing and
    // removing the highlight. Pre-choosing ends here in both directions.
    isChoosingAction = value;
    isPreChoosing = false;
    if (value) {
        battle->AllowPlayerTurnControl(-1, owner, AllowTurnControl::WhileChoosing);
    }
    SelectingGridHighlight(/*doHighlight=*/true);
    choosingStateChangedHandler(owner);

    auto cursor = Qarn::Control()->Cursor();
    if (value) {
        owner->Battle()->SetActionTimeRunning(true);
        // Choose looks at the AI's decision time right after this method returns, so it has to be
        // set here.
        if (owner->IsAIControlled()) {
            battle->SetDecisionTime(owner);
        }
        if (cursor) {
            cursor->ShowAttackRange(owner);
        }
    } else {
        if (cursor) {
            cursor->RemoveAttackRange(owner);
            cursor->RemoveAttackRangeCursorOver(owner);
        }
        // Undoes the AddChoosingCombatant call with which Choose and ChooseAuto begin.
        battle->RemoveChoosingCombatant(owner);
    }
    if (owner->IsPlayerControlled() && owner->Group()->InGridFormation()) {
        owner->Group()->GridFormation()->Highlight(owner, value);
    }
}

void CombatantActions::FireChoosingStateChanged() {
    choosingStateChangedHandler(owner);
}

bool CombatantActions::CanChoose() {
    // An automatic attack moves the state away from Available, but it does not keep the combatant
    // from choosing its own action meanwhile.
    if (actionState != CombatantActionState::Available && !autoAttacking) {
        return false;
    }
    return CanContinueChoosing();
}

// The same test without the action state. Pre-choosing counts as choosing, so a combatant whose
// turn is just starting is not asked a second time.
bool CombatantActions::CanContinueChoosing() {
    if (owner->Status()->IsDead() || finishedChoosing || isPreChoosing || isChoosingAction ||
        CombatantActionsEffects(owner)->BlockAllActions()) {
        return false;
    }
    return Qarn::Battle()->CanChoose(owner);
}

// Returns true when the choice must stop. The turn has then been ended here already, so the caller
// only has to return.
bool CombatantActions::CannotChooseNow() {
    if (owner->Status()->CheckDeath() || owner->Status()->IsDead() || !owner->Battle()->InBattle()) {
        isPreChoosing = false;
        owner->Battle()->EndTurnCommand(/*isSilent=*/false);
        return true;
    }
    return false;
}

// With newTurn the choice runs in two passes: the first starts the turn and returns, and the
// callback enters again with newTurn false. After that the first rule that applies wins, in this
// order: AI decision time, automatic grid move, blocking effects, forced attack, a prepared next
// action, then menu or AI.
void CombatantActions::Choose(bool newTurn, bool autoCallMenu) {
    auto battle = Qarn::Battle();
    battle->AddChoosingCombatant(owner);
    isPreChoosing = true;
    battle->FireLatestTurn(owner);
    if (newTurn) {
        owner->Battle()->StartTurn(
            /*canPerform=*/true, Bind(this, [this, autoCallMenu]() { Choose(/*newTurn=*/false, autoCallMenu); }));
        return;
    }
    // Starting the turn may have changed the combatant's condition, so death and leaving the
    // battle are checked again before the choice opens.
    if (CannotChooseNow()) {
        return;
    }
    SetIsChoosing(true);
    // Returns with isChoosingAction still true and no action handed on, so the combatant keeps its
    // place while its decision time is running.
    if (owner->IsAIControlled() && owner->AI()->DecisionTime() > 0) {
        return;
    }
    if (StartAutoGridMove(autoCallMenu)) {
        return;
    }

    auto effects = CombatantActionsEffects(owner);
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    auto combatants = Qarn::Game()->Combatants();
    // Under this effect the allies stand in for the enemies too, so the target search in
    // ForcedAttack finds the same combatants in both lists.
    if (effects->AttackAllies()) {
        combatants->Get(allies, owner, /*addPlayerGroup=*/true, Range::Battle(), Consider::No, Consider::Ignore,
                        Consider::Yes, CheckCombatant2());
        enemies = allies;
    } else {
        combatants->Get(allies, enemies, owner, /*addPlayerGroup=*/true, Range::Battle(), Consider::Ignore,
                        Consider::Yes, CheckCombatant2());
    }

    // A forced attack that is blocked or has nobody to hit becomes a NoneAction, so the choice
    // still ends with an action. Without an attack effect, an empty enemy list does not matter
    // here.
    if (effects->BlockAllActions() || (effects->AutoAttack() && (effects->BlockAttack() || enemies.IsEmpty())) ||
        (effects->AttackAllies() && (effects->BlockAttack() || allies.IsEmpty()))) {
        AddAccess(Make<NoneAction>(owner, /*isSilent=*/false), /*newTurn=*/false);
        return;
    }
    if (effects->AutoAttack() || effects->AttackAllies()) {
        ForcedAttack(allies, enemies);
        return;
    }
    if (!nextAction.IsEmpty()) {
        auto action = nextAction[0];
        // Taken out of the list before it is handed on, so the same prepared action cannot be
        // picked again during that call.
        nextAction.RemoveAt(0);
        AddAccess(action, /*newTurn=*/false);
        nextActionChangedHandler(owner);
        return;
    }
    if (!owner->IsAIControlled()) {
        // Neither AI nor player will choose for this combatant, so its turn ends instead of
        // waiting for input.
        if (!owner->IsPlayerControlled()) {
            owner->Battle()->EndTurnCommand(/*isSilent=*/false);
            return;
        }
        battle->ResetCursorOverCombatant();
        // Here the method ends without an action: the combatant stays choosing until the player's
        // pick arrives. Without the automatic menu call only the camera is pointed at the
        // combatant, if it has an object in the scene.
        if (autoCallMenu) {
            owner->Battle()->ShowBattleMenu();
        } else if (auto camera = Qarn::BattleCamera(); camera && !camera->IsNone()) {
            if (auto object = owner->WorldObject()) {
                camera->SetMenuUser(object->GetTransform(), object->GetTransform());
            }
        }
        return;
    }
    // Stays empty where this side may not decide for the AI. The empty action is handed on all the
    // same.
    Ref<BaseAction> action;
    if (Qarn::Access()->Combatant()->HasBattleAIAuthority()) {
        action = owner->AI()->GetAction(allies, enemies, /*checkTime=*/true, /*checkUseCosts=*/true,
                                        SearchKeepsBattleRange(*combatants));
    }
    AddAccess(action, /*newTurn=*/false);
}

// Returns true when the player was sent into a grid move selection, in which case Choose must not
// go on to open the menu or pick an action.
bool CombatantActions::StartAutoGridMove(bool autoCallMenu) {
    auto battle = Qarn::Battle();
    auto system = battle->System();
    bool holds = false;
    // Only a player's combatant without AI, in a running battle with a grid, gets the automatic
    // move. With FirstAction it also needs firstAction, which is used up below whatever the
    // outcome.
    if (battle->IsBattleRunning() && system && battle->Grid() && owner->IsPlayerControlled() &&
        !owner->IsAIControlled()) {
        holds = system->playerAutoGridMove == AutoGridMoveType::Always ||
                (system->playerAutoGridMove == AutoGridMoveType::FirstAction && firstAction);
    }
    if (!holds) {
        firstAction = false;
        return false;
    }
    const bool canMove = owner->Grid()->CanMove();
    firstAction = false;
    if (!canMove) {
        return false;
    }
    auto menu = owner->Battle()->BattleMenu();
    if (!menu) {
        return false;
    }
    // Tells the selection whether there is a menu to return to. With the automatic menu call the
    // menu is stored as a reset, otherwise as a back step if the battle allows one; if neither
    // applies, there is no way back.
    bool backToMenu = false;
    if (autoCallMenu) {
        menu->StoreReset();
        backToMenu = true;
    } else if (battle->IsMenuBackAllowed()) {
        menu->StoreBack();
        backToMenu = true;
    }
    menu->StartGridMoveSelection(Ref<GridMoveShortcut>(), backToMenu, system->canCancelAutoGridMove);
    return true;
}

// Expects that Choose has already ruled out blocked attacks and empty target lists.
void CombatantActions::ForcedAttack(const List<Ref<Combatant>>& allies, const List<Ref<Combatant>>& enemies) {
    if (owner->IsAIControlled()) {
        owner->AI()->SetRealTimeTimeout(owner->Setting()->aiTimeout);
        // Without AI authority an empty action is handed on, as in Choose, instead of one decided
        // on this side.
        if (!Qarn::Access()->Combatant()->HasBattleAIAuthority()) {
            AddAccess({}, /*newTurn=*/false);
            return;
        }
    }
    auto action = Make<AbilityAction>(owner, owner->Abilities()->GetCurrentBaseAttack());
    // An attack on allies may prefer any of them; otherwise the targets of the last action come
    // first. AutoTarget gets its own copy of the list, so changes to it do not reach the lists
    // here.
    const auto& preferred = CombatantActionsEffects(owner)->AttackAllies() ? allies : owner->Battle()->LastTargets();
    action->AutoTarget(List<Ref<Combatant>>(preferred), allies, enemies);
    AddAccess(action, /*newTurn=*/false);
}

// Lets the AI choose even for a combatant that is not AI controlled. It follows the same two
// passes as Choose but looks at no decision time, attack effects, prepared actions or menu.
void CombatantActions::ChooseAuto(bool newTurn) {
    Qarn::Battle()->AddChoosingCombatant(owner);
    isPreChoosing = true;
    if (newTurn) {
        owner->Battle()->StartTurn(/*canPerform=*/true, Bind(this, [this]() { ChooseAuto(/*newTurn=*/false); }));
        return;
    }
    if (CannotChooseNow()) {
        return;
    }
    SetIsChoosing(true);
    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    auto combatants = Qarn::Game()->Combatants();
    combatants->Get(allies, enemies, owner, /*addPlayerGroup=*/true, Range::Battle(), Consider::Ignore,
                    Consider::Ignore, CheckCombatant2());
    AddAccess(owner->AI()->GetAction(allies, enemies, /*checkTime=*/true, /*checkUseCosts=*/true,
                                     SearchKeepsBattleRange(*combatants)),
              /*newTurn=*/false);
}

void CombatantActions::SelectingGridHighlight(bool doHighlight) {
    auto battle = Qarn::Battle();
    if (!battle->Grid() || !owner->Grid()->Cell()) {
        return;
    }
    // The kind of highlight depends on who is choosing: the player's own combatant, an enemy of
    // the active group's leader, or anyone else as an ally. Without a leader the last case
    // applies.
    auto highlights = Qarn::BattleSystem()->gridHighlights;
    GridHighlightType type = GridHighlightType::SelectingAlly;
    Ref<GridHighlight> setting = highlights->selectingAllyHighlight;
    if (owner->IsPlayerControlled()) {
        type = GridHighlightType::SelectingPlayer;
        setting = highlights->selectingPlayerHighlight;
    } else if (auto leader = Qarn::Game()->ActiveGroup()->Leader(); leader && owner->IsEnemy(leader)) {
        type = GridHighlightType::SelectingEnemy;
        setting = highlights->selectingEnemyHighlight;
    }
    if (!setting || !setting->enable) {
        return;
    }
    // doHighlight alone is not enough: SetIsChoosing passes true on leaving as well, and the
    // cleared isChoosingAction then leads to the branch that removes the highlight.
    // selectingCellHighlight makes sure each start is matched by a single stop.
    if (doHighlight && isChoosingAction) {
        if (!selectingCellHighlight) {
            selectingCellHighlight = true;
            owner->Grid()->HighlightCells(type);
        }
    } else if (selectingCellHighlight) {
        selectingCellHighlight = false;
        owner->Grid()->StopHighlightCells(type);
    }
}

// Handing actions on

void CombatantActions::Add(Ref<BaseAction> action, bool newTurn) {
    auto battlePart = owner->Battle();
    auto handler = Qarn::Battle()->Actions();
    // If no new turn can begin, the handler still receives an empty action, and nothing is charged
    // or changed here.
    if (newTurn && !battlePart->InitNewTurn(/*canPerform=*/true)) {
        handler->AddAccess({});
        return;
    }
    if (action) {
        // The first combo with a replacement wins, so the order of actionCombos is their priority.
        // This comes before Book so that the cost and type of the replacement count, not those of
        // the action first chosen. The loop runs over a copy, which stays valid if a call changes
        // the list.
        for (auto combo : List<Ref<ActionCombo>>(actionCombos)) {
            if (auto replacement = combo->GetReplacementAction(action)) {
                action = replacement;
                break;
            }
        }
    }
    battlePart->EndBattleMenu(/*cancel=*/false);
    SetIsChoosing(false);

    // A second grid move is dropped while the first is selected or under way. The handler then
    // gets an empty action.
    if (action && action->IsType(ActionType::GridMove) &&
        battlePart->GridMoveState() != QarnFramework::GridMoveState::Available) {
        action = {};
    }
    // False means that Book has already dealt with the action, by queueing it or by sending a
    // NoneAction in its place.
    if (action && !Book(action)) {
        return;
    }
    actionFired = true;
    handler->AddAccess(action);
}

// Returns true when the caller should hand the action on now. The cost is charged at the moment of
// choosing, even for an action that has to wait, so the next choice sees what is left.
bool CombatantActions::Book(Ref<BaseAction> action) {
    auto battle = Qarn::Battle();
    auto battlePart = owner->Battle();
    // Counter attacks, automatic attacks and actions of the dead are free: they are neither
    // checked against the bar nor charged to it.
    const bool booked =
        !owner->Status()->IsDead() && !action->IsType(ActionType::CounterAttack) && !action->autoAttackFlag;
    const float cost = action->ActionCost();
    const bool gridMove = action->IsType(ActionType::GridMove);
    auto refuse = [this]() {
        Qarn::Battle()->Actions()->AddAccess(Make<NoneAction>(owner, /*isSilent=*/false));
        return false;
    };
    if (battle->IsActiveTime()) {
        auto activeTime = Qarn::BattleSystem()->activeTime;
        if (booked) {
            // With multiChoice the costs add up to the limit: at maxTimebar 2 and 1.5 used, a cost
            // of 0.5 gives 2 and fits, a cost of 1 gives 2.5 and is refused. Without it only the
            // first action fits, whatever it costs.
            const bool fits = activeTime->multiChoice ? battlePart->UsedActionBar() + cost <= activeTime->maxTimebar
                                                      : battlePart->UsedActionBar() == 0;
            if (!fits) {
                return refuse();
            }
            battlePart->SetUsedActionBar(battlePart->UsedActionBar() + cost);
        }
        if (gridMove) {
            battlePart->SetGridMoveState(QarnFramework::GridMoveState::Selected);
        }
        // The action waits if the bar is still below the border, if others are waiting, or if one
        // has been sent out. Testing the queue keeps the actions in the order they were chosen.
        if (battlePart->ActionBar() < activeTime->actionBorder || !actionQueue.IsEmpty() || actionFired) {
            actionQueue.Add(action);
            return false;
        }
        return true;
    }
    if (battle->IsTurnBased() || battle->IsPhase()) {
        if (booked) {
            // The bar must cover everything booked so far. With a bar of 3 and 2 used, a cost of 1
            // makes 3 and passes, while a cost of 2 makes 4 and is refused.
            if (battlePart->ActionBar() < battlePart->UsedActionBar() + cost) {
                return refuse();
            }
            battlePart->SetUsedActionBar(battlePart->UsedActionBar() + cost);
        }
    }
    if (gridMove) {
        battlePart->SetGridMoveState(QarnFramework::GridMoveState::Selected);
    }
    return true;
}

// Sends the next waiting action and returns true, or closes the round and returns false.
bool CombatantActions::DequeueAction() {
    auto battlePart = owner->Battle();
    if (!actionQueue.IsEmpty()) {
        actionFired = true;
        waitForAction = true;
        battlePart->SetDefending(false);
        auto action = actionQueue[0];
        actionQueue.RemoveAt(0);
        Qarn::Battle()->Actions()->AddAccess(action);
        return true;
    }
    actionFired = false;
    finishAttackQueue = false;
    // The turn's bar is spent, or the choice was ended early. Raising the used value to the bar
    // covers the second case: with a bar of 3, 1 used and finishedChoosing set, 3 counts as used
    // and no further costly action can be booked.
    if (finishedChoosing || battlePart->UsedActionBar() >= battlePart->ActionBar()) {
        battlePart->SetUsedActionBar(battlePart->ActionBar());
        battlePart->SetReceiveActionsPerTurn(true);
    }
    finishedChoosing = false;
    waitForAction = false;
    return false;
}

bool CombatantActions::AllowPerformingAction(bool isAutoAttack) {
    if (actionState != CombatantActionState::Available) {
        return false;
    }
    if (!Qarn::Battle()->IsActiveTime()) {
        return true;
    }
    auto battlePart = owner->Battle();
    // What has been booked must first be filled: with 2 used, a bar of 1.5 holds the action back
    // and a bar of 2 lets it through.
    if (battlePart->ActionBar() < battlePart->UsedActionBar()) {
        return false;
    }
    // A queue being finished and automatic attacks need not reach the threshold configured below.
    if (finishAttackQueue || isAutoAttack) {
        return true;
    }
    auto activeTime = Qarn::BattleSystem()->activeTime;
    switch (activeTime->useTimebarAction) {
        case UseTimebarAction::ActionBorder:
            return battlePart->ActionBar() >= activeTime->actionBorder;
        case UseTimebarAction::MaxTimebar:
            return battlePart->ActionBar() >= activeTime->maxTimebar;
        case UseTimebarAction::EndTurn:
            return finishedChoosing;
    }
    return false;
}

// Resets the turn and bar values only. The waiting actions, the action state and a running cast
// are left to Clear.
void CombatantActions::Removed() {
    actionFired = false;
    finishAttackQueue = false;
    finishedChoosing = false;
    auto battlePart = owner->Battle();
    battlePart->SetTurnState(CombatantTurnState::BeforeTurn);
    battlePart->SetReceiveActionsPerTurn(true);
    waitForAction = false;
    battlePart->SetTurnValue(0);
    battlePart->SetActionBar(0);
    battlePart->SetUsedActionBar(0);
}

// Next actions

void CombatantActions::AddNextAction(Ref<BaseAction> action, NextBattleActionChange actionChange) {
    if (!action) {
        return;
    }
    // With A and B prepared, adding C as First gives C, A, B; as Set it leaves C alone; any other
    // value gives A, B, C.
    switch (actionChange) {
        case NextBattleActionChange::First:
            nextAction.Insert(0, action);
            break;
        case NextBattleActionChange::Set:
            nextAction.Clear();
            nextAction.Add(action);
            break;
        default:
            nextAction.Add(action);
            break;
    }
    nextActionChangedHandler(owner);
}

// Only looks at the first prepared action; Choose is what takes it out.
Ref<BaseAction> CombatantActions::GetNextAction() {
    return nextAction.IsEmpty() ? Ref<BaseAction>() : nextAction[0];
}

// Raises no event, unlike AddNextAction. FireNextActionChanged is there for that.
void CombatantActions::ClearNextActions() {
    nextAction.Clear();
}

void CombatantActions::FireNextActionChanged() {
    nextActionChangedHandler(owner);
}

// Casting

bool CombatantActions::IsCasting() {
    // Needs both the state and an action. The cast queries below rely on this before they use
    // castingAction.
    return actionState == CombatantActionState::Casting && castingAction;
}

Ref<BaseAction> CombatantActions::GetCastingAction() {
    return actionState == CombatantActionState::Casting ? castingAction : Ref<BaseAction>();
}

bool CombatantActions::CanCastMove() {
    return IsCasting() && castingAction->CastMove();
}

bool CombatantActions::CanCancelCast() {
    return IsCasting() && castingAction->CanCancelCasting();
}

float CombatantActions::CastTime() {
    // -1 means that no cast is running, which keeps it apart from a cast that has just begun at 0.
    return IsCasting() ? castingAction->CastTime() : -1.0f;
}

float CombatantActions::CastTimeMax() {
    return IsCasting() ? castingAction->CastTimeMax() : -1.0f;
}

// The action must not be empty, since it is asked for CastMove right away.
void CombatantActions::CastAction(Ref<BaseAction> action) {
    castingAction = action;
    if (actionState != CombatantActionState::Casting) {
        actionState.Set(owner, CombatantActionState::Casting);
        actionStateChangedHandler(owner);
    }
    if (!action->CastMove()) {
        // Adds one hold on movement. CancelCast, TickCast and Clear each take it back under the
        // same CastMove condition, so a new way of ending a cast has to do so too.
        CombatantActionsEffects(owner)->ChangeStopMovement(1);
    }
    FireCastingStateChanged();
}

void CombatantActions::CancelCast() {
    if (!IsCasting()) {
        return;
    }
    // Kept in a local reference because castingAction is emptied before the battle's handler is
    // told about the action.
    auto action = castingAction;
    // The action has the last word: if it refuses, the cast goes on and nothing here has changed
    // yet.
    if (!action->CancelCasting()) {
        return;
    }
    auto setting = owner->Setting();
    if (!setting->blockFlyingTextsCastCancel) {
        if (auto shortcut = action->Shortcut()) {
            Qarn::Access()->Battle()->ShowCastCancelFlyingText(shortcut->GetName(), owner, Ref<WorldObject>(),
                                                               As<IContentSimple>(shortcut));
        }
    }
    if (owner->IsAIControlled()) {
        owner->AI()->SetRealTimeTimeout(setting->aiTimeout);
    }
    SetActionState(CombatantActionState::Available);
    if (!action->CastMove()) {
        CombatantActionsEffects(owner)->ChangeStopMovement(-1);
    }
    waitForAction = false;
    auto battle = Qarn::Battle();
    if (!action->autoAttackFlag && (battle->IsActiveTime() || battle->IsTurnBased() || battle->IsPhase())) {
        auto battlePart = owner->Battle();
        // The cost leaves both values, so it is lost and not refunded. With a bar of 3, 2 used and
        // a cost of 1, the result is 2 and 1: what can still be spent remains 1.
        battlePart->SetActionBar(battlePart->ActionBar() - action->ActionCost());
        battlePart->SetUsedActionBar(battlePart->UsedActionBar() - action->ActionCost());
    }
    castingAction = {};
    FireCastingStateChanged();
    // Comes after the bar values are corrected, because with an empty queue it compares them to
    // decide whether the turn's bar is spent.
    DequeueAction();
    // A cancelled cast never reaches its end, for which some systems wait before anyone goes on.
    battle->Actions()->CastCanceled(action);
}

void CombatantActions::FireCastingStateChanged() {
    castingStateChangedHandler(owner);
    castingTimeChangedHandler();
}

// Combos

void CombatantActions::InitActionCombos() {
    // Builds the list anew, so the progress of earlier combos is gone. Defaults come first and an
    // ID already present is skipped: defaults 1 and 2 with own combos 2 and 5 give 1, 2, 5.
    knownActionCombos.Clear();
    actionCombos.Clear();
    auto setting = owner->Setting();
    if (!setting->replaceDefaultActionCombos) {
        for (int comboID : Qarn::BattleSettings()->defaultActionCombo) {
            AddActionCombo(comboID);
        }
    }
    for (int comboID : setting->actionCombo) {
        AddActionCombo(comboID);
    }
}

void CombatantActions::AddActionCombo(int comboID) {
    if (knownActionCombos.Contains(comboID)) {
        return;
    }
    // knownActionCombos holds the IDs of the entries in actionCombos, so both lists must always
    // change together.
    knownActionCombos.Add(comboID);
    actionCombos.Add(Make<ActionCombo>(comboID));
}

void CombatantActions::RemoveActionCombo(int comboID) {
    if (!knownActionCombos.Contains(comboID)) {
        return;
    }
    knownActionCombos.Remove(comboID);
    for (int i = 0; i < actionCombos.Count(); ++i) {
        if (actionCombos[i]->ID() == comboID) {
            actionCombos.RemoveAt(i);
            break;
        }
    }
}

bool CombatantActions::HasActionCombo(int comboID) {
    return knownActionCombos.Contains(comboID);
}

void CombatantActions::CheckActionCombos(Ref<BaseAction> performedAction) {
    for (auto combo : List<Ref<ActionCombo>>(actionCombos)) {
        combo->CheckStageIncrease(performedAction);
    }
    // This action may have started a combo's time. Tick recounts only while combosRun is set, so
    // it has to be brought up to date here.
    CountRunningCombos();
}

// Does not recount combosRun; if it is set, the next Tick does.
void CombatantActions::ResetActionCombos() {
    for (auto combo : List<Ref<ActionCombo>>(actionCombos)) {
        combo->Reset();
    }
}

// Per frame and life cycle

void CombatantActions::CountRunningCombos() {
    combosRun.Set(owner, actionCombos.Any([](const Ref<ActionCombo>& combo) { return combo->TimeRuns(); }));
}

void CombatantActions::Tick(float battleTime) {
    if (!actionCombos.IsEmpty()) {
        for (auto combo : List<Ref<ActionCombo>>(actionCombos)) {
            combo->Tick(owner);
        }
    }
    if (combosRun) {
        CountRunningCombos();
    }
    // A cast waits while an automatic attack is under way, unless the cast is that attack's own.
    if (actionState == CombatantActionState::Casting && castingAction &&
        (!autoAttacking || castingAction->autoAttackFlag) && Qarn::Battle()->IsCastTimeTick()) {
        TickCast(battleTime);
    }
    TickAutoAttack(battleTime);
}

// Called only while castingAction is set. With a maximum of 2 and ticks of 0.5, the first three
// only report the time and the fourth reaches 2 and completes the cast.
void CombatantActions::TickCast(float battleTime) {
    auto action = castingAction;
    action->SetCastTime(action->CastTime() + battleTime);
    if (action->CastTime() < action->CastTimeMax()) {
        castingTimeChangedHandler();
        return;
    }
    action->SetIsCasted(true);
    // Emptied before the events below, so listeners no longer see a cast. The local reference
    // keeps the action for the rest of the method.
    castingAction = {};
    if (actionState != CombatantActionState::InAction) {
        actionState.Set(owner, CombatantActionState::InAction);
        actionStateChangedHandler(owner);
    }
    waitForAction = false;
    if (!action->CastMove()) {
        CombatantActionsEffects(owner)->ChangeStopMovement(-1);
    }
    FireCastingStateChanged();
    // Comes last, so the action goes on only once state, movement and events are settled.
    Qarn::Battle()->Actions()->ActionCasted(action);
}

void CombatantActions::TickAutoAttack(float battleTime) {
    // Only a fighter that is free to act attacks by itself; the rest look nothing up. The part's own flags are
    // looked at before the battle's and the setting's.
    auto battlePart = owner->Battle();
    if (!battlePart->InBattle() || autoAttacking || actionState != CombatantActionState::Available ||
        !battlePart->EnableAutoAttack() || battlePart->Defending()) {
        return;
    }
    auto battle = Qarn::Battle();
    if (!battle->IsDynamicCombat() || !battle->CanAutoAttack() || (isChoosingAction && battle->MenuBlockAutoAttack())) {
        return;
    }
    auto autoAttack = owner->Setting()->autoAttack;
    if (autoAttack->type == AutoAttackType::None) {
        return;
    }
    // The time runs only while the checks above pass, and the attack comes on a later tick than
    // the one that uses it up: 0.3 left with ticks of 0.2 goes to 0.1, then to -0.1, and the third
    // tick attacks.
    if (autoAttackTime > 0) {
        autoAttackTime -= battleTime;
        return;
    }
    if (CombatantActionsEffects(owner)->BlockAllActions()) {
        return;
    }
    // If there is no action to perform, the time stays used up and the next tick tries again.
    if (auto action = autoAttack->GetAction(owner)) {
        // Set before the action is handed on, so that SetActionState recognises its end as that of
        // an automatic attack even if it finishes within the call.
        autoAttacking = true;
        AddAccess(action, /*newTurn=*/false);
    }
}

void CombatantActions::Clear(bool start) {
    actionQueue.Clear();
    finishedChoosing = false;
    actionFired = false;
    finishAttackQueue = false;
    SetIsChoosing(false);
    waitForAction = false;
    // Must come before castingAction is emptied: the handler has to drop the cast, and a hold on
    // movement has to be released.
    if (actionState == CombatantActionState::Casting && castingAction) {
        Qarn::Battle()->Actions()->RemoveCasting(castingAction);
        if (!castingAction->CastMove()) {
            CombatantActionsEffects(owner)->ChangeStopMovement(-1);
        }
    }
    castingAction = {};
    // Cleared before the state changes; otherwise SetActionState would take this for the end of an
    // automatic attack and start a new interval.
    autoAttacking = false;
    SetActionState(CombatantActionState::Available);
    owner->AI()->Clear();
    nextAction.Clear();
    if (start) {
        // The first attack may come anywhere from at once to one full interval later, rather than
        // after a fixed wait.
        autoAttackTime = EngineWrapper::Range(0.0f, owner->Setting()->autoAttack->GetInterval(owner));
    }
    FireCastingStateChanged();
    nextActionChangedHandler(owner);
}

// Saving

Ref<DataObject> CombatantActions::SaveGame() {
    auto data = Make<DataObject>();
    // Without combos the key is left out, which LoadGame takes as nothing to restore.
    if (!actionCombos.IsEmpty()) {
        List<Ref<DataObject>> combos;
        for (auto combo : actionCombos) {
            combos.Add(combo->SaveGame());
        }
        data->Set("actionCombos", combos);
    }
    return data;
}

void CombatantActions::LoadGame(Ref<DataObject> data) {
    // Every combatant saves its combos with this key.
    static const DataKey kCombos("actionCombos");
    List<Ref<DataObject>> entries;
    // With no data or no saved combos, those set up from the settings stay as they are.
    if (!data || !data->Get(kCombos, entries)) {
        return;
    }
    const int count = Qarn::ActionCombos()->Count();
    for (auto entry : entries) {
        auto combo = Make<ActionCombo>(entry);
        // Skips saved combos that no longer exist: with 5 registered, IDs 0 to 4 are valid and 5
        // is passed over.
        if (combo->ID() < 0 || combo->ID() >= count) {
            continue;
        }
        // A combo that the combatant's settings gave it already takes over the saved progress.
        const int known = knownActionCombos.IndexOf(combo->ID());
        if (known < 0) {
            knownActionCombos.Add(combo->ID());
            actionCombos.Add(combo);
            continue;
        }
        // Replaced in its own place, so the combo keeps its priority when Add looks for a
        // replacement.
        for (int i = 0; i < actionCombos.Count(); ++i) {
            if (actionCombos[i]->ID() == combo->ID()) {
                actionCombos[i] = combo;
                break;
            }
        }
    }
    // A saved combo may still be running.
    CountRunningCombos();
}

}  // namespace QarnFramework
