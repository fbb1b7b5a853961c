/*
 * Counts game events by type in an array of lists: a total has a single element, the other types
 * one element per id or custom index. The event methods check the project's log flags and hand the
 * amount to Add, which drops ids the list does not have. The per-id lists get their length from
 * the registries in the Clear without parameters, so that has to run, directly or through
 * LoadGame, before per-id counts are kept. Get reads the counts for the getters, the text codes
 * and the totals of a save. One table of save keys drives both saving and loading.
 */
#include "framework/game/state/game_statistic.h"

#include "engine/storage/input_limits.h"
#include "framework/battle/ai/ai_definition.h"
#include "framework/battle/ai/ai_settings.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/items/definitions/crafting_recipe.h"
#include "framework/items/definitions/equipment.h"
#include "framework/items/definitions/item.h"
#include "framework/settings/registries/combatant_registries.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/values/text/code_replacer.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(GameStatistic, BaseData) {
    // Only the flags are listed here. The counts themselves go through SaveGame and LoadGame.
    QARN_STORED(logKilledEnemies, logSingleEnemies, logUsedItems, logSingleItems, logCreatedItems, logSingleCreated,
                logTotalBattleGains, logSingleBattleGains, logBattles, logWonBattles, logLostBattles, logEscapedBattles,
                logCustom);
    QARN_MEANS(logKilledEnemies, "Counts the enemies killed, all together, for the text code and the event steps.");
    QARN_MEANS(logSingleEnemies, "Counts the enemies killed for each combatant, by its id.");
    QARN_MEANS(logUsedItems, "Counts the items used, all together.");
    QARN_MEANS(logSingleItems, "Counts the uses of each item, by its id.");
    QARN_MEANS(logCreatedItems, "Counts the things made by crafting, all together, by quantity.");
    QARN_MEANS(logSingleCreated,
               "Counts the things made by crafting for each item, weapon, armor, AI behaviour, AI ruleset and recipe, "
               "by quantity; currencies are not counted.");
    QARN_MEANS(logTotalBattleGains, "Counts the things gained as loot and battle gains, all together, by quantity.");
    // Currencies have no per-id list here either, as PerIDType gives none for them; they add to
    // the total only.
    QARN_MEANS(logSingleBattleGains,
               "Counts the things gained as loot and battle gains for each item, weapon, armor, AI behaviour, AI "
               "ruleset and recipe, by quantity.");
    QARN_MEANS(logBattles, "Counts the battles started.");
    QARN_MEANS(logWonBattles, "Counts the battles won.");
    QARN_MEANS(logLostBattles, "Counts the battles lost.");
    QARN_MEANS(logEscapedBattles, "Counts the battles the player escaped from.");
    QARN_MEANS(logCustom, "Keeps the custom numbers that event steps change by index; off, they are not kept.");
}

