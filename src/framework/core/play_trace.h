#pragma once

namespace QarnFramework {

/// What the game writes to the log as it plays, when the player asks for it, for a designer who wants to see why
/// nothing happened: each event step that runs and the step it goes on to, and each battle AI step and what came of
/// it. Each line begins "trace event" or "trace ai". Off, which it is unless asked, it costs the test of a flag.
class PlayTrace {
public:
    static bool Events() { return events; }
    static bool AI() { return ai; }
    static void Set(bool tracesEvents, bool tracesAI);
    /// Logs "trace " and the line.
    static void Write(const std::string& line);

private:
    static inline bool events = false;
    static inline bool ai = false;
};

}  // namespace QarnFramework
