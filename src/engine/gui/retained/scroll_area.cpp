/*
 * Scrolls a content rectangle within a view and keeps a vertical bar in step with it. Dragging,
 * the wheel and the bar all end in ScrollTo, which limits the target to the overflow and shifts
 * the content's `anchoredPosition`. The current offset is not stored but measured by Scrolled from
 * the content's placement. The bar reports through its Moved callback, and OnFrameEnd answers with
 * Show, which does not fire that callback, so the two cannot set each other off.
 */
#include "engine/gui/retained/scroll_area.h"

#include "engine/gui/retained/rectangle_transform.h"

namespace Engine {
namespace {

// Keeps the handle at a twentieth of the track or more, so it can still be grabbed when the
// content is very long.
constexpr float kSmallestHandle = 0.05f;
/// Less than this does not call for a bar.
constexpr float kOverflowTolerance = 0.01f;

}  // namespace

QARN_CLASS(ScrollBar, InteractiveWidget) {
    QARN_STORED(handle);
    QARN_HOLDS(moved);
    QARN_MEANS(handle,
               "The part that shows which share of the content is in view, and where; dragging it or the track "
               "scrolls the area.");
}

void ScrollBar::Show(float newPosition, float visible) {
    position = Math::Clamp01(newPosition);
    share = Math::Clamp(visible, kSmallestHandle, 1.0f);
    if (handle) {
        // Position counts down from the top but anchors count up. At position 0.5 and share 0.2
        // the top is 1 - 0.5 * 0.8 = 0.6, and the handle spans 0.4 to 0.6.
        const float top = 1 - position * (1 - share);
        handle->anchorMin = Vector2(0, top - share);
        handle->anchorMax = Vector2(1, top);
    }
}

void ScrollBar::OnPointerDown(Ref<PointerRecord> pointer) {
    // Unlike other controls, a bar leaves the selection alone.
    const float fromTop = TrackPosition(pointer) - position * (1 - share);
    // A press on the handle keeps its distance from the top, so the handle does not jump. A press
    // elsewhere on the track takes it by the middle, and OnDrag then centres it on the pointer as
    // far as the track allows.
    grip = fromTop >= 0 && fromTop <= share ? fromTop : share / 2;
    OnDrag(pointer);
}

void ScrollBar::OnPotentialDrag(Ref<PointerRecord> pointer) {
    pointer->useDragThreshold = false;
}

void ScrollBar::OnDrag(Ref<PointerRecord> pointer) {
    if (Accepts(pointer)) {
        // The pointer less the grip is where the handle's top should be, and 1 - `share` is the
        // room it can travel. Show clamps the result, so listeners get a position from 0 to 1.
        Show(Math::InverseLerp(0, 1 - share, TrackPosition(pointer) - grip), share);
        moved(position);
    }
}

float ScrollBar::TrackPosition(Ref<PointerRecord> pointer) {
    const auto parent = handle ? handle->GetTransform()->Parent() : nullptr;
    const Placement track = Placement::Of(parent ? *parent->Object() : *Object());
    // The ends are given top first, so the fraction grows downwards. Both the area and the
    // converted point count from the track's pivot, so no corner has to be subtracted.
    return Math::InverseLerp(track.area.YMax(), track.area.y, track.FromScreen(pointer->position).y);
}

QARN_CLASS(ScrollArea, Component) {
    QARN_STORED(content, horizontal, vertical, scrollSensitivity, verticalScrollBar, autoHideScrollBar);
    QARN_MEANS(content,
               "The child that scrolls: dragging and the wheel move it within the area, never past its edges; none, "
               "nothing scrolls.");
    QARN_MEANS(horizontal, "Dragging and the wheel may scroll the content sideways.");
    QARN_MEANS(vertical, "Dragging and the wheel may scroll the content up and down.");
    QARN_MEANS(scrollSensitivity, "How far one step of the mouse wheel scrolls.");
    QARN_MEANS(verticalScrollBar,
               "The scroll bar that shows the content's place up and down and scrolls it when dragged.");
    QARN_MEANS(autoHideScrollBar, "`verticalScrollBar` is hidden while all the content fits in the area.");
    QARN_HOLDS(heardBar);
}

void ScrollArea::OnFrameEnd() {
    // Done before the check for content, so that a changed `verticalScrollBar` is picked up even
    // while nothing scrolls.
    ListenTo(verticalScrollBar);
    if (!content) {
        return;
    }
    // Scrolling to the current place still has an effect: it pulls the content back within its
    // limits after it or the view has changed size.
    ScrollTo(Scrolled());
    if (verticalScrollBar) {
        const float overflow = Overflow().y;
        const float height = content->Size().y;
        // Content 400 high in a view of 100 overflows by 300, so the visible share is 1 - 300 /
        // 400 = 0.25.
        verticalScrollBar->Show(Math::InverseLerp(0, overflow, Scrolled().y), height > 0 ? 1 - overflow / height : 1);
        if (autoHideScrollBar) {
            verticalScrollBar->Object()->SetActive(overflow > kOverflowTolerance);
        }
    }
}

void ScrollArea::OnDestroyed() {
    // The bar may outlive this object and must not keep a callback bound to it.
    ListenTo({});
}

void ScrollArea::OnBeginDrag(Ref<PointerRecord>) {
    scrolledAtDragStart = content ? Scrolled() : Vector2();
}

void ScrollArea::OnDrag(Ref<PointerRecord> pointer) {
    if (content && pointer->button == PointerButton::Left) {
        const Placement view = Placement::Of(*Object());
        // The whole way since the press is added to the offset at the drag's start, so a pointer
        // that ran past an edge has to come back before the content moves again. Both points are
        // converted first, which gives the way in the view's units at any scale.
        const Vector2 way = view.FromScreen(pointer->position) - view.FromScreen(pointer->pressPosition);
        ScrollBy(scrolledAtDragStart, {-way.x, way.y});
    }
}

void ScrollArea::OnScroll(Ref<PointerRecord> pointer) {
    if (content) {
        ScrollBy(Scrolled(), Vector2(pointer->scrollDelta.x, -pointer->scrollDelta.y) * scrollSensitivity);
    }
}

Vector2 ScrollArea::Overflow() {
    // Never negative: content smaller than the view has no overflow, and ScrollTo then holds it at
    // the top left.
    return Vector2::Max(content->Size() - Placement::Of(*Object()).area.Size(), {});
}

Vector2 ScrollArea::Scrolled() {
    const Rect view = Placement::Of(*Object()).area;
    // Places the content in the view's own units instead of the screen's. This holds only while
    // the content is a direct child of this object.
    const Placement inView = Placement{view, {}}.OfChild(*content->Object());
    const Vector2 topLeft = inView.toScreen.MultiplyPoint(Vector2(inView.area.x, inView.area.YMax()));
    // With the view's top at 50 and the content's top at 80, the content is scrolled down by 30.
    return {view.x - topLeft.x, topLeft.y - view.YMax()};
}

void ScrollArea::ScrollTo(Vector2 target) {
    // Applied as a difference from the measured offset, so it works whatever anchors and pivot the
    // content has.
    const Vector2 change = Vector2::Min(Vector2::Max(target, {}), Overflow()) - Scrolled();
    content->anchoredPosition += Vector2(-change.x, change.y);
}

void ScrollArea::ScrollBy(Vector2 start, Vector2 change) {
    ScrollTo(start + Vector2(horizontal ? change.x : 0, vertical ? change.y : 0));
}

void ScrollArea::OnBarMoved(float position) {
    if (content) {
        ScrollTo({Scrolled().x, position * Overflow().y});
    }
}

void ScrollArea::ListenTo(Ref<ScrollBar> bar) {
    // Runs every frame, so an unchanged bar must return here, or the callback would be added again
    // and again.
    if (bar == heardBar) {
        return;
    }
    if (heardBar) {
        heardBar->Moved() -= QARN_BIND(this, OnBarMoved);
    }
    heardBar = bar;
    if (heardBar) {
        heardBar->Moved() += QARN_BIND(this, OnBarMoved);
    }
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
