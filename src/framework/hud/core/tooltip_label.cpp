/*
 * Lets a group of labels act as one: calls that show, move or size the group are passed on to each
 * label, while the group's own bounds decide whether the cursor is over its content.
 */
#include "framework/hud/core/tooltip_label.h"

namespace QarnFramework {

QARN_CLASS(TooltipLabel, BaseLabel) {
    QARN_HOLDS(tooltip, label);
}

TooltipLabel::TooltipLabel(Ref<IContentSimple> tooltip, const List<Ref<BaseLabel>>& label) {
    Update(tooltip, label);
}

void TooltipLabel::Update(Ref<IContentSimple> newTooltip, const List<Ref<BaseLabel>>& newLabel) {
    tooltip = newTooltip;
    label = newLabel;
    if (label.IsEmpty()) {
        return;
    }
    // The union starts from the first label, so bounds left from an earlier Update do not widen
    // it.
    bounds = label[0]->bounds;
    for (auto each : label) {
        CheckLabelBounds(each);
    }
}

void TooltipLabel::Show() {
    for (auto each : label) {
        each->Show();
    }
}

void TooltipLabel::Show(int length) {
    for (auto each : label) {
        each->Show(length);
    }
}

void TooltipLabel::ShowAt(Vector2 offset) {
    for (auto each : label) {
        each->ShowAt(offset);
    }
}

// The bounds move together with the labels, or GetTooltip and GetDragOnPosition would test the old
// place.
void TooltipLabel::ChangeX(float add) {
    bounds.x += add;
    for (auto each : label) {
        each->ChangeX(add);
    }
}

void TooltipLabel::ChangeY(float add) {
    bounds.y += add;
    for (auto each : label) {
        each->ChangeY(add);
    }
}

void TooltipLabel::SetSize(float width, float height) {
    if (!allowResize) {
        return;
    }
    // Each label receives the full size, not a share of it.
    BaseLabel::SetSize(width, height);
    for (auto each : label) {
        each->SetSize(width, height);
    }
}

void TooltipLabel::SetHeight(float height) {
    if (!allowResize) {
        return;
    }
    BaseLabel::SetHeight(height);
    for (auto each : label) {
        each->SetHeight(height);
    }
}

Ref<DragInfo> TooltipLabel::GetDragOnPosition(Ref<GUIBox> box, Vector2 position) {
    if (!bounds.Contains(position)) {
        return {};
    }
    // A label under the cursor that has no drag does not end the search; the first one that offers
    // a drag wins.
    for (auto each : label) {
        if (each->bounds.Contains(position)) {
            if (auto drag = each->GetDragOnPosition(box, position)) {
                return drag;
            }
        }
    }
    return {};
}

// Gaps between the labels count too, since only the common bounds are tested.
Ref<IContentSimple> TooltipLabel::GetTooltip(Vector2 position) {
    return bounds.Contains(position) ? tooltip : Ref<IContentSimple>();
}

void TooltipLabel::CreateObject(Ref<GUIBox> box, Ref<WorldObject> parent, bool addNoFlash, bool poolUnregister) {
    for (auto each : label) {
        each->CreateObject(box, parent, addNoFlash, poolUnregister);
    }
}

void TooltipLabel::NewUITyping(int length, bool show) {
    for (auto each : label) {
        each->NewUITyping(length, show);
    }
}

}  // namespace QarnFramework
