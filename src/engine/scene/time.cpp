/*
 * Keeps one set of clocks for the frame loop. Each frame, Advance moves real and scaled time on,
 * and NextFixedStep is then called until it returns false, each step bringing simulated time
 * closer to scaled time. The call that returns false also clears the flag that makes Delta report
 * the step's length, so the loop has to run to its end before code outside physics reads Delta.
 */
#include "engine/scene/time.h"

namespace Engine::Time {
namespace {

/// Frame times are floats, whose sum may fall a hair short of the round number that was asked for.
constexpr double kSlack = 1e-6;
/// These two bound the number of physics steps in a frame.
constexpr float kMaxScale = 100;
constexpr float kMinFixedDelta = 0.0001f;

struct Clocks {
    double scaled = 0;
    double real = 0;
    double simulated = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    int frame = 0;
    bool inFixedStep = false;
};

Clocks clocks;

}  // namespace

float Delta() {
    return clocks.inFixedStep ? clocks.fixedDelta : clocks.delta;
}
float UnscaledDelta() {
    return clocks.realDelta;
}
float Now() {
    return static_cast<float>(clocks.scaled);
}
float UnscaledNow() {
    return RealNow();
}
float RealNow() {
    return static_cast<float>(clocks.real);
}
float SinceSceneLoad() {
    return static_cast<float>(clocks.scaled - clocks.sceneLoadedAt);
}
int FrameCount() {
    return clocks.frame;
}
float Scale() {
    return clocks.scale;
}

void SetScale(float scale) {
    // NaN fails this comparison too, and so is refused.
    if (scale >= 0) {
        clocks.scale = std::min(scale, kMaxScale);
    } else {
        LogWarning("The time scale cannot be " + ToString(scale));
    }
}

float FixedDelta() {
    return clocks.fixedDelta;
}
void SetFixedDelta(float seconds) {
    // With the minimum as the first argument, NaN yields the minimum.
    clocks.fixedDelta = std::max(kMinFixedDelta, seconds);
}

double PreciseNow() {
    return clocks.scaled;
}
bool HasReached(double time) {
    return clocks.scaled + kSlack >= time;
}

void Advance(float seconds) {
    ++clocks.frame;
    clocks.realDelta = seconds;
    clocks.delta = seconds * clocks.scale;
    clocks.real += clocks.realDelta;
    clocks.scaled += clocks.delta;
    Routines::BeginFrame(clocks.scaled, clocks.real);
}

bool NextFixedStep() {
    // With steps of 0.02, a first frame of 0.05 gives steps to 0.02 and 0.04, then false; the 0.01
    // left over counts towards the next frame.
    clocks.inFixedStep = HasReached(clocks.simulated + clocks.fixedDelta);
    if (clocks.inFixedStep) {
        clocks.simulated += clocks.fixedDelta;
    }
    return clocks.inFixedStep;
}

void MarkSceneLoad() {
    clocks.sceneLoadedAt = clocks.scaled;
}
void Reset() {
    clocks = {};
}

}  // namespace Engine::Time
