// The death states and the base level-ups of the status part.
#include "framework/battle/actions/command_actions.h"
#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/battle/grid/combatant_grid.h"
#include "framework/battle/grid/group_grid_formation.h"
#include "framework/battle/turns/battle_action_handler.h"
#include "framework/battle/turns/combatant_actions.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/abilities/combatant_abilities.h"
#include "framework/combatants/abilities/learn_ability.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_links.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/combatant_tick.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_animations.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/level_up_bonus.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/access/group_access_handler.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

// Death

void CombatantStatus::StoreDeathState(CombatantDeathState value) {
    // Dying and Dead both count as dead for the tick, so isDead turns true as soon as dying
    // starts. No handler is fired here; callers that bypass SetDeathState fire
    // deathStateChangedHandler themselves.
    deathState = value;
    if (Combatant* carrier = owner.Get()) {
        carrier->tick->isDead = value != CombatantDeathState::Alive;
    }
}

void CombatantStatus::SetDeathState(CombatantDeathState value) {
    if (deathState == value) {
        return;
    }
    StoreDeathState(value);
    // The formation hears of the death when dying starts, not when HasDied later stores Dead. The
    // new state is already stored, so code reached from here reads Dying.
    if (value == CombatantDeathState::Dying && owner->HasGroup() && owner->Group()->InGridFormation()) {
        owner->Group()->GridFormation()->CombatantDied(owner);
    }
    deathStateChangedHandler(owner);
}

bool CombatantStatus::CheckDeath() {
    return CheckDeath(Ref<Combatant>());
}

// The first status value that reports death starts the process. False also comes back for a
// combatant that is already Dying or Dead, so it means that no new death began, not that the
// combatant lives.
bool CombatantStatus::CheckDeath(Ref<Combatant> killedBy) {
    if (deathState != CombatantDeathState::Alive) {
        return false;
    }
    // Reached in place, as in a bounds check: the values stay in the list, and asking one leaves it unwritten.
    for (int index = 0; index < values.Count(); ++index) {
        if (Value(index).IsDead()) {
            // The killer is recorded before Death, because Death notifies the handlers of the new
            // state and they may want to know who it was.
            if (killedBy) {
                Qarn::Access()->Combatant()->SetKilledBy(owner, killedBy);
            }
            Death();
            return true;
        }
    }
    return false;
}

void CombatantStatus::Death() {
    if (deathState != CombatantDeathState::Alive) {
        return;
    }
    auto battle = Qarn::Battle();
    owner->Battle()->EndBattleMenu(/*cancel=*/true);
    // The state changes before the remaining steps, so a call that comes back into Death or
    // CheckDeath from one of them returns at once and queues no second DeathAction.
    SetDeathState(CombatantDeathState::Dying);
    if (owner->Abilities()) {
        owner->Abilities()->SetLastAbilityID(-1);
    }
    owner->Battle()->Death();
    owner->Actions()->SetFinishedChoosing(false);
    if (battle->Grid() && owner->Grid()) {
        owner->Grid()->SetCellMarkedForAI({});
    }
    owner->Actions()->Clear(/*start=*/false);
    effects->CheckEndDeath();
    battle->RemoveChoosingCombatant(owner);
    battle->Actions()->UnshiftAccess(Make<DeathAction>(owner));
}

void CombatantStatus::HasDied() {
    // Only the state change and its notification are skipped when the state is already Dead; the
    // steps after them run on each call.
    if (deathState != CombatantDeathState::Dead) {
        StoreDeathState(CombatantDeathState::Dead);
        deathStateChangedHandler(owner);
    }
    auto battle = Qarn::Battle();
    owner->Actions()->SetActionState(CombatantActionState::Available);
    if (owner->Animations()) {
        owner->Animations()->StopAll();
    }
    owner->Setting()->DoDeathChanges(owner);
    battle->RemoveChoosingCombatant(owner);
    if (Qarn::BattleSettings()->autoClearDeadCombatantLinks && owner->Battle()->HasCombatantLinks()) {
        owner->Battle()->CombatantLinks()->Clear();
    }
    // Held in a local so that OtherGroupDied can still reach the group for its respawn check,
    // whatever happens to the owner's membership meanwhile. It is null for a combatant without a
    // group, which then takes the OtherGroupDied branch.
    auto group = owner->HasGroup() ? owner->Group() : Ref<QarnFramework::Group>();
    if (group && group->SpawnOrigin() && group->SpawnOrigin()->Spawner()) {
        group->SpawnOrigin()->Spawner()->SetVariables();
    }
    if (group && group->IsPlayerControlled()) {
        PlayerGroupDied();
    } else {
        OtherGroupDied(group);
    }
    // The attackers are cleared only after the branch above, since OtherGroupDied asks
    // CheckAttackedByFaction whether the defeat counts for the player. Cleared earlier, that
    // question would have lost its basis.
    Qarn::Access()->Combatant()->ClearAttackedBy(owner);
    owner->FireChanged();
}

