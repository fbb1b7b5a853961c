// The course of a battle: its start, who joins and leaves, the test of its end, the tick and the clearing.

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/arena/battle_spots.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_start_settings.h"
#include "framework/battle/display/battle_camera_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/battle/grid/battle_grid_cell_component.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/grid/battle_grid_highlight_settings.h"
#include "framework/battle/grid/battle_grid_settings.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/systems/active_time_battle.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/systems/real_time_battle.h"
#include "framework/battle/systems/turn_based_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_object.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/action_access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/messages/base_notification.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

namespace {

Ref<CombatantHandler> FlowCombatants() {
    return Qarn::Game()->Combatants();
}

// Can be empty, when there is no active group or the group has no leader. Callers have to test it.
Ref<Combatant> FlowPlayerLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

// Without a player leader nobody counts as an enemy, so Join then treats a combatant from another
// group as an ally.
bool FlowIsEnemyOfPlayer(Ref<Combatant> combatant) {
    auto leader = FlowPlayerLeader();
    return leader && combatant->Group()->IsEnemy(leader);
}

}  // namespace

// Starting.

void Battle::StartBattle(bool allowEscape) {
    // Resets what the last battle left, gives both sides their starting conditions, and only then
    // marks the battle as running and starts the system. currentSystem must be set beforehand, as
    // it is used at the end without a test.
    canEscape = allowEscape;
    outcome = BattleOutcome::None;
    waitForLastActionOutcome = BattleOutcome::None;
    SetTurn(0);

    if (battleArena) {
        // Each gain of the arena rolls its own chance now, at the start, and goes into the
        // battle's loot.
        for (auto gain : battleArena->itemGains) {
            if (gain->CheckChance()) {
                Qarn::Access()->Battle()->AddLoot(gain->CreateShortcut());
            }
        }
        cameraSettings->StartBattle(battleArena);
    }
    if (IsRealTimeArea()) {
        // Cleared before AdvantageSettings is asked, so a fight in a real-time area starts with
        // neither side marked as having struck first.
        battleAdvantage = GroupAdvantageType::None;
    }
    auto advantage = AdvantageSettings();
    // An advantage can only take the escape away: if the caller passed false, blockEscape being
    // off does not allow it again.
    if (advantage && advantage->blockEscape) {
        canEscape = false;
    }

    List<Ref<Combatant>> allies;
    List<Ref<Combatant>> enemies;
    FlowCombatants()->Get(allies, enemies, FlowPlayerLeader(), /*addPlayerGroup=*/true, {}, Consider::No, Consider::Yes,
                          {});
    for (auto ally : allies) {
        StartConditions(ally, advantage, /*playerSide=*/true);
    }
    // Counting is a pass of its own, so the count covers all enemies before SetName runs for the
    // first of them. Naming within the same loop would name the first of three namesakes while the
    // count stood at 1.
    enemyCount.Clear();
    for (auto enemy : enemies) {
        enemyCount.Count(EnemyCountKey(enemy));
    }
    for (auto enemy : enemies) {
        if (settings->enemyCounter != EnemyCounting::None) {
            enemyCount.SetName(enemy, EnemyCountKey(enemy));
        }
        StartConditions(enemy, advantage, /*playerSide=*/false);
    }

    // Choosers and menus left from before are dropped while inBattle is still unset, so that the
    // system starts with empty lists.
    ClearChoosingCombatants();
    ClearMenuUsers();
    actionHandler->Clear();
    inBattle = true;
    battleEnd = false;
    // Real-time battles count none of their ends, so they count no start either.
    if (!IsRealTime()) {
        Qarn::Statistic()->BattleStarted();
    }
    // Listeners hear of the start with inBattle already true, but before the system takes its
    // first step.
    battleStartedHandler();
    currentSystem->StartBattle(/*changed=*/false);
}

/// The advantage's condition, or else the active-time start value and the start bonus.
void Battle::StartConditions(Ref<Combatant> combatant, Ref<BattleAdvantage> advantage, bool playerSide) {
    // An advantage replaces the normal start entirely, even where its condition holds no changes:
    // the start formula and the start bonus are then both skipped. In active time battles a
    // condition whose timebar is 0 thus starts that side at 0.
    if (advantage) {
        (playerSide ? advantage->playerGroupCondition : advantage->enemyGroupCondition)->Apply(combatant);
        return;
    }
    if (IsActiveTime()) {
        SetStartActionBar(combatant);
    }
    StartBonus(combatant);
}

