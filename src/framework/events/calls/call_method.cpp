/*
 * Calls registered methods and sets registered fields or properties by name, with values taken
 * from stored settings. `CallParameter` works out one typed value; `CallMethod` gathers a list of
 * them as arguments, while `ChangeField` inherits that value and writes it to a member.
 * `NamedMembers` does the lookup by name, either on an instance with its class info or, for static
 * use, on a class found by name with a null instance. An empty name or a missing target ends a
 * call or change before its values are worked out.
 */
#include "framework/events/calls/call_method.h"

#include "framework/combatants/group/group.h"
#include "framework/core/data/data_object.h"
#include "framework/core/qarn.h"
#include "framework/events/calls/named_members.h"
#include "framework/game/state/game_handler.h"
#include "framework/values/variables/float_value.h"
#include "framework/values/variables/string_value.h"
#include "framework/values/variables/vector3_value.h"

namespace QarnFramework {

QARN_CLASS(CallParameter, BaseData) {
    QARN_STORED(type, stringValue, boolValue, floatValue, vectorValue);
    QARN_MEANS(type, "The kind of value handed over: text, on/off, whole number, number, or a vector of two or three.");
    QARN_MEANS(stringValue, "The text handed over, with `type` String.");
    QARN_MEANS(boolValue, "The on/off handed over, with `type` Bool.");
    QARN_MEANS(floatValue,
               "The number handed over, with `type` Int (cut toward 0) or Float, worked out for the player group's "
               "leader.");
    QARN_MEANS(vectorValue, "The vector handed over, with `type` Vector2 (its x and y) or Vector3.");
}

QARN_CLASS(CallMethod, BaseData) {
    QARN_STORED(functionName, parameter);
    QARN_MEANS(functionName, "The name of the registered method called on the object; empty, nothing is called.");
    QARN_MEANS(parameter, "The arguments of the call, in order.");
}

QARN_CLASS(ChangeField, CallParameter) {
    QARN_STORED(fieldName, isProperty, isArray, increaseArraySize, arrayIndex);
    QARN_MEANS(fieldName, "The name of the registered field or property given the value; empty, nothing changes.");
    QARN_MEANS(isProperty, "`fieldName` names a property; off, a field.");
    QARN_MEANS(isArray, "The member is a list; only its element at `arrayIndex` is given the value.");
    QARN_MEANS(increaseArraySize, "With `isArray`, a list too short for `arrayIndex` is lengthened to reach it.");
    QARN_MEANS(arrayIndex,
               "With `isArray`, the index of the element given the value, worked out for the player group's leader.");
}

QARN_CLASS(ChangeFields, BaseData) {
    QARN_STORED(field);
    QARN_MEANS(field, "The fields set on the component or class, each to its value, in the order listed.");
}

namespace {

/// Values outside events are resolved for the player group's leader, as user and as target.
float PlainCallNumber(Ref<FloatValue> value) {
    auto group = Qarn::Game()->ActiveGroup();
    // With no active group the leader stays empty, and the value is worked out with an empty user
    // and target.
    auto leader = group ? group->Leader() : Ref<Combatant>();
    return OrDefault(value)->GetValue(leader, leader);
}

}  // namespace

// Parameters

void CallParameter::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Plain text under `stringValue` marks data that keeps a plain value for each type, such as
    // `intValue` or `vector2Value`. It is tested for all types, though only String uses the text
    // itself. Other data is complete after the base load.
    auto text = data->Find<std::string>("stringValue");
    if (!text) {
        return;
    }
    switch (type) {
        case ParameterType::String:
            stringValue = Make<StringValue>(*text);
            break;
        case ParameterType::Int:
            // Whole numbers share `floatValue` with Float: a stored 7 is held as 7.0 and cut back
            // to 7 in `GetValue`. A missing entry counts as 0.
            floatValue = Make<FloatValue>(static_cast<float>(data->GetOr("intValue", 0)));
            break;
        case ParameterType::Float:
            floatValue = Make<FloatValue>(data->GetOr("floatValue", 0.0F));
            break;
        case ParameterType::Vector2:
            if (auto stored = data->Find<Vector2>("vector2Value")) {
                // The z of 0 only fills the third place; `GetValue` drops it again for this type.
                // Without a stored vector, `vectorValue` stays as the base load left it.
                vectorValue = Make<Vector3Value>(Vector3(stored->x, stored->y, 0));
            }
            break;
        case ParameterType::Vector3:
            if (auto stored = data->Find<Vector3>("vector3Value")) {
                vectorValue = Make<Vector3Value>(*stored);
            }
            break;
        case ParameterType::Bool:
            // Nothing to convert: `boolValue` is a plain member that the base load has already
            // read under the same name.
            break;
    }
}

// Depends on `type` alone, so it can be asked without working out the value.
const TypeInfo* CallParameter::GetType() const {
    return NamedMembers::TypeOfParameter(type);
}

