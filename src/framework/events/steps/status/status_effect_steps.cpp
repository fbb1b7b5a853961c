#include "framework/events/steps/status/status_effect_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeStatusEffectStep, InstantStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, useSeparateUser, userObject, effect);
}

QARN_CLASS(ChangeEffectDurationStep, InstantStep) {
    QARN_STORED(usedObject, all, useType, typeID, effectID, floatOperator, value);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void ChangeStatusEffectStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

void ChangeEffectDurationStep::SetData(Ref<DataObject> data) {
    InstantStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

}  // namespace QarnFramework::Events::Steps
