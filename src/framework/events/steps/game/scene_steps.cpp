#include "framework/events/steps/game/scene_steps.h"

#include "engine/scene/world_object.h"
#include "framework/battle/actions/battle_flow_events.h"
#include "framework/core/helpers/transform_helper.h"
#include "framework/core/qarn.h"
#include "framework/events/core/event_settings.h"
#include "framework/events/core/game_event.h"
#include "framework/events/kit/step_selection.h"
#include "framework/game/scenes/scene_changer.h"
#include "framework/game/scenes/scene_handler.h"
#include "framework/game/scenes/scene_target.h"
#include "framework/game/state/game_handler.h"
#include "framework/game/state/player_handler.h"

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

EventStepInfo LoadSceneStep::Info() {
    return InFamily(*this, "Game/Scene",
                    {&GameEvent::classInfo, &BattleStartEvent::classInfo, &BattleEndEvent::classInfo});
}

void BlockSceneAutoRemoveStep::Apply(Ref<BaseEvent> /*event*/) {
    Qarn::Game()->Scene()->SetBlockSceneAutoRemove(block);
}

void ChangeSceneIDStep::Apply(Ref<BaseEvent> event) {
    const std::string sceneName = name->GetValue(event);
    for (auto change : sceneID) {
        change->Change(sceneName, event);
    }
}

bool CheckSceneStep::Holds(Ref<BaseEvent> event) {
    return Scenes::Active().name == name->GetValue(event);
}

std::string IsBattleFinishedStep::GetNextName(int index) {
    return index == 0 ? "Finished" : index == 1 ? "Not Finished" : "";
}

bool IsBattleFinishedStep::Holds(Ref<BaseEvent> event) {
    const std::string sceneName = name->GetValue(event);
    return Qarn::Game()->Scene()->IsBattleFinished(sceneName, sceneID->GetValue(event));
}

std::string IsItemCollectedStep::GetNextName(int index) {
    return index == 0 ? "Collected" : index == 1 ? "Not Collected" : "";
}

bool IsItemCollectedStep::Holds(Ref<BaseEvent> event) {
    const std::string sceneName = name->GetValue(event);
    return Qarn::Game()->Scene()->IsItemCollected(sceneName, sceneID->GetValue(event));
}

// Loading scenes

void LoadSceneStep::Execute(Ref<BaseEvent> event) {
    auto gameEvent = As<GameEvent>(event);
    auto battleEvent = Is<BattleStartEvent>(event) || Is<BattleEndEvent>(event) ? As<BattleFlowEvent>(event) : nullptr;
    auto storedTarget = stored ? Qarn::Game()->GetStoredScene() : nullptr;
    // Only these kinds of event survive a scene change and hear of its end. Elsewhere the step would wait for ever.
    if ((!gameEvent && !battleEvent) || (stored && !storedTarget)) {
        event->StepFinished(next);
        return;
    }
    if (forceFieldLeader) {
        Qarn::Game()->PlayerHandler()->SetForceFieldLeader(true);
    }
    auto changer = MakeChanger(storedTarget);
    if (gameEvent) {
        gameEvent->ChangeScene(changer, next);
    } else {
        battleEvent->ChangeScene(changer, next);
    }
}

Ref<SceneChanger> LoadSceneStep::MakeChanger(Ref<SceneTarget> storedTarget) {
    auto changer = Make<WorldObject>()->AddComponent<SceneChanger>();
    changer->target = storedTarget ? List<Ref<SceneTarget>>{storedTarget} : target;
    changer->useFadeOut = useFadeOut;
    changer->fadeOut = fadeOut;
    changer->useFadeIn = useFadeIn;
    changer->fadeIn = fadeIn;
    changer->waitFaidIn = wait;
    return changer;
}

// What the game remembers of scenes

void RemoveSceneDataStep::Apply(Ref<BaseEvent> event) {
    const std::string sceneName = all ? std::string() : name->GetValue(event);
    Qarn::Game()->Scene()->ClearScene(sceneName, drops, collects, battles, position, spawner);
}

void SetScenePositionStep::Apply(Ref<BaseEvent> event) {
    const std::string sceneName = SceneName(event);
    Qarn::Game()->Scene()->SetScenePosition(sceneName, clear ? nullptr : Target(event, sceneName));
}

std::string SetScenePositionStep::SceneName(Ref<BaseEvent> event) {
    return curScene ? Scenes::Active().name : OrDefault(name)->GetValue(event);
}

Ref<SceneTarget> SetScenePositionStep::Target(Ref<BaseEvent> event, const std::string& sceneName) {
    auto stored = Make<SceneTarget>(sceneName, -1);
    stored->loadSceneMode = loadSceneMode;
    stored->loadAsync = loadAsync;
    stored->type = SceneTargetType::Position;
    if (curPos) {
        const auto objects = SelectedObjects(event, onObject);
        stored->position = TransformHelper::GetCenterPosition(objects);
        stored->yRot = TransformHelper::GetAverageEulerAngles(objects).y;
    } else {
        stored->position = pos->GetValue(event);
        stored->yRot = yRot;
    }
    return stored;
}

void StoreSceneStep::Apply(Ref<BaseEvent> /*event*/) {
    if (clear) {
        Qarn::Game()->ClearStoredScene();
    } else {
        Qarn::Game()->StoreScene(loadSceneMode, loadAsync);
    }
}

}  // namespace QarnFramework::Events::Steps
