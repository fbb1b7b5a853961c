#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"
#include "framework/values/fwd.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A number whose source the designer chooses: a constant, a variable, a preference, a formula, a clock or a die.
class FloatValue : public BaseData {
    QARN_DECLARE(FloatValue);

public:
    NumberValueType type = NumberValueType::Value;
    std::string name;
    bool isInt = false;
    int id = 0;
    float initialValue = 0.0f;
    float offset = 0.0f;
    bool isUTC = false;
    float value = 0.0f;
    float value2 = 0.0f;
    Rounding rounding = Rounding::None;

    FloatValue() = default;
    explicit FloatValue(float value) : value(value) {}

    float GetValue(Ref<Combatant> user);
    float GetValue(Ref<Combatant> user, Ref<Combatant> target);
    /// Only a formula sees the local variables and the selected data.
    float GetValue(Ref<Combatant> user, Ref<Combatant> target, Ref<VariableHandler> localVariables,
                   Ref<SelectedDataHandler> selectedData);
    bool IsFormula() const { return type == NumberValueType::Formula; }
    std::string GetInfoText();
};

}  // namespace QarnFramework
