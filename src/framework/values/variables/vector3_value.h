#pragma once

#include "framework/core/records/base_data.h"
#include "framework/values/variables/variables_enums.h"

namespace QarnFramework {

/// A vector that is fixed, random, a variable or a known position.
class Vector3Value : public BaseData {
    QARN_DECLARE(Vector3Value);

public:
    Vector3ValueType type = Vector3ValueType::Value;
    Vector3 value;
    std::string variableKey;
    float xMin = 0.0f;
    float xMax = 0.0f;
    float yMin = 0.0f;
    float yMax = 0.0f;
    float zMin = 0.0f;
    float zMax = 0.0f;

    Vector3Value() = default;
    explicit Vector3Value(const Vector3& value) : value(value) {}

    Vector3 GetValue();
    std::string GetInfoText();
};

}  // namespace QarnFramework
