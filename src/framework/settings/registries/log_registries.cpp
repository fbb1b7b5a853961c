#include "framework/settings/registries/log_registries.h"

namespace QarnFramework {

LogTypesSettings::LogTypesSettings() : LanguageRegistry({.file = "logTypes"}) {}

LogsSettings::LogsSettings()
    : LanguageRegistry({.file = "logs", .typeField = "logTypeID", .typeKind = QarnDataType::LogType}) {}

LogTextsSettings::LogTextsSettings()
    : Registry({.file = "logTexts", .label = "LogText", .defaults = {"Default Text"}}) {}

}  // namespace QarnFramework
