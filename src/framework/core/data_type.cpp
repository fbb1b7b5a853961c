#include "framework/core/data_type.h"

namespace QarnFramework {

namespace {

/// Whether the enumeration names the number: the compiler spells one without a name as a cast, "(QarnDataType)82".
template <QarnDataType Type>
consteval bool IsNamed() {
    const std::string_view signature = Foundation::Detail::SignatureWith<Type>();
    return signature[signature.rfind("= ") + 2] != '(';
}

// The names and the registries' look-ups by data type end where `NamedNumbers` ends.
static_assert(IsNamed<static_cast<QarnDataType>(NamedNumbers(QarnDataType{}).end - 1)>() &&
                  !IsNamed<static_cast<QarnDataType>(NamedNumbers(QarnDataType{}).end)>(),
              "a data type added after the last moves the end that NamedNumbers(QarnDataType) gives");

}  // namespace

std::string DataTypeName(QarnDataType type) {
    return EnumNameAmongNamed(type);
}

}  // namespace QarnFramework
