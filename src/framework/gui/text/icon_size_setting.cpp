#include "framework/gui/text/icon_size_setting.h"

namespace QarnFramework {

QARN_CLASS(IconSizeSetting, BaseData) {
    QARN_STORED(type, width, height);
}

}  // namespace QarnFramework
