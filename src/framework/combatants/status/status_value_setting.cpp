/*
 * Defines how status values are described, shielded and announced. When a value falls, a barrier
 * works out its share, passes that share to the shielding value and leaves the rest in the
 * caller's `add`; the preview path uses the same calculation. Loading fills the stored fields
 * first and then translates certain older-style keys into `deathOn`, `expType` and `flyingText`.
 * The remaining methods read those fields to scale experience, format numbers, show flying texts
 * and start change events, taking the combatant's own settings into account.
 */
#include "framework/combatants/status/status_value_setting.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/combatant_event_settings.h"
#include "framework/combatants/core/combatant_setting.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/core/type_tree_data.h"
#include "framework/combatants/core/type_tree_meanings.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_rewards.h"
#include "framework/combatants/status/status_value.h"
#include "framework/core/access/access_handler.h"
#include "framework/core/access/battle_access_handler.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/settings/base_language_data.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

// `statusID` is stored apart from the plain fields because it is a reference: the tag says that
// the number is the ID of a status value.
QARN_CLASS(BarrierStatusValue, BaseData) {
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED(consumedDamage, fullConsume);
    QARN_MEANS(statusID, "The status value that takes the damage before this one, as a shield.");
    QARN_MEANS(consumedDamage, "The percent of each damage, up to 100, that the barrier takes.");
    QARN_MEANS(fullConsume,
               "The barrier takes its whole share even past what it has left; otherwise it takes only "
               "what it has and the rest goes on.");
}

