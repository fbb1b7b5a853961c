#pragma once

#include "framework/core/play_trace.h"

namespace QarnFramework {

/// The lines that the play trace of events writes while `play` runs, of those that hold `words`.
template <class Play>
List<std::string> TracedEventLines(std::string_view words, Play play) {
    TestLog::TakeInfos();
    PlayTrace::Set(/*tracesEvents=*/true, /*tracesAI=*/false);
    play();
    PlayTrace::Set(false, false);
    return TestLog::TakeInfos().Filter(
        [words](const std::string& line) { return line.find(words) != std::string::npos; });
}

}  // namespace QarnFramework