void CombatantStatus::PlayerGroupDied() {
    auto battle = Qarn::Battle();
    const bool leave = owner->Setting()->leaveOnDeath;
    if (owner->Battle()->InBattle()) {
        if (leave) {
            battle->RemoveCombatant(owner, /*died=*/true, /*useDestroy=*/true);
            LeaveGroupOnDeath();
        }
        // The outcome is judged last, when a combatant that leaves on death is already out of both
        // battle and group. In a real-time area the death can lead to a game over check instead of
        // a battle end check.
        if (battle->IsRealTimeArea()) {
            Qarn::Game()->CheckGameOver();
        } else {
            battle->CheckBattleEnd();
        }
        return;
    }
    if (leave) {
        LeaveGroupOnDeath();
    }
    Qarn::Game()->CheckGameOver();
}

void CombatantStatus::OtherGroupDied(Ref<QarnFramework::Group> group) {
    auto battle = Qarn::Battle();
    auto playerGroup =
        Qarn::Game()->PlayerHandler() ? Qarn::Game()->PlayerHandler()->ActiveGroup() : Ref<QarnFramework::Group>();
    auto leader = playerGroup ? playerGroup->Leader() : Ref<Combatant>();
    // A defeat counts only if the group is hostile to the player's leader and the player's faction
    // took part in the attack; an enemy killed purely by a third faction is just removed. The
    // leader is null whenever playerGroup is null, so testing it also guards
    // playerGroup->FactionID().
    if (group && leader && group->IsEnemy(leader) &&
        owner->Battle()->CheckAttackedByFaction(playerGroup->FactionID())) {
        battle->EnemyDefeated(owner);
    } else {
        battle->RemoveCombatant(owner, /*died=*/true, /*useDestroy=*/true);
    }
    if (group && group->SpawnOrigin()) {
        group->SpawnOrigin()->CheckRespawn(/*force=*/false);
    }
    if (owner->Setting()->leaveOnDeath) {
        LeaveGroupOnDeath();
    }
}

void CombatantStatus::LeaveGroupOnDeath() {
    if (owner->HasGroup()) {
        Qarn::Access()->Group()->Remove(owner->Group(), owner, /*setGroup=*/true,
                                        /*destroyModel=*/!owner->Setting()->deathKeepModel,
                                        /*showNotification=*/true, /*showConsole=*/true);
    }
}

// Fills the consumable values to their maximum. A living combatant is always filled; a dead one
// only with revive set and noRevive unset, and it then becomes Alive too.
void CombatantStatus::Regenerate(bool revive) {
    const bool alive = deathState == CombatantDeathState::Alive;
    if (!alive && !(revive && !owner->Setting()->noRevive)) {
        return;
    }
    for (auto value : values) {
        if (value->IsConsumable() && !value->Setting()->noRegeneration) {
            value->SetValueAccess(value->GetMaxValue(), /*isCritical=*/false, /*ignoreBarrier=*/true,
                                  /*showFlyingText=*/false, /*showConsole=*/false, {});
        }
    }
    // The state returns to Alive only after the values are filled. In the other order, a
    // CheckDeath during the filling could meet a value that still counts as dead and start a new
    // death.
    if (revive && deathState != CombatantDeathState::Alive) {
        StoreDeathState(CombatantDeathState::Alive);
        deathStateChangedHandler(owner);
    }
}

// Level-ups

