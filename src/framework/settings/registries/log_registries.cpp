/*
 * Sets up the registries for log types, logs and log texts, which form a chain: a text names its
 * log by index, and a log names its type. The two searches follow the chain downwards by scanning
 * the whole list, while the type path follows it upwards from a text.
 */
#include "framework/settings/registries/log_registries.h"

#include "framework/core/qarn.h"
#include "framework/journal/logs/log.h"

namespace QarnFramework {

QARN_CLASS(LogTypesSettings, LanguageRegistry<LogType>) {}

LogTypesSettings::LogTypesSettings() : LanguageRegistry({.file = "logTypes"}) {}

QARN_CLASS(LogsSettings, LanguageRegistry<Log>) {}

LogsSettings::LogsSettings()
    : LanguageRegistry({.file = "logs", .typeField = "logTypeID", .typeKind = QarnDataType::LogType}) {}

QARN_CLASS(LogTextsSettings, Registry<LogText>) {}

LogTextsSettings::LogTextsSettings()
    : Registry({.file = "logTexts", .label = "LogText", .defaults = {"Default Text"}}) {}

// Gives indexes in registry order, and an empty list when no log has the type.
List<int> LogsSettings::GetLogs(int logTypeID) {
    List<int> logs;
    for (int index = 0; index < Count(); ++index) {
        if (data[index]->logTypeID == logTypeID) {
            logs.Add(index);
        }
    }
    return logs;
}

List<int> LogTextsSettings::GetLogTexts(int logID) {
    List<int> texts;
    for (int index = 0; index < Count(); ++index) {
        if (data[index]->logID == logID) {
            texts.Add(index);
        }
    }
    return texts;
}

std::optional<std::string> LogTextsSettings::TypePath(int index) {
    auto logs = Qarn::Logs();
    auto log = logs->Get(data[index]->logID);
    // A text whose log is not found gets an empty type name, so its path starts with the slash.
    const std::string typeName = log ? Qarn::LogTypes()->GetName(log->logTypeID) : std::string();
    return typeName + "/" + logs->GetName(data[index]->logID);
}

}  // namespace QarnFramework