// The combatant stands in for both user and target of the formula. The result is capped from
// above: with maxTimebar at 1000, a start of 1200 becomes 1000 and one of 300 stays.
void Battle::SetStartActionBar(Ref<Combatant> combatant) {
    auto system = systemSettings->activeTime;
    const float start = Qarn::Formulas()
                            ->Get(system->startFormulaID)
                            ->Calculate(FormulaCall(system->initialValueStart, combatant, combatant));
    combatant->Battle()->SetActionBar(std::min(start, system->maxTimebar));
}

// The prefix keeps the two kinds of key apart: ID 7 gives "i7", while an enemy named "7" gives
// "n7".
std::string Battle::EnemyCountKey(Ref<Combatant> combatant) {
    if (settings->enemyCounterType == EnemyCountingType::Name) {
        return "n" + combatant->GetName();
    }
    return "i" + std::to_string(combatant->ID());
}

// Who takes part.

void Battle::Join(const List<Ref<Combatant>>& combatants) {
    for (auto combatant : combatants) {
        Join(combatant);
    }
}

// Works both before the battle starts and while it runs. A combatant that comes before the start
// is registered and given a spot, and gets its conditions later in StartBattle; one that comes
// during the battle is also placed in the scene by JoinRunningBattle.
void Battle::Join(Ref<Combatant> combatant) {
    auto combatants = FlowCombatants();
    combatants->Add(combatant, /*isJoiningBattle=*/true);
    Qarn::Game()->Bestiary()->Encounter(combatant);

    if (battleArena) {
        auto origin = combatant->Group()->SpawnOrigin();
        if (origin && origin->Spawner() && origin->Spawner()->useSceneID) {
            battleArena->AddSceneID(origin->Spawner()->sceneID);
        }
        // The spot is assigned first, because JoinRunningBattle reads it to put the combatant on
        // the grid and into the scene.
        if (Qarn::Game()->ActiveGroup() == combatant->Group()) {
            battleArena->SetNextPlayerSpot(combatant, battleAdvantage);
        } else if (FlowIsEnemyOfPlayer(combatant)) {
            battleArena->SetNextEnemySpot(combatant, battleAdvantage);
        } else {
            battleArena->SetNextAllySpot(combatant, battleAdvantage);
        }
    }

    bool animateJoin = false;
    if (IsBattleRunning()) {
        animateJoin = JoinRunningBattle(combatant);
    }

    combatant->Battle()->StartBattle();
    // The test keeps the list free of duplicates if the combatant was entered before this point.
    if (!combatants->GetInBattle().Contains(combatant)) {
        combatants->AddInBattle(combatant);
    }
    if (IsActiveTime()) {
        // Set after the combatant's own StartBattle, so the start value is the one that remains.
        // If the battle has yet to start, StartConditions can replace it with an advantage's
        // timebar.
        SetStartActionBar(combatant);
    }
    // The walk-in action is added last, when the combatant already counts as being in the battle.
    if (animateJoin) {
        actionHandler->UnshiftAccess(Make<JoinBattleAction>(combatant));
    }
    combatantJoinedHandler(combatant);
}

