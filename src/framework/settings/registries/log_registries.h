/*
 * Declares three registries linked by index, from log types through logs to their texts, with a
 * search for the members of each upper level.
 */
#pragma once

#include "framework/battle/fwd.h"
#include "framework/combatants/fwd.h"
#include "framework/core/fwd.h"
#include "framework/events/fwd.h"
#include "framework/game/fwd.h"
#include "framework/gui/fwd.h"
#include "framework/hud/fwd.h"
#include "framework/items/fwd.h"
#include "framework/journal/fwd.h"
#include "framework/menu/fwd.h"
#include "framework/settings/fwd.h"
#include "framework/settings/language_registry.h"
#include "framework/values/fwd.h"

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

    // Matches the type itself only, and returns indexes into this registry rather than the logs.
    List<int> GetLogs(int logTypeID);
};

class LogTextsSettings : public Registry<LogText> {
    QARN_DECLARE(LogTextsSettings);

public:
    LogTextsSettings();

    List<int> GetLogTexts(int logID);

protected:
    // A text has no type field of its own, so its path is put together from its log's type and
    // name.
    std::optional<std::string> TypePath(int index) override;
};

}  // namespace QarnFramework
