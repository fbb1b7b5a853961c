/*
 * Turns one status value of a combatant, or a list of them, into text or bar labels. CreateLabels
 * picks the values through Candidates and gives each to CreateStatusValue, which first settles
 * whether the current value or a preview's outcome is shown, then whether the entry is hidden, and
 * last writes the text or the bar. GetChangeText and GetCurrentValueText share one helper and
 * differ only in the settings they hand to it. RegisterChanges and UnregisterChanges go through
 * the same Candidates, so the selection fields must stay unchanged between the two calls.
 */
#include "framework/hud/elements/status_value_hud.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/core/type_registries.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/combatants/status/preview_settings.h"
#include "framework/combatants/status/status_value.h"
#include "framework/combatants/status/status_value_setting.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/qarn.h"
#include "framework/gui/boxes/gui_handler.h"
#include "framework/gui/boxes/menu_settings.h"
#include "framework/gui/boxes/tooltip_handler.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/hud/core/value_bar.h"
#include "framework/journal/bestiary/bestiary_entry.h"
#include "framework/journal/bestiary/bestiary_settings.h"
#include "framework/settings/game_settings.h"
#include "framework/settings/registries/status_registries.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework {

QARN_CLASS(StatusValueHUD, PreviewStatusPart) {
    // The data type given here has to match how the ID is used: statusID and definedStatusID are
    // looked up in the combatant's status, while listStatusType is compared with a definition's
    // statusTypeID.
    QARN_STORED_WITH(statusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(listStatusType, Id(QarnDataType::StatusType));
    QARN_STORED_WITH(definedStatusID, Id(QarnDataType::StatusValue));
    QARN_STORED_WITH(previewMinMaxCurrentText, Per(QarnDataType::Language));
    QARN_STORED_WITH(previewMinMaxChangeText, Per(QarnDataType::Language));
    QARN_STORED(enableTooltip, previewPositiveFormat, previewNegativeFormat, listValues, listType, off,
                keepListPosition, checkValue, listCheck, useBar, limitBarDisplay, barLimitMin, barLimitMax, limitIn,
                overrideBar, bar, previewUseNoChangeValueText, previewUseNoChangeChangeText,
                previewOwnMinMaxCurrentText, previewOwnMinMaxChangeText, text, useCustomFormat, percentFormat);
    QARN_MEANS(enableTooltip, "Pointing at the value shows the status value's tooltip.");
    QARN_MEANS(previewPositiveFormat, "The text format of a value that a preview raises.");
    QARN_MEANS(previewNegativeFormat, "The text format of a value that a preview lowers.");
    QARN_MEANS(listValues,
               "Which values are shown: the one of `statusID`, every one, those of the status type `listStatusType`, "
               "those of the kind `listType`, or those of `definedStatusID`; hidden values are left out of the lists.");
    QARN_MEANS(statusID, "The status value shown, when one value is shown.");
    QARN_MEANS(listStatusType, "The status type whose values are listed.");
    QARN_MEANS(listType, "The kind of status value that is listed: consumable, normal or experience.");
    QARN_MEANS(definedStatusID, "The status values listed, in this order.");
    QARN_MEANS(off, "How far each listed value stands from the one before.");
    QARN_MEANS(keepListPosition, "A listed value that shows nothing still takes its place.");
    QARN_MEANS(checkValue, "Only values that pass `listCheck` are shown.");
    QARN_MEANS(listCheck, "The check a value must pass to be shown, with `checkValue`.");
    QARN_MEANS(useBar, "The value is drawn as a bar instead of text.");
    QARN_MEANS(limitBarDisplay, "The bar covers only the part of the value between `barLimitMin` and `barLimitMax`.");
    QARN_MEANS(barLimitMin, "Where the bar starts, with `limitBarDisplay`: a value or a percentage by `limitIn`.");
    QARN_MEANS(barLimitMax, "Where the bar ends, with `limitBarDisplay`: a value or a percentage by `limitIn`.");
    QARN_MEANS(limitIn, "Whether `barLimitMin` and `barLimitMax` are values or percentages of the range.");
    QARN_MEANS(overrideBar, "The bar is drawn by this element's own `bar` instead of the status value's.");
    QARN_MEANS(bar, "The bar's images and colours, with `overrideBar`.");
    QARN_MEANS(previewUseNoChangeValueText,
               "A value that a preview leaves unchanged shows the no-change text as its value.");
    QARN_MEANS(previewUseNoChangeChangeText,
               "A value that a preview leaves unchanged shows the no-change text as its change.");
    QARN_MEANS(
        previewOwnMinMaxCurrentText,
        "A value in a range is written by `previewMinMaxCurrentText` instead of the preview settings' range text.");
    QARN_MEANS(previewMinMaxCurrentText,
               "The text of a value in a range, in each language: \"%min\" and \"%max\" its ends.");
    QARN_MEANS(
        previewOwnMinMaxChangeText,
        "A change in a range is written by `previewMinMaxChangeText` instead of the preview settings' range text.");
    QARN_MEANS(previewMinMaxChangeText,
               "The text of a change in a range, in each language: \"%min\" and \"%max\" its ends.");
    QARN_MEANS(text,
               "The value's text: \"%\" the value, \"%m\" its most, \"%m2\" its least, \"%b\" its base, \"%c\" the "
               "change a preview shows, \"%r\" what is left to the most, \"%p\" the percentage, \"%n\" the name.");
    QARN_MEANS(useCustomFormat, "\"%p\" is written by `percentFormat` instead of the status value's percent format.");
    QARN_MEANS(percentFormat,
               "How \"%p\" is written, with `useCustomFormat`: \"0\" a digit always shown, \"#\" one shown if it "
               "matters, \".\" the point.");
}

namespace {

/// What one value shows: its current, counting value, or the outcome of a preview.
struct ShownValue {
    // The designated initialisers in CreateStatusValue must name these fields in this order, and a
    // field they leave out keeps its default. The current value thus has `preview` false and
    // `changeSign` 0, which selects the plain text format. `shown` and `shownMax` differ only if a
    // preview's outcome is a range.
    bool preview = false;
    int shown = 0;
    int shownMax = 0;
    float barValue = 0;
    float barValueMax = 0;
    int max = 0;
    int changeSign = 0;
};

/// The texts that stand for values which do not change, or for a range of values.
struct PreviewTexts {
    // The list pointers are borrowed from the settings or from the element itself. They are read
    // only while PreviewText runs, so the callers need to keep their owners alive just for that
    // call.
    bool partUsesNoChange;
    bool ownNoChange, useOwnNoChange;
    const List<std::string>* ownNoChangeText;
    bool useGlobalNoChange;
    const List<std::string>* globalNoChangeText;
    bool ownRange;
    const List<std::string>* ownRangeText;
};

// Writes one number, a range or a no-change text, in that order of precedence: two different
// numbers give the range text even if the no-change text is switched on. `first` need not be the
// smaller number, as CreateStatusValue passes changes ordered by their size without the sign.
std::string PreviewText(Ref<StatusValue> sv, int first, int second, bool isPreview, const PreviewTexts& texts) {
    auto setting = sv->Setting();
    if (first != second) {
        auto preview = Qarn::MenuSettings()->preview;
        std::string range = CurrentText(texts.ownRange ? *texts.ownRangeText : preview->minMaxRangeText);
        // With first -20 and second -40, "%min" becomes the formatted -20 and "%max" the formatted
        // -40.
        range = Text::Replace(range, "%min", setting->FormatValue(first));
        return Text::Replace(range, "%max", setting->FormatValue(second));
    }
    // The test compares the preview with the current value rather than looking at `first`, because
    // `first` is a change when GetChangeText calls and a value when GetCurrentValueText calls.
    if (isPreview && texts.partUsesNoChange && sv->GetPreviewValue(false) == sv->GetValue()) {
        const List<std::string>* noChange = nullptr;
        // A status value with its own rule shuts out the global one completely. If that rule
        // switches the text off, `noChange` stays null and the plain number is written, even where
        // the global text is on.
        if (texts.ownNoChange) {
            noChange = texts.useOwnNoChange ? texts.ownNoChangeText : nullptr;
        } else if (texts.useGlobalNoChange) {
            noChange = texts.globalNoChangeText;
        }
        if (noChange) {
            return Text::Replace(CurrentText(*noChange), "%", setting->FormatValue(first));
        }
    }
    return setting->FormatValue(first);
}

}  // namespace

// Loads the element and converts data that holds other keys. The conversions follow the base call,
// so it can't overwrite what they set.
void StatusValueHUD::SetData(Ref<DataObject> data) {
    HUDStatusPart::SetData(data);
    // Two booleans become one list kind: "list" false gives No, "list" and "listAll" both true
    // give All, and "list" true alone gives StatusValueType. Without a boolean "list", listValues
    // is left as it is.
    if (auto list = data->Find<bool>("list")) {
        listValues = !*list                          ? StatusValueListType::No
                     : data->GetOr("listAll", false) ? StatusValueListType::All
                                                     : StatusValueListType::StatusValueType;
    }
    // An int under "listCheck" or a float under "listValue" marks a check that is stored as loose
    // numbers, which the check then takes over.
    if (data->Contains<int>("listCheck") || data->Contains<float>("listValue")) {
        listCheck->UpgradeFloat(data, "listCheck", "listValue", "listValue2");
    }
    // Data that has a percent format but no switch for it gets the switch turned on; otherwise
    // CreateStatusValue would pass over the stored format.
    if (!data->Contains<bool>("useCustomFormat") && data->Contains<std::string>("percentFormat")) {
        useCustomFormat = true;
    }
    data->Get("listTypeID", listStatusType);
}

// Drawing and listening both take their values from here, so a value that can be drawn is also one
// whose changes are heard. Callers use the entries without a null test, so the IDs must belong to
// values the combatant has.
List<Ref<StatusValue>> StatusValueHUD::Candidates(Ref<Combatant> combatant) const {
    List<Ref<StatusValue>> values;
    auto status = combatant->Status();
    if (listValues == StatusValueListType::No) {
        values.Add(status->Get(statusID));
        return values;
    }
    if (listValues == StatusValueListType::Defined) {
        // The order and any duplicates of definedStatusID are kept, and the hidden flag isn't
        // looked at on this path.
        for (int id : definedStatusID) {
            values.Add(status->Get(id));
        }
        return values;
    }
    auto definitions = Qarn::StatusValues();
    // The loop index serves as the ID for both the definition and the combatant's value, so the
    // list comes out in ascending ID order.
    for (int id = 0; id < definitions->Count(); id++) {
        auto definition = definitions->Get(id);
        if (definition->hidden) {
            continue;
        }
        // Each half applies to its own list kind only. With All neither half can be true, so every
        // definition that isn't hidden gets in.
        if ((listValues == StatusValueListType::StatusType && definition->statusTypeID != listStatusType) ||
            (listValues == StatusValueListType::StatusValueType && definition->type != listType)) {
            continue;
        }
        values.Add(status->Get(id));
    }
    return values;
}

void StatusValueHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    for (auto value : Candidates(combatant)) {
        value->SimpleChanged() += notify;
    }
}

