#include "framework/hud/elements/status_effect_hud.h"

#include "foundation/text.h"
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
}

QARN_CLASS(StatusEffectHUD, HUDStatusPart) {
    QARN_STORED_WITH(limitEffectType, Id(QarnDataType::StatusEffectType));
    QARN_STORED(enableTooltip, one, combineStacked, noTimeCycle, limitDisplay, rows, columns, columnFill, spacing,
                setCellSize, cellSize, content);
}

// One entry of a cell.

bool StatusEffectLabel::ShowsTime() const {
    if (type == Type::Bar) {
        return true;
    }
    const std::string shown = text->Current();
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

void StatusEffectLabel::UnregisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    if (ShowsTime()) {
        combatant->UI()->EffectTimeChanged() -= notify;
    }
}

std::string StatusEffectLabel::GetText(Ref<StatusEffect> effect, Ref<Combatant> /*combatant*/,
                                       std::string shown) const {
    shown = ReplaceContentCodes(std::move(shown), "", effect);
    const int stacked = effect->GetStackedCount();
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
        if (effect->RemainingTimeMax() <= 0) {
            return;
        }
        const Rect area(barBounds.Position() + cell.Position(), barBounds.Size());
        bar->Create(made, area, effect->RemainingTime(), effect->RemainingTime(), 0, effect->RemainingTimeMax());
    } else {
        const std::string current = text->Current();
        if (current.empty()) {
            return;
        }
        auto layout =
            text->Layout(box, TextHelper::ReplaceSpecials(GetText(effect, combatant, current)), cell, text->textFormat);
        Rect rect(position, Vector2(layout->bounds.width - cell.x, layout->bounds.height - cell.y));
        rect.SetPosition(rect.Position() + GUIHelper::GetRectAnchor(Rect(0, 0, cell.width, cell.height), relativeTo));
        GUIHelper::GetRectAnchor(rect, -rect.width, -rect.height, anchor);
        layout->ChangePosition(rect.x, rect.y);
        made = layout->label;
    }
    if (enableTooltip) {
        labels.Add(Make<TooltipLabel>(As<IContentSimple>(effect), made));
    } else {
        labels.AddRange(made);
    }
}

// The part.

void StatusEffectHUD::SetData(Ref<DataObject> data) {
    HUDStatusPart::SetData(data);
    if (auto oldText = data->GetFile("text")) {
        auto entry = Make<StatusEffectLabel>();
        entry->text->SetData(oldText);
        content.Add(entry);
    }
}

void StatusEffectHUD::RegisterChanges(Ref<Combatant> combatant, const Notify& notify) {
    combatant->Status()->Effects()->Changed() += notify;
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
    const auto effects = combatant->Status()->Effects()->GetHUDEffects(
        combineStacked, limitDisplay ? std::optional<List<int>>(limitEffectType) : std::nullopt);
    if (effects.IsEmpty()) {
        return;
    }
    int index = noTimeCycle ? 0 : combatant->UI()->EffectIndex();
    if (index < 0 || index >= effects.Count()) {
        index = 0;
    }
    if (one) {
        CreateEffect(box, labels, effects[index], combatant, bounds);
        return;
    }
    const int cells = rows * columns;
    if (rows < 1 || columns < 1 || cells < 1) {
        return;
    }
    const Vector2 size = setCellSize ? cellSize
                                     : Vector2((bounds.width - spacing.x * static_cast<float>(columns - 1)) / columns,
                                               (bounds.height - spacing.y * static_cast<float>(rows - 1)) / rows);
    int column = 0;
    int row = 0;
    for (int i = effects.Count() > cells ? index : 0; i < effects.Count() && row < rows && column < columns; i++) {
        const Rect cell((size.x + spacing.x) * static_cast<float>(column),
                        (size.y + spacing.y) * static_cast<float>(row), size.x, size.y);
        CreateEffect(box, labels, effects[i], combatant, cell);
        // Vertical filling runs along a row and wraps to the next; horizontal filling runs down a column.
        if (columnFill == ColumnFill::Vertical) {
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
