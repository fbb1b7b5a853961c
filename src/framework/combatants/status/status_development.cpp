/*
 * Works out how status values grow with level, applies a level-up to a combatant and picks the
 * upgrade entry for a menu. A value comes from a fixed number, a curve, a formula run level by
 * level, or a percentage of shared level points, which go by the id -1. `IncreaseStatus` first
 * computes the increases, then raises the values, and finally stores points and increases for that
 * level. Later queries for formula and percentage values use such a stored figure before computing
 * anew, as a formula may draw random numbers and give another result.
 */
#include "framework/combatants/status/status_development.h"

#include "framework/battle/end/battle_end_settings.h"
#include "framework/battle/end/gains_texts.h"
#include "framework/combatants/abilities/development_leaf.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/engine_wrapper.h"
#include "framework/core/qarn.h"
#include "framework/items/shortcuts/status_value_leaf_shortcut.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/base_steps.h"
#include "framework/values/formulas/combatant_value_steps.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"
#include "framework/values/formulas/formula_values.h"
#include "framework/values/formulas/selected_data_steps.h"
#include "framework/values/formulas/value_steps.h"
#include "framework/values/formulas/variable_steps.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(LearnStatusValue, BaseData) {
    QARN_STORED_WITH(formulaID, Id(QarnDataType::Formula));
    QARN_STORED(type, levelValue, startValue, initialValueFormula, percentValue, percentRounding);
    QARN_MEANS(type,
               "How the value grows: stays at `startValue`, follows `levelValue`, grows by `formulaID`, or takes a "
               "percent of the level points.");
    QARN_MEANS(levelValue, "The value at each level, from the development's first level, for the curve `type`.");
    QARN_MEANS(startValue, "The value at the development's first level, to which the formula's growth is added.");
    QARN_MEANS(formulaID, "The formula that gives the growth from level to level, for the formula `type`.");
    QARN_MEANS(initialValueFormula, "The value `formulaID` starts from.");
    QARN_MEANS(percentValue, "The percent of the level points gained that the value grows by, for the percent `type`.");
    QARN_MEANS(percentRounding, "How the percent growth is rounded.");
}

