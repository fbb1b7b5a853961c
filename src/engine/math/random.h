#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "engine/math/vector.h"

/// The game's one stream of random numbers. A seed gives the same stream on every platform.
namespace Engine::Random {

/// Restarts the stream, and forgets injected draws.
void Seed(std::uint64_t seed);

/// The bounds may come in either order. `max` is never drawn, unless it equals `min`.
int Range(int min, int max);
/// The bounds may come in either order, and both can be drawn.
float Range(float min, float max);
/// In 0..1, both included.
float Value();

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();

/// Decides the next draws, for tests: 0 gives the result nearest to `min`, 1 the one nearest to `max`.
void Inject(std::initializer_list<float> fractions);
/// Decides every draw that `Inject` has not, until the next `Seed`.
void InjectAlways(float fraction);
/// The number of draws since the last `Seed`.
int DrawCount();

/// The stream as it stood when this was made: its place, what tests decided of the next draws and its count of draws.
/// Given back, the draws made since are undone, so that what only looks at the game (such as the play trace working
/// out a reason) leaves the game's draws as they were.
class Kept {
public:
    Kept();
    ~Kept();
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

    /// Puts the stream back as it stood when kept; it may be given back more than once.
    void GiveBack() const;

private:
    struct Stand;
    std::unique_ptr<Stand> stand;
};

}  // namespace Engine::Random
