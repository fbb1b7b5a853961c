#include "framework/events/steps/variables/preference_store_steps.h"

#include "framework/core/data/data_object.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(SetStringPreferenceStoreStep, InstantStep) {
    QARN_STORED(key, value);
}

QARN_CLASS(SetIntPreferenceStoreStep, InstantStep) {
    QARN_STORED(key, value);
}

QARN_CLASS(SetFloatPreferenceStoreStep, InstantStep) {
    QARN_STORED(key, value);
}

QARN_CLASS(RemovePreferenceStoreStep, InstantStep) {
    QARN_STORED(all, key);
}

QARN_CLASS(HasPreferenceStoreStep, ConditionStep) {
    QARN_STORED(key);
}

QARN_CLASS(CheckValueStep, ConditionStep) {
    QARN_STORED(value, check);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void CheckValueStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    check->UpgradeEventFloat(data, "check", "checkValue", "checkValue2");
}

}  // namespace QarnFramework::Events::Steps
