/*
 * Folds input events into the state of one frame. BeginFrame clears what lasted a single frame;
 * then each event is put to MustWait and, if it may go on, to Apply, which logs it and hands it to
 * the Take for its type. The finger that stands for the mouse sends mouse events of its own back
 * through Apply, so they reach the log and the key sets as real ones do.
 */
#include "engine/input/device_state.h"

namespace Engine {
namespace {

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

}  // namespace

void DeviceState::Keys::Set(KeyCode key, bool member) {
    // The bitset's operator[] does not check its index, so a code out of range has to stop here.
    if (IsValid(key)) {
        bits[static_cast<int>(key)] = member;
    }
}

void DeviceState::BeginFrame() {
    pressed = released = {};
    mouseMotion = scroll = {};
    text.clear();
    events.clear();
    // A finished touch stays listed through its last frame; it must go before the loop below
    // overwrites the phases.
    touches.RemoveIf([](const Touch& touch) { return IsOver(touch.phase); });
    for (int i = 0; i < touches.Count(); ++i) {
        touches[i].phase = TouchPhase::Stationary;
        touches[i].delta = {};
    }
}

bool DeviceState::MustWait(const InputEvent& event) const {
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // Down, up and down again of one key therefore take three frames.
        return key->down ? released.Has(key->key) : pressed.Has(key->key);
    }
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        const int index = TouchIndex(touch->finger);
        if (index >= 0) {
            const TouchPhase phase = touches[index].phase;
            return IsOver(phase) || (phase == TouchPhase::Began && IsOver(touch->phase));
        }
    }
    return false;
}

void DeviceState::Apply(const InputEvent& event) {
    events.push_back(event);
    std::visit([this](const auto& specific) { Take(specific); }, event);
}

void DeviceState::Take(const KeyEvent& event) {
    if (held.Has(event.key) != event.down) {
        held.Set(event.key, event.down);
        (event.down ? pressed : released).Set(event.key, true);
    }
}

void DeviceState::Take(const MouseMoveEvent& event) {
    // The first position only says where the mouse has been all along.
    mouseMotion += event.motion.value_or(mouseSeen ? event.position - mousePosition : Vector2());
    mousePosition = event.position;
    mouseSeen = true;
}

void DeviceState::Take(const PadAxisEvent& event) {
    padAxes.at(static_cast<int>(event.axis)) = Math::Clamp(event.value, -1.0f, 1.0f);
}

void DeviceState::Take(const TouchEvent& event) {
    const int index = TouchIndex(event.finger);
    if (index >= 0) {
        Touch& touch = touches[index];
        // Several moves in one frame add up: x from 10 to 15 to 12 leaves a delta of 5 - 3 = 2.
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        if (IsOver(event.phase)) {
            touch.phase = event.phase;
        } else if (touch.phase != TouchPhase::Began && touch.delta != Vector2()) {
            touch.phase = TouchPhase::Moved;
        }
    } else if (event.phase == TouchPhase::Began) {
        if (touches.IsEmpty()) {
            mouseFinger = event.finger;
        }
        touches.Add({event.finger, TouchPhase::Began, event.position, {}});
    }
    if (mouseFinger == event.finger) {
        ActAsMouse(event);
    }
}

void DeviceState::ActAsMouse(const TouchEvent& event) {
    // The explicit zero motion keeps a finger from turning the mouse axes. The position goes
    // first, so that the press already happens under the finger.
    Apply(MouseMoveEvent{event.position, Vector2()});
    if (event.phase == TouchPhase::Began) {
        Apply(KeyEvent{KeyCode::MouseLeft, true});
    } else if (IsOver(event.phase)) {
        Apply(KeyEvent{KeyCode::MouseLeft, false});
        mouseFinger.reset();
    }
}

int DeviceState::TouchIndex(int finger) const {
    return touches.FindIndex([finger](const Touch& touch) { return touch.finger == finger; });
}

}  // namespace Engine
