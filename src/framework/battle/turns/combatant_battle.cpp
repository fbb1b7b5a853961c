/*
 * Keeps one combatant's state for the length of a battle and moves it through its turns. Battle
 * start and end both pass through `ClearBattle`, which brings the shared values back to a known
 * state. A turn runs as a chain of callbacks, because scene events may take time: `StartTurn`
 * leads over cell and combatant events to `InitNewTurn`, and `EndTurn` leads over its events and
 * `FinishTurnEnd` to the after-turn state. Meanwhile `Tick` counts the timed values down, and the
 * setters tell their listeners about changes. Choosing and queueing actions is left to the owner's
 * actions part, whose flags decide much of what happens here.
 */
#include "framework/battle/turns/combatant_battle.h"

#include "framework/battle/actions/command_actions.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_statistic.h"
#include "framework/battle/core/use_block.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/commands/grid_move_command_settings.h"
#include "framework/battle/grid/commands/grid_orientation_selection_settings.h"
#include "framework/battle/grid/grid_cell_event.h"
#include "framework/battle/menu/active_battle_menu.h"
#include "framework/battle/move_ai/move_ai_component.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/targeting/target_helper.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/remove_temporary_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_links.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/scene/movement_settings.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/core/qarn_core.h"
#include "framework/game/state/game_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/journal/factions/faction_handler.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(CombatantBattle, Managed) {
    QARN_HOLDS(owner, battleMenu, combatantLinks, reuseBlock, removeTemporaryAbility, battleStateChangedHandler,
               battleStatistic, turnStateChangeHandler, turnValueChangeHandler, actionBarChangeHandler,
               simpleActionBarChangeHandler, actionTimeChangeHandler, delayTimeChangeHandler, lastTargets,
               attackedByCombatant, killedByCombatant, gridMoveRangeChangeHandler, simpleGridMoveRangeChangeHandler);
}

CombatantBattle::CombatantBattle(Ref<Combatant> owner) : owner(owner) {
    // The statistic exists only when the settings ask for it at construction, so the code that
    // clears, saves or loads it has to test it for null.
    if (auto settings = Qarn::BattleSettings(); settings && settings->battleStatistics->useStatictics) {
        battleStatistic = Make<BattleStatistic>();
    }
}

