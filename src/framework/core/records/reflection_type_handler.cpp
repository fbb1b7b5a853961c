/*
 * Turns class names from project data into registry entries, and field paths into values. A name
 * that finds no class gives null, which CreateInstance passes on, and a path that breaks off gives
 * false. Both forms of GetType try the name with the QarnFramework prefix first, while
 * SerializerGetType takes it as written and then tries the renamed classes.
 */
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {
namespace {

constexpr std::pair<std::string_view, std::string_view> kRenamedClasses[] = {
    {"QarnFramework.AI.Steps.ChangeObjectVariablesStep", "QarnFramework.AI.Steps.ChangeGameVariablesStep"},
    {"QarnFramework.Events.Steps.ShowNotificationStep", "QarnFramework.Events.Steps.ShowFlyingTextStep"},
    {"QarnFramework.Events.Steps.StoreSelectedDataNameStep", "QarnFramework.Events.Steps.StoreSelectedDataContentStep"},
    {"QarnFramework.Events.Steps.RandomSelectedDataStep", "QarnFramework.Events.Steps.SelectSelectedDataStep"},
    {"QarnFramework.Events.Steps.SpawnCombatantsStep", "QarnFramework.Events.Steps.SpawnBattleCombatantsStep"},
};

const MemberInfo* FindFieldOrProperty(const ClassInfo& type, std::string_view name) {
    // The order decides between members of one name: instance field, static field, instance
    // property, static property.
    for (bool isProperty : {false, true}) {
        for (bool isStatic : {false, true}) {
            if (const MemberInfo* member = type.FindMember(name, isProperty, isStatic)) {
                return member;
            }
        }
    }
    return nullptr;
}

}  // namespace

const ClassInfo* ReflectionTypeHandler::GetType(std::string_view className) {
    return GetType(className, Managed::classInfo);
}

const ClassInfo* ReflectionTypeHandler::GetType(std::string_view className, const ClassInfo& baseType) {
    // The framework's own class wins over another that the name could mean, but only if it fits
    // `baseType`; otherwise the registry searches among the fitting classes.
    const ClassInfo* own = ClassRegistry::Find("QarnFramework." + std::string(className));
    return own && own->IsA(baseType) ? own : ClassRegistry::Find(className, baseType);
}

const ClassInfo* ReflectionTypeHandler::SerializerGetType(std::string_view typeName) {
    const ClassInfo* type = ClassRegistry::Find(typeName);
    return type ? type : SerializerGetRenamedType(typeName);
}

const ClassInfo* ReflectionTypeHandler::SerializerGetRenamedType(std::string_view typeName) {
    // Only full old names match, and the new name is not looked up in the table again. A class
    // renamed twice needs both old names paired with its latest one.
    for (auto [oldName, newName] : kRenamedClasses) {
        if (typeName == oldName) {
            return ClassRegistry::Find(newName);
        }
    }
    return nullptr;
}

Ref<Managed> ReflectionTypeHandler::CreateInstance(const ClassInfo* type) {
    return type ? type->Create() : nullptr;
}

bool ReflectionTypeHandler::GetFieldValue(Value& value, Ref<Managed> instance, std::string_view fieldName) {
    for (const std::string& name : Text::Split(fieldName, '.')) {
        const MemberInfo* member = instance.IsNull() ? nullptr : FindFieldOrProperty(instance->GetClassInfo(), name);
        if (!member) {
            value = {};
            return false;
        }
        value = member->get(instance.Get());
        // For "item.type" this makes the item the object that "type" is read from. A value that is
        // no object leaves null here, which fails the next name but does no harm after the last.
        instance = value.Get<Ref<Managed>>().value_or(nullptr);
    }
    return true;
}

// Every asset source asks for its kind's name when it is made, and a project makes a great many of them.
const std::string& ReflectionTypeHandler::GetGenericTypeName(const ClassInfo& type) {
    // Growing an unordered_map does not move its elements, so references handed out earlier stay
    // valid.
    static std::unordered_map<const ClassInfo*, std::string> names;
    auto [name, isNew] = names.try_emplace(&type);
    if (isNew) {
        name->second = type.Namespace().empty() ? type.SimpleName() : type.Namespace() + "." + type.SimpleName();
    }
    return name->second;
}

}  // namespace QarnFramework