// Fields that hold an ID or one text for each language are stored with a tag that says so, and
// plain fields are simply listed. A new field that must be kept with the definition needs an entry
// here as well as its declaration; `toldOfLoop` has none because it is only run-time state.
QARN_CLASS(StatusValueSetting, BaseLanguageData) {
    QARN_STORED_WITH(statusTypeID, Id(QarnDataType::StatusType));
    QARN_STORED_WITH(otherMinID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(otherMaxID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(combinedFormulaID, Id(QarnDataType::Formula));
    QARN_STORED_WITH(maxStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(previewNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(hidden, type, useOtherMinMax, minValue, maxValue, combined, initialValueCombined, deathOn, startValue,
                startSetIn, noRegeneration, animateDamage, expType, expNoneMaxType, expEarnOnLevelUp, expNoneClassDev,
                expFromMinimum, initExpToLevel, useLevelDifference, lvlDiffClass, expLevelFactor, ownNumberFormat,
                valueFormat, percentFormat, barrier, changeEvent, countToValue, countInterpolate, countTime,
                countDelay);
    QARN_STORED(countSmoothBars, realValueCount, bar, flyingText, previewOwnNoChangeValueText,
                previewUseNoChangeValueText, previewOwnNoChangeChangeText, previewUseNoChangeChangeText,
                consoleIgnoreZeroDamage, ownConsoleIncrease, consoleIncrease, ownConsoleDecrease, consoleDecrease,
                ownConsoleSet, consoleSet);
    QARN_MEANS(statusTypeID, "The status type it belongs to, by which HUDs and menus can list values.");
    QARN_MEANS(otherMinID, "With `useOtherMinMax`, the status value that gives this one its minimum.");
    QARN_MEANS(otherMaxID, "With `useOtherMinMax`, the status value that gives this one its maximum.");
    QARN_MEANS(combinedFormulaID, "With `combined`, the formula that works the value out from the others.");
    QARN_MEANS(maxStatusID,
               "A Consumable value's maximum: the normal status value whose value it fills up to, as "
               "health to its maximum.");
    QARN_MEANS(previewNoChangeValueText,
               "The text a preview shows for the value when nothing changes it, one for "
               "each language.");
    QARN_MEANS(previewNoChangeChangeText,
               "The text a preview shows for the change when nothing changes it, one for "
               "each language.");
    QARN_MEANS(hidden, "Leaves it out of the status value HUDs that list values by type.");
    QARN_MEANS(type,
               "Normal values are stats with bonuses; Consumable values are used up and refilled up to "
               "`maxStatusID`; Experience values count toward levels.");
    QARN_MEANS(useOtherMinMax,
               "A Normal value's bounds come from `otherMinID` and `otherMaxID` in place of "
               "`minValue` and `maxValue`.");
    QARN_MEANS(minValue, "The lowest the value can go.");
    QARN_MEANS(maxValue, "The highest the value can go.");
    QARN_MEANS(combined,
               "A Normal value that `combinedFormulaID` works out after every change, as from other "
               "values.");
    QARN_MEANS(initialValueCombined, "The value that the combining formula starts from.");
    QARN_MEANS(deathOn, "The combatant dies when this value reaches its minimum, or its maximum.");
    QARN_MEANS(startValue,
               "A Consumable value's value at the start, as a number or a percent of its range by "
               "`startSetIn`.");
    QARN_MEANS(startSetIn, "Whether `startValue` is the value itself or a percent between the minimum and maximum.");
    QARN_MEANS(noRegeneration,
               "Leaves this Consumable value as it is when a combatant is refilled, as on reviving "
               "or resting.");
    QARN_MEANS(animateDamage, "Plays the damage animation when the value drops.");
    QARN_MEANS(expType, "An Experience value's kind: toward the combatant's level, its class level, or neither.");
    QARN_MEANS(expNoneMaxType,
               "For experience toward neither level, the maximum: the next level's value, the "
               "current level's, or `maxValue`.");
    QARN_MEANS(expEarnOnLevelUp,
               "For experience toward neither level, each level up adds what the status "
               "development gives it there.");
    QARN_MEANS(expNoneClassDev,
               "For experience toward neither level, the class's status development gives its "
               "start and maximum in place of the combatant's.");
    QARN_MEANS(expFromMinimum, "Experience starts again from the minimum at each level, in place of counting on.");
    QARN_MEANS(initExpToLevel, "A new combatant's experience starts at what its level needs, not at the minimum.");
    QARN_MEANS(useLevelDifference,
               "Scales experience gained by the difference of levels to the defeated, by "
               "`expLevelFactor`.");
    QARN_MEANS(lvlDiffClass, "The level difference of `useLevelDifference` is of class levels.");
    QARN_MEANS(expLevelFactor, "Factors by level difference; the nearest difference listed is used.");
    QARN_MEANS(ownNumberFormat,
               "Writes the value by `valueFormat` and `percentFormat` in place of the text display "
               "settings' formats.");
    QARN_MEANS(valueFormat, "The number pattern of the value, with `ownNumberFormat`.");
    QARN_MEANS(percentFormat, "The number pattern of the value as a percent, with `ownNumberFormat`.");
    QARN_MEANS(barrier, "Other values that take damage first, before this one, each up to what it can consume.");
    QARN_MEANS(changeEvent, "Events run when the value changes, unless the combatant replaces them with its own.");
    QARN_MEANS(countToValue, "Shown numbers and bars count to a new value over `countTime` in place of jumping.");
    QARN_MEANS(countInterpolate, "The curve of the counting, with `countToValue`.");
    QARN_MEANS(countTime, "The seconds the counting takes.");
    QARN_MEANS(countDelay, "The seconds before the counting starts.");
    QARN_MEANS(countSmoothBars, "Bars move smoothly between whole numbers while counting.");
    QARN_MEANS(realValueCount,
               "A Consumable value acts on the counted value, so that death comes when the count "
               "reaches the bound, not before.");
    QARN_MEANS(bar, "How bars of the value are drawn: colours and images.");
    QARN_MEANS(flyingText, "The flying texts shown when the value changes, for each group of combatants.");
    QARN_MEANS(previewOwnNoChangeValueText, "Uses its own `previewNoChangeValueText` in place of the battle's.");
    QARN_MEANS(previewUseNoChangeValueText, "A preview shows `previewNoChangeValueText` for an unchanged value.");
    QARN_MEANS(previewOwnNoChangeChangeText, "Uses its own `previewNoChangeChangeText` in place of the battle's.");
    QARN_MEANS(previewUseNoChangeChangeText, "A preview shows `previewNoChangeChangeText` for a change of 0.");
    QARN_MEANS(consoleIgnoreZeroDamage, "Writes nothing into the console for a change of 0.");
    QARN_MEANS(ownConsoleIncrease,
               "Writes `consoleIncrease` when the value rises, in place of the console "
               "settings' line.");
    QARN_MEANS(consoleIncrease, "The console line when the value rises, with `ownConsoleIncrease`.");
    QARN_MEANS(ownConsoleDecrease,
               "Writes `consoleDecrease` when the value falls, in place of the console "
               "settings' line.");
    QARN_MEANS(consoleDecrease, "The console line when the value falls, with `ownConsoleDecrease`.");
    QARN_MEANS(ownConsoleSet,
               "Writes `consoleSet` when the value is set outright, in place of the console "
               "settings' line.");
    QARN_MEANS(consoleSet, "The console line when the value is set outright, with `ownConsoleSet`.");
}

QARN_CLASS(StatusType, TypeTreeData) {
    QARN_STORED_WITH(parentTypeID, Id(QarnDataType::StatusType));
    QARN_STORED(isSubType);
    // The two parent fields have no QARN_MEANS line of their own here; the builder goes to the
    // shared type tree helper instead.
    TypeTreeMeaning::ParentKeys<Self>(builder);
}

// Barriers

void BarrierStatusValue::Consume(Ref<Combatant> owner, int& add, bool isCritical, bool checkDeath, bool checkLevelUp,
                                 bool showFlyingText, bool showConsole, Ref<StatusValueChangeSource> source) {
    // The shielding value is looked up on the owner, so one barrier definition serves many
    // combatants, each with its own amount left. The owner must not be null.
    auto barrierValue = owner->Status()->Get(statusID);
    // The share is worked out before anything changes, because it depends on what the barrier
    // value has left at this moment.
    const std::optional<int> take = Take(owner, add, barrierValue->GetConsumePotential());
    if (!take) {
        return;
    }
    // A share that rounds to nothing still reaches the barrier as a change of 0.
    barrierValue->AddValueAccess(*take, isCritical, checkDeath, checkLevelUp, /*ignoreBarrier=*/false, showFlyingText,
                                 showConsole, source);
    // `take` is negative or 0, so subtracting it moves `add` toward 0. With `add` at -30 and a
    // take of -10, -20 is left for the shielded value. The full take is removed here whatever
    // AddValueAccess does with it.
    add -= *take;
}

// Mirrors Consume for previews: the split comes from the same Take, so both follow one rule, but
// the barrier's part goes to AddValuePreview along with `values`. A change to how damage is split
// belongs in Take, or the preview and the real change will drift apart.
void BarrierStatusValue::ConsumePreview(Ref<Combatant> owner, int& add, List<int>& values) {
    auto barrierValue = owner->Status()->Get(statusID);
    const std::optional<int> take = Take(owner, add, barrierValue->GetConsumePotential());
    if (!take) {
        return;
    }
    barrierValue->AddValuePreview(*take, values, /*ignoreBarrier=*/false);
    add -= *take;
}

// Keeps two results apart: no value means that the barrier is skipped and receives no change,
// while 0 means that it takes part with nothing to lose. Both callers rely on a result that is
// never positive.
std::optional<int> BarrierStatusValue::Take(Ref<Combatant> owner, int add, int potential) {
    // Increases and a change of 0 pass the barrier by. A barrier with nothing left is skipped as
    // well, even with `fullConsume`, which matters only while at least 1 remains.
    if (add >= 0 || potential < 1) {
        return std::nullopt;
    }
    // The percentage is evaluated with the owner on both sides. The cap at 100 keeps the barrier
    // from taking more than the whole decrease, which would turn the rest into an increase.
    const float share = std::min(consumedDamage->GetValue(owner, owner), 100.0f);
    if (share <= 0.0f) {
        return std::nullopt;
    }
    // The sign of `add` carries over: a share of 50 and an `add` of -30 give 50 * -30 / 100 = -15.
    int take = ToInt(share * static_cast<float>(add) / 100.0f);
    // Limits the take to what the barrier has. With a potential of 10 and a take of -15 the sum is
    // -5, so the take becomes -10; with `fullConsume` it stays at -15. A sum of exactly 0 needs no
    // limit, since the barrier is then just used up.
    if (!fullConsume && SaturatingAdd(potential, take) < 0) {
        take = -potential;
    }
    return take;
}

// The definition

void StatusValueSetting::SetData(Ref<DataObject> data) {
    // The base class loads first so that the two upgrade steps write over the loaded fields. In
    // the other order, loading could undo what they set.
    BaseLanguageData::SetData(data);
    UpgradeDeathAndLevel(data);
    UpgradeFlyingTexts(data);
}

// Turns three flags into the enum fields. A flag that is absent or false changes nothing, so the
// loaded `deathOn` and `expType` stay.
void StatusValueSetting::UpgradeDeathAndLevel(Ref<DataObject> data) {
    if (data->GetOr("killChar", false)) {
        deathOn = StatusValueDeathType::OnMinimum;
    }
    if (data->GetOr("levelUp", false)) {
        expType = ExperienceType::Level;
    }
    // Checked after `levelUp`, so when both flags are true the class level wins.
    if (data->GetOr("levelUpClass", false)) {
        expType = ExperienceType::ClassLevel;
    }
}

// Builds one flying text group from settings that lie directly in this definition's data. It runs
// only if one of two marker keys exists; otherwise the loaded `flyingText` list is left alone.
void StatusValueSetting::UpgradeFlyingTexts(Ref<DataObject> data) {
    // Only the presence of the key counts, not its value: a stored false still marks data that has
    // to be converted.
    const bool hasNotifications = data->Find<bool>("useAddNotification").has_value();
    if (!data->Find<bool>("useAddFlyingText") && !hasNotifications) {
        return;
    }
    auto group = Make<FlyingTextGroup<StatusValueFlyingTextSettings>>();
    // The group's settings read from the same data object as the status value itself, since the
    // keys are not nested in an object of their own.
    group->settings->SetData(data);
    // The notification keys carry other names for the same switches, so they are copied by hand.
    // This comes after SetData so that they have the last word over what it loaded.
    if (hasNotifications) {
        auto settings = group->settings;
        data->Get("useAddNotification", settings->useAddFlyingText);
        data->Get("useCritAddNotification", settings->useCritAddFlyingText);
        data->Get("useSubNotification", settings->useSubFlyingText);
        data->Get("useCritSubNotification", settings->useCritSubFlyingText);
        data->Get("ownBlockNotification", settings->ownBlockFlyingText);
        data->Get("useBlockNotification", settings->useBlockFlyingText);
    }
    // Replaces the whole list, so groups loaded earlier do not remain beside the converted one.
    flyingText = {group};
}

// Builds a text code from the ID: for ID 7 the result is "#statusvalue.icon7#".
std::string StatusValueSetting::GetIconTextCode() {
    return "#statusvalue.icon" + ToString(RealID()) + "#";
}

int StatusValueSetting::TypeID() {
    return statusTypeID;
}

// Resolves the ID that TypeID returns into the status type itself, so the two methods stay in step
// by reading the same field.
Ref<IContentSimple> StatusValueSetting::GetTypeContent() {
    return Qarn::StatusTypes()->Get(statusTypeID);
}

// The combatant is ignored and the result is always empty; status values supply no info text here.
std::string StatusValueSetting::GetInfo(Ref<Combatant>) {
    return {};
}

// Picks the factor whose level difference lies nearest to the actual one and lets it turn `exp`
// into the amount gained. Without the option, or with no factors listed, `exp` comes back
// unchanged; the empty check also protects the access to the first entry below.
int StatusValueSetting::GetExperience(int exp, int baseDifference, int classDifference) {
    if (!useLevelDifference || expLevelFactor.IsEmpty()) {
        return exp;
    }
    // The caller supplies both differences, and the setting decides which one counts.
    const int difference = lvlDiffClass ? classDifference : baseDifference;
    Ref<LevelDifferenceFactor> closest = expLevelFactor[0];
    for (auto factor : expLevelFactor) {
        // Distances are compared without regard to sign. For a difference of 3 and factors at 0
        // and 5, the distances are 3 and 2, so the factor at 5 is used. The strict comparison
        // keeps the earlier entry on a tie, which makes the list order matter: a difference of 2
        // with factors at 0 and 4 uses whichever is listed first.
        if (std::abs(difference - factor->levelDifference) < std::abs(difference - closest->levelDifference)) {
            closest = factor;
        }
    }
    return closest->GetExperience(exp);
}

// Number formats

std::string StatusValueSetting::GetValueFormat() {
    // The shared format is read at each call, so a definition without its own format follows the
    // current text display settings.
    return ownNumberFormat ? valueFormat : Qarn::TextDisplaySettings()->numberFormatting->statusValueFormat;
}

std::string StatusValueSetting::FormatValue(int value) {
    return FormatNumber(value, GetValueFormat());
}

// Passes the number on without scaling it, so the caller decides the scale. The switch between own
// and shared formats is the same as for plain values.
std::string StatusValueSetting::FormatPercent(float value) {
    return FormatNumber(value, ownNumberFormat
                                   ? percentFormat
                                   : Qarn::TextDisplaySettings()->numberFormatting->statusValuePercentFormat);
}

// Announcing changes

void StatusValueSetting::ShowFlyingText(Ref<Combatant> combatant, int add, bool isCritical,
                                        Ref<StatusValueChangeSource> source) {
    // The null check must come first, since the next test reads the combatant's setting. That
    // setting can silence status value texts for one combatant whatever the groups contain.
    if (combatant.IsNull() || combatant->Setting()->blockNotificationsStatusValue || flyingText.IsEmpty()) {
        return;
    }
    // One group is chosen for the combatant, and no match means that nothing is shown. Unlike the
    // block text, a change has no fallback.
    auto settings = FlyingTextGroup<StatusValueFlyingTextSettings>::Find(flyingText, combatant);
    if (!settings.IsNull()) {
        settings->ShowFlyingText(combatant, this, add, isCritical, source);
    }
}

// Tries this value's own groups first and falls back to the battle's text if none of them shows
// one. An empty `flyingText` is therefore no reason to return early here. The combatant's blocking
// flag stops both the groups and the fallback.
void StatusValueSetting::ShowBlockFlyingText(Ref<Combatant> combatant, Ref<WorldObject> flyingTextTargetObject) {
    if (combatant.IsNull() || combatant->Setting()->blockFlyingTextsBlocking) {
        return;
    }
    const int side = BaseFlyingTextGroup::GetGroup(combatant);
    for (auto group : flyingText) {
        // The group is asked to show its text only if it covers the combatant's side. A true
        // result ends the search, so at most one group displays the block; a matching group that
        // returns false lets the next one try.
        if (group->CheckCombatant(side) &&
            group->settings->ShowBlockFlyingText(combatant, flyingTextTargetObject, this)) {
            return;
        }
    }
    // Reached when no group matched or every matching one declined.
    Qarn::Access()->Battle()->ShowBlockFlyingText("", combatant, flyingTextTargetObject, this);
}

void StatusValueSetting::UseChangeEvents(int value, int oldValue, int newValue, Ref<StatusValueChangeSource> source,
                                         Ref<Combatant> target) {
    // `target` must not be null, since its settings are read at once.
    auto events = target->Setting()->eventSettings;
    // The combatant can switch off the events of the definition. Its own events below run in
    // either case, so without the replacement both sets start, those of the definition first.
    if (!events->replaceSVChangeEvents) {
        for (auto changeEvent : changeEvent) {
            changeEvent->StartGameEvent(value, oldValue, newValue, source, target);
        }
    }
    for (auto changeEvent : events->svChangeEvent) {
        // The combatant keeps the events of all its status values in one list, so each entry is
        // matched by ID; the definition's own events need no such test.
        if (changeEvent->statusID == RealID()) {
            changeEvent->StartGameEvent(value, oldValue, newValue, source, target);
        }
    }
}

// Types

std::string StatusType::GetIconTextCode() {
    // The same scheme as for status values with another prefix: ID 3 gives "#statustype.icon3#".
    return "#statustype.icon" + ToString(RealID()) + "#";
}

}  // namespace QarnFramework
