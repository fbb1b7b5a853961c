#include "framework/game/scenes/find_object_setting.h"

namespace QarnFramework {

QARN_CLASS(FindObjectSetting, BaseData) {
    QARN_STORED(type, multiple, name, useRange, range, ignoreHeightDistance, useNearest);
}

}  // namespace QarnFramework
