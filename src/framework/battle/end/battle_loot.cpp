/*
 * Gathers what defeated combatants yield into three stores: loot, experience by status value, and
 * gains of other status values. GetGainsFrom starts the work for one combatant: it marks the
 * combatant as collected, takes its own loot and that of its group, and then adds experience and
 * status values through the battle access handler. If the battle system collects immediately, it
 * then drops loot into the scene and starts the system's gains collection. The gains stay in the
 * stores until they are cleared or taken out, and can be saved and loaded in between.
 */
#include "framework/battle/end/battle_loot.h"

#include "framework/battle/core/battle.h"
#include "framework/battle/core/battle_records.h"
#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/systems/base_battle.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/enums.h"
#include "framework/core/qarn.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/state/difficulty.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/items/inventory/inventory_settings.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/items/shortcuts/item_shortcut.h"
#include "framework/items/shortcuts/knowledge_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/items/shortcuts/shortcut_interfaces.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/world_registries.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(ExperienceLoot, Managed) {
    QARN_HOLDS(forCombatant);
}

// `normalSVGains` holds plain numbers and no references, so it is not named here.
QARN_CLASS(BattleLoot, Managed) {
    QARN_HOLDS(loot, expGains, groupLootGiven);
}

// Experience entries

ExperienceLoot::ExperienceLoot(Ref<DataObject> data) {
    ExperienceLoot::LoadGame(data);
}

Ref<DataObject> ExperienceLoot::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("experience", experience);
    data->Set("baseLevel", baseLevel);
    data->Set("classLevel", classLevel);
    return data;
}

void ExperienceLoot::LoadGame(Ref<DataObject> data) {
    // Null data leaves the defaults: experience 0 and both levels 1.
    if (data) {
        data->Get("experience", experience);
        data->Get("baseLevel", baseLevel);
        data->Get("classLevel", classLevel);
    }
}

// Adding and changing

void BattleLoot::Clear(bool clearLoot, bool clearExp, bool clearNormalSV) {
    if (clearLoot) {
        loot.Clear();
        // Goes with the loot, so that after a clear each group's defeat is judged afresh.
        groupLootGiven.Clear();
    }
    if (clearExp) {
        expGains.Clear();
    }
    if (clearNormalSV) {
        normalSVGains.Clear();
    }
}

// Counts entries and not amounts: a status value whose gain has been changed to 0 still makes this
// true.
bool BattleLoot::Has() const {
    return !loot.IsEmpty() || expGains.Count() > 0 || normalSVGains.Count() > 0;
}

namespace {

void LootRecordGain(Ref<IShortcut> item) {
    ItemDropType dropType = ItemDropType::Item;
    // Only a shortcut for which the helper finds a drop type is counted in the statistic.
    if (ShortcutHelper::GetStatisticDropType(item, dropType)) {
        Qarn::Statistic()->ItemGained(item->ID(), item->Quantity(), dropType);
    }
}

}  // namespace

// Needs a battle system, which says how entries are added to the list. Without one the item is
// neither stored nor counted.
void BattleLoot::AddLoot(Ref<IShortcut> item) {
    auto system = Qarn::Battle()->System();
    if (!item || !system) {
        return;
    }
    LootRecordGain(item);
    ShortcutHelper::Add(loot, item, system->gainsUseInventoryAddType);
}

// Appends an entry in place of adding to a sum, because each gain keeps the levels of the
// combatant that gave it and its own receiver.
void BattleLoot::AddExperience(int statusID, int exp, int level, int classLevel, Ref<Combatant> forCombatant) {
    auto* entries = expGains.Find(statusID);
    if (!entries) {
        expGains.Set(statusID, {});
        // Looked up again, since the first search found nothing to point to.
        entries = expGains.Find(statusID);
    }
    entries->Add(Make<ExperienceLoot>(exp, level, classLevel, forCombatant));
}

void BattleLoot::ChangeExperience(int statusID, float change, FormulaOperator op, Ref<Combatant> forCombatant) {
    auto* entries = expGains.Find(statusID);
    if (!entries) {
        return;
    }
    // The change applies to each entry and not to their sum: adding 5 to entries of 10 and 20
    // gives 15 and 25, so 10 more in total. With `forCombatant` set, entries meant for all are
    // left alone too.
    for (auto entry : *entries) {
        if (forCombatant && entry->forCombatant != forCombatant) {
            continue;
        }
        float value = static_cast<float>(entry->experience);
        ValueHelper::UseOperator(value, change, op);
        entry->experience = ToInt(value);
    }
}

