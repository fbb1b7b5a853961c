/*
 * Creates the single Battle on demand, ties it to the project's settings and answers rule
 * questions about the fight. SetType picks the current battle system, and from then on the
 * question methods pass their calls to it; before that they fall back to an answer that suits play
 * without a system. The setters for turn, grid and player limits ignore a value that equals the
 * stored one, and otherwise store it before they tell anyone. SetSettings has to run before
 * SetType or CanCounter, since both read systemSettings.
 */
#include "framework/battle/core/battle.h"

#include "framework/battle/core/battle_records.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/grid/battle_grid_helper.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/systems/battle_system_settings.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/qarn.h"
#include "framework/core/reset_hook.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/values/variables/range.h"

namespace QarnFramework {

QARN_CLASS(Battle, Managed) {
    QARN_HOLDS(groupCenter, combatantCenter, choosingCombatants, menuUser, settings, targetSettings, cameraSettings,
               systemSettings, actionHandler, battleLoot, currentSystem, battleArena, grid, cursorOverCombatant,
               battleStartedHandler, systemChangedHandler, battleEndedHandler, turnChangedHandler, enemyKilledHandler,
               latestTurnHandler, combatantJoinedHandler, combatantRemovedHandler, battleTickHandler);
}

namespace {

Ref<Battle> battleInstance;
// Dropping the reference makes the next Instance() call build a new Battle.
const ResetHook kResetBattle([] { battleInstance = {}; });

// Copies field by field into the existing target, so whoever already holds that Range object sees
// the new limits, and the source stays untouched.
void CopyRange(Ref<Range> target, Ref<Range> source) {
    target->range = source->range;
    target->threshold = source->threshold;
    target->ignoreHeightDistance = source->ignoreHeightDistance;
    target->ignoreRadius = source->ignoreRadius;
}

}  // namespace

// Creation and settings.

Battle::Battle() {
    if (battleInstance) {
        LogError("You can't create two instances of Battle!");
    } else {
        // Instance() discards what Make returns and relies on this assignment, which also keeps
        // the object referenced.
        battleInstance = this;
    }
    SetSettings();
}

Ref<Battle> Battle::Instance() {
    if (!battleInstance) {
        Make<Battle>();
    }
    return battleInstance;
}

void Battle::SetSettings() {
    settings = Qarn::BattleSettings();
    targetSettings = Qarn::TargetSettings();
    cameraSettings = Qarn::BattleCamera();
    systemSettings = Qarn::BattleSystem();
    // A battle range counts only if it is both switched on and present; in the other cases the
    // shared battle range becomes unlimited. Running this again overwrites the values of the
    // previous call.
    CopyRange(Range::Battle(),
              settings->useBattleRange && settings->battleRange ? settings->battleRange : Range::Infinity());
    BattleGridHelper::SetInstance(systemSettings);
    enemyCount.Clear();
}

void Battle::SetType(BattleSystemType systemType) {
    if (auto system = systemSettings->GetSystem(systemType)) {
        currentSystem = system;
    }
    type = systemType;
    // Raises the move AI block by one on every call, so each SetType needs a matching -1 later, or
    // the block stays up.
    DoMoveAIBlock(1);
}

// Plain state with rules of its own.

void Battle::SetTurn(int value) {
    if (value == currentTurn) {
        return;
    }
    // Stored before the notice goes out, so a listener that asks Turn() gets the new number.
    currentTurn = value;
    turnChangedHandler();
}

void Battle::SetGrid(Ref<BattleGridComponent> value) {
    if (value == grid) {
        return;
    }
    grid = value;
    if (grid) {
        // Init runs once per newly set grid; setting the same grid again returns early, and an
        // empty value just detaches the old one.
        grid->Init();
    }
}

int Battle::PlayerBattleGroupSizeWith(float changes) const {
    // The fraction is cut off before adding: a maximum of 4 with changes of 1.7 gives 5, and with
    // -1.5 gives 3. There is no lower limit of 1 here, unlike in the setter.
    return SaturatingAdd(maxPlayerBattleGroupSize, ToInt(changes));
}

void Battle::SetPlayerMaxBattleGroupSize(int value) {
    if (value == maxPlayerBattleGroupSize) {
        return;
    }
    // Anything below 1 is raised to 1, so 0 or -3 leaves room for one member. The player handler
    // checks the groups afterwards, against the new limit.
    maxPlayerBattleGroupSize = std::max(value, 1);
    Qarn::Game()->PlayerHandler()->CheckMaxBattleGroups();
}

void Battle::SetPlayerMaxBattleReserveSize(int value) {
    if (value == maxPlayerBattleReserveSize) {
        return;
    }
    maxPlayerBattleReserveSize = std::max(value, 1);
    Qarn::Game()->PlayerHandler()->CheckMaxBattleReserves();
}

// The questions that the current system answers.

bool Battle::CanCounter() {
    // Without a system, the field mode settings decide.
    return currentSystem ? currentSystem->CanCounter() : systemSettings->fieldMode->canCounter;
}

bool Battle::DeathImmediately() {
    // Death, cast time and combatant ticks default to true without a system, so they carry on
    // outside of one; the questions about menus and action order default to false.
    return !currentSystem || currentSystem->DeathImmediately();
}

bool Battle::MenuBlockAutoAttack() {
    return currentSystem && currentSystem->MenuBlockAutoAttack();
}

bool Battle::CanAutoAttack() {
    // Even a willing system is not asked before the fight has begun or once it is ending.
    return currentSystem && inBattle && !battleEnd && currentSystem->CanAutoAttack();
}

bool Battle::DefendFirst() {
    return currentSystem && currentSystem->DefendFirst();
}

bool Battle::EscapeFirst() {
    return currentSystem && currentSystem->EscapeFirst();
}

bool Battle::ChangeMemberFirst() {
    return currentSystem && currentSystem->ChangeMemberFirst();
}

bool Battle::IsCastTimeTick() {
    return !currentSystem || currentSystem->IsCastTimeTick();
}

bool Battle::IsDynamicCombat() {
    return currentSystem && currentSystem->IsDynamicCombat();
}

bool Battle::DoCombatantTick() {
    return !currentSystem || currentSystem->DoCombatantTick();
}

bool Battle::CanChoose(Ref<Combatant> combatant) {
    if (currentSystem) {
        return currentSystem->CanChoose(combatant);
    }
    // With no system to give turns, a combatant may choose as long as its own actions are not
    // waiting.
    return !combatant->Actions()->IsWaiting();
}

bool Battle::CanDecreaseActionTime(Ref<Combatant> combatant) {
    return currentSystem && currentSystem->CanDecreaseActionTime(combatant);
}

void Battle::SetDecisionTime(Ref<Combatant> combatant) {
    if (currentSystem) {
        currentSystem->SetDecisionTime(combatant);
    }
}

float Battle::GetDefendActionCost(Ref<Combatant> user) {
    // Action costs are 0 without a system, so callers can use the result without checking for one.
    return currentSystem ? currentSystem->GetDefendActionCost(user) : 0.0f;
}

float Battle::GetEscapeActionCost(Ref<Combatant> user) {
    return currentSystem ? currentSystem->GetEscapeActionCost(user) : 0.0f;
}

float Battle::GetNoneActionCost(Ref<Combatant> user) {
    return currentSystem ? currentSystem->GetNoneActionCost(user) : 0.0f;
}

float Battle::GetChangeMemberActionCost(Ref<Combatant> user) {
    return currentSystem ? currentSystem->GetChangeMemberActionCost(user) : 0.0f;
}

float Battle::GetGridMoveActionCost(Ref<Combatant> user) {
    return currentSystem ? currentSystem->GetGridMoveActionCost(user) : 0.0f;
}

// Notices.

void Battle::FireLatestTurn(Ref<Combatant> combatant) {
    latestTurnHandler(combatant);
}

void Battle::FireCombatantJoined(Ref<Combatant> combatant) {
    combatantJoinedHandler(combatant);
}

void Battle::FireCombatantRemoved(Ref<Combatant> combatant) {
    combatantRemovedHandler(combatant);
}

}  // namespace QarnFramework
