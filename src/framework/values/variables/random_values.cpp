/*
 * Draws random numbers and points between stored ends, asking the engine wrapper afresh on every
 * call, so two reads of one object can differ. The ends and the rounding are the only state; no
 * drawn value is kept.
 */
#include "framework/values/variables/random_values.h"

#include "framework/core/data/data_object.h"
#include "framework/core/engine_wrapper.h"
#include "framework/values/variables/value_helper.h"

namespace QarnFramework {

QARN_CLASS(RandomFloat, BaseData) {
    QARN_STORED(min, max, rounding);
    QARN_MEANS(min, "The least number a draw can give.");
    QARN_MEANS(max, "The most a draw can give.");
    QARN_MEANS(rounding, "How the drawn number is rounded.");
}

QARN_CLASS(RandomInt, BaseData) {
    QARN_STORED(min, max);
}

QARN_CLASS(RandomVector3, BaseData) {
    QARN_STORED(min, max);
    QARN_MEANS(min, "The least of each axis; each axis is drawn on its own, between `min` and `max`.");
    QARN_MEANS(max, "The most of each axis.");
}

void RandomFloat::SetData(Ref<DataObject> data) {
    BaseData::SetData(data);
    // Older projects kept whole numbers.
    if (auto oldMin = data->Find<int>("min")) {
        min = static_cast<float>(*oldMin);
        max = static_cast<float>(data->GetOr("max", 0));
    }
}

float RandomFloat::GetValue() {
    // Rounding comes after the draw; the ends themselves are not rounded first.
    return ValueHelper::GetRounded(EngineWrapper::Range(min, max), rounding);
}

int RandomInt::GetValue() {
    // The wrapper leaves out its upper end.
    return EngineWrapper::Range(min, max + 1);
}

Vector3 RandomVector3::GetValue() {
    const float x = EngineWrapper::Range(min.x, max.x);
    const float y = EngineWrapper::Range(min.y, max.y);
    const float z = EngineWrapper::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace QarnFramework
