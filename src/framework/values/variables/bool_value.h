#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A flag that is fixed or read from a variable or a preference.
class BoolValue : public BaseData {
    QARN_DECLARE(BoolValue);

public:
    BoolValueType type = BoolValueType::Value;
    bool value = false;
    std::string key;

    BoolValue() = default;
    explicit BoolValue(bool value) : value(value) {}

    bool GetValue();
    std::string GetInfoText();
};

}  // namespace QarnFramework
