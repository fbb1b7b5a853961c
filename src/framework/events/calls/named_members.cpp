#include "framework/events/calls/named_members.h"

#include "engine/storage/input_limits.h"
#include "framework/core/records/reflection_type_handler.h"

namespace QarnFramework::NamedMembers {

namespace {

std::string NamedMemberKind(const Member& member) {
    return member.isProperty ? "Property" : "Field";
}

std::string NamedMemberFailure(const std::string& what, const ClassInfo& type, const std::string& name,
                               const std::exception& error) {
    return what + " (" + type.FullName() + "): " + name + "\n" + error.what() + "\n";
}

const MemberInfo* FindNamedMember(const ClassInfo& type, const Member& member) {
    const MemberInfo* found = type.FindMember(member.name, member.isProperty, member.isStatic);
    if (found == nullptr) {
        LogWarning(NamedMemberKind(member) + " not found (" + type.FullName() + "): " + member.name);
    }
    return found;
}

Value NamedMemberGet(const MemberInfo& info, Managed* instance) {
    if (!info.get) {
        throw std::runtime_error("The member cannot be read.");
    }
    return info.get(info.isStatic ? nullptr : instance);
}

void NamedMemberSet(const MemberInfo& info, Managed* instance, const Value& value) {
    if (!info.set) {
        throw std::runtime_error("The member cannot be written.");
    }
    info.set(info.isStatic ? nullptr : instance, value);
}

/// The list with the value at the index. False when the member holds no list.
bool NamedElementWritten(const MemberInfo& info, const Value& current, const Value& value, int index, bool increase,
                         List<Value>& written) {
    const List<Value>* items = current.Items();
    if (items == nullptr) {
        return false;
    }
    written = *items;
    if (increase && index >= written.Count()) {
        // An index from a variable can be anything, and a list grown to it would take the memory of the game.
        if (const int longest = Engine::Limits().grownListLength; index >= longest) {
            throw std::length_error("The index " + std::to_string(index) + " lies beyond the largest length, " +
                                    std::to_string(longest) + " (grownListLength).");
        }
        const TypeInfo* element = info.type ? info.type->element : nullptr;
        while (written.Count() <= index) {
            written.Add(element ? Value::DefaultOf(*element) : Value());
        }
    }
    written[index] = value;
    return true;
}

}  // namespace

const ClassInfo* FindClass(const std::string& className) {
    const ClassInfo* type = ReflectionTypeHandler::GetType(className);
    if (type == nullptr) {
        LogWarning("Class not found: " + className);
    }
    return type;
}

std::optional<Value> Invoke(Managed* instance, const ClassInfo& type, const std::string& functionName,
                            const List<Value>& arguments) {
    const MethodInfo* method = type.FindMethod(functionName, arguments);
    if (method == nullptr || (!method->isStatic && instance == nullptr)) {
        LogWarning("Method not found (" + type.FullName() + "): " + functionName);
        return std::nullopt;
    }
    try {
        return method->invoke(method->isStatic ? nullptr : instance, arguments);
    } catch (const std::exception& error) {
        LogWarning(NamedMemberFailure("Method call failed", type, functionName, error));
        return std::nullopt;
    }
}

void Write(Managed* instance, const ClassInfo& type, const Member& member, const Value& value, FunctionRef<int()> index,
           bool increaseArraySize) {
    const MemberInfo* info = FindNamedMember(type, member);
    if (info == nullptr) {
        return;
    }
    try {
        if (!member.isArray) {
            NamedMemberSet(*info, instance, value);
            return;
        }
        // A member's value comes out boxed, as a copy of its list, so the element is written into the copy and the
        // whole list goes back: a list field then holds the new element in its own list, and a list property gets it
        // through its setter, which a property without one refuses.
        List<Value> written;
        if (NamedElementWritten(*info, NamedMemberGet(*info, instance), value, index(), increaseArraySize, written)) {
            NamedMemberSet(*info, instance, Value::OfList(std::move(written)));
        }
    } catch (const std::exception& error) {
        LogWarning(NamedMemberFailure(NamedMemberKind(member) + " change failed", type, member.name, error));
    }
}

bool Equals(Managed* instance, const ClassInfo& type, const Member& member, const Value& expected,
            FunctionRef<int()> index) {
    const MemberInfo* info = FindNamedMember(type, member);
    if (info == nullptr) {
        return false;
    }
    try {
        Value current = NamedMemberGet(*info, instance);
        if (member.isArray) {
            const List<Value>* items = current.Items();
            if (items == nullptr) {
                return false;
            }
            // The element is copied out before the list that holds it is replaced.
            Value element = (*items)[index()];
            current = std::move(element);
        }
        return !current.IsNone() && current == expected;
    } catch (const std::exception& error) {
        // A member that cannot be read for a check is reported as a failed change, as a failed write is.
        LogWarning(NamedMemberFailure(NamedMemberKind(member) + " change failed", type, member.name, error));
        return false;
    }
}

const TypeInfo* TypeOfParameter(ParameterType type) {
    switch (type) {
        case ParameterType::String:
            return &TypeOf<std::string>();
        case ParameterType::Bool:
            return &TypeOf<bool>();
        case ParameterType::Int:
            return &TypeOf<int>();
        case ParameterType::Float:
            return &TypeOf<float>();
        case ParameterType::Vector2:
            return &TypeOf<Vector2>();
        case ParameterType::Vector3:
            return &TypeOf<Vector3>();
    }
    return nullptr;
}

}  // namespace QarnFramework::NamedMembers
