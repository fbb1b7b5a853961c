/*
 * Collects log messages in memory, one list per level, so that a test can check them. Begin
 * empties the lists and installs the sink that fills them. Taking a message also removes it, so
 * what remains is what no test code has claimed.
 */
#include "support/test_log.h"

#include <filesystem>

namespace {

// Indexed by the numeric value of LogLevel, so that value must stay below 3.
std::array<List<std::string>, 3> messages;

List<std::string>& Messages(LogLevel level) {
    return messages[static_cast<size_t>(level)];
}

bool TakeContaining(LogLevel level, std::string_view part) {
    return Messages(level).RemoveIf([&](const std::string& message) { return Text::Contains(message, part); }) > 0;
}

}  // namespace

void TestLog::Begin() {
    messages = {};
    SetLogSink([](LogLevel level, std::string_view message) { Messages(level).Add(std::string(message)); });
}

List<std::string> TestLog::TakeErrors() {
    // Leaves an empty list behind, so a second call returns only errors logged since.
    return std::exchange(Messages(LogLevel::Error), {});
}

List<std::string> TestLog::TakeWarnings() {
    return std::exchange(Messages(LogLevel::Warning), {});
}

List<std::string> TestLog::TakeInfos() {
    return std::exchange(Messages(LogLevel::Info), {});
}

List<std::string> TestLog::TakeInfosStartingWith(std::string_view start) {
    List<std::string> starting;
    for (const auto& line : TakeInfos()) {
        if (line.starts_with(start)) {
            starting.Add(line);
        }
    }
    return starting;
}

bool TestLog::TakeError(std::string_view part) {
    return TakeContaining(LogLevel::Error, part);
}

bool TestLog::TakeWarning(std::string_view part) {
    return TakeContaining(LogLevel::Warning, part);
}

// From /src/build/debug/tests the three parents are /src/build/debug, /src/build and /src. An
// absolute `path` would replace that root.
std::string SourcePath(std::string_view path) {
    // The programs lie in build/<preset>. A path compiled in would tie the compiler's cache to one checkout.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path().parent_path() / path;
}