QARN_CLASS(StatusDevelopment, BaseIndexData) {
    QARN_STORED_WITH(percentFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(statusValue, Per(QarnDataType::StatusValue));
    QARN_STORED(name, minLevel, maxLevel, usePercentCurve, percentLevelValue, percentStartValue,
                percentInitialValueFormula, upgrade);
    QARN_MEANS(name, "The development's name in the project's lists; nothing in play shows it.");
    QARN_MEANS(minLevel, "The first level the development covers; its curves start here.");
    QARN_MEANS(maxLevel, "The last level the development covers; levels beyond it count as this one.");
    QARN_MEANS(usePercentCurve,
               "The level points of percent values come from `percentLevelValue`; off, from `percentFormulaID`.");
    QARN_MEANS(percentLevelValue, "The level points at each level, from `minLevel`, with `usePercentCurve`.");
    QARN_MEANS(percentStartValue, "The level points at `minLevel`, to which `percentFormulaID`'s growth is added.");
    QARN_MEANS(percentFormulaID, "The formula that gives the growth of level points from level to level.");
    QARN_MEANS(percentInitialValueFormula, "The value `percentFormulaID` starts from.");
    QARN_MEANS(statusValue, "How each status value grows with level, one entry for each status value.");
    QARN_MEANS(
        upgrade,
        "Raises of status values that a combatant can buy in the upgrade menu, each with its costs and requirements.");
}

QARN_CLASS(StatusDevelopmentRecord, Managed) {
    QARN_HOLDS(statusValue);
}

namespace {

/// Walks a formula's steps, their values and the formulas that those call, for anything that would make a second call
/// differ from the first when nothing else happens between them: a step that writes variables or selected data, logs
/// or calls into the project, or a value that reads the clock. Random draws are seen when the formula runs.
class RepeatCheck final : public Tracer {
public:
    // The outcome stays false once anything unrepeatable is found and `seen` is never emptied, so
    // an instance serves for one formula only.
    bool Repeats(Ref<Formula> formula) {
        Check(formula.Owner());
        return repeats;
    }

    void Visit(RefBase& reference) override { Check(reference.Owner()); }

private:
    void Check(Managed* object) {
        // Skipping objects already seen ends the walk even when formulas call each other in a
        // circle.
        if (!repeats || !object || seen.Contains(object)) {
            return;
        }
        seen.Add(object);
        if (ChangesSomething(object)) {
            repeats = false;
            return;
        }
        // Clock values change without anyone writing them, so they are looked for apart from the
        // steps that have an effect.
        if (auto* value = dynamic_cast<FormulaFloat*>(object)) {
            if (value->type == FormulaFloatType::TimeOfDay || value->type == FormulaFloatType::DateAndTime) {
                repeats = false;
                return;
            }
            if (value->type == FormulaFloatType::Formula) {
                // A called formula is referred to by its id and not by a reference, so the trace
                // below wouldn't reach it; it has to be looked up here.
                Check(Qarn::Formulas()->Get(value->id).Owner());
            }
        }
        // This leads back through `Visit` to `Check` for each reference, which makes the walk
        // recursive.
        object->TraceReferences(*this);
    }

    static bool ChangesSomething(Managed* object) {
        using namespace Formulas::Steps;
        // A new kind of step that writes or calls out must be added here. Otherwise
        // `FormulaGrowth` would run it once and multiply its result, losing the effects of the
        // other runs.
        return dynamic_cast<ChangeGameVariableStep*>(object) || dynamic_cast<StoreFormulaValueStep*>(object) ||
               dynamic_cast<StoreCombatantCountStep*>(object) || dynamic_cast<DebugStep*>(object) ||
               dynamic_cast<FunctionValueStep*>(object) || dynamic_cast<FieldValueStep*>(object) ||
               dynamic_cast<SelectCombatantStep*>(object) || dynamic_cast<SelectAbilityStep*>(object) ||
               dynamic_cast<SelectBaseAttackStep*>(object) || dynamic_cast<SelectCounterAttackStep*>(object) ||
               dynamic_cast<SelectEquipmentStep*>(object) || dynamic_cast<SelectItemStep*>(object) ||
               dynamic_cast<ClearSelectedDataStep*>(object);
    }

    List<Managed*> seen;
    bool repeats = true;
};

/// The sum of a formula's truncated results, once for each level from `from` up to below `to`. A formula that drew no
/// random number and can change nothing gives the same result for every level, so the rest of the sum is that result
/// times the levels left, saturated as the sum of each would be; a level far past the development's last one so
/// costs no more than the first.
int FormulaGrowth(int formulaID, float initial, Ref<Combatant> user, int from, int to) {
    int total = 0;
    auto formula = Qarn::Formulas()->Get(formulaID);
    // Stays empty until first needed, so the walk through the formula is made at most once a call,
    // and not at all if there is one level or every run draws.
    std::optional<bool> repeats;
    for (int level = from; level < to; ++level) {
        const std::int64_t drawsBefore = EngineWrapper::DrawCount();
        // Each result is cut to an integer before it is added, so fractions don't build up over
        // the levels: 2.6 over three levels gives 6, not 7.
        const int result = ToInt(formula->Calculate(FormulaCall(initial, user, user)));
        total = SaturatingAdd(total, result);
        // Computed in 64 bits, so distant level bounds can't overflow the difference.
        const std::int64_t left = std::int64_t{to} - level - 1;
        // The draw count is compared for this very run, because a formula may draw on some paths
        // only. The costlier walk comes last in the condition.
        if (left > 0 && EngineWrapper::DrawCount() == drawsBefore &&
            (repeats ? *repeats : *(repeats = RepeatCheck().Repeats(formula)))) {
            // With levels 1 to below 5 and a result of 3, the first run leaves `total` at 3 and
            // `left` at 3, so the sum is 3 + 3 * 3 = 12, the same as four runs.
            const std::int64_t sum = std::int64_t{total} + std::int64_t{result} * left;
            return static_cast<int>(std::clamp<std::int64_t>(sum, kMinInt, kMaxInt));
        }
    }
    return total;
}

/// What the user's record for a level holds for a status value: its base records, or its current class's.
bool RecordedValue(Ref<Combatant> user, int lvl, int statusID, bool isBaseLevel, int& value) {
    auto status = user->Status();
    if (isBaseLevel) {
        return status->GetBaseDevelopmentAtLevel(value, lvl, statusID);
    }
    // The class side reads the user's current class, so the user must have one when `isBaseLevel`
    // is false.
    return status->GetClassDevelopmentAtLevel(value, user->Class()->ID(), lvl, statusID);
}

}  // namespace

// One status value's growth

LearnStatusValue::LearnStatusValue(int size, int minValue, int maxValue) {
    // A curve has at least one entry, even for a size of 0 or less.
    const int count = std::max(size, 1);
    levelValue = List<int>::Filled(count, minValue);
    // With a single entry the minimum stands and `maxValue` isn't used.
    if (count >= 2) {
        levelValue[count - 1] = maxValue;
    }
    // Both ends are converted before subtracting, which avoids an integer overflow for ends far
    // apart.
    const float step = (static_cast<float>(maxValue) - static_cast<float>(minValue)) / static_cast<float>(count);
    // Only the inner entries are filled, so both ends stay exact. For size 5 from 10 to 60 the
    // step is 10 and the curve is 10, 30, 40, 50, 60.
    for (int index = 1; index <= count - 2; ++index) {
        levelValue[index] = ToInt(static_cast<float>(minValue) + step * static_cast<float>(index + 1));
    }
}

void LearnStatusValue::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // The start value is also accepted under the key `initValue`, read after the ordinary fields
    // so that it can replace what they gave.
    data->Get("initValue", startValue);
}

