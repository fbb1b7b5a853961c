#include "framework/gui/boxes/image_fader.h"

namespace QarnFramework {

QARN_CLASS(ImageFader, Managed) {
    QARN_HOLDS(guiLayer, image, imageComp, fadeColorSettings);
}

}  // namespace QarnFramework
