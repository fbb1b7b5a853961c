#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "foundation/managed.h"

namespace Foundation {

/// The part of `Ref` that needs no type: the counted object, and the pointer that it is seen through.
class RefBase {
public:
    constexpr RefBase() = default;
    RefBase(Managed* owner, void* object) : owner_(owner), object_(object) { Retain(); }
    RefBase(const RefBase& other) : owner_(other.owner_), object_(other.object_) { Retain(); }
    RefBase(RefBase&& other) noexcept : owner_(other.owner_), object_(other.object_) {
        other.owner_ = nullptr;
        other.object_ = nullptr;
    }
    ~RefBase() { Release(); }

    // Releasing first is safe even in a self-assignment, because nothing is freed on the spot.
    RefBase& operator=(const RefBase& other) {
        Release();
        owner_ = other.owner_;
        object_ = other.object_;
        Retain();
        return *this;
    }

    /// True for an object that has not been destroyed.
    explicit operator bool() const { return owner_ && !owner_->destroyed_; }
    /// True for no object at all.
    bool IsNull() const { return !owner_; }
    Managed* Owner() const { return owner_; }
    void Reset() { *this = RefBase(); }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.owner_ == b.owner_; }
    friend bool operator==(const RefBase& a, const Managed* b) { return a.owner_ == b; }
    /// It would not say whether a destroyed object counts: write `!ref` or `IsNull()`.
    friend bool operator==(const RefBase&, std::nullptr_t) = delete;

protected:
    void* Unchecked() const { return object_; }
    void* Checked(const std::type_info& pointerType) const {
        if (!owner_ || owner_->husk_) {
            ThrowUnusable(pointerType);
        }
        return object_;
    }

private:
    void Retain() {
        if (owner_) {
            ++owner_->references_;
        }
    }
    void Release() {
        if (owner_ && --owner_->references_ == 0) {
            QueueOwner();
        }
    }
    void QueueOwner() noexcept;
    [[noreturn]] void ThrowUnusable(const std::type_info& pointerType) const;

    Managed* owner_ = nullptr;
    void* object_ = nullptr;
};

/// See `MakeDefault`.
struct DefaultObject {};

/// Names a class that may be incomplete here, and remembers its registration once that has been looked up.
struct ClassHandle {
    const std::type_info* pointerType;
    const ClassInfo* resolved = nullptr;
    bool missed = false;

    const ClassInfo* Resolve();
    RefBase CreateDefault();
};

template <class T>
inline constinit ClassHandle kClassHandle{&typeid(T*)};

/// A counted reference to a `Managed` object, seen as a class or an interface. `T` need only be declared.
template <class T>
class Ref : public RefBase {
    // Convertibility is tested through a call, whose failure for an incomplete type is not remembered as a trait's is.
    static void Accept(T*);

public:
    using Target = T;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(DefaultObject) : RefBase(kClassHandle<T>.CreateDefault()) {}

    template <class U, class = decltype(Accept(static_cast<U*>(nullptr)))>
    Ref(U* object) : RefBase(OwnerOf(object), static_cast<T*>(object)) {}

    template <class U, class = decltype(Accept(static_cast<U*>(nullptr)))>
    Ref(const Ref<U>& other) : RefBase(other.Owner(), static_cast<T*>(other.Get())) {}

    /// For code that already knows both pointers.
    Ref(Managed* owner, T* object) : RefBase(owner, object) {}

    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) = default;
    ~Ref() {}

    /// Throws when empty.
    T* operator->() const { return static_cast<T*>(Checked(typeid(T*))); }
    T& operator*() const { return *operator->(); }
    T* Get() const { return static_cast<T*>(Unchecked()); }

private:
    template <class U>
    static Managed* OwnerOf(U* object) {
        if constexpr (std::is_base_of_v<Managed, U>) {
            return object;
        } else {
            return dynamic_cast<Managed*>(object);
        }
    }
};

/// Any object. Every reference converts to it, also one to an interface or to an incomplete class.
template <>
class Ref<Managed> : public RefBase {
public:
    using Target = Managed;

    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(Managed* object) : RefBase(object, object) {}
    Ref(const RefBase& other) : RefBase(other.Owner(), other.Owner()) {}
    Ref(Managed* owner, Managed* object) : RefBase(owner, object) {}

    Ref(const Ref&) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) = default;
    ~Ref() {}

    Managed* operator->() const { return static_cast<Managed*>(Checked(typeid(Managed*))); }
    Managed& operator*() const { return *operator->(); }
    Managed* Get() const { return Owner(); }
};

template <class T>
Ref(T*) -> Ref<T>;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

namespace Detail {
/// Throws for a class whose `Managed` base is not its first, whose storage the heap could not tell by that base.
[[noreturn]] void RefuseManagedNotFirst(const std::type_info& pointerType);
}  // namespace Detail

template <class T, class... Args>
Ref<T> Make(Args&&... args) {
    T* object = new T(static_cast<Args&&>(args)...);
    Ref<T> result(object, object);
    if (static_cast<void*>(static_cast<Managed*>(object)) != static_cast<void*>(object)) {
        Detail::RefuseManagedNotFirst(typeid(T*));
    }
    result.Owner()->OnConstructed();
    return result;
}

/// Converts to a `Ref` to a new object of that reference's own class. It goes through the class registry, so a header
/// can write `Ref<Loot> loot = MakeDefault();` without including `Loot`.
constexpr DefaultObject MakeDefault() {
    return {};
}

/// The object, or a new default one when there is none.
template <class T>
Ref<T> OrDefault(const Ref<T>& object) {
    return object.IsNull() ? Ref<T>(MakeDefault()) : object;
}

namespace Detail {

using CastFunction = void* (*)(Managed*);

template <class T>
void* DynamicCast(Managed* object) {
    return dynamic_cast<T*>(object);
}

/// `cast(object)`, remembered for each pair of dynamic class and target.
void* CachedCast(Managed* object, CastFunction cast);

}  // namespace Detail

/// The object as a `T`, or empty. It casts up, down and across interfaces, and sees destroyed objects.
template <class T>
Ref<T> As(Managed* object) {
    T* cast = static_cast<T*>(Detail::CachedCast(object, &Detail::DynamicCast<T>));
    return Ref<T>(cast ? object : nullptr, cast);
}

template <class T>
Ref<T> As(const RefBase& reference) {
    return As<T>(reference.Owner());
}

template <class T>
bool Is(Managed* object) {
    return Detail::CachedCast(object, &Detail::DynamicCast<T>) != nullptr;
}

template <class T>
bool Is(const RefBase& reference) {
    return Is<T>(reference.Owner());
}

}  // namespace Foundation
