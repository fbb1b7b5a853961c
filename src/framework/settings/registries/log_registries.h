#pragma once

#include "framework/settings/language_registry.h"

namespace QarnFramework {

class LogTypesSettings : public LanguageRegistry<LogType> {
    QARN_DECLARE(LogTypesSettings);

public:
    LogTypesSettings();
};

class LogsSettings : public LanguageRegistry<Log> {
    QARN_DECLARE(LogsSettings);

public:
    LogsSettings();

    List<int> GetLogs(int logTypeID);
};

class LogTextsSettings : public Registry<LogText> {
    QARN_DECLARE(LogTextsSettings);

public:
    LogTextsSettings();

    List<int> GetLogTexts(int logID);

protected:
    std::string TypePath(int index) override;
};

}  // namespace QarnFramework
