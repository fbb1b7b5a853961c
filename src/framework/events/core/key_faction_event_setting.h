#pragma once

#include "framework/combatants/core/combatant_event_settings.h"

namespace QarnFramework {

/// A custom event of a combatant, found by its key.
class KeyFactionEventSetting : public FactionEventSetting {
    QARN_DECLARE(KeyFactionEventSetting);

public:
    std::string eventKey;
};

}  // namespace QarnFramework
