/*
 * Answers the game's questions about input from one shared state that Step renews once a frame.
 * Post only queues an event; Step clears the last frame, applies the queue up to the first event
 * that must wait, and then advances the axes, which read the devices just updated. Key and button
 * queries share their lookups through a member pointer to the pressed, held or released set, and
 * named queries go through ForEachAxisNamed, which visits each entry of that name.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/input/cursor.h"
#include "engine/input/device_state.h"
#include "engine/render/screen.h"

namespace Engine::Input {
namespace {

using Keys = DeviceState::Keys;

struct AxisState {
    InputAxis definition;
    float raw = 0;
    float smoothed = 0;
};

std::vector<AxisState> AtRest(const List<InputAxis>& definitions) {
    std::vector<AxisState> axes;
    for (const auto& definition : definitions) {
        axes.push_back({definition});
    }
    return axes;
}

struct State {
    DeviceState devices;
    std::deque<InputEvent> posted;
    std::vector<AxisState> axes = AtRest(DefaultInputAxes());
    List<std::string> unknownNames;
    bool resting = false;
    bool mousePresent = true;
    bool touchSupported = false;
};

State& Current() {
    // Built on the first call, so code that runs during static initialization finds it ready.
    static State state;
    return state;
}

bool Has(Keys DeviceState::*keys, KeyCode key) {
    const State& state = Current();
    return !state.resting && (state.devices.*keys).Has(key);
}

bool HasAny(Keys DeviceState::*keys, const List<KeyCode>& candidates) {
    const State& state = Current();
    if (state.resting) {
        return false;
    }
    const Keys& set = state.devices.*keys;
    for (const KeyCode key : candidates) {
        if (set.Has(key)) {
            return true;
        }
    }
    return false;
}

template <class Visit>
void ForEachAxisNamed(const std::string& name, Visit visit) {
    bool known = false;
    for (const AxisState& axis : Current().axes) {
        if (axis.definition.name == name) {
            known = true;
            visit(axis);
        }
    }
    // Names already reported are remembered until Reset, so a query repeated every frame logs one
    // warning.
    if (!known && !Current().unknownNames.Contains(name)) {
        Current().unknownNames.Add(name);
        LogWarning("The game defines no input axis or button named \"" + name + "\".");
    }
}

bool ButtonIn(Keys DeviceState::*keys, const std::string& name) {
    bool found = false;
    ForEachAxisNamed(name, [&](const AxisState& axis) {
        // Negative keys count as well: with the default axes, holding either A or D makes
        // ButtonHeld("Horizontal") true.
        found = found || HasAny(keys, axis.definition.positive) || HasAny(keys, axis.definition.negative);
    });
    return found;
}

float Strongest(float AxisState::*value, const std::string& name) {
    float strongest = 0;
    ForEachAxisNamed(name, [&](const AxisState& axis) {
        // Compares distance from rest but keeps the sign: keys at 0.3 and a stick at -0.8 give
        // -0.8. At equal distance the entry defined first wins.
        if (Math::Abs(axis.*value) > Math::Abs(strongest)) {
            strongest = axis.*value;
        }
    });
    return strongest;
}

float ReadSource(const InputAxis& axis) {
    const DeviceState& devices = Current().devices;
    switch (axis.source) {
        case AxisSource::Keys:
            // Opposite keys held together cancel out to 0. Sensitivity is not applied here,
            // because Advance uses it as the speed for keys.
            return static_cast<float>(HasAny(&DeviceState::held, axis.positive) -
                                      HasAny(&DeviceState::held, axis.negative));
        case AxisSource::MouseX:
            return devices.mouseMotion.x * axis.sensitivity;
        case AxisSource::MouseY:
            return devices.mouseMotion.y * axis.sensitivity;
        case AxisSource::Wheel:
            return devices.scroll.y * axis.sensitivity;
        case AxisSource::Pad: {
            const float deflection = devices.padAxes.at(static_cast<int>(axis.padAxis));
            // Rescales what lies beyond the dead zone so that the value grows from 0 instead of
            // jumping. With a dead zone of 0.2, a deflection of -0.6 gives -(0.6 - 0.2) / (1 -
            // 0.2) = -0.5, times the sensitivity.
            return Math::Sign(deflection) * Math::InverseLerp(axis.deadZone, 1, Math::Abs(deflection)) *
                   axis.sensitivity;
        }
    }
    return 0;
}

void Advance(AxisState& axis, float deltaTime) {
    const InputAxis& definition = axis.definition;
    axis.raw = definition.invert ? -ReadSource(definition) : ReadSource(definition);
    // Only keys are smoothed; for every other source Axis and RawAxis read the same.
    if (definition.source != AxisSource::Keys) {
        axis.smoothed = axis.raw;
        return;
    }
    // A negative product means that the keys now pull away from the side on which the value still
    // is.
    if (definition.snap && axis.raw * axis.smoothed < 0) {
        axis.smoothed = 0;
    }
    const float speed = axis.raw == 0 ? definition.gravity : definition.sensitivity;
    // At a sensitivity of 3 and steps of 0.1 s, a held key gives 0.3, 0.6, 0.9 and then 1. A frame
    // time of 0 adds no movement, while the raw value still follows the keys.
    axis.smoothed = Math::MoveTowards(axis.smoothed, axis.raw, speed * deltaTime);
}

}  // namespace

bool KeyPressed(KeyCode key) {
    return Has(&DeviceState::pressed, key);
}
bool KeyHeld(KeyCode key) {
    return Has(&DeviceState::held, key);
}
bool KeyReleased(KeyCode key) {
    return Has(&DeviceState::released, key);
}
bool AnyKeyPressed() {
    return !Current().resting && Current().devices.pressed.Any();
}

bool ButtonPressed(const std::string& name) {
    return ButtonIn(&DeviceState::pressed, name);
}
bool ButtonHeld(const std::string& name) {
    return ButtonIn(&DeviceState::held, name);
}
bool ButtonReleased(const std::string& name) {
    return ButtonIn(&DeviceState::released, name);
}
float Axis(const std::string& name) {
    return Strongest(&AxisState::smoothed, name);
}
float RawAxis(const std::string& name) {
    return Strongest(&AxisState::raw, name);
}

void ResetAxes() {
    // The flag hides the key sets without clearing them, and the next Step lifts it. Mouse
    // position, scroll, touches and typed text are still reported meanwhile.
    Current().resting = true;
    for (AxisState& axis : Current().axes) {
        axis.raw = axis.smoothed = 0;
    }
}

bool MousePressed(int button) {
    return KeyPressed(MouseButtonKey(button));
}
bool MouseHeld(int button) {
    return KeyHeld(MouseButtonKey(button));
}
bool MouseReleased(int button) {
    return KeyReleased(MouseButtonKey(button));
}

Vector3 MousePosition() {
    return Vector3(Cursor::Lock() == CursorLock::Locked ? Screen::Size() / 2 : Current().devices.mousePosition);
}

Vector2 ScrollDelta() {
    return Current().devices.scroll;
}
bool MousePresent() {
    return Current().mousePresent;
}

const List<Touch>& Touches() {
    return Current().devices.touches;
}
int TouchCount() {
    return Touches().Count();
}
bool TouchSupported() {
    return Current().touchSupported;
}

const std::string& TypedText() {
    return Current().devices.text;
}
const std::vector<InputEvent>& Events() {
    return Current().devices.events;
}

void Post(const InputEvent& event) {
    Current().posted.push_back(event);
}

List<std::string> AxisNames() {
    List<std::string> names;
    for (const AxisState& axis : Current().axes) {
        // The defaults alone define "Horizontal" and "Vertical" twice, for keys and for the pad.
        names.AddUnique(axis.definition.name);
    }
    return names;
}

void DefineAxes(const List<InputAxis>& axes) {
    // Starts from the defaults and not from the current axes, so a second call discards what the
    // first one defined. One own "Horizontal" removes both default entries of that name, keys and
    // pad. All axes begin at 0 again.
    List<InputAxis> all = DefaultInputAxes();
    all.RemoveIf([&](const InputAxis& standard) {
        return axes.Any([&](const InputAxis& own) { return own.name == standard.name; });
    });
    all.AddRange(axes);
    Current().axes = AtRest(all);
}

void SetDevices(bool mousePresent, bool touchSupported) {
    Current().mousePresent = mousePresent;
    Current().touchSupported = touchSupported;
}

void Step(float deltaTime) {
    State& state = Current();
    state.resting = false;
    state.devices.BeginFrame();
    // Stopping at the first event that must wait keeps the order of the queue, even between
    // unrelated keys. If A goes down and up and then B goes down, all posted at once, the first
    // frame sees A pressed and the second sees A released and B pressed.
    while (!state.posted.empty() && !state.devices.MustWait(state.posted.front())) {
        state.devices.Apply(state.posted.front());
        state.posted.pop_front();
    }
    state.touchSupported = state.touchSupported || TouchCount() > 0;
    for (AxisState& axis : state.axes) {
        Advance(axis, deltaTime);
    }
}

void Reset() {
    // This also drops events that are still queued and brings back the default axes.
    Current() = {};
    Cursor::Reset();
}

}  // namespace Engine::Input