// Finds the values anew instead of remembering them. If listValues or one of the ID fields changed
// after RegisterChanges, the listeners would be taken from other values than those they were added
// to.
void StatusValueHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    for (auto value : Candidates(combatant)) {
        value->SimpleChanged() -= notify;
    }
}

void StatusValueHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                  bool isBestiary, Rect bounds) {
    labels.Clear();
    // A null entry stands for a normal display and makes CreateStatusValue treat the numbers as
    // known.
    auto bestiary = isBestiary ? combatant->Bestiary() : Ref<BestiaryEntry>();
    if (listValues == StatusValueListType::No) {
        CreateStatusValue(box, labels, combatant->Status()->Get(statusID), bestiary, bounds, combatant);
        return;
    }
    int n = 0;
    for (auto value : Candidates(combatant)) {
        const Rect entry(off.x * static_cast<float>(n), off.y * static_cast<float>(n), bounds.width, bounds.height);
        // CreateStatusValue has to stand on the left of the `||`: with keepListPosition first, the
        // short circuit would skip the call and draw nothing. With `off` (0, 30) and three values
        // of which the second is hidden, the third lands at y 30, or at y 60 with
        // keepListPosition.
        if (CreateStatusValue(box, labels, value, bestiary, entry, combatant) || keepListPosition) {
            n++;
        }
    }
}

