#include "framework/game/saves/custom_storage.h"

#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework {
namespace {

const MethodInfo* FindStatic(const ClassInfo& type, const std::string& name, const List<Value>& arguments) {
    const MethodInfo* method = name.empty() ? nullptr : type.FindMethod(name, arguments);
    return method && method->isStatic ? method : nullptr;
}

}  // namespace

void CustomStorage::Find(const std::string& className, const std::string& saveName, const std::string& loadName,
                         const std::string& existsName, const std::string& deleteName, const Value& key) {
    if (searched) {
        return;
    }
    const ClassInfo* type = ReflectionTypeHandler::GetType(className);
    if (!type) {
        return;
    }
    searched = true;
    save = FindStatic(*type, saveName, {key, Value(std::string())});
    load = FindStatic(*type, loadName, {key});
    exists = FindStatic(*type, existsName, {key});
    remove = FindStatic(*type, deleteName, {key});
}

void CustomStorage::Save(const Value& key, const std::string& text) {
    if (!save) {
        throw Error("the custom save function was not found");
    }
    save->invoke(nullptr, {key, Value(text)});
}

std::optional<std::string> CustomStorage::Load(const Value& key) {
    if (!load) {
        return std::nullopt;
    }
    const Value result = load->invoke(nullptr, {key});
    if (!result.Is<std::string>()) {
        return std::nullopt;
    }
    return result.Get<std::string>();
}

bool CustomStorage::Exists(const Value& key) {
    if (!exists) {
        return false;
    }
    const Value result = exists->invoke(nullptr, {key});
    return result.Is<bool>() && result.Get<bool>().value_or(false);
}

void CustomStorage::Delete(const Value& key) {
    if (remove) {
        remove->invoke(nullptr, {key});
    }
}

}  // namespace QarnFramework
