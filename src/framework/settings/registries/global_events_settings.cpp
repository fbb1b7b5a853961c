#include "framework/settings/registries/global_events_settings.h"

namespace QarnFramework {

GlobalEventsSettings::GlobalEventsSettings()
    : Registry({.file = "globalEvents", .label = "GlobalEvent", .defaults = {"Default Event"}}) {}

}  // namespace QarnFramework
