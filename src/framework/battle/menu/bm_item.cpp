#include "framework/battle/menu/bm_item.h"

namespace QarnFramework {

QARN_CLASS(BMItem, Managed) {
    QARN_HOLDS(content);
}

QARN_CLASS(BackBMItem, BMItem) {}

}  // namespace QarnFramework