namespace {

using Type = StatisticType;

// Decides the layout of a type's list: a total lives in entry 0 and ignores ids, everything else
// is indexed. The constructor, Get, both Clear methods and the save code rely on the same answer,
// so a new total has to be added to this switch.
bool IsTotal(Type type) {
    switch (type) {
        case Type::TotalKilled:
        case Type::TotalUsed:
        case Type::TotalCreated:
        case Type::TotalBattles:
        case Type::WonBattles:
        case Type::LostBattles:
        case Type::EscapedBattles:
        case Type::TotalGained:
            return true;
        default:
            return false;
    }
}

/// Save keys, in the order of writing.
constexpr std::pair<Type, std::string_view> kKeys[] = {
    {Type::TotalKilled, "killedEnemies"},
    {Type::SingleKilled, "singleEnemies"},
    {Type::TotalUsed, "usedItems"},
    {Type::SingleUsed, "singleItems"},
    {Type::TotalCreated, "createdItems"},
    {Type::SingleCreatedItem, "singleCreatedItems"},
    {Type::SingleCreatedWeapon, "singleCreatedWeapons"},
    {Type::SingleCreatedArmor, "singleCreatedArmors"},
    {Type::SingleCreatedAIBehaviour, "singleCreatedAIBehaviours"},
    {Type::SingleCreatedAIRuleset, "singleCreatedAIRulesets"},
    {Type::SingleCreatedCraftingRecipes, "singleCreatedCraftingRecipes"},
    {Type::TotalGained, "gainedItems"},
    {Type::SingleGainedItem, "singleGainedItems"},
    {Type::SingleGainedWeapon, "singleGainedWeapons"},
    {Type::SingleGainedArmor, "singleGainedArmors"},
    {Type::SingleGainedAIBehaviour, "singleGainedAIBehaviours"},
    {Type::SingleGainedAIRuleset, "singleGainedAIRulesets"},
    {Type::SingleGainedCraftingRecipes, "singleGainedCraftingRecipes"},
    {Type::TotalBattles, "battles"},
    {Type::WonBattles, "wonBattles"},
    {Type::LostBattles, "lostBattles"},
    {Type::EscapedBattles, "escapedBattles"},
    {Type::Custom, "custom"},
};

/// Whether `kKeys` gives every type a key of its own, so that none is left out of a save.
consteval bool KeysEachTypeOnce() {
    // Walks the enum values from 0 up to the count, the same numbering that indexes the array of
    // lists.
    for (int type = 0; type < EnumCount<Type>(); ++type) {
        int keys = 0;
        for (const auto& entry : kKeys) {
            keys += static_cast<int>(entry.first) == type ? 1 : 0;
        }
        if (keys != 1) {
            return false;
        }
    }
    // After the loop every type has exactly one key, so a different size could only come from an
    // entry whose type lies outside the enum's range.
    return std::size(kKeys) == EnumCount<Type>();
}
static_assert(KeysEachTypeOnce());

/// Whether no two types share a save key, so that none is read back into another.
consteval bool KeysDiffer() {
    // Compares each pair of entries once, at compile time. Two types with the same key would
    // overwrite each other in the data object.
    for (auto first = std::begin(kKeys); first != std::end(kKeys); ++first) {
        for (auto second = first + 1; second != std::end(kKeys); ++second) {
            if (first->second == second->second) {
                return false;
            }
        }
    }
    return true;
}
static_assert(KeysDiffer());

/// The per-id list of a created or gained thing's kind; currencies have none.
std::optional<Type> PerIDType(ItemDropType kind, bool gained) {
    // The same kind leads to two separate lists: a weapon counts in SingleGainedWeapon when it is
    // gained and in SingleCreatedWeapon when it is crafted. There is no default branch; a kind
    // without a case of its own ends at the empty result, as currencies do.
    switch (kind) {
        case ItemDropType::Item:
            return gained ? Type::SingleGainedItem : Type::SingleCreatedItem;
        case ItemDropType::Weapon:
            return gained ? Type::SingleGainedWeapon : Type::SingleCreatedWeapon;
        case ItemDropType::Armor:
            return gained ? Type::SingleGainedArmor : Type::SingleCreatedArmor;
        case ItemDropType::AIBehaviour:
            return gained ? Type::SingleGainedAIBehaviour : Type::SingleCreatedAIBehaviour;
        case ItemDropType::AIRuleset:
            return gained ? Type::SingleGainedAIRuleset : Type::SingleCreatedAIRuleset;
        case ItemDropType::CraftingRecipe:
            return gained ? Type::SingleGainedCraftingRecipes : Type::SingleCreatedCraftingRecipes;
        case ItemDropType::Currency:
            break;
    }
    return std::nullopt;
}

/// The number of entries of the registry that a per-id list follows.
int EntryCount(Type type) {
    // Created and gained lists of a kind share one registry and so have the same length. Custom
    // falls to the default of 0: it follows no registry, starts empty after a reset and grows in
    // CustomChanged.
    switch (type) {
        case Type::SingleKilled:
            return Qarn::Combatants()->Count();
        case Type::SingleUsed:
        case Type::SingleCreatedItem:
        case Type::SingleGainedItem:
            return Qarn::Items()->Count();
        case Type::SingleCreatedWeapon:
        case Type::SingleGainedWeapon:
            return Qarn::Weapons()->Count();
        case Type::SingleCreatedArmor:
        case Type::SingleGainedArmor:
            return Qarn::Armors()->Count();
        case Type::SingleCreatedAIBehaviour:
        case Type::SingleGainedAIBehaviour:
            return Qarn::AIBehaviours()->Count();
        case Type::SingleCreatedAIRuleset:
        case Type::SingleGainedAIRuleset:
            return Qarn::AIRulesets()->Count();
        case Type::SingleCreatedCraftingRecipes:
        case Type::SingleGainedCraftingRecipes:
            return Qarn::CraftingRecipes()->Count();
        default:
            return 0;
    }
}

std::string FormatNumberSetting(int value) {
    return Qarn::TextDisplaySettings()->numberFormatting->FormatInt(value);
}

std::string FormatItemQuantity(int value) {
    // For totals that add up things of different kinds, where no single entry could supply its own
    // quantity format.
    return FormatNumber(value, Qarn::TextDisplaySettings()->numberFormatting->itemQuantityFormat);
}

/// How an entry of a per-id list shows its count: in the quantity format of the entry it counts.
std::string FormatEntryQuantity(Type type, int id, int value) {
    // Kills and custom numbers have no item-like entry to ask and take the general number format
    // in the default branch.
    switch (type) {
        case Type::SingleUsed:
        case Type::SingleCreatedItem:
        case Type::SingleGainedItem:
            return Qarn::Items()->Get(id)->FormatQuantity(value);
        case Type::SingleCreatedWeapon:
        case Type::SingleGainedWeapon:
            return Qarn::Weapons()->Get(id)->FormatQuantity(value);
        case Type::SingleCreatedArmor:
        case Type::SingleGainedArmor:
            return Qarn::Armors()->Get(id)->FormatQuantity(value);
        case Type::SingleCreatedAIBehaviour:
        case Type::SingleGainedAIBehaviour:
            return Qarn::AIBehaviours()->Get(id)->FormatQuantity(value);
        case Type::SingleCreatedAIRuleset:
        case Type::SingleGainedAIRuleset:
            return Qarn::AIRulesets()->Get(id)->FormatQuantity(value);
        case Type::SingleCreatedCraftingRecipes:
        case Type::SingleGainedCraftingRecipes:
            return Qarn::CraftingRecipes()->Get(id)->FormatQuantity(value);
        default:
            return FormatNumberSetting(value);
    }
}

}  // namespace

