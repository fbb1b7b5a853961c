/*
 * Turns each frame's touches, or else the state of the mouse, into calls on the receiver
 * interfaces of the objects under the pointer. Process lets the selected object update first, then
 * handles touches, and turns to the mouse only when there are none. For each finger or mouse
 * button, Track refreshes a record kept in `pointers`, Press and Release change its press and drag
 * state, and ProcessDrag acts on what they left. Tracking has to come first, since Press reads the
 * position and the hit object, and pressing comes before dragging, since Press picks the drag
 * target.
 */
#include "engine/gui/retained/pointer_input_module.h"

#include "engine/gui/retained/canvas.h"
#include "engine/gui/retained/pointer_event_system.h"
#include "engine/gui/retained/pointer_events.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kRepeatedClickSeconds = 0.3f;
constexpr int kMouseButtons = 3;

// Buttons 0, 1 and 2 become -1, -2 and -3, which keeps them apart from finger ids of 0 and up in
// the same map.
int MouseID(int button) {
    return -1 - button;
}

/// Tells the objects that the pointer has left, then those that it has come to.
void Hover(Ref<PointerRecord> pointer, Ref<WorldObject> object) {
    // Holds the object and all its ancestors. Going from a button to the panel around it therefore
    // sends an exit to the button alone, because the panel is in both lists. Without an object the
    // list is empty and everything hovered before gets an exit.
    List<Ref<WorldObject>> now;
    for (auto node = object ? object->GetTransform() : nullptr; node; node = node->Parent()) {
        now.Add(node->Object());
    }
    // Stored before the events go out, so receivers see a record that already lists the new
    // objects.
    const auto before = std::exchange(pointer->hovered, now);
    for (auto left : before.Filter([&](Ref<WorldObject> it) { return !now.Contains(it); })) {
        SendEvent(left, &IHoverReceiver::OnPointerExit, pointer);
    }
    for (auto entered : now.Filter([&](Ref<WorldObject> it) { return !before.Contains(it); })) {
        SendEvent(entered, &IHoverReceiver::OnPointerEnter, pointer);
    }
}

void CountClick(Ref<PointerRecord> pointer, Ref<WorldObject> target) {
    const float now = Time::UnscaledNow();
    // The time runs from the previous press, not from the first of the series: presses at 0, 0.2
    // and 0.4 seconds on one target count 1, 2 and 3.
    const bool repeated = target == pointer->lastPressTarget && now - pointer->clickTime < kRepeatedClickSeconds;
    pointer->clickCount = repeated ? pointer->clickCount + 1 : 1;
    pointer->clickTime = now;
    pointer->lastPressTarget = target;
}

}  // namespace

QARN_CLASS(PointerInputModule, Component) {
    QARN_HOLDS(pointers);
}

bool PointerInputModule::IsSupported() {
    return Input::MousePresent() || Input::TouchSupported();
}

bool PointerInputModule::ShouldActivate() {
    return IsActiveAndEnabled();
}

void PointerInputModule::Activate() {
    if (!System()->Selected()) {
        System()->Select(System()->firstSelected);
    }
}

void PointerInputModule::Deactivate() {
    // The records are what remembers the hovered objects, so the exits must be sent before the map
    // is cleared.
    for (auto pointer : pointers.Values()) {
        Hover(pointer, {});
    }
    pointers.Clear();
    if (auto system = System()) {
        system->Select({});
    }
}

bool PointerInputModule::Process() {
    const bool keyboardTaken = SendUpdateEventToSelectedObject();
    // The touch call stands first because it must run every frame; its result then decides whether
    // the mouse is looked at.
    if (!ProcessTouchEvents() && Input::MousePresent()) {
        ProcessMouseEvent();
    }
    return keyboardTaken;
}

bool PointerInputModule::SendUpdateEventToSelectedObject() {
    bool used = false;
    // `|=` does not short-circuit, so every receiver is updated even after one has used the
    // keyboard.
    ForEachReceiver<ISelectReceiver>(System()->Selected(), [&](ISelectReceiver& it) { used |= it.OnSelectedUpdate(); });
    return used;
}

bool PointerInputModule::ProcessTouchEvents() {
    for (auto touch : Input::Touches()) {
        // A finger without a record counts as newly pressed even when its first phase was missed,
        // for example when it was already down while Deactivate cleared the map.
        const bool pressed = touch.phase == TouchPhase::Began || !pointers.Contains(touch.finger);
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        // A canceled touch is tracked as lying over nothing, so its release has no object beneath
        // it to click or drop on.
        const auto hit = touch.phase == TouchPhase::Canceled ? nullptr : WidgetRayCaster::CastAll(touch.position);
        const auto pointer = Track(touch.finger, touch.position, hit);
        ProcessTouchPress(pointer, pressed, released);
        if (released) {
            // Removed only after the release has used the record. If the id comes back, it starts
            // with a fresh record and no movement.
            pointers.Remove(touch.finger);
        } else {
            Hover(pointer, hit);
            ProcessDrag(pointer);
        }
    }
    return Input::TouchCount() > 0;
}

void PointerInputModule::ProcessTouchPress(Ref<PointerRecord> pointer, bool pressed, bool released) {
    if (pressed) {
        // A finger hovers over nothing until it touches, so the enter events are sent here, ahead
        // of the press. On release the exits follow the up event in the same way.
        Hover(pointer, pointer->hit);
        Press(pointer);
    }
    if (released) {
        Release(pointer);
        Hover(pointer, {});
    }
}

