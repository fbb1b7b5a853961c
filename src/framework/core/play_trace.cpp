#include "framework/core/play_trace.h"

namespace QarnFramework {

void PlayTrace::Set(bool tracesEvents, bool tracesAI, bool tracesControls, bool tracesResearch) {
    events = tracesEvents;
    ai = tracesAI;
    controls = tracesControls;
    research = tracesResearch;
}

void PlayTrace::Write(const std::string& line) {
    LogInfo("trace " + line);
}

}  // namespace QarnFramework
