#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/ref.h"

namespace Foundation {

template <class T>
concept SelfTracing = requires(T& value, Tracer& tracer) {
    value.Trace(tracer);
};

/// Walks the references inside values, for the cycle collector. Values that hold none are passed over.
class Tracer {
public:
    virtual void Visit(RefBase& reference) = 0;
    /// The references of a list, in its order. The empty ones are passed over, as every tracer would pass them.
    virtual void VisitEach(std::span<RefBase> references) {
        for (RefBase& reference : references) {
            if (!reference.IsNull()) {
                Visit(reference);
            }
        }
    }

    template <class... T>
    void operator()(T&... values) {
        (Walk(values), ...);
    }

protected:
    ~Tracer() = default;

private:
    template <class T>
    void Walk([[maybe_unused]] T& value) {
        if constexpr (std::is_base_of_v<RefBase, T>) {
            Visit(value);
        } else if constexpr (SelfTracing<T>) {
            value.Trace(*this);
        }
    }

    template <class T>
    void Walk(std::optional<T>& value) {
        if (value) {
            Walk(*value);
        }
    }

    template <class T>
    void Walk(std::unique_ptr<T>& value) {
        if (value) {
            Walk(*value);
        }
    }

    template <class A, class B>
    void Walk(std::pair<A, B>& value) {
        (*this)(value.first, value.second);
    }

    template <class... T>
    void Walk(std::tuple<T...>& values) {
        std::apply(*this, values);
    }

    template <class T, std::size_t N>
    void Walk(std::array<T, N>& values) {
        WalkEach(values);
    }

    template <class T>
    requires std::is_class_v<T>
    void Walk(std::vector<T>& values) { WalkEach(values); }

    template <class Range>
    void WalkEach(Range& values) {
        for (auto& value : values) {
            Walk(value);
        }
    }
};

}  // namespace Foundation

/// Lists the members of a plain struct that hold references.
#define QARN_TRACED(...)                       \
    void Trace(::Foundation::Tracer& tracer) { \
        tracer(__VA_ARGS__);                   \
    }                                          \
    static_assert(true)
