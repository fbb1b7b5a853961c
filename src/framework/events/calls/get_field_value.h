#pragma once

#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/fwd.h"

namespace QarnFramework {

/// Reads a field or property by name, or one element or the length of it. Every failure gives none.
class BaseGetFieldValue : public BaseData {
    QARN_DECLARE(BaseGetFieldValue);

public:
    std::string fieldName;
    bool isProperty = false;
    bool isArray = false;
    bool useArrayLength = false;

protected:
    BaseGetFieldValue() = default;

    Value Read(Ref<Managed> instance, const std::string& className, bool isStatic, FunctionRef<int()> arrayIndex);
};

class EventGetFieldValue : public BaseGetFieldValue {
    QARN_DECLARE(EventGetFieldValue);

public:
    Ref<EventInteger> arrayIndex;

    Value GetValue(Ref<Managed> instance, const std::string& className, bool isStatic, Ref<BaseEvent> event);
};

class FormulaGetFieldValue : public BaseGetFieldValue {
    QARN_DECLARE(FormulaGetFieldValue);

public:
    Ref<FormulaFloat> arrayIndex;

    Value GetValue(Ref<Managed> instance, const std::string& className, bool isStatic, FormulaCall& call);
};

}  // namespace QarnFramework
