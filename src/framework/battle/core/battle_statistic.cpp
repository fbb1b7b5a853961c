/*
 * Counts how much status values fall and rose for the combatants that cause the changes and for
 * those that receive them. A change enters at CollectStatusValue, is offered to each configured
 * entry, and an entry that watches that status value adds it to the statistics of both combatants
 * under its key. Each key has a total and, if the project wants it, separate counters for each
 * opponent. Saved games carry the totals only, so the counts for each opponent start empty after
 * loading.
 */
#include "framework/battle/core/battle_statistic.h"

#include "framework/battle/core/battle_settings.h"
#include "framework/battle/turns/combatant_battle.h"
#include "framework/combatants/core/combatant.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"

namespace QarnFramework {

QARN_CLASS(StatusValueStatisticSettings, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(statisticKey, decreaseReceived, decreaseGiven, increaseReceived, increaseGiven);
    QARN_MEANS(statusID, "The status value whose changes are counted.");
    // Entries with the same key share their counters, so two status values stored under one key
    // add up to a single statistic.
    QARN_MEANS(statisticKey, "The key under which formulas and steps find the counts.");
    QARN_MEANS(decreaseReceived, "Counts how much the value fell for the combatant it was changed on.");
    QARN_MEANS(decreaseGiven, "Counts how much the value fell for the combatant that caused it.");
    QARN_MEANS(increaseReceived, "Counts how much the value rose for the combatant it was changed on.");
    QARN_MEANS(increaseGiven, "Counts how much the value rose for the combatant that caused it.");
}

QARN_CLASS(ValueStatistic, Managed) {}

QARN_CLASS(BattleStatistic, Managed) {
    QARN_HOLDS(values);
}

QARN_CLASS(BattleStatistic::Values, Managed) {
    QARN_HOLDS(perCombatant, total);
}

QARN_CLASS(BattleStatisticSettings, BaseData) {
    QARN_STORED(useStatictics, usePerCombatant, battleReset, statusValue);
    QARN_MEANS(useStatictics,
               "Counts the status value changes that combatants give and receive, for formulas and steps to read.");
    QARN_MEANS(usePerCombatant, "Also counts them for each opponent apart.");
    QARN_MEANS(battleReset, "A combatant's counts start again at each battle.");
    QARN_MEANS(statusValue, "The status values counted, each under its own key.");
}

namespace {

/// The save key of each source, in its order.
constexpr const char* kStatisticKeys[] = {"decreaseReceived", "decreaseGiven", "increaseReceived", "increaseGiven"};

// Stops the build when a source is added without a save key. It compares only the lengths, so the
// order of the keys must still be kept in step with the enum by hand.
static_assert(std::size(kStatisticKeys) == ValueStatistic::kSourceCount);

// An enum can hold any number after a cast, so the index is tested before it reaches the array.
// With four keys, 0 to 3 pass and 4 does not.
bool IsSource(ValueStatistic::Source source) {
    const int index = static_cast<int>(source);
    return index >= 0 && index < std::ssize(kStatisticKeys);
}

}  // namespace

// One status value's counters.

int ValueStatistic::GetValue(Source source) {
    // An unknown source reads as 0.
    return IsSource(source) ? counters[static_cast<int>(source)] : 0;
}

// Replaces the counter and does not add to it; callers that count read the old value first.
// Negative values become 0, and an unknown source is ignored.
void ValueStatistic::SetValue(Source source, int value) {
    if (IsSource(source)) {
        counters[static_cast<int>(source)] = std::max(value, 0);
    }
}

void ValueStatistic::Clear() {
    counters = {};
}

Ref<DataObject> ValueStatistic::SaveGame() {
    auto data = Make<DataObject>();
    for (int index = 0; index < std::ssize(kStatisticKeys); index++) {
        // Counters at 0 are written too. The key texts are part of the save format: renaming one
        // leaves the counts in existing saves unread.
        data->Set(kStatisticKeys[index], counters[index]);
    }
    return data;
}

// A missing key or null data leaves the counter as it is instead of clearing it, so load into a
// fresh object to get exactly what was saved.
void ValueStatistic::LoadGame(Ref<DataObject> data) {
    if (!data) {
        return;
    }
    for (int index = 0; index < std::ssize(kStatisticKeys); index++) {
        int value = 0;
        if (data->Get(kStatisticKeys[index], value)) {
            counters[index] = std::max(value, 0);
        }
    }
}

// One named statistic.

BattleStatistic::Values::Values() : usePerCombatant(Qarn::BattleSettings()->battleStatistics->usePerCombatant) {}

// Returns null when counting by opponent is off, so callers must test the result. Otherwise the
// first request for an opponent creates its counters.
Ref<ValueStatistic> BattleStatistic::Values::PerCombatant(Ref<Combatant> opponent) {
    if (!usePerCombatant) {
        return {};
    }
    if (auto* found = perCombatant.Find(opponent)) {
        return *found;
    }
    auto statistic = Make<ValueStatistic>();
    perCombatant.Set(opponent, statistic);
    return statistic;
}

// The total is emptied in place, so references to it stay valid, while the counters for each
// opponent are dropped and made anew when next needed.
void BattleStatistic::Values::Clear() {
    total->Clear();
    perCombatant.Clear();
}

Ref<DataObject> BattleStatistic::Values::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("total", total->SaveGame());
    return data;
}

