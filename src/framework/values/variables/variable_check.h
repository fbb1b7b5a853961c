#pragma once

#include "engine/assets/storage_hooks.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A test of one variable whose key the caller supplies.
class CheckVariableBase : public BaseData, public virtual Engine::IStorageHooks {
    QARN_DECLARE(CheckVariableBase);

public:
    bool isValid = true;  ///< Off negates the test.
    GameVariableType type = GameVariableType::String;
    Ref<StringValue> stringValue;
    Ref<ValueCheck> check;
    Ref<QarnDataFile> serialize_check;
    Ref<Vector3Value> vector3Value;

    // The flat form of older data.
    VariableValueCheck floatCheck = VariableValueCheck::None;
    Ref<FloatValue> floatValue;
    Ref<FloatValue> floatValue2;
    VariableValueCheck vector3Check = VariableValueCheck::None;
    Ref<FloatValue> vector3Distance;
    Ref<FloatValue> vector3Distance2;

    void SetData(Ref<DataObject> data) override;
    /// Inside a scene component the check travels packed.
    void OnBeforeStore() override;
    void OnLoaded() override;
    bool Check(const std::string& key, Ref<VariableHandler> handler);
    /// What the test asks of the variable and what it holds, for the play trace to put after the entry's name:
    /// ` asks that the bool "door" is true, and the bool "door" is not set`.
    std::string Describe(const std::string& key, Ref<VariableHandler> handler);
    std::string GetInfoText();

    /// Number checks resolve their operands for the leader of the player's group; none without a group.
    static Ref<Combatant> PlayerLeader();

private:
    /// The number check of a number or Vector3 test, and its two operands resolved for the player's leader.
    struct Bounds {
        ValueCheckType type;
        float a, b;
    };
    Bounds ResolveBounds();
    void UpgradeFlatCheck(Ref<DataObject> data);
    void ResetFlatFields();
};

/// A variable test with its own key.
class SimpleCheckGameVariable : public CheckVariableBase {
    QARN_DECLARE(SimpleCheckGameVariable);

public:
    Ref<StringValue> key = MakeDefault();

    using CheckVariableBase::Check;
    bool Check(Ref<VariableHandler> handler);
};

/// One entry of a condition: a variable test, a nested condition or a template.
class CheckGameVariable : public BaseData, public virtual Engine::IStorageHooks {
    QARN_DECLARE(CheckGameVariable);

public:
    enum class FlatType : int { String = 0, Bool = 1, Float = 2, Vector3 = 3, None = 4 };

    GameVariableCheckType conditionType = GameVariableCheckType::Variable;
    Ref<StringValue> key = MakeDefault();
    Ref<CheckVariableBase> variable = MakeDefault();
    Ref<QarnDataFile> serialize_variable;
    Ref<SimpleVariableCondition> condition;
    int templateID = 0;

    // The flat form of older data.
    bool isValid = true;
    FlatType type = FlatType::None;
    Ref<StringValue> stringValue;
    VariableValueCheck floatCheck = VariableValueCheck::IsEqual;
    Ref<FloatValue> floatValue;
    Ref<FloatValue> floatValue2;
    VariableValueCheck vector3Check = VariableValueCheck::IsLess;
    Ref<FloatValue> vector3Distance;
    Ref<FloatValue> vector3Distance2;
    Ref<Vector3Value> vector3Value;

    void SetData(Ref<DataObject> data) override;
    void OnBeforeStore() override;
    void OnLoaded() override;
    bool Check(Ref<VariableHandler> handler);
    /// What the entry asks and what it finds, for the play trace to put after the entry's name.
    std::string Describe(Ref<VariableHandler> handler);

private:
    Ref<DataObject> FlatData();
    void ResetFlatFields();
};

}  // namespace QarnFramework