// Keeps one sum per status value, with no record of who gave what: gains of 5 and 3 are stored as
// 8.
void BattleLoot::AddNormalStatusValue(int statusID, int value) {
    normalSVGains[statusID] += value;
}

void BattleLoot::ChangeNormalStatusValue(int statusID, float change, FormulaOperator op) {
    auto* gain = normalSVGains.Find(statusID);
    // A status value without a gain is left out, so a change cannot create one.
    if (!gain) {
        return;
    }
    float value = static_cast<float>(*gain);
    ValueHelper::UseOperator(value, change, op);
    *gain = ToInt(value);
}

// The gains of a defeated combatant

namespace {

// A combatant with no known killer counts as not killed by the player.
bool LootKilledByPlayer(Ref<Combatant> combatant) {
    auto killer = combatant->Battle()->KilledBy();
    return killer && killer->IsPlayerControlled();
}

/// Splits a gain among the active player group; a divisor of 0 gives 0.
int LootSplit(int value, bool wholeParty) {
    auto group = Qarn::Game()->ActiveGroup();
    // A gain of 120 for a group of 6 with 4 in battle gives shares of 20 for the whole party or 30
    // for those in battle. Without an active group the divisor is 0.
    const int divisor = !group ? 0 : wholeParty ? group->Size() : group->BattleSize();
    return divisor == 0 ? 0 : Divide(value, divisor);
}

float LootDifficultyFactor(Ref<Combatant> combatant, int statusID) {
    auto difficulty = Qarn::Difficulties()->Get(Qarn::Game()->Difficulty());
    auto multipliers = difficulty->GetMultipliers(combatant->Group()->FactionID());
    // A status value beyond the end of the list is not scaled: with 3 multipliers, IDs 0 to 2 use
    // theirs and ID 3 gets 1.
    if (!multipliers || statusID < 0 || statusID >= multipliers->statusMultiplier.Count()) {
        return 1;
    }
    return multipliers->statusMultiplier[statusID];
}

/// Whether the chance of a reward passes, with the defeated combatant as user and target.
bool LootChancePasses(bool useChance, Ref<FloatValue> chance, Ref<Combatant> combatant) {
    return !useChance || Qarn::GameSettings()->CheckRandom(chance->GetValue(combatant, combatant));
}

bool LootIsDropped(Ref<IShortcut> entry, Ref<BaseBattle> system) {
    if (Is<MoneyShortcut>(entry)) {
        return system->gainsDropMoney;
    }
    if (Is<ItemShortcut>(entry) || Is<EquipShortcut>(entry)) {
        return system->gainsDropItems;
    }
    if (Is<AIBehaviourShortcut>(entry) || Is<AIRulesetShortcut>(entry)) {
        return system->gainsDropAI;
    }
    // A kind that none of these tests matches is not dropped and stays in the loot.
    return Is<CraftingRecipeShortcut>(entry) && system->gainsDropRecipes;
}

}  // namespace

void BattleLoot::GetGainsFrom(Ref<Combatant> combatant) {
    if (!combatant || combatant->LootCollected()) {
        return;
    }
    // Set before anything is gathered, so that a second call for this combatant, even one made
    // during the collection, stops at the check above.
    combatant->SetLootCollected(true);

    auto system = Qarn::Battle()->System();
    // Only the loot depends on the battle system; experience and status values are added without
    // one as well.
    if (system) {
        auto group = Qarn::Game()->ActiveGroup();
        combatant->GetLoot(group ? group->Leader() : Ref<Combatant>(), loot, system->gainsUseInventoryAddType);
        AddGroupLoot(combatant, system);
    }
    // With `expForKiller`, a combatant that no player-controlled one has killed gives no
    // experience at all. Its other status values are added either way.
    if (!Qarn::BattleEnd()->expForKiller || LootKilledByPlayer(combatant)) {
        AddExperienceFrom(combatant);
    }
    AddNormalStatusValuesFrom(combatant);

    if (system && system->gainsCollectImmediately) {
        // Dropping comes first, so that the collection below finds only the loot that was not put
        // into the scene.
        DropImmediately(combatant, system);
        if (system->collectGains) {
            system->collectGains->CollectGains({}, -1, /*immediateCollection=*/true);
        }
    }
}

