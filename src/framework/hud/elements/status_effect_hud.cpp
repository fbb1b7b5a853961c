/*
 * Draws a combatant's status effects, either one at a time over the whole area or in a grid of
 * cells. The part fetches the effects to show, picks a starting index and the cell rectangles, and
 * hands each chosen effect to the entries in `content`, which add their text or time bar to one
 * shared label list. A notify callback is attached to changes of the effects and, for entries that
 * show a running time, to time changes as well; unregistering walks the same entries to detach it.
 */
#include "framework/hud/elements/status_effect_hud.h"

#include "framework/combatants/core/combatant.h"
#include "framework/combatants/effects/combatant_effects.h"
#include "framework/combatants/effects/status_effect.h"
#include "framework/combatants/scene/combatant_ui.h"
#include "framework/combatants/status/combatant_status.h"
#include "framework/core/data/data_object.h"
#include "framework/core/data_type.h"
#include "framework/core/helpers/gui_helper.h"
#include "framework/gui/messages/content_codes.h"
#include "framework/gui/text/multi_content.h"
#include "framework/hud/core/text_hud.h"
#include "framework/hud/core/tooltip_label.h"
#include "framework/hud/core/value_bar.h"
#include "framework/values/text/text_helper.h"

namespace QarnFramework {

QARN_CLASS(StatusEffectLabel, BaseData) {
    QARN_STORED(type, position, anchor, relativeTo, noTimeText, text, barBounds, bar);
    QARN_MEANS(type, "Whether this part of an effect's cell is a text or a bar of the time left.");
    QARN_MEANS(position, "Where the text stands, from the cell's point `relativeTo`.");
    QARN_MEANS(anchor, "Which point of the text `position` places.");
    QARN_MEANS(relativeTo, "The point of the cell the text's position is counted from.");
    QARN_MEANS(noTimeText, "What the time codes show for an effect that does not run out.");
    QARN_MEANS(text,
               "The text shown, with the effect's codes: \"%n\" its name, \"%sc\" how often it is stacked, \"%\" the "
               "time left, \"%m\" the whole time, \"%1\" and \"%2\" with decimals.");
    QARN_MEANS(barBounds, "Where the bar stands in the cell and how large, with the bar kind.");
    QARN_MEANS(bar, "The bar's images and colours, with the bar kind; an effect that does not run out shows none.");
}

QARN_CLASS(StatusEffectHUD, HUDStatusPart) {
    QARN_STORED_WITH(limitEffectType, Id(QarnDataType::StatusEffectType));
    QARN_STORED(enableTooltip, one, combineStacked, noTimeCycle, limitDisplay, rows, columns, columnFill, spacing,
                setCellSize, cellSize, content);
    QARN_MEANS(enableTooltip, "Pointing at an effect shows its tooltip.");
    QARN_MEANS(
        one,
        "Only one effect shows at a time, turning to the next every few seconds (the menu settings' `hudSETime`).");
    QARN_MEANS(combineStacked, "An effect stacked several times shows once.");
    QARN_MEANS(noTimeCycle,
               "With `one` (or more effects than cells), the effects do not take turns; the first ones show.");
    QARN_MEANS(limitDisplay, "Only effects of the types `limitEffectType` show.");
    QARN_MEANS(limitEffectType, "The status effect types that show, with `limitDisplay`.");
    QARN_MEANS(rows, "How many rows of cells the effects fill.");
    QARN_MEANS(columns, "How many columns of cells the effects fill.");
    QARN_MEANS(columnFill, "Whether the cells fill along a row first, or down a column first.");
    QARN_MEANS(spacing, "The space between cells, across and down.");
    QARN_MEANS(setCellSize, "Every cell is `cellSize` large; off, the cells share the element's area.");
    QARN_MEANS(cellSize, "The size of each cell, with `setCellSize`.");
    QARN_MEANS(content, "The texts and bars each effect's cell shows.");
}

// One entry of a cell.

bool StatusEffectLabel::ShowsTime() const {
    if (type == Type::Bar) {
        return true;
    }
    const std::string shown = text->Current();
    // These codes settle the matter whatever else the text holds, so "%n %1" counts as showing a
    // time. Looking for "%m" also finds "%m1" and "%m2".
    if (Text::Contains(shown, "%m") || Text::Contains(shown, "%2") || Text::Contains(shown, "%1")) {
        return true;
    }
    return Text::Contains(shown, "%") && !Text::Contains(shown, "%n") && !Text::Contains(shown, "%sn") &&
           !Text::Contains(shown, "%d") && !Text::Contains(shown, "%i") && !Text::Contains(shown, "%s");
}

void StatusEffectLabel::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (ShowsTime()) {
        combatant->UI()->EffectTimeChanged() += notify;
    }
}

