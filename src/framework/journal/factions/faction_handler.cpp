#include "framework/journal/factions/faction_handler.h"

namespace QarnFramework {

QARN_CLASS(FactionHandler, Managed) {
    QARN_HOLDS(faction);
}

}  // namespace QarnFramework
