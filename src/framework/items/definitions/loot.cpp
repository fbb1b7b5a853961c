/*
 * Turns a defeated combatant into a list of shortcuts for money and items, and builds custom loot
 * entries whose quantity comes from a game variable. Loot::Get walks its tables in order; each
 * LootTable checks level and variable condition, adds money, rolls its items and then may change
 * variables. The condition and the change each pick their own handler: the game's, the combatant's
 * or its spawner's. CustomLootSettings stands apart from the tables, with Check to tell whether
 * the loot applies and Create to make its shortcut.
 */
#include "framework/items/definitions/loot.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/group/group.h"
#include "framework/combatants/scene/combatant_spawner.h"
#include "framework/combatants/scene/spawn_origin.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/game_statistic.h"
#include "framework/items/definitions/item_gain.h"
#include "framework/items/shortcuts/display_shortcut.h"
#include "framework/items/shortcuts/money_shortcut.h"
#include "framework/items/shortcuts/shortcut_helper.h"
#include "framework/settings/registries/item_registries.h"
#include "framework/settings/registries/languages_settings.h"
#include "framework/values/variables/language.h"
#include "framework/values/variables/object_variables.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/variable_condition.h"
#include "framework/values/variables/variable_handler.h"
#include "framework/values/variables/variable_setter.h"

