#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "foundation/class_info.h"

namespace Foundation {
namespace Detail {

template <class T>
T Unbox(const Value& value) {
    std::optional<T> unboxed = value.Get<T>();
    return unboxed ? *std::move(unboxed) : throw Error("The value is not a " + TypeOf<T>().Name());
}

/// Calls `function(object, arguments...)` with boxed arguments.
template <class... Args>
struct BoxedCall {
    template <class F>
    static MethodInfo Describe(std::string_view name, bool isStatic, F function) {
        return {name, isStatic, {&TypeOf<Args>()...}, [function](Managed* object, const List<Value>& arguments) {
                    return Invoke(function, object, arguments, std::index_sequence_for<Args...>());
                }};
    }

    template <class F, std::size_t... I>
    static Value Invoke(const F& function, Managed* object, [[maybe_unused]] const List<Value>& arguments,
                        std::index_sequence<I...>) {
        const auto call = [&] { return function(object, Unbox<std::decay_t<Args>>(arguments[I])...); };
        if constexpr (std::is_void_v<decltype(call())>) {
            return call(), Value();
        } else {
            return call();
        }
    }
};

template <class T>
T& Receiver(Managed* object) {
    return *As<T>(object);
}

template <class C, class T, class Owner>
T& FieldOf(C* object, T Owner::*field) {
    return object->*field;
}

template <class C, class T>
T& FieldOf(C*, T* staticField) {
    return *staticField;
}

template <class T>
Managed* Construct() {
    return new T();
}

template <class T, class Base>
ClassTraits TraitsOf() {
    static_assert(std::is_base_of_v<Base, T> && std::is_same_v<typename T::Self, T>);
    ClassTraits traits{.type = &typeid(T*), .base = &Base::classInfo};
    if constexpr (requires { new T(); }) {
        traits.create = &Construct<T>;
    }
    T* anywhere = reinterpret_cast<T*>(alignof(std::max_align_t));  // Only converted, never followed.
    traits.beginsWithManaged = static_cast<void*>(static_cast<Managed*>(anywhere)) == anywhere;
    return traits;
}

}  // namespace Detail

/// Collects what the body of a `QARN_CLASS` lists. Use it through the macros below.
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo::Members& members) : members_(members) {}

    void Stored(const char* name, std::size_t offset, const TypeInfo& type);
    void Holds(const char* name, std::size_t offset, TraceFunction trace);

    /// Marks the field that was stored last.
    void Mark(const FieldMark& mark);
    void Mark(FieldMark::Kind kind);
    template <class... Marks>
    void MarkAll(const Marks&... marks) {
        (Mark(marks), ...);
    }
    /// Gives the stored field at `offset` its meaning. The text is the literal itself, so it costs no copy.
    void Means(const char* name, std::size_t offset, std::string_view meaning);

    template <class R, class C, class... Args>
    void Method(const char* name, R (C::*method)(Args...)) {
        AddMemberFunction<C, Args...>(name, method);
    }
    template <class R, class C, class... Args>
    void Method(const char* name, R (C::*method)(Args...) const) {
        AddMemberFunction<C, Args...>(name, method);
    }
    template <class R, class... Args>
    void Method(const char* name, R (*function)(Args...)) {
        Add(Detail::BoxedCall<Args...>::Describe(name, true,
                                                 [=](Managed*, Args... args) { return function(args...); }));
    }

    /// `get` and `set` take a `C*`. A `set` that cannot be called makes the member read-only.
    template <class C, class Get, class Set>
    void Member(const char* name, bool isProperty, bool isStatic, Get get, Set set) {
        using T = std::decay_t<decltype(get(static_cast<C*>(nullptr)))>;
        const auto self = [isStatic](Managed* object) { return isStatic ? nullptr : &Detail::Receiver<C>(object); };
        Add(MemberInfo{name, &TypeOf<T>(), isProperty, isStatic,
                       [=](Managed* object) { return Value(get(self(object))); },
                       [=]([[maybe_unused]] Managed* object, [[maybe_unused]] const Value& value) {
                           if constexpr (std::is_invocable_v<Set, C*, T>) {
                               set(self(object), Detail::Unbox<T>(value));
                           } else {
                               throw Error("The member is read-only");
                           }
                       }});
    }

private:
    template <class C, class... Args, class Pointer>
    void AddMemberFunction(const char* name, Pointer method) {
        Add(Detail::BoxedCall<Args...>::Describe(name, false, [=](Managed* object, Args... args) {
            return (Detail::Receiver<C>(object).*method)(args...);
        }));
    }

    void Add(MethodInfo method);
    void Add(MemberInfo member);

    ClassInfo::Members& members_;
};

}  // namespace Foundation

// clang-format off

/// Opens the definition of every `Managed` class.
#define QARN_DECLARE(Name)                                              \
public:                                                                 \
    using Self = Name;                                                  \
    static ::Foundation::ClassInfo classInfo;                           \
    const ::Foundation::ClassInfo& GetClassInfo() const override;       \
                                                                        \
private:                                                                \
    static void DescribeClass(::Foundation::ClassBuilder& builder)

/// Registers a class with its direct base. A body that lists its members follows.
#define QARN_CLASS(Name, ...) QARN_REGISTER_((), (Name), __VA_ARGS__)

/// The same for a class template whose one parameter is `T`. Each instantiation is a class of its own.
#define QARN_GENERIC_CLASS(Name, ...) QARN_REGISTER_((template <class T>), (Name<T>), __VA_ARGS__)

