#include "framework/game/scenes/mount_settings.h"

namespace QarnFramework {

QARN_CLASS(MountSettings, BaseData) {
    QARN_STORED(childName, localSpace, offset, useRotation, rotationOffset, setScale, scaleAfterMount, scale);
}

}  // namespace QarnFramework
