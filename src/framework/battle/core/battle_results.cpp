// How a battle ends and what it hands out, the advantage at its start, changes of members and of the battle system
// while it runs, and its part of a save game.

#include "engine/scene/transform.h"
#include "engine/scene/world_object.h"
#include "framework/battle/arena/battle_component.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_bonuses.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/battle/grid/battle_grid_component.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_handler.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/group/player_group_settings.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/helpers/component_helper.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/saves/save_game_menu_settings.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

namespace {

// Null without an active group or a leader, so users of the result must allow for that.
Ref<Combatant> ResultsPlayerLeader() {
    auto group = Qarn::Game()->ActiveGroup();
    return group ? group->Leader() : Ref<Combatant>();
}

// Being alive is not enough: a living combatant that is not in the battle does not count. The null
// test comes first because the others need the object.
bool TakesPart(Ref<Combatant> combatant) {
    return combatant && !combatant->Status()->IsDead() && combatant->Battle()->InBattle();
}

}  // namespace

// The result operations.

void Battle::BattleVictory() {
    // Real time battles are left out of the won, lost and escaped statistics; all four result
    // methods make the same test. They also share an order: statistic, end of the battle, then the
    // arena, which hears of the result last.
    if (!IsRealTime()) {
        Qarn::Statistic()->BattleWon();
    }
    DoEndBattle(BattleOutcome::Victory);
    PlayVictoryAnimations(/*enemiesOfLeader=*/false);
    NotifyArena(BattleOutcome::Victory);
}

// The winners are now the enemies of the player's leader, hence the flag for the animations.
void Battle::BattleLost() {
    if (!IsRealTime()) {
        Qarn::Statistic()->BattleLost();
    }
    DoEndBattle(BattleOutcome::Defeat);
    PlayVictoryAnimations(/*enemiesOfLeader=*/true);
    NotifyArena(BattleOutcome::Defeat);
}

void Battle::BattleEscaped() {
    if (!IsRealTime()) {
        Qarn::Statistic()->BattleEscaped();
    }
    DoEndBattle(BattleOutcome::Escape);
    NotifyArena(BattleOutcome::Escape);
}

// The statistic has no separate entry for this and counts it as an escape, while DoEndBattle and
// the arena get the distinct LeaveArena outcome.
void Battle::BattleLeftArena() {
    if (!IsRealTime()) {
        Qarn::Statistic()->BattleEscaped();
    }
    DoEndBattle(BattleOutcome::LeaveArena);
    NotifyArena(BattleOutcome::LeaveArena);
}

// One query serves both results, as sides are judged from the player's leader: enemies for a
// defeat, the leader's own side for a victory. The dead are skipped.
void Battle::PlayVictoryAnimations(bool enemiesOfLeader) {
    if (!settings->playVictoryAnimation) {
        return;
    }
    const int victoryID = Qarn::AnimationTypes()->victoryID;
    auto winners = Qarn::Game()->Combatants()->Get(ResultsPlayerLeader(), /*addPlayerGroup=*/true, {},
                                                   enemiesOfLeader ? Consider::Yes : Consider::No, Consider::Ignore,
                                                   Consider::Yes, {});
    for (auto winner : winners) {
        if (!winner->Status()->IsDead()) {
            winner->Animations()->Play(victoryID);
        }
    }
}

void Battle::NotifyArena(BattleOutcome result) {
    if (battleArena) {
        battleArena->BattleFinished(result);
    }
}

// A request counts only while a battle is running and not yet ending. The `battleEnd` test keeps a
// second request from deciding another outcome for the same battle.
void Battle::EndBattle(BattleOutcome result) {
    if (result == BattleOutcome::None || !currentSystem || !inBattle || battleEnd) {
        return;
    }
    DecideOutcome(result);
}

// There are two rules. If the system ends on the player's death, only the leader matters, and a
// missing leader is a defeat. Otherwise one battle member that is alive and in battle is enough to
// go on: with two of three dead the answer is false, but it is true if the third is not in the
// battle. No group at all also means defeat.
bool Battle::IsPlayerDefeated() {
    auto group = Qarn::Game()->ActiveGroup();
    if (currentSystem && currentSystem->DefeatOnPlayerDeath()) {
        auto leader = group ? group->Leader() : Ref<Combatant>();
        return !leader || leader->Status()->IsDead();
    }
    if (group) {
        for (auto member : group->GetBattle()) {
            if (TakesPart(member)) {
                return false;
            }
        }
    }
    return true;
}

