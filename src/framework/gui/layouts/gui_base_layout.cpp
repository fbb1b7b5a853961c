/*
 * Keeps the contents of a layout and counts their changes, while a subclass's PlaceAll decides
 * where they go. Add and Remove report real changes through ContentChanged, which by default
 * raises the counter. UpdatePlacement then places everything once, however many changes came
 * before, and does nothing while the counter is zero or the list is empty.
 */
#include "framework/gui/layouts/gui_base_layout.h"

#include "framework/gui/layouts/gui_layout_settings.h"

namespace QarnFramework {

QARN_CLASS(GUIBaseLayout, Managed) {
    QARN_HOLDS(content, moveSettings);
}

GUIBaseLayout::GUIBaseLayout(Ref<UI::GUIBaseLayoutSettings> settings, Rect area, Vector4 padding)
    : bounds(area.x + padding.x, area.y + padding.y, area.width - (padding.x + padding.z),
             area.height - (padding.y + padding.w)),
      moveSettings(std::move(settings)) {}

void GUIBaseLayout::Add(Ref<IGUILayoutContent> item) {
    if (!content.Contains(item)) {
        content.Add(item);
        ContentChanged();
    }
}

void GUIBaseLayout::Remove(Ref<IGUILayoutContent> item) {
    if (content.Remove(item)) {
        ContentChanged();
    }
}

void GUIBaseLayout::Reorder(Ref<IGUILayoutContent> item, int index) {
    // An item already at its place is found there without a search of the others.
    const bool inPlace = index >= 0 && index < content.Count() && content[index] == item;
    if (!inPlace && content.IndexOf(item) != index) {
        // Removing first means that the index counts in the list without the item: moving A to 2
        // in A, B, C gives B, C, A.
        content.Remove(item);
        content.Insert(index, item);
    }
}

void GUIBaseLayout::UpdatePlacement() {
    if (markUpdate < 1 || content.IsEmpty()) {
        return;
    }
    // Reset before placing, so that a mark raised during PlaceAll lasts until the next call.
    markUpdate = 0;
    PlaceAll();
}

bool GUIBaseLayout::UseMove() const {
    return moveSettings->useMove;
}

float GUIBaseLayout::MoveTime() const {
    return moveSettings->moveTime;
}

EaseType GUIBaseLayout::MoveInterpolation() const {
    return moveSettings->moveInterpolation;
}

void GUIBaseLayout::Place(IGUILayoutContent& item, float x, float y) {
    const Rect size = item.Bounds();
    const AnchorPoint anchor = item.LayoutAnchor();
    item.SetLayoutPosition(x + GUIHelper::GetXAnchor(size.width, anchor),
                           y + GUIHelper::GetYAnchor(size.height, anchor));
}

}  // namespace QarnFramework
