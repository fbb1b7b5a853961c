#include "framework/game/interactions/visibility_check.h"

namespace QarnFramework {

QARN_CLASS(VisibilityCheck, BaseData) {
    QARN_STORED(type, viewportPadding);
}

}  // namespace QarnFramework
