#include "framework/settings/registries/log_registries.h"

namespace QarnFramework {

QARN_CLASS(LogTypesSettings, LanguageRegistry<LogType>) {}

LogTypesSettings::LogTypesSettings() : LanguageRegistry({.file = "logTypes"}) {}

QARN_CLASS(LogsSettings, LanguageRegistry<Log>) {}

LogsSettings::LogsSettings()
    : LanguageRegistry({.file = "logs", .typeField = "logTypeID", .typeKind = QarnDataType::LogType}) {}

QARN_CLASS(LogTextsSettings, Registry<LogText>) {}

LogTextsSettings::LogTextsSettings()
    : Registry({.file = "logTexts", .label = "LogText", .defaults = {"Default Text"}}) {}

}  // namespace QarnFramework
