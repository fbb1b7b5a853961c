#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/events/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A number that is resolved against the running event each time it is needed.
class EventNumber : public BaseData {
    QARN_DECLARE(EventNumber);

public:
    NumberValueType type = NumberValueType::Value;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    MultiFloatValueUse multiVariableUseType = MultiFloatValueUse::First;
    std::string name;
    bool isInt = false;
    Ref<EventObjectSetting> userObject;
    Ref<EventObjectSetting> targetObject;
    int formulaID = 0;
    float initialValue = 0;
    float offset = 0;
    bool isUTC = false;
    Rounding rounding = Rounding::None;

    void SetData(Ref<DataObject> data) override;

protected:
    EventNumber() = default;

    /// The rounded value of every source but the constant and the random range.
    float Resolve(Ref<BaseEvent> event);
    float Rounded(float number) const;
    std::string Describe(const std::string& constant, const std::string& upperBound);

private:
    float Read(Ref<BaseEvent> event);
    float ReadVariable(Ref<BaseEvent> event);
    float ReadFormula(Ref<BaseEvent> event);
};

class EventFloat : public EventNumber {
    QARN_DECLARE(EventFloat);

public:
    float value = 0;
    float value2 = 0;

    EventFloat() = default;
    explicit EventFloat(float constant) : value(constant) {}

    /// Reads a record that was stored as an `EventInteger`.
    void UpgradeFromEventInteger(Ref<DataObject> data);

    /// The event is only handed on, so it is not counted again for a constant.
    float GetValue(const Ref<BaseEvent>& event);
    std::string GetInfoText();
};

class EventInteger : public EventNumber {
    QARN_DECLARE(EventInteger);

public:
    int value = 0;
    int value2 = 0;

    EventInteger() = default;
    explicit EventInteger(int constant) : value(constant) {}

    int GetValue(Ref<BaseEvent> event);
    std::string GetInfoText();
};

/// A text that is resolved against the running event.
class EventString : public BaseData {
    QARN_DECLARE(EventString);

public:
    StringValueType type = StringValueType::Value;
    std::string value;
    VariableOrigin origin = VariableOrigin::Global;
    std::string selectedKey;
    Ref<EventSelectedDataOrigin> selectedDataOrigin;
    bool useObject = true;
    Ref<EventObjectSetting> fromObject;
    std::string objectID;

    EventString() = default;
    explicit EventString(const std::string& constant) : value(constant) {}

    void SetData(Ref<DataObject> data) override;

    std::string GetValue(Ref<BaseEvent> event);
    std::string GetInfoText();

private:
    Ref<VariableHandler> FindVariables(Ref<BaseEvent> event);
};

enum class EventVector3ValueType : int {
    Value,
    GameVariable,
    ScenePosition,
    PlayerPosition,
    Random,
    WorldObjectPosition,
    WorldObjectRotation,
    WorldObjectScale
};

/// A vector that is resolved against the running event.
class EventVector3 : public BaseData {
    QARN_DECLARE(EventVector3);

public:
    EventVector3ValueType type = EventVector3ValueType::Value;
    Vector3 value;
    Ref<EventVariableOrigin> variableOrigin = MakeDefault();
    std::string variableKey;
    float xMin = 0;
    float xMax = 0;
    float yMin = 0;
    float yMax = 0;
    float zMin = 0;
    float zMax = 0;
    Ref<EventObjectSetting> worldObject;
    bool worldObjectLocal = false;

    EventVector3() = default;
    explicit EventVector3(Vector3 constant) : value(constant) {}

    void SetData(Ref<DataObject> data) override;

    Vector3 GetValue(Ref<BaseEvent> event);
    std::string GetInfoText();

private:
    Vector3 ReadTransform(Ref<BaseEvent> event);
};

/// Compares a number with one event value, or with a range of two.
class EventValueCheck : public BaseData {
    QARN_DECLARE(EventValueCheck);

public:
    ValueCheckType type = ValueCheckType::IsEqual;
    Ref<EventFloat> value = MakeDefault();
    Ref<EventFloat> value2;

    bool Check(int tested, const Ref<BaseEvent>& event);
    bool Check(float tested, const Ref<BaseEvent>& event);
    std::string GetInfoText();

    /// These read the older layout of a step: a check's number under `typeName`, and one or two value records.
    void UpgradeEventFloat(Ref<DataObject> data, std::string_view typeName, std::string_view valueName,
                           std::string_view value2Name = {});
    void UpgradeEventInteger(Ref<DataObject> data, std::string_view typeName, std::string_view valueName,
                             std::string_view value2Name = {});

private:
    void Upgrade(Ref<DataObject> data, std::string_view typeName, std::string_view valueName,
                 std::string_view value2Name, bool storedAsIntegers);
    bool IsRange() const;
};

}  // namespace QarnFramework
