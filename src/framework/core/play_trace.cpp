#include "framework/core/play_trace.h"

namespace QarnFramework {

void PlayTrace::Set(bool tracesEvents, bool tracesAI) {
    events = tracesEvents;
    ai = tracesAI;
}

void PlayTrace::Write(const std::string& line) {
    LogInfo("trace " + line);
}

}  // namespace QarnFramework
