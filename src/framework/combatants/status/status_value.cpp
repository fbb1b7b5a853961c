/*
 * Keeps one status value of one combatant: its base, its current number, and the number shown
 * while the display counts towards it. `AddValue` and `SetValue` take a change through the same
 * steps: permission from the status effects, barriers, the new number, statistics and events,
 * bounds, and last the handlers. `CheckBounds` clamps, reports what differs from
 * `lastCurrentValue`, and starts the checks for death and level-up. The methods ending in `Access`
 * pass the request to the access handler instead of changing anything themselves. `UpdateDisplay`
 * starts the counting, and `Tick` moves it on.
 */
#include "framework/combatants/status/status_value.h"

#include "engine/render/screen.h"
#include "engine/storage/input_limits.h"
#include "framework/battle/core/battle_settings.h"
#include "framework/battle/core/battle_statistic.h"
#include "framework/combatants/core/class.h"
#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/status/combatant_class.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_development.h"
#include "framework/combatants/status/status_value_change_source.h"
#include "framework/combatants/status/status_value_fader.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/combatant_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/play_trace.h"
#include "framework/core/qarn.h"
#include "framework/gui/messages/console_settings.h"
#include "framework/gui/messages/console_texts.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/settings/registries/value_registries.h"
#include "framework/values/formulas/formula.h"
#include "framework/values/formulas/formula_call.h"

