#pragma once

#include <chrono>

namespace Player {

/// Measures a run for `--stats`: how soon the first frame was done, how long frames and collections took, and how
/// many objects and how much memory the game holds at the end.
class RunFigures {
public:
    using WallClock = std::chrono::steady_clock;

    /// Measured from `started`, which is best taken as `main` begins.
    explicit RunFigures(WallClock::time_point started) : started(started) {}

    void FrameBegins();
    void FrameEnded();
    /// Figures of the game as it stands; call it before the game stops.
    void TakeFinalCounts();
    /// Lines for standard output.
    std::string Report() const;

private:
    WallClock::time_point started;
    WallClock::time_point frameBegan;
    double firstFrameDone = 0;
    double peakAtFirstFrame = 0;
    int frames = 0;
    double frameTime = 0;
    double longestFrame = 0;
    int collections = 0;
    double longestCollection = 0;
    int liveObjects = 0;
    double residentAtEnd = 0;
};

}  // namespace Player
