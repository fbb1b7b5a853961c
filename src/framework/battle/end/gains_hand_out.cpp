/*
 * Moves what a battle gave into the player group and returns a record of it for a loot dialogue.
 * HandOutBattleGains notes the leader, then runs the loot step and the experience step as the
 * request asks, and both write into the same HandedOutGains. Each step reads the battle's shared
 * loot object and empties its own part afterwards, so that a gain is not handed out twice.
 * Level-ups are checked once per receiver, after that receiver's values are in.
 */
#include "framework/battle/end/gains_hand_out.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/battle_loot.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/game_handler.h"
#include "framework/items/inventory/inventory.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/status_registries.h"

namespace QarnFramework {

namespace {

// With an item box the whole list goes in at once and every entry is recorded in full. Otherwise
// each entry is added to the leader's inventory and recorded only if that worked; without a leader
// none is.
void HandOutLoot(const UI::GainsRequest& request, bool showNotification, bool showConsole, HandedOutGains& gains) {
    auto battleLoot = Qarn::Battle()->Loot();
    auto& loot = battleLoot->Loot();
    if (request.useItemBox) {
        Qarn::Game()->Scene()->AddToItemBox(request.itemBoxID, loot, request.itemBoxAddType);
    }
    auto inventory = gains.leader ? gains.leader->Inventory() : Ref<Inventory>();
    OrderedMap<int, int> sums;
    // Walks a copy, so that a change to the battle loot during the calls cannot disturb the loop.
    for (auto entry : List<Ref<IShortcut>>(loot)) {
        int quantity = entry->Quantity();
        if (!request.useItemBox) {
            if (!inventory) {
                continue;
            }
            // Asked before the entry is added, so that the answer does not already count it.
            quantity = inventory->GetAllowedQuantity(entry, -1);
            if (!inventory->AddAccess(entry, showNotification, showConsole, /*markNewContent=*/true)) {
                continue;
            }
        }
        if (auto money = As<MoneyShortcut>(entry)) {
            sums[money->ID()] += entry->Quantity();
        }
        gains.loot.Add({.entry = entry, .quantity = quantity});
    }
    const int currencies = Qarn::Currencies()->Count();
    // Going through the IDs from 0 up gives the ascending order; sums of 0 or less are left out.
    // Two entries of 30 and 20 in currency 1 become one sum of 50.
    for (int currencyID = 0; currencyID < currencies; currencyID++) {
        if (auto* sum = sums.Find(currencyID); sum && *sum > 0) {
            gains.money.Set(currencyID, *sum);
        }
    }
    loot.Clear();
}

// Gives none for an ID outside the registry; both callers skip such a gain.
Ref<StatusValue> HandOutValue(Ref<Combatant> receiver, int statusID) {
    return statusID >= 0 && statusID < Qarn::StatusValues()->Count() ? receiver->Status()->Get(statusID)
                                                                     : Ref<StatusValue>();
}

/// Adds a value as the loot dialogues do: no critical hit, no level-up yet, with flying text and console line.
void HandOutAdd(Ref<StatusValue> value, int change) {
    // The level-up check is off because HandOutExperienceGains makes it once, after the last
    // value.
    value->AddValueAccess(change, /*isCritical=*/false, /*checkDeath=*/true, /*checkLevelUp=*/false,
                          /*ignoreBarrier=*/false, /*showFlyingText=*/true, /*showConsole=*/true, {});
}

// Sums the entries meant for everyone (no forCombatant) or for this receiver, each worked out from
// the level gap: a receiver at level 7 and an entry of base level 5 pass a difference of 2. The
// receiver's factor applies to the sum, so 30 at a factor of 1.5 gives 45.
void HandOutExperience(Ref<Combatant> receiver, HandedOutReceiver& result) {
    auto status = receiver->Status();
    for (auto [statusID, entries] : Qarn::Battle()->Loot()->Experience()) {
        auto value = HandOutValue(receiver, statusID);
        if (!value) {
            continue;
        }
        int sum = 0;
        for (auto entry : entries) {
            if (!entry->forCombatant || entry->forCombatant == receiver) {
                sum += value->Setting()->GetExperience(entry->experience, status->Level() - entry->baseLevel,
                                                       receiver->Class()->Level() - entry->classLevel);
            }
        }
        if (sum < 1) {
            continue;
        }
        // Read before the change. The new value is read back afterwards in place of adding up, so
        // the record shows what the value really holds.
        const int oldValue = value->GetValue();
        const int change = ToInt(status->ExperienceFactor() * static_cast<float>(sum));
        HandOutAdd(value, change);
        result.values.Add({.experience = true,
                           .statusID = statusID,
                           .change = change,
                           .oldValue = oldValue,
                           .newValue = value->GetValue()});
    }
}

// Each receiver gets the whole gain, not a share: a gain of 5 gives 5 to each. Base and current
// value are both raised by it, and both are noted before the first change.
void HandOutNormalValues(Ref<Combatant> receiver, HandedOutReceiver& result) {
    auto status = receiver->Status();
    for (auto [statusID, gain] : Qarn::Battle()->Loot()->NormalStatusValue()) {
        auto value = HandOutValue(receiver, statusID);
        if (!value || gain < 1) {
            continue;
        }
        const int oldValue = value->GetValue();
        const int oldBase = value->GetBaseValue();
        value->AddBaseValueAccess(gain);
        HandOutAdd(value, gain);
        result.values.Add({.experience = false,
                           .statusID = statusID,
                           .change = gain,
                           .oldValue = oldValue,
                           .newValue = value->GetValue(),
                           .oldBaseValue = oldBase,
                           .newBaseValue = value->GetBaseValue()});
    }
}

void HandOutExperienceGains(HandedOutGains& gains) {
    auto settings = Qarn::BattleEnd();
    auto group = Qarn::Game()->ActiveGroup();
    if (group) {
        const List<Ref<Combatant>> receivers = settings->wholePartyExp ? group->GetGroup() : group->GetBattle();
        for (auto receiver : receivers) {
            HandedOutReceiver result{.combatant = receiver, .hidden = group->IsHiddenMember(receiver)};
            // Taken once, so that both steps judge the receiver by the same state even if the
            // first one changes it.
            const bool dead = receiver->Status()->IsDead();
            if (!dead || settings->deadExp) {
                HandOutExperience(receiver, result);
            }
            if (!dead || settings->deadNormalSV) {
                HandOutNormalValues(receiver, result);
            }
            // Made for each receiver, even for one whose gains were withheld.
            result.levelled = receiver->Status()->CheckLevelUp(result.levelUpText);
            gains.receivers.Add(result);
        }
    }
    auto battleLoot = Qarn::Battle()->Loot();
    // Only after the last receiver, as each one reads the same lists. The loot stays, since the
    // request may have left it for another collection.
    battleLoot->Clear(/*clearLoot=*/false, /*clearExp=*/true, /*clearNormalSV=*/true);
}

}  // namespace

// Kinds left out here can still be in HandedOutGains::loot, so a dialogue filters with this before
// it lists an entry.
bool IsListedLoot(Ref<IShortcut> entry) {
    return Is<ItemShortcut>(entry) || Is<EquipShortcut>(entry) || Is<AIBehaviourShortcut>(entry) ||
           Is<AIRulesetShortcut>(entry) || Is<CraftingRecipeShortcut>(entry);
}

HandedOutGains HandOutBattleGains(const UI::GainsRequest& request, bool showNotification, bool showConsole) {
    HandedOutGains gains;
    auto group = Qarn::Game()->ActiveGroup();
    // Set before the loot step, which finds the inventory through it.
    gains.leader = group ? group->Leader() : Ref<Combatant>();
    if (request.collectLoot) {
        HandOutLoot(request, showNotification, showConsole, gains);
    }
    if (request.collectExp) {
        HandOutExperienceGains(gains);
    }
    return gains;
}

}  // namespace QarnFramework