GameStatistic::GameStatistic() {
    for (int type = 0; type < kTypeCount; ++type) {
        // Totals get their one element here so that they can count at once. The other lists stay
        // empty, because their length depends on registries and flags that Clear looks up later.
        if (IsTotal(static_cast<Type>(type))) {
            counts[type] = {0};
        }
    }
}

List<int>& GameStatistic::Counts(StatisticType type) {
    // Indexes without a range check, so the type has to be a real enumerator. Get and the Clear
    // for one entry take a type from outside and check its range themselves.
    return counts[static_cast<int>(type)];
}

void GameStatistic::Add(StatisticType type, int id, int amount) {
    List<int>& list = Counts(type);
    // An id without an entry is dropped silently. That covers an id outside the registry as well
    // as a list that has not been given its length yet.
    if (list.HasIndex(id)) {
        list[id] += amount;
    }
}

// Counting

void GameStatistic::EnemyKilled(int id) {
    // The two flags are independent: with only logSingleEnemies on, the enemy's own entry rises
    // and the total stays as it is.
    if (logKilledEnemies) {
        Add(Type::TotalKilled, 0, 1);
    }
    if (logSingleEnemies) {
        Add(Type::SingleKilled, id, 1);
    }
}

void GameStatistic::ItemUsed(int id) {
    if (logUsedItems) {
        Add(Type::TotalUsed, 0, 1);
    }
    if (logSingleItems) {
        Add(Type::SingleUsed, id, 1);
    }
}

void GameStatistic::ItemCreated(int id, int quantity, ItemDropType type) {
    // The total adds the quantity, not the number of calls, and takes currencies too. Crafting 50
    // units of a currency with both flags on adds 50 to the total and touches no per-id list.
    if (logCreatedItems) {
        Add(Type::TotalCreated, 0, quantity);
    }
    // The kind is looked up even when the flag is off; the optional is only read once the
    // condition has shown that it holds a type.
    if (const auto perID = PerIDType(type, /*gained=*/false); logSingleCreated && perID) {
        Add(*perID, id, quantity);
    }
}

void GameStatistic::ItemGained(int id, int quantity, ItemDropType type) {
    if (logTotalBattleGains) {
        Add(Type::TotalGained, 0, quantity);
    }
    // Works as in ItemCreated, but with the gained lists and the two battle gain flags.
    if (const auto perID = PerIDType(type, /*gained=*/true); logSingleBattleGains && perID) {
        Add(*perID, id, quantity);
    }
}

