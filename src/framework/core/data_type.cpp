#include "framework/core/data_type.h"

namespace QarnFramework {

namespace {

/// Whether the enumeration names the number, which the compiler spells without a name as a cast, "(QarnDataType)82".
template <QarnDataType Type>
consteval bool IsNamed() {
    return Foundation::Detail::NamesItsEnumerator(Foundation::Detail::SignatureWith<Type>());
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
