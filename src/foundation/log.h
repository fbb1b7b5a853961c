#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Foundation {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

/// Warns, the first time only, that a project asks for a feature that is missing.
void WarnNotSupported(std::string_view feature);

/// Sends messages to `sink`, or to standard error when it is empty. Returns the sink that it replaces.
LogSink SetLogSink(LogSink sink);

/// How many messages of a level have been logged since the program started.
int LoggedCount(LogLevel level);

}  // namespace Foundation
