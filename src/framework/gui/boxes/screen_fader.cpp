#include "framework/gui/boxes/screen_fader.h"

namespace QarnFramework {

QARN_CLASS(ScreenFader, Managed) {
    QARN_HOLDS(settings, texture, image);
}

}  // namespace QarnFramework
