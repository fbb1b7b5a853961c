#pragma once

#include <string_view>
#include <type_traits>

namespace QarnFramework::Unbuilt {

/// What a function that is declared and not yet written gives back: nothing, a default value, or a shared default for
/// a reference. It says once that the feature is not supported yet.
template <class R>
R Result(std::string_view function) {
    WarnNotSupported(function);
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_lvalue_reference_v<R>) {
        static std::remove_cvref_t<R> neutral{};
        return neutral;
    } else {
        return R{};
    }
}

}  // namespace QarnFramework::Unbuilt