// ShowsTime is asked afresh here, so the entry's type and text must give the same answer as when
// it registered; otherwise the callback stays on the event.
void StatusEffectLabel::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (ShowsTime()) {
        combatant->UI()->EffectTimeChanged() -= notify;
    }
}

std::string StatusEffectLabel::GetText(Ref<StatusEffect> effect, Ref<Combatant> /*combatant*/,
                                       std::string shown) const {
    // The order of the replacements matters, since each code is matched as plain text. Content
    // codes go first and the bare "%" last, because "%" is the start of all the others. Longer
    // codes come before their own beginnings: were "%m" replaced before "%m1", the whole time
    // would appear with a stray "1" behind it.
    shown = ReplaceContentCodes(std::move(shown), "", effect);
    const int stacked = effect->GetStackedCount();
    // "%sc2" is for showing a count just when there is a stack: one effect gives an empty string
    // here and "1" for "%sc", while three give "3" for both.
    shown = Text::Replace(shown, "%sc2", stacked >= 2 ? FormatNumber(stacked, "0") : "");
    shown = Text::Replace(shown, "%sc", FormatNumber(stacked, "0"));
    shown = Text::Replace(shown, "%m2", effect->RemainingTimeMaxHUD(2, noTimeText));
    shown = Text::Replace(shown, "%m1", effect->RemainingTimeMaxHUD(1, noTimeText));
    shown = Text::Replace(shown, "%m", effect->RemainingTimeMaxHUD(0, noTimeText));
    shown = Text::Replace(shown, "%2", effect->RemainingTimeHUD(2, noTimeText));
    shown = Text::Replace(shown, "%1", effect->RemainingTimeHUD(1, noTimeText));
    return Text::Replace(shown, "%", effect->RemainingTimeHUD(0, noTimeText));
}

void StatusEffectLabel::Create(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<StatusEffect> effect,
                               Ref<Combatant> combatant, Rect cell, bool enableTooltip) {
    List<Ref<BaseLabel>> made;
    if (type == Type::Bar) {
        // An effect without a whole time has no range for a bar to fill, so the entry adds
        // nothing, not even a tooltip.
        if (effect->RemainingTimeMax() <= 0) {
            return;
        }
        // `barBounds` is counted from the cell's corner: bounds of (0, 0, 100, 10) in a cell at
        // (105, 0) give a bar at (105, 0) with the same size.
        const Rect area(barBounds.Position() + cell.Position(), barBounds.Size());
        bar->Create(made, area, effect->RemainingTime(), effect->RemainingTime(), 0, effect->RemainingTimeMax());
    } else {
        const std::string current = text->Current();
        if (current.empty()) {
            return;
        }
        // The text must be laid out before it can be placed, because the anchor needs its finished
        // size. `rect` is then worked out relative to the cell: the cell's corner is taken off the
        // layout's width and height, and the `relativeTo` point comes from a rectangle of the
        // cell's size that starts at zero.
        auto layout =
            text->Layout(box, TextHelper::ReplaceSpecials(GetText(effect, combatant, current)), cell, text->textFormat);
        Rect rect(position, Vector2(layout->bounds.width - cell.x, layout->bounds.height - cell.y));
        rect.SetPosition(rect.Position() + GUIHelper::GetRectAnchor(Rect(0, 0, cell.width, cell.height), relativeTo));
        // Called for its effect on `rect`, whose position is read right after. The negated size
        // makes the chosen anchor point of the text, rather than its upper left corner, land on
        // the position.
        GUIHelper::GetRectAnchor(rect, -rect.width, -rect.height, anchor);
        layout->ChangePosition(rect.x, rect.y);
        made = layout->label;
    }
    if (enableTooltip) {
        // The labels of this entry are wrapped in one tooltip label that carries the effect. A
        // cell with two entries that draw something therefore gets two tooltip labels for the same
        // effect.
        labels.Add(Make<TooltipLabel>(As<IContentSimple>(effect), made));
    } else {
        labels.AddRange(made);
    }
}

