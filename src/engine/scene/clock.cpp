/*
 * Answers every question about the time from one of two sources: the system clock, or a simulated
 * start plus the engine's own real-time count. UniversalSeconds picks the source and the other
 * readings derive from it, so they all switch together.
 */
#include "engine/scene/clock.h"

#include <chrono>
#include <ctime>

#include "engine/scene/time.h"

namespace Engine::Clock {
namespace {

struct Simulation {
    double secondsAtStart;
    int zoneOffset;
};

std::optional<Simulation> simulation;

long DeviceZoneOffset(double universalSeconds) {
    const auto time = static_cast<std::time_t>(universalSeconds);
    std::tm local{};
    return localtime_r(&time, &local) ? local.tm_gmtoff : 0;
}

}  // namespace

double UniversalSeconds() {
    if (simulation) {
        return simulation->secondsAtStart + Time::RealNow();
    }
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double LocalSeconds() {
    const double now = UniversalSeconds();
    return now + static_cast<double>(simulation ? simulation->zoneOffset : DeviceZoneOffset(now));
}

double Seconds(bool universal) {
    return universal ? UniversalSeconds() : LocalSeconds();
}

double LocalSecondsOfDay() {
    constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;
    const double local = LocalSeconds();
    // Rounding down keeps the result from 0 up to 86400 even before 1970: -3600 becomes -3600 +
    // 86400 = 82800, which is 23:00.
    return local - std::floor(local / kSecondsPerDay) * kSecondsPerDay;
}

void Simulate(double universalSeconds, int zoneOffsetSeconds) {
    // The time already run is taken off because UniversalSeconds adds it back.
    simulation = {universalSeconds - Time::RealNow(), zoneOffsetSeconds};
}

void Reset() {
    simulation.reset();
}

}  // namespace Engine::Clock
