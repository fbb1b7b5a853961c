/*
 * Recognises clicks and multi-finger touches and reports their screen point to a caller that polls
 * `Interacted` once a frame. A new click or tap is first counted into a row, then the phase tests
 * look for a start, a move or an end, and `Accepts` decides whether the phase counts. The press
 * under way lives in `isPressed`, `fingerIDs` and `lastPosition`, which the phase tests share.
 * Fingers come from the one `TouchControl` that the control handler owns, so taking a started
 * touch here also hides it from other controls.
 */
#include "framework/game/control/mouse_touch_control.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "framework/core/qarn.h"
#include "framework/game/control/control_handler.h"
#include "framework/game/control/game_controls_settings.h"
#include "framework/game/control/touch_control.h"
#include "framework/gui/boxes/gui_handler.h"

namespace QarnFramework {

QARN_CLASS(MouseTouchControl, BaseData) {
    QARN_STORED(useClick, mouseClick, useTouch, touchCount, clickCount, timeout, allModes, mode, pressedCursorOver);
    QARN_MEANS(useClick, "A press of the mouse button `mouseClick` counts.");
    QARN_MEANS(mouseClick, "With `useClick`, the number of the mouse button that counts.");
    QARN_MEANS(useTouch, "A touch of `touchCount` fingers together counts; the point is their middle.");
    QARN_MEANS(touchCount, "With `useTouch`, how many fingers must touch together; 0 never counts.");
    QARN_MEANS(clickCount,
               "How many clicks or taps in a row it takes, 2 for a double click; one within the game "
               "controls' click timeout of the last adds to the row.");
    QARN_MEANS(timeout, "After it has counted, the seconds during which it does not count again.");
    QARN_MEANS(allModes,
               "The start, every move and the end of a press count, and with `mode` Hold every frame it is "
               "held; off, only the moment `mode` names.");
    QARN_MEANS(mode,
               "Which moment of a press counts: its start, each move while held, its end, or every frame "
               "while it is held.");
    QARN_MEANS(pressedCursorOver,
               "A press that goes on over a menu, or while mouse and touch are blocked, still counts; off, it ends "
               "there.");
}

namespace {

Ref<TouchControl> Fingers() {
    return Qarn::Control()->Touch();
}

// Gives the middle only if `count` is the number of fingers, which the callers check beforehand:
// (100, 200) and (300, 400) with 2 give (200, 300). A count of 0 divides by 1 instead of by zero.
Vector3 AveragePosition(const List<int>& fingers, int count) {
    Vector2 sum;
    for (int finger : fingers) {
        sum += Fingers()->GetPosition(finger);
    }
    float divisor = count > 0 ? static_cast<float>(count) : 1.0f;
    return Vector3(sum.x / divisor, sum.y / divisor, 0);
}

}  // namespace

// `point` may be written even when the result is false, because the phase tests fill it in before
// `Accepts` can refuse. Use it only after a true result.
bool MouseTouchControl::Interacted(Vector3& point) {
    auto gui = Qarn::GUI();
    bool cursorOver = gui && gui->IsCursorOver();
    if (cursorOver || !Qarn::Control()->IsMouseTouchAllowed(this)) {
        // No press can begin over a menu or while input is blocked. Returning before `CountClick`
        // also keeps such clicks out of the row.
        if (!isPressed) {
            return false;
        }
        if (!pressedCursorOver) {
            Vector3 mouse = Input::MousePosition();
            lastChange = mouse - lastPosition;
            lastPosition = mouse;
            Ended(point);
            return false;
        }
    }
    // Must come before `Started`: `Accepts` compares the count this updates, and `Started` takes
    // the new fingers, after which a tap could no longer be seen.
    CountClick();
    if (allModes) {
        if (Started(point)) {
            return true;
        }
        if (!isPressed) {
            return false;
        }
        if (Ended(point)) {
            return true;
        }
        // Runs in Hold mode too, since it refreshes `point` and `lastChange`, although the result
        // then depends on `isPressed` alone.
        bool moved = Moved(point);
        return mode == MouseTouch::Hold ? isPressed : moved;
    }
    switch (mode) {
        case MouseTouch::Start:
            return Started(point);
        case MouseTouch::Move:
            // A start and an end only keep the press up to date; what counts is a move.
            TrackPress(point);
            // In the frame a press starts, the point still equals `lastPosition`, so the start is
            // not taken for a move.
            return Moved(point);
        case MouseTouch::End:
            return Ended(point);
        case MouseTouch::Hold:
            TrackPress(point);
            Moved(point);
            // The press itself is the answer, so a still pointer counts too; `Moved` is called
            // only to keep the point current.
            return isPressed;
    }
    return false;
}

void MouseTouchControl::TrackPress(Vector3& point) {
    Started(point);
    Ended(point);
}

void MouseTouchControl::CountClick() {
    bool click = useClick && Input::MousePressed(mouseClick);
    // A click rules out a tap, because `TouchControl` presents mouse button 0 as a finger and one
    // press could otherwise count twice. The test for at least 1 is needed because `CanStart(0)`
    // is true when nothing has started.
    bool tap = !click && useTouch && touchCount >= 1 && Fingers()->CanStart(touchCount);
    if (!click && !tap) {
        return;
    }
    float now = Time::RealNow();
    // With a click timeout of 0.3, clicks at 10.0, 10.2 and 10.4 count 1, 2 and 3; one at 11.0
    // starts again at 1.
    count = now - lastClickTime > Qarn::GameControls()->clickTimeout ? 1 : count + 1;
    lastClickTime = now;
}

// Has a side effect: a true result starts the `timeout` pause, which start, move and end share.
// The row must match exactly, so with `clickCount` 2 the third quick click is refused. With a
// `timeout` of 0.5, acceptance at 10.0 refuses everything before 10.5; with 0, several phases can
// pass in the same frame.
bool MouseTouchControl::Accepts() {
    float now = Time::RealNow();
    if (count != clickCount || interactionTimeout > now) {
        return false;
    }
    interactionTimeout = now + timeout;
    return true;
}

bool MouseTouchControl::Started(Vector3& point) {
    if (useClick && Input::MousePressed(mouseClick)) {
        point = Input::MousePosition();
    } else if (useTouch && touchCount > 0 && Fingers()->CanStart(touchCount)) {
        // Takes the fingers before `Accepts` is asked, so the first tap of a double tap is used up
        // although it does not count yet.
        fingerIDs = Fingers()->GetStarted(true);
        point = AveragePosition(fingerIDs, touchCount);
    } else {
        return false;
    }
    if (!Accepts()) {
        return false;
    }
    lastPosition = point;
    isPressed = true;
    return true;
}

bool MouseTouchControl::Ended(Vector3& point) {
    if (useClick && Input::MouseReleased(mouseClick)) {
        // The lists tested here hold a finger for one frame after it lifts, and one lifted finger
        // of the group is enough to end the touch.
        point = Input::MousePosition();
    } else if (useTouch && fingerIDs.Count() == touchCount && Fingers()->IsPhase(fingerIDs, InputHandling::Up)) {
        point = AveragePosition(fingerIDs, touchCount);
    } else {
        return false;
    }
    if (!Accepts()) {
        return false;
    }
    fingerIDs.Clear();
    isPressed = false;
    return true;
}

bool MouseTouchControl::Moved(Vector3& point) {
    if (!isPressed) {
        return false;
    }
    if (useClick && Input::MouseHeld(mouseClick)) {
        point = Input::MousePosition();
    } else if (useTouch && fingerIDs.Count() == touchCount && Fingers()->IsPhase(fingerIDs, InputHandling::Hold)) {
        point = AveragePosition(fingerIDs, touchCount);
    } else {
        return false;
    }
    lastChange = point - lastPosition;
    lastPosition = point;
    // From (100, 100) to (110, 95) the change is (10, -5). Without movement `Accepts` is not
    // called, so a still pointer does not start the pause.
    return lastChange != Vector3() && Accepts();
}

bool MouseTouchControl::Released() {
    return !Input::MouseHeld(mouseClick);
}

}  // namespace QarnFramework
