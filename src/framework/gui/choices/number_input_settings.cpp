#include "framework/gui/choices/number_input_settings.h"

namespace QarnFramework {

QARN_CLASS(NumberInputSettings, BaseData) {
    QARN_STORED(type, increase, decrease);
}

}  // namespace QarnFramework
