#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/formulas/formulas_enums.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/value_helper.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A number that a formula step resolves against the running call.
class FormulaFloat : public BaseData {
    QARN_DECLARE(FormulaFloat);

public:
    FormulaFloatType type = FormulaFloatType::Value;
    std::string name;
    bool isInt = false;
    Ref<FormulaVariableOrigin> variableOrigin = MakeDefault();
    MultiFloatValueUse multiVariableUseType = MultiFloatValueUse::First;
    int id = 0;
    float initialValue = 0.0f;
    float offset = 0.0f;
    bool isUTC = false;
    float value = 0.0f;
    float value2 = 0.0f;

    FormulaFloat() = default;
    explicit FormulaFloat(float value) : value(value) {}

    void SetData(Ref<DataObject> data) override;
    /// A fixed number, the common case, needs no look-up. In line, as the formulas' work is (see step_work.h).
    [[gnu::always_inline]] float GetValue(FormulaCall& call) {
        return type == FormulaFloatType::Value ? value : GetSourceValue(call);
    }
    std::string GetInfoText();

private:
    float GetSourceValue(FormulaCall& call);
    void UpgradeVariableOrigin(Ref<DataObject> data);
    float GetVariable(FormulaCall& call);
    float GetFormula(FormulaCall& call);
};

/// A text that a formula step resolves against the running call.
class FormulaString : public BaseData {
    QARN_DECLARE(FormulaString);

public:
    StringValueType type = StringValueType::Value;
    std::string value;
    VariableOrigin origin = VariableOrigin::Global;
    std::string selectedKey;
    Ref<FormulaSelectedDataOrigin> selectedDataOrigin;
    bool useObject = true;
    Ref<FormulaStatusOrigin> fromObject;
    std::string objectID;

    FormulaString() = default;
    explicit FormulaString(const std::string& value) : value(value) {}

    std::string GetValue(FormulaCall& call);
    std::string GetInfoText();

private:
    Ref<VariableHandler> GetHandler(FormulaCall& call);
};

/// A comparison whose operands are resolved against the running call.
class FormulaValueCheck : public BaseData {
    QARN_DECLARE(FormulaValueCheck);

public:
    ValueCheckType type = ValueCheckType::IsEqual;
    Ref<FormulaFloat> value = MakeDefault();
    Ref<FormulaFloat> value2;

    FormulaValueCheck() = default;
    explicit FormulaValueCheck(float fixedValue);

    bool Check(int checkValue, FormulaCall& call);
    /// In line, since a formula checks its value many times a frame.
    [[gnu::always_inline]] bool Check(float checkValue, FormulaCall& call) {
        const float first = value->GetValue(call);
        const float second = value2.IsNull() ? 0.0f : value2->GetValue(call);
        return ValueHelper::CheckValue(checkValue, first, second, type);
    }
    bool IsRange() const;
    std::string GetInfoText();
    void UpgradeFormulaFloat(Ref<DataObject> data, const std::string& typeName, const std::string& valueName,
                             const std::string& value2Name);
};

}  // namespace QarnFramework