/// A combatant that joins a fight in progress is counted, put on the grid, spawned or placed, and turned. Tells whether
/// it walks in with a join action.
bool Battle::JoinRunningBattle(Ref<Combatant> combatant) {
    // A late enemy is counted before it is named, as at the start. With two of its kind counted so
    // far, it is named when the count stands at 3.
    if (settings->enemyCounter != EnemyCounting::None && FlowIsEnemyOfPlayer(combatant)) {
        const auto key = EnemyCountKey(combatant);
        enemyCount.Count(key);
        enemyCount.SetName(combatant, key);
    }
    auto object = combatant->Object();
    auto spot = object->BattleSpot();
    // Comes before the placing below because PlaceOnGrid moves the spot itself onto a cell; in the
    // other order the combatant would stand at the spot's old position.
    if (spot && grid) {
        PlaceOnGrid(combatant, spot);
    }
    bool animateJoin = false;
    if (spot) {
        auto transform = spot->GetTransform();
        const bool useScale = Qarn::BattleSpots()->useScale;
        // Three cases: without an object it is spawned at the spot, with a join animation it stays
        // where it is and walks there, and otherwise it is moved there at once.
        if (!object->WorldObject()) {
            object->SpawnAccess(transform->Position(), /*setRotation=*/true, transform->EulerAngles().y, useScale,
                                transform->LocalScale());
        } else if (combatant->IsAnimateJoinBattle()) {
            // It walks to its spot in a join action.
            animateJoin = true;
        } else {
            object->PlaceAtAccess(transform->Position(), /*setRotation=*/true, transform->EulerAngles().y, useScale,
                                  transform->LocalScale());
        }
    }
    // A combatant that still has to walk in is not turned here, as it has not reached its place.
    if (!animateJoin && combatant->IsLookAtJoinBattle()) {
        auto enemies = FlowCombatants()->Get(combatant, /*addPlayerGroup=*/true, {}, Consider::Yes, Consider::No,
                                             Consider::Yes, {});
        DoLookAt(combatant, enemies);
    }
    return animateJoin;
}

// Moves the spot onto the combatant's cell. If it has none yet, it gets the nearest unblocked
// empty cell, however far away. If no such cell is left, the spot stays where it was and the
// combatant has no cell.
void Battle::PlaceOnGrid(Ref<Combatant> combatant, Ref<WorldObject> spot) {
    if (auto cell = combatant->Grid()->Cell()) {
        spot->GetTransform()->SetPosition(cell->Object()->GetTransform()->Position());
        return;
    }
    GridCellCheck unblockedEmpty;
    unblockedEmpty += [](Ref<BattleGridCellComponent> cell) { return BattleGridHelper::IsUnblockedEmptyCell(cell); };
    auto cell =
        grid->GetNearestCell(spot->GetTransform()->Position(), std::numeric_limits<float>::infinity(), unblockedEmpty);
    if (cell) {
        cell->SetCombatant(combatant, /*isSizeCombatant=*/false);
        spot->GetTransform()->SetPosition(cell->Object()->GetTransform()->Position());
    }
}

void Battle::DoLookAt(Ref<Combatant> user, const List<Ref<Combatant>>& targets) {
    if (!user || targets.IsEmpty()) {
        return;
    }
    UserLookAt(user, GetGroupCenterPosition(targets));
}

// Takes a combatant out of the battle, whether it died or left. The end is tested near the bottom,
// once the lists, the leader and the spot no longer count the combatant.
void Battle::RemoveCombatant(Ref<Combatant> combatant, bool died, bool useDestroy) {
    auto combatants = FlowCombatants();
    combatants->Unlock(combatant);
    auto setting = combatant->Setting();
    // Holds only for a death: somebody who leaves alive does not keep a model by this setting.
    // When it is true, setting is not null, which the next test relies on.
    const bool keepsModel = died && setting && setting->deathKeepModel;
    // A dead combatant that keeps its model stays listed in the battle unless removeFromBattle is
    // on. With died false, or with deathKeepModel off, it is taken out in any case.
    if (!keepsModel || setting->removeFromBattle) {
        combatant->Battle()->EndBattle();
        combatants->RemoveInBattle(combatant);
    }
    auto group = combatant->Group();
    if (group->InGridFormation()) {
        group->GridFormation()->CombatantRemoved(combatant);
    }
    if (useDestroy && !keepsModel) {
        combatant->Object()->DestroyModelAccess();
    }
    // Tested after the removal from the battle, so the search for a new leader runs with the old
    // one already gone from the list, if it was taken out.
    if (group->BattleLeader() == combatant) {
        group->FindNewBattleLeader();
    }
    if (battleArena) {
        battleArena->SetSpot(combatant, {});
    }
    if (IsTurnBased()) {
        systemSettings->turnBased->FireHUDUpdate();
    }
    // This can end the battle at once. Listeners of combatantRemovedHandler on the next line may
    // therefore find it already over.
    CheckBattleEnd();
    combatantRemovedHandler(combatant);
}