namespace QarnFramework {

QARN_CLASS(LootTable, BaseData) {
    QARN_STORED_WITH(money, Per(QarnDataType::Currency));
    QARN_STORED(minLevel, maxLevel, isClassLevel, useVarCon, varConOrigin, variableCondition, useVarSet,
                varSetOnlyOnDrop, varSetOrigin, variableSetter, getRandom, itemDrop);
    QARN_MEANS(minLevel, "The lowest level of the defeated combatant for which the table gives anything.");
    QARN_MEANS(maxLevel, "The highest level of the defeated combatant for which the table gives anything.");
    QARN_MEANS(isClassLevel, "The levels are the combatant's class level in place of its level.");
    QARN_MEANS(useVarCon, "The table gives only while `variableCondition` holds.");
    QARN_MEANS(varConOrigin,
               "Whose variables `variableCondition` checks: the game's, the combatant's, or its spawner's.");
    QARN_MEANS(variableCondition, "The variable conditions of `useVarCon`.");
    QARN_MEANS(useVarSet, "The table changes variables by `variableSetter` when it gives.");
    QARN_MEANS(varSetOnlyOnDrop, "With `useVarSet`, the variables change only when an item was dropped.");
    QARN_MEANS(varSetOrigin,
               "Whose variables `variableSetter` changes: the game's, the combatant's, or its spawner's.");
    QARN_MEANS(variableSetter, "The variable changes of `useVarSet`.");
    QARN_MEANS(getRandom, "Gives one of `itemDrop` at random in place of each by its own chance.");
    QARN_MEANS(money, "Money the table gives, by currency; no chance is rolled for it.");
    QARN_MEANS(itemDrop, "Items the table gives, each by its own chance.");
}

QARN_CLASS(CustomLootSettings, BaseData) {
    QARN_STORED_WITH(languageInfo, Per(QarnDataType::Language));
    QARN_STORED(useQuantity, requireQuantity, quantityKey, useVariableCondition, variableCondition, portrait);
    QARN_MEANS(languageInfo, "The name, description and icon of the custom loot in each language.");
    QARN_MEANS(useQuantity, "The quantity shown is the game's number variable `quantityKey`.");
    QARN_MEANS(requireQuantity, "With `useQuantity`, the loot is given only while the quantity is at least 1.");
    QARN_MEANS(quantityKey, "The number variable that holds the quantity, with `useQuantity`.");
    QARN_MEANS(useVariableCondition,
               "The loot is given only while `variableCondition` holds for the game's variables.");
    QARN_MEANS(variableCondition, "The variable conditions of `useVariableCondition`.");
    QARN_MEANS(portrait, "The pictures shown for the loot, one for each portrait type.");
}

QARN_CLASS(Loot, BaseIndexData) {
    QARN_STORED(name, useFirstFoundTable, table);
    QARN_MEANS(name, "The loot's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(useFirstFoundTable,
               "Only the first table that fits the defeated combatant gives; off, every one that fits.");
    QARN_MEANS(table, "The loot tables, in order.");
}

// Tables

// Before a project is loaded there are no currencies yet.
LootTable::LootTable() {
    auto currencies = Qarn::Currencies();
    // One zero for each currency, so that the index in the list is the currency itself. A zero
    // adds no money until a sum is set.
    money = List<int>::Filled(currencies ? currencies->Count() : 0, 0);
}

bool LootTable::Get(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, Ref<Combatant> looter, bool useAddType,
                    const std::string& traced) {
    const int level = isClassLevel ? combatant->Class()->Level() : combatant->Status()->Level();
    // Both bounds belong to the range: with the defaults 1 and 99, level 99 still gives and level
    // 100 does not.
    if (level < minLevel || level > maxLevel) {
        if (PlayTrace::Events()) {
            PlayTrace::Write(traced + " drops nothing, since the combatant's " +
                             (isClassLevel ? "class level " : "level ") + ToString(level) +
                             " is outside its minLevel to maxLevel, " + ToString(minLevel) + " to " +
                             ToString(maxLevel));
        }
        return false;
    }
    if (useVarCon && !CheckVariables(combatant)) {
        if (PlayTrace::Events()) {
            PlayTrace::Write(traced + " drops nothing, since its variable condition fails: " +
                             variableCondition->Failure(VariablesTested(combatant)));
        }
        return false;
    }
    AddMoney(list, useAddType);
    const bool dropped = AddItems(list, combatant, looter, useAddType, traced);
    // This follows the rolls because it needs their result. Money does not count as a drop, so
    // with varSetOnlyOnDrop a table that gave only money leaves the variables alone. Changes made
    // here are already in place when Loot::Get tests the condition of the next table.
    if (useVarSet && (dropped || !varSetOnlyOnDrop)) {
        SetVariables(combatant);
    }
    return true;
}

// Money rolls no chance and is not counted as gained.
void LootTable::AddMoney(List<Ref<IShortcut>>& list, bool useAddType) {
    for (int currency = 0; currency < money.Count(); ++currency) {
        // Entries below 1, negative ones included, add no shortcut.
        if (money[currency] >= 1) {
            ShortcutHelper::Add(list, Make<MoneyShortcut>(currency, money[currency]), useAddType);
        }
    }
}

bool LootTable::AddItems(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, Ref<Combatant> looter, bool useAddType,
                         const std::string& traced) {
    bool dropped = false;
    auto roll = [&](Ref<ItemGain> gain) {
        // An empty shortcut means that the chance missed. Only a hit is counted in the statistic,
        // with the quantity of this one shortcut, and marks the table as having dropped something.
        if (auto shortcut = gain->CreateShortcutChance(combatant, looter)) {
            Qarn::Statistic()->ItemGained(gain->id, shortcut->Quantity(), gain->type);
            ShortcutHelper::Add(list, shortcut, useAddType);
            dropped = true;
        } else if (PlayTrace::Events()) {
            PlayTrace::Write(traced + ": \"" + gain->GetName() + "\" does not drop, since its chance missed");
        }
    };
    if (getRandom) {
        // The entry drawn still rolls its own chance, so a random table can give no item at all.
        // The check for an empty list keeps the draw from indexing into nothing.
        if (!itemDrop.IsEmpty()) {
            roll(itemDrop[EngineWrapper::Range(0, itemDrop.Count())]);
        }
    } else {
        for (auto gain : itemDrop) {
            roll(gain);
        }
    }
    return dropped;
}

// The variables of the spawner that spawned the combatant's group; empty when there are none.
Ref<VariableHandler> LootTable::SpawnerVariables(Ref<Combatant> combatant) {
    // Each link can be missing: a combatant without a group, a group without an origin, or an
    // origin without a spawner all end in an empty handler.
    auto group = combatant->Group();
    auto origin = group ? group->SpawnOrigin() : Ref<SpawnOrigin>();
    auto spawner = origin ? origin->Spawner() : Ref<CombatantSpawner>();
    return spawner ? ObjectVariablesComponent::GetInChildren(spawner->Object()) : Ref<VariableHandler>();
}

Ref<VariableHandler> LootTable::VariablesTested(Ref<Combatant> combatant) {
    // Shared by the check and by the trace line about its failure, so both speak of the same
    // variables. The trace never asks about a missing spawner handler, since CheckVariables lets
    // that case pass.
    switch (varConOrigin) {
        case LootVariableOrigin::Combatant:
            return combatant->Variables();
        case LootVariableOrigin::Spawner:
            return SpawnerVariables(combatant);
        case LootVariableOrigin::Global:
            break;
    }
    return Qarn::Game()->Variables();
}

// A combatant that no spawner placed passes a condition on the spawner's variables.
bool LootTable::CheckVariables(Ref<Combatant> combatant) {
    auto variables = VariablesTested(combatant);
    if (!variables && varConOrigin == LootVariableOrigin::Spawner) {
        return true;
    }
    return variableCondition->CheckVariables(variables);
}

void LootTable::SetVariables(Ref<Combatant> combatant) {
    switch (varSetOrigin) {
        case LootVariableOrigin::Combatant:
            variableSetter->SetVariables(combatant->Variables());
            break;
        case LootVariableOrigin::Spawner:
            // Without spawner variables nothing is changed; the setter does not fall back to the
            // game's.
            if (auto variables = SpawnerVariables(combatant)) {
                variableSetter->SetVariables(variables);
            }
            break;
        default:
            variableSetter->SetVariables();
            break;
    }
}

// Loot

void Loot::Get(List<Ref<IShortcut>>& list, Ref<Combatant> combatant, Ref<Combatant> looter, bool useAddType) {
    // The tables use the combatant without checking it, so this is the guard for all of them. The
    // looter is only handed on to the item rolls.
    if (!combatant) {
        return;
    }
    for (int index = 0; index < table.Count(); ++index) {
        // The text is put together only while events are traced, which spares the work for each
        // table otherwise. It reads like: loot "Cave" of "Bat", table 0, with tables counted from
        // 0.
        const std::string traced =
            PlayTrace::Events() ? "loot \"" + name + "\" of \"" + combatant->GetName() + "\", table " + ToString(index)
                                : std::string();
        // A table that applied ends the search even if all its chances missed. For tables of
        // levels 1 to 10 and 5 to 20, a level 7 combatant gets only the first with
        // useFirstFoundTable, and both without it.
        if (table[index]->Get(list, combatant, looter, useAddType, traced) && useFirstFoundTable) {
            return;
        }
    }
}

// Custom loot

CustomLootSettings::CustomLootSettings() {
    auto languages = Qarn::Languages();
    // Without a language registry one entry is still made, so that index 0 exists.
    const int count = languages ? languages->Count() : 1;
    for (int i = 0; i < count; ++i) {
        languageInfo.Add(Make<LanguageContent>());
    }
}

bool CustomLootSettings::Check() {
    // Both flags are needed for this test: requireQuantity is on by default but has no effect
    // without useQuantity. A quantity of exactly 1 passes.
    if (useQuantity && requireQuantity &&
        !Qarn::Game()->Variables()->CheckFloat(quantityKey->GetValue(), 1, 0, ValueCheckType::IsGreaterEqual)) {
        return false;
    }
    return !useVariableCondition || variableCondition->CheckVariables();
}

Ref<CustomLootShortcut> CustomLootSettings::Create() {
    // A quantity of -1 stands for loot that has none, as distinct from a variable that holds 0.
    // Create does not call Check, so whether the loot applies has to be asked separately.
    const int quantity = useQuantity ? ToInt(Qarn::Game()->Variables()->GetFloat(quantityKey->GetValue())) : -1;
    return Make<CustomLootShortcut>(this, quantity);
}

Ref<LanguageContent> CustomLootSettings::InCurrentLanguage() {
    const int language = Qarn::Game()->Language();
    return languageInfo.HasIndex(language) ? languageInfo[language] : Ref<LanguageContent>();
}

}  // namespace QarnFramework