// A group's loot goes with its defeat: once for all members that fall together.
void BattleLoot::AddGroupLoot(Ref<Combatant> combatant, Ref<BaseBattle> system) {
    auto group = combatant->Group();
    // While a member in battle still lives, this returns. The group's loot therefore waits for the
    // last one to fall.
    if (!group || !group->AllDeadBattle() || !group->HasLoot()) {
        return;
    }
    const List<Ref<Combatant>> fallen = group->GetBattle();
    if (auto* given = groupLootGiven.Find(group)) {
        // The loot is held back only if all who are in battle now were there when it was given.
        // With A and B on record, the call for B stops here; if C has joined since and all have
        // fallen, C is not on record, so the loot is given again and the record replaced.
        if (fallen.All([given](const Ref<Combatant>& member) { return given->Contains(member); })) {
            return;
        }
    }
    groupLootGiven.Set(group, fallen);
    for (auto entry : group->Loot()) {
        LootRecordGain(entry);
        ShortcutHelper::Add(loot, entry, system->gainsUseInventoryAddType);
    }
}

void BattleLoot::AddExperienceFrom(Ref<Combatant> combatant) {
    auto settings = Qarn::BattleEnd();
    auto setting = combatant->Setting();
    auto killer = combatant->Battle()->KilledBy();
    const bool killedByPlayer = killer && killer->IsPlayerControlled();
    const int level = combatant->Status()->Level();
    const int classLevel = combatant->Class()->Level();
    // Credits one gain. It goes undivided to the killer if the settings or the reward ask for
    // that; otherwise it goes to no one in particular, split beforehand if `splitExp` is on. With
    // `expForKiller` there is always a killer, because GetGainsFrom comes here only after checking
    // for one.
    auto give = [&](int statusID, int exp, bool forKiller) {
        if (settings->expForKiller || (forKiller && killedByPlayer)) {
            Qarn::Access()->Battle()->AddExperience(statusID, exp, level, classLevel, killer);
            return;
        }
        if (settings->splitExp) {
            exp = LootSplit(exp, settings->wholePartyExp);
            // A share that comes out as 0 is raised to 1, so that a small gain is not lost in the
            // split.
            if (exp == 0) {
                exp = 1;
            }
        }
        Qarn::Access()->Battle()->AddExperience(statusID, exp, level, classLevel, {});
    };

    // Without rewards of its own, the combatant gives the base values of its experience status
    // values, for example 50 for a base value of 50. Neither a chance nor the difficulty factor
    // applies here, and `expReward` is not read.
    if (!setting->useExpReward) {
        const int count = Qarn::StatusValues()->Count();
        for (int statusID = 0; statusID < count; statusID++) {
            auto value = combatant->Status()->Get(statusID);
            if (value && value->IsExperience() && value->GetBaseValue() != 0) {
                give(statusID, value->GetBaseValue(), /*forKiller=*/false);
            }
        }
        return;
    }
    for (auto reward : setting->expReward) {
        if (!LootChancePasses(reward->useChance, reward->chance, combatant)) {
            continue;
        }
        const float base = reward->rewardValue->GetValue(combatant, combatant);
        // The factor is applied before the conversion to a whole number: a reward of 100 with a
        // factor of 1.5 gives 150.
        const int exp = ToInt(base * LootDifficultyFactor(combatant, reward->statusID));
        if (exp != 0) {
            give(reward->statusID, exp, reward->forKiller);
        }
    }
}

// Works like the experience rewards, but without the difficulty factor, without a killer as
// receiver, and without raising a share of 0 to 1.
void BattleLoot::AddNormalStatusValuesFrom(Ref<Combatant> combatant) {
    auto settings = Qarn::BattleEnd();
    for (auto reward : combatant->Setting()->normalSVReward) {
        if (!LootChancePasses(reward->useChance, reward->chance, combatant)) {
            continue;
        }
        int value = ToInt(reward->rewardValue->GetValue(combatant, combatant));
        if (value == 0) {
            continue;
        }
        if (settings->splitNormalSV) {
            value = LootSplit(value, settings->wholePartyNormalSV);
        }
        Qarn::Access()->Battle()->AddNormalStatusValue(reward->statusID, value);
    }
}