void PointerInputModule::ProcessMouseEvent() {
    const Vector2 position = Input::MousePosition().XY();
    const auto hit = WidgetRayCaster::CastAll(position);
    // Each button has its own record, and so its own press and drag, while one ray cast serves all
    // three.
    for (int button = 0; button < kMouseButtons; ++button) {
        const auto pointer = Track(MouseID(button), position, hit);
        pointer->button = static_cast<PointerButton>(button);
        ProcessMousePress(pointer, Input::MousePressed(button), Input::MouseReleased(button));
        // Only the left button's record hovers; otherwise objects would get three enters and three
        // exits for one mouse.
        if (pointer->button == PointerButton::Left) {
            Hover(pointer, hit);
        }
        // In the frame of a release this does nothing, because Release has already cleared the
        // drag target.
        ProcessDrag(pointer);
    }
    if (const auto pointer = pointers.GetOr(MouseID(0))) {
        pointer->scrollDelta = Input::ScrollDelta();
        if (pointer->scrollDelta != Vector2()) {
            SendEvent(FindReceiver<IScrollReceiver>(hit), &IScrollReceiver::OnScroll, pointer);
        }
    }
}

void PointerInputModule::ProcessMousePress(Ref<PointerRecord> pointer, bool pressed, bool released) {
    if (pressed) {
        Press(pointer);
    }
    if (released) {
        Release(pointer);
    }
}

Ref<PointerEventSystem> PointerInputModule::System() const {
    return GetComponent<PointerEventSystem>();
}

Ref<PointerRecord> PointerInputModule::Track(int id, Vector2 position, Ref<WorldObject> hit) {
    const auto known = pointers.GetOr(id);
    const auto pointer = OrDefault(known);
    pointers.Set(id, pointer);
    // Must be worked out before the position is overwritten. A new id has no earlier position, so
    // it gets zero instead of a jump from the origin.
    pointer->delta = known ? position - pointer->position : Vector2();
    pointer->position = position;
    pointer->hit = hit;
    return pointer;
}

void PointerInputModule::Press(Ref<PointerRecord> pointer) {
    pointer->eligibleForClick = true;
    pointer->delta = Vector2();
    pointer->dragging = false;
    // Set anew for each press and before OnPotentialDrag is sent, because that is where receivers
    // such as ScrollBar and SliderWidget switch it off.
    pointer->useDragThreshold = true;
    pointer->pressPosition = pointer->position;
    // Clears the selection before OnPointerDown goes out, so a selection that the handler makes is
    // kept.
    if (FindReceiver<ISelectReceiver>(pointer->hit) != System()->Selected()) {
        System()->Select({});
    }

    const auto pressed = FindReceiver<IPressReceiver>(pointer->hit);
    SendEvent(pressed, &IPressReceiver::OnPointerDown, pointer);
    // An object that takes clicks but not presses still becomes the target, or Release could not
    // send it a click.
    pointer->pressTarget = pressed ? pressed : FindReceiver<IClickReceiver>(pointer->hit);
    CountClick(pointer, pointer->pressTarget);

    pointer->dragTarget = FindReceiver<IDragReceiver>(pointer->hit);
    SendEvent(pointer->dragTarget, &IDragReceiver::OnPotentialDrag, pointer);
}

void PointerInputModule::Release(Ref<PointerRecord> pointer) {
    const bool wasDragging = pointer->dragTarget && pointer->dragging;
    SendEvent(pointer->pressTarget, &IPressReceiver::OnPointerUp, pointer);
    // A click needs the release to be over the object that was pressed. If that object is also the
    // drag target, the click survives a drag, and then no drop is sent.
    if (pointer->eligibleForClick && pointer->pressTarget &&
        pointer->pressTarget == FindReceiver<IClickReceiver>(pointer->hit)) {
        SendEvent(pointer->pressTarget, &IClickReceiver::OnClick, pointer);
    } else if (wasDragging) {
        SendEvent(FindReceiver<IDropReceiver>(pointer->hit), &IDropReceiver::OnDrop, pointer);
    }
    pointer->eligibleForClick = false;
    pointer->pressTarget = nullptr;
    if (wasDragging) {
        // Sent after the drop and before the drag state is cleared, so the receiver still finds
        // itself in the record.
        SendEvent(pointer->dragTarget, &IDragReceiver::OnEndDrag, pointer);
    }
    pointer->dragging = false;
    pointer->dragTarget = nullptr;
}

void PointerInputModule::ProcessDrag(Ref<PointerRecord> pointer) {
    if (!pointer->dragTarget || pointer->delta == Vector2()) {
        return;
    }
    if (!pointer->dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up: with a
        // threshold of 10, steps of 1 start the drag at the tenth.
        const float way = Vector2::Distance(pointer->pressPosition, pointer->position);
        if (pointer->useDragThreshold && way < static_cast<float>(System()->dragThreshold)) {
            return;
        }
        pointer->dragging = true;
        SendEvent(pointer->dragTarget, &IDragReceiver::OnBeginDrag, pointer);
    }
    // Once another object takes the drag, as a ScrollArea can from a control inside it, the press
    // is called off: its target gets an up event and no click will follow.
    if (pointer->pressTarget != pointer->dragTarget) {
        SendEvent(pointer->pressTarget, &IPressReceiver::OnPointerUp, pointer);
        pointer->eligibleForClick = false;
        pointer->pressTarget = nullptr;
    }
    SendEvent(pointer->dragTarget, &IDragReceiver::OnDrag, pointer);
}

}  // namespace Engine

namespace Engine {}  // namespace Engine
