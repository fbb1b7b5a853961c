/*
 * Declares the stored settings of previews and builds the text that lists what a choice changes on
 * a combatant's status values. PreviewSettings is only declared as data here, while
 * StatusValueChangeDisplay also has the logic. GetValueText starts from `infoText`, walks the
 * status values by index, picks a pattern by the sign of the change and by whether it is exact or
 * a range, fills in the codes and joins the entries. Patterns go through Localised, and the
 * combatant's own figures through Figure, which can hide them.
 */
#include "framework/combatants/status/preview_settings.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/status_preview.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/journal/bestiary/bestiary_handler.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/base_language_data.h"

namespace QarnFramework {

// Each field described with QARN_MEANS also stands in one of the QARN_STORED lists, so a new
// setting needs an entry in both places.
QARN_CLASS(PreviewSettings, BaseData) {
    // These seven texts are stored per language; the settings in the plain QARN_STORED lists below
    // have one value for all languages.
    QARN_STORED_WITH(minMaxRangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(svNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(svNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(atkAttrNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(atkAttrNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defAttrNoChangeValueText, Per(QarnDataType::Language));
    QARN_STORED_WITH(defAttrNoChangeChangeText, Per(QarnDataType::Language));
    QARN_STORED(tooltipPreview, showPreviewTooltip, dragPreview, actionSelectionPreview, targetSelectionPreview,
                overruleSelectionPreviews, uiHidesSelectionPreviews, onlyPlayerGroup, isEnemy, isDead, inBattle,
                othersPreviewAbilities, othersPreviewItems, othersPreviewEquipment, abilityUseCosts, abilityActionCost,
                abilityUserChanges, abilityTargetChanges, abilityCriticalChanges, itemUseCosts, itemActionCost,
                itemUserChanges, itemTargetChanges, defendActionCost, escapeActionCost, noneActionCost,
                gridMoveActionCost, gridMoveMoveCost, changeMemberActionCost, blinkPreview);
    // The flags with `UseNoChange` in their names each switch on one text from the top of this
    // block: `svUseNoChangeValueText` belongs to `svNoChangeValueText`, and so on for the attack
    // and defence attributes.
    QARN_STORED(blinkTime, blinkStartWithPreview, blinkTargetCursorOverReset, svUseNoChangeValueText,
                svUseNoChangeChangeText, atkAttrUseNoChangeValueText, atkAttrUseNoChangeChangeText,
                defAttrUseNoChangeValueText, defAttrUseNoChangeChangeText);
    QARN_MEANS(
        tooltipPreview,
        "What the pointer points at (an ability, item or equipment in a tooltip) is previewed on the status values.");
    QARN_MEANS(showPreviewTooltip, "Stored and shown in the reference; nothing in play reads it yet.");
    QARN_MEANS(dragPreview, "What is dragged is previewed on the status values while it is dragged.");
    QARN_MEANS(actionSelectionPreview,
               "In battle, the action selected in the battle menu is previewed on its targets.");
    QARN_MEANS(targetSelectionPreview,
               "In battle, the action being aimed is previewed on the target under the cursor.");
    QARN_MEANS(overruleSelectionPreviews,
               "A preview from a tooltip or a drag goes before the selected entry's preview.");
    QARN_MEANS(uiHidesSelectionPreviews, "The selected entry's preview is hidden while the pointer is over a box.");
    QARN_MEANS(onlyPlayerGroup,
               "Only the player's group shows previews; off, other combatants (by `isEnemy`, `isDead`, `inBattle`) do "
               "as well.");
    QARN_MEANS(
        isEnemy,
        "Without `onlyPlayerGroup`, whether other combatants who are enemies, who are not, or both show previews.");
    QARN_MEANS(isDead, "Without `onlyPlayerGroup`, whether dead other combatants, living ones, or both show previews.");
    QARN_MEANS(inBattle,
               "Without `onlyPlayerGroup`, whether other combatants in battle, outside it, or both show previews.");
    QARN_MEANS(othersPreviewAbilities, "Without `onlyPlayerGroup`, other combatants show the previews of abilities.");
    QARN_MEANS(othersPreviewItems, "Without `onlyPlayerGroup`, other combatants show the previews of items.");
    QARN_MEANS(othersPreviewEquipment, "Without `onlyPlayerGroup`, other combatants show the previews of equipment.");
    QARN_MEANS(abilityUseCosts, "An ability's preview shows what its use costs the user.");
    QARN_MEANS(abilityActionCost, "An ability's preview shows the actions it costs the user in battle.");
    QARN_MEANS(abilityUserChanges, "An ability's preview shows what it changes on its user.");
    QARN_MEANS(abilityTargetChanges, "An ability's preview shows what it changes on its targets.");
    QARN_MEANS(
        abilityCriticalChanges,
        "An ability that can hit critically and changes nothing else on the target previews its critical changes.");
    QARN_MEANS(itemUseCosts, "An item's preview shows what its use costs the user.");
    QARN_MEANS(itemActionCost, "An item's preview shows the actions it costs the user in battle.");
    QARN_MEANS(itemUserChanges, "An item's preview shows what it changes on its user.");
    QARN_MEANS(itemTargetChanges, "An item's preview shows what it changes on its targets.");
    QARN_MEANS(defendActionCost, "The defend command of the battle menu previews the actions it costs.");
    QARN_MEANS(escapeActionCost, "The escape command of the battle menu previews the actions it costs.");
    QARN_MEANS(noneActionCost, "The do-nothing command of the battle menu previews the actions it costs.");
    QARN_MEANS(gridMoveActionCost, "A move on the battle grid previews the actions it costs.");
    QARN_MEANS(gridMoveMoveCost, "A move on the battle grid previews the movement it costs.");
    QARN_MEANS(changeMemberActionCost, "Changing a battle member previews the actions it costs.");
    QARN_MEANS(blinkPreview, "Previews blink, shown and hidden every `blinkTime` seconds.");
    // This is the time between two switches, not a whole cycle: with 0.5 a preview is shown for
    // half a second and hidden for half a second, so it comes back once a second.
    QARN_MEANS(blinkTime, "Seconds between two blinks of a preview, with `blinkPreview`.");
    QARN_MEANS(blinkStartWithPreview, "With `blinkPreview`, a new preview starts shown; off, hidden.");
    QARN_MEANS(blinkTargetCursorOverReset,
               "With `blinkPreview`, the blink starts anew when the cursor moves to another combatant in battle.");
    // "%min" and "%max" are the ends of the range here, while in the patterns of
    // StatusValueChangeDisplay they are the limits of the status value itself.
    QARN_MEANS(minMaxRangeText,
               "The text of a value that lies in a range, in each language: \"%min\" and \"%max\" are its ends.");
    QARN_MEANS(svUseNoChangeValueText,
               "A status value that a preview leaves unchanged shows `svNoChangeValueText` as its value, where the "
               "value has no text of its own.");
    QARN_MEANS(svNoChangeValueText, "The value text of an unchanged status value in a preview, in each language.");
    QARN_MEANS(svUseNoChangeChangeText,
               "A status value that a preview leaves unchanged shows `svNoChangeChangeText` as its change, where the "
               "value has no text of its own.");
    QARN_MEANS(svNoChangeChangeText, "The change text of an unchanged status value in a preview, in each language.");
    QARN_MEANS(atkAttrUseNoChangeValueText,
               "An attack attribute that a preview leaves unchanged shows `atkAttrNoChangeValueText` as its value.");
    QARN_MEANS(atkAttrNoChangeValueText,
               "The value text of an unchanged attack attribute in a preview, in each language.");
    QARN_MEANS(atkAttrUseNoChangeChangeText,
               "An attack attribute that a preview leaves unchanged shows `atkAttrNoChangeChangeText` as its change.");
    QARN_MEANS(atkAttrNoChangeChangeText,
               "The change text of an unchanged attack attribute in a preview, in each language.");
    QARN_MEANS(defAttrUseNoChangeValueText,
               "A defence attribute that a preview leaves unchanged shows `defAttrNoChangeValueText` as its value.");
    QARN_MEANS(defAttrNoChangeValueText,
               "The value text of an unchanged defence attribute in a preview, in each language.");
    QARN_MEANS(defAttrUseNoChangeChangeText,
               "A defence attribute that a preview leaves unchanged shows `defAttrNoChangeChangeText` as its change.");
    QARN_MEANS(defAttrNoChangeChangeText,
               "The change text of an unchanged defence attribute in a preview, in each language.");
}

// The texts are stored per language and read through Localised; `separation` is a plain setting
// and is the same in each language.
QARN_CLASS(StatusValueChangeDisplay, BaseData) {
    QARN_STORED_WITH(infoText, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(negativeChangeRange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChange, Per(QarnDataType::Language));
    QARN_STORED_WITH(positiveChangeRange, Per(QarnDataType::Language));
    QARN_STORED_WITH(noChange, Per(QarnDataType::Language));
    QARN_STORED(showNoChange, lineSeparation, separation, showNoValueChange, negativeChangeAbsolute,
                negativeChangeRangeAbsolute);
    // Decides about the text as a whole, while `showNoValueChange` decides about a single value.
    // With this on, the other off and no change at all, GetValueText returns just `infoText`.
    QARN_MEANS(showNoChange, "The text shows even when nothing changes; off, it is empty then.");
    QARN_MEANS(infoText, "The text that comes before the changes, in each language.");
    QARN_MEANS(lineSeparation,
               "Each changed value stands on a line of its own; off, they follow each other split by `separation`.");
    QARN_MEANS(separation, "What stands between two changes, without `lineSeparation`.");
    QARN_MEANS(showNoValueChange, "A value that does not change is listed with `noChange`; off, it is left out.");
    // Affects only "%v". The value now and the value after the loss keep their signs.
    QARN_MEANS(negativeChangeAbsolute, "A loss shows without its minus sign in `negativeChange`.");
    // GetValueText also fills "%d" with the value's description, "%i" with its icon text code, and
    // "%min" and "%max" with its limits. The range patterns take these as well.
    QARN_MEANS(negativeChange,
               "The text of a loss, in each language: \"%n\" the value's name, \"%v\" the change, \"%new\" the value "
               "after it, \"%\" the value now.");
    QARN_MEANS(negativeChangeRangeAbsolute,
               "A loss within a range shows without its minus signs in `negativeChangeRange`.");
    QARN_MEANS(negativeChangeRange,
               "The text of a loss within a range, in each language: \"%vmin\" and \"%vmax\" its ends, \"%newmin\" and "
               "\"%newmax\" the value after it.");
    QARN_MEANS(positiveChange, "The text of a gain, in each language, with the codes of `negativeChange`.");
    QARN_MEANS(positiveChangeRange,
               "The text of a gain within a range, in each language, with the codes of `negativeChangeRange`.");
    QARN_MEANS(noChange, "The text of a value that does not change, with `showNoValueChange`.");
}

namespace {

// Falls back to the first entry when the current language has none: with two texts and language 2,
// entry 0 is used.
std::string Localised(const List<std::string>& texts) {
    const int language = CurrentLanguage();
    return texts.GetOr(texts.HasIndex(language) ? language : 0);
}

// The absolute value of the smallest int does not fit in an int, and std::abs would overflow on
// it, so the largest int stands in. Other numbers are exact: -8 gives 8.
int Size(int value) {
    return value == kMinInt ? kMaxInt : std::abs(value);
}

/// A figure of the combatant itself, which the bestiary may keep hidden.
std::string Figure(Ref<StatusValueSetting> setting, const std::optional<std::string>& hidden, int number) {
    // A hidden text replaces the number whatever it is. Names and the amounts of a change do not
    // pass through here, so they stay visible in the bestiary.
    return hidden ? *hidden : setting->FormatValue(number);
}

}  // namespace

// Needs a combatant with a status value for each index in the information. The result holds one
// entry for each listed value, in index order, after `infoText`.
std::string StatusValueChangeDisplay::GetValueText(Ref<Combatant> combatant,
                                                   Ref<StatusValueChangeInformation> information, bool isBestiary) {
    // Returns before the combatant is touched, so a missing information object is an accepted
    // input and gives an empty text.
    if (information.IsNull() || (!showNoChange && !information->HasChanges())) {
        return {};
    }
    std::string text = Localised(infoText);
    // Stays unset outside the bestiary, which makes Figure format the real numbers. It is an
    // optional rather than a plain string so that an empty unknown text still hides them.
    std::optional<std::string> hidden;
    if (isBestiary) {
        hidden = Localised(Qarn::Game()->Bestiary()->Settings()->statusValue->unknownText);
    }
    // The same index reads both lists and the combatant's status, so minValue and maxValue must be
    // equally long and follow the order of the status values.
    for (int index = 0; index < information->minValue.Count(); ++index) {
        const int low = information->minValue[index];
        const int high = information->maxValue[index];
        auto value = combatant->Status()->Get(index);
        auto setting = value->Setting();
        std::string entry;
        // Equal ends mean an exact amount: -5 and -5 take `negativeChange`, 5 and 5
        // `positiveChange`, and 0 and 0 either `noChange` or no entry.
        if (low == high) {
            const bool negative = low < 0;
            const std::string pattern = negative            ? Localised(negativeChange)
                                        : low > 0           ? Localised(positiveChange)
                                        : showNoValueChange ? Localised(noChange)
                                                            : std::string();
            // Leaves the value out before a separator is added, so no gap shows in the text. This
            // also applies to a pattern that is empty in the current language.
            if (pattern.empty()) {
                continue;
            }
            // With `negativeChangeAbsolute` a loss of -5 is written as 5, so that the pattern can
            // word the loss itself. Gains and zero pass unchanged.
            const int change = negative && negativeChangeAbsolute ? Size(low) : low;
            // Longer codes stand before the shorter ones they begin with: "%new" before "%n", and
            // the bare "%" last. The other way round, "%new" could turn into the name followed by
            // "ew", and "%" would eat the start of each code.
            entry =
                Text::Replace(pattern, {{"%new", Figure(setting, hidden, information->GetValueMin(combatant, index))},
                                        {"%n", setting->GetName()},
                                        {"%d", setting->GetDescription()},
                                        {"%i", setting->GetIconTextCode()},
                                        {"%v", setting->FormatValue(change)},
                                        {"%min", Figure(setting, hidden, value->GetMinValue())},
                                        {"%max", Figure(setting, hidden, value->GetMaxValue())},
                                        {"%", Figure(setting, hidden, value->GetValue())}});
        } else {
            // The lower end alone decides which pattern is used: 0 to 4 reads as a gain, -8 to -3
            // as a loss.
            const bool negative = low < 0;
            const bool absolute = negative && negativeChangeRangeAbsolute;
            int smaller = absolute ? Size(low) : low;
            int larger = absolute ? Size(high) : high;
            // Orders the ends by magnitude, so that "%vmin" is the smaller loss. A range of -8 to
            // -3 is swapped to -3 and -8, or to 3 and 8 with `negativeChangeRangeAbsolute`. A gain
            // of 2 to 6 is already in order.
            if (Size(larger) < Size(smaller)) {
                std::swap(smaller, larger);
            }
            // As above, the order of the codes matters: "%newmin" and "%newmax" come before "%n",
            // and "%" comes last. The new values are not swapped along with the change, so
            // "%newmin" does not follow the order of "%vmin".
            entry = Text::Replace(Localised(negative ? negativeChangeRange : positiveChangeRange),
                                  {{"%newmin", Figure(setting, hidden, information->GetValueMin(combatant, index))},
                                   {"%newmax", Figure(setting, hidden, information->GetValueMax(combatant, index))},
                                   {"%n", setting->GetName()},
                                   {"%d", setting->GetDescription()},
                                   {"%i", setting->GetIconTextCode()},
                                   {"%vmin", setting->FormatValue(smaller)},
                                   {"%vmax", setting->FormatValue(larger)},
                                   {"%min", Figure(setting, hidden, value->GetMinValue())},
                                   {"%max", Figure(setting, hidden, value->GetMaxValue())},
                                   {"%", Figure(setting, hidden, value->GetValue())}});
        }
        // Testing the text so far keeps a separator from leading when `infoText` is empty. When it
        // is not, the separator also stands between it and the first entry: with `lineSeparation`,
        // "Cost" and two changes give three lines.
        if (!text.empty()) {
            text += lineSeparation ? "\n" : separation;
        }
        text += entry;
    }
    return text;
}

}  // namespace QarnFramework
