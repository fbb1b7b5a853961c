#include "framework/values/variables/color_setting.h"

namespace QarnFramework {

QARN_CLASS(ColorSetting, BaseIndexData) {
    QARN_STORED(name, color);
    QARN_HOLDS(texture);
}

}  // namespace QarnFramework