// Also true when there are no enemies at all, since it only asks whether one is left that takes
// part.
bool Battle::IsAllEnemiesDefeated() {
    return !Qarn::Game()->Combatants()->Any(ResultsPlayerLeader(), /*addPlayerGroup=*/false, {}, Consider::Yes,
                                            Consider::Ignore, Consider::Yes,
                                            [](Ref<Combatant> enemy) { return TakesPart(enemy); });
}

// Bonuses.

void Battle::StartBonus(Ref<Combatant> combatant) {
    // The four bonus methods pass the combatant to the bonuses of the current system. Without a
    // system no bonus is given.
    if (currentSystem) {
        currentSystem->bonuses->StartBonus(combatant);
    }
}

void Battle::TurnBonus(Ref<Combatant> combatant) {
    if (currentSystem) {
        currentSystem->bonuses->TurnBonus(combatant);
    }
}

void Battle::EndBonus(Ref<Combatant> combatant) {
    if (currentSystem) {
        currentSystem->bonuses->EndBonus(combatant);
    }
}

void Battle::ReviveBonus(Ref<Combatant> combatant) {
    if (currentSystem) {
        currentSystem->bonuses->ReviveBonus(combatant);
    }
}

// The start.

void Battle::CheckAdvantage(Ref<Combatant> enemyLeader) {
    // One roll decides for both sides, with the player's chance at the low end of the range and
    // the enemy's at the high end. With a range up to 100 and chances of 20 and 10, a roll of 15
    // favours the player, 95 the enemy and 50 nobody. The old advantage is cleared first, so
    // without an arena there is none.
    battleAdvantage = GroupAdvantageType::None;
    if (!battleArena) {
        return;
    }
    auto game = Qarn::GameSettings();
    const float roll = game->GetRandom();
    auto leader = ResultsPlayerLeader();
    // An arena that overrides a chance replaces the formula from the settings; the formula is then
    // not evaluated.
    const float playerChance = battleArena->overridePAChance
                                   ? battleArena->paChance
                                   : settings->playerAdvantage->chanceValue->GetValue(leader, enemyLeader);
    const float enemyChance = battleArena->overrideEAChance
                                  ? battleArena->eaChance
                                  : settings->enemyAdvantage->chanceValue->GetValue(leader, enemyLeader);
    // The tests for a chance above 0 matter at the ends of the range: a roll of 0 would otherwise
    // satisfy `roll <= 0`, and a roll at the maximum would satisfy the enemy's test with no chance
    // at all. If the ranges overlap, the player wins, being tested first.
    if (settings->playerAdvantage->enabled && roll <= playerChance && playerChance > 0.0f && battleArena->enablePA) {
        battleAdvantage = GroupAdvantageType::Player;
    } else if (settings->enemyAdvantage->enabled && enemyChance > 0.0f && battleArena->enableEA &&
               roll >= game->maxRandomRange - enemyChance) {
        battleAdvantage = GroupAdvantageType::Enemy;
    }
}

// Null without an advantage, so callers must check the result.
Ref<BattleAdvantage> Battle::AdvantageSettings() const {
    switch (battleAdvantage) {
        case GroupAdvantageType::Player:
            return settings->playerAdvantage;
        case GroupAdvantageType::Enemy:
            return settings->enemyAdvantage;
        case GroupAdvantageType::None:
            break;
    }
    return {};
}

// A new arena makes the earlier advantage meaningless, so it is reset. With a null arena the
// method stops there and leaves the grid as it is.
void Battle::SetBattleArena(Ref<BattleComponent> arena) {
    battleArena = arena;
    battleAdvantage = GroupAdvantageType::None;
    if (!arena) {
        return;
    }
    // Clearing the grid first means that NoGrid, or NearestGrid on an arena without an object,
    // does not keep the grid of the previous arena.
    SetGrid({});
    switch (arena->gridUseType) {
        case GridUseBattleType::NearestGrid:
            if (auto object = arena->Object()) {
                SetGrid(ComponentHelper::GetNearest<BattleGridComponent>(object->GetTransform()->Position()));
            }
            break;
        case GridUseBattleType::DefinedGrid:
            SetGrid(arena->gridObject);
            break;
        case GridUseBattleType::NoGrid:
            break;
    }
}

// Members that change while the battle runs.

