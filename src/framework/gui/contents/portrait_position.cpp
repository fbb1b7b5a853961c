#include "framework/gui/contents/portrait_position.h"

namespace QarnFramework {

QARN_CLASS(PortraitPosition, BaseData) {
    QARN_STORED(position, anchor, boxPosition, isRelative, relativeTo, scaleType, setSize, imageSize);
}

}  // namespace QarnFramework