// Drops what the system leaves lying on the field, at the defeated combatant.
void BattleLoot::DropImmediately(Ref<Combatant> combatant, Ref<BaseBattle> system) {
    auto object = combatant->WorldObject();
    if (!object ||
        !(system->gainsDropItems || system->gainsDropMoney || system->gainsDropAI || system->gainsDropRecipes)) {
        return;
    }
    auto inventory = Qarn::InventorySettings();
    const Vector3 position = object->GetTransform()->Position();
    const Vector3 rotation = inventory->dropUseRotation ? object->GetTransform()->EulerAngles() : Vector3();
    // The time is used only if despawning is on and a value is set; otherwise -1 is passed on.
    const float despawn = inventory->dropDespawnBattle && inventory->dropDespawnBattleTime
                              ? inventory->dropDespawnBattleTime->GetValue(combatant, combatant)
                              : -1.0f;
    // Walks the whole loot list, so entries still waiting from earlier defeats are dropped here
    // too. Removing an entry moves the next one to the same index, which is why `i` grows only
    // when an entry stays; otherwise every removal would skip its neighbour.
    for (int i = 0; i < loot.Count();) {
        if (LootIsDropped(loot[i], system)) {
            auto entry = loot[i];
            loot.RemoveAt(i);
            Qarn::Game()->Scene()->Drop(entry, position, rotation, despawn);
        } else {
            i++;
        }
    }
}

// Saving

Ref<DataObject> BattleLoot::SaveGame() {
    auto data = Make<DataObject>();
    // An empty store writes no key, and LoadGame accepts that each of them may be absent.
    if (!loot.IsEmpty()) {
        data->Set("loot", loot.Map([](Ref<IShortcut> entry) { return entry->SaveGame(); }));
    }
    if (expGains.Count() > 0) {
        auto gains = Make<DataObject>();
        for (auto [statusID, entries] : expGains) {
            // The status ID becomes the key as text, 3 as "3", and LootStatusKey turns it back
            // into a number.
            gains->Set(std::to_string(statusID),
                       entries.Map([](Ref<ExperienceLoot> entry) { return entry->SaveGame(); }));
        }
        data->Set("expGains", gains);
    }
    if (normalSVGains.Count() > 0) {
        auto gains = Make<DataObject>();
        for (auto [statusID, value] : normalSVGains) {
            gains->Set(std::to_string(statusID), value);
        }
        data->Set("normalSVGains", gains);
    }
    return data;
}

namespace {

/// The status value that a saved key names; none for a key that names no status value of the project.
std::optional<int> LootStatusKey(const std::string& key) {
    auto statusID = ParseInt(key);
    // With 10 status values the keys "0" to "9" pass, while "10" and "-1" are refused. This keeps
    // gains of a removed status value out of the stores.
    if (!statusID || *statusID < 0 || *statusID >= Qarn::StatusValues()->Count()) {
        return std::nullopt;
    }
    return statusID;
}

}  // namespace

// Clears nothing first: loot is appended, while experience and status values replace what is
// stored under the same ID. To get exactly the saved state, the stores must be empty before the
// call.
void BattleLoot::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    for (auto entry : data->GetFileArray("loot")) {
        // Entries that cannot be loaded are left out, so the list gets no null from here.
        if (auto shortcut = entry ? ShortcutHelper::Load(entry) : Ref<IShortcut>()) {
            loot.Add(shortcut);
        }
    }
    if (auto gains = data->GetFile("expGains")) {
        for (const std::string& key : gains->Keys(DataKind::ObjectArray)) {
            if (auto statusID = LootStatusKey(key)) {
                List<Ref<ExperienceLoot>> entries;
                for (auto saved : gains->GetFileArray(key)) {
                    entries.Add(Make<ExperienceLoot>(saved));
                }
                expGains.Set(*statusID, entries);
            }
        }
    }
    if (auto gains = data->GetFile("normalSVGains")) {
        for (const std::string& key : gains->Keys(DataKind::Int)) {
            if (auto statusID = LootStatusKey(key)) {
                normalSVGains.Set(*statusID, gains->GetOr(key, 0));
            }
        }
    }
}

}  // namespace QarnFramework
