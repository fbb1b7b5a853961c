/*
 * Gathers times and memory sizes of a run and formats them as text. Each frame is bracketed by
 * `FrameBegins` and `FrameEnded`; `TakeFinalCounts` then reads the heap, and `Report` prints what
 * was stored. Without `TakeFinalCounts`, the collection and end figures stay 0, apart from the
 * peak, which `Report` reads itself.
 */
#include "player/run_figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

namespace Player {

namespace {

using Seconds = std::chrono::duration<double>;

/// The most memory that the process has held, in megabytes.
double PeakResidentSize() {
    // Linux gives `ru_maxrss` in kilobytes, so 204800 becomes 200 MB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The memory that the process holds now, in megabytes.
double ResidentSize() {
    // The second number of `statm` counts resident pages: 25600 pages of 4096 bytes make 100 MB.
    // If the file cannot be read, the result is 0.
    long pages = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

void RunFigures::FrameBegins() {
    frameBegan = WallClock::now();
}

void RunFigures::FrameEnded() {
    // Read first, so that asking for the peak memory below does not count towards the frame.
    const auto now = WallClock::now();
    const double took = Seconds(now - frameBegan).count();
    if (frames == 0) {
        firstFrameDone = Seconds(now - started).count();
        peakAtFirstFrame = PeakResidentSize();
    }
    ++frames;
    frameTime += took;
    longestFrame = std::max(longestFrame, took);
}

void RunFigures::TakeFinalCounts() {
    // Both are read before the collection below, which would otherwise count among those of the
    // game.
    collections = Heap::CollectionCount();
    longestCollection = Heap::LongestCollection();
    // Garbage that waits for the next collection would hide whether the game holds more than it did.
    Heap::CollectCycles();
    liveObjects = Heap::LiveCount();
    residentAtEnd = ResidentSize();
}

std::string RunFigures::Report() const {
    // A run without a frame reports an average of 0 instead of dividing by zero.
    const double average = frames > 0 ? frameTime / frames : 0;
    return "start to first frame: " + Fixed(firstFrameDone * 1000, 1) + " ms, " + Fixed(peakAtFirstFrame, 1) + " MB\n" +
           "frames: " + ToString(frames) + ", " + Fixed(average * 1000, 3) + " ms on average, the longest " +
           Fixed(longestFrame * 1000, 2) + " ms\n" + "collections: " + ToString(collections) + ", the longest " +
           Fixed(longestCollection * 1000, 2) + " ms\n" + "at the end: " + ToString(liveObjects) + " live objects, " +
           Fixed(residentAtEnd, 1) + " MB resident, " + Fixed(PeakResidentSize(), 1) + " MB at most\n";
}

}  // namespace Player
