#pragma once

#include <memory>
#include <tuple>
#include <type_traits>

#include "foundation/list.h"
#include "foundation/managed.h"
#include "foundation/ref.h"

namespace Foundation {
namespace Detail {

struct PartsIndex;

/// One entry of a callback: a bound method, a free function or, as a `Closure`, a lambda. Copies of a callback share
/// it, and a callback of several entries holds them in a `DelegateList`.
class Delegate : public Managed {
public:
    using Erased = void (*)();

    void TraceReferences(Tracer& tracer) override;
    bool Equals(const Delegate& other) const;

    RefBase receiver;
    void* self = nullptr;          // The receiver as the class that the method was taken from.
    const char* method = nullptr;  // Set for a bound method,
    Erased function = nullptr;     // and this for a free function.
    Erased thunk = nullptr;        // How the entry is called; a list has none.
};

/// The entries of a callback of several, in order. Copies of the callback share it; a change makes a new one unless
/// the callback alone holds it.
class DelegateList final : public Delegate {
public:
    DelegateList();
    ~DelegateList() override;

    void TraceReferences(Tracer& tracer) override;

    /// An empty part is an entry taken out whose place is not yet closed up; only a list with an `index` has them, and
    /// never as its last part.
    List<Ref<Delegate>> parts;
    /// Where the last entry equal to a given one is, kept for a long list so that taking one out searches nothing.
    std::unique_ptr<PartsIndex> index;
};

template <class F, class... Bound>
class Closure final : public Delegate {
public:
    explicit Closure(F body, Bound... bound) : body_(std::move(body)), bound_(std::move(bound)...) {}

    template <class R, class... Args>
    static R Call(Delegate& delegate, Args... args) {
        auto& closure = static_cast<Closure&>(delegate);
        const auto call = [&](Bound&... bound) { return static_cast<R>(closure.body_(bound..., args...)); };
        return std::apply(call, closure.bound_);
    }

    void TraceReferences(Tracer& tracer) override {
        Delegate::TraceReferences(tracer);
        tracer(bound_);
    }

private:
    F body_;
    std::tuple<Bound...> bound_;
};

/// The results of `QARN_BIND` and `Bind`, which take their signature from the callback that they convert to.
template <class T, class Caller>
struct BoundMethod {
    Ref<T> receiver;
    const char* method;
};

template <class F, class... Bound>
struct BoundLambda {
    Ref<Closure<F, Bound...>> closure;
};

template <class T, class Caller>
BoundMethod<T, Caller> BindMethod(T* receiver, const char* method, Caller) {
    return {receiver, method};
}

template <class T, class Caller>
BoundMethod<T, Caller> BindMethod(const Ref<T>& receiver, const char* method, Caller) {
    return {Ref<T>(receiver.Owner(), &*receiver), method};
}

/// The part of `Callback` that needs no signature.
class CallbackBase {
public:
    explicit operator bool() const { return !target_.IsNull(); }
    bool IsEmpty() const { return target_.IsNull(); }
    int Count() const;
    void Clear() { target_.Reset(); }
    void Trace(Tracer& tracer) { tracer.Visit(target_); }

protected:
    void SetMethod(const RefBase& receiver, void* self, const char* method, Delegate::Erased thunk);
    void SetFunction(Delegate::Erased function, Delegate::Erased thunk);
    void SetClosure(Delegate* closure, Delegate::Erased thunk);

    void Add(CallbackBase added);
    void Remove(CallbackBase removed);
    bool Equals(const CallbackBase& other) const;
    /// The places of the entries, taken-out ones among them; the last place always holds one.
    int Places() const {
        if (IsEmpty()) {
            return 0;
        }
        return target_->thunk ? 1 : Parts().parts.Count();
    }
    /// The entry at `place`, or null where one was taken out.
    Delegate* Part(int place) const { return target_->thunk ? target_.Get() : Parts().parts[place].Get(); }

private:
    /// The list of a callback of several entries, which alone has no thunk.
    DelegateList& Parts() const { return static_cast<DelegateList&>(*target_); }
    List<Ref<Delegate>>& OwnParts();
    int FindLastEqual(const Delegate& removed);
    void TakeOut(int place);