void Battle::CombatantChanged(Ref<Combatant> oldCombatant, Ref<Combatant> newCombatant) {
    // Actions of the old combatant, and its place as a target, go before the system swaps the two,
    // so that no action still refers to the one that leaves.
    actionHandler->RemoveFromUser(oldCombatant);
    actionHandler->RemoveTarget(oldCombatant);
    if (currentSystem) {
        currentSystem->CombatantChanged(oldCombatant, newCombatant);
    }
    auto group = Qarn::Game()->ActiveGroup();
    if (newCombatant && group) {
        auto first = group->MemberAt(0);
        // Both are compared, so the control moves over whether or not the group has already put
        // the new combatant into its first place.
        if (first == oldCombatant || first == newCombatant) {
            Qarn::Control()->SetControlledPlayer(newCombatant->WorldObject());
        }
    }
    auto combatants = Qarn::Game()->Combatants();
    if (newCombatant) {
        // The new one is added before the old one is removed, so the list is not one short in
        // between. The handlers run after both changes and see the final list. `newCombatant` may
        // be null, and the joined handler is called even then.
        combatants->AddInBattle(newCombatant);
    }
    combatants->RemoveInBattle(oldCombatant);
    combatantRemovedHandler(oldCombatant);
    combatantJoinedHandler(newCombatant);
}

// Removal applies only to a combatant that is in the battle, and it does not count as a death. The
// system is told in either case, after the removal.
void Battle::CombatantLeftBattleGroup(Ref<Combatant> combatant) {
    actionHandler->RemoveFromUser(combatant);
    actionHandler->RemoveTarget(combatant);
    if (combatant->Battle()->InBattle()) {
        RemoveCombatant(combatant, /*died=*/false, /*useDestroy=*/false);
    }
    if (currentSystem) {
        currentSystem->CombatantLeftBattleGroup(combatant);
    }
}

void Battle::ChangeType(BattleSystemType systemType, bool clearActions, bool stopActions) {
    if (!IsBattleRunning() || systemType == type) {
        return;
    }
    if (clearActions) {
        // Waiting and running actions are handled separately: clearing the stack alone lets the
        // active actions finish under the new system.
        actionHandler->ClearStack();
    }
    if (stopActions) {
        actionHandler->StopActiveActions();
    }
    // The control blocks of the whole battle were raised by the old system's settings; they move to the new one's,
    // so that the end of the battle lifts what was raised.
    DoBattleBlock(-1);
    // The old system must end before SetType, because afterwards `currentSystem` stands for the
    // new one, which StartBattle is then called on. The handler runs between the two, when the
    // type has changed but the new system has not started.
    currentSystem->EndBattle();
    DoMoveAIBlock(-1);
    SetType(systemType);
    DoBattleBlock(1);
    systemChangedHandler();
    currentSystem->StartBattle(/*changed=*/true);
}

// The save game.

Ref<DataObject> Battle::SaveGame() {
    // Holds only what the save settings ask for and may be empty. The loot key is written only if
    // there is loot.
    auto data = Make<DataObject>();
    auto saves = Qarn::SaveGameMenu();
    if (saves->savePlayerMaxBattleGroupSize) {
        data->Set("maxPlayerBattleGroupSize", maxPlayerBattleGroupSize);
        data->Set("maxPlayerBattleReserveSize", maxPlayerBattleReserveSize);
    }
    if (saves->saveBattleGains && battleLoot->Has()) {
        data->Set("loot", battleLoot->SaveGame());
    }
    return data;
}

// Loot from the game played so far is dropped even when there is no data to load. With data, the
// group sizes first go back to the settings' values, so a save without sizes does not inherit
// those of the previous game.
void Battle::LoadGame(Ref<DataObject> data) {
    battleLoot->Clear();
    if (!data) {
        return;
    }
    auto playerGroup = Qarn::GameSettings()->playerGroup;
    maxPlayerBattleGroupSize = playerGroup->maxBattleGroup;
    maxPlayerBattleReserveSize = playerGroup->maxBattleReserve;
    auto saves = Qarn::SaveGameMenu();
    if (saves->savePlayerMaxBattleGroupSize) {
        data->Get("maxPlayerBattleGroupSize", maxPlayerBattleGroupSize);
        data->Get("maxPlayerBattleReserveSize", maxPlayerBattleReserveSize);
    }
    if (saves->saveBattleGains) {
        Ref<DataObject> loot;
        // Without a "loot" entry the loot reads from the whole data object instead. SaveGame
        // leaves that entry out when there is no loot, so the loot's LoadGame must also cope with
        // an object that has nothing for it.
        battleLoot->LoadGame(data->Get("loot", loot) ? loot : data);
    }
}

}  // namespace QarnFramework
