#pragma once

#include <map>

#include "engine/input/input_event.h"

namespace Player {

/// Presses random keys and clicks random places, the same ones for the same seed. It has its own stream of numbers,
/// so that the game's draws do not change what it presses, nor its presses what the game draws.
class RandomInput {
public:
    explicit RandomInput(std::uint64_t seed);

    /// Posts this frame's input; the first frame is 0. Call it before each frame.
    void Feed(int frame);
    /// Lets go of every key that is held, and presses nothing until the next `Feed`.
    void ReleaseAll();

private:
    std::uint64_t Next();
    int Below(int bound);
    float Fraction();

    void StartSomething(int frame);
    void Hold(Engine::KeyCode key, int frame, int frames);
    void Click(Engine::KeyCode button, int frame);
    Engine::Vector2 SomePlace();

    std::uint64_t state;
    /// Releases and other input that is due, by frame.
    std::multimap<int, Engine::InputEvent> due;
};

}  // namespace Player