/// The same for any template: `QARN_TEMPLATE_CLASS((class A, class B), (Pair<A, B>), Managed)`.
#define QARN_TEMPLATE_CLASS(Parameters, Name, ...) QARN_REGISTER_((template <QARN_BARE_ Parameters>), Name, __VA_ARGS__)

/// Fields that are stored under their names, less a trailing underscore. The collector sees them too.
#define QARN_STORED(...) QARN_EACH_(QARN_STORED_, __VA_ARGS__)

/// One stored field, with its marks.
#define QARN_STORED_WITH(field, ...)                                                                                  \
    do {                                                                                                              \
        using ::Foundation::Marks::Id, ::Foundation::Marks::IdInPlace, ::Foundation::Marks::IdBy,                     \
            ::Foundation::Marks::SubId, ::Foundation::Marks::SubIdBy, ::Foundation::Marks::Per,                       \
            ::Foundation::Marks::DropWith, ::Foundation::Marks::DropWithBy, ::Foundation::Marks::Variable,            \
            ::Foundation::Marks::Plain;                                                                               \
        QARN_STORED_(field), builder.MarkAll(__VA_ARGS__);                                                            \
    } while (false)

/// What a stored field does in play, in a sentence for the data reference: `QARN_MEANS(volume, "...")`.
#define QARN_MEANS(field, meaning) builder.Means(#field, offsetof(Self, field), meaning)

/// Members that are not stored and hold references.
#define QARN_HOLDS(...) QARN_EACH_(QARN_HOLDS_, __VA_ARGS__)

/// Functions that project data may call by name. For one of several overloads, give its signature.
#define QARN_METHODS(...) QARN_EACH_(QARN_METHOD_, __VA_ARGS__)
#define QARN_STATICS(...) QARN_EACH_(QARN_METHOD_, __VA_ARGS__)
#define QARN_OVERLOAD(Name, ...) builder.Method(#Name, static_cast<std::type_identity_t<__VA_ARGS__> Self::*>(&Self::Name))

/// Pairs of `Name()` and, if it exists, `SetName(value)` that project data may use by name.
#define QARN_PROPERTIES(...) QARN_EACH_(QARN_PROPERTY_, __VA_ARGS__)
#define QARN_STATIC_PROPERTIES(...) QARN_EACH_(QARN_STATIC_PROPERTY_, __VA_ARGS__)

/// Fields, static ones too, that are not stored and that project data may use by name.
#define QARN_FIELDS(...) QARN_EACH_(QARN_FIELD_, __VA_ARGS__)

#define QARN_REGISTER_(Head, Name, ...)                                                                               \
    QARN_BARE_ Head ::Foundation::ClassInfo QARN_BARE_ Name::classInfo{                                               \
        ::Foundation::Detail::TraitsOf<Self, __VA_ARGS__>(), &DescribeClass};                                         \
    QARN_BARE_ Head const ::Foundation::ClassInfo& QARN_BARE_ Name::GetClassInfo() const { return classInfo; }        \
    QARN_BARE_ Head void QARN_BARE_ Name::DescribeClass([[maybe_unused]] ::Foundation::ClassBuilder& builder)

#define QARN_STORED_(field) builder.Stored(#field, offsetof(Self, field), ::Foundation::TypeOf<decltype(field)>())
#define QARN_HOLDS_(field) builder.Holds(#field, offsetof(Self, field), ::Foundation::Detail::kTraceOf<decltype(field)>)
#define QARN_METHOD_(Name) builder.Method(#Name, &Self::Name)
#define QARN_PROPERTY_(Name)                                                                                          \
    builder.Member<Self>(#Name, true, false, [](Self* self) { return self->Name(); },                                 \
        [](auto* self, auto value) -> decltype(self->Set##Name(value)) { return self->Set##Name(value); })
#define QARN_STATIC_PROPERTY_(Name)                                                                                   \
    builder.Member<Self>(#Name, true, true, [](Self*) { return Name(); },                                             \
        []<class C>(C*, auto value) -> decltype(C::Set##Name(value)) { return C::Set##Name(value); })
#define QARN_FIELD_(field)                                                                                            \
    builder.Member<Self>(#field, false, !std::is_member_pointer_v<decltype(&Self::field)>,                            \
        [](Self* self) { return ::Foundation::Detail::FieldOf(self, &Self::field); },                                 \
        [](Self* self, auto value) { ::Foundation::Detail::FieldOf(self, &Self::field) = value; })

// `QARN_EACH_(F, a, b)` is `F(a), F(b)`, for up to 40 arguments.
#define QARN_EACH_(F, ...) QARN_SCAN_(QARN_SCAN_(QARN_SCAN_(QARN_STEP_(F, __VA_ARGS__))))
#define QARN_STEP_(F, first, ...) F(first) __VA_OPT__(, QARN_AGAIN_ QARN_CALL_(F, __VA_ARGS__))
#define QARN_AGAIN_() QARN_STEP_
#define QARN_CALL_ ()
#define QARN_SCAN_(...) QARN_SCAN3_(QARN_SCAN3_(QARN_SCAN3_(__VA_ARGS__)))
#define QARN_SCAN3_(...) QARN_SCAN1_(QARN_SCAN1_(QARN_SCAN1_(__VA_ARGS__)))
#define QARN_SCAN1_(...) __VA_ARGS__
#define QARN_BARE_(...) __VA_ARGS__

// clang-format on