void Battle::EnemyDefeated(Ref<Combatant> combatant) {
    if (!combatant) {
        return;
    }
    Qarn::Statistic()->EnemyKilled(combatant->ID());
    auto bestiary = Qarn::Game()->Bestiary();
    if (bestiary->Settings() && bestiary->Settings()->useBestiary) {
        // One player-controlled attacker is enough, and the loop stops there so that the kill is
        // entered once however many of them struck the enemy.
        for (auto attacker : combatant->Battle()->AttackedBy()) {
            if (attacker && attacker->IsPlayerControlled()) {
                bestiary->Killed(combatant);
                break;
            }
        }
    }
    // The gains are taken before RemoveCombatant, which tests for the end of the battle: with the
    // last enemy the victory could otherwise run without its loot.
    Qarn::Access()->Battle()->GetGainsFrom(combatant);
    RemoveCombatant(combatant, /*died=*/true, /*useDestroy=*/true);
    enemyKilledHandler(combatant);
}

// The end.

void Battle::CheckBattleEnd() {
    // Does nothing once an outcome is waiting or the battle is over, so a later death cannot
    // replace a decided result. A real-time battle inside an area is not ended by deaths either;
    // it lasts until the area count reaches 0.
    if (!currentSystem || !inBattle || battleEnd || WaitForLastAction() || (IsRealTime() && realTimeAreaCount != 0)) {
        return;
    }
    // Deaths are settled first, so the two tests below judge by the present state.
    FlowCombatants()->CheckDeath();
    // Defeat is tested before victory: if the last members of both sides fall together, the player
    // has lost.
    if (IsPlayerDefeated()) {
        DecideOutcome(BattleOutcome::Defeat);
    } else if (IsAllEnemiesDefeated()) {
        DecideOutcome(BattleOutcome::Victory);
    }
}

/// Ends at once where the system and the running actions allow it, and otherwise leaves the outcome for the tick.
void Battle::DecideOutcome(BattleOutcome result) {
    const bool endImmediately = currentSystem->EndImmediately();
    // Both must agree: the system has to allow an immediate end and the running actions must be
    // able to stop. Otherwise the outcome is stored, and Tick runs it once the action handler lets
    // the battle end.
    if (endImmediately && actionHandler->CanEndBattle(endImmediately)) {
        RunOutcome(result);
    } else {
        waitForLastActionOutcome = result;
    }
}

void Battle::RunOutcome(BattleOutcome result) {
    switch (result) {
        case BattleOutcome::Victory:
            BattleVictory();
            break;
        case BattleOutcome::Escape:
            BattleEscaped();
            break;
        case BattleOutcome::Defeat:
            BattleLost();
            break;
        case BattleOutcome::LeaveArena:
            BattleLeftArena();
            break;
        case BattleOutcome::None:
            break;
    }
}

void Battle::Tick() {
    auto game = Qarn::Game();
    if (game->Paused()) {
        return;
    }
    // Ticks ahead of the system test, so actions also go on in the field, where no battle system
    // is set.
    actionHandler->Tick();
    if (!currentSystem) {
        return;
    }
    if (grid && !battleEnd) {
        systemSettings->gridSettings->Tick();
        systemSettings->gridHighlights->Tick();
    }
    if (!inBattle) {
        return;
    }
    cameraSettings->Tick();
    currentSystem->Tick();
    // Listeners are told the battle's own time step, and only while the system lets combatants
    // tick.
    if (battleTickHandler.Count() > 0 && currentSystem->DoCombatantTick()) {
        battleTickHandler(game->DeltaBattleTime());
    }
    const bool decided = WaitForLastAction();
    if (decided && actionHandler->CanEndBattle(currentSystem->EndImmediately())) {
        const auto result = waitForLastActionOutcome;
        // Set before the outcome runs, so a CheckBattleEnd that is reached from within it returns
        // at once instead of deciding a second time.
        battleEnd = true;
        RunOutcome(result);
        return;
    }
    if (!battleArena) {
        return;
    }
    // While the leader is outside, nobody new is drawn into the battle.
    if (LeftArenaCheck()) {
        return;
    }
    AutoJoinRunningBattle(game->DeltaTime());
}

