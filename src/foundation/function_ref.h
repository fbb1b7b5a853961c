#pragma once

#include <type_traits>
#include <utility>

namespace Foundation {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for a parameter that is called before the function returns and never kept.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    template <class F>
    requires(!std::is_same_v<F, FunctionRef> && std::is_object_v<F> && std::is_invocable_r_v<R, const F&, Args...>)
        FunctionRef(const F& function)
        : function_(&function), call_(&Call<F>) {}

    R operator()(Args... args) const { return call_(function_, std::forward<Args>(args)...); }

private:
    template <class F>
    static R Call(const void* function, Args... args) {
        return static_cast<R>((*static_cast<const F*>(function))(std::forward<Args>(args)...));
    }

    const void* function_;
    R (*call_)(const void*, Args...);
};

}  // namespace Foundation
