/*
 * Sorts the fingers on the screen into those that started, are held or ended this frame, with the
 * mouse standing in as a finger when there are no touches. `Tick` rebuilds the started and ended
 * maps, while `hold` lasts as long as the finger stays down. A started finger is tracked further
 * only if someone claims it before the next `Tick`, through `Use` or `GetStarted`.
 */
#include "framework/game/control/touch_control.h"

#include "engine/input/input.h"
#include "framework/gui/boxes/gui_layer.h"

namespace QarnFramework {

QARN_CLASS(TouchControl, Managed) {}

void TouchControl::Tick() {
    // A finger that was taken in its first frame stays tracked.
    for (int finger : used) {
        // Must run before `start` is cleared, since the position comes from there. A finger nobody
        // claimed is dropped, and its later moves are ignored until it touches anew.
        if (const Vector2* position = start.Find(finger); position && !hold.Contains(finger)) {
            hold.Set(finger, *position);
        }
    }
    used.Clear();
    start.Clear();
    end.Clear();
    if (Input::TouchCount() > 0) {
        TrackTouches();
    } else {
        TrackMouse();
    }
}

void TouchControl::TrackTouches() {
    for (const Touch& touch : Input::Touches()) {
        // Finger 3 that begins, is claimed, moves and lifts goes through `start`, `hold` and
        // `end`, then is gone at the next `Tick`. A cancelled touch ends like a lifted one.
        if (hold.Contains(touch.finger)) {
            if (touch.phase == TouchPhase::Moved) {
                hold.Set(touch.finger, touch.position);
            } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                hold.Remove(touch.finger);
                end.Set(touch.finger, touch.position);
            }
        } else if (touch.phase == TouchPhase::Began) {
            start.Set(touch.finger, touch.position);
        }
    }
}

void TouchControl::TrackMouse() {
    Vector3 mouse = Input::MousePosition();
    Vector2 position(mouse.x, mouse.y);
    if (hold.Contains(kMouseFinger)) {
        if (Input::MouseHeld(0)) {
            hold.Set(kMouseFinger, position);
        } else {
            hold.Remove(kMouseFinger);
            end.Set(kMouseFinger, position);
        }
    } else if (Input::MousePressed(0)) {
        start.Set(kMouseFinger, position);
    }
}

// Forgotten fingers do not pass through `end`, and one still down is not picked up again until its
// next press.
void TouchControl::Clear() {
    start.Clear();
    hold.Clear();
    end.Clear();
    used.Clear();
}

// The count must match exactly, so two new fingers do not satisfy 1. One finger claimed with `Use`
// blocks this for the rest of the frame.
bool TouchControl::CanStart(int count) {
    return start.Count() == count && used.IsEmpty();
}

List<int> TouchControl::GetStarted(bool useFingers) {
    // Copied first, because `start` may be emptied below. The fingers enter `hold` at once, so
    // their positions can still be found.
    List<int> fingers = start.Keys();
    for (auto [finger, position] : start) {
        if (!hold.Contains(finger)) {
            hold.Set(finger, position);
        }
    }
    if (useFingers) {
        start.Clear();
    }
    return fingers;
}

// Only finds the finger; the caller claims it with `Use`, or the next caller may be given the same
// one.
int TouchControl::GetStartWithin(Rect bounds, Ref<QarnGUILayer> layer) {
    for (auto [finger, position] : start) {
        if (used.Contains(finger)) {
            continue;
        }
        Vector3 point = layer->GetScreenPosition(Vector3(position.x, position.y, 0));
        if (bounds.Contains(Vector2(point.x, point.y))) {
            return finger;
        }
    }
    return kNoFinger;
}

void TouchControl::Use(int fingerID) {
    if (!used.Contains(fingerID)) {
        used.Add(fingerID);
    }
}

Vector2 TouchControl::GetPosition(int fingerID) {
    for (const auto* map : {&start, &hold, &end}) {
        if (const Vector2* position = map->Find(fingerID)) {
            return *position;
        }
    }
    // An unknown finger gets a position that lies inside no finite area.
    return Vector2(Math::kInfinity, Math::kInfinity);
}

bool TouchControl::HasFingerID(int fingerID) {
    return start.Contains(fingerID) || hold.Contains(fingerID) || end.Contains(fingerID);
}

bool TouchControl::IsPhase(int fingerID, InputHandling phase) {
    if (fingerID == kNoFinger) {
        return false;
    }
    switch (phase) {
        case InputHandling::Down:
            return start.Contains(fingerID);
        case InputHandling::Hold:
            return hold.Contains(fingerID);
        case InputHandling::Up:
            return end.Contains(fingerID);
        case InputHandling::Any:
            return HasFingerID(fingerID);
    }
    return false;
}

// One finger in the phase is enough, and an empty list gives false.
bool TouchControl::IsPhase(const List<int>& fingerIDs, InputHandling phase) {
    for (int finger : fingerIDs) {
        if (IsPhase(finger, phase)) {
            return true;
        }
    }
    return false;
}

}  // namespace QarnFramework