// Works the value out anew at each call. The result's own type follows `type`: from 2.9, Int hands
// over the whole number 2 and Float hands over 2.9.
Value CallParameter::GetValue() {
    switch (type) {
        case ParameterType::String:
            return OrDefault(stringValue)->GetValue();
        case ParameterType::Bool:
            return boolValue;
        case ParameterType::Int:
            return ToInt(PlainCallNumber(floatValue));
        case ParameterType::Float:
            return PlainCallNumber(floatValue);
        case ParameterType::Vector2: {
            const Vector3 vector = OrDefault(vectorValue)->GetValue();
            return Vector2(vector.x, vector.y);
        }
        case ParameterType::Vector3:
            return OrDefault(vectorValue)->GetValue();
    }
    // Only a `type` outside the enum gets here, and it gives an empty value.
    return {};
}

// Calls

namespace {

List<Value> PlainCallArguments(const List<Ref<CallParameter>>& parameters) {
    List<Value> values;
    for (auto parameter : parameters) {
        // An empty entry still yields the value of a default parameter, so the arguments after it
        // keep their places.
        values.Add(OrDefault(parameter)->GetValue());
    }
    return values;
}

}  // namespace

// True means that `Invoke` gave a result, even if the value inside is empty; what the method
// returned is dropped.
bool CallMethod::Call(Ref<Managed> instance) {
    if (instance.IsNull() || functionName.empty()) {
        return false;
    }
    const auto arguments = PlainCallArguments(parameter);
    return NamedMembers::Invoke(instance.Get(), instance->GetClassInfo(), functionName, arguments).has_value();
}

// Takes the same path as `Call`, but hands back the value. A failed call and a method that returns
// an empty value look the same here; use `Call` to tell whether it went through.
Value CallMethod::GetReturnValue(Ref<Managed> instance) {
    if (instance.IsNull() || functionName.empty()) {
        return {};
    }
    const auto arguments = PlainCallArguments(parameter);
    return NamedMembers::Invoke(instance.Get(), instance->GetClassInfo(), functionName, arguments).value_or(Value());
}

bool CallMethod::CallStatic(const std::string& className) {
    if (className.empty() || functionName.empty()) {
        return false;
    }
    const ClassInfo* type = NamedMembers::FindClass(className);
    // Checked before the arguments are gathered, so an unknown class costs no evaluation and gives
    // false.
    if (type == nullptr) {
        return false;
    }
    const auto arguments = PlainCallArguments(parameter);
    return NamedMembers::Invoke(nullptr, *type, functionName, arguments).has_value();
}

Value CallMethod::GetReturnValueStatic(const std::string& className) {
    if (className.empty() || functionName.empty()) {
        return {};
    }
    const ClassInfo* type = NamedMembers::FindClass(className);
    if (type == nullptr) {
        return {};
    }
    const auto arguments = PlainCallArguments(parameter);
    // The null instance marks a static call, so the class info comes from the lookup by name.
    return NamedMembers::Invoke(nullptr, *type, functionName, arguments).value_or(Value());
}

// Member changes

void ChangeField::Change(Ref<Managed> instance, const ClassInfo& instanceClass) {
    if (fieldName.empty() || instance.IsNull()) {
        return;
    }
    // The new value is worked out before `Write` starts, whatever `Write` then finds. The index
    // goes in as a callable, which leaves it to `Write` when to work it out; an index of 2.8 means
    // element 2.
    NamedMembers::Write(
        instance.Get(), instanceClass, {fieldName, isProperty, isArray, /*isStatic=*/false}, GetValue(),
        [&] { return ToInt(PlainCallNumber(arrayIndex)); }, increaseArraySize);
}

// Takes a class that is already looked up, so `ChangeFields` can use one lookup for its whole
// list. A null class changes nothing.
void ChangeField::ChangeStatic(const ClassInfo* staticClass) {
    if (staticClass == nullptr || fieldName.empty()) {
        return;
    }
    NamedMembers::Write(
        nullptr, *staticClass, {fieldName, isProperty, isArray, /*isStatic=*/true}, GetValue(),
        [&] { return ToInt(PlainCallNumber(arrayIndex)); }, increaseArraySize);
}

void ChangeFields::Change(Ref<Managed> instance) {
    if (instance.IsNull()) {
        return;
    }
    // Each value is worked out just before its own write, so an entry can depend on a member set
    // by an earlier one, and when two entries name the same field the last one stays.
    for (auto entry : field) {
        OrDefault(entry)->Change(instance, instance->GetClassInfo());
    }
}

void ChangeFields::ChangeStatic(const std::string& className) {
    if (className.empty()) {
        return;
    }
    // An unknown class name skips the whole list, and none of its values are worked out.
    if (const ClassInfo* type = NamedMembers::FindClass(className)) {
        for (auto entry : field) {
            OrDefault(entry)->ChangeStatic(type);
        }
    }
}

}  // namespace QarnFramework