int LearnStatusValue::GetPercentValue(int points) {
    // With `percentValue` 150, 10 points give 15.
    return ToInt(ValueHelper::GetRounded(percentValue / 100.0f * static_cast<float>(points), percentRounding));
}

void LearnStatusValue::Add(int add) {
    levelValue.Add(add);
}

void LearnStatusValue::Remove(int index) {
    if (levelValue.HasIndex(index)) {
        levelValue.RemoveAt(index);
    }
}

void LearnStatusValue::Copy(int index) {
    if (levelValue.HasIndex(index)) {
        // The copy goes to the end of the curve, not next to its source.
        levelValue.Add(levelValue[index]);
    }
}

// The development

StatusDevelopment::StatusDevelopment() = default;

StatusDevelopment::StatusDevelopment(const std::string& name) : name(name) {
    auto statusValues = Qarn::StatusValues();
    for (int id = 0; !statusValues.IsNull() && id < statusValues->Count(); ++id) {
        // A consumable value gets an empty entry instead of none, because the list is indexed by
        // status value id and skipping one would shift all later ids. Readers must therefore test
        // an entry for null.
        statusValue.Add(statusValues->Get(id)->IsConsumable() ? Ref<LearnStatusValue>() : Make<LearnStatusValue>());
    }
}

int StatusDevelopment::GetValueAtLevel(Ref<Combatant> user, int statusID, int lvl, bool isBaseLevel) {
    // The id -1 asks for the level points themselves; stored records follow the same convention.
    if (statusID == -1) {
        return PercentPoints(user, lvl, isBaseLevel);
    }
    // An id outside the list and an empty entry both come out as null, and so as a value of 0.
    auto learn = statusValue.GetOr(statusID, {});
    if (learn.IsNull()) {
        return 0;
    }
    int recorded = 0;
    switch (learn->type) {
        case StatDevType::None:
            return learn->startValue;
        case StatDevType::Curve:
            // The curve starts at `minLevel`: with a `minLevel` of 5, level 7 reads entry 2.
            // Levels off either end give 0, so a caller who wants them held within the range must
            // use `AdjustLevel` first.
            return learn->levelValue.GetOr(lvl - minLevel, 0);
        case StatDevType::Formula:
            if (RecordedValue(user, lvl, statusID, isBaseLevel, recorded)) {
                return recorded;
            }
            // The formula runs once for each level gained, so at `minLevel` it doesn't run and the
            // start value stands alone. Level 4 with a `minLevel` of 1 takes three runs.
            return SaturatingAdd(learn->startValue,
                                 FormulaGrowth(learn->formulaID, learn->initialValueFormula, user, minLevel, lvl));
        case StatDevType::Percent:
            if (RecordedValue(user, lvl, statusID, isBaseLevel, recorded)) {
                return recorded;
            }
            // The percentage is taken of all points at this level, while a level-up takes it of
            // the points gained.
            return learn->GetPercentValue(PercentPoints(user, lvl, isBaseLevel));
    }
    return 0;
}