/// Whether the player leader walked out of the arena, which ends the battle or decides it.
bool Battle::LeftArenaCheck() {
    if (!currentSystem->useLeaveArena) {
        return false;
    }
    auto leader = FlowPlayerLeader();
    auto arenaObject = battleArena->Object();
    if (!leader || !arenaObject ||
        !currentSystem->leaveArenaRange->OutOfRange(arenaObject->GetTransform()->Position(), leader)) {
        return false;
    }
    // A decided battle waits for its last action: walking away then must not turn its outcome into another.
    if (!WaitForLastAction()) {
        DecideOutcome(BattleOutcome::LeaveArena);
    }
    // True as long as the leader is outside, also when another outcome was already waiting.
    return true;
}

void Battle::AutoJoinRunningBattle(float deltaTime) {
    // The arena either uses the auto join of the battle settings or brings its own. If the chosen
    // one is missing or not meant for running battles, the timer below stands still.
    auto autoJoin = battleArena->useDefaultAutoJoin ? settings->autoJoin : battleArena->autoJoin;
    if (!autoJoin || !autoJoin->runningBattle) {
        return;
    }
    // Candidates are looked for at intervals instead of in each tick. With an interval of 2 and
    // ticks of 0.5, the fourth tick brings the timer to 0 and starts a search.
    autoJoinTimeout -= deltaTime;
    if (autoJoinTimeout > 0.0f) {
        return;
    }
    // Restarts before the arena's object is tested, so without an object the next try also waits a
    // full interval. The time is set anew, not added, so an overshoot is dropped.
    autoJoinTimeout = autoJoin->runnintBattleTimeout;
    auto arenaObject = battleArena->Object();
    if (!arenaObject) {
        return;
    }
    List<Ref<Combatant>> candidates;
    autoJoin->GetCombatants(candidates, arenaObject->GetTransform()->Position());
    for (auto candidate : candidates) {
        // Has to come before Join, which reads the battle spot when it places the combatant in the
        // running battle.
        candidate->Object()->SetOwnPositionSpot(autoJoin->runningBattleOwnPositionSpot);
        Join(candidate);
        if (autoJoin->joinTurnOrder && currentSystem) {
            currentSystem->CombatantJoinTurnOrder(candidate);
        }
    }
}

// Closes the battle with the given outcome but keeps the system, arena, grid and loot, so that the
// steps after the end can still use them. ClearBattle drops the references later.
void Battle::DoEndBattle(BattleOutcome result) {
    outcome = result;
    waitForLastActionOutcome = BattleOutcome::None;
    if (currentSystem) {
        currentSystem->EndBattle();
    }
    battleEnd = true;
    // The info boxes still shown or waiting in their queue tell of a battle that is over, and would stand over what
    // its end shows.
    if (const auto gui = Qarn::GUI()) {
        gui->CloseNotifications(NotificationKeys::BattleInfo);
    }
    cameraSettings->EndBattle();
    // Lowered while battleEnd stays true. Listeners of battleEndedHandler thus see a battle that
    // is no longer running and has its outcome set.
    inBattle = false;
    ClearChoosingCombatants();
    ClearMenuUsers();
    if (grid) {
        grid->BattleEnd();
        systemSettings->gridSettings->EndBattle();
    }
    battleEndedHandler();
}

// Brings everything back to the state without a battle. Whoever needs the outcome has to read it
// earlier, as it becomes None here.
void Battle::ClearBattle() {
    if (auto control = Qarn::Control()) {
        control->ClearInBattle();
    }
    // Runs while currentSystem and grid are still set, because it ends both; with the references
    // dropped first, it would skip them.
    DoEndBattle(BattleOutcome::None);
    actionHandler->StopActiveActions();
    FlowCombatants()->EndBattle();
    currentSystem = {};
    SetTurn(0);
    // DoEndBattle has just set this to true, so it is put back for the time without a battle.
    battleEnd = false;
    waitForLastActionOutcome = BattleOutcome::None;
    battleArena = {};
    grid = {};
    cursorOverCombatant = {};
    battleLoot->ForgetGroupDefeats();
}

