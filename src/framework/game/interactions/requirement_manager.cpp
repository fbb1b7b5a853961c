#include "framework/game/interactions/requirement_manager.h"

namespace QarnFramework {

QARN_CLASS(RequirementManagerSettings, BaseData) {
    QARN_STORED(requirements);
}

QARN_CLASS(RequirementManager, Component) {
    QARN_STORED(settings, serialize_settings);
}

QARN_CLASS(ComponentManager, RequirementManager) {
    QARN_STORED(components);
}

QARN_CLASS(WorldObjectManager, RequirementManager) {
    QARN_STORED(worldObjects);
}

}  // namespace QarnFramework
