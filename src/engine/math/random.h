#pragma once

#include <cstdint>
#include <initializer_list>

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

}  // namespace Engine::Random
