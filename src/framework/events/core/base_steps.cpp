#include "framework/events/core/base_steps.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(WaitStep, BaseEventStep) {
    QARN_STORED(random, time, time2);
}

QARN_CLASS(RandomStep, BaseEventStep) {
    QARN_STORED(random);
}

QARN_CLASS(ChanceForkStep, ForkStep) {
    QARN_STORED(range);
}

QARN_CLASS(CheckChanceStep, BaseEventCheckStep) {
    QARN_STORED(chance);
}

QARN_CLASS(CommentStep, BaseEventStep) {
    QARN_STORED(comment);
}

QARN_CLASS(DebugStep, BaseEventStep) {
    QARN_STORED(type, text, variableOrigin);
}

QARN_CLASS(ChangeTimeScaleStep, BaseEventStep) {
    QARN_STORED(reset, scale, qarnScale);
}

QARN_CLASS(CallGlobalEventStep, BaseEventStep) {
    QARN_STORED(id, shareVariables, shareSelectedData, shareFoundObjects, useStartingObject, startingObject);
}

QARN_CLASS(CallBattleEventStep, BaseEventStep) {
    QARN_STORED(battleEvent, shareVariables, shareSelectedData, shareFoundObjects);
}

QARN_CLASS(CallMoveEventStep, BaseEventStep) {
    QARN_STORED(eventAsset, shareVariables, shareSelectedData, shareFoundObjects, onObject);
}

QARN_CLASS(CallPluginStep, BaseEventCheckStep) {
    QARN_STORED(call);
}

QARN_CLASS(ReFindObjectsStep, BaseEventStep) {
    QARN_STORED(findActors, findWaypoints);
}

}  // namespace QarnFramework::Events::Steps