void BattleStatistic::Values::LoadGame(Ref<DataObject> data) {
    Ref<DataObject> stored;
    if (data && data->Get("total", stored)) {
        total->LoadGame(stored);
    }
}

// A combatant's statistics.

Ref<BattleStatistic::Values> BattleStatistic::Get(const std::string& statisticKey) {
    // Asking for a key creates its statistic if there is none, so the result is not null, but a
    // mere read also adds an entry that will be saved.
    if (auto* found = values.Find(statisticKey)) {
        return *found;
    }
    auto made = Make<Values>();
    values.Set(statisticKey, made);
    return made;
}

void BattleStatistic::Clear() {
    values.Clear();
}

// Empties the statistic but keeps it under its key, unlike the Clear above, which drops them all.
// An unknown key does nothing and creates nothing.
void BattleStatistic::Clear(const std::string& statisticKey) {
    if (auto* found = values.Find(statisticKey)) {
        (*found)->Clear();
    }
}

Ref<DataObject> BattleStatistic::SaveGame() {
    auto data = Make<DataObject>();
    // With no statistics the `values` key is left out, and LoadGame reads its absence as having
    // none.
    if (!values.IsEmpty()) {
        auto stored = Make<DataObject>();
        for (const auto& [key, statistic] : values) {
            stored->Set(key, statistic->SaveGame());
        }
        data->Set("values", stored);
    }
    return data;
}

void BattleStatistic::LoadGame(Ref<DataObject> data) {
    // Comes before the data is tested, so loading null or empty data also removes the old counts.
    values.Clear();
    Ref<DataObject> stored;
    if (!data || !data->Get("values", stored)) {
        return;
    }
    // Only keys that hold objects are visited, since each statistic was saved as one.
    for (const auto& key : stored->Keys(DataKind::Object)) {
        Ref<DataObject> one;
        stored->Get(key, one);
        auto statistic = Make<Values>();
        statistic->LoadGame(one);
        values.Set(key, statistic);
    }
}

// Collecting.

void BattleStatisticSettings::CollectStatusValue(Ref<Combatant> user, Ref<Combatant> target, int statusID, int change) {
    // Both sides are needed: a change that no combatant caused is not counted at all, not even as
    // received by the target.
    if (!user || !target || !useStatictics) {
        return;
    }
    // The loop does not stop at a match, because several entries may count the same status value
    // under different keys.
    for (auto entry : statusValue) {
        entry->Collect(user, target, statusID, change, usePerCombatant);
    }
}

void StatusValueStatisticSettings::Collect(Ref<Combatant> user, Ref<Combatant> target, int changedStatusID, int change,
                                           bool usePerCombatant) {
    if (changedStatusID != statusID) {
        return;
    }
    auto targetStatistic = target->Battle()->Statistic();
    auto userStatistic = user->Battle()->Statistic();
    // A combatant made before the project collected statistics has none.
    if (!targetStatistic || !userStatistic) {
        return;
    }
    // If a combatant changes itself, both are the same statistic, but received and given have
    // separate counters. Healing itself by 30 adds 30 to each of the two increase counters.
    auto received = targetStatistic->Get(statisticKey);
    auto given = userStatistic->Get(statisticKey);
    // With a change of -25, the target's total gains 25 under DecreaseReceived and the user's
    // gains 25 under DecreaseGiven, provided the entry counts those.
    Received(received->Total(), change);
    Given(given->Total(), change);
    if (usePerCombatant) {
        // The test is needed although the setting is on: a statistic keeps the setting it was made
        // with, so one made while it was off still returns null here. The target's counters are
        // kept by user, and the user's by target.
        if (auto against = received->PerCombatant(user)) {
            Received(against, change);
        }
        if (auto against = given->PerCombatant(target)) {
            Given(against, change);
        }
    }
}

namespace {

// A counter that reaches the largest number stays there rather than wrapping round to 0.
void CountChange(Ref<ValueStatistic> statistic, int change, bool countDecrease, ValueStatistic::Source decrease,
                 bool countIncrease, ValueStatistic::Source increase) {
    // The sign picks the counter, and a change of 0 touches neither.
    if (change < 0 && countDecrease) {
        // A fall is negative, so subtracting it raises the count: 100 - (-25) gives 125. The sum
        // is made in 64 bits, so 2147483600 and a fall of 100 give 2147483700 before Saturate
        // brings it down to 2147483647; in 32 bits it would overflow first.
        statistic->SetValue(decrease, Saturate(std::int64_t{statistic->GetValue(decrease)} - change));
    } else if (change > 0 && countIncrease) {
        statistic->SetValue(increase, SaturatingAdd(statistic->GetValue(increase), change));
    }
}

}  // namespace

void StatusValueStatisticSettings::Received(Ref<ValueStatistic> statistic, int change) {
    CountChange(statistic, change, decreaseReceived, ValueStatistic::Source::DecreaseReceived, increaseReceived,
                ValueStatistic::Source::IncreaseReceived);
}

// Works like Received, but with the switches and counters for the combatant that caused the
// change.
void StatusValueStatisticSettings::Given(Ref<ValueStatistic> statistic, int change) {
    CountChange(statistic, change, decreaseGiven, ValueStatistic::Source::DecreaseGiven, increaseGiven,
                ValueStatistic::Source::IncreaseGiven);
}

}  // namespace QarnFramework
