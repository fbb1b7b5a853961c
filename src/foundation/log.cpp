#include "foundation/log.h"

#include <cstdio>
#include <set>
#include <unordered_set>

#include "foundation/repeat_folding.h"

namespace Foundation {
namespace {

LogSink currentSink;
std::array<int, EnumCount<LogLevel>()> loggedCounts;

void WriteToStandardError(LogLevel level, std::string_view message) {
    static constexpr std::array kLabels{"info", "warning", "error"};
    static_assert(kLabels.size() == EnumCount<LogLevel>());
    std::fprintf(stderr, "[%s] %.*s\n", kLabels[static_cast<size_t>(level)], static_cast<int>(message.size()),
                 message.data());
}

/// Standard error says a message that comes again and again once, and how often it came once another message follows,
/// a sink is set or the program ends: an error that a frame's callback throws comes again in every frame. A sink is
/// given every message, and the counts count every message.
RepeatFolding& StandardError() {
    static RepeatFolding folding(WriteToStandardError);
    return folding;
}

void WriteLog(LogLevel level, std::string_view message) {
    ++loggedCounts[static_cast<size_t>(level)];
    if (currentSink) {
        currentSink(level, message);
    } else {
        StandardError().Write(level, message);
    }
}

}  // namespace

void LogInfo(std::string_view message) {
    WriteLog(LogLevel::Info, message);
}

void LogWarning(std::string_view message) {
    WriteLog(LogLevel::Warning, message);
}

void LogError(std::string_view message) {
    WriteLog(LogLevel::Error, message);
}

void WarnNotSupported(std::string_view feature) {
    // Called on every frame by whatever stands in for an unwritten feature, so a repeat must cost next to nothing. Its
    // callers pass literals, so a text seen before at the same address is a repeat without comparing it; an equal text
    // at another address still warns only once.
    static std::unordered_set<const char*> seenAt;
    if (!seenAt.insert(feature.data()).second) {
        return;
    }
    static std::set<std::string, std::less<>> warned;
    if (warned.emplace(feature).second) {
        LogWarning("Not supported yet: " + std::string(feature));
    }
}

LogSink SetLogSink(LogSink sink) {
    StandardError().Flush();
    return std::exchange(currentSink, std::move(sink));
}

void RepeatFolding::Write(LogLevel level, std::string_view message) {
    if (any && level == lastLevel && message == last) {
        ++repeats;
        return;
    }
    Flush();
    any = true;
    lastLevel = level;
    last = message;
    out(level, message);
}

void RepeatFolding::Flush() {
    if (repeats > 0) {
        out(lastLevel, "(repeated " + std::to_string(repeats) + (repeats == 1 ? " time)" : " times)"));
    }
    repeats = 0;
    any = false;
}

int LoggedCount(LogLevel level) {
    return loggedCounts[static_cast<size_t>(level)];
}

}  // namespace Foundation
