#include "framework/items/definitions/drop_info.h"

namespace QarnFramework {

QARN_CLASS(DropInfo, Managed) {
    QARN_HOLDS(shortcut);
}

}  // namespace QarnFramework
