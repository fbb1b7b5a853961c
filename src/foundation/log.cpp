#include "foundation/log.h"

#include <cstdio>
#include <set>
#include <unordered_set>

namespace Foundation {
namespace {

LogSink currentSink;
std::array<int, 3> loggedCounts;

void WriteLog(LogLevel level, std::string_view message) {
    static constexpr std::array kLabels{"info", "warning", "error"};
    const auto index = static_cast<size_t>(level);
    ++loggedCounts[index];
    if (currentSink) {
        currentSink(level, message);
    } else {
        std::fprintf(stderr, "[%s] %.*s\n", kLabels[index], static_cast<int>(message.size()), message.data());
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
    return std::exchange(currentSink, std::move(sink));
}

int LoggedCount(LogLevel level) {
    return loggedCounts[static_cast<size_t>(level)];
}

}  // namespace Foundation
