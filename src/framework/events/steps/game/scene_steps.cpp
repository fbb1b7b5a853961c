/*
 * Carries out the event steps that change the scene and those that read or alter what the game
 * remembers of scenes. Most of them work out a scene name from the event's values and pass it to
 * the scene handler, finishing within one call. LoadSceneStep is different: it builds a scene
 * changer from its settings and gives it, with the number of the next step, to the event, which
 * goes on after the change. A place to return to can be kept in two ways, as a position stored per
 * scene or as the one stored scene, which LoadSceneStep can then use as its target.
 */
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
    QARN_MEANS(block,
               "Keeps the scenes left behind from counting down to forgetting their drops, collected items, battles "
               "and spawners; off, lets them count again.");
}

QARN_CLASS(ChangeSceneIDStep, InstantStep) {
    QARN_STORED(name, sceneID);
    QARN_MEANS(name, "The scene whose remembered items or battles change.");
    QARN_MEANS(
        sceneID,
        "The changes: which item is marked collected or which battle finished in the scene, or forgotten again.");
}

QARN_CLASS(CheckSceneStep, ConditionStep) {
    QARN_STORED(name);
    QARN_MEANS(name, "`next` follows when the active scene has this name.");
}

QARN_CLASS(IsBattleFinishedStep, ConditionStep) {
    QARN_STORED(name, sceneID);
    QARN_MEANS(name, "The scene in which the battle is looked for.");
    QARN_MEANS(sceneID, "The scene ID of the battle; `next` follows when the scene remembers it as finished.");
}

QARN_CLASS(IsItemCollectedStep, ConditionStep) {
    QARN_STORED(name, sceneID);
    QARN_MEANS(name, "The scene in which the item is looked for.");
    QARN_MEANS(sceneID, "The scene ID of the item; `next` follows when the scene remembers it as collected.");
}

QARN_CLASS(LoadSceneStep, BaseEventStep) {
    QARN_STORED(forceFieldLeader, stored, target, useFadeOut, fadeOut, wait, useFadeIn, fadeIn);
    QARN_MEANS(forceFieldLeader,
               "In the new scene the player spawns as the group's field leader (its locked leader, else its first "
               "member), not as its leader.");
    QARN_MEANS(stored,
               "Goes to the scene and place stored by a step that stores the scene; with none stored the step goes on "
               "at once.");
    QARN_MEANS(
        target,
        "Without `stored`, where the change leads: a scene and where the player appears; with several, one is drawn.");
    QARN_MEANS(useFadeOut, "Fades the screen out, by `fadeOut`, before the scene is left.");
    QARN_MEANS(fadeOut, "The time and colour of the fade out.");
    QARN_MEANS(wait, "Gives the player control back only once the fade in is over, not as it starts.");
    QARN_MEANS(useFadeIn, "Fades the screen in, by `fadeIn`, once the new scene is there.");
    QARN_MEANS(fadeIn, "The time and colour of the fade in.");
}

QARN_CLASS(RemoveSceneDataStep, InstantStep) {
    QARN_STORED(all, name, drops, collects, battles, position, spawner);
    QARN_MEANS(all, "Forgets what every scene remembers, not only the scene `name`.");
    QARN_MEANS(name, "Without `all`, the scene whose remembered state is forgotten.");
    QARN_MEANS(drops, "Forgets the items dropped there.");
    QARN_MEANS(collects, "Forgets which items were collected there, so that they come back.");
    QARN_MEANS(battles, "Forgets which battles there were finished, so that they can be fought again.");
    QARN_MEANS(position, "Forgets the position stored for the scene.");
    QARN_MEANS(spawner, "Forgets what the spawners there have made.");
}

QARN_CLASS(SetScenePositionStep, InstantStep) {
    QARN_STORED(curScene, name, clear, curPos, loadSceneMode, loadAsync, onObject, pos, yRot);
    QARN_MEANS(curScene, "Stores the position for the active scene, in place of the scene `name`.");
    QARN_MEANS(name, "Without `curScene`, the scene the position is stored for.");
    QARN_MEANS(clear, "Forgets the scene's stored position, in place of storing one.");
    QARN_MEANS(curPos, "Stores the centre and average turn of `onObject`, in place of `pos` and `yRot`.");
    QARN_MEANS(loadSceneMode,
               "Whether going to the stored position replaces the open scenes or loads the scene beside them.");
    QARN_MEANS(loadAsync, "Going to the stored position loads the scene in the background.");
    QARN_MEANS(onObject, "With `curPos`, the objects whose place is stored.");
    QARN_MEANS(pos, "Without `curPos`, the position stored.");
    QARN_MEANS(yRot, "Without `curPos`, the turn about the vertical axis stored, in degrees.");
}

QARN_CLASS(StoreSceneStep, InstantStep) {
    QARN_STORED(clear, loadSceneMode, loadAsync);
    QARN_MEANS(clear, "Forgets the stored scene, in place of storing the active one.");
    QARN_MEANS(loadSceneMode,
               "Whether going back to the stored scene replaces the open scenes or loads it beside them.");
    QARN_MEANS(loadAsync, "Going back to the stored scene loads it in the background.");
}

EventStepInfo LoadSceneStep::Info() {
    return InFamily(*this, "Game/Scene",
                    {&GameEvent::classInfo, &BattleStartEvent::classInfo, &BattleEndEvent::classInfo});
}

void BlockSceneAutoRemoveStep::Apply(Ref<BaseEvent> /*event*/) {
    // Only sets a switch on the scene handler; nothing remembered is removed by this call.
    Qarn::Game()->Scene()->SetBlockSceneAutoRemove(block);
}