int StatusDevelopment::PercentPoints(Ref<Combatant> user, int lvl, bool isBaseLevel) {
    if (usePercentCurve) {
        return percentLevelValue.GetOr(lvl - minLevel, 0);
    }
    int recorded = 0;
    // A negative stored figure counts as no figure, and the points are computed instead.
    if (RecordedValue(user, lvl, -1, isBaseLevel, recorded) && recorded >= 0) {
        return recorded;
    }
    return SaturatingAdd(percentStartValue,
                         FormulaGrowth(percentFormulaID, percentInitialValueFormula, user, minLevel, lvl));
}

std::string StatusDevelopment::IncreaseStatus(Ref<Combatant> user, int lvl, bool isBaseLevelUp) {
    auto status = user->Status();
    // Points for both levels are fetched before any value is raised, so a formula behind them
    // doesn't see raises from this level-up.
    const int points = GetValueAtLevel(user, -1, lvl, isBaseLevelUp);
    const int pointsBefore = GetValueAtLevel(user, -1, lvl - 1, isBaseLevelUp);
    const int count = Qarn::StatusValues()->Count();
    auto increasesList = Make<SharedList<int>>(List<int>::Filled(count, 0));
    auto& increases = increasesList->Items();
    // All increases are computed before the second loop applies any. A formula that reads other
    // status values so doesn't depend on which of them has a lower id.
    for (int id = 0; id < count; ++id) {
        // Points of 40 now and 30 before are passed on as 10 gained.
        increases[id] = Increase(user, id, lvl, isBaseLevelUp, SaturatingSubtract(points, pointsBefore));
    }
    std::string text;
    for (int id = 0; id < count; ++id) {
        auto value = status->Get(id);
        // The value whose experience drives this level isn't raised. `Increase` gave 0 for it, and
        // that entry is now replaced by the threshold.
        if (IsLevelling(value, isBaseLevelUp) && !value->Setting()->expFromMinimum) {
            // The record keeps the threshold of the new level.
            increases[id] = GetValueAtLevel(user, id, lvl, isBaseLevelUp);
            value->UpdateDisplayMinMax();
            continue;
        }
        if (increases[id] != 0) {
            AppendLine(text, Raise(user, value, increases[id]));
        }
    }
    // Storing comes last, so the lookups above can't read back what this very call is about to
    // record. Base and class levels have separate records, and class records go by class id.
    if (isBaseLevelUp) {
        status->SetBaseDevelopmentAtLevel(lvl, points, increasesList);
    } else {
        status->SetClassDevelopmentAtLevel(user->Class()->ID(), lvl, points, increasesList);
    }
    return text;
}

// A level-up of one kind treats only the value that drives that kind as its own; the other kind's
// experience is handled as ordinary experience in `Increase`.
bool StatusDevelopment::IsLevelling(Ref<StatusValue> value, bool isBaseLevelUp) {
    return isBaseLevelUp ? value->IsBaseLevel() : value->IsClassLevel();
}