namespace {

/// The running battle on a grid, with the combatant standing on a cell of it.
Ref<BattleGridCellComponent> CombatantBattleGridCell(Ref<Combatant> combatant) {
    auto battle = Qarn::Battle();
    // No running battle, no grid and a combatant that stands on no cell all give a null cell, and
    // the callers then skip their cell work.
    if (!battle->IsBattleRunning() || !battle->Grid()) {
        return {};
    }
    return combatant->Grid()->Cell();
}

/// Runs the cell's events of that kind for the combatant, and then `next`, at once when there are none.
void CombatantBattleRunCellEvents(Ref<BattleGridCellComponent> cell, GridCellEventStartType startType,
                                  Ref<Combatant> combatant, const Notify& next) {
    if (cell && cell->HasEvents()) {
        auto handler = Make<GridCellEventHandler>(cell, startType);
        // A cell can have events but none of this start type. The handler is then dropped and
        // `next` runs at once, so the turn chain goes on either way.
        if (handler->HasEvents()) {
            handler->Start(combatant, next);
            return;
        }
    }
    next();
}

// Lets a step of the turn chain be started with an empty callback.
void CombatantBattleCall(const Notify& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

// Returns true when at least one reuse block ran out. `EndBattle` and `InitNewTurn` call
// `FireChanged` themselves in that case, while here the news is left to the caller.
bool CombatantBattle::Tick(float battleTime) {
    bool blockEnded = false;
    if (!reuseBlock->IsEmpty()) {
        // The loop walks a copy because its body removes entries from the held list.
        for (auto block : List<Ref<UseBlock>>(reuseBlock)) {
            if (block->ReduceTime(battleTime, owner)) {
                reuseBlock.Change(owner, [&](auto& blocks) { blocks.Remove(block); });
                blockEnded = true;
            }
        }
    }
    if (!removeTemporaryAbility->IsEmpty()) {
        for (auto remove : List<Ref<RemoveTemporaryAbility>>(removeTemporaryAbility)) {
            if (remove->ReduceTime(battleTime)) {
                // The ability is taken from the owner first and its record dropped after that.
                // Dropping the record alone would leave the ability with the combatant.
                remove->Remove(owner);
                removeTemporaryAbility.Change(owner, [&](auto& removals) { removals.Remove(remove); });
            }
        }
    }
    if (delayTime > 0) {
        delayTime.Set(owner, delayTime - battleTime);
        // A step can overshoot: with 0.3 left and a `battleTime` of 0.5 the delay becomes -0.2 and
        // is put back to 0. The test above then skips it on later ticks, so listeners hear of the
        // end once.
        if (delayTime < 0) {
            delayTime.Set(owner, 0.0f);
            delayTimeMax = 0;
        }
        delayTimeChangeHandler();
    }
    // The action time runs on the GUI time delta and not on `battleTime`, so it takes no argument.
    TickActionTime();
    return blockEnded;
}

// Taking part

void CombatantBattle::StartBattle() {
    ClearBattle(/*start=*/true);
}

// Removes the blocks and temporary abilities that are marked to end with the battle; the others
// outlive it and go on being counted down. This comes before `ClearBattle`, which doesn't touch
// either list.
void CombatantBattle::EndBattle() {
    owner->Object()->SetBattleSpot(Ref<WorldObject>());
    owner->Status()->Effects()->EndBattle();
    bool blockEnded = false;
    for (auto block : List<Ref<UseBlock>>(reuseBlock)) {
        if (block->IsRemoveOnBattleEnd()) {
            reuseBlock.Change(owner, [&](auto& blocks) { blocks.Remove(block); });
            blockEnded = true;
        }
    }
    for (auto remove : List<Ref<RemoveTemporaryAbility>>(removeTemporaryAbility)) {
        if (remove->IsRemoveOnBattleEnd()) {
            remove->Remove(owner);
            removeTemporaryAbility.Change(owner, [&](auto& removals) { removals.Remove(remove); });
        }
    }
    ClearBattle(/*start=*/false);
    // The change is reported once, however many blocks ended, and after the reset, so that
    // listeners read the values as they are outside battle.
    if (blockEnded) {
        owner->FireChanged(/*markUIChanged=*/false);
    }
}

// Shared by `ClearBattle` and `Death`. Listeners hear only about values that weren't already 0,
// and the maximum of the action bar is left as it is.
void CombatantBattle::ResetBattleValues() {
    if (turnValue != 0) {
        turnValue = 0;
        turnValueChangeHandler();
    }
    SetActionBar(0);
    SetUsedActionBar(0);
    if (delayTime != 0) {
        delayTime.Set(owner, 0.0f);
        delayTimeMax = 0;
        delayTimeChangeHandler();
    }
    gridMoveState = QarnFramework::GridMoveState::Available;
}

// Used for both ends of a battle, with `start` choosing the few steps that differ. Starting also
// resets everything, so nothing left from an earlier battle can leak into the new one.
void CombatantBattle::ClearBattle(bool start) {
    Qarn::Access()->Combatant()->ClearAttackedBy(owner);
    lastTargets.Clear();
    killedByCombatant = {};
    // Goes before the reset of the actions part: `EndBattleMenu` does nothing unless the combatant
    // is still marked as choosing.
    EndBattleMenu(/*cancel=*/true);
    owner->Actions()->Clear(start);
    SetTurnState(CombatantTurnState::BeforeTurn);

    receiveActionsPerTurn = true;
    SetActionTimeRunning(false);
    itemStolen = false;
    moneyStolen = false;
    // `InitNewTurn` counts up before anything else reads the turn, so the first turn of a battle
    // is number 1.
    currentTurn = 0;
    lastTurnIndex = -1;
    ResetBattleValues();

    auto settings = Qarn::BattleSettings();
    // Without `battleReset` the statistic adds up over several battles.
    if (battleStatistic && settings->battleStatistics->battleReset) {
        battleStatistic->Clear();
    }
    inBattle.Set(owner, start);
    owner->Status()->MarkResetStatus();

    auto object = owner->Object();
    if (auto moveAI = object->MoveAI()) {
        moveAI->ClearTarget(/*remember=*/Qarn::Battle()->CanUseMoveAI(owner));
    }
    // At the start the move range is filled already here, since the combatant may be asked for it
    // before its first turn. At the end the combatant leaves its cell, so no later cell lookup
    // finds it on the grid.
    if (start) {
        owner->Group()->CheckFormationGridFormation();
        InitGridMoveRange();
        owner->Abilities()->ResetUseCounts(UseCountResetType::BattleStart);
    } else {
        owner->Grid()->SetCell({});
        owner->Abilities()->ResetUseCounts(UseCountResetType::BattleEnd);
        if (settings->clearCombatantLinksBattleEnd && HasCombatantLinks()) {
            combatantLinks->Clear();
        }
    }
    auto moveSettings = owner->Setting()->moveSettings;
    if (moveSettings->useMoveAI && moveSettings->useBattleMoveAI) {
        if (auto moveAI = object->MoveAI()) {
            // The battle's move AI replaces the combatant's own for as long as the battle lasts;
            // the end puts the original one back.
            moveAI->ChangeMoveAI(start ? moveSettings->battleMoveAI : moveAI->OriginalMoveID());
        }
    }

    owner->UI()->MarkChange();
    // Listeners are called when `inBattle`, the grid values and the move AI are settled, but
    // before the start effects are set, so they can't count on those effects yet.
    battleStateChangedHandler(owner);
    owner->Status()->Effects()->SetStartEffects();
    owner->Animations()->UpdateAnimations();
}

void CombatantBattle::Escape() {
    // For a group under player control the escape of one member is an escape from the whole
    // battle. Any other combatant leaves alone, and not as a dead one.
    if (owner->Group()->IsPlayerControlled()) {
        Qarn::Battle()->BattleEscaped();
    } else {
        Qarn::Battle()->RemoveCombatant(owner, /*died=*/false, /*useDestroy=*/true);
    }
}

void CombatantBattle::Death() {
    ResetBattleValues();
    const int faction = owner->Group()->FactionID();
    const float sympathy = owner->Setting()->sympathyChange;
    // `attackedByFaction` holds each faction once, so two attackers from faction 3 lead to a
    // single `MemberKilled` for it. The copy keeps the loop intact should the call change the
    // list.
    for (int attacker : List<int>(attackedByFaction)) {
        Qarn::Game()->Faction()->MemberKilled(faction, attacker, sympathy);
    }
}

void CombatantBattle::FireBattleStateChanged() {
    battleStateChangedHandler(owner);
}

// Made on first use, so calling this creates the links. `HasCombatantLinks` answers without
// creating them and suits a mere question better.
Ref<QarnFramework::CombatantLinks> CombatantBattle::CombatantLinks() {
    if (!combatantLinks) {
        combatantLinks = Make<QarnFramework::CombatantLinks>();
    }
    return combatantLinks;
}

bool CombatantBattle::HasCombatantLinks() {
    return combatantLinks && combatantLinks->Has();
}

// Turns

void CombatantBattle::StartTurn(bool canPerform, const Notify& callback) {
    // The order is cell events, then the combatant's own turn start events, then `InitNewTurn`,
    // then `callback`. Each stage is handed to the one before it as its continuation, so a stage
    // that takes several frames holds up the rest.
    auto afterCellEvents = Bind(
        this, [this, canPerform](Notify then) { RunTurnStartEvents(canPerform, then); }, callback);
    CombatantBattleRunCellEvents(CombatantBattleGridCell(owner), GridCellEventStartType::StartTurn, owner,
                                 afterCellEvents);
}

void CombatantBattle::RunTurnStartEvents(bool canPerform, Notify callback) {
    auto finish = Bind(
        this,
        [this, canPerform](Notify then) {
            // The callback runs whatever `InitNewTurn` returns, so being called back doesn't mean
            // that the combatant is still alive.
            InitNewTurn(canPerform);
            if (then) {
                then();
            }
        },
        callback);
    auto events = owner->Setting()->eventSettings->TurnStartEvents();
    // The cell events before this may have ended the battle. The start events are skipped then,
    // but the turn is still set up and the callback still runs.
    if (Qarn::Battle()->IsBattleRunning() && events && events->HasEvent(owner)) {
        events->StartEvent(owner, finish);
    } else {
        CombatantBattleCall(finish);
    }
}

// Passes a turn in which the combatant may not act. The turn still counts: blocks and temporary
// abilities lose a turn, and the effects are checked for both its start and its end.
void CombatantBattle::StartEndTurn(const Notify& callback) {
    StartTurn(/*canPerform=*/false, Bind(
                                        this, [this](Notify then) { EndTurn(then); }, callback));
}

// Sets up the new turn and returns false when the combatant is dead afterwards. Things that last a
// number of turns are counted down here, and those that last a time in `Tick`.
bool CombatantBattle::InitNewTurn(bool canPerform) {
    gridMoveState = QarnFramework::GridMoveState::Available;
    ++currentTurn;
    owner->Abilities()->ResetUseCounts(UseCountResetType::TurnStart);
    owner->UI()->MarkChange();

    bool blockEnded = false;
    for (auto block : List<Ref<UseBlock>>(reuseBlock)) {
        if (block->ReduceTurn(owner)) {
            reuseBlock.Change(owner, [&](auto& blocks) { blocks.Remove(block); });
            blockEnded = true;
        }
    }
    for (auto remove : List<Ref<RemoveTemporaryAbility>>(removeTemporaryAbility)) {
        if (remove->ReduceTurn()) {
            remove->Remove(owner);
            removeTemporaryAbility.Change(owner, [&](auto& removals) { removals.Remove(remove); });
        }
    }
    owner->Status()->Effects()->CheckTurn(/*turnStart=*/true);

    // Without `canPerform` the state stays at `BeforeTurn`, the move range isn't refilled and a
    // defending combatant goes on defending.
    if (canPerform) {
        SetTurnState(CombatantTurnState::InTurn);
        // Waiting keeps the turn open, as `CanEndTurn` refuses while it is set.
        owner->Actions()->SetIsWaiting(true);
        owner->Actions()->SetFirstAction(true);
        isDefending = false;
        auto battle = Qarn::Battle();
        battle->TransferPlayerControl(owner, /*reset=*/false);
        battle->AllowPlayerTurnControl(-1, owner, AllowTurnControl::Always);
        battle->TurnBonus(owner);
        InitGridMoveRange();
        if (auto menuSettings = Qarn::GUI()->Settings();
            menuSettings && menuSettings->useTurnFlash && menuSettings->hudTurnFlash) {
            owner->UI()->StartFade(menuSettings->hudTurnFlash, /*blink=*/false);
        }
    } else {
        SetTurnState(CombatantTurnState::BeforeTurn);
    }
    if (blockEnded) {
        owner->FireChanged(/*markUIChanged=*/false);
    }
    // Asked last, because the turn effects checked above may have cost the combatant its life.
    return !owner->Status()->CheckDeath();
}

// Ends the turn on the combatant's side by handing the battle an empty action, so that the battle
// goes on as it does after a real one. Which steps are needed depends on the battle system.
void CombatantBattle::EndTurnCommand(bool isSilent) {
    // Closed without cancelling: the battle isn't told of a cancelled menu, and the choosing flag
    // is cleared by `InitTurnEnd` right after.
    EndBattleMenu(/*cancel=*/false);
    InitTurnEnd(/*stopActionTime=*/true);
    auto battle = Qarn::Battle();
    if (battle->Grid()) {
        Qarn::BattleSystem()->gridSettings->CloseSelections(owner);
    }
    auto actions = owner->Actions();
    if (battle->IsTurnBased() || battle->IsPhase()) {
        actions->AddAccess(Make<NoneAction>(owner, isSilent), /*newTurn=*/false);
        // Marks the whole bar as spent. With a bar of 5 and 5 used, an action that costs 1 would
        // need 6, so `CanUse` refuses it.
        SetUsedActionBar(actionBar);
        return;
    }
    if (battle->IsActiveTime()) {
        // In active time an action that is queued or already fired ends the turn itself, and an
        // empty action on top would be one too many. Only when there is neither does the code go
        // on to add one.
        if (actions->Count() >= 1 || actions->Fired()) {
            if (!actions->Fired()) {
                actions->DequeueAction();
            }
            return;
        }
    } else if (!battle->IsRealTime()) {
        return;
    }
    actions->AddAccess(Make<NoneAction>(owner, isSilent), /*newTurn=*/false);
}

void CombatantBattle::InitTurnEnd(bool stopActionTime) {
    owner->Actions()->SetIsChoosing(false);
    SetActionTimeRunning(stopActionTime);
    auto battle = Qarn::Battle();
    // A real time battle has no turns to close, so the flag isn't set there. Where it is set,
    // `EndTurn` clears it again.
    if (battle->IsTurnBased() || battle->IsPhase() || battle->IsActiveTime()) {
        owner->Actions()->SetFinishedChoosing(true);
    }
}

// True when nothing is left that would hold the turn open: no choice, no waiting, no action under
// way and none in the queue.
bool CombatantBattle::CanEndTurn() {
    auto actions = owner->Actions();
    // In real time a combatant can often choose again at once, so being able to choose doesn't
    // count against the end there.
    if (!Qarn::Battle()->IsRealTime() && actions->CanChoose()) {
        return false;
    }
    if (actions->IsChoosing() || actions->IsWaiting()) {
        return false;
    }
    const auto state = actions->ActionState();
    // `EndingAction` passes as well, so the turn can be ended while the last action is just
    // finishing.
    if (state != CombatantActionState::Available && state != CombatantActionState::EndingAction) {
        return false;
    }
    return actions->Count() == 0;
}

// Ends the turn in stages: turn end events, orientation on the grid, cell events, then the
// after-turn state and `callback`. The time bar stands still from here until the last stage, so
// the events can't cost the combatant any of its next turn.
void CombatantBattle::EndTurn(const Notify& callback) {
    SetActionTimeRunning(false);
    timeBarRunning = false;
    owner->Actions()->SetFinishedChoosing(false);
    owner->Status()->Effects()->CheckTurn(/*turnStart=*/false);
    owner->Abilities()->ResetUseCounts(UseCountResetType::TurnEnd);
    auto battle = Qarn::Battle();
    battle->AllowPlayerTurnControl(1, owner, AllowTurnControl::Always);
    battle->TransferPlayerControl(owner, /*reset=*/true);

    auto afterEvents = Bind(
        this, [this](Notify then) { FinishTurnEnd(then); }, callback);
    auto events = owner->Setting()->eventSettings->TurnEndEvents();
    if (events && events->HasEvent(owner)) {
        events->StartEvent(owner, afterEvents);
    } else {
        CombatantBattleCall(afterEvents);
    }
}

void CombatantBattle::FinishTurnEnd(Notify callback) {
    // Each way through this method has to reach `close`. If one didn't, `timeBarRunning` would
    // stay false, the state would not become `AfterTurn`, and the caller would wait for its
    // callback.
    auto close = Bind(
        this,
        [this](Notify then) {
            timeBarRunning = true;
            SetTurnState(CombatantTurnState::AfterTurn);
            if (then) {
                then();
            }
        },
        callback);
    // Off the grid there is nothing to turn towards and no cell with events, so the turn closes at
    // once.
    if (!CombatantBattleGridCell(owner)) {
        CombatantBattleCall(close);
        return;
    }
    // The cell events are those of the cell the combatant stands on once it has turned.
    auto cellEvents = Bind(
        this,
        [this](Notify then) {
            CombatantBattleRunCellEvents(owner->Grid()->Cell(), GridCellEventStartType::EndTurn, owner, then);
        },
        Notify(close));
    auto system = Qarn::Battle()->System();
    if (system && system->gridTurnEndOrientation) {
        ChooseGridOrientation(cellEvents, /*canCancel=*/true);
    } else {
        CombatantBattleCall(cellEvents);
    }
}

void CombatantBattle::SetTurnState(CombatantTurnState value) {
    // Setting the same state again calls no listener and leaves the highlights alone.
    if (value == turnState) {
        return;
    }
    auto highlights = Qarn::BattleSystem()->gridHighlights;
    const bool onCell = !CombatantBattleGridCell(owner).IsNull();
    // Has to be read before `turnState` changes, since the highlight can depend on it and the old
    // one must be known to be stopped.
    const auto before = onCell ? highlights->GetCombatantCellHighlight(owner) : GridHighlightType::None;
    turnState = value;
    turnStateChangeHandler(owner);
    // The cell is looked up again because a listener may have moved the combatant off the grid or
    // ended the battle.
    if (onCell && CombatantBattleGridCell(owner)) {
        const auto after = highlights->GetCombatantCellHighlight(owner);
        if (after != before) {
            owner->Grid()->StopHighlightCells(before);
            owner->Grid()->HighlightCells(after);
        }
    }
}

void CombatantBattle::SetTurnValue(float value) {
    if (value != turnValue) {
        turnValue = value;
        turnValueChangeHandler();
    }
}

// The action bar

void CombatantBattle::ChangeBar(float& field, float value) {
    // The value is compared as it was passed, before negative ones are raised to 0: -2 on a bar at
    // 3 stores 0 and tells the listeners.
    if (value == field) {
        return;
    }
    field = value <= 0 ? 0.0f : value;
    actionBarChangeHandler(owner);
    simpleActionBarChangeHandler();
}

// Isn't capped at `maxActionBar`; a caller that wants this limit has to apply it.
void CombatantBattle::SetActionBar(float value) {
    ChangeBar(actionBar, value);
}

void CombatantBattle::SetUsedActionBar(float value) {
    ChangeBar(usedActionBar, value);
}

void CombatantBattle::SetMaxActionBar(float value) {
    ChangeBar(maxActionBar, value);
}

// Turn based and phase battles check the combatant's own bar: with a bar of 3 and 2 used, a cost
// of 1 fits and a cost of 2 doesn't. Active time checks the limit shared by all: with a
// `maxTimebar` of 100 and 60 used, 40 fits and 41 doesn't. Other systems set no limit here.
bool CombatantBattle::CanUse(float actionCost) {
    auto battle = Qarn::Battle();
    if (battle->IsTurnBased() || battle->IsPhase()) {
        return owner->Actions()->IsChoosing() && actionBar >= usedActionBar + actionCost;
    }
    if (battle->IsActiveTime()) {
        return usedActionBar + actionCost <= Qarn::BattleSystem()->activeTime->maxTimebar;
    }
    return true;
}

// The action time

void CombatantBattle::InitActionTime(float time, bool keepUnusedTime) {
    // Unused time is added on top: 4 left and a new 10 make 14, both as the time left and as the
    // maximum.
    if (keepUnusedTime) {
        time += actionTime->left;
    }
    SetActionTimeLeft(time <= 0 ? 0.0f : time);
    actionTimeMax = time < 0 ? 0.0f : time;
    actionTimeChangeHandler();
}

void CombatantBattle::TickActionTime() {
    // No system counts down a stopped or spent action time, so the battle is asked only about a running one.
    if (!actionTime->running || actionTime->left <= 0.0f || !Qarn::Battle()->CanDecreaseActionTime(owner)) {
        return;
    }
    SetActionTimeLeft(actionTime->left - Qarn::Core()->GUITimeDelta());
    // Time that runs out exactly is out too: no later tick would count it down any further.
    if (actionTime->left <= 0) {
        // Time left and the running flag are one held value and are written together, which also
        // removes an overshoot below 0.
        actionTime.Set(owner, {0.0f, false});
        receiveActionsPerTurn = true;
        // A combatant that is still choosing when its time is up loses the choice. The turn end is
        // marked as silent, as the player didn't ask for it.
        if (owner->Actions()->IsChoosing()) {
            EndTurnCommand(/*isSilent=*/true);
        }
    }
    actionTimeChangeHandler();
}

void CombatantBattle::SetActionTimeRunning(bool value) {
    // The held value is replaced as a whole, so the time left has to be carried over.
    actionTime.Set(owner, {actionTime->left, value});
}

void CombatantBattle::SetActionTime(float value) {
    SetActionTimeLeft(value <= 0 ? 0.0f : value);
    // The maximum grows with the time but doesn't shrink: at a maximum of 10, setting 12 makes it
    // 12, while setting 4 leaves it at 10. The time left thus never exceeds the maximum after this
    // call.
    if (actionTime->left > actionTimeMax) {
        actionTimeMax = actionTime->left;
    }
    actionTimeChangeHandler();
}

void CombatantBattle::SetDelayTime(float value) {
    if (value == delayTime) {
        return;
    }
    delayTime.Set(owner, value <= 0 ? 0.0f : value);
    // Each new delay is its own maximum, so a display of the remaining share starts out full.
    delayTimeMax = delayTime;
    delayTimeChangeHandler();
}

// The battle menu

int CombatantBattle::BattleMenuID() {
    // Asked every frame for each player fighter: the selection is only looked at, through the reference that its
    // setting holds, so that a battle setting left without one still throws rather than being read through null.
    const auto setting = owner->Setting();
    const auto currentClass = owner->Class()->Current();
    const Ref<BattleMenuSelection>* held = nullptr;
    // The combatant's own selection comes before that of its class, and that before the general
    // one. A switch that is on without a selection behind it is passed over.
    if (setting->ownBM && setting->battleMenu) {
        held = &setting->battleMenu;
    } else if (currentClass && currentClass->ownBM && currentClass->battleMenu) {
        held = &currentClass->battleMenu;
    } else {
        held = &Qarn::BattleSettings()->battleMenu;
    }
    const Ref<BattleMenuSelection>& selection = *held;
    const QarnFramework::Battle* battle = Qarn::Battle().Get();
    // A system's own menu counts only when its switch is on. A phase battle with `usePhaseMenu`
    // off ends at `defaultMenu`.
    if (selection->useTurnBasedMenu && battle->IsTurnBased()) {
        return selection->turnBasedMenuID;
    }
    if (selection->useActiveTimeMenu && battle->IsActiveTime()) {
        return selection->activeTimeMenuID;
    }
    if (selection->useRealTimeMenu && battle->IsRealTime()) {
        return selection->realTimeMenuID;
    }
    if (selection->usePhaseMenu && battle->IsPhase()) {
        return selection->phaseMenuID;
    }
    return selection->defaultMenu;
}

// Returns null for a combatant outside player control and drops a menu left from before. Otherwise
// the menu is kept between calls and made anew when `BattleMenuID` gives another id, as it may
// after a change of class.
Ref<ActiveBattleMenu> CombatantBattle::BattleMenu() {
    if (!owner->Group()->IsPlayerControlled()) {
        // Asked every frame: a part without a menu is left unwritten.
        if (!battleMenu.Get().IsNull()) {
            battleMenu.Set(owner, {});
        }
        return {};
    }
    const int menuID = BattleMenuID();
    if (!battleMenu || battleMenu->MenuID() != menuID) {
        battleMenu.Set(owner, Make<ActiveBattleMenu>(owner, menuID));
    }
    return battleMenu;
}

void CombatantBattle::ShowBattleMenu() {
    auto menu = BattleMenu();
    if (!menu) {
        return;
    }
    owner->Actions()->SetIsChoosing(true);
    auto battle = Qarn::Battle();
    // When a menu is already open this one isn't shown, but the combatant still counts as choosing
    // and is entered as a menu user.
    if (!battle->MenuActive()) {
        menu->Show();
    }
    battle->AddMenuUser(owner);
}

void CombatantBattle::EndBattleMenu(bool cancel) {
    // Looks at the held menu and not at `BattleMenu()`, which could make a new one just to close
    // it.
    if (!battleMenu || !owner->Actions()->IsChoosing()) {
        return;
    }
    battleMenu->Close();
    if (cancel) {
        owner->Actions()->SetIsWaiting(false);
        owner->Actions()->SetIsChoosing(false);
        Qarn::Battle()->BattleMenuCanceled(owner);
    }
}

// Targets and attackers

void CombatantBattle::SetAttackedBy(Ref<Combatant> attacker, bool addFaction) {
    if (!attacker) {
        return;
    }
    if (!attackedByCombatant.Contains(attacker)) {
        attackedByCombatant.Add(attacker);
    }
    if (addFaction) {
        const int faction = attacker->Group()->FactionID();
        // Attackers and factions are kept apart, each without duplicates, so a faction can stay on
        // record after its attacker is removed.
        if (!attackedByFaction.Contains(faction)) {
            attackedByFaction.Add(faction);
        }
    }
}

void CombatantBattle::RemoveAttackedBy(Ref<Combatant> attacker, bool removeFaction) {
    attackedByCombatant.Remove(attacker);
    if (removeFaction) {
        // The faction may have other members among the attackers, so the list is built again from
        // those that remain. With attackers from factions 1, 1 and 2, removing one of the first
        // two keeps 1, while removing the third drops 2.
        attackedByFaction.Clear();
        for (auto remaining : attackedByCombatant) {
            const int faction = remaining->Group()->FactionID();
            if (!attackedByFaction.Contains(faction)) {
                attackedByFaction.Add(faction);
            }
        }
    }
}

void CombatantBattle::ClearAttackedBy() {
    attackedByCombatant.Clear();
    attackedByFaction.Clear();
}

bool CombatantBattle::CheckAttackedByFaction(int factionID) {
    return attackedByFaction.Contains(factionID);
}

// The grid

void CombatantBattle::InitGridMoveRange() {
    auto setting = owner->Setting();
    Ref<FloatValue> base = setting->ownGridMoveRange && setting->gridMoveRange
                               ? setting->gridMoveRange
                               : Qarn::BattleSystem()->gridSettings->moveCommand->moveRange;
    // A missing base counts as 0, so the bonus alone can still give a range. A base of 4 and a
    // bonus of 2 set both the range and its maximum to 6.
    const float range = (base ? base->GetValue(owner, owner) : 0.0f) + owner->Status()->GetGridMoveRangeBonus();
    gridMoveRange = range;
    gridMoveRangeMax = range;
    gridMoveRangeChangeHandler(owner);
    simpleGridMoveRangeChangeHandler();
}

void CombatantBattle::SetGridMoveRange(float value) {
    if (value == gridMoveRange) {
        return;
    }
    // Capped at the maximum: with a maximum of 6, a value of 8 gives 6. To raise both,
    // `SetGridMoveRangeMax` has to be called first.
    gridMoveRange = std::min(value, gridMoveRangeMax);
    gridMoveRangeChangeHandler(owner);
    simpleGridMoveRangeChangeHandler();
}

void CombatantBattle::SetGridMoveRangeMax(float value) {
    if (value == gridMoveRangeMax) {
        return;
    }
    // The current range isn't adjusted here; the new maximum takes effect on it at the next
    // `SetGridMoveRange`.
    gridMoveRangeMax = value;
    gridMoveRangeChangeHandler(owner);
    simpleGridMoveRangeChangeHandler();
}

// Turns the combatant on its cell and then goes on with `callback`, which is what `FinishTurnEnd`
// relies on. The dead and those who can't move are passed over, AI turns at once, and a player
// chooses first.
void CombatantBattle::ChooseGridOrientation(const Notify& callback, bool canCancel) {
    auto effects = owner->Status()->Effects();
    if (owner->Status()->IsDead() || effects->BlockAllActions() || effects->StopMovement()) {
        if (callback) {
            callback();
        }
        return;
    }
    auto orientation = Qarn::BattleSystem()->gridSettings->orientationSelection;
    if (owner->IsAIControlled()) {
        // Without a target, or with one that has no object in the scene, the combatant keeps its
        // direction.
        if (auto target = GridOrientationTarget(); target && target->Object()->WorldObject()) {
            BattleGridHelper::RotateToPosition(owner, target->Object()->WorldObject()->GetTransform()->Position(),
                                               /*allowSquareDiagonal=*/!orientation->blockDiagonalRotation);
        }
        if (callback) {
            callback();
        }
        return;
    }
    if (owner->IsPlayerControlled()) {
        orientation->Start(owner, Ref<GridOrientationShortcut>(),
                           Bind(
                               this,
                               [](Notify then, bool /*accepted*/) {
                                   // Whether the player accepted or cancelled makes no difference:
                                   // the turn end goes on in both cases.
                                   if (then) {
                                       then();
                                   }
                               },
                               callback),
                           canCancel);
        return;
    }
    if (callback) {
        callback();
    }
}

// Tries the nearest of the last targets, then the nearest enemy, each only if the setting asks for
// it, and then a random enemy. The result can be null, which the caller checks.
Ref<Combatant> CombatantBattle::GridOrientationTarget() {
    auto setting = owner->Setting();
    Ref<Combatant> target;
    if (setting->attackLastTarget && !lastTargets.IsEmpty()) {
        target = TargetHelper::GetNearestTarget(owner, lastTargets, Consider::No);
    }
    if (!target) {
        auto enemies = Qarn::Game()->Combatants()->Get(owner, /*addPlayerGroup=*/true, Range::Battle(), Consider::Yes,
                                                       Consider::No, Consider::Yes, CheckCombatant2());
        if (setting->aiNearestTarget) {
            target = TargetHelper::GetNearestTarget(owner, enemies, Consider::No);
        }
        if (!target) {
            target = TargetHelper::GetRandomTarget(enemies, Consider::No);
        }
    }
    return target;
}

// Reuse blocks and temporary abilities

void CombatantBattle::AddUseBlock(Ref<UseBlock> block) {
    reuseBlock.Change(owner, [&](auto& blocks) { blocks.Add(block); });
}

// Removes every block that `leaves` picks and reports the change once, or not at all when none was
// picked.
void CombatantBattle::RemoveUseBlockWhere(FunctionRef<bool(Ref<UseBlock>)> leaves) {
    bool removed = false;
    for (auto block : List<Ref<UseBlock>>(reuseBlock)) {
        if (leaves(block)) {
            reuseBlock.Change(owner, [&](auto& blocks) { blocks.Remove(block); });
            removed = true;
        }
    }
    if (removed) {
        owner->FireChanged();
    }
}

void CombatantBattle::RemoveUseBlock(UseBlockType type, int id) {
    RemoveUseBlockWhere([type, id](Ref<UseBlock> block) { return block->Type() == type && block->ID() == id; });
}

void CombatantBattle::ClearUseBlock() {
    // Drops all blocks without calling `FireChanged`, unlike the overload for one type.
    reuseBlock.Set(owner, {});
}

void CombatantBattle::ClearUseBlock(UseBlockType type) {
    RemoveUseBlockWhere([type](Ref<UseBlock> block) { return block->Type() == type; });
}

// Gives the first block in the list that blocks the id. The block itself decides on this through
// `IsBlocked`, while `RemoveUseBlock` compares type and id directly.
Ref<UseBlock> CombatantBattle::FindUseBlock(UseBlockType type, int id) {
    for (auto block : reuseBlock.Get()) {
        if (block->IsBlocked(type, id)) {
            return block;
        }
    }
    return {};
}

bool CombatantBattle::IsReuseBlocked(UseBlockType type, int id) {
    return !FindUseBlock(type, id).IsNull();
}

float CombatantBattle::GetReuseTime(UseBlockType type, int id) {
    auto block = FindUseBlock(type, id);
    // Gives 0 when nothing blocks, so callers needn't ask `IsReuseBlocked` first.
    return block ? block->Time() : 0.0f;
}

std::string CombatantBattle::GetReuseTimeText(UseBlockType type, int id, int decimals) {
    auto block = FindUseBlock(type, id);
    return block ? block->GetReuseTimeText(decimals) : std::string();
}

void CombatantBattle::AddAutoRemoveTemporaryAbility(Ref<RemoveTemporaryAbility> remove) {
    removeTemporaryAbility.Change(owner, [&](auto& removals) { removals.Add(remove); });
}

void CombatantBattle::ClearAutoRemoveTemporaryAbility() {
    // Only the records go. `Remove` isn't called on them, so the abilities stay with the combatant
    // and no longer run out through this part.
    removeTemporaryAbility.Set(owner, {});
}

// Saving

Ref<DataObject> CombatantBattle::SaveGame() {
    // Saves the statistic and the pending removals and nothing else of this part: turn state,
    // bars, times and reuse blocks are not in the data.
    auto data = Make<DataObject>();
    if (battleStatistic) {
        data->Set("battleStatistic", battleStatistic->SaveGame());
    }
    if (!removeTemporaryAbility->IsEmpty()) {
        List<Ref<DataObject>> removals;
        for (auto remove : removeTemporaryAbility.Get()) {
            removals.Add(remove->SaveGame());
        }
        data->Set("removeTemporaryAbility", removals);
    }
    return data;
}

void CombatantBattle::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    // Every combatant saves its battle part with these keys.
    static const DataKey kStatistic("battleStatistic");
    static const DataKey kRemovals("removeTemporaryAbility");
    // A saved statistic is ignored when the settings in use now don't keep one.
    if (battleStatistic) {
        battleStatistic->LoadGame(data->GetFile(kStatistic));
    }
    // The key is missing when there was nothing to remove. Loaded entries are added to those
    // already held and don't replace them.
    if (List<Ref<DataObject>> removals; data->Get(kRemovals, removals)) {
        for (auto entry : removals) {
            auto remove = Make<RemoveTemporaryAbility>(owner, entry);
            // An entry whose ability can't be found any more is dropped, as there would be nothing
            // to remove later.
            if (remove->HasAbility()) {
                removeTemporaryAbility.Change(owner, [&](auto& removals) { removals.Add(remove); });
            }
        }
    }
}

}  // namespace QarnFramework
