#pragma once

#include "foundation/log.h"

namespace Foundation {

/// Passes messages on to `out`, but a message that repeats the one before it only counts. The count is told as
/// "(repeated N times)", at the level of the message, before the next other message or on `Flush`, which also forgets
/// the message.
class RepeatFolding {
public:
    explicit RepeatFolding(LogSink out) : out(std::move(out)) {}
    RepeatFolding(const RepeatFolding&) = delete;
    RepeatFolding& operator=(const RepeatFolding&) = delete;
    ~RepeatFolding() { Flush(); }

    void Write(LogLevel level, std::string_view message);
    void Flush();

private:
    LogSink out;
    LogLevel lastLevel = LogLevel::Info;
    std::string last;
    bool any = false;
    int repeats = 0;
};

}  // namespace Foundation
