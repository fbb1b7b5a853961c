#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/calls/call_method.h"
#include "framework/events/fwd.h"

namespace QarnFramework {

/// A typed value for a call, a member change or a comparison, resolved against the running event.
class EventCallParameter : public BaseData {
    QARN_DECLARE(EventCallParameter);

public:
    ParameterType type = ParameterType::String;
    Ref<EventString> stringValue = MakeDefault();
    bool boolValue = false;
    Ref<EventInteger> intValue = MakeDefault();
    Ref<EventFloat> floatValue = MakeDefault();
    Ref<EventVector3> vectorValue = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    const TypeInfo* GetType() const;
    Value GetValue(Ref<BaseEvent> event);
};

/// `CallMethod` for events.
class EventCallMethod : public BaseData {
    QARN_DECLARE(EventCallMethod);

public:
    std::string functionName;
    List<Ref<EventCallParameter>> parameter;

    bool Call(Ref<Managed> instance, Ref<BaseEvent> event);
    bool CallStatic(const std::string& className, Ref<BaseEvent> event);
    Value GetReturnValue(Ref<Managed> instance, Ref<BaseEvent> event);
    Value GetReturnValueStatic(const std::string& className, Ref<BaseEvent> event);
};

/// Calls a method by name and compares its result with the record's own value.
class EventCheckMethod : public EventCallParameter {
    QARN_DECLARE(EventCheckMethod);

public:
    std::string functionName;
    List<Ref<EventCallParameter>> parameter;

    bool Check(Ref<Managed> instance, Ref<BaseEvent> event);
    bool CheckStatic(const std::string& className, Ref<BaseEvent> event);
};

}  // namespace QarnFramework
