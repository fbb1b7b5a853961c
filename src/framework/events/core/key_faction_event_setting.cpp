#include "framework/events/core/key_faction_event_setting.h"

namespace QarnFramework {

QARN_CLASS(KeyFactionEventSetting, FactionEventSetting) {
    QARN_STORED(eventKey);
}

}  // namespace QarnFramework
