#pragma once

// How calls, changes and checks by name reach the members that a class has registered for project data. Every
// failure is logged as a warning and reported as nothing.

#include "framework/events/calls/call_method.h"

namespace QarnFramework::NamedMembers {

/// The class of that simple or full name; logs "Class not found: " when there is none.
const ClassInfo* FindClass(const std::string& className);

/// Calls the registered method that the arguments fit. Nothing when there is none or it threw; a method without a
/// result gives a none value.
std::optional<Value> Invoke(Managed* instance, const ClassInfo& type, const std::string& functionName,
                            const List<Value>& arguments);

/// Which member a change or check names.
struct Member {
    const std::string& name;
    bool isProperty = false;
    bool isArray = false;
    bool isStatic = false;
};

/// Writes the member, or with `isArray` its element at `index`, growing it to the index when asked.
void Write(Managed* instance, const ClassInfo& type, const Member& member, const Value& value, FunctionRef<int()> index,
           bool increaseArraySize);

/// Whether the member, or with `isArray` its element at `index`, is present and equal to `expected`.
bool Equals(Managed* instance, const ClassInfo& type, const Member& member, const Value& expected,
            FunctionRef<int()> index);

/// The boxed value of a kind of call parameter.
const TypeInfo* TypeOfParameter(ParameterType type);

}  // namespace QarnFramework::NamedMembers
