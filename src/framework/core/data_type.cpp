#include "framework/core/data_type.h"

namespace QarnFramework {

std::string DataTypeName(QarnDataType type) {
    return EnumNameAmongNamed(type);
}

}  // namespace QarnFramework