int StatusDevelopment::Increase(Ref<Combatant> user, int id, int lvl, bool isBaseLevelUp, int pointsGained) {
    auto value = user->Status()->Get(id);
    auto setting = value->Setting();
    // Consumable values don't grow through a development, which matches their empty entries in
    // `statusValue`.
    if (value->IsConsumable()) {
        return 0;
    }
    // This branch can change the value right away, although the method otherwise only computes. It
    // must run just once for each level-up.
    if (IsLevelling(value, isBaseLevelUp)) {
        if (setting->expFromMinimum) {
            // Experience beyond the threshold carries over into the new level.
            value->AddValueAccess(-GetValueAtLevel(user, id, lvl, isBaseLevelUp), /*isCritical=*/false,
                                  /*checkDeath=*/false, /*checkLevelUp=*/false, /*ignoreBarrier=*/true,
                                  /*showFlyingText=*/false, /*showConsole=*/false, {});
        }
        return 0;
    }
    // Other experience grows only if it drives no level at all and its setting allows earning on
    // level-up.
    if (value->IsExperience() && !(value->IsNoneLevel() && setting->expEarnOnLevelUp)) {
        return 0;
    }
    auto learn = statusValue.GetOr(id, {});
    if (learn.IsNull()) {
        return 0;
    }
    switch (learn->type) {
        case StatDevType::Percent:
            return learn->GetPercentValue(pointsGained);
        case StatDevType::Formula:
            // The bounds 0 and 1 mean exactly one run, the growth of a single level; the level
            // number itself plays no part in the count.
            return FormulaGrowth(learn->formulaID, learn->initialValueFormula, user, 0, 1);
        case StatDevType::Curve: {
            const int now = GetValueAtLevel(user, id, lvl, isBaseLevelUp);
            const bool fromMinimum = value->IsExperience() && setting->expFromMinimum;
            // Experience counted from its minimum starts afresh at each level, so the whole curve
            // entry is the increase. With entries 100 and 250 and a minimum of 0 it is 250, where
            // otherwise it is 150.
            const int before = fromMinimum ? setting->minValue : GetValueAtLevel(user, id, lvl - 1, isBaseLevelUp);
            return std::abs(SaturatingSubtract(now, before));
        }
        case StatDevType::None:
            return 0;
    }
    return 0;
}

std::string StatusDevelopment::Raise(Ref<Combatant> user, Ref<StatusValue> value, int increase) {
    // The old figures must be read before the two additions below, as the text compares before and
    // after. `realValueCount` chooses the displayed value, and the same choice is made again
    // afterwards so that both are comparable.
    const int oldValue = value->Setting()->realValueCount ? value->GetDisplayValue() : value->RealValue();
    // Only a normal value has a base of its own to report; for others the shown value stands in
    // for it.
    const int oldBase = value->IsNormal() ? value->GetBaseValue() : oldValue;
    value->AddBaseValue(increase);
    // The level-up check is off so that a raise made during a level-up doesn't ask for another
    // one, while the death check stays on.
    value->AddValueAccess(increase, /*isCritical=*/false, /*checkDeath=*/true, /*checkLevelUp=*/false,
                          /*ignoreBarrier=*/false, /*showFlyingText=*/true, /*showConsole=*/true, {});
    const int newValue = value->Setting()->realValueCount ? value->GetDisplayValue() : value->RealValue();
    const int newBase = value->IsNormal() ? value->GetBaseValue() : newValue;
    return Qarn::BattleEnd()->levelUp->GetStatusValueText(user, value->RealID(), increase, oldValue, newValue, oldBase,
                                                          newBase);
}

void StatusDevelopment::AppendLine(std::string& text, const std::string& line) {
    // An empty text adds no blank line, so a value that has nothing to say leaves no gap.
    if (line.empty()) {
        return;
    }
    // The break goes before a line and not after it, so the finished text neither starts nor ends
    // with one.
    if (!text.empty()) {
        text += "\n";
    }
    text += line;
}

void StatusDevelopment::AdjustLevel(int& level) {
    // `std::clamp` needs an upper bound no lower than the lower one. Taking the larger of the two
    // levels keeps that true even for a maximum below the minimum, where every level becomes
    // `minLevel`.
    level = std::clamp(level, minLevel, std::max(minLevel, maxLevel));
}

void StatusDevelopment::MaxLevelChanged() {
    // Both ends count, so levels 5 to 10 need 6 entries, and at least one entry remains whatever
    // the levels are.
    const int count = std::max(maxLevel - minLevel + 1, 1);
    if (usePercentCurve) {
        FitCurve(percentLevelValue, count);
    }
    for (auto learn : statusValue) {
        // Only curves in use are fitted; growth by formula or percentage needs no entry for each
        // level.
        if (!learn.IsNull() && learn->type == StatDevType::Curve) {
            FitCurve(learn->levelValue, count);
        }
    }
}

