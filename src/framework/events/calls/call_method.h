#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

enum class ParameterType : int { String, Bool, Int, Float, Vector2, Vector3 };

/// A typed value for a call or a member change outside events. It is resolved for the player group's leader.
class CallParameter : public BaseData {
    QARN_DECLARE(CallParameter);

public:
    ParameterType type = ParameterType::String;
    Ref<StringValue> stringValue = MakeDefault();
    bool boolValue = false;
    Ref<FloatValue> floatValue = MakeDefault();
    Ref<Vector3Value> vectorValue = MakeDefault();

    void SetData(Ref<DataObject> data) override;

    const TypeInfo* GetType() const;
    Value GetValue();
};

/// Calls a registered method by name. Failures are logged as warnings, and give false or none.
class CallMethod : public BaseData {
    QARN_DECLARE(CallMethod);

public:
    std::string functionName;
    List<Ref<CallParameter>> parameter;

    bool Call(Ref<Managed> instance);
    bool CallStatic(const std::string& className);
    Value GetReturnValue(Ref<Managed> instance);
    Value GetReturnValueStatic(const std::string& className);
};

/// Writes a registered field or property by name, or one element of it.
class ChangeField : public CallParameter {
    QARN_DECLARE(ChangeField);

public:
    std::string fieldName;
    bool isProperty = false;
    bool isArray = false;
    bool increaseArraySize = false;
    Ref<FloatValue> arrayIndex;

    void Change(Ref<Managed> instance, const ClassInfo& instanceClass);
    void ChangeStatic(const ClassInfo* staticClass);
};

class ChangeFields : public BaseData {
    QARN_DECLARE(ChangeFields);

public:
    List<Ref<ChangeField>> field;

    void Change(Ref<Managed> instance);
    void ChangeStatic(const std::string& className);
};

}  // namespace QarnFramework
