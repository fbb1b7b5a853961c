#include "framework/hud/core/hud_images.h"

namespace QarnFramework {

QARN_CLASS(DisplayImage, BaseImage) {
    QARN_STORED(bounds);
}

QARN_CLASS(RelativeImage, DisplayImage) {
    QARN_STORED(isRelative, relativeTo);
}

QARN_CLASS(HUDImageSettings, BaseData) {
    QARN_STORED(backgroundImage, foregroundImage);
}

}  // namespace QarnFramework
