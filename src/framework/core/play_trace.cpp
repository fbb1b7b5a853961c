#include "framework/core/play_trace.h"

#include "framework/core/engine_wrapper.h"

namespace QarnFramework {

void PlayTrace::Set(bool tracesEvents, bool tracesAI, bool tracesControls, bool tracesResearch) {
    events = tracesEvents;
    ai = tracesAI;
    controls = tracesControls;
    research = tracesResearch;
}

void PlayTrace::Write(const std::string& line) {
#ifndef NDEBUG
    if (!EngineWrapper::KeptDraws::Held() && EngineWrapper::DrawCount() != drawsWhenAsked) {
        LogError("The play trace drew " + std::to_string(EngineWrapper::DrawCount() - drawsWhenAsked) +
                 " random numbers since it was last asked, for the line \"" + line +
                 "\": what it tests again to name a reason must hold an EngineWrapper::KeptDraws");
    }
#endif
    LogInfo("trace " + line);
}

#ifndef NDEBUG
// The mark moves at every asking, so the check sees what is drawn between the last asking and the line. A flag is asked
// after the game's own draws that a line tells of, not before them; a writer that is handed a worded reason tests
// `EventsForWriter`, which leaves the mark where its caller's asking put it, so the wording is seen too. A reason
// worded in one frame and written in a later one, after other askings, is not seen.
bool PlayTrace::Asked(bool on) {
    if (on) {
        drawsWhenAsked = EngineWrapper::DrawCount();
    }
    return on;
}
#endif

}  // namespace QarnFramework
