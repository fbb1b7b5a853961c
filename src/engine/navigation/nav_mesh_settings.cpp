#include "engine/navigation/nav_mesh_settings.h"

namespace Engine {

QARN_CLASS(NavMeshSettings, Component) {
    QARN_STORED(agentRadius, agentHeight, slopeLimit, stepHeight);
}

QARN_CLASS(NavMeshArea, Component) {
    QARN_STORED(area, walkable, ignore);
}

}  // namespace Engine