// Every test that can hide the value comes before the first label is made, so a false result
// leaves `labels` untouched.
bool StatusValueHUD::CreateStatusValue(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<StatusValue> sv,
                                       Ref<BestiaryEntry> bestiary, Rect bounds, Ref<Combatant> combatant) {
    auto setting = sv->Setting();
    const int value = sv->GetValue();
    const bool available = combatant->Status()->PreviewAvailable();
    ShownValue current{.shown = sv->GetDisplayValue(),
                       .shownMax = sv->GetDisplayValue(),
                       .barValue = sv->GetDisplayValueForBar(),
                       .barValueMax = sv->GetDisplayValueForBar(),
                       .max = sv->GetDisplayMaxValue()};
    // Kept as a lambda so that the preview is read only in the cases that show it. The sign comes
    // from the preview's first end: a value of 100 with a preview of 60 to 80 gives a change of
    // -40 and a sign of -1.
    auto previewed = [&] {
        ShownValue result{.preview = true,
                          .shown = sv->GetPreviewValue(true),
                          .shownMax = sv->GetPreviewValueMax(true),
                          .max = sv->GetPreviewMaxValue()};
        result.barValue = static_cast<float>(result.shown);
        result.barValueMax = static_cast<float>(result.shownMax);
        const int change = sv->GetPreviewValue(false) - value;
        result.changeSign = change > 0 ? 1 : change < 0 ? -1 : 0;
        return result;
    };
    ShownValue shown = current;
    // In the dark phase of the blink the whole switch is skipped. The current value then stands in
    // for the preview, and the cases that hide an entry don't apply either.
    if (!(usePreviewBlink && !Qarn::GUI()->Tooltip()->PreviewBlinkVisible())) {
        switch (origin) {
            case HUDStatusOrigin::Current:
                break;
            case HUDStatusOrigin::Preview:
                // Without a preview this origin falls back to the current value, unlike the three
                // hiding origins below, which drop the entry.
                if (available) {
                    shown = previewed();
                }
                break;
            case HUDStatusOrigin::PreviewHide:
                if (!available) {
                    return false;
                }
                shown = previewed();
                break;
            case HUDStatusOrigin::PreviewHideNoChange:
                if (!available) {
                    return false;
                }
                shown = previewed();
                // A range counts as a change even if its first end equals the current value. With
                // value 100, a preview of 100 to 120 stays visible, while 100 to 100 is hidden.
                if (shown.shown == shown.shownMax && value == shown.shown) {
                    return false;
                }
                break;
            case HUDStatusOrigin::PreviewHideChange: {
                if (!available) {
                    return false;
                }
                shown = previewed();
                // The exact opposite of the test for PreviewHideNoChange: only an outcome that is
                // a single number equal to the current value stays.
                if (shown.shown != shown.shownMax || value != shown.shown) {
                    return false;
                }
                break;
            }
        }
    }
    // The check sees the number about to be shown, so during a preview it is the outcome that must
    // pass and not the current value.
    if (checkValue && !listCheck->Check(shown.shown, combatant)) {
        return false;
    }
    int min = sv->GetDisplayMinValue();
    // Numbers are open outside the bestiary, for a completed entry, or once the entry's status
    // values are learned. Otherwise the text uses the unknown text in place of the value, and the
    // bar may be left out.
    const bool known = !bestiary || bestiary->IsComplete() || bestiary->status->statusValues;
    auto bestiarySettings = Qarn::GameSettings()->bestiary->statusValue;
    List<Ref<BaseLabel>> made;
    if (!useBar) {
        int firstChange = 0;
        int secondChange = 0;
        if (shown.preview) {
            const int cMin = sv->GetPreviewValue(false) - value;
            const int cMax = sv->GetPreviewValueMax(false) - value;
            firstChange = secondChange = cMin;
            if (sv->GetPreviewValue(false) != sv->GetPreviewValueMax(false)) {
                // The end with the smaller size goes first, whatever its sign. From 100 to a
                // preview of 60 to 80 the changes are -40 and -20, so -20 is written before -40; a
                // preview of 110 to 130 keeps 10 before 30.
                const bool maxSmaller = std::abs(cMax) < std::abs(cMin);
                firstChange = maxSmaller ? cMax : cMin;
                secondChange = maxSmaller ? cMin : cMax;
            }
        }
        // An empty range gives 0 instead of a division by zero. The casts keep the fraction: 50 in
        // a range of 0 to 250 gives 20, where integer division would give 0.
        const float percent = shown.max - min == 0
                                  ? 0.0f
                                  : static_cast<float>(shown.shown - min) / static_cast<float>(shown.max - min) * 100;
        std::string shownText = ReplaceContentCodes(text->Current(), "", As<IContentSimple>(setting));
        shownText =
            ReplaceContentCodes(shownText, "t", As<IContentSimple>(Qarn::StatusTypes()->Get(setting->statusTypeID)));
        const std::string unknown = CurrentText(bestiarySettings->unknownText);
        auto number = [&](int number) { return known ? setting->FormatValue(number) : unknown; };
        // Longer codes must be replaced before the codes they begin with. Were "%m" replaced
        // first, "%m2" with a maximum of 250 would turn into "2502"; the same goes for "%r2" and
        // "%r".
        shownText = Text::Replace(shownText, "%m2", number(min));
        shownText = Text::Replace(shownText, "%m", number(shown.max));
        shownText = Text::Replace(shownText, "%b", number(sv->GetBaseValue()));
        shownText = Text::Replace(shownText, "%c",
                                  known ? GetChangeText(sv, firstChange, secondChange, shown.preview) : unknown);
        shownText = Text::Replace(shownText, "%r2", number(value - min));
        shownText = Text::Replace(shownText, "%r", number(shown.max - value));
        shownText = Text::Replace(
            shownText, "%p", useCustomFormat ? FormatNumber(percent, percentFormat) : setting->FormatPercent(percent));
        // The bare "%" has to come last, since it is the start of every other code and would break
        // up those not yet replaced.
        shownText = Text::Replace(
            shownText, "%", known ? GetCurrentValueText(sv, shown.shown, shown.shownMax, shown.preview) : unknown);
        auto format = text->textFormat;
        // The raise and lower formats are used only for known values, as the colour or style would
        // otherwise give away the direction of a change whose number is withheld.
        if (known && shown.changeSign > 0) {
            format = previewPositiveFormat;
        } else if (known && shown.changeSign < 0) {
            format = previewNegativeFormat;
        }
        made = text->LayOut(box, text->ReplaceSpecials(shownText, combatant), bounds, format);
    } else {
        if (!known && bestiarySettings->noValueBars) {
            // Nothing is drawn, yet the result is true, so in a list this value still takes its
            // place.
            return true;
        }
        int max = shown.max;
        if (limitBarDisplay) {
            if (limitIn == ValueSetter::Value) {
                min = ToInt(barLimitMin);
                // The upper limit can only shorten the bar: a maximum of 80 with barLimitMax 100
                // still ends at 80, while a maximum of 250 is cut to 100.
                if (max > barLimitMax) {
                    max = ToInt(barLimitMax);
                }
            } else {
                // The range is cast before dividing so that a percent step keeps its fraction. For
                // 0 to 250 the step is 2.5, and limits of 20 and 80 give a bar from 50 to 200.
                const float step = static_cast<float>(max - min) / 100;
                // Both ends are measured from the unlimited minimum, which the next statement
                // overwrites.
                const int base = min;
                min = ToInt(step * barLimitMin + static_cast<float>(base));
                max = ToInt(step * barLimitMax + static_cast<float>(base));
            }
        }
        // `bar` starts out null, so overrideBar alone isn't enough; the status value's bar is used
        // until one is set.
        auto shownBar = overrideBar && bar ? bar : setting->bar;
        // Outside a preview the bar gets the real value beside the displayed one, which can still
        // be counting. In a preview it gets the current displayed value beside the outcome.
        const float real = shown.preview ? sv->GetDisplayValueForBar() : static_cast<float>(sv->RealValue());
        shownBar->Create(made, bounds, real, shown.barValue, shown.barValueMax, static_cast<float>(min),
                         static_cast<float>(max), shown.preview);
    }
    if (enableTooltip) {
        // The tooltip label wraps all labels of this value, so `labels` grows by one entry here
        // instead of by the number of labels made.
        labels.Add(Make<TooltipLabel>(As<IContentSimple>(setting), made));
    } else {
        labels.AddRange(made);
    }
    return true;
}