    Ref<Delegate> target_;
};

}  // namespace Detail

template <class Signature>
class Callback;

/// An ordered list of things to call, which keeps their receivers alive.
template <class R, class... Args>
class Callback<R(Args...)> : public Detail::CallbackBase {
    using Delegate = Detail::Delegate;
    using Thunk = R (*)(Delegate&, Args...);

public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Caller>
    requires std::is_invocable_r_v<R, Caller, T*, Args&...> Callback(const Detail::BoundMethod<T, Caller>& bound) {
        SetMethod(bound.receiver, bound.receiver.Get(), bound.method, Erase(&CallMethod<T, Caller>));
    }

    template <class F, class... Bound>
    requires std::is_invocable_r_v<R, F&, Bound&..., Args&...> Callback(const Detail::BoundLambda<F, Bound...>& bound) {
        SetClosure(bound.closure.Get(), Erase(&Detail::Closure<F, Bound...>::template Call<R, Args...>));
    }

    Callback(R (*function)(Args...)) {
        SetFunction(reinterpret_cast<Delegate::Erased>(function), Erase(&CallFunction));
    }

    /// A lambda that captures nothing. One that captures goes through `Bind`.
    template <class F>
    requires std::is_empty_v<F> && std::is_invocable_r_v<R, F, Args&...> Callback(F)
        : Callback(+[](Args... args) { return static_cast<R>(F()(args...)); }) {}

    Callback& operator+=(const Callback& added) & {
        Add(added);
        return *this;
    }

    /// Takes out the last equal entry.
    Callback& operator-=(const Callback& removed) & {
        Remove(removed);
        return *this;
    }

    bool operator==(const Callback& other) const { return Equals(other); }

    /// Calls the entries that are there now, in order, and gives the last result; an empty result if there are none.
    R operator()(Args... args) const {
        if (IsEmpty()) {
            return R();
        }
        const Callback snapshot = *this;
        const int last = snapshot.Places() - 1;
        for (int i = 0; i < last; ++i) {
            if (Delegate* entry = snapshot.Part(i)) {
                CallEntry(*entry, args...);
            }
        }
        return last < 0 ? R() : CallEntry(*snapshot.Part(last), args...);
    }

private:
    static Delegate::Erased Erase(Thunk thunk) { return reinterpret_cast<Delegate::Erased>(thunk); }

    template <class T, class Caller>
    static R CallMethod(Delegate& delegate, Args... args) {
        return static_cast<R>(Caller()(static_cast<T*>(delegate.self), args...));
    }

    static R CallFunction(Delegate& delegate, Args... args) {
        return reinterpret_cast<R (*)(Args...)>(delegate.function)(args...);
    }

    static R CallEntry(Delegate& entry, Args&... args) { return reinterpret_cast<Thunk>(entry.thunk)(entry, args...); }
};

/// A callback entry that keeps `receiver` alive and calls `body(bound..., arguments...)`. The lambda captures only
/// `this` and plain values; references go in `bound`, where the collector sees them.
template <class F, class... Bound>
Detail::BoundLambda<F, Bound...> Bind(Ref<Managed> receiver, F body, Bound... bound) {
    // A capture that holds a reference, or a list or callback that may, is copied and dropped by code of its own.
    static_assert(
        std::is_trivially_copy_constructible_v<F> && std::is_trivially_destructible_v<F>,
        "the lambda captures only this and plain values: a reference goes after it, where the collector sees it");
    auto closure = Make<Detail::Closure<F, Bound...>>(std::move(body), std::move(bound)...);
    closure->receiver = receiver;
    return {closure};
}

}  // namespace Foundation

/// A callback entry for a method of `object`, a `Ref` or `this`. Entries are equal by object and method name.
#define QARN_BIND(object, Method)                                                                                   \
    ::Foundation::Detail::BindMethod(object, #Method,                                                               \
                                     [](auto* receiver, auto&... passed) -> decltype(receiver->Method(passed...)) { \
                                         return receiver->Method(passed...);                                        \
                                     })