void ChangeSceneIDStep::Apply(Ref<BaseEvent> event) {
    // Worked out once, before the loop, so that all changes go to the same scene even if the value
    // behind `name` would differ later. The changes run in list order, and an empty list does
    // nothing.
    const std::string sceneName = name->GetValue(event);
    for (auto change : sceneID) {
        change->Change(sceneName, event);
    }
}

bool CheckSceneStep::Holds(Ref<BaseEvent> event) {
    // Compares whole names, so a part of the name or other capitals do not match.
    return Scenes::Active().name == name->GetValue(event);
}

// Labels the two exits in the order Holds uses them: 0 for true, 1 for false. Any other index gets
// an empty label.
std::string IsBattleFinishedStep::GetNextName(int index) {
    return index == 0 ? "Finished" : index == 1 ? "Not Finished" : "";
}

bool IsBattleFinishedStep::Holds(Ref<BaseEvent> event) {
    const std::string sceneName = name->GetValue(event);
    return Qarn::Game()->Scene()->IsBattleFinished(sceneName, sceneID->GetValue(event));
}

// Index 0 is the exit taken when Holds is true, so the labels must keep this order; an index past
// 1 has no label.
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
    // The two battle events are tested one by one, since the cast to their common base alone would
    // also let through any other kind derived from BattleFlowEvent.
    auto battleEvent = Is<BattleStartEvent>(event) || Is<BattleEndEvent>(event) ? As<BattleFlowEvent>(event) : nullptr;
    // Null has two meanings, told apart by `stored`: with it off, the step's own `target` list is
    // used; with it on, no scene has been stored and the step has nowhere to go.
    auto storedTarget = stored ? Qarn::Game()->GetStoredScene() : nullptr;
    // Only these kinds of event survive a scene change and hear of its end. Elsewhere the step would wait for ever.
    if ((!gameEvent && !battleEvent) || (stored && !storedTarget)) {
        event->StepFinished(next);
        return;
    }
    // Set only after the early exit, so that a step that changes no scene does not leave the
    // leader forced for a later one. It has to come before ChangeScene, as the player spawns in
    // the new scene.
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

// Builds the changer on a world object of its own and copies the fade settings to it. A stored
// target becomes the only entry in its list, so there is nothing to draw from; else the changer is
// given this step along with its `target` list.
Ref<SceneChanger> LoadSceneStep::MakeChanger(Ref<SceneTarget> storedTarget) {
    auto changer = Make<WorldObject>()->AddComponent<SceneChanger>();
    if (storedTarget) {
        // Replaces the whole list, so no other target can be drawn in place of the stored one.
        changer->target = {storedTarget};
    } else {
        changer->UseTargetsOf(Ref<LoadSceneStep>(this), target);
    }
    changer->useFadeOut = useFadeOut;
    changer->fadeOut = fadeOut;
    changer->useFadeIn = useFadeIn;
    changer->fadeIn = fadeIn;
    // The changer's field is spelled `waitFaidIn`; it takes the step's `wait`.
    changer->waitFaidIn = wait;
    return changer;
}

// What the game remembers of scenes

void RemoveSceneDataStep::Apply(Ref<BaseEvent> event) {
    // With `all`, `name` is not evaluated and ClearScene gets an empty name. The five flags apply
    // in either case, so `all` widens the scenes covered, not the kinds of data forgotten.
    const std::string sceneName = all ? std::string() : name->GetValue(event);
    Qarn::Game()->Scene()->ClearScene(sceneName, drops, collects, battles, position, spawner);
}

void SetScenePositionStep::Apply(Ref<BaseEvent> event) {
    const std::string sceneName = SceneName(event);
    // A null target is what makes the scene handler forget the position. With `clear`, Target is
    // not called, so neither the objects nor `pos` are evaluated, which is why
    // LeavesSelectionUnused reports `onObject` as unused then.
    Qarn::Game()->Scene()->SetScenePosition(sceneName, clear ? nullptr : Target(event, sceneName));
}

std::string SetScenePositionStep::SceneName(Ref<BaseEvent> event) {
    // `name` starts out null, as `curScene` is on by default, so it is read through OrDefault. The
    // active scene is looked up when the step runs, not when it is set up.
    return curScene ? Scenes::Active().name : OrDefault(name)->GetValue(event);
}

// Builds a target that leads to a fixed position. It gets the same name under which Apply stores
// it, so the entry and the scene it loads cannot differ.
Ref<SceneTarget> SetScenePositionStep::Target(Ref<BaseEvent> event, const std::string& sceneName) {
    auto stored = Make<SceneTarget>(sceneName, -1);
    stored->loadSceneMode = loadSceneMode;
    stored->loadAsync = loadAsync;
    // Marks the target as one that uses `position` and `yRot`, both filled in below.
    stored->type = SceneTargetType::Position;
    if (curPos) {
        // Selected once, so that the centre and the turn come from the same objects.
        const auto objects = SelectedObjects(event, onObject);
        stored->position = TransformHelper::GetCenterPosition(objects);
        // Only the turn about the vertical axis is kept; any tilt of the objects is dropped. With
        // a single object this is simply its own `y` angle.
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
        // Passes on how to load the scene later, on the way back; nothing is loaded now.
        // LoadSceneStep picks the result up through GetStoredScene when its `stored` is on.
        Qarn::Game()->StoreScene(loadSceneMode, loadAsync);
    }
}

}  // namespace QarnFramework::Events::Steps
