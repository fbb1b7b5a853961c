#include "framework/settings/registries/global_events_settings.h"

namespace QarnFramework {

QARN_CLASS(GlobalEventsSettings, Registry<GlobalEvent>) {
    QARN_HOLDS(globalEvent, globalEventScene, calledGlobalEvents);
}

GlobalEventsSettings::GlobalEventsSettings()
    : Registry({.file = "globalEvents", .label = "GlobalEvent", .defaults = {"Default Event"}}) {}

}  // namespace QarnFramework
