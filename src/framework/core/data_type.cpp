#include "framework/core/data_type.h"

#include "foundation/enum_name.h"

namespace QarnFramework {

std::string DataTypeName(QarnDataType type) {
    // The general spelling stops short of the last enumerators.
    return Detail::EnumNameAmong(type,
                                 std::make_integer_sequence<int, static_cast<int>(QarnDataType::GUILayout) + 1>());
}

}  // namespace QarnFramework