void GameStatistic::BattleStarted() {
    if (logBattles) {
        Add(Type::TotalBattles, 0, 1);
    }
}

void GameStatistic::BattleWon() {
    if (logWonBattles) {
        Add(Type::WonBattles, 0, 1);
    }
}

void GameStatistic::BattleLost() {
    if (logLostBattles) {
        Add(Type::LostBattles, 0, 1);
    }
}

void GameStatistic::BattleEscaped() {
    if (logEscapedBattles) {
        Add(Type::EscapedBattles, 0, 1);
    }
}

void GameStatistic::CustomChanged(int index, int add) {
    // A negative index is ignored without a warning, and so is every change while custom numbers
    // are switched off.
    if (index < 0 || !logCustom) {
        return;
    }
    // The index comes from project data or a variable; one past the setting is a mistake that would take all memory
    // for the list.
    if (const int last = Engine::Limits().customStatisticIndex; index > last) {
        LogWarning("Custom statistic " + std::to_string(index) + " is beyond the last one allowed, " +
                   std::to_string(last) + " (customStatisticIndex).");
        return;
    }
    List<int>& custom = Counts(Type::Custom);
    // The list grows just far enough and the new entries start at 0. With 3 entries and index 5 it
    // is resized to 6: entries 3 and 4 stay 0 and entry 5 takes the change, which may also be
    // negative.
    if (custom.Count() <= index) {
        custom.Resize(index + 1, 0);
    }
    custom[index] += add;
}

// Reading

int GameStatistic::Get(StatisticType type, int index) {
    // The type may have been cast from a number, so its range is checked before it indexes the
    // array. The log flags are not asked: a count that is switched off still returns what it
    // holds.
    const int number = static_cast<int>(type);
    if (number < 0 || number >= kTypeCount) {
        return 0;
    }
    const List<int>& list = counts[number];
    if (IsTotal(type)) {
        // Entry 0 is read whatever index was passed, with 0 as the fallback.
        return list.GetOr(0, 0);
    }
    return list.HasIndex(index) ? list[index] : 0;
}

void GameStatistic::Clear(StatisticType type, int index) {
    // Sets a single entry to 0 and keeps the list's length, whatever the log flags say. For a
    // total the index is ignored, and an index outside the list changes nothing.
    const int number = static_cast<int>(type);
    if (number < 0 || number >= kTypeCount) {
        return;
    }
    List<int>& list = counts[number];
    const int entry = IsTotal(type) ? 0 : index;
    if (list.HasIndex(entry)) {
        list[entry] = 0;
    }
}

void GameStatistic::Clear() {
    // Resets only the types whose flag is on; the others keep what they hold. On a new object a
    // per-id list that is switched off therefore stays empty, and Add finds no entry in it.
    const auto reset = [this](bool flag, std::initializer_list<Type> types) {
        if (!flag) {
            return;
        }
        for (const Type type : types) {
            // Replacing the list also brings its length in line with the registry. With 12 weapons
            // the weapon lists become 12 zeros, for ids 0 to 11, while Custom becomes an empty
            // list.
            Counts(type) = IsTotal(type) ? List<int>({0}) : List<int>::Filled(EntryCount(type), 0);
        }
    };
    reset(logKilledEnemies, {Type::TotalKilled});
    reset(logSingleEnemies, {Type::SingleKilled});
    reset(logUsedItems, {Type::TotalUsed});
    reset(logSingleItems, {Type::SingleUsed});
    reset(logCreatedItems, {Type::TotalCreated});
    reset(logSingleCreated,
          {Type::SingleCreatedItem, Type::SingleCreatedWeapon, Type::SingleCreatedArmor, Type::SingleCreatedAIBehaviour,
           Type::SingleCreatedAIRuleset, Type::SingleCreatedCraftingRecipes});
    reset(logTotalBattleGains, {Type::TotalGained});
    reset(logSingleBattleGains,
          {Type::SingleGainedItem, Type::SingleGainedWeapon, Type::SingleGainedArmor, Type::SingleGainedAIBehaviour,
           Type::SingleGainedAIRuleset, Type::SingleGainedCraftingRecipes});
    reset(logBattles, {Type::TotalBattles});
    reset(logWonBattles, {Type::WonBattles});
    reset(logLostBattles, {Type::LostBattles});
    reset(logEscapedBattles, {Type::EscapedBattles});
    reset(logCustom, {Type::Custom});
}

