#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/field_mark.h"
#include "foundation/type_info.h"
#include "foundation/value.h"

namespace Foundation {

/// A stored field: what data files and scene files read and write by name.
struct FieldInfo {
    std::string_view name;
    const TypeInfo* type = nullptr;
    std::size_t offset = 0;
    std::vector<FieldMark> marks;
    /// What the key changes in play, for the data reference; empty where nobody has said yet.
    std::string_view meaning = {};

    void* AddressIn(Managed& object) const { return reinterpret_cast<std::byte*>(&object) + offset; }
    /// `T` must be the field's type, or `RefBase` for a reference.
    template <class T>
    T& In(Managed& object) const {
        return *static_cast<T*>(AddressIn(object));
    }
    const FieldMark* FindMark(FieldMark::Kind kind) const;
};

/// A field or property that project data may read and write by name. A static one ignores the object.
struct MemberInfo {
    std::string_view name;
    const TypeInfo* type = nullptr;
    bool isProperty = false;
    bool isStatic = false;
    std::function<Value(Managed*)> get;
    /// Throws when the member is read-only or the value does not fit.
    std::function<void(Managed*, const Value&)> set;
};

/// A function that project data may call by name. A static one ignores the object.
struct MethodInfo {
    std::string_view name;
    bool isStatic = false;
    std::vector<const TypeInfo*> parameters;
    std::function<Value(Managed*, const List<Value>&)> invoke;
};

/// What is known of a class without running its registration's body.
struct ClassTraits {
    const std::type_info* type = nullptr;  // Of a pointer to the class.
    const ClassInfo* base = nullptr;
    Managed* (*create)() = nullptr;
    bool beginsWithManaged = true;
};

/// A registered class. The body of its registration runs when its members are first asked for.
class ClassInfo {
public:
    using DescribeFunction = void (*)(ClassBuilder&);

    ClassInfo(const ClassTraits& traits, DescribeFunction describe);
    ClassInfo(const ClassInfo&) = delete;

    /// "QarnFramework.Events.Steps.WaitStep"; for a generic class "QarnFramework.AssetSource<Engine.Texture>".
    const std::string& FullName() const;
    /// "WaitStep"; for a generic class "AssetSource`1".
    const std::string& SimpleName() const;
    const std::string& Namespace() const;
    /// "Engine.Texture"; empty unless the class is generic.
    const std::string& GenericArguments() const;

    const ClassInfo* Base() const { return traits_.base; }
    /// Whether this is `other` or derives from it.
    bool IsA(const ClassInfo& other) const;
    template <class T>
    bool IsA() const {
        return IsA(T::classInfo);
    }

    bool CanCreate() const { return traits_.create != nullptr; }
    /// Empty for a class that is abstract or has no default constructor.
    Ref<Managed> Create() const;

    /// The class's own stored fields in declaration order, then those of each base, nearest first.
    const std::vector<FieldInfo>& Fields() const;
    const FieldInfo* FindField(std::string_view name) const;

    /// Stored fields count as members. Null when there is none of that name and sort.
    const MemberInfo* FindMember(std::string_view name, bool isProperty, bool isStatic) const;
    /// The method that these arguments fit exactly, else one that they fit with ints taken as floats, else null.
    const MethodInfo* FindMethod(std::string_view name, const List<Value>& arguments) const;

    void Trace(Managed& object, Tracer& tracer) const;

private:
    friend class ClassBuilder;
    friend class ClassRegistry;
    struct Names;
    struct Members;

    const Names& GetNames() const;
    const Members& GetMembers() const;

    ClassTraits traits_;
    DescribeFunction describe_;
    const ClassInfo* next_;
    // Built on first use, and kept for the life of the program.
    mutable const Names* names_ = nullptr;
    mutable const Members* members_ = nullptr;
};

/// Every registered class.
class ClassRegistry {
public:
    /// In the order of their full names.
    static const std::vector<const ClassInfo*>& All();
    static const ClassInfo* Find(std::string_view fullName);
    static const ClassInfo* Find(const std::type_info& pointerType);
    /// The classes of that simple name: those of outer namespaces first, then in the order of their full names.
    static std::span<const ClassInfo* const> FindBySimpleName(std::string_view simpleName);
    /// The first class with that full or simple name that is or derives from `base`.
    static const ClassInfo* Find(std::string_view name, const ClassInfo& base);

private:
    struct Index;
    static const Index& GetIndex();
};

}  // namespace Foundation
