#include "framework/values/variables/string_value.h"

namespace QarnFramework {

QARN_CLASS(StringValue, BaseData) {
    QARN_STORED(type, value);
}

}  // namespace QarnFramework