void Battle::ClearObjectsAndAnimations() {
    // Goes over pointers to the two members, so that the reset empties the members themselves and
    // no reference to a destroyed object remains.
    for (auto* center : {&groupCenter, &combatantCenter}) {
        if (*center) {
            EngineWrapper::Destroy(*center);
        }
        *center = {};
    }
    auto types = Qarn::AnimationTypes();
    auto settle = [&types](Ref<Combatant> combatant) {
        // The dead are passed over and keep the pose they died in; the others go from the victory
        // animation to idle.
        if (!combatant->Status()->IsDead()) {
            combatant->Animations()->Stop(types->victoryID);
            combatant->Animations()->Play(types->idleID);
        }
    };
    // Copies are walked here and below, so the loops stay valid if the lists change on the way. A
    // group member that is in both lists is settled twice.
    for (auto combatant : List<Ref<Combatant>>(FlowCombatants()->GetInBattle())) {
        settle(combatant);
    }
    if (auto group = Qarn::Game()->ActiveGroup()) {
        for (auto combatant : List<Ref<Combatant>>(group->GetBattle())) {
            settle(combatant);
        }
    }
    if (IsRealTime()) {
        Qarn::Control()->ClearInBattle();
    }
    Qarn::Game()->PlayerHandler()->AfterBattleSpawn();
}

// Real-time areas.

void Battle::SetRealTimeAreaCount(int value) {
    // Takes the new count, not a step, and treats a negative value as 0. From 0 to 1 starts a
    // battle, from 1 to 2 changes nothing in the running one, and the return to 0 ends it.
    realTimeAreaCount = std::max(value, 0);
    if (currentSystem && inBattle && !battleEnd) {
        if (realTimeAreaCount == 0) {
            EndRealTimeAreaBattle();
        }
        return;
    }
    if (realTimeAreaCount > 0) {
        Qarn::Control()->SetInBattle(1);
        // The type comes before DoBattleBlock, which does nothing without a current system and
        // reads from that system which controls to block.
        SetType(BattleSystemType::RealTime);
        DoBattleBlock(1);
        FlowCombatants()->StartRealTimeAreaBattle();
        StartBattle(/*allowEscape=*/false);
    }
}

// Ends the battle when the last area is left. The loot is settled first, then objects and
// animations, and the combatants are taken out of the battle before the blocks are lifted.
void Battle::EndRealTimeAreaBattle() {
    DoEndBattle(BattleOutcome::LeaveArena);
    auto realTime = systemSettings->realTime;
    // The loot is handed out only if leaving is set to collect it and there is some. Whatever is
    // not collected is dropped by the Clear below.
    if (realTime->leaveAreaCollectGains && realTime->collectGainsLeaveArea && battleLoot->Has()) {
        realTime->collectGainsLeaveArea->CollectGains({}, -1, /*immediateCollection=*/false);
    }
    battleLoot->Clear();
    ClearObjectsAndAnimations();
    FlowCombatants()->EndBattle();
    // The blocks go before the in-battle count: once that count runs out the battle is cleared, and with it the
    // system whose settings say which blocks to lift.
    DoBattleBlock(-1);
    DoMoveAIBlock(-1);
    Qarn::Control()->SetInBattle(-1);
    ClearBattle();
}

// The blocks of the whole battle.

void Battle::DoBattleBlock(int add) {
    // Called with 1 as the battle starts and with -1 as it ends. Both calls read the current
    // system, so the lifting has to come before ClearBattle empties it.
    if (!currentSystem) {
        return;
    }
    auto control = Qarn::Control();
    if (currentSystem->playerControl == BattleControlBlock::Battle) {
        control->SetBlockPlayer(add, /*notify=*/true);
    }
    if (currentSystem->cameraControl == BattleControlBlock::Battle) {
        control->SetBlockCamera(add, /*notify=*/true);
    }
}

void Battle::DoMoveAIBlock(int add) {
    // The same condition as in SystemMoveAIBlock: that one gives the reason for a single query,
    // while this one sets the block in the control handler for the length of the battle.
    if (currentSystem && !currentSystem->allowMoveAI) {
        Qarn::Control()->SetBlockMoveAI(add);
    }
}

}  // namespace QarnFramework
