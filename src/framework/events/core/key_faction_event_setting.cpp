/*
 * Declares the event's key as stored data, beside what the base setting stores.
 */
#include "framework/events/core/key_faction_event_setting.h"

namespace QarnFramework {

QARN_CLASS(KeyFactionEventSetting, FactionEventSetting) {
    QARN_STORED(eventKey);
    QARN_MEANS(eventKey, "The key by which steps and menus start these events.");
}

}  // namespace QarnFramework
