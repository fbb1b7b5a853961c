#include "framework/core/data_type.h"

#include "foundation/enum_name.h"

namespace QarnFramework {

std::string DataTypeName(QarnDataType type) {
    return EnumNameAmongNamed(type);
}

}  // namespace QarnFramework
