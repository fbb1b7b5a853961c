/*
 * Places a row of boxes either through a shared GUI layout, which `GetLayout` hands out, or one by
 * one through `SetBoxOffset`.
 */
#include "framework/hud/core/hud_layout_settings.h"

#include "framework/gui/boxes/gui_box.h"
#include "framework/gui/layouts/gui_layout_selection.h"

namespace QarnFramework {

QARN_CLASS(HUDLayoutSettings, BaseData) {
    QARN_STORED(type, offset, relativeTo, layout);
    QARN_MEANS(type,
               "How the boxes follow each other: each `offset` from the one before, counted from its own point or its "
               "point `relativeTo`, by a GUI layout, or not at all.");
    QARN_MEANS(offset, "How far each box stands from the one before.");
    QARN_MEANS(relativeTo,
               "Which point of the box before `offset` is counted from, when the offset counts from a point.");
    QARN_MEANS(layout, "The GUI layout that places the boxes, with the layout kind.");
}

HUDLayoutSettings::HUDLayoutSettings(HUDLayoutType type) : type(type) {
    if (type == HUDLayoutType::GUILayout) {
        // Gives a record made for the layout kind a selection at once; `GetLayout` returns none
        // without it.
        layout = Make<GUILayoutSelection>();
    }
}

Ref<GUIBaseLayout> HUDLayoutSettings::GetLayout() const {
    return type == HUDLayoutType::GUILayout && layout ? layout->GetScreen() : Ref<GUIBaseLayout>();
}

void HUDLayoutSettings::SetBoxOffset(int index, Ref<GUIBox> box, Ref<GUIBox> previous) const {
    if (!box) {
        return;
    }
    if (type == HUDLayoutType::Offset) {
        // Counts from the row's start: with an offset of (0, 50), box 0 stays put and box 3 moves
        // by (0, 150).
        box->SetBaseOffset(offset * static_cast<float>(index));
    } else if (type == HUDLayoutType::RelativeOffset) {
        // Here `index` plays no part, as each box is one `offset` away from `previous`. The kinds
        // `GUILayout` and `None` leave the box untouched.
        box->SetBaseOffset(offset);
        box->SetRelativeTo(previous, relativeTo);
    }
}

}  // namespace QarnFramework
