#pragma once

#include "engine/gui/retained/interactive_widget.h"

namespace Engine {

/// A vertical bar whose handle shows which part of something is in view.
class ScrollBar : public InteractiveWidget, public virtual IDragReceiver {
    QARN_DECLARE(ScrollBar);

public:
    /// Moved and sized within its parent.
    Ref<RectangleTransform> handle;

    /// 0 at the top, 1 at the bottom.
    float Position() const { return position; }
    /// `visible` is the share that is in view. Calls no listener.
    void Show(float newPosition, float visible);
    /// Called when the player moves the handle.
    Callback<void(float)>& Moved() { return moved; }

    void OnPointerDown(Ref<PointerRecord> pointer) override;
    void OnPotentialDrag(Ref<PointerRecord> pointer) override;
    void OnDrag(Ref<PointerRecord> pointer) override;

private:
    /// The pointer's place on the track, from 0 at the top to 1.
    float TrackPosition(Ref<PointerRecord> pointer);

    float position = 0;
    float share = 0.2f;
    /// From the handle's top to where it was taken, as a share of the track.
    float grip = 0;
    Callback<void(float)> moved;
};

/// Moves a child by dragging, by the wheel and by a bar, and keeps it covering this object's rectangle. Clipping is
/// left to a mask.
class ScrollArea : public Component, public virtual IDragReceiver, public virtual IScrollReceiver {
    QARN_DECLARE(ScrollArea);

public:
    Ref<RectangleTransform> content;
    /// The directions in which dragging and the wheel act; the bar always does.
    bool horizontal = true;
    bool vertical = true;
    /// Units for a notch of the wheel.
    float scrollSensitivity = 1;
    Ref<ScrollBar> verticalScrollBar;
    /// Deactivates the bar while the content fits.
    bool autoHideScrollBar = false;

    void OnFrameEnd() override;
    void OnDestroyed() override;
    void OnBeginDrag(Ref<PointerRecord> pointer) override;
    void OnDrag(Ref<PointerRecord> pointer) override;
    void OnScroll(Ref<PointerRecord> pointer) override;

private:
    /// How far the content sticks out: in all, and to the left and above.
    Vector2 Overflow();
    Vector2 Scrolled();
    void ScrollTo(Vector2 target);
    void ScrollBy(Vector2 start, Vector2 change);
    void OnBarMoved(float position);
    void ListenTo(Ref<ScrollBar> bar);

    Ref<ScrollBar> heardBar;
    Vector2 scrolledAtDragStart;
};

}  // namespace Engine
