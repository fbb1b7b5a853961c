#include "framework/combatants/status/def_attr_id.h"

namespace QarnFramework {

QARN_CLASS(DefAttrID, Managed) {
    QARN_HOLDS(owner, changedHandler, simpleChangedHandler);
}

}  // namespace QarnFramework
