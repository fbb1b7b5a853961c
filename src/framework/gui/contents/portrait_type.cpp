/*
 * Registers the portrait type's name as stored data and describes it.
 */
#include "framework/gui/contents/portrait_type.h"

namespace QarnFramework {

QARN_CLASS(PortraitType, BaseIndexData) {
    QARN_STORED(name);
    QARN_MEANS(name, "The portrait type's name in lists.");
}

}  // namespace QarnFramework
