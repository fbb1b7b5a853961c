#include "framework/gui/contents/portrait_type.h"

namespace QarnFramework {

QARN_CLASS(PortraitType, BaseIndexData) {
    QARN_STORED(name);
}

}  // namespace QarnFramework
