#include "framework/gui/boxes/fade_color_settings.h"

namespace QarnFramework {

QARN_CLASS(FadeColorSettings, BaseData) {
    QARN_STORED(time, interpolation, alpha, red, green, blue, fromCurrent, startColor, endColor);
}

}  // namespace QarnFramework
