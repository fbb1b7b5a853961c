#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "foundation/enum_name.h"
#include "foundation/list.h"
#include "foundation/ref.h"

namespace Foundation {

enum class TypeKind { Bool, Int, Float, String, Enum, Reference, List, Optional, Other };

/// Reaches the elements of a `List`, or of a `std::optional` as a list of at most one.
struct ContainerAccess {
    int (*count)(const void* container);
    void* (*at)(void* container, int index);
    void (*resize)(void* container, int count);
};

using TraceFunction = void (*)(Tracer&, void* value);

/// Describes the type of a field or an argument, so that code compiled once can read and write it.
struct TypeInfo {
    TypeKind kind = TypeKind::Other;
    /// The C++ type; for a reference, the pointer to its target.
    const std::type_info* id = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    /// Null where no reference can be held.
    TraceFunction trace = nullptr;

    /// For `Enum`: the name of a number among `enumNumbers`, else the number.
    std::string (*enumName)(int value) = nullptr;
    EnumNumbers enumNumbers = {};
    ClassHandle* target = nullptr;      // Reference
    const TypeInfo* element = nullptr;  // List, Optional
    ContainerAccess container = {};     // List, Optional

    /// For `Other`: the size of a type that can be copied as bytes (else 0), and its `==` if it has one.
    std::size_t plainSize = 0;
    bool (*equals)(const void* a, const void* b) = nullptr;

    template <class T>
    bool Is() const {
        return *id == typeid(T);
    }

    /// The registered class that a reference points to; null for an interface, and for other kinds.
    const ClassInfo* TargetClass() const { return target ? target->Resolve() : nullptr; }
    /// Stores `object` in a reference of this type, unless it is of an unrelated class.
    bool AssignReference(void* reference, const RefBase& object) const;
    std::string Name() const;
};

/// The dotted name of a type, or of what a pointer type points to: "Engine.Texture".
std::string TypeName(const std::type_info& type);

namespace Detail {

template <class T>
struct ValueAccess {
    static void Assign(void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); }
    static void Trace(Tracer& tracer, void* value) { tracer(*static_cast<T*>(value)); }
    static bool Equals(const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); }
};

/// A `List` is its `Sequence` and nothing else, so lists that share their storage type share this code too.
template <class E>
struct SequenceAccess {
    static int Count(const void* list) { return static_cast<const Sequence<E>*>(list)->Count(); }
    static void* At(void* list, int index) { return &static_cast<Sequence<E>*>(list)->At(index); }
    static void Resize(void* list, int count) { static_cast<Sequence<E>*>(list)->Resize(count); }
};

template <class E>
struct OptionalAccess {
    static int Count(const void* optional) { return static_cast<const std::optional<E>*>(optional)->has_value(); }
    static void* At(void* optional, int) { return &static_cast<std::optional<E>*>(optional)->value(); }
    static void Resize(void* erased, int count) {
        auto& optional = *static_cast<std::optional<E>*>(erased);
        if (count == 0) {
            optional.reset();
        } else if (!optional) {
            optional.emplace();
        }
    }
};

/// The type that code compiled once sees in place of `T`.
template <class T>
struct Erased {
    using Type = T;
};
template <class T>
struct Erased<Ref<T>> {
    using Type = RefBase;
};
template <class T>
struct Erased<List<T>> {
    using Type = Sequence<std::conditional_t<kIsRef<T>, RefBase, T>>;
};

template <class T>
inline constexpr TraceFunction kTraceOf = &ValueAccess<typename Erased<T>::Type>::Trace;

template <class E>
std::string EnumNameOfNumber(int value) {
    return EnumNameAmongNamed(static_cast<E>(value));
}

template <class T>
struct Described {
    static constexpr TypeInfo Describe() {
        TypeInfo info{.id = &typeid(T), .assign = &ValueAccess<T>::Assign};
        if constexpr (std::is_same_v<T, bool>) {
            info.kind = TypeKind::Bool;
        } else if constexpr (std::is_same_v<T, int>) {
            info.kind = TypeKind::Int;
        } else if constexpr (std::is_same_v<T, float>) {
            info.kind = TypeKind::Float;
        } else if constexpr (std::is_same_v<T, std::string>) {
            info.kind = TypeKind::String;
        } else if constexpr (std::is_enum_v<T> && sizeof(T) == sizeof(int)) {
            info.kind = TypeKind::Enum;
            info.enumName = &EnumNameOfNumber<T>;
            info.enumNumbers = NamedNumbersOf<T>();
        } else if constexpr (std::is_trivially_copyable_v<T>) {
            info.plainSize = sizeof(T);
            if constexpr (requires(const T& value) { value == value; }) {
                info.equals = &ValueAccess<T>::Equals;
            }
        } else {
            info.trace = kTraceOf<T>;
        }
        return info;
    }
    static constexpr TypeInfo kInfo = Describe();
};

template <class T>
struct Described<Ref<T>> {
    static constexpr TypeInfo kInfo{.kind = TypeKind::Reference,
                                    .id = &typeid(T*),
                                    .assign = &ValueAccess<RefBase>::Assign,
                                    .trace = kTraceOf<RefBase>,
                                    .target = &kClassHandle<T>};
};

template <class T>
struct Described<List<T>> {
    using Access = SequenceAccess<std::conditional_t<kIsRef<T>, RefBase, T>>;
    static constexpr TypeInfo kInfo{.kind = TypeKind::List,
                                    .id = &typeid(List<T>),
                                    .assign = &ValueAccess<typename Erased<List<T>>::Type>::Assign,
                                    .trace = std::is_scalar_v<T> ? nullptr : kTraceOf<List<T>>,
                                    .element = &Described<T>::kInfo,
                                    .container = {&Access::Count, &Access::At, &Access::Resize}};
};

template <class T>
struct Described<std::optional<T>> {
    using Access = OptionalAccess<T>;
    static constexpr TypeInfo kInfo{.kind = TypeKind::Optional,
                                    .id = &typeid(std::optional<T>),
                                    .assign = &ValueAccess<std::optional<T>>::Assign,
                                    .trace = kTraceOf<std::optional<T>>,
                                    .element = &Described<T>::kInfo,
                                    .container = {&Access::Count, &Access::At, &Access::Resize}};
};

}  // namespace Detail

template <class T>
constexpr const TypeInfo& TypeOf() {
    return Detail::Described<std::remove_cvref_t<T>>::kInfo;
}

}  // namespace Foundation