std::string StatusValueHUD::GetChangeText(Ref<StatusValue> sv, int min, int max, bool isPreview) const {
    auto setting = sv->Setting();
    auto preview = Qarn::MenuSettings()->preview;
    // `min` and `max` are changes here, already ordered by size in CreateStatusValue. Outside a
    // preview both are 0, which gives the formatted 0.
    return PreviewText(sv, min, max, isPreview,
                       {.partUsesNoChange = previewUseNoChangeChangeText,
                        .ownNoChange = setting->previewOwnNoChangeChangeText,
                        .useOwnNoChange = setting->previewUseNoChangeChangeText,
                        .ownNoChangeText = &setting->previewNoChangeChangeText,
                        .useGlobalNoChange = preview->svUseNoChangeChangeText,
                        .globalNoChangeText = &preview->svNoChangeChangeText,
                        .ownRange = previewOwnMinMaxChangeText,
                        .ownRangeText = &previewMinMaxChangeText});
}

std::string StatusValueHUD::GetCurrentValueText(Ref<StatusValue> sv, int min, int max, bool isPreview) const {
    auto setting = sv->Setting();
    auto preview = Qarn::MenuSettings()->preview;
    // Takes the shown numbers themselves, so its range is written from the preview's first end to
    // its second without reordering.
    return PreviewText(sv, min, max, isPreview,
                       {.partUsesNoChange = previewUseNoChangeValueText,
                        .ownNoChange = setting->previewOwnNoChangeValueText,
                        .useOwnNoChange = setting->previewUseNoChangeValueText,
                        .ownNoChangeText = &setting->previewNoChangeValueText,
                        .useGlobalNoChange = preview->svUseNoChangeValueText,
                        .globalNoChangeText = &preview->svNoChangeValueText,
                        .ownRange = previewOwnMinMaxCurrentText,
                        .ownRangeText = &previewMinMaxCurrentText});
}

}  // namespace QarnFramework