bool CombatantStatus::CheckLevelUp(std::string& changes) {
    bool levelled = false;
    auto setting = owner->Setting();
    auto classPart = owner->Class();
    // Only a level-up changes what decides whether another can follow, so a combatant that can level up neither way
    // has nothing to check, and its values are not walked.
    const bool baseLevels = setting->canLevelUp && !setting->noStatusDevelopment;
    // The IsEmpty test stands before Current(), so a combatant without values does not ask for its
    // class here. The loop below then has nothing to walk and the result is false as well.
    if (!baseLevels && !values.IsEmpty() && !(classPart->Current()->Development() && setting->canLevelUpClass)) {
        return false;
    }
    // Walks a copy of the list, because level-ups run bonuses and handlers while the loop is still
    // going.
    for (auto value : List<Ref<StatusValue>>(values)) {
        if (setting->canLevelUp && !setting->noStatusDevelopment && value->IsBaseLevel()) {
            // One gain can cover several levels. At level 3, with 100 needed for level 4, 250 for
            // level 5 and 500 for level 6, a value that stays at 300 levels up twice and stops at
            // 5.
            while (currentLevel < Development()->maxLevel &&
                   value->GetValue() >= GetValueAtLevel(value->RealID(), currentLevel + 1)) {
                AppendLevelUp(changes, LevelUp());
                levelled = true;
            }
        }
        auto classDevelopment = classPart->Current()->Development();
        if (classDevelopment && setting->canLevelUpClass && value->IsClassLevel()) {
            while (classPart->Level() < classDevelopment->maxLevel &&
                   value->GetValue() >= classDevelopment->GetValueAtLevel(owner, value->RealID(),
                                                                          classPart->Level() + 1,
                                                                          /*isBaseLevel=*/false)) {
                AppendLevelUp(changes, classPart->LevelUp());
                levelled = true;
            }
        }
    }
    return levelled;
}

// Empty texts add no separator. With combineLevelUps off, "A" followed by "B" becomes "A#>B".
void CombatantStatus::AppendLevelUp(std::string& changes, const std::string& text) {
    if (text.empty()) {
        return;
    }
    if (!changes.empty()) {
        auto texts = Qarn::BattleEnd()->levelUp;
        changes += texts->combineLevelUps ? texts->GetLevelUpSeparatorText(owner) : "#>";
    }
    changes += text;
}

// Raises the base level by one without testing experience: CheckLevelUp compares it beforehand,
// and ForceLevelUp sets it. An empty result can mean that no level was gained.
std::string CombatantStatus::LevelUp() {
    auto setting = owner->Setting();
    if (!setting->canLevelUp || setting->noStatusDevelopment) {
        return {};
    }
    auto development = Development();
    if (!development || currentLevel >= development->maxLevel) {
        return {};
    }
    currentLevel += 1;
    if (!setting->blockFlyingTextsLevelUp) {
        Qarn::Access()->Battle()->ShowLevelUpFlyingText(LevelFormatted(), owner, {});
    }
    auto texts = Qarn::BattleEnd()->levelUp;
    const std::string levelText = texts->GetLevelUpText(owner, currentLevel);
    // IncreaseStatus and Learn are called for their effect on the combatant as well as for the
    // text they return, so they have to run even where the text is not shown.
    const std::string statusText = development->IncreaseStatus(owner, currentLevel, /*isBaseLevelUp=*/true);
    std::string abilityText = setting->abilityDevelopment->Learn(owner);
    auto current = owner->Class()->Current();
    // A class without levels of its own teaches its abilities by the base level, so this is the
    // moment to ask it.
    if (!current->useClassLevel) {
        const std::string classAbilities = current->abilityDevelopment->Learn(owner);
        if (!classAbilities.empty()) {
            abilityText += abilityText.empty() ? classAbilities : "\n" + classAbilities;
        }
    }
    const std::string text = texts->GetLevelText(owner, levelText, statusText, abilityText);
    auto console = Qarn::ConsoleSettings();
    if (console->displayLevelUp) {
        auto line = setting->ownConsoleLevelUp ? setting->consoleLevelUp : console->levelUp;
        if (line) {
            line->Print(owner, current, LevelFormatted());
        }
    }
    // With ownLvlUp set, the combatant's own bonus replaces the general one even when it is null,
    // which means no bonus at all.
    auto bonus = setting->ownLvlUp ? setting->lvlUp : Qarn::BattleSettings()->lvlUp;
    if (bonus) {
        bonus->LevelUp(owner);
    }
    // Listeners are told last, when values, abilities and bonus of the new level are in place.
    levelChangedHandler(owner, currentLevel);
    owner->FireChanged();
    return text;
}

std::string CombatantStatus::ForceLevelUp() {
    if (!owner->Setting()->canLevelUp) {
        return {};
    }
    // Each base level value is set to what the next level needs, for example the amount for level
    // 4 at level 3, because LevelUp itself does not look at experience.
    for (auto value : List<Ref<StatusValue>>(values)) {
        if (value->IsBaseLevel()) {
            value->SetValueAccess(GetValueAtLevel(value->RealID(), currentLevel + 1), /*isCritical=*/false,
                                  /*ignoreBarrier=*/false, /*showFlyingText=*/false, /*showConsole=*/false, {});
        }
    }
    return LevelUp();
}

}  // namespace QarnFramework
