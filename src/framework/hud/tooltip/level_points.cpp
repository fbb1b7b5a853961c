/*
 * Shows level points, and for shortcuts also durability or a free text, as elements of a HUD or a
 * tooltip. HUDLevelPoints picks the figures in CreateLabel and passes value, minimum and maximum
 * to CreateValue, which draws a bar or fills in a text template. LevelPointsTooltipHUD always
 * draws a bar and accepts research items as well as abilities and equipment. Both start from a
 * fresh label list, so content without a fitting figure ends with no labels.
 */
#include "framework/hud/tooltip/level_points.h"

#include "framework/core/content.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/game/state/game_handler.h"
#include "framework/hud/combatant/status_part_entry.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/value_bar.h"
#include "framework/items/shortcuts/ability_shortcut.h"
#include "framework/items/shortcuts/equip_shortcut.h"
#include "framework/journal/research/research_item.h"
#include "framework/values/text/text_helper.h"
#include "framework/values/text/text_settings.h"
#include "framework/values/variables/number_format_settings.h"

namespace QarnFramework {

QARN_CLASS(HUDLevelPoints, HUDElement) {
    QARN_STORED(type, informationText, useBar, bar, text);
    QARN_MEANS(type, "Which of a shortcut's figures the element shows: level points, durability, or a text about it.");
    QARN_MEANS(informationText, "The text shown with the text kind; codes take the shortcut and its type.");
    QARN_MEANS(useBar, "The level points or durability are drawn as a bar instead of text.");
    QARN_MEANS(bar, "The bar's images and colours, with `useBar`.");
    QARN_MEANS(text,
               "The text of the level points or durability, without `useBar`: \"%\" the value, \"%m\" the most, "
               "\"%m2\" the least, \"%r\" what is left to the most.");
}

QARN_CLASS(LevelPointsTooltipHUD, BaseData) {
    QARN_STORED(bar);
    QARN_MEANS(bar, "How a tooltip shows the level points of what it describes, as a bar.");
}

void HUDLevelPoints::SetData(Ref<DataObject> data) {
    HUDElement::SetData(data);
    // Older projects gave the bar a rectangle of its own inside the element.
    List<float> barBounds;
    // `useBar` must already be loaded by the base call above, as the rectangle counts only for a
    // bar. The offset is added and the size replaced: an element at (4, 4) with 10, 0, 60, 8
    // becomes one at (14, 4), 60 wide and 8 high. Fewer than four numbers are ignored.
    if (useBar && data->Get("barBounds", barBounds) && barBounds.Count() >= 4) {
        bounds->position += Vector2(barBounds[0], barBounds[1]);
        bounds->width = barBounds[2];
        bounds->height = barBounds[3];
    }
}

void HUDLevelPoints::CreateLabelsFor(Ref<GUIBox> owner, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                     const HUDSubject& subject) {
    if (subject.kind == HUDSubjectKind::Shortcut) {
        CreateLabel(owner, labels, displayBounds, subject.shortcut, subject.combatant);
    } else {
        HUDElement::CreateLabelsFor(owner, labels, displayBounds, subject);
    }
}

void HUDLevelPoints::CreateLabel(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect displayBounds,
                                 Ref<IShortcut> shortcut, Ref<Combatant> combatant) {
    // This empties what the caller held, so the early returns below leave no labels from an
    // earlier shortcut.
    labels = List<Ref<BaseLabel>>();
    if (type == HUDShortcutValueType::Information) {
        std::string shown = StatusPartEntry::InLanguage(informationText->text);
        auto full = As<IContent>(shortcut);
        // Codes with the "t" prefix take the shortcut's type and are handled before the unprefixed
        // codes of the shortcut itself. A shortcut that is not an IContent has no type to ask for,
        // so null is passed.
        StatusPartEntry::ReplaceContent(shown, "t", full ? full->GetTypeContent() : Ref<IContentSimple>());
        StatusPartEntry::ReplaceContent(shown, "", shortcut);
        labels.AddRange(StatusPartEntry::LayOut(box, informationText, informationText->textFormat, shown, displayBounds,
                                                Qarn::Game()->Variables()));
        return;
    }
    if (type == HUDShortcutValueType::Durability) {
        auto equipment = As<EquipShortcut>(shortcut);
        // The maximum durability depends on the combatant, so without one nothing is shown. The
        // empty formatter makes CreateValue use the project's number format.
        if (equipment && combatant && equipment->UseDurability()) {
            CreateValue(box, labels, displayBounds, equipment->Durability(), 0, equipment->GetMaxDurability(combatant),
                        {});
        }
        return;
    }
    // Reached for a `type` that is neither Information nor Durability. An ability is tried before
    // equipment, and a shortcut that cannot level up shows nothing. The formatters capture by
    // reference, which holds because CreateValue calls them before it returns and does not keep
    // them.
    if (auto ability = As<AbilityShortcut>(shortcut); ability && ability->CanLevelUp()) {
        CreateValue(box, labels, displayBounds, static_cast<float>(ability->LevelPoints()),
                    static_cast<float>(ability->MinLevelPoints()), static_cast<float>(ability->MaxLevelPoints()),
                    [&](int value) { return ability->FormatLevelPoints(value); });
    } else if (auto equipment = As<EquipShortcut>(shortcut); equipment && equipment->CanLevelUp()) {
        CreateValue(box, labels, displayBounds, static_cast<float>(equipment->LevelPoints()),
                    static_cast<float>(equipment->MinLevelPoints()), static_cast<float>(equipment->MaxLevelPoints()),
                    [&](int value) { return equipment->FormatLevelPoints(value); });
    }
}

void HUDLevelPoints::CreateValue(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Rect displayBounds, float value,
                                 float minimum, float maximum, std::function<std::string(int)> format) {
    // A bar takes the raw numbers, so `format` and `text` play no part in it. The value is passed
    // twice, since there is no separate earlier value to show.
    if (useBar) {
        bar->Create(labels, displayBounds, value, value, minimum, maximum);
        return;
    }
    // A given formatter takes whole numbers, so the float is converted back to an int first. An
    // empty std::function tests false and selects the general number format.
    auto formatted = [&](float number) {
        return format ? format(ToInt(number)) : Qarn::TextDisplaySettings()->numberFormatting->FormatFloat(number);
    };
    // Longer codes stand before the codes they begin with; were "%" first, "%m2" would turn into
    // the value followed by "m2". With value 30, minimum 10 and maximum 100, "%m2" gives 10, "%m"
    // 100, "%r2" 20, "%r" 70 and "%" 30. "%r2" is thus the distance from the minimum and "%r" the
    // distance to the maximum.
    const std::string shown =
        Text::Replace(StatusPartEntry::InLanguage(text->text), {{"%m2", formatted(minimum)},
                                                                {"%m", formatted(maximum)},
                                                                {"%r2", formatted(value - minimum)},
                                                                {"%r", formatted(maximum - value)},
                                                                {"%", formatted(value)}});
    labels.AddRange(
        StatusPartEntry::LayOut(box, text, text->textFormat, shown, displayBounds, Qarn::Game()->Variables()));
}

void LevelPointsTooltipHUD::CreateLabels(Ref<GUIBox> /*box*/, List<Ref<BaseLabel>>& labels, Ref<IContentSimple> tooltip,
                                         Ref<Combatant> /*combatant*/, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    if (!tooltip) {
        return;
    }
    // Captures `labels` and `bounds` by reference, so the branches below differ just in where they
    // get their three numbers.
    auto create = [&](float value, float minimum, float maximum) {
        bar->Create(labels, bounds, value, value, minimum, maximum);
    };
    if (auto ability = As<AbilityShortcut>(tooltip); ability && ability->CanLevelUp()) {
        create(static_cast<float>(ability->LevelPoints()), static_cast<float>(ability->MinLevelPoints()),
               static_cast<float>(ability->MaxLevelPoints()));
    } else if (auto equipment = As<EquipShortcut>(tooltip); equipment && equipment->CanLevelUp()) {
        create(static_cast<float>(equipment->LevelPoints()), static_cast<float>(equipment->MinLevelPoints()),
               static_cast<float>(equipment->MaxLevelPoints()));
    } else if (auto research = As<ResearchItem>(tooltip)) {
        // Research has no level points; its progress is measured from 0 to its duration, so 15 of
        // 60 fills a quarter of the bar.
        create(research->ProgressValue(), 0, research->DurationValue());
    }
}

void LevelPointsTooltipHUD::CreateLabelsEditor(Ref<GUIBox> /*box*/, List<Ref<BaseLabel>>& labels,
                                               Ref<Combatant> /*combatant*/, Rect bounds) {
    labels = List<Ref<BaseLabel>>();
    // The preview uses fixed numbers, 10 on a scale from 0 to 100, so the bar is a tenth full
    // whatever the project contains.
    bar->Create(labels, bounds, 10, 10, 0, 100);
}

}  // namespace QarnFramework