void StatusDevelopment::FitCurve(List<int>& curve, int count) {
    // The last entry is copied before resizing and fills the new places: 10, 20, 30 fitted to five
    // entries becomes 10, 20, 30, 30, 30. A shorter count drops entries from the end, and an empty
    // curve is filled with 0.
    const int last = curve.IsEmpty() ? 0 : curve.Last();
    curve.Resize(count, last);
}

// What one level gave

StatusDevelopmentRecord::StatusDevelopmentRecord(Ref<DataObject> data) {
    LoadGame(data);
}

// The entry that the upgrade menu shows for one value: the first leaf that can be learned, else the first whose
// costs fail, else the first whose requirements fail.
Ref<StatusValueLeafShortcut> StatusDevelopment::GetUpgrade(int statusID, Ref<Combatant> combatant, bool hideMaxed) {
    // The value goes into the entry even when there is no upgrade, so the menu can still show it.
    auto value = combatant->Status()->Get(statusID);
    const auto none = [&] {
        return Make<StatusValueLeafShortcut>(Ref<StatusValueLeaf>(), value, UpgradeDisplayType::NoUpgrade);
    };
    // The base value is compared, so a temporary bonus doesn't make a value count as maxed. With
    // `hideMaxed` off a maxed value goes through the same search as others.
    if (hideMaxed && value->GetBaseValue() >= value->GetMaxValue()) {
        return none();
    }
    auto leaves = upgrade.Filter([statusID](const Ref<StatusValueLeaf>& leaf) { return leaf->statusID == statusID; });
    // Returns an empty reference if no leaf passes the test, which lets the searches below fall
    // through to the next state.
    const auto first = [&](auto test, UpgradeDisplayType displayType) -> Ref<StatusValueLeafShortcut> {
        auto leaf = leaves.Find(test);
        return leaf ? As<StatusValueLeafShortcut>(leaf->GetShortcut(combatant, displayType))
                    : Ref<StatusValueLeafShortcut>();
    };
    if (auto entry = first([&](const Ref<StatusValueLeaf>& leaf) { return leaf->CanLearn(combatant); },
                           UpgradeDisplayType::Upgradeable)) {
        return entry;
    }
    // No leaf could be learned at this point, so one that meets its requirements is shown as held
    // back by its costs.
    if (auto entry = first([&](const Ref<StatusValueLeaf>& leaf) { return leaf->CheckRequirements(combatant); },
                           UpgradeDisplayType::CostsFail)) {
        return entry;
    }
    // The search before found no leaf that meets its requirements, so this takes the first leaf
    // there is. Only a value without leaves gets past it.
    if (auto entry = first([&](const Ref<StatusValueLeaf>& leaf) { return !leaf->CheckRequirements(combatant); },
                           UpgradeDisplayType::RequirementsFail)) {
        return entry;
    }
    return none();
}

bool StatusDevelopmentRecord::GetValue(int statusID, int& value) {
    if (statusID == -1) {
        value = percentPoints;
        return true;
    }
    // An id the record doesn't cover, such as that of a status value added after it was stored,
    // returns false and leaves `value` untouched, so the caller computes the value instead.
    if (!statusValue->HasIndex(statusID)) {
        return false;
    }
    value = (*statusValue)[statusID];
    return true;
}

Ref<DataObject> StatusDevelopmentRecord::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("percentPoints", percentPoints);
    // The keys must stay the same as in `LoadGame`, or stored growth would be lost and computed
    // again.
    data->Set("statusValue", statusValue->Items());
    return data;
}

void StatusDevelopmentRecord::LoadGame(Ref<DataObject> data) {
    // Without data the record keeps the values it has.
    if (data.IsNull()) {
        return;
    }
    data->Get("percentPoints", percentPoints);
    // Fills the list that the record already holds instead of putting a new one in its place, so
    // others sharing that list see the loaded values.
    data->Get("statusValue", statusValue->Items());
}

}  // namespace QarnFramework