namespace QarnFramework {

QARN_CLASS(StatusValue, Managed) {
    QARN_HOLDS(owner, fader, setting, changedHandler, valueChangedHandler, simpleChangedHandler, notificationHandler);
}

// Kinds

bool StatusValue::IsNormal() {
    return setting->IsNormal();
}

bool StatusValue::IsConsumable() {
    return setting->IsConsumable();
}

bool StatusValue::IsExperience() {
    return setting->IsExperience();
}

bool StatusValue::IsBaseLevel() {
    return setting->IsExperience() && setting->expType == ExperienceType::Level;
}

bool StatusValue::IsClassLevel() {
    return setting->IsExperience() && setting->expType == ExperienceType::ClassLevel;
}

bool StatusValue::IsNoneLevel() {
    return setting->IsExperience() && setting->expType == ExperienceType::None;
}

// The flag counts for normal values alone; on a consumable or an experience value it has no
// effect.
bool StatusValue::IsCombined() {
    return setting->IsNormal() && setting->combined;
}

// Plain setters

void StatusValue::InitValue(int value) {
    baseValue = value;
    currentValue = value;
    lastCurrentValue = value;
    displayValue = value;
    displayValueForBar = static_cast<float>(value);
    // A consumable takes the limits of the value that serves as its maximum. They are written into
    // the setting, where `MinValueInChain` finds the minimum when it has to stop early.
    if (setting->IsConsumable()) {
        auto maximum = Qarn::StatusValues()->Get(setting->maxStatusID);
        setting->minValue = maximum->minValue;
        setting->maxValue = maximum->maxValue;
    }
}

// Puts both numbers in place directly, without asking for permission, barriers or bounds. The
// first two handlers hear of a real change in the current value only, while the simple one is
// called in any case.
void StatusValue::Set(int newBaseValue, int newCurrentValue) {
    const int old = currentValue;
    baseValue = newBaseValue;
    currentValue = newCurrentValue;
    // Brought level here, so that the next `CheckBounds` does not report the same change a second
    // time.
    lastCurrentValue = currentValue;
    ShowAtOnce();
    if (old != currentValue) {
        changedHandler(owner, realID);
        valueChangedHandler(owner, realID, currentValue - old);
    }
    simpleChangedHandler();
}

void StatusValue::SetBaseValue(int value) {
    if (baseValue != value) {
        baseValue = value;
        BaseValueChanged();
    }
}

void StatusValue::AddBaseValue(int value) {
    if (value != 0) {
        // The sum stops at the limits of an int and does not wrap round to the other sign.
        baseValue = SaturatingAdd(baseValue, value);
        BaseValueChanged();
    }
}

void StatusValue::BaseValueChanged() {
    // The current value is not touched here. For a normal value the status is marked instead,
    // because the current value is made of the base and the bonuses and has to be worked out
    // again.
    if (IsNormal()) {
        owner->Status()->MarkResetStatus();
    }
    changedHandler(owner, realID);
}

void StatusValue::SetBaseValueAccess(int value) {
    Qarn::Access()->Combatant()->SetBaseStatusValue(owner, realID, value);
}

void StatusValue::AddBaseValueAccess(int value) {
    Qarn::Access()->Combatant()->AddBaseStatusValue(owner, realID, value);
}

// Throws away the current number and starts again from the base: 40 with a bonus of 15 becomes 55.
// Without `checkBounds` the sum may lie outside the bounds, and no handler is told until a later
// `CheckBounds` finds it different from `lastCurrentValue`.
void StatusValue::ResetValue(int bonus, bool checkBounds) {
    currentValue = SaturatingAdd(baseValue, bonus);
    if (checkBounds) {
        CheckBounds(/*checkDeath=*/true, /*checkLevelUp=*/false);
    }
}

// Works out a combined value from its formula, with the owner on both sides. The result is made
// whole before the modifier is applied and again afterwards: 40 with a modifier of 1.5 gives 60,
// and a maximum of 50 then brings it down to 50. Values of other kinds are left as they are.
void StatusValue::FinalValue(float modifier) {
    if (!IsCombined()) {
        return;
    }
    const float result = Qarn::Formulas()
                             ->Get(setting->combinedFormulaID)
                             ->Calculate(FormulaCall(setting->initialValueCombined, owner, owner));
    currentValue = ToInt(static_cast<float>(ToInt(result)) * modifier);
    const int minimum = GetMinValue();
    const int maximum = GetMaxValue();
    // Clamped here and not through `CheckBounds`, so `lastCurrentValue` stays as it was and no
    // change is reported yet.
    if (currentValue < minimum) {
        currentValue = minimum;
    } else if (currentValue > maximum) {
        currentValue = maximum;
    }
    KeepDisplayAlive();
    UpdateDisplay();
}

// Reading

int StatusValue::GetTypeValue(StatusValueGetValue type) {
    switch (type) {
        case StatusValueGetValue::CurrentValue:
            return GetValue();
        case StatusValueGetValue::BaseValue:
            return baseValue;
        case StatusValueGetValue::MinValue:
            return GetMinValue();
        case StatusValueGetValue::MaxValue:
            return GetMaxValue();
        case StatusValueGetValue::DisplayValue:
            return displayValue;
        case StatusValueGetValue::PreviewValue:
            return GetPreviewValue(false);
        case StatusValueGetValue::PreviewMaxValue:
            return GetPreviewMaxValue();
        case StatusValueGetValue::PreviewMinValue:
            return GetPreviewMinValue();
    }
    return 0;
}

float StatusValue::GetCompareValue(StatusValueGetValue type, ValueSetter setter) {
    const float value = static_cast<float>(GetTypeValue(type));
    if (setter == ValueSetter::Value) {
        return value;
    }
    // A percentage of the maximum, counted from zero. `Percent` counts from the minimum instead:
    // for 50 between 20 and 120 this gives about 41.7, and `Percent` gives 30.
    return value / (static_cast<float>(GetMaxValue()) / 100.0f);
}

float StatusValue::Percent() {
    const float minimum = static_cast<float>(GetMinValue());
    return (static_cast<float>(GetValue()) - minimum) / ((static_cast<float>(GetMaxValue()) - minimum) / 100.0f);
}

bool StatusValue::MaxReached() {
    if (IsConsumable()) {
        return currentValue >= owner->StatusValueAt(setting->maxStatusID).GetValue();
    }
    if (IsNormal()) {
        return currentValue >= GetMaxValue();
    }
    // Experience does not count as full, whatever its number.
    return false;
}

bool StatusValue::IsDead() {
    if (!IsConsumable()) {
        return false;
    }
    // A `deathOn` of None matches neither side. The comparisons include the bound itself, so a
    // value resting exactly on it is dead.
    return (setting->deathOn == StatusValueDeathType::OnMinimum && ValueBySetting() <= GetMinValue()) ||
           (setting->deathOn == StatusValueDeathType::OnMaximum && ValueBySetting() >= GetMaxValue());
}

// Bounds

int StatusValue::OwnerLevelValue(int levelOffset) {
    // The value that the status development gives at a level near the present one. For experience,
    // offset 0 is where the present level begins and offset 1 is where the next one does.
    auto status = owner->Status();
    return status->GetValueAtLevel(realID, status->Level() + levelOffset);
}

bool StatusValue::HasClassDevelopment() {
    auto current = owner->Class()->Current();
    return !current.IsNull() && !current->Development().IsNull();
}

int StatusValue::ClassLevelValue(int levelOffset) {
    // Without a class, or with one that has no development, the combatant's own development
    // answers instead.
    if (!HasClassDevelopment()) {
        return OwnerLevelValue(levelOffset);
    }
    return owner->Class()->Current()->Development()->GetValueAtLevel(owner, realID,
                                                                     owner->Class()->Level() + levelOffset, false);
}

int StatusValue::GetMinValue() {
    return MinValueInChain(0);
}

// A consumable has no minimum of its own in normal use: it asks the value that serves as its
// maximum, which may itself be a consumable. `depth` counts the steps, starting from 0 in
// `GetMinValue`.
int StatusValue::MinValueInChain(int depth) {
    if (IsConsumable()) {
        // Project data whose maximums loop stops at the longest chain that the setting allows.
        if (const int longest = Engine::DepthInForce(Engine::Depth::StatusValueChain); depth >= longest) {
            if (setting->FirstToldOfLoop()) {
                LogWarning("Status value " + ToString(realID) + " (" + setting->GetName() +
                           ") follows the maximums of consumable values more than " + ToString(longest) +
                           " deep for its minimum (statusValueChain); its own minimum is taken.");
            }
            return setting->minValue;
        }
        return owner->StatusValueAt(setting->maxStatusID).MinValueInChain(depth + 1);
    }
    if (IsBaseLevel()) {
        // Decides where an experience bar begins. With level thresholds of 300 and 600 and 450
        // experience, `Percent` gives 50 when counted from the present level, but 75 when counted
        // from a minimum of 0.
        return setting->expFromMinimum ? setting->minValue : OwnerLevelValue(0);
    }
    if (IsClassLevel()) {
        return setting->expFromMinimum ? setting->minValue : ClassLevelValue(0);
    }
    if (IsNoneLevel()) {
        return setting->minValue;
    }
    if (setting->useOtherMinMax) {
        // Takes the other value's current number, so this bound moves whenever that value does.
        return owner->StatusValueAt(setting->otherMinID).GetValue();
    }
    return setting->minValue;
}

int StatusValue::GetMaxValue() {
    // Experience that raises no level still needs an end for its bar. The setting picks the next
    // level's threshold, the present level's, or its own maximum.
    if (IsNoneLevel()) {
        switch (setting->expNoneMaxType) {
            case NoneExperienceMaxType::NextLevel:
                return NoneLevelValue(1);
            case NoneExperienceMaxType::CurrentLevel:
                return NoneLevelValue(0);
            case NoneExperienceMaxType::MaxValue:
                return setting->maxValue;
        }
        return setting->maxValue;
    }
    if (IsBaseLevel()) {
        return OwnerLevelValue(1);
    }
    if (IsClassLevel()) {
        return ClassLevelValue(1);
    }
    if (IsConsumable()) {
        return owner->StatusValueAt(setting->maxStatusID).GetValue();
    }
    if (setting->useOtherMinMax) {
        return owner->StatusValueAt(setting->otherMaxID).GetValue();
    }
    return setting->maxValue;
}

int StatusValue::NoneLevelValue(int levelOffset) {
    // The class development is used only when the setting asks for it and the class has one.
    // Otherwise the combatant's level counts.
    if (setting->expNoneClassDev && HasClassDevelopment()) {
        return ClassLevelValue(levelOffset);
    }
    return OwnerLevelValue(levelOffset);
}

bool StatusValue::BelowMaxLevel() {
    if (IsBaseLevel()) {
        return owner->Status()->Level() < owner->Status()->MaxLevel();
    }
    // Values that raise no level end here with false, so `CheckBounds` holds them to their usual
    // maximum.
    return IsClassLevel() && owner->Class()->Level() < owner->Class()->MaxLevel();
}

// Finds the first reason why gained experience cannot raise a level, for the play trace. An empty
// result means that none of the reasons tested here applies, not that a level will be gained. It
// changes nothing.
std::optional<std::string> StatusValue::WhyNoLevelUp() {
    const auto combatant = "\"" + owner->GetName() + "\"";
    const auto combatantSetting = owner->Setting();
    if (IsBaseLevel()) {
        if (!combatantSetting->canLevelUp) {
            return combatant + " has canLevelUp off";
        }
        if (combatantSetting->noStatusDevelopment) {
            return combatant + " has noStatusDevelopment on";
        }
        const auto status = owner->Status();
        const auto development = status->Development();
        if (development && status->Level() >= development->maxLevel) {
            return combatant + " is at level " + ToString(status->Level()) +
                   ", the maxLevel of its status development \"" + development->name + "\"";
        }
        return std::nullopt;
    }
    if (IsClassLevel()) {
        if (!combatantSetting->canLevelUpClass) {
            return combatant + " has canLevelUpClass off";
        }
        const auto current = owner->Class()->Current();
        const auto development = current->Development();
        if (!development) {
            return "the class \"" + current->GetName() + "\" of " + combatant +
                   " has useClassLevel off, so it has no class level to raise";
        }
        if (owner->Class()->Level() >= development->maxLevel) {
            return "the class \"" + current->GetName() + "\" of " + combatant + " is at level " +
                   ToString(owner->Class()->Level()) + ", the maxLevel of its status development \"" +
                   development->name + "\"";
        }
        return std::nullopt;
    }
    // The caller asks only about experience values, so what is left here is the kind without a
    // level.
    return std::string("its expType is None (Level would raise the combatant's level, ClassLevel its class's)");
}

void StatusValue::TraceNoLevelUp(int gained, const std::string& why) {
    PlayTrace::Write("status value \"" + setting->GetName() + "\" of \"" + owner->GetName() + "\": gains " +
                     ToString(gained) + " and raises no level, since " + why);
}

void StatusValue::CheckBounds(bool checkDeath, bool checkLevelUp) {
    const int minimum = GetMinValue();
    // Experience may pass the next level's threshold; the level-up check then raises the level.
    const int maximum = BelowMaxLevel() ? setting->maxValue : GetMaxValue();
    // Stored only when a bound moves them: most checks find both inside, and leave the value's memory as it was.
    if (const int clamped = Clamp(currentValue, minimum, maximum); clamped != currentValue) {
        currentValue = clamped;
    }
    if (const int clamped = Clamp(baseValue, minimum, maximum); clamped != baseValue) {
        baseValue = clamped;
    }
    // Measured against the number last reported, not against the clamping above, so it also covers
    // what the caller did to `currentValue`. From 80, an addition of 50 with a maximum of 100 is
    // reported as a change of 20. If clamping undoes the whole change, nothing is reported.
    if (currentValue != lastCurrentValue) {
        valueChangedHandler(owner, realID, currentValue - lastCurrentValue);
        simpleChangedHandler();
        UpdateDisplay();
        lastCurrentValue = currentValue;
        owner->FireChanged(/*markUIChanged=*/false);
    }
    // Asked even when the number did not move. A value is either consumable or experience, so at
    // most one of the two checks can apply to it.
    if (checkDeath && IsConsumable() && setting->deathOn != StatusValueDeathType::None) {
        owner->Status()->CheckDeath();
    } else if (checkLevelUp && (IsBaseLevel() || IsClassLevel())) {
        std::string changes;
        owner->Status()->CheckLevelUp(changes);
    }
}

int StatusValue::Clamp(int value, int minimum, int maximum) {
    if (value < minimum) {
        return minimum;
    }
    return value > maximum ? maximum : value;
}

// How much can be lost in all before this value reaches its minimum, with what its barriers can
// take counted in. Values that are not consumable give 0.
int StatusValue::GetConsumePotential() {
    List<int> visited;
    return ConsumePotential(visited);
}

int StatusValue::ConsumePotential(List<int>& visited) {
    // The list keeps barriers that refer back to each other from recursing without end, and counts
    // a barrier reached by two ways once. A value of 60 above a minimum of 0 with a barrier
    // holding 25 gives 85.
    if (!IsConsumable() || visited.Contains(realID)) {
        return 0;
    }
    visited.Add(realID);
    int potential = GetValue() - GetMinValue();
    for (auto barrier : setting->barrier) {
        potential = SaturatingAdd(potential, owner->Status()->Get(barrier->statusID)->ConsumePotential(visited));
    }
    return potential;
}

// Changes

bool StatusValue::Allowed(int change, bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source) {
    if (owner->Status()->Effects()->CanChangeStatusValue(realID, change)) {
        return true;
    }
    if (showFlyingText) {
        ShowBlockedText(source);
    }
    notificationHandler(owner, realID, 0, StatusValueNotificationType::Blocked, showFlyingText, showConsole, source);
    return false;
}

void StatusValue::ShowBlockedText(Ref<StatusValueChangeSource> source) {
    // Without a source the text still shows, at the combatant itself.
    setting->ShowBlockFlyingText(owner, source.IsNull() ? Ref<WorldObject>() : source->flyingTextTargetObject);
}

// Lets the barriers take their part of a loss. What is left comes back in `add`, and the caller
// must go on with that number. Gains and values that are not consumable pass through unchanged.
void StatusValue::ConsumeBarriers(int& add, bool isCritical, bool checkDeath, bool checkLevelUp, bool showFlyingText,
                                  bool showConsole, Ref<StatusValueChangeSource> source) {
    // A barrier that shields, directly or through others, the value it belongs to takes nothing the second time.
    if (add >= 0 || !IsConsumable() || consumingBarriers) {
        return;
    }
    consumingBarriers = true;
    // The order of the list matters, since each barrier sees what the ones before it left: if the
    // first turns -30 into -10, the second is offered -10. The loop ends once nothing is left to
    // take.
    for (auto barrier : setting->barrier) {
        barrier->Consume(owner, add, isCritical, checkDeath, checkLevelUp, showFlyingText, showConsole, source);
        if (add >= 0) {
            break;
        }
    }
    consumingBarriers = false;
}

// Changes the current value by `add`. The order of steps matters: barriers may shrink `add`, so
// the texts, statistics, events and the notification come after them and give the reduced amount,
// and the bounds are checked once the change has been recorded.
void StatusValue::AddValue(int add, bool isCritical, bool checkDeath, bool checkLevelUp, bool ignoreBarrier,
                           bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source) {
    if (!Allowed(add, showFlyingText, showConsole, source)) {
        return;
    }
    if (!ignoreBarrier) {
        ConsumeBarriers(add, isCritical, checkDeath, checkLevelUp, showFlyingText, showConsole, source);
    }
    if (showFlyingText) {
        // Shows the amount given, not the amount that fits: at 80 of 100, a gain of 50 shows as 50
        // although the value rises by 20.
        setting->ShowFlyingText(owner, add, isCritical, source);
    }
    const int old = currentValue;
    currentValue = SaturatingAdd(currentValue, add);
    // Comes before the bounds check, so that a death check there does not find the display still
    // resting on the number that meant death.
    KeepDisplayAlive();
    CollectStatistic(add, source);
    // A change of 0 is printed unless the setting leaves it out; all others are.
    if (showConsole && (add >= 1 || add < 0 || !setting->consoleIgnoreZeroDamage)) {
        PrintAddConsole(add);
    }
    // The events get the number as it stands before clamping, so it may lie outside the bounds
    // here.
    setting->UseChangeEvents(add, old, currentValue, source, owner);
    // Asked before the bounds check, whose level-up may bring the combatant to its last level.
    std::optional<std::string> noLevelUp;
    // The reason is worked out only for a gain of experience while events are being traced.
    if (add > 0 && PlayTrace::Events() && IsExperience()) {
        noLevelUp = WhyNoLevelUp();
    }
    CheckBounds(checkDeath, checkLevelUp);
    if (noLevelUp) {
        TraceNoLevelUp(add, *noLevelUp);
    }
    // Compared after clamping, so adding to a full value does not call these handlers. The
    // notification below is sent even then, with the amount asked for.
    if (currentValue != old) {
        changedHandler(owner, realID);
        simpleChangedHandler();
    }
    notificationHandler(owner, realID, add,
                        isCritical ? StatusValueNotificationType::CriticalAdd : StatusValueNotificationType::NormalAdd,
                        showFlyingText, showConsole, source);
}

void StatusValue::SetValue(int newValue, bool isCritical, bool ignoreBarrier, bool showFlyingText, bool showConsole,
                           Ref<StatusValueChangeSource> source) {
    // Setting is treated as a change, so that permission and barriers apply to it as well. Setting
    // 80 to 50 is a loss of 30; if a barrier takes 10 of it, the value ends at 60 and not at 50.
    int change = SaturatingSubtract(newValue, currentValue);
    if (!Allowed(change, showFlyingText, showConsole, source)) {
        return;
    }
    if (!ignoreBarrier) {
        ConsumeBarriers(change, isCritical, /*checkDeath=*/false, /*checkLevelUp=*/false, showFlyingText, showConsole,
                        source);
    }
    if (showFlyingText) {
        setting->ShowFlyingText(owner, change, isCritical, source);
    }
    const int old = currentValue;
    currentValue = SaturatingAdd(currentValue, change);
    KeepDisplayAlive();
    CollectStatistic(change, source);
    if (showConsole) {
        PrintConsole(setting->ownConsoleSet, setting->consoleSet, ConsoleStatusText::Set, currentValue);
    }
    setting->UseChangeEvents(change, old, currentValue, source, owner);
    // A set value starts neither a death check nor a level-up here, unlike `AddValue`, which
    // leaves both to its caller.
    CheckBounds(/*checkDeath=*/false, /*checkLevelUp=*/false);
    if (currentValue != old) {
        changedHandler(owner, realID);
        simpleChangedHandler();
    }
    notificationHandler(owner, realID, change,
                        isCritical ? StatusValueNotificationType::CriticalSet : StatusValueNotificationType::NormalSet,
                        showFlyingText, showConsole, source);
}

void StatusValue::AddValueAccess(int add, bool isCritical, bool checkDeath, bool checkLevelUp, bool ignoreBarrier,
                                 bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source) {
    Qarn::Access()->Combatant()->AddStatusValue(owner, realID, add, isCritical, checkDeath, checkLevelUp, ignoreBarrier,
                                                showFlyingText, showConsole, source);
}

void StatusValue::SetValueAccess(int newValue, bool isCritical, bool ignoreBarrier, bool showFlyingText,
                                 bool showConsole, Ref<StatusValueChangeSource> source) {
    Qarn::Access()->Combatant()->SetStatusValue(owner, realID, newValue, isCritical, ignoreBarrier, showFlyingText,
                                                showConsole, source);
}

void StatusValue::CollectStatistic(int change, Ref<StatusValueChangeSource> source) {
    // A change without a source still counts for the combatant that it happened to.
    Qarn::BattleSettings()->battleStatistics->CollectStatusValue(source.IsNull() ? Ref<Combatant>() : source->combatant,
                                                                 owner, realID, change);
}

// Console lines and replayed notifications

void StatusValue::PrintAddConsole(int add) {
    if (add >= 1) {
        PrintConsole(setting->ownConsoleIncrease, setting->consoleIncrease, ConsoleStatusText::Increase, add);
    } else {
        // The text for a decrease gets the size of the loss, so -30 is printed as 30. A change of
        // 0 comes this way too, as a decrease of 0.
        PrintConsole(setting->ownConsoleDecrease, setting->consoleDecrease, ConsoleStatusText::Decrease, -add);
    }
}

void StatusValue::PrintConsole(bool own, Ref<ConsoleTextStatusValue> ownText, ConsoleStatusText kind, int number) {
    auto console = Qarn::ConsoleSettings();
    if (!console->displayStatus) {
        return;
    }
    Ref<ConsoleTextStatusValue> text = ownText;
    // The value's own text needs both its flag and a text. If either is missing, the console's
    // general text for this kind of change is used.
    if (!own || text.IsNull()) {
        text = kind == ConsoleStatusText::Increase   ? console->statusIncreaseSV
               : kind == ConsoleStatusText::Decrease ? console->statusDecreaseSV
                                                     : console->statusSetSV;
    }
    text->Print(owner, setting, number);
}

// Shows the texts and console lines for a change that has already been made. It alters no number
// and calls no handler, so repeating it does not repeat the change.
void StatusValue::ShowNotifications(StatusValueNotificationType type, int change, bool showFlyingText, bool showConsole,
                                    Ref<StatusValueChangeSource> source) {
    if (type == StatusValueNotificationType::Blocked) {
        if (showFlyingText) {
            ShowBlockedText(source);
        }
        // A blocked change has no console line, whatever `showConsole` says.
        return;
    }
    const bool isSet =
        type == StatusValueNotificationType::NormalSet || type == StatusValueNotificationType::CriticalSet;
    const bool isCritical =
        type == StatusValueNotificationType::CriticalSet || type == StatusValueNotificationType::CriticalAdd;
    if (showFlyingText) {
        setting->ShowFlyingText(owner, change, isCritical, source);
    }
    if (!showConsole) {
        return;
    }
    if (isSet) {
        // Prints the number the value has now, not `change`, as a line about setting tells where
        // the value ended.
        PrintConsole(setting->ownConsoleSet, setting->consoleSet, ConsoleStatusText::Set, currentValue);
    } else if (change != 0 || !setting->consoleIgnoreZeroDamage) {
        PrintAddConsole(change);
    }
}

// The counting display

void StatusValue::KeepDisplayAlive() {
    if (!setting->realValueCount || !IsConsumable()) {
        return;
    }
    if (setting->deathOn == StatusValueDeathType::OnMaximum) {
        const int maximum = GetMaxValue();
        if (displayValue >= maximum && currentValue < maximum) {
            SetDisplay(maximum - 1);
        }
    } else if (setting->deathOn == StatusValueDeathType::OnMinimum) {
        const int minimum = GetMinValue();
        if (displayValue <= minimum && currentValue > minimum) {
            SetDisplay(minimum + 1);
        }
    }
}

void StatusValue::SetDisplay(int value) {
    displayValue = value;
    displayValueForBar = static_cast<float>(value);
}

// Either shows the current number at once or starts counting towards it. Counting begins at
// `displayValueForBar`, so a second change during a count goes on from what is on screen and does
// not jump.
void StatusValue::UpdateDisplay() {
    if (!setting->countToValue) {
        SetDisplay(currentValue);
        return;
    }
    countDelay = setting->countDelay;
    if (fader.IsNull()) {
        fader = Make<StatusValueFader>(setting->countInterpolate, setting->countTime, IsExperience(),
                                       setting->expFromMinimum);
    }
    // Experience also hands over its bounds, because a level-up changes them while the bar is
    // still filling. The display methods below read them from the fader until the count ends.
    if (IsExperience()) {
        fader->Start(displayValueForBar, static_cast<float>(currentValue), GetMinValue(), GetMaxValue());
    } else {
        fader->Start(displayValueForBar, static_cast<float>(currentValue));
    }
    // The owner may be null here. With one, its status is told that a display is counting.
    if (const auto status = owner ? owner->Status() : Ref<CombatantStatus>()) {
        status->MarkDisplayFading();
    }
}

// Ends any count and shows the current number, even if none was running. `StopFade` does the same
// but leaves the display alone when nothing is counting.
void StatusValue::ShowAtOnce() {
    if (!fader.IsNull()) {
        fader->SetFading(false);
    }
    SetDisplay(currentValue);
}

bool StatusValue::DisplayFading() {
    return !fader.IsNull() && fader->Fading();
}

void StatusValue::StopFade() {
    if (!fader.IsNull() && fader->Fading()) {
        fader->SetFading(false);
        SetDisplay(currentValue);
    }
}

void StatusValue::Tick(float time) {
    if (fader.IsNull() || !fader->Fading()) {
        return;
    }
    // The tick that uses up the delay also counts in full. With a delay of 0.25 and ticks of 0.1,
    // two ticks wait and the third moves the display by the whole 0.1.
    if (countDelay > 0.0f) {
        countDelay -= time;
        if (countDelay > 0.0f) {
            return;
        }
    }
    float value = displayValueForBar;
    fader->Fade(value, time);
    const int shown = RoundToInt(value);
    // From 12.2 to 12.4 the number shown stays 12, so only the bar may need to move. Bounds and
    // changes are not looked at for such a step.
    if (shown == displayValue) {
        SmoothBar(value);
        return;
    }
    displayValue = shown;
    displayValueForBar = value;
    // Here the shown number is the one that counts, so every whole step may bring death or a
    // level-up. The handler gets a change of 0, as the real change was reported when it was made.
    if (setting->realValueCount) {
        CheckBounds(/*checkDeath=*/true, /*checkLevelUp=*/true);
        valueChangedHandler(owner, realID, 0);
        owner->FireChanged(/*markUIChanged=*/false);
    }
    simpleChangedHandler();
}

void StatusValue::SmoothBar(float value) {
    // Small shifts are held back until they reach `BarStep`, which spares the listeners an update
    // that nobody could see. When the count is over, the bar is set to the whole number, so no
    // fraction stays behind.
    if (setting->countSmoothBars && std::abs(value - displayValueForBar) >= BarStep()) {
        displayValueForBar = value;
        simpleChangedHandler();
    } else if (!fader->Fading()) {
        displayValueForBar = static_cast<float>(displayValue);
        simpleChangedHandler();
    }
}

float StatusValue::BarStep() {
    const float width = static_cast<float>(Engine::Screen::Width());
    // What one pixel is worth on a bar as wide as the screen: a maximum of 100 on 1000 pixels
    // gives 0.1. A width of 0 gives 0, and then no shift is held back.
    return width > 0.0f ? static_cast<float>(GetMaxValue()) / width : 0.0f;
}

int StatusValue::GetDisplayMinValue() {
    // While an experience bar is counting, it keeps to the bounds held by the fader. With the real
    // ones it would jump to the new level's range before it had filled the old one.
    if (IsExperience() && !fader.IsNull() && fader->Fading() && fader->HasMinMax()) {
        return fader->MinValue();
    }
    return GetMinValue();
}

int StatusValue::GetDisplayMaxValue() {
    if (IsExperience() && !fader.IsNull() && fader->Fading() && fader->HasMinMax()) {
        return fader->MaxValue();
    }
    return GetMaxValue();
}

void StatusValue::UpdateDisplayMinMax() {
    if (!fader.IsNull()) {
        // Gives the fader the bounds now in force, in addition to those it has. Without a fader
        // there is nothing to tell, as the display methods then read the real bounds.
        fader->AddMinMax(GetMinValue(), GetMaxValue());
    }
}

// Save data

Ref<DataObject> StatusValue::SaveGame() {
    auto data = Make<DataObject>();
    data->Set("realID", realID);
    data->Set("b", baseValue);
    data->Set("c", currentValue);
    data->Set("l", lastCurrentValue);
    return data;
}

namespace {

/// Every combatant saves each of its status values with these keys.
const struct StatusValueSaveKeys {
    DataKey realID{"realID"};
    DataKey base{"b"};
    DataKey current{"c"};
    DataKey lastCurrent{"l"};
} kStatusValueSaveKeys;

}  // namespace

void StatusValue::LoadGame(Ref<DataObject> data) {
    if (data.IsNull()) {
        return;
    }
    const auto& keys = kStatusValueSaveKeys;
    // The setting has to follow the id just read, since kind, bounds and texts all come from it.
    if (data->Get(keys.realID, realID)) {
        setting = Qarn::StatusValues()->Get(realID);
        settingRead = false;
    }
    data->Get(keys.base, baseValue);
    data->Get(keys.current, currentValue);
    data->Get(keys.lastCurrent, lastCurrentValue);
    // Loading ends a running count and calls none of the change handlers.
    ShowAtOnce();
}

// Sorting

int StatusValueSorter::Compare(Ref<Combatant> x, Ref<Combatant> y) const {
    const int a = x->Status()->Get(statusID)->GetTypeValue(usedValue);
    const int b = y->Status()->Get(statusID)->GetTypeValue(usedValue);
    // Compared and not subtracted, as the difference of two large numbers of opposite sign could
    // overflow. Equal values give 0 in both directions.
    const int order = a < b ? -1 : a > b ? 1 : 0;
    return inverse ? -order : order;
}

}  // namespace QarnFramework
