/*
 * Sets up a small project in which battle gains can be earned and collected, shared by the tests
 * for battle loot and its dialogues. The constructor defines the status values, and StartLoot puts
 * them into the project together with two items, two currencies and two kinds of combatant before
 * starting it. Call StartLoot first: Hero and Enemy create their combatants from the kinds it
 * registers. The remaining helpers build rewards and read loot or values back.
 */
#pragma once

#include "framework/battle/core/battle.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/items_project.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/float_value.h"

namespace QarnFramework {

/// A project for battle gains: health, experience and strength; heroes of kind 0 join the active player group, and
/// enemies of kind 1 fight in a group of their own.
class LootTest : public ItemsTest {
protected:
    // The status IDs are positions in the list the constructor fills, and the kinds are positions
    // in the list StartLoot writes. Changing either order means changing these numbers too.
    static constexpr int kHealthMax = 0;
    static constexpr int kHealth = 1;
    static constexpr int kExperience = 2;
    static constexpr int kStrength = 3;
    static constexpr int kHero = 0;
    static constexpr int kEnemy = 1;

    // Kept as a member so that a test can still change the status values between construction and
    // StartLoot.
    Ref<StatusValuesSettings> values = Make<StatusValuesSettings>();

    LootTest() {
        auto health = Make<StatusValueSetting>("Health");
        health->type = StatusValueType::Consumable;
        // Health is a consumable and takes its upper limit from the value with ID 0, health max,
        // instead of a fixed number.
        health->maxStatusID = kHealthMax;
        health->deathOn = StatusValueDeathType::OnMinimum;
        auto experience = Make<StatusValueSetting>("Experience");
        experience->type = StatusValueType::Experience;
        experience->expType = ExperienceType::None;
        experience->expNoneMaxType = NoneExperienceMaxType::MaxValue;
        experience->maxValue = 99999;
        auto strength = Make<StatusValueSetting>("Strength");
        strength->maxValue = 999;
        auto healthMax = Make<StatusValueSetting>("Health max");
        healthMax->maxValue = 9999;
        // The order gives the IDs: health max 0, health 1, experience 2, strength 3.
        values->data = {healthMax, health, experience, strength};
    }

    void StartLoot() {
        AddItem(InventoryAddType::AutoStack);
        AddItem(InventoryAddType::AutoStack);
        AddCurrency();
        AddCurrency();
        // Items, currencies, status values and combatant kinds all have to be in place before
        // StartItems starts the project.
        SetData(SettingsKind::StatusValuesSettings, values);
        auto hero = Make<DataObject>();
        // One start value for each status ID: health max 100, health 100, experience 0, strength
        // 10. An enemy has 50, 50, 7 and 5.
        hero->Set("startValue", List<int>{100, 100, 0, 10});
        auto enemy = Make<DataObject>();
        enemy->Set("startValue", List<int>{50, 50, 7, 5});
        for (auto kind : {hero, enemy}) {
            kind->Set("ownCounterChance", false);  // today's data, which the older upgrade leaves alone
        }
        auto kinds = Make<DataObject>();
        // The hero comes first and the enemy second, which makes them kinds 0 and 1.
        kinds->Set("data", List<Ref<DataObject>>{hero, enemy});
        const std::string key = FileKey(SettingsKind::CombatantsSettings);
        SetFile(key, kinds->GetDataFile(key));
        StartItems();
        // The handler is created only if the game has none, so one that is already there is not
        // replaced.
        if (!Qarn::Game()->Combatants()) {
            Qarn::Game()->SetCombatants(Qarn::Access()->CreateCombatantHandler());
        }
        TestLog::TakeWarnings();
    }

    static Ref<CombatantSetting> EnemyKind() { return Qarn::Combatants()->Get(kEnemy); }

    /// A hero in the active player group; it fights unless `reserve`.
    static Ref<Combatant> Hero(bool reserve = false) {
        auto group = Qarn::Game()->ActiveGroup();
        auto hero = Qarn::Combatants()->Create(kHero, group, /*showNotification=*/false, /*showConsole=*/false);
        Ready(hero);
        if (reserve) {
            // Creating the hero may already have put it into the battle group, so a reserve is
            // taken out explicitly instead of just not joining.
            group->LeaveBattle(hero, /*destroyModel=*/false);
        } else if (!group->GetBattle().Contains(hero)) {
            group->JoinBattle(hero);
        }
        // Outside a battle the player's battle group may have no room; the gains need it all the same.
        if (!reserve && !group->GetBattle().Contains(hero)) {
            // Adds to the list itself, past the check for room that may have turned JoinBattle
            // down. Without this the hero would not count as fighting and would be left out when
            // gains are shared.
            group->GetBattle().Add(hero);
        }
        return hero;
    }

    static Ref<Combatant> Enemy(Ref<Group> group = {}) {
        if (!group) {
            // Without a group each enemy gets a new one. Pass the same group to several calls to
            // have enemies fight side by side.
            group = Make<Group>(1);
        }
        auto enemy = Qarn::Combatants()->Create(kEnemy, group, /*showNotification=*/false, /*showConsole=*/false);
        Ready(enemy);
        if (!group->GetBattle().Contains(enemy)) {
            group->JoinBattle(enemy);
        }
        return enemy;
    }

    // Brings a new combatant to level 1 with its start values. The death check stays off during
    // the reset, because health counts as death at its minimum and is not filled yet. The
    // consumables come last, since health depends on the health max set before it.
    static void Ready(Ref<Combatant> combatant) {
        auto status = combatant->Status();
        status->Init(1);
        status->ResetStatus(/*checkDeath=*/false);
        status->SetConsumableStartValues();
    }

    static Ref<CombatantExperienceReward> ExpReward(int statusID, float value, bool forKiller = false) {
        auto reward = Make<CombatantExperienceReward>();
        reward->statusID = statusID;
        reward->rewardValue = Make<FloatValue>(value);
        // Marks the reward as meant for the killer instead of being shared among the receivers.
        reward->forKiller = forKiller;
        return reward;
    }

    static Ref<NormalStatusValueReward> ValueReward(int statusID, float value) {
        auto reward = Make<NormalStatusValueReward>();
        reward->statusID = statusID;
        reward->rewardValue = Make<FloatValue>(value);
        return reward;
    }

    // Fetched anew on each call, so a test never holds on to the loot of an earlier battle.
    static Ref<BattleLoot> Loot() { return Qarn::Battle()->Loot(); }

    /// The experience entries of a status value, as (experience, receiver) pairs.
    static List<std::pair<int, Ref<Combatant>>> ExpEntries(int statusID) {
        List<std::pair<int, Ref<Combatant>>> result;
        // Find gives null when nothing was added for this status value, and the result is then an
        // empty list.
        if (auto* entries = Loot()->Experience().Find(statusID)) {
            for (auto entry : *entries) {
                result.Add({entry->experience, entry->forCombatant});
            }
        }
        return result;
    }

    // The current value, not the base value. Tests that need the base value ask the status for it
    // directly.
    static int Value(Ref<Combatant> combatant, int statusID) { return combatant->Status()->Get(statusID)->GetValue(); }
};

}  // namespace QarnFramework
