#pragma once

#include "framework/core/records/base_data.h"
#include "framework/game/control/control_enums.h"

namespace QarnFramework {

/// Tells whether, and where on the screen, the player clicked or touched in a certain way.
class MouseTouchControl : public BaseData {
    QARN_DECLARE(MouseTouchControl);

public:
    bool useClick = false;
    int mouseClick = 0;
    bool useTouch = false;
    int touchCount = 1;
    int clickCount = 1;
    float timeout = 0;
    bool allModes = false;
    MouseTouch mode = MouseTouch::Start;
    bool pressedCursorOver = false;

    MouseTouchControl() = default;
    explicit MouseTouchControl(bool active) : useClick(active), useTouch(active) {}
    MouseTouchControl(bool useClick, int mouseClick, bool useTouch, int touchCount, int clickCount, MouseTouch mode)
        : useClick(useClick),
          mouseClick(mouseClick),
          useTouch(useTouch),
          touchCount(touchCount),
          clickCount(clickCount),
          mode(mode) {}

    bool Active() const { return useClick || useTouch; }
    bool Interacted(Vector3& point);
    bool Started(Vector3& point);
    bool Ended(Vector3& point);
    bool Moved(Vector3& point);
    bool Released();
    Vector3 GetLastChange() const { return lastChange; }
    void Clear() { isPressed = false; }

private:
    /// Counts a new click or tap toward `clickCount`.
    void CountClick();
    /// Whether a phase counts, after its point was taken.
    bool Accepts();
    /// Lets a press begin and end, whatever the phase that counts.
    void TrackPress(Vector3& point);

    int count = 0;
    float lastClickTime = 0;
    float interactionTimeout = -Math::kInfinity;
    Vector3 lastPosition;
    Vector3 lastChange;
    bool isPressed = false;
    List<int> fingerIDs;
};

}  // namespace QarnFramework
