#include "framework/combatants/scene/base_collider_zone.h"

namespace QarnFramework {

QARN_CLASS(BaseColliderZone, Component) {}

}  // namespace QarnFramework
