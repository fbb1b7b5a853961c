#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A text that is fixed, read from a variable or a preference, or the scene's name.
class StringValue : public BaseData {
    QARN_DECLARE(StringValue);

public:
    StringValueType type = StringValueType::Value;
    std::string value;

    StringValue() = default;
    explicit StringValue(const std::string& value) : value(value) {}

    std::string GetValue();
    std::string GetInfoText();
};

}  // namespace QarnFramework
