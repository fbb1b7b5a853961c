#pragma once

#include "framework/core/enums.h"
#include "framework/core/records/base_data.h"

namespace QarnFramework {

/// A rounded random number between two inclusive ends.
class RandomFloat : public BaseData {
    QARN_DECLARE(RandomFloat);

public:
    float min = 0.0f;
    float max = 0.0f;
    Rounding rounding = Rounding::None;

    void SetData(Ref<DataObject> data) override;
    float GetValue();
};

/// A random integer between two inclusive ends.
class RandomInt : public BaseData {
    QARN_DECLARE(RandomInt);

public:
    int min = 0;
    int max = 0;

    int GetValue();
};

/// A random point in a box.
class RandomVector3 : public BaseData {
    QARN_DECLARE(RandomVector3);

public:
    Vector3 min;
    Vector3 max;

    Vector3 GetValue();
};

}  // namespace QarnFramework