// Text codes

void GameStatistic::GetStatisticText(std::string& text) {
    // Leaves early because the totals below are formatted before the replacement looks for their
    // code, so one code in the text costs the formatting of all totals.
    if (!Text::Contains(text, "#*")) {
        return;
    }
    const auto total = [&](std::string_view code, Type type, std::string (*format)(int)) {
        text = Text::Replace(text, code, format(Get(type)));
    };
    // The id given to the callback selects both the count and the entry whose quantity format is
    // used. The callback runs inside ReplaceIndex, so capturing locals by reference is fine.
    const auto perID = [&](std::string_view code, Type type) {
        CodeReplacer::ReplaceIndex(text, code, [&](int id) { return FormatEntryQuantity(type, id, Get(type, id)); });
    };
    total("#*killed.total", Type::TotalKilled, FormatNumberSetting);
    perID("#*killed.enemy", Type::SingleKilled);
    total("#*used.total", Type::TotalUsed, FormatItemQuantity);
    perID("#*used.item", Type::SingleUsed);
    total("#*created.total", Type::TotalCreated, FormatItemQuantity);
    perID("#*created.item", Type::SingleCreatedItem);
    perID("#*created.weapon", Type::SingleCreatedWeapon);
    perID("#*created.armor", Type::SingleCreatedArmor);
    perID("#*created.aibehaviour", Type::SingleCreatedAIBehaviour);
    perID("#*created.airuleset", Type::SingleCreatedAIRuleset);
    perID("#*created.craftingrecipe", Type::SingleCreatedCraftingRecipes);
    total("#*gained.total", Type::TotalGained, FormatItemQuantity);
    perID("#*gained.item", Type::SingleGainedItem);
    perID("#*gained.weapon", Type::SingleGainedWeapon);
    perID("#*gained.armor", Type::SingleGainedArmor);
    perID("#*gained.aibehaviour", Type::SingleGainedAIBehaviour);
    perID("#*gained.airuleset", Type::SingleGainedAIRuleset);
    perID("#*gained.craftingrecipe", Type::SingleGainedCraftingRecipes);
    total("#*battles.total", Type::TotalBattles, FormatNumberSetting);
    total("#*battles.won", Type::WonBattles, FormatNumberSetting);
    total("#*battles.lost", Type::LostBattles, FormatNumberSetting);
    total("#*battles.escaped", Type::EscapedBattles, FormatNumberSetting);
    // The index here is a position in the custom list rather than a registry id; a position that
    // was never reached shows as 0.
    perID("#*custom", Type::Custom);
}

// Saving

Ref<DataObject> GameStatistic::SaveGame() {
    auto data = Make<DataObject>();
    for (const auto& [type, key] : kKeys) {
        // Totals are written as plain numbers and the other types as lists, and LoadGame has to
        // tell them apart in the same way. The flags are not asked, so types that are switched off
        // are written too.
        if (IsTotal(type)) {
            data->Set(key, Get(type));
        } else {
            data->Set(key, Counts(type));
        }
    }
    return data;
}

void GameStatistic::LoadGame(Ref<DataObject> data) {
    // Has to come first: it gives the per-id lists today's length, which the copy loop below uses
    // as its limit. Without data, the types that are switched on are left at zero.
    Clear();
    if (!data) {
        return;
    }
    for (const auto& [type, key] : kKeys) {
        if (IsTotal(type)) {
            // Element 0 exists here because the constructor creates it and Clear replaces a total
            // only with another list of one element.
            data->Get(key, Counts(type)[0]);
            continue;
        }
        List<int> stored;
        if (!data->Get(key, stored)) {
            continue;
        }
        // For Custom the loop below would copy nothing, since Clear leaves that list empty when
        // its flag is on.
        if (type == Type::SingleKilled || type == Type::Custom) {
            // These keep their stored length.
            Counts(type) = stored;
            continue;
        }
        // The others follow today's registries: newer entries start at 0, entries that are gone are dropped.
        List<int>& current = Counts(type);
        // Entries are matched by position. A stored 4, 0, 2 becomes 4, 0, 2, 0, 0 when the
        // registry now has five entries, and 4, 0 when it has two.
        for (int i = 0; i < current.Count() && i < stored.Count(); ++i) {
            current[i] = stored[i];
        }
    }
}

}  // namespace QarnFramework
