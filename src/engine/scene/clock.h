#pragma once

/// The calendar clock, in seconds since 1970-01-01 00:00.
namespace Engine::Clock {

double UniversalSeconds();
/// What the device's clock shows, so the offset of its time zone is included.
double LocalSeconds();
/// The universal seconds, or the local ones.
double Seconds(bool universal);
/// The local seconds since midnight.
double LocalSecondsOfDay();

/// Makes runs repeatable: from now on the clock starts at this time and moves with the frames alone.
void Simulate(double universalSeconds, int zoneOffsetSeconds = 0);
/// Back to the device's clock.
void Reset();

}  // namespace Engine::Clock
