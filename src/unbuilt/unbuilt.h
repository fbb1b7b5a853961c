#pragma once

#include <string_view>
#include <type_traits>

namespace QarnFramework::Unbuilt {

/// What a function that is declared and not yet written gives back: nothing, a default value, or a shared default for
/// a reference. `Result` says once that the feature is not supported yet.
template <class R>
R Neutral() {
    if constexpr (std::is_void_v<R>) {
        return;
    } else if constexpr (std::is_lvalue_reference_v<R>) {
        static std::remove_cvref_t<R> neutral{};
        return neutral;
    } else {
        return R{};
    }
}

template <class R>
R Result(std::string_view function) {
    WarnNotSupported(function);
    return Neutral<R>();
}

/// The same for a call that every game makes, such as clearing, ticking or saving an empty part: it says that the
/// feature is missing only when the project uses it.
template <class R>
R ResultIf(bool used, std::string_view function) {
    if (used) {
        WarnNotSupported(function);
    }
    return Neutral<R>();
}

}  // namespace QarnFramework::Unbuilt
