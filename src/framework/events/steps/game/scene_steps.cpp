#include "framework/events/steps/game/scene_steps.h"

#include "framework/battle/actions/battle_flow_events.h"
#include "framework/events/core/game_event.h"

namespace QarnFramework::Events::Steps {

QARN_CLASS(BlockSceneAutoRemoveStep, InstantStep) {
    QARN_STORED(block);
}

QARN_CLASS(ChangeSceneIDStep, InstantStep) {
    QARN_STORED(name, sceneID);
}

QARN_CLASS(CheckSceneStep, ConditionStep) {
    QARN_STORED(name);
}

QARN_CLASS(IsBattleFinishedStep, ConditionStep) {
    QARN_STORED(name, sceneID);
}

QARN_CLASS(IsItemCollectedStep, ConditionStep) {
    QARN_STORED(name, sceneID);
}

QARN_CLASS(LoadSceneStep, BaseEventStep) {
    QARN_STORED(forceFieldLeader, stored, target, useFadeOut, fadeOut, wait, useFadeIn, fadeIn);
}

QARN_CLASS(RemoveSceneDataStep, InstantStep) {
    QARN_STORED(all, name, drops, collects, battles, position, spawner);
}

QARN_CLASS(SetScenePositionStep, InstantStep) {
    QARN_STORED(curScene, name, clear, curPos, loadSceneMode, loadAsync, onObject, pos, yRot);
}

QARN_CLASS(StoreSceneStep, InstantStep) {
    QARN_STORED(clear, loadSceneMode, loadAsync);
}

}  // namespace QarnFramework::Events::Steps

namespace QarnFramework::Events::Steps {

EventStepInfo LoadSceneStep::Info() {
    return InFamily(*this, "Game/Scene",
                    {&GameEvent::classInfo, &BattleStartEvent::classInfo, &BattleEndEvent::classInfo});
}

}  // namespace QarnFramework::Events::Steps
