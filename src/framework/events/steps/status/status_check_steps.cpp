#include "framework/events/steps/status/status_check_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/events/kit/step_upgrades.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(CheckStatusStep, BaseEventCheckStep) {
    QARN_STORED(usedObject, wholeGroup, onlyBattle, storeCombatants, foundObject, needed, req);
}

QARN_CLASS(StatusForkStep, ForkStep) {
    QARN_STORED(usedObject, req);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void CheckStatusStep::SetData(Ref<DataObject> data) {
    BaseEventCheckStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

bool CheckStatusStep::ExecuteOnStop() {
    return true;
}

void StatusForkStep::SetData(Ref<DataObject> data) {
    ForkStep::SetData(data);
    UpgradeActorID(data, usedObject);
}

}  // namespace QarnFramework::Events::Steps