// The part.

void StatusEffectHUD::SetData(Ref<DataObject> data) {
    HUDStatusPart::SetData(data);
    // A single text stored directly in the part's data becomes an entry of its own, added behind
    // what `content` already holds. It keeps the entry defaults, so it is of the text kind with
    // both anchors at the upper left.
    if (auto oldText = data->GetFile("text")) {
        auto entry = Make<StatusEffectLabel>();
        entry->text->SetData(oldText);
        content.Add(entry);
    }
}

void StatusEffectHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Status()->Effects()->Changed() += notify;
    // With two timed entries the callback is added to the time event twice, and UnregisterChanges
    // takes it off once per timed entry. `content` must therefore stay the same between the two
    // calls.
    for (auto entry : content) {
        entry->RegisterChanges(combatant, notify);
    }
}

void StatusEffectHUD::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Status()->Effects()->Changed() -= notify;
    for (auto entry : content) {
        entry->UnregisterChanges(combatant, notify);
    }
}

void StatusEffectHUD::CreateEffect(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<StatusEffect> effect,
                                   Ref<Combatant> combatant, Rect bounds) {
    for (auto entry : content) {
        entry->Create(box, labels, effect, combatant, bounds, enableTooltip);
    }
}

void StatusEffectHUD::CreateLabels(Ref<GUIBox> box, List<Ref<BaseLabel>>& labels, Ref<Combatant> combatant,
                                   bool /*isBestiary*/, Rect bounds) {
    labels.Clear();
    // Without `limitDisplay` no list is passed at all, which is not the same as passing an empty
    // one.
    const auto effects = combatant->Status()->Effects()->GetHUDEffects(
        combineStacked, limitDisplay ? std::optional<List<int>>(limitEffectType) : std::nullopt);
    if (effects.IsEmpty()) {
        return;
    }
    int index = noTimeCycle ? 0 : combatant->UI()->EffectIndex();
    // The index is kept with the combatant's UI and not with this list, so it can lie beyond the
    // end once effects have run out or been filtered. With three effects, index 3 falls back to 0.
    if (index < 0 || index >= effects.Count()) {
        index = 0;
    }
    if (one) {
        CreateEffect(box, labels, effects[index], combatant, bounds);
        return;
    }
    const int cells = rows * columns;
    // Rows and columns are tested one by one because two negative numbers have a positive product:
    // -1 by -5 would pass as 5 cells. The test also keeps zero out of the divisions below.
    if (rows < 1 || columns < 1 || cells < 1) {
        return;
    }
    // Shared cells get what is left after the gaps, of which there is one fewer than cells. A
    // width of 520 with 5 columns and a spacing of 5 gives (520 - 20) / 5 = 100, so the third
    // column starts at 2 * 105 = 210.
    const Vector2 size = setCellSize ? cellSize
                                     : Vector2((bounds.width - spacing.x * static_cast<float>(columns - 1)) / columns,
                                               (bounds.height - spacing.y * static_cast<float>(rows - 1)) / rows);
    int column = 0;
    int row = 0;
    // The cycle index matters just when the effects outnumber the cells; otherwise the grid starts
    // at the first effect. Filling does not wrap round to the start of the list: with 7 effects, 5
    // cells and index 5, effects 5 and 6 take the first two cells.
    for (int i = effects.Count() > cells ? index : 0; i < effects.Count() && row < rows && column < columns; i++) {
        const Rect cell((size.x + spacing.x) * static_cast<float>(column),
                        (size.y + spacing.y) * static_cast<float>(row), size.x, size.y);
        CreateEffect(box, labels, effects[i], combatant, cell);
        // Vertical filling runs along a row and wraps to the next; horizontal filling runs down a column.
        if (columnFill == ColumnFill::Vertical) {
            // In a grid of 2 rows and 3 columns, the fourth effect lands in row 1, column 0 this
            // way, and in row 1, column 1 with the other filling. The counter that does not wrap
            // ends the loop once the grid is full.
            if (++column >= columns) {
                column = 0;
                row++;
            }
        } else if (++row >= rows) {
            row = 0;
            column++;
        }
    }
}

}  // namespace QarnFramework
