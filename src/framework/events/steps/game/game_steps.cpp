#include "framework/events/steps/game/game_steps.h"

#include "framework/core/data/data_object.h"
#include "framework/game/state/difficulty.h"
#include "framework/values/variables/value_check.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(ChangeAreaStep, InstantStep) {
    QARN_STORED(areaID, show);
}

QARN_CLASS(CheckDifficultyStep, ConditionStep) {
    QARN_STORED(difficultyCheck);
}

QARN_CLASS(CheckLanguageStep, ConditionStep) {
    QARN_STORED(id);
}

QARN_CLASS(ExitGameStep, EventEndingStep) {}

QARN_CLASS(GameOverStep, EventEndingStep) {}

QARN_CLASS(NewGameStep, BaseEventCheckStep) {
    QARN_STORED(loadScene);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

void CheckDifficultyStep::SetData(Ref<DataObject> data) {
    ConditionStep::SetData(data);
    if (!data->Contains<int>("id")) {
        return;
    }
    difficultyCheck = Make<DifficultyCheck>();
    ValueCheck::UpgradeOldType(data, "check", difficultyCheck->type);
    data->Get("id", difficultyCheck->difficulty);
    data->Get("id2", difficultyCheck->difficulty2);
}

}  // namespace QarnFramework::Events::Steps
