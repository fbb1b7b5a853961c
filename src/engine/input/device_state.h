#pragma once

#include <bitset>

#include "engine/input/input.h"

namespace Engine {

/// What the devices' events add up to in one frame.
class DeviceState {
public:
    /// A set of keys, to which a code out of range never belongs.
    class Keys {
    public:
        bool Has(KeyCode key) const { return IsValid(key) && bits[static_cast<int>(key)]; }
        bool Any() const { return bits.any(); }
        void Set(KeyCode key, bool member);

    private:
        static bool IsValid(KeyCode key) { return key > KeyCode::None && static_cast<int>(key) < kKeyCodeCount; }

        std::bitset<kKeyCodeCount> bits;
    };

    /// Forgets what lasts for one frame only.
    void BeginFrame();
    /// True for an event that would hide one of this frame, as the release of a key that has just been pressed does.
    bool MustWait(const InputEvent& event) const;
    void Apply(const InputEvent& event);

    Keys pressed, held, released;
    Vector2 mousePosition;
    Vector2 mouseMotion;
    Vector2 scroll;
    std::array<float, kPadAxisCount> padAxes{};
    List<Touch> touches;
    std::string text;
    std::vector<InputEvent> events;

private:
    void Take(const KeyEvent& event);
    void Take(const TextEvent& event) { text += event.text; }
    void Take(const MouseMoveEvent& event);
    void Take(const ScrollEvent& event) { scroll += event.amount; }
    void Take(const TouchEvent& event);
    void Take(const PadAxisEvent& event);
    void ActAsMouse(const TouchEvent& event);
    int TouchIndex(int finger) const;

    std::optional<int> mouseFinger;
    bool mouseSeen = false;
};

}  // namespace Engine
