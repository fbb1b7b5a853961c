#pragma once

namespace QarnFramework {

/// Finds and makes classes by the names that project data uses for them.
class ReflectionTypeHandler {
public:
    /// The class with that simple or full name, or null.
    static const ClassInfo* GetType(std::string_view className);
    /// The same, among `baseType` and the classes derived from it.
    static const ClassInfo* GetType(std::string_view className, const ClassInfo& baseType);
    /// The class with that full name, or the one that has replaced it.
    static const ClassInfo* SerializerGetType(std::string_view typeName);

    /// None for no class, and for one that cannot be made without arguments.
    static Ref<Managed> CreateInstance(const ClassInfo* type);
    template <class Base>
    static Ref<Base> CreateInstance(std::string_view className) {
        return As<Base>(CreateInstance(GetType(className, Base::classInfo)));
    }

    static const std::vector<FieldInfo>& GetFields(const ClassInfo& type) { return type.Fields(); }

    /// Reads the field or property at a path such as "item.type". False when the path does not lead anywhere.
    static bool GetFieldValue(Value& value, Ref<Managed> instance, std::string_view fieldName);

    /// The full name without type arguments.
    static const std::string& GetGenericTypeName(const ClassInfo& type);

private:
    static const ClassInfo* SerializerGetRenamedType(std::string_view typeName);
};

}  // namespace QarnFramework
