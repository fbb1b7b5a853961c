/*
 * Resolves typed values against a running event and uses them to call registered methods by name,
 * or to compare a method's result with a value. A call goes through EventInvoke for an instance or
 * EventInvokeStatic for a class name; both turn the parameters into a list of values and pass it
 * to NamedMembers::Invoke, which finds the method and logs failures. They give an empty optional
 * when no call succeeded, and the public methods turn that into false, none or a failed check.
 */
#include "framework/events/calls/event_call_method.h"

#include "framework/core/data/data_object.h"
#include "framework/events/calls/named_members.h"
#include "framework/events/values/event_values.h"

namespace QarnFramework {

QARN_CLASS(EventCallParameter, BaseData) {
    QARN_STORED(type, stringValue, boolValue, intValue, floatValue, vectorValue);
    QARN_MEANS(type, "The kind of value handed over, which says which of the values below is used.");
    QARN_MEANS(stringValue, "The value, with the String `type`.");
    QARN_MEANS(boolValue, "The value, with the Bool `type`.");
    QARN_MEANS(intValue, "The value, with the Int `type`.");
    QARN_MEANS(floatValue, "The value, with the Float `type`.");
    QARN_MEANS(vectorValue, "The value, with the Vector2 or Vector3 `type`; a Vector2 takes its x and y.");
}

QARN_CLASS(EventCallMethod, BaseData) {
    QARN_STORED(functionName, parameter);
    QARN_MEANS(functionName, "The name of the function called; empty calls nothing.");
    QARN_MEANS(parameter, "The values handed to the function, in this order.");
}

QARN_CLASS(EventCheckMethod, EventCallParameter) {
    QARN_STORED(functionName, parameter);
    QARN_MEANS(functionName, "The name of the function called, whose result must equal the value given.");
    QARN_MEANS(parameter, "The values handed to the function, in this order.");
}

// Parameters

void EventCallParameter::SetData(Ref<DataObject> data) {
    // The base goes first because the switch below needs the stored `type`, not the default
    // String.
    BaseData::SetData(data);
    // A plain string under this key marks data that holds its values as bare literals, which are
    // then wrapped in event values here. The key is tested whatever the `type`, so without it even
    // an Int or a vector stays as the base left it.
    auto text = data->Find<std::string>("stringValue");
    if (!text) {
        return;
    }
    switch (type) {
        case ParameterType::String:
            stringValue = Make<EventString>(*text);
            break;
        case ParameterType::Int:
            // A missing number counts as 0 and still replaces the value, while the vector cases
            // below leave `vectorValue` alone when their key is absent.
            intValue = Make<EventInteger>(data->GetOr("intValue", 0));
            break;
        case ParameterType::Float:
            floatValue = Make<EventFloat>(data->GetOr("floatValue", 0.0F));
            break;
        case ParameterType::Vector2:
            if (auto stored = data->Find<Vector2>("vector2Value")) {
                // Both vector types share `vectorValue`: a stored (3, 4) is kept as (3, 4, 0), and
                // GetValue drops the z again.
                vectorValue = Make<EventVector3>(Vector3(stored->x, stored->y, 0));
            }
            break;
        case ParameterType::Vector3:
            if (auto stored = data->Find<Vector3>("vector3Value")) {
                vectorValue = Make<EventVector3>(*stored);
            }
            break;
        case ParameterType::Bool:
            break;
    }
}

const TypeInfo* EventCallParameter::GetType() const {
    return NamedMembers::TypeOfParameter(type);
}

// Reads only the member that `type` selects, so values left in the others have no effect. The kind
// of the result matters for calls, because Invoke looks a method up by its arguments as well as
// its name.
Value EventCallParameter::GetValue(Ref<BaseEvent> event) {
    switch (type) {
        case ParameterType::String:
            return OrDefault(stringValue)->GetValue(event);
        case ParameterType::Bool:
            return boolValue;
        case ParameterType::Int:
            return OrDefault(intValue)->GetValue(event);
        case ParameterType::Float:
            return OrDefault(floatValue)->GetValue(event);
        case ParameterType::Vector2: {
            const Vector3 vector = OrDefault(vectorValue)->GetValue(event);
            return Vector2(vector.x, vector.y);
        }
        case ParameterType::Vector3:
            return OrDefault(vectorValue)->GetValue(event);
    }
    return {};
}

// Calls

namespace {

List<Value> EventCallArguments(const List<Ref<EventCallParameter>>& parameters, Ref<BaseEvent> event) {
    List<Value> values;
    for (auto parameter : parameters) {
        // A null entry becomes a default parameter instead of being skipped, so the arguments
        // after it keep their positions.
        values.Add(OrDefault(parameter)->GetValue(event));
    }
    return values;
}

// An empty optional means that nothing was called or that the call failed. A method that ran and
// gave none still fills the optional, so Call reports true for it while EventResultMatches rejects
// it.
std::optional<Value> EventInvoke(Ref<Managed> instance, const std::string& functionName,
                                 const List<Ref<EventCallParameter>>& parameters, Ref<BaseEvent> event) {
    if (instance.IsNull() || functionName.empty()) {
        return std::nullopt;
    }
    const auto arguments = EventCallArguments(parameters, event);
    return NamedMembers::Invoke(instance.Get(), instance->GetClassInfo(), functionName, arguments);
}

std::optional<Value> EventInvokeStatic(const std::string& className, const std::string& functionName,
                                       const List<Ref<EventCallParameter>>& parameters, Ref<BaseEvent> event) {
    if (className.empty() || functionName.empty()) {
        return std::nullopt;
    }
    const ClassInfo* type = NamedMembers::FindClass(className);
    if (type == nullptr) {
        return std::nullopt;
    }
    const auto arguments = EventCallArguments(parameters, event);
    // Without an instance, Invoke accepts only a static method; an instance method of that name is
    // logged as not found.
    return NamedMembers::Invoke(nullptr, *type, functionName, arguments);
}

// A result of none never matches, whatever is expected.
bool EventResultMatches(const std::optional<Value>& result, const Value& expected) {
    return result.has_value() && !result->IsNone() && *result == expected;
}

}  // namespace

bool EventCallMethod::Call(Ref<Managed> instance, Ref<BaseEvent> event) {
    return EventInvoke(instance, functionName, parameter, event).has_value();
}

bool EventCallMethod::CallStatic(const std::string& className, Ref<BaseEvent> event) {
    return EventInvokeStatic(className, functionName, parameter, event).has_value();
}

Value EventCallMethod::GetReturnValue(Ref<Managed> instance, Ref<BaseEvent> event) {
    // A failed call and a method that gave none look the same here; only Call tells them apart.
    return EventInvoke(instance, functionName, parameter, event).value_or(Value());
}

Value EventCallMethod::GetReturnValueStatic(const std::string& className, Ref<BaseEvent> event) {
    return EventInvokeStatic(className, functionName, parameter, event).value_or(Value());
}

bool EventCheckMethod::Check(Ref<Managed> instance, Ref<BaseEvent> event) {
    // The check really runs the method, with its side effects, and does so before the expected
    // value is resolved. A value that depends on something the method changes is therefore
    // compared in its new state.
    const auto result = EventInvoke(instance, functionName, parameter, event);
    return EventResultMatches(result, GetValue(event));
}

bool EventCheckMethod::CheckStatic(const std::string& className, Ref<BaseEvent> event) {
    const auto result = EventInvokeStatic(className, functionName, parameter, event);
    return EventResultMatches(result, GetValue(event));
}

}  // namespace QarnFramework
